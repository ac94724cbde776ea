#pragma once

#include <QString>

namespace kavo {

enum class TerminalStream { Output, Error };
enum class TerminalWrite {
    Written,
    NoTerminal,  // started from an icon: nobody would read it there
    Failed,      // there was somewhere to write, and the write failed
};

// Writes `text` where the person who started the program reads it: its
// standard output or error. A Windows program of the windowed kind has
// them only when they were redirected; otherwise it writes to the console
// it was started from, if any.
TerminalWrite writeToTerminal(TerminalStream stream, const QString &text);

}  // namespace kavo
