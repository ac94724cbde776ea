#include "Mirroring.h"

#include <QGroupBox>
#include <QLayout>
#include <QWidget>

namespace kavo {

namespace {

// Placed by Qt: by a layout, or as a part of one of Qt's own widgets (a
// text box's viewport and scroll bars), which mirrors it itself.
bool placedByQt(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return (parent && parent->layout() && parent->layout()->indexOf(widget) >= 0)
        || widget->objectName().startsWith(QLatin1String("qt_"));
}

// A group title in English, German or Spanish (any left-to-right script)
// drawn right to left would show the punctuation at either end on the
// wrong side: "Tools!" as "!Tools", "¡Descargue" as "Descargue¡". A
// left-to-right mark at each end keeps both where they belong.
void keepTitleReadable(QGroupBox *box)
{
    static const QChar leftToRightMark(0x200E);
    const QString title = box->title();
    if (!title.isEmpty() && !title.isRightToLeft() && !title.endsWith(leftToRightMark))
        box->setTitle(leftToRightMark + title + leftToRightMark);
}

}  // namespace

void mirrorWithinParent(QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent || !parent->isRightToLeft() || widget->isWindow() || placedByQt(widget))
        return;
    widget->move(parent->width() - widget->x() - widget->width(), widget->y());
}

void mirrorForLayoutDirection(QWidget *window)
{
    if (!window->isRightToLeft())
        return;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (control->window() != window)
            continue;  // a menu's popup, placed by Qt where it opens
        mirrorWithinParent(control);
        if (auto *box = qobject_cast<QGroupBox *>(control))
            keepTitleReadable(box);
    }
}

}  // namespace kavo
