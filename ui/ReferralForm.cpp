/*
 * Builds the refer-a-friend panel: four one-line prompted fields, a message field and a send
 * button, each placed at fixed twip coordinates inside the group box and named by its prompt for
 * screen readers. Each field gets a length limit, and the address fields' refused spaces are
 * passed on through the form's own spaceRefused signal. referral() gathers the current texts of
 * all five fields into one Referral.
 */
#include "ReferralForm.h"

#include "Look.h"
#include "PromptedField.h"
#include "Twips.h"
#include "web/Referral.h"

#include <QPushButton>

namespace kavo {

ReferralForm::ReferralForm(QWidget *parent)
    : QGroupBox(tr("Refer A Friend"), parent)
{
    setObjectName(QStringLiteral("Frame2"));
    setGeometry(twipsRect(120, 3240, 7065, 1455));
    setFont(verdana(9.75, Weight::Bold));
    setPanelColours(this, Qt::white, Qt::darkBlue);

    using Spaces = PromptedLineEdit::Spaces;
    auto field = [this](const char *name, const QString &prompt, Spaces spaces, const QRect &geometry) {
        auto *edit = new PromptedLineEdit(QLatin1String(name), prompt, spaces, this);
        // Only the address fields refuse spaces, so they take the address limit and the name
        // fields take the name limit.
        edit->setLimit(spaces == Spaces::Refused ? ReferralLimit::email : ReferralLimit::name);
        edit->setGeometry(geometry);
        edit->setFont(verdana(8.25));
        useDesktopColours(edit);
        edit->setAccessibleName(prompt);
        // The edit is passed along so the window can tell which address field refused the space.
        connect(edit, &PromptedLineEdit::spaceRefused, this, [this, edit] { Q_EMIT spaceRefused(edit); });
        return edit;
    };
    m_yourName = field("txtName", ReferralPrompt::yourName(), Spaces::Allowed, twipsRect(85, 360, 3375, 285));
    m_yourEmail = field("txtEmail", ReferralPrompt::yourEmail(), Spaces::Refused, twipsRect(3600, 360, 3375, 285));
    m_friendEmail = field("txtFriendEmail", ReferralPrompt::friendEmail(), Spaces::Refused,
                          twipsRect(3600, 720, 3375, 285));
    m_friendName = field("txtFriendName", ReferralPrompt::friendName(), Spaces::Allowed,
                         twipsRect(85, 720, 3375, 285));

    // The message field lies below the bottom of its frame. It starts with
    // its prompt and a line break, which does not count as the prompt: an
    // untouched message is sent as it stands.
    m_message = new PromptedTextEdit(QStringLiteral("txtMessage"), ReferralPrompt::yourMessage(), this);
    m_message->setGeometry(twipsRect(4800, 3600, 1815, 495));
    m_message->setFont(verdana(8.25));
    useDesktopColours(m_message);
    m_message->setAccessibleName(ReferralPrompt::yourMessage());
    // The limit is set before the starting text, so the text that setText inserts is already held
    // to it.
    m_message->setLimit(ReferralLimit::message);
    m_message->setText(ReferralPrompt::yourMessage() + QLatin1String("\r\n"));

    m_sendButton = new QPushButton(tr("Refer A Friend &Now"), this);
    m_sendButton->setObjectName(QStringLiteral("cmdSubmit"));
    m_sendButton->setGeometry(twipsRect(1920, 1080, 3375, 285));
    m_sendButton->setFont(verdana(8.25, Weight::Bold));
    useDesktopColours(m_sendButton);
}

Referral ReferralForm::referral() const
{
    // The message comes with CR LF line breaks, as PromptedTextEdit::text() writes them; the
    // arguments follow the Referral constructor's order, not the screen's.
    return Referral(m_yourName->text(), m_yourEmail->text(), m_message->text(), m_friendName->text(),
                                m_friendEmail->text());
}

QList<QWidget *> ReferralForm::keyboardOrder() const
{
    return {m_yourName, m_sendButton, m_yourEmail, m_friendEmail, m_friendName, m_message};
}

}  // namespace kavo
