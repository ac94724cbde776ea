#pragma once

#include <QGroupBox>

QT_FORWARD_DECLARE_CLASS(QPushButton)

namespace kavo {

class PromptedLineEdit;
class PromptedTextEdit;
struct Referral;

// The refer-a-friend panel of the closing screen (Frame2): four prompted
// fields in view, the message field below the panel's edge (never seen,
// reached with Tab, sent with the request) and the button that sends it.
class ReferralForm final : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReferralForm)

public:
    explicit ReferralForm(QWidget *parent);

    // The five fields as they stand, trimmed of spaces.
    Referral referral() const;

    QPushButton *sendButton() const { return m_sendButton; }
    // In the window's tab order: your name, the button, your address, the
    // friend's address, the friend's name, the message.
    QList<QWidget *> keyboardOrder() const;

Q_SIGNALS:
    // A space was typed into one of the address fields.
    void spaceRefused(QWidget *field);

private:
    PromptedLineEdit *m_yourName = nullptr;
    PromptedLineEdit *m_yourEmail = nullptr;
    PromptedLineEdit *m_friendEmail = nullptr;
    PromptedLineEdit *m_friendName = nullptr;
    PromptedTextEdit *m_message = nullptr;
    QPushButton *m_sendButton = nullptr;
};

}  // namespace kavo
