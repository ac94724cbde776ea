#pragma once

#include <QString>
#include <QStringList>

namespace kavo {

// One text of resources/text/, without its final line break; empty when
// the resource is missing.
QString textResource(const QString &name);
// The lines of a text resource, one entry per line.
QStringList textResourceLines(const QString &name);

}  // namespace kavo
