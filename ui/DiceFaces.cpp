#include "DiceFaces.h"

#include "UiLog.h"

#include <QList>


namespace kavo {

QPixmap dieFace(int pips)
{
    static const QList<QPixmap> faces = [] {
        QList<QPixmap> loaded;
        for (int face = 1; face <= 6; ++face) {
            // QPixmap picks the @2x file on high-DPI screens.
            const QPixmap picture(QStringLiteral(":/images/dice-%1.png").arg(face));
            if (picture.isNull())
                qCDebug(lcUi) << "die face" << face << "did not load";
            loaded.append(picture);
        }
        return loaded;
    }();
    if (pips < 1 || pips > faces.size())
        return {};
    return faces.at(pips - 1);
}

}  // namespace kavo
