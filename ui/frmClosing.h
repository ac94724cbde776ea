#pragma once

#include "Form.h"
#include "Lifecycle.h"

QT_FORWARD_DECLARE_CLASS(QLabel)
QT_FORWARD_DECLARE_CLASS(QPushButton)

namespace kavo {

class PromptedLineEdit;
class PromptedTextEdit;

// The last window of a run: promotion, a link to the forum, and the
// refer-a-friend form. Leaving it ends the application.
class frmClosing final : public Form
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmClosing)

public:
    explicit frmClosing(Lifecycle lifecycle, QWidget *parent = nullptr);
    ~frmClosing() override;

    // The paragraph shown for the number drawn at load, 0..3.
    static QString promotionalParagraph(int number);

protected:
    void Form_Unload() override;

private:
    void Form_Load();
    void createReferAFriendForm();
    void createOtherProgramsPanel();
    void setTabOrder();

    void Check1_Click();
    void cmdClose_Click();
    void cmdSubmit_Click();

    Lifecycle m_lifecycle;

    QLabel *m_label2 = nullptr;
    QPushButton *m_check1 = nullptr;
    QPushButton *m_cmdClose = nullptr;
    QLabel *m_picture1 = nullptr;
    QPushButton *m_cmdSubmit = nullptr;
    PromptedLineEdit *m_txtName = nullptr;
    PromptedLineEdit *m_txtEmail = nullptr;
    PromptedLineEdit *m_txtFriendEmail = nullptr;
    PromptedLineEdit *m_txtFriendName = nullptr;
    PromptedTextEdit *m_txtMessage = nullptr;
};

}  // namespace kavo
