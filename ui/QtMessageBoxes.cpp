#include "MessageBoxes.h"

#include <QMessageBox>
#include <QWidget>

namespace kavo {

MessageAnswer QtMessageBoxes::show(QWidget *owner, const QString &text, MessageButtons buttons, MessageIcon icon,
                                   const QString &title)
{
    // Transient for the window it concerns, so that the window manager keeps
    // it above that window, an always-on-top one included; without an owner
    // it stands above every window, in the middle of the screen.
    QMessageBox box(owner ? owner->window() : nullptr);
    if (!owner || (owner->window()->windowFlags() & Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextFormat(m_format);
    box.setIcon(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::Critical);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        // Escape or the close box: a question counts as answered No.
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

}  // namespace kavo
