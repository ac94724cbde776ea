#include "MainWindow.h"

#include "AboutDialog.h"
#include "Accessibility.h"
#include "BrandStrip.h"
#include "LayeredArea.h"
#include "LinkLabel.h"
#include "Look.h"
#include "MenuBar.h"
#include "Mirroring.h"
#include "PageOpener.h"
#include "platform/RandomSource.h"
#include "ResultPanel.h"
#include "RollPanel.h"
#include "TextFit.h"
#include "Twips.h"
#include "WindowPlacement.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavo {

MainWindow::MainWindow(RandomSource &random, QWidget *parent)
    : QWidget(parent)
    , m_random(random)
{
    setObjectName(QStringLiteral("frmMain"));
    dressAppWindow(this, MinimiseBox::Yes);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_menuBar = new MenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    layout->setMenuBar(m_menuBar);
    layout->addWidget(createClientArea());

    createMenus();
    setKeyboardOrder();
    mirrorForLayoutDirection(this);
    centreWhenFirstShown(this);
    startOver();
}

MainWindow::~MainWindow() = default;

QWidget *MainWindow::createClientArea()
{
    auto *client = new LayeredArea(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(twips(8955), twips(5685));
    // Only the client area is black; the menu bar keeps the usual colours.
    setColours(client, Colour::paleYellow, Qt::black);

    m_forumBanner = new LinkLabel(QStringLiteral("Label14"),
                                  //: %1 is the forum's domain, as kavolab.example.
                                  tr("Kavolab: the top online discussion forum on numerology. "
                                     "Click, visit www.%1 now.")
                                      .arg(PageCatalogue::forumDomain()),
                                  client);
    m_forumBanner->setGeometry(twipsRect(1822, 30, 5310, 435));
    m_forumBanner->setFont(verdana(8.25, Weight::Bold, Underline::Yes));
    m_forumBanner->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_forumBanner->setWordWrap(true);
    setTextColour(m_forumBanner, Qt::white);
    connect(m_forumBanner, &LinkLabel::clicked, this, [] { PageOpener::open(Page::ForumHome); });
    // A long forum domain may take the whole width of the top strip.
    fitText(m_forumBanner, twipsRect(45, 30, 8865, 435), PageCatalogue::forumWwwHost());

    // Stacked in this order; a reset then brings the roll panel forward.
    m_brandStrip = new BrandStrip(client);
    m_rollPanel = new RollPanel(client);
    m_resultPanel = new ResultPanel(client);

    connect(m_brandStrip->coBrandLabel(), &LinkLabel::clicked, this, [] { PageOpener::open(Page::CoBrand); });
    connect(m_brandStrip->fullBrandLabel(), &LinkLabel::clicked, this,
            [] { PageOpener::open(Page::FullyBranded); });
    connect(m_rollPanel->rollButton(), &QPushButton::clicked, this, &MainWindow::proceed);
    connect(m_resultPanel->startOverButton(), &QPushButton::clicked, this, &MainWindow::startOver);
    return client;
}

void MainWindow::createMenus()
{
    auto item = [this](QWidget *menu, const char *name, const QString &caption) {
        auto *action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        menu->addAction(action);
        return action;
    };
    auto separator = [](QMenu *menu, const char *name) {
        QAction *action = menu->addSeparator();
        action->setObjectName(QLatin1String(name));
        return action;
    };
    auto menu = [this](const char *name, const QString &caption) {
        QMenu *dropDown = m_menuBar->addMenu(caption);
        dropDown->setObjectName(QLatin1String(name));
        dropDown->menuAction()->setObjectName(QLatin1String(name));
        return dropDown;
    };
    auto opens = [this](QAction *action, Page page) {
        connect(action, &QAction::triggered, this, [page] { PageOpener::open(page); });
    };

    QMenu *file = menu("mnuFile", tr("&File"));
    //: A hidden item of the File menu; "Ridi Vu Vurarared" is a name.
    QAction *calculate = item(file, "mnuCalculate", tr("Calculate My 9 Ridi &Vu Vurarared"));
    calculate->setVisible(false);
    separator(file, "mnuSep1")->setVisible(false);
    QAction *exit = item(file, "mnuExit", tr("E&xit"));
    connect(calculate, &QAction::triggered, this, &MainWindow::proceed);
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu *help = menu("mnuHelp", tr("&Help"));
    opens(item(help, "mnuOnline", tr("&Online Help")), Page::OnlineHelp);
    opens(item(help, "mnuVisit", tr("&Visit Us Online")), Page::ForumHome);
    separator(help, "mnuSep2");
    opens(item(help, "mnuUpdate", tr("Check for Software &Update")), Page::Download);
    separator(help, "mnuSep3");
    connect(item(help, "mnuAbout", tr("&About Software")), &QAction::triggered, this, &MainWindow::showAboutBox);

    opens(item(m_menuBar, "mnuDonate", tr("&Donate")), Page::Donation);
    //: A hidden item of the menu bar, beside Donate.
    QAction *makeMoney = item(m_menuBar, "mnuMakeMoney", tr("Make Money &Online"));
    makeMoney->setVisible(false);
    makeMoney->setEnabled(false);
    opens(makeMoney, Page::FullyBranded);
}

void MainWindow::setKeyboardOrder()
{
    QWidget *roll = m_rollPanel->rollButton();
    QWidget::setTabOrder(roll, m_resultPanel->startOverButton());
    QWidget::setTabOrder(m_resultPanel->startOverButton(), m_rollPanel->die(0));
    QWidget::setTabOrder(m_rollPanel->die(0), m_rollPanel->die(1));
    QWidget::setTabOrder(m_rollPanel->die(1), m_rollPanel->die(2));
    roll->setFocus();
}

void MainWindow::proceed()
{
    const PressOutcome outcome = m_reading.press(m_random.nextDraw());
    if (const auto *thrown = std::get_if<DieThrown>(&outcome)) {
        m_rollPanel->showFace(thrown->die, thrown->face);
        m_rollPanel->showThrowsDone(m_reading.throwCount());
        return;
    }
    const auto &result = std::get<ReadingResult>(outcome);
    m_resultPanel->showResult(result);
    // Brought forward, never hidden: the covered roll button keeps the
    // focus, and a further press shows the same reading again.
    m_resultPanel->raise();
    reportRestacked(m_resultPanel);
    // The number and its keywords are read out; the life path waits to be
    // read on.
    announce(numberLine(result.number) + QLatin1String(". ") + result.keywords, m_resultPanel,
             m_rollPanel->rollButton());
}

void MainWindow::startOver()
{
    for (int die = 0; die < Reading::diceCount; ++die)
        m_rollPanel->showFace(die, 1);
    m_reading.reset();
    m_rollPanel->showThrowsDone(0);
    m_rollPanel->raise();
    reportRestacked(m_rollPanel);
    // The reading the roll button brought is gone: its next press throws.
    m_rollPanel->rollButton()->setAccessibleDescription(QString());
}

void MainWindow::bringCoBrandToFront()
{
    m_brandStrip->coBrandLabel()->raise();
    reportRestacked(m_brandStrip->coBrandLabel());
}

void MainWindow::bringFullBrandToFront()
{
    m_brandStrip->fullBrandLabel()->raise();
    reportRestacked(m_brandStrip->fullBrandLabel());
}

void MainWindow::showAboutBox()
{
    AboutDialog about;
    about.exec();
}

// Alt and a letter press this window's own button with that access key
// before the menu bar sees the key, as on the desktop the app comes from:
// "&Do It Once Again" and the "&Donate" menu share D, and Qt would take a
// shared key for ambiguous and only move the focus on the first press. The
// menu bar stays reachable from the keyboard: Alt, then the letter, or F10.
QAbstractButton *MainWindow::buttonWithAccessKey(const QKeyEvent *event) const
{
    if (event->modifiers() != Qt::AltModifier)
        return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(event->key())));
    const QList<QAbstractButton *> buttons = findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        if (button->isEnabled() && QKeySequence::mnemonic(button->text()) == pressed)
            return button;
    return nullptr;
}

// F10 brings the keyboard into the menu bar as a lone Alt does: the first
// menu is highlighted, and the arrows, the letters and Return work from
// there, on to Donate, which has no drop-down. Qt's menu bar offers that
// only to an Alt key that comes like a typed one, through the focus widget
// (a key press Qt itself offers as a shortcut override first).
void MainWindow::enterMenuBar()
{
    QWidget *focus = focusWidget() ? focusWidget() : this;
    QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(focus, &altDown);
    QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &altUp);
}

bool MainWindow::event(QEvent *event)
{
    // Claiming the key here turns it into a key press for this window
    // instead of a shortcut.
    if (event->type() == QEvent::ShortcutOverride && buttonWithAccessKey(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (QAbstractButton *button = buttonWithAccessKey(event)) {
        button->animateClick();
        return;
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        enterMenuBar();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The main window never refuses to close.
    event->accept();
    if (m_rollPanel->rollButton()->isDown())
        Q_EMIT shutdownRequested();
    else
        Q_EMIT closeRequested();
}

}  // namespace kavo
