#pragma once

#include <QPixmap>
#include <QStringList>
#include <QList>

namespace kavo {

// A fixed list of pictures addressed by number, 1-based. A number outside
// the list is a run-time error.
class ImageList final
{
public:
    explicit ImageList(const QStringList &files);
    const QPixmap &picture(int number) const;
    int count() const { return int(m_pictures.size()); }

private:
    QList<QPixmap> m_pictures;
};

// The six die faces; picture N shows N pips.
const ImageList &IMG_Dice();

}  // namespace kavo
