#pragma once

#include <QString>

QT_FORWARD_DECLARE_CLASS(QWidget)

namespace kavo {

enum class MessageButtons { Ok, YesNo };  // Yes is the default of YesNo
enum class MessageIcon { Information, Critical };
enum class MessageAnswer { Ok, Yes, No };

// The app's modal messages. Escape or the close box answers a question
// No.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // `owner` is the window the message concerns; without one it appears
    // centred on the screen, above other windows.
    virtual MessageAnswer show(QWidget *owner, const QString &text, MessageButtons buttons, MessageIcon icon,
                               const QString &title) = 0;

protected:
    MessageBoxes() = default;
    Q_DISABLE_COPY_MOVE(MessageBoxes)
};

// QMessageBox, transient for its owner.
class QtMessageBoxes final : public MessageBoxes
{
public:
    QtMessageBoxes() = default;
    MessageAnswer show(QWidget *owner, const QString &text, MessageButtons buttons, MessageIcon icon,
                       const QString &title) override;
};

}  // namespace kavo
