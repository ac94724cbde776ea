/*
 * Reads texts under the :/text/ resource prefix as UTF-8.
 */
#include "Resources.h"

#include <QFile>

namespace kavo {

QString textResource(const QString &name)
{
    QFile file(QStringLiteral(":/text/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

QStringList textResourceLines(const QString &name)
{
    // A missing or empty resource gives one empty line, not an empty list.
    return textResource(name).split(QLatin1Char('\n'));
}

}  // namespace kavo
