#pragma once

#include <QString>

namespace kavo {

// Qt gives up on a window system it cannot open (no display, one that does
// not answer, a platform plugin that is not there) by aborting, with six
// lines of its own that tell the user to reinstall. While this object lives
// (around the making of QApplication), such an end is instead one line on
// standard error that says what is wrong, and exit code 1. Qt's other
// messages of that time reach its log as before when this object ends.
class WindowSystemCheck final
{
public:
    explicit WindowSystemCheck(const QString &programName);
    ~WindowSystemCheck();
    Q_DISABLE_COPY_MOVE(WindowSystemCheck)
};

}  // namespace kavo
