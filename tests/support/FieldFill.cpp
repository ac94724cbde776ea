/*
 * Fills to whichever limit binds first: limits of 10 characters and 12 bytes, letter é (2 bytes)
 * and tail "ab" give min(8, 5) = 5 é's, then "ab".
 */
#include "FieldFill.h"

#include <algorithm>

namespace kavo::testing {

QString filledTo(const QString &letter, FieldLimit limit, const QString &tail)
{
    const qsizetype byCharacters = limit.characters - tail.size();
    const qsizetype byBytes = (limit.bytes - tail.size()) / letter.toUtf8().size();
    return letter.repeated(std::min(byCharacters, byBytes)) + tail;
}

}  // namespace kavo::testing
