#pragma once

#include <QString>
#include <QStringList>

namespace kavo {

// One text resource of resources/text/, without its final line break.
QString textResource(const QString &name);
// The lines of a text resource with one entry per line.
QStringList textResourceLines(const QString &name);

}  // namespace kavo

namespace kavo {

// The title of message boxes; window captions add the version.
inline QString applicationTitle() { return QStringLiteral("Kavo Zizurizedu Vezidozido"); }
inline QString windowCaption() { return QStringLiteral("Kavo Zizurizedu Vezidozido v1.0"); }

}  // namespace kavo
