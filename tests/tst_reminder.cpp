// The update reminder: once per start it looks at the day kept in
// "Duration" and, when that lies more than 14 days away from today in
// either direction, asks whether to look for an update.

#include "app/Settings.h"
#include "app/SettingsCodec.h"
#include "app/UpdateReminder.h"
#include "support/FakePlatform.h"

#include <QTest>

using kavo::MessageAnswer;
using kavo::Settings;
using kavo::UpdateReminder;
using kavo::testing::FakePlatform;

namespace {

// The two setting names the reminder keeps; the tests seed and read them through Settings, and
// writeEvent turns them into the text FakePlatform logs for a write.
const QString install = QStringLiteral("Install");
const QString duration = QStringLiteral("Duration");
const QString today = QStringLiteral("2026-12-12");  // FakePlatform's today
const QString question = QStringLiteral("There maybe an update to this software available\n"
                                        "Do you want to check for an update?");

// The event text a write of this setting leaves in fake.events; the name appears encoded, so
// comparisons must encode it the same way.
QString writeEvent(const QString &name)
{
    return QStringLiteral("write: ") + kavo::SettingsCodec::encode(name);
}

// What a read gave, with a mark a failure message can show for a store
// that could not be read at all.
QString readOrMark(const std::optional<QString> &read)
{
    return read.value_or(QStringLiteral("(store unreadable)"));
}

// One start's reminder, its question put to the fake user as the start-up
// puts it (tst_lifecycle checks the box the start-up shows).
UpdateReminder::Outcome remind(FakePlatform &fake)
{
    // The same fake is passed as both constructor arguments, and a fresh reminder is built on each
    // call, so a second call sees only what the store then holds.
    UpdateReminder reminder(fake, fake);
    // No question means the start is settled without asking: a quiet day, a first start or an
    // unreadable store. dueQuestion itself does any first-start write, and answer is never called.
    const std::optional<QString> due = reminder.dueQuestion();
    if (!due)
        return UpdateReminder::Outcome::NothingMore;
    // The fake takes the next entry of fake.answers and logs a "message: " event with the text,
    // which reminder() looks up by position.
    const MessageAnswer answer = fake.show(nullptr, *due, kavo::MessageButtons::YesNo,
                                           kavo::MessageIcon::Information, QStringLiteral("Kavo Zizurizedu Vezidozido"));
    // Only Yes is passed on as true, so any other answer counts as No.
    return reminder.answer(answer == MessageAnswer::Yes);
}

}  // namespace

// Each slot pair follows QtTest's data-driven pattern: the _data slot fills a table and the test
// slot runs once per row, taking its columns with QFETCH.
class ReminderTest : public QObject
{
    Q_OBJECT

private slots:
    void reminder_data();
    void reminder();
    void failedWriteStopsBeforeOpeningThePage_data();
    void failedWriteStopsBeforeOpeningThePage();
    void unreadableStoreAsksAndWritesNothing_data();
    void unreadableStoreAsksAndWritesNothing();

    void readDate_data();
    void readDate();
    void dateTextReadsBack_data();
    void dateTextReadsBack();
};

// Each row seeds Install and Duration, chooses the answer, and states whether a question is asked,
// whether a save happens, and what both settings read afterwards. Distances count from 2026-12-12:
// 2026-11-28 is 14 days back and stays quiet, 2026-11-27 is 15 and asks, and 2026-12-26 against
// 2026-12-27 marks the same edge ahead.
void ReminderTest::reminder_data()
{
    // A null stored text means the setting was never written.
    QTest::addColumn<QString>("storedInstall");
    QTest::addColumn<QString>("storedDuration");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("writes");
    QTest::addColumn<QString>("installAfter");
    QTest::addColumn<QString>("durationAfter");

    // A null QString marks a setting never written; reminder() seeds nothing for it.
    const QString none;
    const QString one = QStringLiteral("1");
    const QString due = QStringLiteral("2026-11-27");  // 15 days ago

    QTest::newRow("first start: no question, marker 1, today kept")
        << none << none << true << false << true << one << today;
    QTest::newRow("14 days ago: quiet, nothing written")
        << one << QStringLiteral("2026-11-28") << true << false << false << one << QStringLiteral("2026-11-28");
    QTest::newRow("14 days ahead: quiet, nothing written")
        << one << QStringLiteral("2026-12-26") << true << false << false << one << QStringLiteral("2026-12-26");
    QTest::newRow("today: quiet, nothing written") << one << today << true << false << false << one << today;
    QTest::newRow("15 days ago, No: asked, today kept, no page")
        << one << due << false << true << true << one << today;
    QTest::newRow("15 days ahead, No: asked too")
        << one << QStringLiteral("2026-12-27") << false << true << true << one << today;
    QTest::newRow("15 days ago, Yes: asked, download page opens")
        << one << due << true << true << true << one << today;
    // Counting across the year end: 19 days reach 2026-12-31, so 2027-01-01 lies 20 days ahead.
    QTest::newRow("across the year: 2027-01-01 is 20 days ahead, asked")
        << one << QStringLiteral("2027-01-01") << false << true << true << one << today;
    // A negative marker is written back as its absolute value, whichever answer is given.
    QTest::newRow("marker -3 becomes 3 after No")
        << QStringLiteral("-3") << due << false << true << true << QStringLiteral("3") << today;
    QTest::newRow("marker -3 becomes 3 after Yes")
        << QStringLiteral("-3") << due << true << true << true << QStringLiteral("3") << today;
    // A marker that is missing or not a number is rewritten as 1 once the question is asked.
    QTest::newRow("marker missing, Yes: page still opens, marker repaired to 1")
        << none << due << true << true << true << one << today;
    QTest::newRow("marker abc, Yes: page still opens, marker repaired to 1")
        << QStringLiteral("abc") << due << true << true << true << one << today;
    // A Duration that is not an ISO day counts as no day at all: no question, both settings
    // rewritten, and the stored marker 5 reset to 1.
    QTest::newRow("unreadable day garbage: as a first start")
        << QStringLiteral("5") << QStringLiteral("garbage") << true << false << true << one << today;
    QTest::newRow("unreadable day 12/12/26: as a first start")
        << QStringLiteral("5") << QStringLiteral("12/12/26") << true << false << true << one << today;
}

void ReminderTest::reminder()
{
    QFETCH(QString, storedInstall);
    QFETCH(QString, storedDuration);
    QFETCH(bool, answerYes);
    QFETCH(bool, asks);
    QFETCH(bool, writes);
    QFETCH(QString, installAfter);
    QFETCH(QString, durationAfter);

    FakePlatform fake;
    Settings settings(fake);
    if (!storedInstall.isNull())
        QVERIFY(settings.write({{install, storedInstall}}));
    if (!storedDuration.isNull())
        QVERIFY(settings.write({{duration, storedDuration}}));
    // Forget what the seeding logged and counted, so only the reminder's own events and saves are
    // checked; the single queued answer serves the single question.
    fake.events.clear();
    fake.saves = 0;
    fake.answers = {answerYes ? MessageAnswer::Yes : MessageAnswer::No};

    const UpdateReminder::Outcome outcome = remind(fake);
    // Both values in one save: one sync to the disk before the window
    // shows, and never one value without the other.
    QCOMPARE(fake.saves, writes ? 1 : 0);

    QCOMPARE(readOrMark(settings.read(install)), installAfter);
    QCOMPARE(readOrMark(settings.read(duration)), durationAfter);

    // A quiet row must leave no trace at all: no message, no event, no save.
    if (!writes) {
        QVERIFY(fake.messages.isEmpty());
        QCOMPARE(fake.events, QStringList());
        QCOMPARE(outcome, UpdateReminder::Outcome::NothingMore);
        return;
    }

    // A first start writes both settings without showing anything.
    if (!asks) {
        QVERIFY(fake.messages.isEmpty());
        QCOMPARE(outcome, UpdateReminder::Outcome::NothingMore);
        QVERIFY(fake.events.contains(writeEvent(install)));
        QVERIFY(fake.events.contains(writeEvent(duration)));
        return;
    }

    QCOMPARE(fake.messages.size(), 1);
    QCOMPARE(fake.messages.first().text, question);

    // Whatever the answer, both settings are written after the question.
    const qsizetype asked = fake.events.indexOf(QStringLiteral("message: ") + question);
    const qsizetype installWritten = fake.events.indexOf(writeEvent(install));
    const qsizetype durationWritten = fake.events.indexOf(writeEvent(duration));
    // The question must be the very first event, so no write can come before it.
    QCOMPARE(asked, qsizetype(0));
    QVERIFY(installWritten > asked);
    QVERIFY(durationWritten > asked);

    // Both written before the answer comes back, so that leaving the app
    // for the browser cannot lose them.
    QCOMPARE(qMax(installWritten, durationWritten), fake.events.size() - 1);
    QCOMPARE(outcome, answerYes ? UpdateReminder::Outcome::OpenDownloadPage : UpdateReminder::Outcome::NothingMore);
}

void ReminderTest::failedWriteStopsBeforeOpeningThePage_data()
{
    QTest::addColumn<QString>("storedDuration");  // null: never written
    QTest::addColumn<bool>("asks");

    QTest::newRow("15 days ago, Yes: asked, but no page") << QStringLiteral("2026-11-27") << true;
    QTest::newRow("first start: nothing asked, nothing opened") << QString() << false;
}

void ReminderTest::failedWriteStopsBeforeOpeningThePage()
{
    QFETCH(QString, storedDuration);
    QFETCH(bool, asks);

    FakePlatform fake;
    Settings settings(fake);
    QVERIFY(settings.write({{install, QStringLiteral("1")}}));
    if (!storedDuration.isNull())
        QVERIFY(settings.write({{duration, storedDuration}}));
    // Every write now fails while reads still see the seeded values; two Yes answers are queued,
    // one for each remind call.
    fake.failWrites = true;
    fake.answers = {MessageAnswer::Yes, MessageAnswer::Yes};

    // The reminder returns, so the start-up carries on past it.
    QCOMPARE(remind(fake), UpdateReminder::Outcome::NothingMore);
    QCOMPARE(fake.messages.size(), asks ? 1 : 0);
    // Duration still reads as seeded, or empty for the first-start row, so the failed save changed
    // nothing.
    QCOMPARE(readOrMark(settings.read(duration)), storedDuration);

    // Nothing was stored, so the next start is the same again.
    QCOMPARE(remind(fake), UpdateReminder::Outcome::NothingMore);
    // The second start asks again in the asking row, raising the count from 1 to 2.
    QCOMPARE(fake.messages.size(), asks ? 2 : 0);
}

void ReminderTest::unreadableStoreAsksAndWritesNothing_data()
{
    QTest::addColumn<QString>("storedDuration");  // null: never written

    QTest::newRow("15 days ago: not asked") << QStringLiteral("2026-11-27");
    // A first start writes both settings, but an unreadable store is not a
    // fresh one: writing would replace what it holds.
    QTest::newRow("nothing stored: not taken for a first start") << QString();
}

void ReminderTest::unreadableStoreAsksAndWritesNothing()
{
    QFETCH(QString, storedDuration);

    FakePlatform fake;
    Settings settings(fake);
    QVERIFY(settings.write({{install, QStringLiteral("1")}}));
    if (!storedDuration.isNull())
        QVERIFY(settings.write({{duration, storedDuration}}));
    // A copy of the raw store, compared whole at the end to show nothing was written.
    const auto storedBefore = fake.store;
    fake.events.clear();
    // Reads now fail; the reminder must then neither ask nor write, even when no Duration is
    // stored.
    fake.failReads = true;
    fake.answers = {MessageAnswer::Yes};

    QCOMPARE(remind(fake), UpdateReminder::Outcome::NothingMore);

    QVERIFY(fake.messages.isEmpty());
    QCOMPARE(fake.events, QStringList());
    QCOMPARE(fake.store, storedBefore);
}

void ReminderTest::readDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("2026-12-12 is a day") << QStringLiteral("2026-12-12") << true;
    QTest::newRow("9999-12-31 is a day") << QStringLiteral("9999-12-31") << true;
    QTest::newRow("2024-02-29 is a day") << QStringLiteral("2024-02-29") << true;
    QTest::newRow("2026-02-30 is not") << QStringLiteral("2026-02-30") << false;
    // 2026 is not a leap year, so its 29 February is rejected while 2024-02-29 is accepted.
    QTest::newRow("2026-02-29 is not") << QStringLiteral("2026-02-29") << false;
    // A null text must give no day rather than some default date.
    QTest::newRow("empty is not") << QString() << false;
    // Only the ISO form year-month-day is read; other layouts give no day.
    QTest::newRow("12/12/26 is not") << QStringLiteral("12/12/26") << false;
    QTest::newRow("garbage is not") << QStringLiteral("garbage") << false;
}

void ReminderTest::readDate()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);

    const std::optional<QDate> date = kavo::readDate(text);
    QCOMPARE(date.has_value(), valid);
    // A valid day must print back as exactly the text it came from, so a parse that shifts the
    // day, such as 30 February rolling into March, would fail here.
    if (valid)
        QCOMPARE(date->toString(Qt::ISODate), text);
}

void ReminderTest::dateTextReadsBack_data()
{
    QTest::addColumn<QDate>("date");

    QTest::newRow("2026-12-12") << QDate(2026, 12, 12);
    QTest::newRow("leap day 2000-02-29") << QDate(2000, 2, 29);
    QTest::newRow("1900-01-01") << QDate(1900, 1, 1);
    QTest::newRow("9999-12-31") << QDate(9999, 12, 31);
}

void ReminderTest::dateTextReadsBack()
{
    QFETCH(QDate, date);
    // The text dateText writes for a day must read back as that same day, leap day and range ends
    // included.
    const std::optional<QDate> back = kavo::readDate(kavo::dateText(date));
    QVERIFY(back.has_value());
    QCOMPARE(*back, date);
}

// A QCoreApplication is enough here, since every message goes to FakePlatform rather than a real
// box.
QTEST_GUILESS_MAIN(ReminderTest)
#include "tst_reminder.moc"
