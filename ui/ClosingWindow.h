#pragma once


#include <QWidget>

QT_FORWARD_DECLARE_CLASS(QLabel)
QT_FORWARD_DECLARE_CLASS(QPushButton)

namespace kavo {

class MessageBoxes;
class RandomSource;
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
    // The paragraph shown comes from a sequence started afresh.
    ClosingWindow(RandomSource &random, MessageBoxes &messages, QWidget *parent = nullptr);
    ~ClosingWindow() override;

    // The paragraph shown for the number drawn when the window opens, 0..3.
    static QString promotionalParagraph(int number);

Q_SIGNALS:
    // The user leaves: by the Exit button or by closing the window.
    void shutdownRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createOtherProgramsPanel();
    void setKeyboardOrder();

    void sendReferral();
    void refuseSpace(QWidget *field);

    MessageBoxes &m_messages;

    QLabel *m_promotion = nullptr;
    QPushButton *m_visitButton = nullptr;
    QPushButton *m_exitButton = nullptr;
    QLabel *m_icon = nullptr;
    ReferralForm *m_referralForm = nullptr;
};

}  // namespace kavo
