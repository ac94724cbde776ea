/*
 * Builds the window shown as a run ends, kept above ordinary windows. It shows a promotional
 * paragraph picked at random, a forum button, Exit, a referral form and a panel about other
 * programs. The MessageBoxes reference is kept for the lifetime of the window, so it must outlive
 * it. Send checks the referral and either shows the first problem or opens the request address.
 * Closing the window by any means accepts the close and emits shutdownRequested. In the
 * constructor, the keyboard order is set once the referral form exists, and mirroring comes after
 * all children are placed.
 */
#include "ClosingWindow.h"

#include "LinkLabel.h"
#include "Look.h"
#include "MessageBoxes.h"
#include "Mirroring.h"
#include "PageOpener.h"
#include "platform/RandomSource.h"
#include "ReferralForm.h"
#include "resources/Product.h"
#include "TextFit.h"
#include "Twips.h"
#include "web/Referral.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace kavo {

namespace {

// One of these closes each run, chosen at random.
constexpr std::array<const char *, 4> promotionalParagraphs = {
    QT_TRANSLATE_NOOP("kavo::ClosingWindow",
                      "Programs like this one from Tessaline Software can only be created and maintained "
                      "with your support. The very best way to support us is to visit the Kavolab Forum "
                      "regularly and take part in its discussions and other activities."),
    QT_TRANSLATE_NOOP("kavo::ClosingWindow",
                      "Please visit the Kavolab Forum regularly and support it by taking part in its discussions. "
                      "Without your regular visits, programs like this one cannot be supported and maintained "
                      "for long, so every visit matters."),
    QT_TRANSLATE_NOOP("kavo::ClosingWindow",
                      "The Kavolab Forum is a free online discussion forum on esoteric subjects. To help "
                      "it develop and to keep this software maintained, please do visit it regularly."),
    QT_TRANSLATE_NOOP("kavo::ClosingWindow",
                      "The Kavolab Forum needs your help. By visiting it regularly and taking part in its "
                      "activities, you help us to maintain this program and develop many more programs "
                      "of the Tessaline Software family."),
};

}  // namespace

// `random` is used only inside the constructor; `messages` is held by reference for the later
// error boxes.
ClosingWindow::ClosingWindow(RandomSource &random, MessageBoxes &messages, QWidget *parent)
    : QWidget(parent)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("frmClosing"));
    dressAppWindow(this, MinimiseBox::No);
    // The last word of a run stays above ordinary windows.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setColours(this, Qt::black, Qt::white);
    setFixedSize(twips(11115), twips(4725));
    centreWhenFirstShown(this);

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("Picture1"));
    m_icon->setGeometry(twipsRect(360, 120, 540, 540));
    m_icon->setPixmap(applicationIcon().pixmap(32, 32));
    m_icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // StrongFocus makes the icon a tab stop, so it can take its place in the keyboard order set
    // below.
    m_icon->setFocusPolicy(Qt::StrongFocus);
    m_icon->setAccessibleName(product::title());

    auto *name = new QLabel(product::windowCaption(), this);
    name->setObjectName(QStringLiteral("Label1"));
    name->setFont(msSansSerif(18));
    name->move(twips(1080), twips(240));
    name->adjustSize();

    // This text is replaced by the randomly drawn paragraph at the end of the constructor.
    m_promotion = new QLabel(promotionalParagraph(1), this);
    m_promotion->setObjectName(QStringLiteral("Label2"));
    m_promotion->setGeometry(twipsRect(120, 840, 6975, 1095));
    m_promotion->setFont(verdana(9.75, Weight::Bold));
    m_promotion->setWordWrap(true);
    m_promotion->setAlignment(Qt::AlignLeading | Qt::AlignTop);

    // The forum link as a push button: every press opens the forum, and it
    // stays up.
    m_visitButton = new QPushButton(
        //: %1 is the forum's address, as www.kavolab.example.
        tr("Click Here To Visit %1 Now").arg(PageCatalogue::forumWwwHost()), this);
    m_visitButton->setObjectName(QStringLiteral("Check1"));
    m_visitButton->setGeometry(twipsRect(30, 2040, 7185, 555));
    m_visitButton->setFont(verdana(14.25));
    m_visitButton->setCursor(handCursor());
    // A default palette with only these two roles set keeps the blue caption on the button face.
    QPalette visitPalette;
    visitPalette.setColor(QPalette::ButtonText, Colour::linkBlue);
    visitPalette.setColor(QPalette::Button, Colour::buttonFace);
    m_visitButton->setPalette(visitPalette);
    // This runs after the text and the 14.25-point font are set, since it measures both.
    fitText(m_visitButton);  // a long forum domain gets a smaller font
    connect(m_visitButton, &QPushButton::clicked, this, [] { PageOpener::open(Page::ForumHome); });

    // The & makes Alt+X a shortcut for the button.
    m_exitButton = new QPushButton(tr("E&xit"), this);
    m_exitButton->setObjectName(QStringLiteral("cmdClose"));
    m_exitButton->setGeometry(twipsRect(6000, 2760, 1245, 375));
    useDesktopColours(m_exitButton);
    // Leaving by the button is closing the window: one request either way.
    connect(m_exitButton, &QPushButton::clicked, this, &QWidget::close);

    // The form's send button and its space refusal are handled here, with this window's message
    // boxes.
    m_referralForm = new ReferralForm(this);
    connect(m_referralForm->sendButton(), &QPushButton::clicked, this, &ClosingWindow::sendReferral);
    connect(m_referralForm, &ReferralForm::spaceRefused, this, &ClosingWindow::refuseSpace);

    createOtherProgramsPanel();
    setKeyboardOrder();
    mirrorForLayoutDirection(this);

    // A paragraph of its own for every closing screen: the integer part of
    // 4r, from a generator seeded afresh.
    random.reseed();
    // For example, a draw of 0.73 gives 2.92, whose integer part 2 picks the third paragraph. A
    // value outside 0 to 3 gives an empty label, as promotionalParagraph returns nothing then.
    m_promotion->setText(promotionalParagraph(int(4.0 * double(random.nextDraw()))));
}

ClosingWindow::~ClosingWindow() = default;

void ClosingWindow::createOtherProgramsPanel()
{
    auto *panel = new QGroupBox(tr("Download Tessaline Tools!"), this);
    panel->setObjectName(QStringLiteral("Frame6"));
    panel->setGeometry(twipsRect(7320, 120, 3735, 4575));
    panel->setFont(verdana(9.75, Weight::Bold));
    setPanelColours(panel, Qt::white, Qt::darkBlue);

    auto *programs = new QLabel(tr("Tessaline Software also makes many other programs you might enjoy: astrology, "
                                   "psychic, tarot, numerology and occult programs, each designed to be simple "
                                   "to use while giving you thoughtful and detailed readings. Every one of "
                                   "them is made with the same care as this program.                      "
                                   "                                       Try them for yourself and discover "
                                   "which ones suit you best. If you like what you find, please share these "
                                   "programs with your friends and family, so that they too can explore the "
                                   "hidden meanings in their lives. Your recommendation is the best way to "
                                   "help our work reach more people."),
                                panel);
    programs->setObjectName(QStringLiteral("Label3"));
    programs->setGeometry(twipsRect(120, 360, 3495, 3855));
    programs->setFont(verdana(9));
    programs->setWordWrap(true);
    programs->setAlignment(Qt::AlignLeading | Qt::AlignTop);

    auto *library = new LinkLabel(QStringLiteral("lblGoToHome"), tr("Click Here To Visit Tessaline"), panel);
    library->setFont(verdana(9, Weight::Bold, Underline::Yes));
    library->move(twips(75), twips(4250));
    library->adjustSize();
    // Yellow link text on the dark blue panel.
    setTextColour(library, Qt::yellow);
    connect(library, &LinkLabel::clicked, this, [] { PageOpener::open(Page::SoftwareLibrary); });
}

void ClosingWindow::setKeyboardOrder()
{
    // Tab goes Exit, forum button, icon, then the form's own controls. The loop chains each
    // adjacent pair, so n widgets get n-1 links.
    QList<QWidget *> order = {m_exitButton, m_visitButton, m_icon};
    order += m_referralForm->keyboardOrder();
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    m_exitButton->setFocus();
}

// tr here uses the class context "kavo::ClosingWindow", the same context the array entries were
// marked with, so their translations are found. An out-of-range number gives an empty string.
QString ClosingWindow::promotionalParagraph(int number)
{
    if (number < 0 || number >= int(promotionalParagraphs.size()))
        return {};
    return tr(promotionalParagraphs.at(std::size_t(number)));
}

void ClosingWindow::sendReferral()
{
    // Alt+N presses the button without moving the focus; move it first so
    // the field being left gets its prompt back before it is read, as with
    // a click.
    m_referralForm->sendButton()->setFocus(Qt::ShortcutFocusReason);
    const Referral referral = m_referralForm->referral();
    // Only the first problem found is shown, as a critical box titled with the product name, and
    // nothing is sent.
    if (const std::optional<QString> problem = firstProblem(referral)) {
        m_messages.show(this, *problem, MessageButtons::Ok, MessageIcon::Critical, product::title());
        return;
    }
    PageOpener::openAddress(requestAddress(referral));
}

void ClosingWindow::refuseSpace(QWidget *field)
{
    // The box is parented on the field's window, so it appears over whichever window holds the
    // refused field.
    m_messages.show(field->window(), tr("Email Address Cannot Contain Space"), MessageButtons::Ok,
                    MessageIcon::Critical, product::title());
}

// The Exit button reaches this too, through close(), so shutdownRequested is emitted from this one
// place.
void ClosingWindow::closeEvent(QCloseEvent *event)
{
    // Closing the screen ends the run exactly as its Exit button does.
    event->accept();
    Q_EMIT shutdownRequested();
}

}  // namespace kavo
