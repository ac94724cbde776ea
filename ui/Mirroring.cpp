#include "Mirroring.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QStyle>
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

// Qt 6.4's QLabel of plain text resolves Qt::AlignLeading against the
// direction of its text, not against its layout direction: an English,
// German or Spanish paragraph stays on the left of a right-to-left
// window. Resolved against the window's direction, the alignment is
// absolute and holds for any text the label shows later.
void alignToLeadingEdge(QLabel *label)
{
    label->setAlignment(QStyle::visualAlignment(Qt::RightToLeft, label->alignment()));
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
        else if (auto *label = qobject_cast<QLabel *>(control))
            alignToLeadingEdge(label);
    }
}

}  // namespace kavo
