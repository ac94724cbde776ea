// The closing screen: its prompted fields, the refer-a-friend request, the
// promotional paragraph, its links and the ways out, driven offscreen.
#include "platform/RandomGenerator.h"
#include "support/AddressReceiver.h"
#include "support/FakePlatform.h"
#include "support/FieldFill.h"
#include "support/HostileTexts.h"
#include "support/WindowTesting.h"
#include "ui/ClosingWindow.h"
#include "ui/LinkLabel.h"
#include "ui/MessageBoxes.h"
#include "ui/PromptedField.h"
#include "ui/ReferralForm.h"
#include "web/PageCatalogue.h"
#include "web/Referral.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include <cmath>

using namespace kavo;
using kavo::testing::AddressReceiver;
using kavo::testing::FakePlatform;
using kavo::testing::control;

namespace {

// The closing paragraphs as written in English, one per line, kept beside
// the tests so that the app's own copy is held to them.
QStringList englishParagraphs()
{
    // A resource that cannot be opened yields an empty list, so every lookup by index then returns
    // an empty string, which the non-empty check in paragraphForTheDraw turns into a failure
    // instead of a comparison with nothing.
    QFile file(QStringLiteral(":/english/closing-paragraphs.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // Drops at most one final line feed so that split gives no empty last element: "a\nb\n"
    // becomes "a\nb" and splits into two paragraphs, not three.
    text.chop(text.endsWith(QLatin1Char('\n')) ? 1 : 0);
    return text.split(QLatin1Char('\n'));
}

// Every message box the screen raises is expected to carry exactly this title, compared against
// message.title in the space and submit checks.
const QString title = QStringLiteral("Kavo Zizurizedu Vezidozido");

// The four one-line fields and the message field, with the prompt each
// shows while nothing is typed in it.
QString promptOf(const QString &field)
{
    // Built once, on the first call, and keyed by object name, so the tests name fields as the
    // window's controls are named.
    static const QHash<QString, QString> prompts = {
        {QStringLiteral("txtName"), QStringLiteral("Your Name")},
        {QStringLiteral("txtEmail"), QStringLiteral("Your Email Address")},
        {QStringLiteral("txtFriendEmail"), QStringLiteral("Friend's Email Address")},
        {QStringLiteral("txtFriendName"), QStringLiteral("Friend's Name")},
        {QStringLiteral("txtMessage"), QStringLiteral("Your Message")},
    };
    // A name not in the table gives a null, empty string, which promptRules would then treat as
    // the prompt.
    return prompts.value(field);
}

// The one-line fields are line edits; any other widget passed here is taken to be the message
// field's PromptedTextEdit, so only the five named fields belong here.
QString textOf(const QWidget *field)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    return qobject_cast<const PromptedTextEdit *>(field)->text();
}

// Sets the text directly, with no focus change or key events, so neither the entering nor the
// leaving prompt rule runs, and the address fields' space check is not reached either.
void setTextOf(QWidget *field, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->setText(text);
    else
        qobject_cast<PromptedTextEdit *>(field)->setText(text);
}

// Enters `field` and empties it from the keyboard.
void clearByKeys(QWidget *field)
{
    // TabFocusReason makes the focus arrive as keyboard navigation would, which is the kind of
    // arrival that applies the field's entering rule.
    field->setFocus(Qt::TabFocusReason);
    // Select-all then Backspace removes whatever the field held, prompt or typed text, by
    // keystrokes rather than by setText.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
}

// Types `text` into `field` from the keyboard after clearing it, as a user
// would; letters the test keyboard cannot type are inserted as if pasted.
void typeInto(QWidget *field, const QString &text)
{
    clearByKeys(field);
    // Only printable ASCII, 0x20 up to 0x7e, is typed key by key; one tab, line break or non-Latin
    // letter sends the whole text in one insert, so "Ann" is typed but "Жанна" or "a\r\nb" is
    // pasted.
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (ascii)
        QTest::keyClicks(field, text);
    else if (auto *line = qobject_cast<QLineEdit *>(field))
        line->insert(text);
    else
        qobject_cast<QPlainTextEdit *>(field)->insertPlainText(text);
}

// Types `text` into the focused `field` one key at a time: a line feed as
// the Return key, held with `onReturn`, and every other character as a key
// that types it, as a keyboard layout with a no-break space does, or a
// character entered by its code.
void typeKeys(QWidget *field, const QString &text, Qt::KeyboardModifiers onReturn)
{
    // Goes character by character so that each one reaches the field as its own key event, the way
    // a keyboard delivers it.
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            // The modifier is applied only to Return, so a row can compare plain Return with
            // Shift+Return while the other characters carry no modifier.
            QTest::keyClick(field, Qt::Key_Return, onReturn);
            continue;
        }
        // Key_unknown carries no key code, so only the event's text decides what is inserted; this
        // reaches characters such as U+00A0 or U+2028 that QTest::keyClicks cannot produce.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        // Press and release are both sent, synchronously, so the field has handled the character
        // before the next one is sent.
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

// The request as the receiving page reads it: a query of key=value pairs,
// '+' standing for a space and %XX for the UTF-8 bytes of anything else.
QList<std::pair<QString, QString>> decodedRequest(const QString &address)
{
    // Stays empty when the address has no '?', so a request without a query compares as having no
    // pairs at all.
    QList<std::pair<QString, QString>> pairs;
    const qsizetype question = address.indexOf(QLatin1Char('?'));
    if (question < 0)
        return pairs;
    // Items are split on every '&', so an ampersand that reached the address unencoded would split
    // one value into two pairs and show up as a wrong count.
    const QStringList items = address.mid(question + 1).split(QLatin1Char('&'));
    for (const QString &item : items) {
        // An item without '=' gives -1 here; left(-1) then returns the whole item and mid(0) does
        // too, so key and value are both the item.
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        QString value = item.mid(equals + 1);
        // '+' becomes a space before percent-decoding, so only a literal plus turns into a space
        // while an encoded %2B decodes back to '+'; "taf1=1%2B1+x" reads as "1+1 x".
        value.replace(QLatin1Char('+'), QLatin1Char(' '));
        // The percent escapes are decoded as UTF-8 bytes: "%D0%96" comes back as one Cyrillic
        // letter, "%0D%0A" as CR LF.
        pairs.append({item.left(equals), QUrl::fromPercentEncoding(value.toUtf8())});
    }
    return pairs;
}

// The closing screen on its own, counting the requests to end the run that
// the Application would act on.
class ClosingScreen
{
public:
    // The window is created without a parent, so this object owns it; the spy is attached straight
    // away and so counts every shutdownRequested emission from construction on.
    ClosingScreen(RandomSource &random, MessageBoxes &messages)
        : window(new ClosingWindow(random, messages))
        , shutdowns(window.data(), &ClosingWindow::shutdownRequested)
    {
    }
    // The fake is passed as both the random source and the message boxes, so one object both
    // supplies the paragraph draw and records what the screen reports.
    explicit ClosingScreen(FakePlatform &fake)
        : ClosingScreen(fake, fake)
    {
    }
    // QPointer turns null if the window has already been destroyed, and deleting a null pointer
    // does nothing.
    ~ClosingScreen() { delete window; }
    // A copy would hold the same window and delete it a second time, so copying and moving are
    // disabled.
    Q_DISABLE_COPY_MOVE(ClosingScreen)

    bool showActive()
    {
        // Typing, clicking and focus checks need the window active; callers wrap this in QVERIFY
        // so that a window that never activates fails the test at once.
        window->show();
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }
    QWidget *field(const QString &name) const { return control(window, name); }
    QPushButton *button(const char *name) const { return control<QPushButton>(window, QLatin1String(name)); }
    // Returns an empty string when nothing in the window holds the focus, so comparisons fail with
    // a readable value.
    QString focused() const { return window->focusWidget() ? window->focusWidget()->objectName() : QString(); }
    // What the send button reads: the form's five values, trimmed.
    Referral referral() const { return window->findChild<ReferralForm *>()->referral(); }
    // Sets the four one-line fields, leaving the message as it is.
    void fill(const QString &name, const QString &email, const QString &friendEmail, const QString &friendName) const
    {
        // Text goes in through setTextOf, so the prompt rules and the space refusal are bypassed;
        // this is how submit rows place spaces in address fields.
        setTextOf(field(QStringLiteral("txtName")), name);
        setTextOf(field(QStringLiteral("txtEmail")), email);
        setTextOf(field(QStringLiteral("txtFriendEmail")), friendEmail);
        setTextOf(field(QStringLiteral("txtFriendName")), friendName);
    }

    // Declared before shutdowns on purpose: members are built in declaration order, and the spy's
    // initializer reads window.data(), which must already point at the new window.
    QPointer<ClosingWindow> window;
    QSignalSpy shutdowns;
};

// In the order of the request's taf1 to taf5 keys: name, address, message, friend's name, friend's
// address; submit and the desktop test index their values by this list.
const QStringList fieldNames = {QStringLiteral("txtName"), QStringLiteral("txtEmail"),
                                QStringLiteral("txtMessage"), QStringLiteral("txtFriendName"),
                                QStringLiteral("txtFriendEmail")};

}  // namespace

// QtTest runs every private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name, which reads them with QFETCH.
class ClosingScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void promptRules_data();
    void promptRules();
    void tabbingRoundTheWindowKeepsThePrompts();
    void focusLeavingWithTheWindowKeepsTheText();
    void spaceRule_data();
    void spaceRule();

    void submit_data();
    void submit();
    void acceptedRequestOpensOncePerPress();
    void refusedRequestStillStoresTheTrimmedValues();
    void keysTypedAtOnceGoIntoTheEmptiedField_data();
    void keysTypedAtOnceGoIntoTheEmptiedField();
    void fieldEmptiedByEnteringGetsItsPromptBackBeforeTheCheck_data();
    void fieldEmptiedByEnteringGetsItsPromptBackBeforeTheCheck();
    void hostileValuesTravelIntact_data();
    void hostileValuesTravelIntact();
    void typedMessageIsSentAsTyped_data();
    void typedMessageIsSentAsTyped();
    void requestReachesTheRealDesktopSeamIntact();
    void boxesStopAtTheirLongestLength_data();
    void boxesStopAtTheirLongestLength();
    void fullFormStillReachesTheBrowser();

    void paragraphForTheDraw_data();
    void paragraphForTheDraw();
    void paragraphsComeUpEquallyOften();

    void forumButtonOpensEveryClickAndSpringsBack();
    void softwareLibraryLink();
    void leavingEndsTheApplicationOnce_data();
    void leavingEndsTheApplicationOnce();
    void altKeysPressTheButtons_data();
    void altKeysPressTheButtons();
    void windowShapeAndHiddenMessageField();
};

void ClosingScreenTest::init()
{
    // QtTest calls init before each test function, once per data row.
    kavo::testing::failOnUnexpectedWarnings();
}

void ClosingScreenTest::cleanup()
{
    // Runs after each test function and row, even when it fails, so a window left open cannot
    // carry focus or activation into the next test.
    kavo::testing::deleteLeftoverWindows();
}

void ClosingScreenTest::promptRules_data()
{
    // entering chooses which rule is tried: true means focus arriving in the field, false means
    // focus leaving it.
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("entering");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // Entering empties the field only when its text, once surrounding spaces are dropped, is
    // exactly that field's own prompt.
    QTest::newRow("prompt emptied on entering") << "txtEmail" << true << "Your Email Address" << "";
    QTest::newRow("prompt with surrounding spaces emptied on entering")
        << "txtName" << true << "  Your Name  " << "";
    QTest::newRow("prompt in lower case stays on entering") << "txtName" << true << "your name" << "your name";
    // A tab is not one of the spaces trimmed, so "Your Name\t" is not the prompt and stays.
    QTest::newRow("prompt and a tab stays on entering") << "txtName" << true << "Your Name\t" << "Your Name\t";
    QTest::newRow("another field's prompt stays on entering")
        << "txtName" << true << "Friend's Name" << "Friend's Name";
    QTest::newRow("typed prompt emptied on entering") << "txtFriendName" << true << "Friend's Name" << "";
    QTest::newRow("typed name stays on entering") << "txtFriendName" << true << "Bob" << "Bob";
    // The message field starts with its prompt followed by CR LF, which is not the prompt alone,
    // so entering leaves it.
    QTest::newRow("initial message with its line break stays on entering")
        << "txtMessage" << true << "Your Message\r\n" << "Your Message\r\n";
    QTest::newRow("message prompt alone emptied on entering") << "txtMessage" << true << "Your Message" << "";

    // Leaving puts the prompt back only when the text is empty or spaces only; any other text,
    // spaces included, is kept exactly.
    QTest::newRow("spaces only get the prompt on leaving") << "txtName" << false << "   " << "Your Name";
    QTest::newRow("empty gets the prompt on leaving")
        << "txtFriendEmail" << false << "" << "Friend's Email Address";
    QTest::newRow("name with spaces stays exactly on leaving") << "txtName" << false << "  Ann  " << "  Ann  ";
    QTest::newRow("empty message gets its prompt on leaving") << "txtMessage" << false << "" << "Your Message";
    // A lone line break counts as content, not as blank, so the message keeps it.
    QTest::newRow("message of one line break stays on leaving") << "txtMessage" << false << "\r\n" << "\r\n";
}

void ClosingScreenTest::promptRules()
{
    QFETCH(QString, field);
    QFETCH(bool, entering);
    QFETCH(QString, before);
    QFETCH(QString, after);

    const QString prompt = promptOf(field);
    // First the two rules as plain functions, each given the field's prompt, before the same cases
    // are replayed through focus changes in the window.
    QCOMPARE(entering ? textOnEntering(before, prompt) : textOnLeaving(before, prompt), after);

    // The same through focus moving between the fields of the window, from
    // the keyboard and, for the fields one can see, with the mouse.
    FakePlatform fake;
    ClosingScreen s(fake);
    QVERIFY(s.showActive());
    QWidget *edit = s.field(field);
    // Leaving needs somewhere to go: the name field leaves to the address field, every other field
    // to the name field.
    QWidget *other = s.field(field == QLatin1String("txtName") ? QStringLiteral("txtEmail") : QStringLiteral("txtName"));
    // The message field lies outside its frame's visible area, so it can only be reached from the
    // keyboard and the mouse pass skips it.
    const bool seen = field != QLatin1String("txtMessage");
    for (const bool byMouse : {false, true}) {
        if (byMouse && !seen)
            continue;
        auto moveTo = [byMouse](QWidget *target) {
            if (byMouse)
                QTest::mouseClick(target, Qt::LeftButton);
            else
                target->setFocus(Qt::TabFocusReason);
        };
        // Each pass starts from the Exit button so that focus really moves into the field, and the
        // mouse pass does not find it already focused from the keyboard pass.
        s.button("cmdClose")->setFocus(Qt::TabFocusReason);
        if (entering) {
            // For entering, the text is placed before the focus comes, so the entering rule judges
            // this text.
            setTextOf(edit, before);
            moveTo(edit);
            QCOMPARE(s.focused(), field);
        } else {
            // For leaving, the focus comes first so the entering rule has already run on the old
            // text, then the test text is set and the focus leaves.
            moveTo(edit);
            setTextOf(edit, before);
            moveTo(other);
            QCOMPARE(s.focused(), other->objectName());
        }
        // An entered field loses its prompt once the event loop turns.
        QTRY_COMPARE(textOf(edit), after);
    }
    // Neither rule may raise a message box in any row.
    QVERIFY(fake.messages.isEmpty());
}

void ClosingScreenTest::tabbingRoundTheWindowKeepsThePrompts()
{
    FakePlatform fake;
    ClosingScreen s(fake);
    QVERIFY(s.showActive());
    // The Exit button holds the focus when the window first shows.
    QCOMPARE(s.focused(), QStringLiteral("cmdClose"));

    // The complete tab cycle, ending back on the Exit button; the message field is in it although
    // it cannot be seen.
    const QStringList order = {QStringLiteral("Check1"),        QStringLiteral("Picture1"),
                               QStringLiteral("txtName"),       QStringLiteral("cmdSubmit"),
                               QStringLiteral("txtEmail"),      QStringLiteral("txtFriendEmail"),
                               QStringLiteral("txtFriendName"), QStringLiteral("txtMessage"),
                               QStringLiteral("cmdClose")};
    for (const QString &next : order) {
        // The Tab goes to whichever widget holds the focus, as a real key press would.
        QTest::keyClick(s.window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(s.focused(), next);
        // A one-line field is empty while it has the focus.
        if (qobject_cast<QLineEdit *>(s.window->focusWidget()))
            QTRY_COMPARE(textOf(s.window->focusWidget()), QString());
    }
    // After a full cycle each one-line field has been entered, emptied and left, so it shows its
    // prompt again; the message field kept its initial prompt and CR LF, which entering never
    // empties.
    for (const QString &name : fieldNames) {
        const QString shown = name == QLatin1String("txtMessage") ? QStringLiteral("Your Message\r\n")
                                                                  : promptOf(name);
        QCOMPARE(textOf(s.field(name)), shown);
    }
    QVERIFY(fake.messages.isEmpty());
}

void ClosingScreenTest::focusLeavingWithTheWindowKeepsTheText()
{
    FakePlatform fake;
    ClosingScreen s(fake);
    QVERIFY(s.showActive());
    QWidget *name = s.field(QStringLiteral("txtName"));
    name->setFocus(Qt::TabFocusReason);
    // Spaces only: the text the leaving rule would replace with the prompt if this counted as
    // leaving the field.
    setTextOf(name, QStringLiteral("   "));

    // A message box or another program takes the window's focus away.
    QWidget elsewhere;
    elsewhere.setWindowTitle(QStringLiteral("elsewhere"));
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    // The field lost the focus only because its window did, and its text is left untouched.
    QVERIFY(!name->hasFocus());
    QCOMPARE(textOf(name), QStringLiteral("   "));

    // Coming back to the window does not count as entering the field.
    setTextOf(name, QStringLiteral("Your Name"));
    // On reactivation the window gives the focus back to the widget that last had it, the name
    // field.
    s.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.window));
    QVERIFY(name->hasFocus());
    // The text is exactly the prompt, which entering would empty, so this proves the return is not
    // treated as entering.
    QCOMPARE(textOf(name), QStringLiteral("Your Name"));
}

void ClosingScreenTest::spaceRule_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("refused");
    QTest::newRow("your address refuses a space") << "txtEmail" << true;
    QTest::newRow("friend's address refuses a space") << "txtFriendEmail" << true;
    QTest::newRow("your name takes a space") << "txtName" << false;
    QTest::newRow("friend's name takes a space") << "txtFriendName" << false;
    QTest::newRow("message takes a space") << "txtMessage" << false;
}

void ClosingScreenTest::spaceRule()
{
    QFETCH(QString, field);
    QFETCH(bool, refused);

    FakePlatform fake;
    ClosingScreen s(fake);
    QVERIFY(s.showActive());
    QWidget *edit = s.field(field);
    // typeInto clears the field first, so the result holds only what is typed here.
    typeInto(edit, QStringLiteral("a"));
    // The space goes in as a real key press, the path where an address field refuses it.
    QTest::keyClick(edit, Qt::Key_Space);
    QTest::keyClick(edit, Qt::Key_B);

    if (refused) {
        // In an address field the space is dropped and the letters on either side are kept, with
        // one critical box, Ok only, titled and owned by the screen.
        QCOMPARE(textOf(edit), QStringLiteral("ab"));
        QCOMPARE(fake.messages.size(), 1);
        const auto &message = fake.messages.at(0);
        QCOMPARE(message.text, QStringLiteral("Email Address Cannot Contain Space"));
        QCOMPARE(message.icon, MessageIcon::Critical);
        QCOMPARE(message.buttons, MessageButtons::Ok);
        QCOMPARE(message.title, title);
        QCOMPARE(message.owner, s.window.data());
    } else {
        QCOMPARE(textOf(edit), QStringLiteral("a b"));
        QVERIFY(fake.messages.isEmpty());
    }
    // In both cases the focus stays in the field, message box or not.
    QCOMPARE(s.focused(), field);
}

void ClosingScreenTest::submit_data()
{
    // A null value leaves the field as the window showed it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QStringList>("sent");  // taf1..taf5 of the opened request

    // A default-constructed QString is null; submit sets only fields whose value is not null, so
    // untouched leaves the prompt or initial message the window showed.
    const QString untouched;
    const QString ann = QStringLiteral("ann@mail.example");
    const QString bob = QStringLiteral("bob@mail.example");
    const QString hello = QStringLiteral("Hello");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");

    // Addresses still showing their prompts contain no '@', so the first check fails them as
    // improper.
    QTest::newRow("both addresses still their prompts")
        << "Ann" << untouched << untouched << "Bob" << hello << proper << QStringList();
    QTest::newRow("same address twice") << "Ann" << ann << ann << "Bob" << hello
        << "Please Enter Distinct Email Addresses" << QStringList();
    // Both names are missing here, yet the address problem is what gets reported, so addresses are
    // checked before names.
    QTest::newRow("address problem reported before a missing name") << untouched << ann << ann << untouched
        << hello << "Please Enter Distinct Email Addresses" << QStringList();
    // The comparison for distinct addresses is case sensitive, so the upper-case copy passes.
    QTest::newRow("same address in other case counts as distinct")
        << "Ann" << ann << "ANN@mail.example" << "Bob" << hello << ""
        << QStringList{QStringLiteral("Ann"), ann, QStringLiteral("Hello"), QStringLiteral("Bob"), QStringLiteral("ANN@mail.example")};
    QTest::newRow("@ but no dot") << "Ann" << "ann@mail" << bob << "Bob" << hello << proper << QStringList();
    QTest::newRow("friend's address without @")
        << "Ann" << ann << "bob.mail.example" << "Bob" << hello << proper << QStringList();
    // A dot anywhere in the address, even only before the '@', passes the address check;
    // "ann@mail" has none and fails.
    QTest::newRow("a dot only before the @ passes") << "Ann" << "ann.b@mail" << bob << "Bob" << hello << ""
        << QStringList{QStringLiteral("Ann"), QStringLiteral("ann.b@mail"), QStringLiteral("Hello"), QStringLiteral("Bob"), bob};
    QTest::newRow("name still its prompt") << untouched << ann << bob << "Bob" << hello
        << "Please Enter Your Name" << QStringList();
    QTest::newRow("name of spaces only") << "   " << ann << bob << "Bob" << hello
        << "Please Enter Your Name" << QStringList();
    QTest::newRow("friend's name still its prompt") << "Ann" << ann << bob << untouched << hello
        << "Please Enter Your Friend's Name" << QStringList();
    // The initial message is accepted and sent as is, with its CR LF.
    QTest::newRow("untouched message is accepted") << "Ann" << ann << bob << "Bob" << untouched << ""
        << QStringList{QStringLiteral("Ann"), ann, QStringLiteral("Your Message\r\n"), QStringLiteral("Bob"), bob};
    // Unlike the initial text, the prompt alone counts as no message.
    QTest::newRow("message cut to the prompt alone") << "Ann" << ann << bob << "Bob" << "Your Message"
        << "Please Enter Your Message" << QStringList();
    QTest::newRow("message emptied") << "Ann" << ann << bob << "Bob" << ""
        << "Please Enter Your Message" << QStringList();
    QTest::newRow("all filled in") << "Ann" << ann << bob << "Bob" << hello << ""
        << QStringList{QStringLiteral("Ann"), ann, QStringLiteral("Hello"), QStringLiteral("Bob"), bob};
    // Surrounding spaces are dropped from what is sent; the fields themselves keep them.
    QTest::newRow("surrounding spaces are not sent")
        << "  Ann  " << ann << bob << " Bob " << "  Hi there  " << ""
        << QStringList{QStringLiteral("Ann"), ann, QStringLiteral("Hi there"), QStringLiteral("Bob"), bob};
}

void ClosingScreenTest::submit()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, friendEmail);
    QFETCH(QString, friendName);
    QFETCH(QString, message);
    QFETCH(QString, problem);
    QFETCH(QStringList, sent);

    FakePlatform fake;
    ClosingScreen s(fake);
    QVERIFY(s.showActive());
    // Built in fieldNames order so that index i of values belongs to fieldNames.at(i).
    const QStringList values = {name, email, message, friendName, friendEmail};
    for (qsizetype i = 0; i < fieldNames.size(); ++i)
        if (!values.at(i).isNull())
            setTextOf(s.field(fieldNames.at(i)), values.at(i));
    // Recorded so the end of the test can show that pressing submit leaves every field as it was
    // shown.
    QStringList shownBefore;
    for (const QString &field : fieldNames)
        shownBefore.append(textOf(s.field(field)));

    QTest::mouseClick(s.button("cmdSubmit"), Qt::LeftButton);

    // A problem gives exactly one critical box and opens nothing.
    if (!problem.isEmpty()) {
        QCOMPARE(fake.messages.size(), 1);
        QCOMPARE(fake.messages.at(0).text, problem);
        QCOMPARE(fake.messages.at(0).icon, MessageIcon::Critical);
        QCOMPARE(fake.messages.at(0).buttons, MessageButtons::Ok);
        QCOMPARE(fake.messages.at(0).title, title);
        QCOMPARE(fake.messages.at(0).owner, s.window.data());
        QVERIFY(fake.openedAddresses.isEmpty());
    } else {
        QVERIFY(fake.messages.isEmpty());
        QCOMPARE(fake.openedAddresses.size(), 1);
        const QString address = fake.openedAddresses.at(0);
        // The request is the refer-a-friend page followed by its query.
        QVERIFY(address.startsWith(PageCatalogue::referAFriendPage() + QLatin1Char('?')));
        const auto pairs = decodedRequest(address);
        // Five form values and a sixth pair naming the product's home page.
        QCOMPARE(pairs.size(), 6);
        for (qsizetype i = 0; i < 5; ++i) {
            QCOMPARE(pairs.at(i).first, QStringLiteral("taf%1").arg(i + 1));
            QCOMPARE(pairs.at(i).second, sent.at(i));
        }
        QCOMPARE(pairs.at(5), std::make_pair(QStringLiteral("taf6"), PageCatalogue::productHomePage()));
        // What the form stored on the press must equal what was sent, in the same trimmed form.
        const Referral read = s.referral();
        QCOMPARE((QStringList{read.yourName(), read.yourEmail(), read.yourMessage(), read.friendName(),
                              read.friendEmail()}),
                 sent);
    }
    // Whatever the outcome, the screen stays as it was.
    QVERIFY(s.window->isVisible());
    QVERIFY(QApplication::topLevelWidgets().contains(s.window.data()));
    QStringList shownAfter;
    for (const QString &field : fieldNames)
        shownAfter.append(textOf(s.field(field)));
    // Trimming happens on reading: the fields still show the untrimmed text, whatever the outcome.
    QCOMPARE(shownAfter, shownBefore);
    // Submitting, refused or accepted, never asks to end the run.
    QCOMPARE(s.shutdowns.size(), 0);
}

void ClosingScreenTest::acceptedRequestOpensOncePerPress()
{
    FakePlatform fake;
    ClosingScreen s(fake);
    QVERIFY(s.showActive());
    s.fill(QStringLiteral("Ann"), QStringLiteral("ann@mail.example"),
           QStringLiteral("bob@mail.example"), QStringLiteral("Bob"));
    QTest::mouseClick(s.button("cmdSubmit"), Qt::LeftButton);
    QTest::mouseClick(s.button("cmdSubmit"), Qt::LeftButton);
    // Each press opens the request again, and both presses produce the same address.
    QCOMPARE(fake.openedAddresses.size(), 2);
    QCOMPARE(fake.openedAddresses.at(1), fake.openedAddresses.at(0));
    // The message was never touched, so the initial prompt with its CR LF is what goes out.
    const Referral sent{QStringLiteral("Ann"), QStringLiteral("ann@mail.example"), QStringLiteral("Your Message\r\n"),
                        QStringLiteral("Bob"), QStringLiteral("bob@mail.example")};
    QCOMPARE(s.referral(), sent);
    // requestAddress builds the address from the stored referral, so the address and the stored
    // values agree.
    QCOMPARE(fake.openedAddresses.at(0), requestAddress(sent));
    QVERIFY(fake.messages.isEmpty());
}

void ClosingScreenTest::refusedRequestStillStoresTheTrimmedValues()
{
    FakePlatform fake;
    ClosingScreen s(fake);
    QVERIFY(s.showActive());
    // A request that went out first, so that what the refused press read
    // has something to replace.
    s.fill(QStringLiteral("stale"), QStringLiteral("stale@mail.example"),
           QStringLiteral("stale@other.example"), QStringLiteral("stale"));
    // A first, accepted press, so the referral already holds values that the refused press must
    // replace.
    QTest::mouseClick(s.button("cmdSubmit"), Qt::LeftButton);
    QCOMPARE(fake.openedAddresses.size(), 1);

    // setTextOf bypasses the space refusal; once trimmed the two addresses are equal, which is
    // what gets refused.
    s.fill(QStringLiteral("  Ann Lee  "), QStringLiteral(" same@mail.example"),
           QStringLiteral("same@mail.example "), QStringLiteral(" Bob "));
    // Only the ends are trimmed; the CR LF inside the message stays.
    setTextOf(s.field(QStringLiteral("txtMessage")), QStringLiteral("  Hi\r\nthere  "));

    QTest::mouseClick(s.button("cmdSubmit"), Qt::LeftButton);
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages.at(0).text, QStringLiteral("Please Enter Distinct Email Addresses"));
    QCOMPARE(fake.messages.at(0).owner, s.window.data());
    // Although the press was refused, the referral now holds the new trimmed values, not the stale
    // ones.
    const Referral read = s.referral();
    QCOMPARE(read.yourName(), QStringLiteral("Ann Lee"));
    QCOMPARE(read.yourEmail(), QStringLiteral("same@mail.example"));
    QCOMPARE(read.friendEmail(), QStringLiteral("same@mail.example"));
    QCOMPARE(read.friendName(), QStringLiteral("Bob"));
    QCOMPARE(read.yourMessage(), QStringLiteral("Hi\r\nthere"));
    // The refused attempt opens nothing.
    QCOMPARE(fake.openedAddresses.size(), 1);
}

// The prompt goes once the event loop turns after the focus came; keys
// that come before that, typed ahead right behind the Tab, find it gone.
void ClosingScreenTest::keysTypedAtOnceGoIntoTheEmptiedField_data()
{
    // Only one-line fields, the ones whose prompt entering empties.
    QTest::addColumn<QString>("field");
    QTest::newRow("your name") << QStringLiteral("txtName");
    QTest::newRow("your email address") << QStringLiteral("txtEmail");
}

void ClosingScreenTest::keysTypedAtOnceGoIntoTheEmptiedField()
{
    QFETCH(QString, field);
    FakePlatform fake;
    ClosingScreen s(fake);
    QVERIFY(s.showActive());
    QWidget *edit = s.field(field);

    // The focus arrives and the keys follow before the event loop turns.
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, QStringLiteral("Ann"));
    // Already "Ann" right after the keys, so no prompt is left in front of the typed letters.
    QCOMPARE(textOf(edit), QStringLiteral("Ann"));
    // Lets the event loop turn once, so anything queued when the focus arrived runs now.
    QTest::qWait(0);
    // Still "Ann": what runs later does not empty the letters that were typed ahead.
    QCOMPARE(textOf(edit), QStringLiteral("Ann"));
}

void ClosingScreenTest::fieldEmptiedByEnteringGetsItsPromptBackBeforeTheCheck_data()
{
    QTest::addColumn<bool>("byAccessKey");
    QTest::newRow("button clicked") << false;
    QTest::newRow("Alt+N typed in the field") << true;
}

void ClosingScreenTest::fieldEmptiedByEnteringGetsItsPromptBackBeforeTheCheck()
{
    QFETCH(bool, byAccessKey);
    FakePlatform fake;
    ClosingScreen s(fake);
    QVERIFY(s.showActive());
    // Everything but the name is valid, so the only possible complaint concerns the name.
    setTextOf(s.field(QStringLiteral("txtEmail")), QStringLiteral("ann@mail.example"));
    setTextOf(s.field(QStringLiteral("txtFriendEmail")), QStringLiteral("bob@mail.example"));
    setTextOf(s.field(QStringLiteral("txtFriendName")), QStringLiteral("Bob"));
    QWidget *name = s.field(QStringLiteral("txtName"));
    name->setFocus(Qt::TabFocusReason);
    // The entered name field has given up its prompt and is empty.
    QTRY_COMPARE(textOf(name), QString());

    if (byAccessKey) {
        QTest::keyClick(name, Qt::Key_N, Qt::AltModifier);
        // The access key shows the button pressed before it clicks, so the message box is waited
        // for instead of checked at once.
        QTRY_COMPARE(fake.messages.size(), 1);  // the access key animates the press
    } else {
        QTest::mouseClick(s.button("cmdSubmit"), Qt::LeftButton);
    }
    // Either way the focus moves to the submit button, so the name field is left first.
    QCOMPARE(s.focused(), QStringLiteral("cmdSubmit"));
    // Leaving restored the prompt before the form was checked, so the check sees the prompt and
    // reports the missing name.
    QCOMPARE(textOf(name), QStringLiteral("Your Name"));
    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages.at(0).text, QStringLiteral("Please Enter Your Name"));
    QCOMPARE(fake.messages.at(0).owner, s.window.data());
    QVERIFY(fake.openedAddresses.isEmpty());
}

void ClosingScreenTest::hostileValuesTravelIntact_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("message");

    // Values that contain the request's own separators and keys; left unencoded they would add or
    // override pairs.
    QTest::newRow("ampersand and a key of the request")
        << "a&taf6=x" << "a&taf6=x@mail.example" << "bob@mail.example&taf1=y" << "b&taf1=y" << "m&taf3=z&";
    QTest::newRow("hash") << "x#y" << "x#y@mail.example" << "bob@mail.example#top" << "Bob #2" << "see #2";
    QTest::newRow("plus") << "1+1" << "ann+tag@mail.example" << "bob@mail.example" << "Bob+" << "1+1 = 2";
    QTest::newRow("percent") << "%41" << "%41@mail.example" << "bob@mail.example%20" << "100%" << "%0D%0A%41";
    QTest::newRow("question mark and equals")
        << "a?b=c" << "ann@mail.example?x=1" << "bob@mail.example" << "=Bob" << "why? =";
    QTest::newRow("non-Latin letters") << "Жанна" << "жанна@почта.example" << "bob@mail.example"
                                       << "日本 太郎" << "Grüße, Zoë ✓";

    // Each text of the shared table in every field, the addresses built
    // around it; an address field takes no space, and the message field
    // keeps its line breaks as CR LF.
    for (const auto &[what, text] : kavo::testing::hostileTexts()) {
        // Address rows drop the spaces, since an address field refuses them when typed.
        const QString inAddress = QString(text).remove(QLatin1Char(' '));
        QString inMessage = text;
        // CR LF first becomes LF and then every LF becomes CR LF, so both kinds end as CR LF
        // without doubling: "a\r\nb\nc" turns into "a\r\nb\r\nc".
        inMessage.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        // The address values wrap the text in a valid address, so the address checks pass and the
        // text reaches the request.
        QTest::addRow("every field: %s", what) << text << inAddress + QLatin1String("@mail.example")
                                               << QLatin1String("bob@mail.example") + inAddress << text << inMessage;
    }
}

void ClosingScreenTest::hostileValuesTravelIntact()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, friendEmail);
    QFETCH(QString, friendName);
    QFETCH(QString, message);

    FakePlatform fake;
    ClosingScreen s(fake);
    QVERIFY(s.showActive());
    // typeInto pastes any row that has a non-ASCII or control character, so every row reaches the
    // fields.
    typeInto(s.field(QStringLiteral("txtName")), name);
    typeInto(s.field(QStringLiteral("txtEmail")), email);
    typeInto(s.field(QStringLiteral("txtFriendEmail")), friendEmail);
    typeInto(s.field(QStringLiteral("txtFriendName")), friendName);
    typeInto(s.field(QStringLiteral("txtMessage")), message);
    // The message field must hold the text exactly as it was put in, CR LF included.
    QCOMPARE(textOf(s.field(QStringLiteral("txtMessage"))), message);

    QTest::mouseClick(s.button("cmdSubmit"), Qt::LeftButton);
    // Shows the text of the first message box if one came up; value(0) gives an empty entry when
    // there is none.
    QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.value(0).text));
    QCOMPARE(fake.openedAddresses.size(), 1);
    const QString address = fake.openedAddresses.at(0);
    // A '#' left unencoded would start a fragment and cut off the rest of the query.
    QVERIFY(!address.contains(QLatin1Char('#')));
    QVERIFY(!QUrl(address).hasFragment());

    const auto pairs = decodedRequest(address);
    // Only the spaces around a value are left behind.
    const QList<std::pair<QString, QString>> expected = {
        {QStringLiteral("taf1"), trimSpaces(name)},       {QStringLiteral("taf2"), email},
        {QStringLiteral("taf3"), trimSpaces(message)},    {QStringLiteral("taf4"), trimSpaces(friendName)},
        {QStringLiteral("taf5"), friendEmail}, {QStringLiteral("taf6"), PageCatalogue::productHomePage()},
    };
    QCOMPARE(pairs, expected);
    // The addresses are stored as typed; only the names and the message have their surrounding
    // spaces dropped.
    const Referral read{trimSpaces(name), email, trimSpaces(message), trimSpaces(friendName), friendEmail};
    QCOMPARE(s.referral(), read);
}

void ClosingScreenTest::typedMessageIsSentAsTyped_data()
{
    // Each line feed in the typed text is sent as the Return key.
    QTest::addColumn<QString>("typed");  // a line feed is the Return key
    QTest::addColumn<bool>("shiftOnReturn");
    QTest::addColumn<QString>("sent");  // the message as it stands in the request

    QTest::newRow("a typed no-break space is sent as %C2%A0")
        << QStringLiteral("a\u00a0b") << false << QStringLiteral("a%C2%A0b");
    // Only ordinary spaces are trimmed: the outer spaces go while the no-break spaces stay.
    QTest::newRow("no-break spaces at either end stay: only spaces are trimmed")
        << QStringLiteral(" \u00a0a\u00a0 ") << false << QStringLiteral("%C2%A0a%C2%A0");
    QTest::newRow("a typed line separator is sent as %E2%80%A8")
        << QStringLiteral("a\u2028b") << false << QStringLiteral("a%E2%80%A8b");
    QTest::newRow("Return between lines is sent as %0D%0A")
        << QStringLiteral("a\nb\n") << false << QStringLiteral("a%0D%0Ab%0D%0A");
    // Shift+Return also ends up as CR LF in the request.
    QTest::newRow("Shift+Return between lines is sent as %0D%0A too")
        << QStringLiteral("a\nb") << true << QStringLiteral("a%0D%0Ab");
}

void ClosingScreenTest::typedMessageIsSentAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(bool, shiftOnReturn);
    QFETCH(QString, sent);

    FakePlatform fake;
    ClosingScreen s(fake);
    QVERIFY(s.showActive());
    s.fill(QStringLiteral("Ann"), QStringLiteral("ann@mail.example"), QStringLiteral("bob@mail.example"),
           QStringLiteral("Bob"));
    QWidget *message = s.field(QStringLiteral("txtMessage"));
    // Removes the initial prompt and CR LF, so the message is only what is typed next.
    clearByKeys(message);
    typeKeys(message, typed, shiftOnReturn ? Qt::ShiftModifier : Qt::NoModifier);
    QTest::mouseClick(s.button("cmdSubmit"), Qt::LeftButton);

    QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.value(0).text));
    QCOMPARE(fake.openedAddresses.size(), 1);
    const QString address = fake.openedAddresses.at(0);
    // The message's keys are neighbours in the address, so matching "&taf3=" through "&taf4=" pins
    // the whole encoded value, not just a part of it.
    const QString value = QStringLiteral("&taf3=") + sent + QStringLiteral("&taf4=");
    QVERIFY2(address.contains(value), qPrintable(address));
}

void ClosingScreenTest::requestReachesTheRealDesktopSeamIntact()
{
    // No recording double: the request goes through the real seam to
    // whatever handles http, which this test is.
    AddressReceiver receiver;
    // Any http address opened through QDesktopServices now goes to the receiver's handle slot
    // instead of a browser.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &receiver, "handle");
    // The handler is removed on every way out of the test, including a failing check that returns
    // early.
    auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("http")); });
    // A refused request would show a real message box; close it so that
    // the test fails instead of waiting for an answer.
    QString boxShown;
    QTimer guard;
    // A modal box runs its own event loop, and the timer still fires in it; the box is recorded by
    // name and title, then closed.
    connect(&guard, &QTimer::timeout, &guard, [&boxShown] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            boxShown = box->objectName() + QLatin1Char(' ') + box->windowTitle();
            box->close();
        }
    });
    guard.start(50);

    // The real random source and real message boxes, instead of the fake.
    RandomGenerator random;
    QtMessageBoxes messages;
    ClosingScreen s(random, messages);
    QVERIFY(s.showActive());
    // Values in fieldNames order, mixing separators, '#', '+', a percent escape, CR LF and
    // non-Latin letters.
    const QStringList values = {QStringLiteral("a&taf6=x#y"), QStringLiteral("x#y+1@mail.example"),
                                QStringLiteral("1+1 = %41\r\nЖанна"), QStringLiteral("日本 太郎"),
                                QStringLiteral("bob%41@mail.example")};
    for (qsizetype i = 0; i < fieldNames.size(); ++i)
        setTextOf(s.field(fieldNames.at(i)), values.at(i));
    QTest::mouseClick(s.button("cmdSubmit"), Qt::LeftButton);

    // An empty record means no box came up, so the request was accepted.
    QVERIFY2(boxShown.isEmpty(), qPrintable(boxShown));
    QCOMPARE(receiver.received.size(), 1);
    const QUrl received = receiver.received.at(0);
    QVERIFY(!received.hasFragment());
    // The fully encoded form is the text the receiving page reads; "1+1" can only come back as
    // "1+1" if the '+' was sent encoded.
    const auto pairs = decodedRequest(received.toString(QUrl::FullyEncoded));
    const QList<std::pair<QString, QString>> expected = {
        {QStringLiteral("taf1"), values.at(0)}, {QStringLiteral("taf2"), values.at(1)},
        {QStringLiteral("taf3"), values.at(2)}, {QStringLiteral("taf4"), values.at(3)},
        {QStringLiteral("taf5"), values.at(4)}, {QStringLiteral("taf6"), PageCatalogue::productHomePage()},
    };
    QCOMPARE(pairs, expected);
}

void ClosingScreenTest::boxesStopAtTheirLongestLength_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("letter");
    // fits is the count of letter the box keeps, in whatever unit the row's limit is measured.
    QTest::addColumn<int>("fits");  // how many of the letter the box takes

    const QString accented = QStringLiteral("\u00e9");
    const QString emoji = QStringLiteral("\U0001F600");
    const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");
    QTest::newRow("your name: 64 letters") << "txtName" << accented << ReferralLimit::nameLength;
    // é takes two UTF-8 bytes, so 254 bytes hold 127 of them.
    QTest::newRow("your address: 254 bytes, 127 two-byte letters") << "txtEmail" << accented << 127;
    QTest::newRow("friend's address: 254 bytes") << "txtFriendEmail" << accented << 127;
    QTest::newRow("friend's name: 64 letters") << "txtFriendName" << accented << ReferralLimit::nameLength;
    QTest::newRow("message: 200 letters") << "txtMessage" << accented << ReferralLimit::messageLength;
    // An emoji is a single letter made of two UTF-16 units; the name must keep 64 whole ones and
    // never half of one.
    QTest::newRow("your name: 64 emoji, none cut in half") << "txtName" << emoji << ReferralLimit::nameLength;
    QTest::newRow("message: 200 emoji") << "txtMessage" << emoji << ReferralLimit::messageLength;
    // Each repeat is a no-break space and three combining marks, four characters of two bytes
    // each, 8 bytes; 100 repeats are 800 bytes.
    QTest::newRow("message: 800 bytes, a no-break space counting its two")
        << "txtMessage" << QStringLiteral("\u00a0\u0301\u0301\u0301") << 100;
    // A flag is two code points of four UTF-8 bytes each, 8 bytes a flag; 32 flags make 256.
    QTest::newRow("friend's name: 32 flags of 8 bytes fill its 256") << "txtFriendName" << flag << 32;
}

// A paste far beyond the box keeps its beginning, whole characters only; a
// letter typed into a full box, at its start or its end, changes nothing.
void ClosingScreenTest::boxesStopAtTheirLongestLength()
{
    QFETCH(QString, field);
    QFETCH(QString, letter);
    QFETCH(int, fits);

    FakePlatform fake;
    ClosingScreen s(fake);
    QVERIFY(s.showActive());
    QWidget *box = s.field(field);
    // The text the box must keep; 10000 more letters go past its limit.
    const QString kept = letter.repeated(fits);
    // Non-ASCII, so typeInto inserts it all at once, as a paste.
    typeInto(box, kept + letter.repeated(10000));
    QCOMPARE(textOf(box), kept);

    // The cursor is at the end after the paste, so this X goes at the end, then Ctrl+Home sends
    // the next one to the start.
    QTest::keyClick(box, Qt::Key_X);
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X);
    QCOMPARE(textOf(box), kept);
}

// Every box filled to the brim with letters that take the most room once
// encoded: the request still goes out whole and small enough for any
// browser and server.
void ClosingScreenTest::fullFormStillReachesTheBrowser()
{
    FakePlatform fake;
    ClosingScreen s(fake);
    QVERIFY(s.showActive());
    using kavo::testing::filledTo;
    // An emoji takes four UTF-8 bytes, twelve characters once percent-encoded.
    const QString letter = QStringLiteral("\U0001F600");
    const QString name = filledTo(letter, ReferralLimit::name);
    const QString yours = filledTo(letter, ReferralLimit::email, QStringLiteral("@mail.example"));
    const QString friends = filledTo(letter, ReferralLimit::email, QStringLiteral("f@mail.example"));
    const QString message = filledTo(letter, ReferralLimit::message);
    // Each box gets its filled text plus one more emoji, which the limit must cut off.
    for (const auto &[box, text] : {std::pair{"txtName", name}, std::pair{"txtEmail", yours},
                                    std::pair{"txtFriendEmail", friends}, std::pair{"txtFriendName", name},
                                    std::pair{"txtMessage", message}})
        typeInto(s.field(QLatin1String(box)), text + letter);

    QTest::mouseClick(s.button("cmdSubmit"), Qt::LeftButton);
    QVERIFY2(fake.messages.isEmpty(), qPrintable(fake.messages.value(0).text));
    QCOMPARE(fake.openedAddresses.size(), 1);
    const QString address = fake.openedAddresses.at(0);
    // Under 8000 characters even with every box full.
    QVERIFY2(address.size() < 8000, qPrintable(QString::number(address.size())));
    const QList<std::pair<QString, QString>> expected = {
        {QStringLiteral("taf1"), name},    {QStringLiteral("taf2"), yours},
        {QStringLiteral("taf3"), message}, {QStringLiteral("taf4"), name},
        {QStringLiteral("taf5"), friends}, {QStringLiteral("taf6"), PageCatalogue::productHomePage()},
    };
    // Each box kept exactly its filled text and dropped the extra letter, and everything arrived
    // decoded intact.
    QCOMPARE(decodedRequest(address), expected);
}

void ClosingScreenTest::paragraphForTheDraw_data()
{
    // The draw is a float from [0, 1) that chooses one of four paragraphs by quarter.
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("paragraph");
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("just under a quarter") << 0.2499f << 0;
    // The quarter's bounds: 0.25 times four is exactly 1, paragraph 1; 0.2499 still gives 0.
    QTest::newRow("a quarter") << 0.25f << 1;
    QTest::newRow("a half") << 0.5f << 2;
    QTest::newRow("three quarters") << 0.75f << 3;
    // The largest float below 1 must still land on the last paragraph, 3, never past it.
    QTest::newRow("largest draw under 1") << std::nextafter(1.0f, 0.0f) << 3;
}

void ClosingScreenTest::paragraphForTheDraw()
{
    QFETCH(float, draw);
    QFETCH(int, paragraph);

    FakePlatform fake;
    // Queued before the window exists: the paragraph is chosen while the window is built, without
    // showing it.
    fake.draws = {draw};
    ClosingScreen s(fake);
    const QString expected = englishParagraphs().value(paragraph);
    // value returns an empty string past the end of the list, so a missing or short English file
    // fails here.
    QVERIFY(!expected.isEmpty());
    // The static lookup and the label both give the paragraph the English file holds.
    QCOMPARE(ClosingWindow::promotionalParagraph(paragraph), expected);
    QCOMPARE(control<QLabel>(s.window, QStringLiteral("Label2"))->text(), expected);
    // Building one window reseeds once and draws once.
    QCOMPARE(fake.reseeds, 1);
    QCOMPARE(fake.drawsTaken, 1);
    QVERIFY(s.window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void ClosingScreenTest::paragraphsComeUpEquallyOften()
{
    FakePlatform fake;
    const QStringList paragraphs = englishParagraphs();
    QList<int> lengths;
    for (int number = 0; number < 4; ++number)
        lengths.append(int(ClosingWindow::promotionalParagraph(number).size()));
    // The character count of each of the four paragraphs, checked on the app's own copy.
    QCOMPARE(lengths, (QList<int>{227, 211, 160, 196}));

    // Draws spread evenly over [0, 1): each paragraph gets a quarter.
    const int windows = 40;
    QList<int> shown(4, 0);
    for (int i = 0; i < windows; ++i) {
        // Midpoints (i + 0.5) / 40 run from 0.0125 to 0.9875; i from 0 to 9 stays below 0.25, so
        // ten land in each quarter.
        fake.draws = {float((i + 0.5) / windows)};
        ClosingScreen s(fake);
        // The shown paragraph is identified by its text in the English file; -1 means no match.
        const qsizetype number = paragraphs.indexOf(control<QLabel>(s.window, QStringLiteral("Label2"))->text());
        QVERIFY(number >= 0 && number < 4);
        ++shown[number];
    }
    QCOMPARE(shown, (QList<int>{10, 10, 10, 10}));
}

void ClosingScreenTest::forumButtonOpensEveryClickAndSpringsBack()
{
    FakePlatform fake;
    ClosingScreen s(fake);
    QVERIFY(s.showActive());
    QPushButton *forum = s.button("Check1");
    QTest::mouseClick(forum, Qt::LeftButton);
    // Check1 is checkable yet comes back unchecked after each click.
    QVERIFY(!forum->isChecked());
    QTest::mouseClick(forum, Qt::LeftButton);
    QVERIFY(!forum->isChecked());
    // Every click opens the forum's home page, so two clicks open it twice.
    QCOMPARE(fake.openedAddresses, QStringList(2, PageCatalogue::address(Page::ForumHome)));
    // The button shows a cursor built from a bitmap, not one of the standard shapes.
    QCOMPARE(forum->cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(s.shutdowns.size(), 0);
}

void ClosingScreenTest::softwareLibraryLink()
{
    FakePlatform fake;
    ClosingScreen s(fake);
    QVERIFY(s.showActive());
    QTest::mouseClick(control<LinkLabel>(s.window, QStringLiteral("lblGoToHome")), Qt::LeftButton);
    QCOMPARE(fake.openedAddresses, QStringList{PageCatalogue::address(Page::SoftwareLibrary)});
    // Following the link leaves the screen open.
    QVERIFY(s.window->isVisible());
}

void ClosingScreenTest::leavingEndsTheApplicationOnce_data()
{
    QTest::addColumn<bool>("byExitButton");
    QTest::newRow("Exit button") << true;
    QTest::newRow("close box") << false;
}

void ClosingScreenTest::leavingEndsTheApplicationOnce()
{
    QFETCH(bool, byExitButton);
    FakePlatform fake;
    ClosingScreen s(fake);
    QVERIFY(s.showActive());
    if (byExitButton) {
        QTest::mouseClick(s.button("cmdClose"), Qt::LeftButton);
    } else {
        s.window->close();
        // Closing twice must still request the end only once.
        s.window->close();  // asked twice, closed once
    }
    // Both ways out emit shutdownRequested exactly once.
    QCOMPARE(s.shutdowns.size(), 1);
    // After closing, the window object still exists and is only hidden.
    QVERIFY(!s.window->isVisible());
    QVERIFY(fake.openedAddresses.isEmpty());
    QVERIFY(fake.messages.isEmpty());
}

void ClosingScreenTest::altKeysPressTheButtons_data()
{
    // Stored as an int and cast back to Qt::Key when the key is sent.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    // The '&' marks the letter that Alt selects.
    QTest::newRow("Alt+X exits") << int(Qt::Key_X) << "cmdClose" << "E&xit";
    QTest::newRow("Alt+N refers a friend") << int(Qt::Key_N) << "cmdSubmit" << "Refer A Friend &Now";
}

void ClosingScreenTest::altKeysPressTheButtons()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(QString, caption);

    FakePlatform fake;
    ClosingScreen s(fake);
    QVERIFY(s.showActive());
    auto *target = control<QPushButton>(s.window, button);
    QCOMPARE(target->text(), caption);
    QSignalSpy pressed(target, &QPushButton::clicked);
    // Alt plus the key goes to the window, not to a particular field.
    QTest::keyClick(s.window, Qt::Key(key), Qt::AltModifier);
    // The button shows itself pressed for a moment, then clicks.
    QTRY_COMPARE(pressed.size(), 1);
    if (button == QLatin1String("cmdClose")) {
        QCOMPARE(s.shutdowns.size(), 1);
    } else {
        // Nothing has been filled in, so the first check, the addresses, is what gets reported.
        QCOMPARE(fake.messages.size(), 1);
        QCOMPARE(fake.messages.at(0).text, QStringLiteral("Please Enter Proper Email Address"));
        QCOMPARE(s.shutdowns.size(), 0);
    }
}

void ClosingScreenTest::windowShapeAndHiddenMessageField()
{
    FakePlatform fake;
    ClosingScreen s(fake);
    QVERIFY(s.showActive());
    QCOMPARE(s.focused(), QStringLiteral("cmdClose"));
    // Size, minimum and maximum are equal, so the window cannot be resized.
    QCOMPARE(s.window->size(), QSize(741, 315));
    QCOMPARE(s.window->minimumSize(), QSize(741, 315));
    QCOMPARE(s.window->maximumSize(), QSize(741, 315));
    // No maximize or minimize button, only the close box.
    QVERIFY(!(s.window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(s.window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(s.window->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(s.window->windowTitle(), QStringLiteral("Kavo Zizurizedu Vezidozido v1.0"));

    // The message field lies below its frame: never seen, still reached.
    auto *frame = control<QGroupBox>(s.window, QStringLiteral("Frame2"));
    QWidget *message = s.field(QStringLiteral("txtMessage"));
    // Its geometry is relative to the frame.
    QCOMPARE(message->parentWidget(), frame);
    // It begins at or below the frame's bottom edge, so the frame clips it out of sight.
    QVERIFY(message->geometry().top() >= frame->height());
    QVERIFY(!frame->rect().intersects(message->geometry()));
    QVERIFY(message->isEnabled());
    // isVisibleTo is about being hidden, not clipping, so the field counts as shown.
    QVERIFY(message->isVisibleTo(s.window));
    // Still takes Tab focus, which is how the tab cycle reaches it.
    QVERIFY((message->focusPolicy() & Qt::TabFocus) == Qt::TabFocus);
}

KAVO_WINDOW_TEST_MAIN(ClosingScreenTest)
#include "tst_closing.moc"
