/*
 * Starts a named thread at construction that lists the font families, which fills Qt's font
 * database; destruction waits for that thread.
 */
#include "FontDatabasePreload.h"

#include <QFontDatabase>
#include <QThread>

namespace kavo {

FontDatabasePreload::FontDatabasePreload()
    : m_thread(QThread::create([] { QFontDatabase::families(); }))
{
    m_thread->setObjectName(QStringLiteral("font database preload"));
    m_thread->start();
}

FontDatabasePreload::~FontDatabasePreload()
{
    m_thread->wait();
}

}  // namespace kavo
