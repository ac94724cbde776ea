/*
 * Returns the shared rows of texts that carry separators, escapes, line breaks, non-Latin letters
 * or unusual spaces, each with a printable name.
 */
#include "HostileTexts.h"

namespace kavo::testing {

QList<HostileText> hostileTexts()
{
    return {
        {"a value posing as the next field: a&taf6=x", QStringLiteral("a&taf6=x")},
        {"a fragment mark: x#y", QStringLiteral("x#y")},
        {"a plus stays a plus: 1+1", QStringLiteral("1+1")},
        {"a percent escape stays as typed: %41", QStringLiteral("%41")},
        {"a line break: line1\\r\\nline2", QStringLiteral("line1\r\nline2")},
        {"query marks and slashes: ?a=/b;c", QStringLiteral("?a=/b;c")},
        {"INI syntax: [Settings] and a=b", QStringLiteral("[Settings]\na=b")},
        {"non-Latin letters: Zo\u00eb", QStringLiteral("Zo\u00eb")},
        {"non-Latin letters: \u03a8\u03c5\u03c7\u03ae", QStringLiteral("\u03a8\u03c5\u03c7\u03ae")},
        {"non-Latin letters: \u65e5\u672c", QStringLiteral("\u65e5\u672c")},
        {"spaces inside and around", QStringLiteral(" a  b ")},
        {"no-break spaces inside and at either end", QStringLiteral("\u00a0a\u00a0b\u00a0")},
        {"a line separator: a\\u2028b", QStringLiteral("a\u2028b")},
    };
}

}  // namespace kavo::testing
