/*
 * Builds the closing window at fixed twip positions: the icon and caption, a promotional
 * paragraph, a button that opens the forum, an Exit button, a navy refer-a-friend panel and a
 * panel listing other programs. Construction runs in a fixed order: controls, then both panels,
 * then the tab order, then Form_Load, which replaces the paragraph with one drawn at random.
 * Submitting copies the trimmed fields into the modTellAFriend globals and checks both addresses
 * before sending. Exit and unloading the form both call shutdownApplication on the Lifecycle kept
 * since construction.
 */
#include "frmClosing.h"

#include "LinkLabel.h"
#include "Look.h"
#include "PageCatalogue.h"
#include "Platform.h"
#include "PromptedField.h"
#include "Resources.h"
#include "Trim.h"
#include "Twips.h"
#include "modHelpPages.h"
#include "modTellAFriend.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace kavo {

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor navy(0, 0, 128);
const QColor linkBlue(0, 0, 192);
const QColor yellow(255, 255, 0);

// A bold navy group box with white text, used for both panels.
QGroupBox *navyPanel(const char *name, const QString &title, const QRect &geometry, QWidget *parent)
{
    auto *panel = new QGroupBox(title, parent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(geometry);
    panel->setFont(verdana(9.75, true));
    setColours(panel, white, navy);
    return panel;
}

}  // namespace

frmClosing::frmClosing(Lifecycle lifecycle, QWidget *parent)
    : Form(QStringLiteral("frmClosing"), parent, Form::Position::CentreScreen)
    , m_lifecycle(std::move(lifecycle))
{
    dressAppWindow(this, MinimiseBox::No);
    setColours(this, black, white);
    setFixedSize(twips(11115), twips(4725));

    m_picture1 = new QLabel(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setGeometry(twipsRect(360, 120, 540, 540));
    m_picture1->setPixmap(applicationIcon().pixmap(32, 32));
    m_picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The picture can take focus, so it is one stop in the Tab chain built by setTabOrder.
    m_picture1->setFocusPolicy(Qt::StrongFocus);
    m_picture1->setAccessibleName(applicationTitle());

    auto *label1 = new QLabel(windowCaption(), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(msSansSerif(18));
    label1->move(twips(1080), twips(240));
    label1->adjustSize();

    // Paragraph 1 only until Form_Load, at the end of the constructor, draws the one to show.
    m_label2 = new QLabel(promotionalParagraph(1), this);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setGeometry(twipsRect(120, 840, 6975, 1095));
    m_label2->setFont(verdana(9.75, true));
    m_label2->setWordWrap(true);
    m_label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_check1 = new QPushButton(QStringLiteral("Click Here To Visit ") + catalogue::forumWwwHost()
                                   + QStringLiteral(" Now"),
                               this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setCheckable(true);
    m_check1->setGeometry(twipsRect(30, 2040, 7185, 555));
    m_check1->setFont(verdana(14.25));
    m_check1->setCursor(handCursor());
    QPalette checkPalette;
    checkPalette.setColor(QPalette::ButtonText, linkBlue);
    m_check1->setPalette(checkPalette);
    connect(m_check1, &QPushButton::clicked, this, &frmClosing::Check1_Click);

    m_cmdClose = new QPushButton(QStringLiteral("E&xit"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    m_cmdClose->setGeometry(twipsRect(6000, 2760, 1245, 375));
    m_cmdClose->setPalette(QPalette());
    connect(m_cmdClose, &QPushButton::clicked, this, &frmClosing::cmdClose_Click);

    createReferAFriendForm();
    createOtherProgramsPanel();
    setTabOrder();
    Form_Load();
}

frmClosing::~frmClosing() = default;

void frmClosing::createReferAFriendForm()
{
    using namespace modTellAFriend;
    using Spaces = PromptedLineEdit::Spaces;
    QGroupBox *frame2 = navyPanel("Frame2", QStringLiteral("Refer A Friend"), twipsRect(120, 3240, 7065, 1455), this);

    // Builds one prompted field in frame2; the prompt doubles as its accessible name, as no label
    // stands beside the field.
    auto field = [frame2](const char *name, const QString &prompt, Spaces spaces, const QRect &geometry) {
        auto *edit = new PromptedLineEdit(QLatin1String(name), prompt, spaces, frame2);
        edit->setGeometry(geometry);
        edit->setFont(verdana(8.25));
        edit->setPalette(QPalette());
        edit->setAccessibleName(prompt);
        return edit;
    };
    // Made in this order, but Tab visits them as setTabOrder lists: name, submit, your email,
    // friend's email, friend's name, message.
    m_txtName = field("txtName", promptYourName, Spaces::Allowed, twipsRect(85, 360, 3375, 285));
    m_txtEmail = field("txtEmail", promptYourEmail, Spaces::Refused, twipsRect(3600, 360, 3375, 285));
    m_txtFriendEmail = field("txtFriendEmail", promptFriendEmail, Spaces::Refused, twipsRect(3600, 720, 3375, 285));
    m_txtFriendName = field("txtFriendName", promptFriendName, Spaces::Allowed, twipsRect(85, 720, 3375, 285));

    // The message field lies below the bottom of its frame: never seen, but
    // reached with Tab, and what it holds is sent with the request.
    m_txtMessage = new PromptedTextEdit(QStringLiteral("txtMessage"), promptYourMessage, frame2);
    m_txtMessage->setGeometry(twipsRect(4800, 3600, 1815, 495));
    m_txtMessage->setFont(verdana(8.25));
    m_txtMessage->setPalette(QPalette());
    m_txtMessage->setAccessibleName(promptYourMessage);
    // The field starts out holding its own prompt followed by a CRLF line break.
    m_txtMessage->setText(promptYourMessage + QLatin1String("\r\n"));

    m_cmdSubmit = new QPushButton(QStringLiteral("Refer A Friend &Now"), frame2);
    m_cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    m_cmdSubmit->setGeometry(twipsRect(1920, 1080, 3375, 285));
    m_cmdSubmit->setFont(verdana(8.25, true));
    m_cmdSubmit->setPalette(QPalette());
    connect(m_cmdSubmit, &QPushButton::clicked, this, &frmClosing::cmdSubmit_Click);
}

void frmClosing::createOtherProgramsPanel()
{
    // Heading and body both come from text resources, so the panel's wording is not held in the
    // code.
    QGroupBox *frame6 = navyPanel("Frame6", textResource(QStringLiteral("other-programs-heading.txt")),
                                  twipsRect(7320, 120, 3735, 4575), this);

    auto *label3 = new QLabel(textResource(QStringLiteral("other-programs.txt")), frame6);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setGeometry(twipsRect(120, 360, 3495, 3855));
    label3->setFont(verdana(9));
    label3->setWordWrap(true);
    label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *lblGoToHome = new LinkLabel(QStringLiteral("lblGoToHome"), QStringLiteral("Click Here To Visit Tessaline"), frame6);
    lblGoToHome->setFont(verdana(9, true, true));
    lblGoToHome->move(twips(75), twips(4250));
    lblGoToHome->adjustSize();
    // Only the link's text colour turns yellow against the navy panel; the rest of its palette is
    // kept.
    QPalette palette = lblGoToHome->palette();
    palette.setColor(QPalette::WindowText, yellow);
    lblGoToHome->setPalette(palette);
    connect(lblGoToHome, &LinkLabel::clicked, this, [] { modHelp::OpenSoftwareLibraryPage(); });
}

void frmClosing::setTabOrder()
{
    const QList<QWidget *> order = {m_cmdClose, m_check1, m_picture1, m_txtName, m_cmdSubmit,
                                    m_txtEmail, m_txtFriendEmail, m_txtFriendName, m_txtMessage};
    // Chains each widget to the next: i = 1 links cmdClose to Check1 and i = 8 links txtFriendName
    // to txtMessage, nine widgets in eight links.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    // Focus starts on Exit, the head of the chain.
    m_cmdClose->setFocus();
}

QString frmClosing::promotionalParagraph(int number)
{
    // Picks a line of closing-paragraphs.txt, counted from 0; QList::value gives an empty string
    // for a number past the last line.
    return textResourceLines(QStringLiteral("closing-paragraphs.txt")).value(number);
}

void frmClosing::Form_Load()
{
    platform().randomize();
    // For a draw of 0.6, 4 × 0.6 = 2.4 floors to 2, the third line of the resource.
    const int number = int(std::floor(4.0 * double(platform().rnd())));
    m_label2->setText(promotionalParagraph(number));
    platform().makeTopmost(this);
}

void frmClosing::Check1_Click()
{
    // A push button that links: every click opens the forum once and the
    // button springs back.
    if (m_check1->isChecked()) {
        m_check1->setChecked(false);
        modHelp::OpenForumHomePage();
    }
}

void frmClosing::cmdClose_Click()
{
    // Exit and Form_Unload take the same path, through the Lifecycle held since construction.
    m_lifecycle.shutdownApplication();
}

void frmClosing::cmdSubmit_Click()
{
    using namespace modTellAFriend;
    // Alt+N presses the button without moving the focus; move it first so
    // the field being left gets its prompt back before it is read, as with
    // a click.
    m_cmdSubmit->setFocus(Qt::ShortcutFocusReason);
    // Every field is trimmed and stored before any check, so the globals hold the new values even
    // when the addresses are refused.
    YourName = trimSpaces(m_txtName->text());
    YourEmail = trimSpaces(m_txtEmail->text());
    YourMessage = trimSpaces(m_txtMessage->text());
    FriendName = trimSpaces(m_txtFriendName->text());
    FriendEmail = trimSpaces(m_txtFriendEmail->text());
    // A problem found in the addresses is shown and the request is not sent; only an empty result
    // reaches SubmitTellAFriend.
    if (const auto problem = addressProblem(YourEmail, FriendEmail)) {
        showProblem(*problem);
        return;
    }
    SubmitTellAFriend();
}

void frmClosing::Form_Unload()
{
    m_lifecycle.shutdownApplication();
}

}  // namespace kavo
