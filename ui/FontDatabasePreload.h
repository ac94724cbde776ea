#pragma once

#include <QtGlobal>

#include <memory>

QT_FORWARD_DECLARE_CLASS(QThread)

namespace kavo {

// Fills Qt's font database on a thread of its own, from the moment the
// application object exists. Filling it is the longest single step of a
// start (fontconfig reads its whole configuration and lists every
// installed font, about 13 ms here); meanwhile the main thread sets up the
// style, the icon, the settings and the instance lock, and builds the main
// window up to its first font. Measured in one run against the same app
// without it, a later start (the one a user meets every day) is 4 to 6 %
// (1.5 to 2 ms) sooner on screen (bench/README.md). Qt documents all of
// QFontDatabase's functions as thread-safe: a font asked for before the
// filling is done waits for it. Made after QApplication, gone before it;
// its end waits for the thread.
class FontDatabasePreload final
{
public:
    FontDatabasePreload();
    ~FontDatabasePreload();
    Q_DISABLE_COPY_MOVE(FontDatabasePreload)

private:
    std::unique_ptr<QThread> m_thread;
};

}  // namespace kavo
