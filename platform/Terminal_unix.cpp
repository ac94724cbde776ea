/*
 * Writes to standard output or error in the local 8-bit encoding; a failed flush reports Failed,
 * and it never reports NoTerminal.
 */
#include "Terminal.h"

#include <cstdio>

namespace kavo {

TerminalWrite writeToTerminal(TerminalStream stream, const QString &text)
{
    std::FILE *file = stream == TerminalStream::Output ? stdout : stderr;
    std::fputs(text.toLocal8Bit().constData(), file);
    return std::fflush(file) == 0 ? TerminalWrite::Written : TerminalWrite::Failed;
}

}  // namespace kavo
