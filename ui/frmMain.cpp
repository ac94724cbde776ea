/*
 * Builds the main window and runs a three-dice reading on it. A menu bar sits above a fixed-size
 * black client area holding a forum banner, a brand strip, and two panels of the same size in the
 * same place: raising fraMain shows the dice, raising fraResult shows the reading. Presses of
 * cmdProceed work on the shared intRollCount and intRollTotal: each of the first three shows a die
 * and adds its face, and the next shows the number reduced from the total. Every step that touches
 * this state or the screen runs through carryOn, and closing the window opens frmClosing.
 */
#include "frmMain.h"

#include "CarryOn.h"
#include "ImageList.h"
#include "LinkLabel.h"
#include "Look.h"
#include "Reading.h"
#include "Resources.h"
#include "PageCatalogue.h"
#include "Twips.h"
#include "frmAbout.h"
#include "frmClosing.h"
#include "modHelpPages.h"
#include "modNumerologyDivination.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kavo {

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor paleYellow(255, 255, 128);
const QColor red(255, 0, 0);

const std::array<const char *, 3> diceCaptions = {
    "Roll Dice 1 For Past", "Roll Dice 2 For Present", "Roll Dice 3 For Future"};
// Role words for each die's accessible name, by die index.
const std::array<const char *, 3> dieRoles = {"past", "present", "future"};

// The caption of cmdProceed always announces what its next press does.
const std::array<const char *, 3> captionAfterThrow = {
    "Roll Dice 2 For Present", "Roll Dice 3 For Future", "&Get My Zizurizedu Vezidozido Result"};

// Builds names such as fraDice(0) for the controls made in loops.
QString indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QGroupBox *panel(const QString &name, const QString &title, const QRect &geometry, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

// Besides what setColours sets on a black background, the Text role takes the text colour too.
void setPanelColours(QWidget *widget, const QColor &text)
{
    setColours(widget, text, black);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

}  // namespace

frmMain::frmMain(Lifecycle lifecycle, QWidget *parent)
    : Form(QStringLiteral("frmMain"), parent, Form::Position::CentreScreen)
    , m_lifecycle(std::move(lifecycle))
{
    dressAppWindow(this, MinimiseBox::Yes);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // SetFixedSize gives the window the size the layout asks for, menu bar plus the fixed client
    // area, and keeps it from being resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    // setMenuBar puts the bar above the layout's items, outside the client area.
    layout->setMenuBar(m_menuBar);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    // Client area fixed at 597 by 379 pixels: (8955 + 7) / 15 and (5685 + 7) / 15, truncated.
    client->setFixedSize(twips(8955), twips(5685));
    // Only the client area is black; the menu bar keeps the usual colours.
    setColours(client, paleYellow, black);
    layout->addWidget(client);

    createControls(client);
    createMenus();
    setTabOrder();
    Form_Load();
}

frmMain::~frmMain() = default;

void frmMain::createControls(QWidget *client)
{
    // Built in this order on purpose: the later sibling lies in front, so
    // lblFullBrand covers lblCobrand until the start-up rotation says
    // otherwise.
    m_label14 = new LinkLabel(QStringLiteral("Label14"),
                              textResource(QStringLiteral("forum-banner.txt"))
                                  .replace(QLatin1String("{FORUM_HOST}"), catalogue::forumDomain()),
                              client);
    // The text came from forum-banner.txt with every {FORUM_HOST} replaced by the forum's domain,
    // so its length follows the domain.
    m_label14->setGeometry(twipsRect(1822, 30, 5310, 435));
    m_label14->setFont(verdana(8.25, true, true));
    m_label14->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label14->setWordWrap(true);
    setColours(m_label14, white, black);
    // Autofill is turned off after setColours, so the label paints no background of its own and
    // the black client area shows behind it.
    m_label14->setAutoFillBackground(false);
    connect(m_label14, &LinkLabel::clicked, this, [] { modHelp::OpenForumHomePage(); });

    createBrandStrip(client);
    createRollPanel(client);
    createResultPanel(client);
}

void frmMain::createBrandStrip(QWidget *client)
{
    m_fraFullBrand = panel(QStringLiteral("fraFullBrand"), QString(), twipsRect(45, 4800, 8865, 855), client);
    setPanelColours(m_fraFullBrand, white);

    // Both labels get the same rectangle of the strip, so which one is seen depends only on
    // stacking order.
    auto brandLabel = [this](const char *name, const QString &caption) {
        auto *label = new LinkLabel(QLatin1String(name), labelText(caption), m_fraFullBrand);
        label->setGeometry(twipsRect(120, 165, 8625, 615));
        label->setFont(verdana(8.25, true, true));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setWordWrap(true);
        setColours(label, white, black);  // opaque: only the label in front shows
        return label;
    };
    m_lblCobrand = brandLabel(
        "lblCobrand",
        QStringLiteral("Co-brand this software for your site.  Increase loyalty and traffic to your site. "
                       "Put your site's name &&  link here. See \"Help\" for details. "
                       "Click Here for more info on co-branding."));
    m_lblFullBrand = brandLabel(
        "lblFullBrand",
        QStringLiteral("Home Business Opportunity. Start your own Internet business and make money online. "
                       "Get this software fully branded for your website. Click here for more details."));
    connect(m_lblCobrand, &LinkLabel::clicked, this, [] { modHelp::OpenCoBrandPage(); });
    connect(m_lblFullBrand, &LinkLabel::clicked, this, [] { modHelp::OpenFullyBrandedPage(); });
}

void frmMain::createRollPanel(QWidget *client)
{
    m_fraMain = panel(QStringLiteral("fraMain"), QString(), twipsRect(45, 480, 8865, 4300), client);
    setPanelColours(m_fraMain, paleYellow);

    auto *label1 = new QLabel(labelText(QStringLiteral(
                                  "Roll the Dice to know more about your Past, Present && Future")),
                              m_fraMain);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(twipsRect(1477, 840, 6000, 195));
    label1->setFont(verdana(8.25, true));
    label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Left edges of the three die panels, in twips, from past to future.
    const std::array<int, 3> diceLeft = {520, 3227, 5935};
    for (int die = 0; die < 3; ++die) {
        QGroupBox *frame = panel(indexed("fraDice", die), QLatin1String(diceCaptions.at(die)),
                                 twipsRect(diceLeft.at(die), 1560, 2500, 1095), m_fraMain);
        frame->setFont(verdana(8.25, true));
        setPanelColours(frame, red);
        // m_fraDice and m_picDice are indexed by die, 0 for the past to 2 for the future, as
        // showFace expects.
        m_fraDice.at(die) = frame;

        auto *picture = new QLabel(frame);
        picture->setObjectName(indexed("picDice", die));
        picture->setGeometry(twipsRect(960, 320, 660, 660));
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        picture->setLineWidth(1);
        picture->setAlignment(Qt::AlignCenter);
        // Each die picture can take focus and so joins the Tab chain set in setTabOrder.
        picture->setFocusPolicy(Qt::StrongFocus);
        m_picDice.at(die) = picture;
    }

    m_cmdProceed = new QPushButton(m_fraMain);
    m_cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    m_cmdProceed->setGeometry(twipsRect(2055, 3375, 4845, 375));
    m_cmdProceed->setFont(verdana(8.25, true));
    m_cmdProceed->setPalette(QPalette());
    connect(m_cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);
}

void frmMain::createResultPanel(QWidget *client)
{
    // Same rectangle as fraMain; built later, it starts in front until Form_Load raises fraMain.
    m_fraResult = panel(QStringLiteral("fraResult"), QStringLiteral("Kavo Zizurizedu Vezidozido Results"),
                        twipsRect(45, 480, 8865, 4300), client);
    m_fraResult->setFont(verdana(8.25, true));
    setPanelColours(m_fraResult, paleYellow);

    // One box per result line: the number, the keywords, and the wrapped life-path text.
    const std::array<QRect, 3> boxes = {twipsRect(360, 360, 4065, 210), twipsRect(360, 840, 7620, 195),
                                        twipsRect(360, 1320, 8205, 1515)};
    for (int line = 0; line < 3; ++line) {
        auto *label = new QLabel(m_fraResult);
        label->setObjectName(indexed("lblResult", line));
        label->setGeometry(boxes.at(line));
        label->setFont(verdana(8.25));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, red);
        label->setPalette(palette);
        m_lblResult.at(line) = label;
    }
    // The number line alone is bold italic at 9 points.
    m_lblResult[0]->setFont(verdana(9, true, true));
    // Until the first result the labels hold these texts, hidden behind the
    // roll panel.
    m_lblResult[1]->setText(QStringLiteral(
        "Ideas, Calmness, Tranquility, Growth, Responsibility, Relaxation, Abundance, Prosperity."));
    m_lblResult[1]->adjustSize();
    m_lblResult[2]->setWordWrap(true);
    // The first line of lifepath.txt, or an empty string when the resource has none.
    m_lblResult[2]->setText(textResourceLines(QStringLiteral("lifepath.txt")).value(0));

    m_cmdBack = new QPushButton(QStringLiteral("&Do It Once Again"), m_fraResult);
    m_cmdBack->setObjectName(QStringLiteral("cmdBack"));
    m_cmdBack->setGeometry(twipsRect(2055, 3740, 4845, 375));
    m_cmdBack->setFont(verdana(8.25, true));
    m_cmdBack->setPalette(QPalette());
    connect(m_cmdBack, &QPushButton::clicked, this, &frmMain::cmdBack_Click);
}

void frmMain::createMenus()
{
    // Adds an action to any widget: a QMenu lists it, and the menu bar shows it as a top-level
    // item, as with Donate.
    auto action = [this](QWidget *menu, const char *name, const char *caption) {
        auto *item = new QAction(QString::fromUtf8(caption), this);
        item->setObjectName(QLatin1String(name));
        menu->addAction(item);
        return item;
    };
    auto separator = [this](QMenu *menu, const char *name) {
        QAction *item = menu->addSeparator();
        item->setObjectName(QLatin1String(name));
        return item;
    };

    QMenu *mnuFile = m_menuBar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    // The menu and its menu-bar action share one object name.
    mnuFile->menuAction()->setObjectName(QStringLiteral("mnuFile"));
    QAction *mnuCalculate = action(mnuFile, "mnuCalculate", "Calculate My 9 Ridi &Vu Vurarared");
    // Calculate and its separator stay hidden; if triggered, the action still leads to
    // cmdProceed_Click.
    mnuCalculate->setVisible(false);
    separator(mnuFile, "mnuSep1")->setVisible(false);
    QAction *mnuExit = action(mnuFile, "mnuExit", "E&xit");

    QMenu *mnuHelp = m_menuBar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelp->menuAction()->setObjectName(QStringLiteral("mnuHelp"));
    QAction *mnuOnline = action(mnuHelp, "mnuOnline", "&Online Help");
    QAction *mnuVisit = action(mnuHelp, "mnuVisit", "&Visit Us Online");
    separator(mnuHelp, "mnuSep2");
    QAction *mnuUpdate = action(mnuHelp, "mnuUpdate", "Check for Software &Update");
    separator(mnuHelp, "mnuSep3");
    QAction *mnuAbout = action(mnuHelp, "mnuAbout", "&About Software");

    QAction *mnuDonate = action(m_menuBar, "mnuDonate", "&Donate");
    QAction *mnuMakeMoney = action(m_menuBar, "mnuMakeMoney", "Make Money &Online");
    mnuMakeMoney->setVisible(false);
    mnuMakeMoney->setEnabled(false);

    // Handlers that touch the form run inside carryOn, as the buttons' own steps do; those that
    // only open a page do not.
    connect(mnuCalculate, &QAction::triggered, this, [this] { carryOn([this] { cmdProceed_Click(); }); });
    connect(mnuExit, &QAction::triggered, this, [this] { carryOn([this] { close(); }); });
    connect(mnuOnline, &QAction::triggered, this, [] { modHelp::OpenOnlineHelpPage(); });
    connect(mnuVisit, &QAction::triggered, this, [] { modHelp::OpenForumHomePage(); });
    connect(mnuUpdate, &QAction::triggered, this, [] { modHelp::OpenDownloadPage(); });
    connect(mnuAbout, &QAction::triggered, this, &frmMain::mnuAbout_Click);
    connect(mnuDonate, &QAction::triggered, this, [] { modHelp::OpenDonationPage(); });
    connect(mnuMakeMoney, &QAction::triggered, this, [] { modHelp::OpenFullyBrandedPage(); });
}

void frmMain::setTabOrder()
{
    // Tab runs from cmdProceed to cmdBack and on through the three dice; focus starts on
    // cmdProceed.
    QWidget::setTabOrder(m_cmdProceed, m_cmdBack);
    QWidget::setTabOrder(m_cmdBack, m_picDice[0]);
    QWidget::setTabOrder(m_picDice[0], m_picDice[1]);
    QWidget::setTabOrder(m_picDice[1], m_picDice[2]);
    m_cmdProceed->setFocus();
}

void frmMain::Form_Load()
{
    // Loading and Do It Once Again both start from the same reset.
    resetReading();
}

void frmMain::cmdBack_Click()
{
    resetReading();
}

void frmMain::resetReading()
{
    // Each step is a separate argument to carryOn: all dice show face 1, both counters go to 0,
    // the caption asks for die 1 and the roll panel comes to the front, hiding any result.
    carryOn([this] { showFace(0, 1); }, [this] { showFace(1, 1); }, [this] { showFace(2, 1); },
            [] { intRollCount = 0; }, [] { intRollTotal = 0; },
            [this] { m_cmdProceed->setText(QStringLiteral("Roll Dice 1 For Past")); },
            [this] { m_fraMain->raise(); });
}

void frmMain::cmdProceed_Click()
{
    CheckedInt16 face;
    // A die is thrown on every press, the fourth included, where its face goes unused.
    carryOn([&face] { face = RollDie(); });
    // The count before this press picks the case: 0, 1 and 2 throw dice 1 to 3, and any other
    // value, 3 after three throws, shows the result.
    const int count = intRollCount;
    if (count < 0 || count > 2) {
        showResult();
        return;
    }
    // For the second press, count 1: die 2 shows the face, the caption becomes Roll Dice 3 For
    // Future, the face joins the total and the count becomes 2.
    carryOn([&] { showFace(count, face); },
            [&] { m_cmdProceed->setText(QLatin1String(captionAfterThrow.at(count))); },
            [&] { intRollTotal += face; },
            [] { intRollCount += 1; });
}

void frmMain::showFace(int die, int face)
{
    QLabel *picture = m_picDice.at(die);
    picture->setPixmap(IMG_Dice().picture(face));
    // The accessible name reads, for example, Die 2 for the present: 5.
    picture->setAccessibleName(
        QStringLiteral("Die %1 for the %2: %3").arg(die + 1).arg(QLatin1String(dieRoles.at(die))).arg(face));
}

void frmMain::showResult()
{
    using namespace modNumerologyDivination;
    CheckedInt16 number;
    // The total of three faces is reduced to the reading's number before the tables are loaded and
    // read.
    carryOn([&number] { number = ReduceNumber(intRollTotal); },
            [] { LoadDivinationTables(); },
            [&] {
                m_lblResult[0]->setText(QStringLiteral("Your Zizurizedu Vezidozido Number is ")
                                        + QString::number(int(number)));
                m_lblResult[0]->adjustSize();
            },
            [&] {
                // The tables are read at number - 1: number 1 picks the first keywords and
                // life-path entries.
                m_lblResult[1]->setText(strKeywords.at(std::size_t(number - 1)));
                m_lblResult[1]->adjustSize();
            },
            [&] { m_lblResult[2]->setText(strLifePath.at(std::size_t(number - 1))); },
            [this] { m_fraResult->raise(); });
}

void frmMain::mnuAbout_Click()
{
    // The dialog lives on the stack for one modal showing and is destroyed when exec returns and
    // the lambda ends.
    carryOn([] {
        frmAbout about;
        about.exec();
    });
}

void frmMain::Form_Unload()
{
    // The main window hands over to the closing screen; it never refuses
    // to close.
    bool pressed = false;
    // Reads whether cmdProceed is held down at the moment of unloading.
    carryOn([&pressed, this] { pressed = m_cmdProceed->isDown(); });
    // While it is held, the unload returns at once: no closing screen opens and frmStartup stays
    // as it is.
    if (pressed)
        return;
    // The closing screen gets a copy of this window's Lifecycle and is made with no parent, as a
    // window of its own.
    carryOn([this] { (new frmClosing(m_lifecycle))->show(); },
            [] {
                // When Form::find returns null for frmStartup, nothing is hidden.
                if (Form *startup = Form::find(QStringLiteral("frmStartup")))
                    startup->hide();
            });
}

}  // namespace kavo
