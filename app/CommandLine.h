#pragma once

#include "platform/Desktop.h"

#include <QString>
#include <QStringList>

namespace kavo {

// What the command line asks for, decided before any window system is
// touched, so that --help and --version answer on a terminal without a
// display.
struct CommandLineOutcome
{
    enum class Action {
        Run,      // start the app; Qt reads its own options from argv
        Print,    // write text to standard output and end with 0
        Refuse,   // write text to standard error and end with 2
    };

    Action action = Action::Run;
    QString text;  // for a terminal; ends with a newline unless the action is Run
    // The same for a message box, where the person who started the program
    // reads it without a terminal: rich text in paragraphs that the box
    // wraps, the options in a table whose columns line up in any typeface.
    QString richText;
    bool styleChosen = false;  // -style NAME: the app keeps its hands off the style

    int exitCode() const { return action == Action::Refuse ? 2 : 0; }
};

// Reads the whole argument list, the program's name first. Accepts the
// options of every Qt GUI program (-platform, -style=Fusion, -reverse, ...;
// one dash or two), which QApplication handles later; refuses any other
// option or a stray argument in one line. The help says what the system's
// command line offers beside it.
CommandLineOutcome readCommandLine(const QStringList &arguments,
                                   CommandLineConventions conventions = commandLineConventions());

}  // namespace kavo
