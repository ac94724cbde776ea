#pragma once

#include <QtGlobal>

#include <memory>

QT_FORWARD_DECLARE_CLASS(QThread)

namespace kavo {

// Fills Qt's font database on a thread of its own, from the moment the
// application object exists. Filling it is the longest single step of a
// start (fontconfig reads its whole configuration and lists every
// installed font); the main thread would otherwise take it at its first
// font, after it has set the icon, the settings and the instance lock up.
// Qt's font database guards itself: a font asked for before the filling is
// done waits for it. Made after QApplication, gone before it; its end
// waits for the thread.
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
