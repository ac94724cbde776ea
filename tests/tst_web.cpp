// The pages the app opens, and the refer-a-friend request: the checks on
// what was typed and the address built from it.

#include "support/FieldFill.h"
#include "support/HostileTexts.h"
#include "web/PageCatalogue.h"
#include "web/Referral.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

using kavo::Page;
using kavo::Referral;
namespace catalogue = kavo::PageCatalogue;
namespace prompt = kavo::ReferralPrompt;

namespace {

// True when every UTF-16 unit is below 0x80, and true for an empty text as well. The address tests
// use it so that any character outside ASCII must reach the address percent-encoded rather than
// raw.
bool isAscii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

}  // namespace

// Each slot ending in _data fills the rows for the slot of the same name, and QTest runs that slot
// once per row. A slot with no _data partner, such as catalogueHosts, runs once.
class WebTest : public QObject
{
    Q_OBJECT

private slots:
    void catalogueAddress_data();
    void catalogueAddress();
    void catalogueHosts();

    void requestKeepsValuesIntact_data();
    void requestKeepsValuesIntact();
    void fullestReferralFitsOneRequestLine_data();
    void fullestReferralFitsOneRequestLine();
    void overflow_data();
    void overflow();

    void firstProblem_data();
    void firstProblem();

    void trimSpaces_data();
    void trimSpaces();
};

// One row per address the catalogue hands out: the seven Page values plus the two pages it offers
// by name. Any address not listed here escapes the checks in catalogueAddress.
void WebTest::catalogueAddress_data()
{
    QTest::addColumn<QString>("address");

    QTest::newRow("forum home") << catalogue::address(Page::ForumHome);
    QTest::newRow("software library") << catalogue::address(Page::SoftwareLibrary);
    QTest::newRow("donation") << catalogue::address(Page::Donation);
    QTest::newRow("online help") << catalogue::address(Page::OnlineHelp);
    QTest::newRow("fully branded") << catalogue::address(Page::FullyBranded);
    QTest::newRow("co-brand") << catalogue::address(Page::CoBrand);
    QTest::newRow("download") << catalogue::address(Page::Download);
    QTest::newRow("refer a friend") << catalogue::referAFriendPage();
    QTest::newRow("product home") << catalogue::productHomePage();
}

// An address passes only if it is plain http, pure ASCII, parses under StrictMode and lies on the
// forum domain.
void WebTest::catalogueAddress()
{
    QFETCH(QString, address);

    QVERIFY2(address.startsWith(QLatin1String("http://")), qPrintable(address));
    QVERIFY2(isAscii(address), qPrintable(address));
    const QUrl url(address, QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QCOMPARE(url.scheme(), QStringLiteral("http"));
    QVERIFY(!url.host().isEmpty());
    // Every page lies on the one configured forum domain.
    QVERIFY2(url.host() == catalogue::forumDomain()
                 || url.host().endsWith(QLatin1Char('.') + catalogue::forumDomain()),
             qPrintable(url.host()));
    // The text must already be exactly what QUrl writes back in fully encoded form. Any escape or
    // character that QUrl would rewrite makes this comparison fail.
    QCOMPARE(url.toString(QUrl::FullyEncoded), address);
}

void WebTest::catalogueHosts()
{
    const QString forum = catalogue::address(Page::ForumHome);
    QCOMPARE(forum, QStringLiteral("http://") + catalogue::forumDomain());  // nothing after the host
    // With nothing after the host, not even a slash, QUrl reports an empty path.
    QCOMPARE(QUrl(forum).path(), QString());

    const QString www = QStringLiteral("www.") + catalogue::forumDomain();
    QCOMPARE(catalogue::forumWwwHost(), www);
    QCOMPARE(QUrl(catalogue::address(Page::SoftwareLibrary)).host(), www);
    QCOMPARE(QUrl(catalogue::referAFriendPage()).host(), www);

    // The product home page keeps its trailing slash. Its host, and the download page's host, must
    // be the product host.
    QVERIFY(catalogue::productHomePage().endsWith(QLatin1Char('/')));
    QCOMPARE(QUrl(catalogue::productHomePage()).host(), catalogue::productHost());
    QCOMPARE(QUrl(catalogue::address(Page::Download)).host(), catalogue::productHost());
}

// Each row holds five values in form order: your name, your email, your message, friend's name,
// friend's email.
void WebTest::requestKeepsValuesIntact_data()
{
    QTest::addColumn<QStringList>("values");

    // Putting one text in all five places makes every field carry it, so each field's encoding is
    // tested with it.
    auto fiveTimes = [](const QString &value) { return QStringList{value, value, value, value, value}; };

    QTest::newRow("plain values keep their places")
        << QStringList{QStringLiteral("Ann"), QStringLiteral("ann@x.example"), QStringLiteral("Hello there"),
                       QStringLiteral("Bob"), QStringLiteral("bob@y.example")};
    QTest::newRow("empty values") << fiveTimes(QString());
    // One row per hostile text, named after it.
    for (const kavo::testing::HostileText &hostile : kavo::testing::hostileTexts())
        QTest::newRow(hostile.name) << fiveTimes(hostile.text);
}

void WebTest::requestKeepsValuesIntact()
{
    QFETCH(QStringList, values);

    const QString address =
        kavo::requestAddress({values.at(0), values.at(1), values.at(2), values.at(3), values.at(4)});

    QVERIFY2(isAscii(address), qPrintable(address));
    // The query must follow the refer-a-friend page directly, with nothing between them but the
    // "?".
    QVERIFY(address.startsWith(catalogue::referAFriendPage() + QLatin1Char('?')));

    const QUrl url(address, QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    // A raw "#" in a value would start a fragment and cut the query short. Finding no fragment
    // shows every such character was encoded.
    QVERIFY(!url.hasFragment());
    // A literal "+" would reach the server as a space.
    QVERIFY(!url.query(QUrl::FullyEncoded).contains(QLatin1Char('+')));

    const QUrlQuery query(url);
    const QList<std::pair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
    QStringList keys;
    QStringList decoded;
    for (const auto &[key, value] : items) {
        keys.append(key);
        decoded.append(value);
    }
    // queryItems keeps the order of the address, so this comparison checks both the names taf1 to
    // taf6 and their order. A value that splits into an extra item, through a raw "&" or "=", also
    // fails here.
    QCOMPARE(keys, QStringList({QStringLiteral("taf1"), QStringLiteral("taf2"), QStringLiteral("taf3"),
                                QStringLiteral("taf4"), QStringLiteral("taf5"), QStringLiteral("taf6")}));
    // Each value arrives as typed, less the spaces around it; spaces inside
    // stay.
    QStringList sent;
    for (const QString &value : values)
        sent.append(kavo::trimSpaces(value));
    // The sixth value is not typed by the user. It always carries the product home page.
    QCOMPARE(decoded.mid(0, 5), sent);
    QCOMPARE(decoded.at(5), catalogue::productHomePage());
}

void WebTest::fullestReferralFitsOneRequestLine_data()
{
    // filledTo fills a box to its limit with the letter. The letters differ in how many characters
    // each becomes once percent-encoded, and that decides the address length.
    QTest::addColumn<QString>("letter");  // fills every box to its limit

    // A three-byte letter is sent as three escapes of three characters each, nine in all.
    QTest::newRow("three-byte letters, nine characters each once sent") << QStringLiteral("\u65e5");
    QTest::newRow("emoji, four bytes, twelve characters each once sent") << QStringLiteral("\U0001F600");
    // Three four-byte emoji joined by two three-byte joiners make 4+4+4+3+3 = 18 bytes. That is
    // one character on screen but 54 characters once sent.
    QTest::newRow("joined emoji, one character of eighteen bytes")
        << QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    QTest::newRow("line breaks, sent as CR LF") << QStringLiteral("\r\n");
    QTest::newRow("plain letters") << QStringLiteral("a");
}

// Servers commonly refuse a request line over 8 KiB; the browser gets the
// address as one argument, which Linux caps at 128 KiB.
void WebTest::fullestReferralFitsOneRequestLine()
{
    QFETCH(QString, letter);
    using kavo::testing::filledTo;
    namespace limit = kavo::ReferralLimit;

    const Referral fullest{filledTo(letter, limit::name), filledTo(letter, limit::email),
                           filledTo(letter, limit::message), filledTo(letter, limit::name),
                           filledTo(letter, limit::email)};
    const QString address = kavo::requestAddress(fullest);
    // The check uses 8000, a margin below the 8192 of 8 KiB, so the whole address stays under the
    // common request-line cap.
    QVERIFY2(address.size() < 8000, qPrintable(QString::number(address.size())));

    const QUrlQuery query{QUrl(address, QUrl::StrictMode)};
    // The fullest message arrives whole after decoding, with nothing trimmed or cut by the
    // encoding.
    QCOMPARE(query.queryItemValue(QStringLiteral("taf3"), QUrl::FullyDecoded), filledTo(letter, limit::message));
}

// The characters and bytes columns are the two limits of one box. insertionEnd is where the typed
// or pasted text ends. A start of 0 with an end of 0 means nothing has to go.
void WebTest::overflow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("insertionEnd");
    QTest::addColumn<int>("start");  // what must go: from start to end
    QTest::addColumn<int>("end");

    const QString emoji = QStringLiteral("\U0001F600");
    const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    QTest::newRow("within the limit: nothing goes") << QStringLiteral("abc") << 5 << 20 << 3 << 0 << 0;
    QTest::newRow("one letter typed too many goes") << QStringLiteral("abcdef") << 5 << 20 << 6 << 5 << 6;
    // The emoji takes UTF-16 units 4 and 5 and four UTF-8 bytes, so the text needs 4 + 4 = 8 bytes
    // against a limit of 7. Both units go, 4..6, never one half of the pair.
    QTest::newRow("an emoji crossing the bytes goes whole, not half")
        << QString(QStringLiteral("abcd") + emoji) << 5 << 7 << 6 << 4 << 6;
    // Two regional indicators fill four units but count as one character, so "ab" plus the flag is
    // three characters and fits a limit of 3.
    QTest::newRow("a flag of two code points is one character")
        << QString(QStringLiteral("ab") + flag) << 3 << 100 << 6 << 0 << 0;
    QTest::newRow("a letter and its accent are one character")
        << QStringLiteral("abe\u0301") << 3 << 100 << 4 << 0 << 0;
    // The joined family fills units 1..9 and takes 18 bytes; with the "a" that is 19 bytes against
    // 10. The whole cluster goes, even though it counts as only one character.
    QTest::newRow("joined emoji count as one character, by their bytes")
        << QString(QLatin1Char('a') + family) << 5 << 10 << 9 << 1 << 9;
    // Five letters too many minus the limit of 5 gives two to remove. They come from the end of
    // the paste, YZ at 3..5, so the "cd" typed earlier stays.
    QTest::newRow("a paste in the middle loses its own end") << QStringLiteral("abXYZcd") << 5 << 100 << 5 << 3 << 5;
    // Three characters must go, but only one lies before the insertion end. The expected cut is
    // then the last three, 3..6.
    QTest::newRow("too long before the insertion: cut from the end")
        << QStringLiteral("abcdef") << 3 << 100 << 1 << 3 << 6;
}

void WebTest::overflow()
{
    QFETCH(QString, text);
    QFETCH(int, characters);
    QFETCH(int, bytes);
    QFETCH(int, insertionEnd);
    QFETCH(int, start);
    QFETCH(int, end);

    // The limits are passed as characters first, then bytes. The indices come back as qsizetype,
    // so the int columns are cast to compare them.
    const kavo::TextRange cut = kavo::overflow(text, {characters, bytes}, insertionEnd);
    QCOMPARE(cut.start, qsizetype(start));
    QCOMPARE(cut.end, qsizetype(end));
}

// The rows fix the order of the checks. First the two addresses must differ, then each must hold
// an "@" and a ".", then your name, your message and your friend's name, in that order. Every
// value is trimmed of spaces before it is compared.
void WebTest::firstProblem_data()
{
    QTest::addColumn<QString>("yourName");
    QTest::addColumn<QString>("yourEmail");
    QTest::addColumn<QString>("yourMessage");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("problem");  // empty: the request may go

    const QString name = QStringLiteral("Ann");
    const QString email = QStringLiteral("ann@x.example");
    const QString message = QStringLiteral("Have a look");
    const QString friendName = QStringLiteral("Bob");
    const QString friendEmail = QStringLiteral("bob@y.example");
    const QString noProblem;

    // These are the exact texts firstProblem must return, so their wording and capitals are part
    // of what is tested.
    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");
    const QString noName = QStringLiteral("Please Enter Your Name");
    const QString noMessage = QStringLiteral("Please Enter Your Message");
    const QString noFriendName = QStringLiteral("Please Enter Your Friend's Name");

    QTest::newRow("all given: no problem") << name << email << message << friendName << friendEmail << noProblem;
    QTest::newRow("spaces around the values are left out of the request")
        << QStringLiteral("  Ann ") << email << QStringLiteral(" Have a look  ") << friendName
        << QStringLiteral("bob@y.example ") << noProblem;

    // First the two addresses: distinct...
    QTest::newRow("the same address twice") << name << email << message << friendName << email << distinct;
    QTest::newRow("the same address, one with spaces around")
        << name << email << message << friendName << QStringLiteral(" ann@x.example ") << distinct;
    // Addresses are compared case by case, so differing only in capitals counts as distinct.
    QTest::newRow("same address in other case counts as distinct")
        << name << QStringLiteral("Ann@X.example") << message << friendName << QStringLiteral("ann@x.example")
        << noProblem;
    // Two empty addresses are equal, so the distinct check refuses them before the "@" check is
    // reached.
    QTest::newRow("both empty: the same, so not distinct")
        << name << QString() << message << friendName << QString() << distinct;

    // ...then an "@" and a "." in each.
    QTest::newRow("same address in other case, then no dot: proper check follows")
        << name << QStringLiteral("Ann@X") << message << friendName << QStringLiteral("ann@x") << proper;
    QTest::newRow("yours without @")
        << name << QStringLiteral("ann.x.example") << message << friendName << friendEmail << proper;
    QTest::newRow("friend's without @")
        << name << email << message << friendName << QStringLiteral("bob.y.example") << proper;
    QTest::newRow("yours with @ but no dot")
        << name << QStringLiteral("ann@example") << message << friendName << friendEmail << proper;
    QTest::newRow("friend's with @ but no dot")
        << name << email << message << friendName << QStringLiteral("bob@example") << proper;
    // A dot anywhere in the address is enough; it need not come after the "@".
    QTest::newRow("a dot before the @ is enough: a.b@c")
        << name << QStringLiteral("a.b@c") << message << friendName << friendEmail << noProblem;
    QTest::newRow("both still the prompts")
        << name << prompt::yourEmail() << message << friendName << prompt::friendEmail() << proper;
    // An empty or prompting address has no "@": the address check refuses
    // it before its own missing-value check is reached.
    QTest::newRow("email still the prompt") << name << prompt::yourEmail() << message << friendName << friendEmail
                                            << proper;
    QTest::newRow("email empty") << name << QString() << message << friendName << friendEmail << proper;
    QTest::newRow("friend's email still the prompt")
        << name << email << message << friendName << prompt::friendEmail() << proper;
    QTest::newRow("friend's email only spaces")
        << name << email << message << friendName << QStringLiteral(" ") << proper;
    QTest::newRow("an address check wins over a missing name")
        << QString() << email << message << friendName << QStringLiteral("bob@example") << proper;
    QTest::newRow("all five prompts: the addresses first") << prompt::yourName() << prompt::yourEmail()
                                                           << prompt::yourMessage() << prompt::friendName()
                                                           << prompt::friendEmail() << proper;
    QTest::newRow("email and friend's name missing: the addresses first")
        << name << QString() << message << QString() << friendEmail << proper;
    QTest::newRow("message and friend's email missing: the addresses first")
        << name << email << QString() << friendName << QString() << proper;
    QTest::newRow("friend's name and email missing: the addresses first")
        << name << email << message << QString() << QString() << proper;

    // Then each value in form order, refused when empty or still its prompt.
    QTest::newRow("name empty") << QString() << email << message << friendName << friendEmail << noName;
    QTest::newRow("name still the prompt")
        << prompt::yourName() << email << message << friendName << friendEmail << noName;
    // Once the spaces are trimmed the value equals the prompt, so it counts as missing.
    QTest::newRow("name the prompt with spaces around")
        << QStringLiteral("  Your Name   ") << email << message << friendName << friendEmail << noName;
    QTest::newRow("name only spaces") << QStringLiteral("   ") << email << message << friendName << friendEmail
                                      << noName;
    QTest::newRow("message still the prompt")
        << name << email << prompt::yourMessage() << friendName << friendEmail << noMessage;
    QTest::newRow("message empty") << name << email << QString() << friendName << friendEmail << noMessage;
    // Trimming removes only spaces, so the CR LF stays. The value then differs from the prompt and
    // counts as a real message.
    QTest::newRow("message is the prompt with a line break: counts as a message")
        << name << email << QStringLiteral("Your Message\r\n") << friendName << friendEmail << noProblem;
    QTest::newRow("friend's name still the prompt")
        << name << email << message << prompt::friendName() << friendEmail << noFriendName;
    QTest::newRow("friend's name empty") << name << email << message << QString() << friendEmail << noFriendName;

    // The first failing check wins.
    QTest::newRow("name, message and friend's name prompts: name first")
        << prompt::yourName() << email << prompt::yourMessage() << prompt::friendName() << friendEmail << noName;
    QTest::newRow("message and friend's name missing: message first")
        << name << email << QString() << QString() << friendEmail << noMessage;
}

void WebTest::firstProblem()
{
    QFETCH(QString, yourName);
    QFETCH(QString, yourEmail);
    QFETCH(QString, yourMessage);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, problem);

    // As the form hands it over, untrimmed: the referral trims it.
    const Referral fromForm(yourName, yourEmail, yourMessage, friendName, friendEmail);
    // value_or turns "no problem" into an empty string, which matches the empty problem column.
    QCOMPARE(kavo::firstProblem(fromForm).value_or(QString()), problem);

    // Only a request that may go is built. The trimmed name, message and friend's email must
    // arrive as sent.
    if (problem.isEmpty()) {
        const QUrlQuery query{QUrl(kavo::requestAddress(fromForm))};
        QCOMPARE(query.queryItemValue(QStringLiteral("taf1"), QUrl::FullyDecoded), kavo::trimSpaces(yourName));
        QCOMPARE(query.queryItemValue(QStringLiteral("taf3"), QUrl::FullyDecoded), kavo::trimSpaces(yourMessage));
        QCOMPARE(query.queryItemValue(QStringLiteral("taf5"), QUrl::FullyDecoded), kavo::trimSpaces(friendEmail));
    }
}

// Only the space character U+0020 is trimmed. Tabs, CR, LF and the no-break space all stay.
void WebTest::trimSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");

    QTest::newRow("spaces around go") << QStringLiteral("  a b  ") << QStringLiteral("a b");
    QTest::newRow("only spaces give empty") << QStringLiteral("   ") << QString();
    QTest::newRow("empty stays empty") << QString() << QString();
    QTest::newRow("tabs stay") << QStringLiteral("\ta\t") << QStringLiteral("\ta\t");
    QTest::newRow("CR and LF stay") << QStringLiteral("\r\na\r\n") << QStringLiteral("\r\na\r\n");
    // Trimming stops at the first character that is not a space. The tabs shield the spaces
    // between them and the letter.
    QTest::newRow("spaces go, the tabs inside them stay") << QStringLiteral(" \t a \t ")
                                                          << QStringLiteral("\t a \t");
    QTest::newRow("a no-break space stays") << QStringLiteral("\u00a0a\u00a0") << QStringLiteral("\u00a0a\u00a0");
}

void WebTest::trimSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(kavo::trimSpaces(text), trimmed);
}

// The tests need no GUI, so they run under a core application without one.
QTEST_GUILESS_MAIN(WebTest)
#include "tst_web.moc"
