#pragma once

#include "web/PageOpener.h"
#include "web/Referral.h"

#include <QWidget>

QT_FORWARD_DECLARE_CLASS(QLabel)
QT_FORWARD_DECLARE_CLASS(QPushButton)

namespace kavo {

class Platform;
class ReferralForm;

// The last window of a run (frmClosing): a promotional paragraph picked at
// random, a link button to the forum, the maker's other programs and the
// refer-a-friend form. It stays above ordinary windows; leaving it ends
// the application.
class ClosingWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClosingWindow)

public:
    explicit ClosingWindow(Platform &platform, QWidget *parent = nullptr);
    ~ClosingWindow() override;

    // The paragraph shown for the number drawn when the window opens, 0..3.
    static QString promotionalParagraph(int number);

    // What the last press of the send button read from the form, whether
    // it was sent or refused.
    const Referral &lastReferral() const { return m_lastReferral; }

Q_SIGNALS:
    // The user leaves: by the Exit button or by closing the window.
    void shutdownRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createOtherProgramsPanel();
    void setKeyboardOrder();

    void visitForum();
    void sendReferral();
    void refuseSpace(QWidget *field);

    Platform &m_platform;
    PageOpener m_pages;
    Referral m_lastReferral;

    QLabel *m_promotion = nullptr;
    QPushButton *m_visitButton = nullptr;
    QPushButton *m_exitButton = nullptr;
    QLabel *m_icon = nullptr;
    ReferralForm *m_referralForm = nullptr;
};

}  // namespace kavo
