#include "DiceFaces.h"

#include "UiLog.h"

#include <array>

namespace kavo {

QPixmap dieFace(int pips)
{
    // Each face is decoded when it is first shown: a start shows one.
    static std::array<QPixmap, 6> faces;
    if (pips < 1 || pips > int(faces.size()))
        return {};
    QPixmap &face = faces[std::size_t(pips - 1)];
    if (face.isNull()) {
        // QPixmap picks the @2x file on high-DPI screens.
        face.load(QStringLiteral(":/images/dice-%1.png").arg(pips));
        if (face.isNull())
            qCDebug(lcUi) << "die face" << pips << "did not load";
    }
    return face;
}

}  // namespace kavo
