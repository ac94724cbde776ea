/*
 * Loads every file into a pixmap in list order, so picture N is file N; the dice list is built on
 * the first call and shared afterwards.
 */
#include "ImageList.h"

#include "CheckedInt16.h"

namespace kavo {

ImageList::ImageList(const QStringList &files)
{
    for (const QString &file : files)
        m_pictures.append(QPixmap(file));  // QPixmap picks the @2x file on high-DPI screens
}

const QPixmap &ImageList::picture(int number) const
{
    // 0, negatives and numbers past count() throw rather than reach at().
    if (number < 1 || number > count())
        throw RuntimeError("picture number out of range");
    return m_pictures.at(number - 1);
}

const ImageList &IMG_Dice()
{
    static const ImageList dice({
        QStringLiteral(":/images/dice-1.png"), QStringLiteral(":/images/dice-2.png"),
        QStringLiteral(":/images/dice-3.png"), QStringLiteral(":/images/dice-4.png"),
        QStringLiteral(":/images/dice-5.png"), QStringLiteral(":/images/dice-6.png"),
    });
    return dice;
}

}  // namespace kavo
