// The real seams to the desktop, offscreen: the message box as the user
// sees and answers it, the hand-over of a page to the browser, and the
// faces of the system's own fonts.
#include "support/AddressReceiver.h"
#include "platform/Desktop.h"
#include "support/WindowTesting.h"
#include "ui/Look.h"
#include "ui/MessageBoxes.h"
#include "ui/PageOpener.h"
#include "web/PageCatalogue.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QtTest>

using namespace kavo;
using kavo::testing::AddressReceiver;

Q_DECLARE_METATYPE(kavo::Page)

namespace {

// What the box looked like while it waited for its answer.
struct SeenBox
{
    bool found = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QWidget *parent = nullptr;
    bool escapeIgnored = false;
    QObject lifetime;  // pending looks end with the test that asked for them
};

// Once the next modal box is up, notes what it shows and presses Escape in
// it. A box that is not a QMessageBox, or one that ignores Escape, is
// closed, so the test fails instead of waiting for an answer.
void escapeTheNextBox(SeenBox &seen, int triesLeft = 200)
{
    QTimer::singleShot(10, &seen.lifetime, [&seen, triesLeft] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            if (triesLeft > 0)
                escapeTheNextBox(seen, triesLeft - 1);
            return;
        }
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            modal->close();
            return;
        }
        seen.found = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        seen.parent = box->parentWidget();
        QTest::keyClick(box, Qt::Key_Escape);
        if (box->isVisible()) {
            seen.escapeIgnored = true;
            box->done(QMessageBox::Yes);
        }
    });
}

}  // namespace

class PlatformTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { kavo::testing::failOnUnexpectedWarnings(); }
    void cleanup() { kavo::testing::deleteLeftoverWindows(); }

    void messageBox_data();
    void messageBox();
    void openPage_data();
    void openPage();
    void openAddressHandsTheAddressToTheDesktop();
    void pageNobodyTakesIsQuiet();
    void systemFontsAreInAnInstalledFace();
};

void PlatformTest::messageBox_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<bool>("withOwner");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<MessageAnswer>("escapeAnswer");
    QTest::addColumn<QMessageBox::StandardButtons>("shownButtons");
    QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
    QTest::addColumn<QMessageBox::Icon>("shownIcon");

    QTest::newRow("question over its window, on two lines: Escape answers No")
        << MessageButtons::YesNo << MessageIcon::Information << true
        << "Look for an update?\nIt takes a minute." << "Look for an update?\nIt takes a minute."
        << MessageAnswer::No << QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No)
        << QMessageBox::Yes << QMessageBox::Information;
    QTest::newRow("question without a window")
        << MessageButtons::YesNo << MessageIcon::Critical << false << "Try again?" << "Try again?"
        << MessageAnswer::No << QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No)
        << QMessageBox::Yes << QMessageBox::Critical;
    QTest::newRow("OK box over its window: Escape answers Ok")
        << MessageButtons::Ok << MessageIcon::Critical << true << "Email Address Cannot Contain Space"
        << "Email Address Cannot Contain Space" << MessageAnswer::Ok << QMessageBox::StandardButtons(QMessageBox::Ok)
        << QMessageBox::Ok << QMessageBox::Critical;
    QTest::newRow("OK box without a window")
        << MessageButtons::Ok << MessageIcon::Information << false << "Application is already running"
        << "Application is already running" << MessageAnswer::Ok
        << QMessageBox::StandardButtons(QMessageBox::Ok) << QMessageBox::Ok << QMessageBox::Information;
}

void PlatformTest::messageBox()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageIcon, icon);
    QFETCH(bool, withOwner);
    QFETCH(QString, text);
    QFETCH(QString, shownText);
    QFETCH(MessageAnswer, escapeAnswer);
    QFETCH(QMessageBox::StandardButtons, shownButtons);
    QFETCH(QMessageBox::StandardButton, defaultButton);
    QFETCH(QMessageBox::Icon, shownIcon);

    QWidget ownerWindow;
    QWidget *owner = nullptr;
    if (withOwner) {
        owner = &ownerWindow;
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner));
    }
    QtMessageBoxes boxes;
    SeenBox seen;
    escapeTheNextBox(seen);

    const MessageAnswer answer =
        boxes.show(owner, text, buttons, icon, QStringLiteral("Kavo Zizurizedu Vezidozido"));

    QVERIFY(seen.found);
    QVERIFY(!seen.escapeIgnored);
    QCOMPARE(answer, escapeAnswer);
    QCOMPARE(seen.title, QStringLiteral("Kavo Zizurizedu Vezidozido"));
    QCOMPARE(seen.text, shownText);
    QCOMPARE(seen.icon, shownIcon);
    QCOMPARE(seen.buttons, shownButtons);
    QCOMPARE(seen.defaultButton, defaultButton);
    QCOMPARE(seen.parent, owner);
}

void PlatformTest::openPage_data()
{
    QTest::addColumn<Page>("page");

    QTest::newRow("forum home") << Page::ForumHome;
    QTest::newRow("software library") << Page::SoftwareLibrary;
    QTest::newRow("donation") << Page::Donation;
    QTest::newRow("online help") << Page::OnlineHelp;
    QTest::newRow("fully branded") << Page::FullyBranded;
    QTest::newRow("co-brand") << Page::CoBrand;
    QTest::newRow("download") << Page::Download;
}

void PlatformTest::openPage()
{
    QFETCH(Page, page);
    const QString address = PageCatalogue::address(page);
    const QString scheme = QUrl(address).scheme();
    AddressReceiver receiver;
    QDesktopServices::setUrlHandler(scheme, &receiver, "handle");
    auto unset = qScopeGuard([scheme] { QDesktopServices::unsetUrlHandler(scheme); });

    PageOpener::open(page);
    PageOpener::open(page);

    QCOMPARE(receiver.received.size(), 2);
    QCOMPARE(receiver.received.at(0).toString(QUrl::FullyEncoded), address);
    QCOMPARE(receiver.received.at(1), receiver.received.at(0));
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void PlatformTest::openAddressHandsTheAddressToTheDesktop()
{
    AddressReceiver receiver;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &receiver, "handle");
    auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); });
    const QString address = QStringLiteral("http://www.kavolab.example/refer.php?taf1=a%26taf6%3Dx&taf2=Zo%C3%AB");

    PageOpener::openAddress(address);

    QCOMPARE(receiver.received.size(), 1);
    QCOMPARE(receiver.received.at(0).toString(QUrl::FullyEncoded), address);
}

void PlatformTest::pageNobodyTakesIsQuiet()
{
#ifdef Q_OS_WIN
    QSKIP("Windows' shell takes every address: it would start a browser");
#endif
    // Nothing handles the address on the offscreen desktop: the user can
    // simply click again, so no message, no retry, only a line under
    // kavo.web, which names the page and nothing typed.
    QLoggingCategory::setFilterRules(QStringLiteral("kavo.web.debug=true"));
    auto rules = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^no browser took \"http[^?]*\"$")));

    PageOpener::openAddress(PageCatalogue::referAFriendPage() + QStringLiteral("?taf1=Ann"));

    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Where the system names its fonts' face itself (Windows), the menus, the
// message boxes and text that names no face are drawn in an installed
// face: asked for a face it does not have, as under Wine without its own
// fonts, Qt 6.4 draws in the first face it knows, a serif.
void PlatformTest::systemFontsAreInAnInstalledFace()
{
    if (kavo::systemFaces().isEmpty())
        QSKIP("the desktop's fonts are kept as they are here");
    kavo::useSystemFace();
    for (const char *className : {"QWidget", "QMenu", "QMessageBox"}) {
        const QFont font = QApplication::font(className);
        QVERIFY2(kavo::systemFaces().contains(font.family()), qPrintable(font.family()));
        QCOMPARE(QFontInfo(font).family(), font.family());
    }
}

KAVO_WINDOW_TEST_MAIN(PlatformTest)
#include "tst_platform.moc"
