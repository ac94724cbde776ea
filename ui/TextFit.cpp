#include "TextFit.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QTextBoundaryFinder>

namespace kavo {

namespace {

// Below this a text is no longer read comfortably; a domain short enough
// for the build (40 characters) never needs less.
constexpr int smallestPixelSize = 9;

template<typename Widget, typename Fits>
void shrinkUntil(Widget *widget, Fits fits)
{
    QFont font = widget->font();
    // The fonts are set in points; the steps down are whole pixels.
    int pixelSize = QFontInfo(font).pixelSize();
    while (!fits() && pixelSize > smallestPixelSize) {
        font.setPixelSize(--pixelSize);
        widget->setFont(font);
    }
}

// Qt wraps a line wherever Unicode's line-breaking rules allow, and they
// allow a break after the "//" of "http://" and after every hyphen of a
// domain. A word joiner, which draws nothing and forbids a break, at each
// such place keeps the address one unbreakable run.
void keepWhole(QLabel *label, const QString &address)
{
    if (address.isEmpty() || !label->text().contains(address))
        return;
    static const QChar wordJoiner(0x2060);
    QString joined;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, address);
    qsizetype from = 0;
    while (breaks.toNextBoundary() > 0 && breaks.position() < address.size()) {
        joined += address.mid(from, breaks.position() - from) + wordJoiner;
        from = breaks.position();
    }
    joined += address.mid(from);
    label->setText(label->text().replace(address, joined));
}

}  // namespace

bool showsWholeText(const QLabel *label)
{
    if (label->text().isEmpty())
        return true;
    const QRect space = label->contentsRect();
    // What shows of the label: its contents, less what its parent cuts off.
    QRect visible = space;
    if (const QWidget *parent = label->parentWidget())
        visible &= QRect(label->mapFromParent(QPoint(0, 0)), parent->size());
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    const QRect needed = label->fontMetrics().boundingRect(space, flags, label->text());
    return visible.contains(needed);
}

bool showsWholeText(const QAbstractButton *button)
{
    return button->sizeHint().width() <= button->width();
}

void fitText(QLabel *label, const QRect &room, const QString &address)
{
    if (label->wordWrap())
        keepWhole(label, address);
    if (showsWholeText(label))
        return;
    label->setGeometry(room);
    label->setWordWrap(true);
    keepWhole(label, address);
    shrinkUntil(label, [label] { return showsWholeText(label); });
}

void fitText(QAbstractButton *button)
{
    shrinkUntil(button, [button] { return showsWholeText(button); });
}

}  // namespace kavo
