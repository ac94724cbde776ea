// The pages the app opens, and the refer-a-friend request: the checks on
// what was typed and the address built from it.

#include "FakePlatform.h"
#include "PageCatalogue.h"
#include "Trim.h"
#include "modHelpPages.h"
#include "modTellAFriend.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace catalogue = kavo::catalogue;
namespace taf = kavo::modTellAFriend;
using kavo::testing::ScopedFakePlatform;

using PageOpener = void (*)();
Q_DECLARE_METATYPE(PageOpener)

namespace {

bool isAscii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

const QString appTitle = QStringLiteral("Kavo Zizurizedu Vezidozido");

}  // namespace

class WebTest : public QObject
{
    Q_OBJECT

private slots:
    void catalogueAddress_data();
    void catalogueAddress();
    void catalogueHosts();

    void openPage_data();
    void openPage();

    void requestKeepsValuesIntact_data();
    void requestKeepsValuesIntact();

    void submit_data();
    void submit();

    void addressProblem_data();
    void addressProblem();

    void trimSpaces_data();
    void trimSpaces();
};

void WebTest::catalogueAddress_data()
{
    QTest::addColumn<QString>("address");

    QTest::newRow("forum home") << catalogue::forumHomePage();
    QTest::newRow("software library") << catalogue::softwareLibraryPage();
    QTest::newRow("donation") << catalogue::donationPage();
    QTest::newRow("online help") << catalogue::onlineHelpPage();
    QTest::newRow("fully branded") << catalogue::fullyBrandedPage();
    QTest::newRow("co-brand") << catalogue::coBrandPage();
    QTest::newRow("download") << catalogue::downloadPage();
    QTest::newRow("refer a friend") << catalogue::referAFriendPage();
    QTest::newRow("product home") << catalogue::productHomePage();
}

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
    QCOMPARE(url.toString(QUrl::FullyEncoded), address);
}

void WebTest::catalogueHosts()
{
    const QString forum = catalogue::forumHomePage();
    QCOMPARE(forum, QStringLiteral("http://") + catalogue::forumDomain());  // nothing after the host
    QCOMPARE(QUrl(forum).path(), QString());

    const QString www = QStringLiteral("www.") + catalogue::forumDomain();
    QCOMPARE(QUrl(catalogue::softwareLibraryPage()).host(), www);
    QCOMPARE(QUrl(catalogue::referAFriendPage()).host(), www);

    QVERIFY(catalogue::productHomePage().endsWith(QLatin1Char('/')));
}

void WebTest::openPage_data()
{
    QTest::addColumn<PageOpener>("open");
    QTest::addColumn<QString>("address");

    QTest::newRow("forum home") << PageOpener(kavo::modHelp::OpenForumHomePage) << catalogue::forumHomePage();
    QTest::newRow("software library") << PageOpener(kavo::modHelp::OpenSoftwareLibraryPage)
                                      << catalogue::softwareLibraryPage();
    QTest::newRow("donation") << PageOpener(kavo::modHelp::OpenDonationPage) << catalogue::donationPage();
    QTest::newRow("online help") << PageOpener(kavo::modHelp::OpenOnlineHelpPage) << catalogue::onlineHelpPage();
    QTest::newRow("fully branded") << PageOpener(kavo::modHelp::OpenFullyBrandedPage)
                                   << catalogue::fullyBrandedPage();
    QTest::newRow("co-brand") << PageOpener(kavo::modHelp::OpenCoBrandPage) << catalogue::coBrandPage();
    QTest::newRow("download") << PageOpener(kavo::modHelp::OpenDownloadPage) << catalogue::downloadPage();
}

void WebTest::openPage()
{
    QFETCH(PageOpener, open);
    QFETCH(QString, address);

    ScopedFakePlatform fake;
    open();
    QCOMPARE(fake->openedAddresses, QStringList{address});
    open();
    QCOMPARE(fake->openedAddresses, QStringList({address, address}));
    QVERIFY(fake->messages.isEmpty());
}

void WebTest::requestKeepsValuesIntact_data()
{
    QTest::addColumn<QStringList>("values");

    auto fiveTimes = [](const QString &value) { return QStringList{value, value, value, value, value}; };

    QTest::newRow("plain values keep their places")
        << QStringList{QStringLiteral("Ann"), QStringLiteral("ann@x.example"), QStringLiteral("Hello there"),
                       QStringLiteral("Bob"), QStringLiteral("bob@y.example")};
    QTest::newRow("a value posing as the next field: a&taf6=x") << fiveTimes(QStringLiteral("a&taf6=x"));
    QTest::newRow("a fragment mark: x#y") << fiveTimes(QStringLiteral("x#y"));
    QTest::newRow("a plus stays a plus: 1+1") << fiveTimes(QStringLiteral("1+1"));
    QTest::newRow("a percent escape stays as typed: %41") << fiveTimes(QStringLiteral("%41"));
    QTest::newRow("a line break: line1\\r\\nline2") << fiveTimes(QStringLiteral("line1\r\nline2"));
    QTest::newRow("non-Latin letters: Zo\u00eb") << fiveTimes(QStringLiteral("Zo\u00eb"));
    QTest::newRow("non-Latin letters: \u03a8\u03c5\u03c7\u03ae") << fiveTimes(QStringLiteral("\u03a8\u03c5\u03c7\u03ae"));
    QTest::newRow("non-Latin letters: \u65e5\u672c") << fiveTimes(QStringLiteral("\u65e5\u672c"));
    QTest::newRow("spaces inside and around") << fiveTimes(QStringLiteral(" a  b "));
    QTest::newRow("empty values") << fiveTimes(QString());
    QTest::newRow("query marks and slashes: ?a=/b;c") << fiveTimes(QStringLiteral("?a=/b;c"));
}

void WebTest::requestKeepsValuesIntact()
{
    QFETCH(QStringList, values);

    const QString address = taf::requestAddress(values.at(0), values.at(1), values.at(2), values.at(3),
                                                 values.at(4));

    QVERIFY2(isAscii(address), qPrintable(address));
    QVERIFY(address.startsWith(catalogue::referAFriendPage() + QLatin1Char('?')));

    const QUrl url(address, QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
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
    QCOMPARE(keys, QStringList({QStringLiteral("taf1"), QStringLiteral("taf2"), QStringLiteral("taf3"),
                                QStringLiteral("taf4"), QStringLiteral("taf5"), QStringLiteral("taf6")}));
    QCOMPARE(decoded.mid(0, 5), values);
    QCOMPARE(decoded.at(5), catalogue::productHomePage());
}

void WebTest::submit_data()
{
    QTest::addColumn<QString>("yourName");
    QTest::addColumn<QString>("yourEmail");
    QTest::addColumn<QString>("yourMessage");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<QString>("problem");  // empty: the request opens

    const QString name = QStringLiteral("Ann");
    const QString email = QStringLiteral("ann@x.example");
    const QString message = QStringLiteral("Have a look");
    const QString friendName = QStringLiteral("Bob");
    const QString friendEmail = QStringLiteral("bob@y.example");
    const QString noProblem;

    const QString noName = QStringLiteral("Please Enter Your Name");
    const QString noEmail = QStringLiteral("Please Enter Your Email");
    const QString noMessage = QStringLiteral("Please Enter Your Message");
    const QString noFriendName = QStringLiteral("Please Enter Your Friend's Name");
    const QString noFriendEmail = QStringLiteral("Please Enter Your Friend's Email");

    QTest::newRow("all given: the request opens")
        << name << email << message << friendName << friendEmail << noProblem;

    QTest::newRow("spaces around the values are left out of the request")
        << QStringLiteral("  Ann ") << email << QStringLiteral(" Have a look  ") << friendName
        << QStringLiteral("bob@y.example ") << noProblem;

    QTest::newRow("name empty") << QString() << email << message << friendName << friendEmail << noName;
    QTest::newRow("name still the prompt")
        << taf::promptYourName << email << message << friendName << friendEmail << noName;
    QTest::newRow("name the prompt with spaces around")
        << QStringLiteral("  Your Name   ") << email << message << friendName << friendEmail << noName;
    QTest::newRow("name only spaces") << QStringLiteral("   ") << email << message << friendName << friendEmail
                                      << noName;
    QTest::newRow("email still the prompt")
        << name << taf::promptYourEmail << message << friendName << friendEmail << noEmail;
    QTest::newRow("email empty") << name << QString() << message << friendName << friendEmail << noEmail;
    QTest::newRow("message still the prompt")
        << name << email << taf::promptYourMessage << friendName << friendEmail << noMessage;
    QTest::newRow("message empty") << name << email << QString() << friendName << friendEmail << noMessage;
    QTest::newRow("message is the prompt with a line break: counts as a message")
        << name << email << QStringLiteral("Your Message\r\n") << friendName << friendEmail << noProblem;
    QTest::newRow("friend's name still the prompt")
        << name << email << message << taf::promptFriendName << friendEmail << noFriendName;
    QTest::newRow("friend's name empty") << name << email << message << QString() << friendEmail << noFriendName;
    QTest::newRow("friend's email still the prompt")
        << name << email << message << friendName << taf::promptFriendEmail << noFriendEmail;
    QTest::newRow("friend's email only spaces")
        << name << email << message << friendName << QStringLiteral(" ") << noFriendEmail;

    // The first failing check wins.
    QTest::newRow("all five prompts: name first") << taf::promptYourName << taf::promptYourEmail
                                                  << taf::promptYourMessage << taf::promptFriendName
                                                  << taf::promptFriendEmail << noName;
    QTest::newRow("email and friend's name missing: email first")
        << name << QString() << message << QString() << friendEmail << noEmail;
    QTest::newRow("message and friend's email missing: message first")
        << name << email << QString() << friendName << QString() << noMessage;
    QTest::newRow("friend's name and email missing: name first")
        << name << email << message << QString() << QString() << noFriendName;
}

void WebTest::submit()
{
    QFETCH(QString, yourName);
    QFETCH(QString, yourEmail);
    QFETCH(QString, yourMessage);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(QString, problem);

    ScopedFakePlatform fake;
    taf::YourName = yourName;
    taf::YourEmail = yourEmail;
    taf::YourMessage = yourMessage;
    taf::FriendName = friendName;
    taf::FriendEmail = friendEmail;
    taf::TellAFriendURL.clear();

    taf::SubmitTellAFriend();

    if (problem.isEmpty()) {
        QVERIFY(fake->messages.isEmpty());
        QVERIFY(!taf::TellAFriendURL.isEmpty());
        QCOMPARE(fake->openedAddresses, QStringList{taf::TellAFriendURL});
        const QUrlQuery query{QUrl(taf::TellAFriendURL)};
        QCOMPARE(query.queryItemValue(QStringLiteral("taf1"), QUrl::FullyDecoded), kavo::trimSpaces(yourName));
        QCOMPARE(query.queryItemValue(QStringLiteral("taf3"), QUrl::FullyDecoded), kavo::trimSpaces(yourMessage));
        QCOMPARE(query.queryItemValue(QStringLiteral("taf5"), QUrl::FullyDecoded), kavo::trimSpaces(friendEmail));
        return;
    }

    QVERIFY(fake->openedAddresses.isEmpty());
    QVERIFY(taf::TellAFriendURL.isEmpty());
    QCOMPARE(fake->messages.size(), 1);
    const auto &shown = fake->messages.first();
    QCOMPARE(shown.text, problem);
    QCOMPARE(shown.icon, kavo::MessageIcon::Critical);
    QCOMPARE(shown.buttons, kavo::MessageButtons::Ok);
    QCOMPARE(shown.title, appTitle);
}

void WebTest::addressProblem_data()
{
    QTest::addColumn<QString>("yours");
    QTest::addColumn<QString>("friends");
    QTest::addColumn<QString>("problem");  // empty: none

    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");

    QTest::newRow("two good addresses") << QStringLiteral("ann@x.example") << QStringLiteral("bob@y.example")
                                        << QString();
    QTest::newRow("the same address twice") << QStringLiteral("ann@x.example") << QStringLiteral("ann@x.example")
                                            << distinct;
    QTest::newRow("same address in other case counts as distinct")
        << QStringLiteral("Ann@X.example") << QStringLiteral("ann@x.example") << QString();
    QTest::newRow("same address in other case, then no dot: proper check follows")
        << QStringLiteral("Ann@X") << QStringLiteral("ann@x") << proper;
    QTest::newRow("yours without @") << QStringLiteral("ann.x.example") << QStringLiteral("bob@y.example")
                                     << proper;
    QTest::newRow("friend's without @") << QStringLiteral("ann@x.example") << QStringLiteral("bob.y.example")
                                        << proper;
    QTest::newRow("yours with @ but no dot") << QStringLiteral("ann@example") << QStringLiteral("bob@y.example")
                                             << proper;
    QTest::newRow("friend's with @ but no dot") << QStringLiteral("ann@x.example") << QStringLiteral("bob@example")
                                                << proper;
    QTest::newRow("a dot before the @ is enough: a.b@c") << QStringLiteral("a.b@c") << QStringLiteral("bob@y.example")
                                                        << QString();
    QTest::newRow("both still the prompts") << taf::promptYourEmail << taf::promptFriendEmail << proper;
}

void WebTest::addressProblem()
{
    QFETCH(QString, yours);
    QFETCH(QString, friends);
    QFETCH(QString, problem);

    const std::optional<QString> found = taf::addressProblem(yours, friends);
    QCOMPARE(found.value_or(QString()), problem);
}

void WebTest::trimSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");

    QTest::newRow("spaces around go") << QStringLiteral("  a b  ") << QStringLiteral("a b");
    QTest::newRow("only spaces give empty") << QStringLiteral("   ") << QString();
    QTest::newRow("empty stays empty") << QString() << QString();
    QTest::newRow("tabs stay") << QStringLiteral("\ta\t") << QStringLiteral("\ta\t");
    QTest::newRow("CR and LF stay") << QStringLiteral("\r\na\r\n") << QStringLiteral("\r\na\r\n");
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

QTEST_GUILESS_MAIN(WebTest)
#include "tst_web.moc"
