/*
 * Walks every label, push button and titled group box under a window, compares the room each has
 * now with the room its caption asks for, and returns one line per shortfall. It reads the
 * widgets' current geometry, so it only means something once the window has been laid out; an
 * empty list says every caption fits.
 */
#include "CaptionFit.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace kavo::testing {

QStringList captionsThatDoNotFit(QWidget *window)
{
    QStringList problems;
    // Each line starts with the object names of the control's window and of the control, so a
    // control without an object name shows as an empty part.
    auto report = [&problems](const QWidget *widget, const QString &what) {
        problems.append(QStringLiteral("%1/%2: %3").arg(widget->window()->objectName(), widget->objectName(), what));
    };
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        if (label->text().isEmpty())
            continue;  // a picture
        if (label->wordWrap()) {
            // A wrapped label can grow downwards, so only the height it needs at its present width
            // counts; its width is taken as given.
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                report(label, QStringLiteral("needs %1 px of height, has %2").arg(needed).arg(label->height()));
        } else {
            const QSize needed = label->sizeHint();
            if (needed.width() > label->width() || needed.height() > label->height())
                report(label, QStringLiteral("needs %1x%2 px, has %3x%4")
                                  .arg(needed.width()).arg(needed.height())
                                  .arg(label->width()).arg(label->height()));
        }
        // Checked for every label with text, wrapped or not: a label can fit its own size yet be
        // placed past its parent's edge.
        if (!label->parentWidget()->rect().contains(label->geometry()))
            report(label, QStringLiteral("reaches outside its container"));
    }
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    for (const QPushButton *button : buttons) {
        const int needed = button->sizeHint().width();
        if (needed > button->width())
            report(button, QStringLiteral("needs %1 px of width, has %2").arg(needed).arg(button->width()));
    }
    const QList<QGroupBox *> boxes = window->findChildren<QGroupBox *>();
    for (const QGroupBox *box : boxes) {
        if (box->title().isEmpty())
            continue;
        // The option is filled the way the style draws this box, so subControlRect gives where the
        // title is painted; a title outside the box, or wider than the box, is reported.
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const int advance = QFontMetrics(box->font()).horizontalAdvance(box->title());
        if (!box->rect().contains(title) || advance > box->width())
            report(box, QStringLiteral("title needs %1 px, box has %2").arg(advance).arg(box->width()));
    }
    return problems;
}

}  // namespace kavo::testing
