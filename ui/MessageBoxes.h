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

// QMessageBox, transient for its owner. Its texts are plain text, or rich
// text where the boxes are made for it.
class QtMessageBoxes final : public MessageBoxes
{
public:
    explicit QtMessageBoxes(Qt::TextFormat format = Qt::PlainText)
        : m_format(format)
    {
    }
    MessageAnswer show(QWidget *owner, const QString &text, MessageButtons buttons, MessageIcon icon,
                       const QString &title) override;

private:
    const Qt::TextFormat m_format;
};

}  // namespace kavo
