#include "ClosingWindow.h"

#include "Accessibility.h"
#include "LinkLabel.h"
#include "Look.h"
#include "platform/Platform.h"
#include "ReferralForm.h"
#include "resources/Product.h"
#include "resources/Resources.h"
#include "TextFit.h"
#include "Twips.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kavo {

ClosingWindow::ClosingWindow(Platform &platform, QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_pages(platform)
{
    installAccessibility();
    setObjectName(QStringLiteral("frmClosing"));
    setAttribute(Qt::WA_DeleteOnClose);
    dressAppWindow(this, MinimiseBox::No);
    setColours(this, Qt::black, Qt::white);
    setFixedSize(twips(11115), twips(4725));
    centreWhenFirstShown(this);

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("Picture1"));
    m_icon->setGeometry(twipsRect(360, 120, 540, 540));
    m_icon->setPixmap(applicationIcon().pixmap(32, 32));
    m_icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_icon->setFocusPolicy(Qt::StrongFocus);
    m_icon->setAccessibleName(product::title());

    auto *name = new QLabel(product::windowCaption(), this);
    name->setObjectName(QStringLiteral("Label1"));
    name->setFont(msSansSerif(18));
    name->move(twips(1080), twips(240));
    name->adjustSize();

    m_promotion = new QLabel(promotionalParagraph(1), this);
    m_promotion->setObjectName(QStringLiteral("Label2"));
    m_promotion->setGeometry(twipsRect(120, 840, 6975, 1095));
    m_promotion->setFont(verdana(9.75, Weight::Bold));
    m_promotion->setWordWrap(true);
    m_promotion->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // A checkable push button that springs back, as the forum link.
    m_visitButton = new QPushButton(
        QStringLiteral("Click Here To Visit ") + PageCatalogue::forumWwwHost() + QStringLiteral(" Now"), this);
    m_visitButton->setObjectName(QStringLiteral("Check1"));
    m_visitButton->setCheckable(true);
    reportAsPushButton(m_visitButton);
    m_visitButton->setGeometry(twipsRect(30, 2040, 7185, 555));
    m_visitButton->setFont(verdana(14.25));
    m_visitButton->setCursor(handCursor());
    QPalette visitPalette;
    visitPalette.setColor(QPalette::ButtonText, Colour::linkBlue);
    m_visitButton->setPalette(visitPalette);
    fitText(m_visitButton);  // a long forum domain gets a smaller font
    connect(m_visitButton, &QPushButton::clicked, this, &ClosingWindow::visitForum);

    m_exitButton = new QPushButton(QStringLiteral("E&xit"), this);
    m_exitButton->setObjectName(QStringLiteral("cmdClose"));
    m_exitButton->setGeometry(twipsRect(6000, 2760, 1245, 375));
    m_exitButton->setPalette(QPalette());
    // Leaving by the button is closing the window: one request either way.
    connect(m_exitButton, &QPushButton::clicked, this, &QWidget::close);

    m_referralForm = new ReferralForm(this);
    connect(m_referralForm->sendButton(), &QPushButton::clicked, this, &ClosingWindow::sendReferral);
    connect(m_referralForm, &ReferralForm::spaceRefused, this, &ClosingWindow::refuseSpace);

    createOtherProgramsPanel();
    setKeyboardOrder();

    // A paragraph of its own for every closing screen: the integer part of
    // 4r, from a generator seeded afresh.
    m_platform.randomize();
    m_promotion->setText(promotionalParagraph(int(4.0 * double(m_platform.rnd()))));
    m_platform.makeTopmost(this);
}

ClosingWindow::~ClosingWindow() = default;

void ClosingWindow::createOtherProgramsPanel()
{
    auto *panel = new QGroupBox(textResource(QStringLiteral("other-programs-heading.txt")), this);
    panel->setObjectName(QStringLiteral("Frame6"));
    panel->setGeometry(twipsRect(7320, 120, 3735, 4575));
    panel->setFont(verdana(9.75, Weight::Bold));
    setColours(panel, Qt::white, Qt::darkBlue);

    auto *programs = new QLabel(textResource(QStringLiteral("other-programs.txt")), panel);
    programs->setObjectName(QStringLiteral("Label3"));
    programs->setGeometry(twipsRect(120, 360, 3495, 3855));
    programs->setFont(verdana(9));
    programs->setWordWrap(true);
    programs->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *library = new LinkLabel(QStringLiteral("lblGoToHome"), QStringLiteral("Click Here To Visit Tessaline"), panel);
    library->setFont(verdana(9, Weight::Bold, Underline::Yes));
    library->move(twips(75), twips(4250));
    library->adjustSize();
    setTextColour(library, Qt::yellow);
    connect(library, &LinkLabel::clicked, this, [this] { m_pages.open(Page::SoftwareLibrary); });
}

void ClosingWindow::setKeyboardOrder()
{
    QList<QWidget *> order = {m_exitButton, m_visitButton, m_icon};
    order += m_referralForm->keyboardOrder();
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    m_exitButton->setFocus();
}

QString ClosingWindow::promotionalParagraph(int number)
{
    return textResourceLines(QStringLiteral("closing-paragraphs.txt")).value(number);
}

void ClosingWindow::visitForum()
{
    // Every click opens the forum once and the button springs back.
    if (!m_visitButton->isChecked())
        return;
    m_visitButton->setChecked(false);
    m_pages.open(Page::ForumHome);
}

void ClosingWindow::sendReferral()
{
    // Alt+N presses the button without moving the focus; move it first so
    // the field being left gets its prompt back before it is read, as with
    // a click.
    m_referralForm->sendButton()->setFocus(Qt::ShortcutFocusReason);
    m_lastReferral = m_referralForm->referral();
    if (const std::optional<QString> problem = firstProblem(m_lastReferral)) {
        m_platform.messageBox(this, *problem, MessageButtons::Ok, MessageIcon::Critical, product::title());
        return;
    }
    m_pages.openAddress(requestAddress(m_lastReferral));
}

void ClosingWindow::refuseSpace(QWidget *field)
{
    m_platform.messageBox(field->window(), QStringLiteral("Email Address Cannot Contain Space"),
                          MessageButtons::Ok, MessageIcon::Critical, product::title());
}

void ClosingWindow::closeEvent(QCloseEvent *event)
{
    // Closing the screen ends the run exactly as its Exit button does.
    event->accept();
    Q_EMIT shutdownRequested();
}

}  // namespace kavo
