#include "Reading.h"

#include "Platform.h"
#include "Rounding.h"

#include <QString>

namespace kavo {

CheckedInt16 faceForDraw(float r)
{
    // The die is deliberately uneven: 5r + 1 is rounded, not truncated, so
    // faces 1 and 6 are half as likely as the others.
    return toInt16(5.0 * double(r) + 1.0);
}

CheckedInt16 RollDie()
{
    return faceForDraw(platform().rnd());
}

CheckedInt16 ReduceNumber(CheckedInt16 &total)
{
    for (;;) {
        intDivinationNumber = 0;
        const QString digits = QString::number(qAbs(int(total)));
        for (const QChar digit : digits)
            intDivinationNumber += CheckedInt16(digit.digitValue());
        if (QString::number(int(intDivinationNumber)).size() == 1)
            return intDivinationNumber;
        total = intDivinationNumber;
    }
}

}  // namespace kavo
