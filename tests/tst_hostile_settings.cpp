// Settings files damaged in every way we could think of: the app still
// opens its main window, never crashes or hangs, keeps what was readable,
// and whatever it writes afterwards reads back cleanly.
#include "app/Application.h"
#include "app/Settings.h"
#include "app/UpdateReminder.h"
#include "support/FakePlatform.h"
#include "support/TemporarySettings.h"
#include "support/WindowTesting.h"
#include "ui/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <memory>

using namespace kavo;
using kavo::testing::DiskSettings;
using kavo::testing::FakePlatform;
using kavo::testing::TemporarySettings;

namespace {

const QString exeName = QStringLiteral("kavo-zizurizedu-vezidozido");

// Days are counted from the same fixed day the app is given as today, so a row's expected
// Duration, such as daysFromToday(0) after a reset, matches what the app writes; dateText gives
// the text form the store holds.
QString daysFromToday(int days)
{
    return dateText(QDate(2026, 12, 12).addDays(days));
}

}  // namespace

// Each test starts the app against a real store file in a temporary location, while messages and
// the rest of the platform are recorded by the fake.
class TestHostileSettings : public QObject
{
    Q_OBJECT

private slots:

    void init()
    {
        kavo::testing::failOnUnexpectedWarnings();
        // Every test gets its own temporary settings location, so damage done for one row never
        // reaches the next.
        m_config = std::make_unique<TemporarySettings>();
    }

    void cleanup()
    {
        // The application goes before the fake it was built with; the store file gets owner write
        // permission back, which readOnlyFileKeepsItsSettings takes away, before the temporary
        // settings are released.
        m_application.reset();
        m_fake.reset();
        kavo::testing::deleteLeftoverWindows();
        const QString file = storeFile();
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        m_config.reset();
    }

    void appStillStarts_data()
    {
        // The store is first written by the app itself (null: not written),
        // then damaged: `damage` is put in front of what the app wrote, or
        // replaces it when `replace` is set.
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("install");
        QTest::addColumn<QByteArray>("damage");
        QTest::addColumn<bool>("replace");
        // Whether the start shows the update question, counted as one message or none.
        QTest::addColumn<bool>("questionAsked");
        // The values the store holds after the start; a null installAfter means the values are
        // only checked for sanity.
        QTest::addColumn<QString>("installAfter");
        QTest::addColumn<QString>("durationAfter");

        const QString today = daysFromToday(0);
        // A fixed formula gives the same 4096 bytes on every run, so this row always tests the
        // same noise.
        QByteArray garbage;
        for (int i = 0; i < 4096; ++i)
            garbage += char((i * 7919 + 13) % 256);
        // What QSettings makes of binary noise is its own affair (null:
        // not checked); the app must only open and keep what it reads sane.
        QTest::newRow("garbage bytes") << QString() << QString() << garbage << true << false << QString()
                                       << QString();
        // The damage goes in front of what the app wrote, so its readable lines stay after it; a
        // Duration three days back is not due, so no question is asked and both values come back
        // unchanged.
        QTest::newRow("invalid UTF-8 beside a readable day")
            << daysFromToday(-3) << QStringLiteral("4") << QByteArray("\xff\xfe\xc3\x28=\xe2\x82\n[\xc0\xaf]\n\x80=\x81\n")
            << false << false << QStringLiteral("4") << daysFromToday(-3);
        // A 65536-character Duration is no date: the app writes today in its place and Install 1,
        // as a first start does.
        QTest::newRow("a huge value") << QString(1 << 16, QLatin1Char('7')) << QString() << QByteArray() << false
                                      << false << QStringLiteral("1") << today;
        // A Duration twenty days back makes the question due in both Install rows; afterwards
        // Install reads 5 for -5, and 1 for a number beyond any 64-bit integer.
        QTest::newRow("negative Install, question due") << daysFromToday(-20) << QStringLiteral("-5") << QByteArray()
                                                        << false << true << QStringLiteral("5") << today;
        QTest::newRow("enormous Install, question due")
            << daysFromToday(-20) << QStringLiteral("99999999999999999999") << QByteArray() << false << true
            << QStringLiteral("1") << today;
        QTest::newRow("the year 9999") << QStringLiteral("9999-12-31") << QStringLiteral("1") << QByteArray() << false
                                       << true << QStringLiteral("1") << today;
        // Only a section header remains, so both settings are written as on a first start.
        QTest::newRow("empty section") << QString() << QString() << QByteArray("[Settings]\n") << true << false
                                       << QStringLiteral("1") << today;
        // QSettings reports the damage for the whole session, writes too.
        QTest::newRow("a line that is no setting: the first start writes both settings")
            << QString() << QString() << QByteArray("garbage\n") << true << false << QStringLiteral("1") << today;
    }

    void appStillStarts()
    {
        QFETCH(QString, duration);
        QFETCH(QString, install);
        QFETCH(QByteArray, damage);
        QFETCH(bool, replace);
        QFETCH(bool, questionAsked);
        QFETCH(QString, installAfter);
        QFETCH(QString, durationAfter);
        // The store is prepared before startApp, because the app reads it during start().
        storeAndDamage(duration, install, damage, replace);

        startApp();

        QCOMPARE(m_fake->messages.size(), questionAsked ? 1 : 0);
        const std::optional<QString> installNow = stored(QStringLiteral("Install"));
        const std::optional<QString> durationNow = stored(QStringLiteral("Duration"));
        if (installAfter.isNull()) {
            // A store it cannot read at all is sane too.
            QVERIFY(!installNow || installNow->isEmpty() || readWholeNumber(*installNow));
            QVERIFY(!durationNow || durationNow->isEmpty() || readDate(*durationNow));
            return;
        }
        // value_or(unreadable) lets a missing value fail with a readable text instead of matching
        // an empty expectation.
        QCOMPARE(installNow.value_or(unreadable), installAfter);
        QCOMPARE(durationNow.value_or(unreadable), durationAfter);
        // A separate QSettings must read what the app left without a format error.
        QSettings reread(storeFile(), QSettings::IniFormat);
        QCOMPARE(reread.status(), QSettings::NoError);
    }

    void readOnlyFileKeepsItsSettings()
    {
        storeAndDamage(daysFromToday(-2), QStringLiteral("3"), QByteArray(), false);
        // With the file read-only, nothing can be written; the values are two days old, so no
        // question is due and both must read back as they were.
        QFile::setPermissions(storeFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);

        startApp();

        QCOMPARE(m_fake->messages.size(), 0);
        QCOMPARE(stored(QStringLiteral("Duration")).value_or(unreadable), daysFromToday(-2));
        QCOMPARE(stored(QStringLiteral("Install")).value_or(unreadable), QStringLiteral("3"));
    }

    void directoryWhereTheFileShouldBe()
    {
        // mkpath makes a directory at the very path of the store file, so neither reading nor
        // writing it can succeed.
        QVERIFY(QDir().mkpath(storeFile()));

        startApp();  // nothing can be stored, but the window opens

        QVERIFY(QFileInfo(storeFile()).isDir());
    }

private:
    QString storeFile() const { return m_config->storeFile(exeName); }

    // Reads through a Settings over the same DiskSettings the app uses, so values are seen as the
    // app sees them.
    std::optional<QString> stored(const QString &name) { return Settings(m_disk).read(name); }

    void storeAndDamage(const QString &duration, const QString &install, const QByteArray &damage, bool replace)
    {
        {
            // The writer lives in an inner scope so that it and its Settings are destroyed before
            // the file is read raw.
            DiskSettings writer;
            Settings settings(writer);
            if (!duration.isNull())
                QVERIFY(settings.write({{QStringLiteral("Duration"), duration}}));
            if (!install.isNull())
                QVERIFY(settings.write({{QStringLiteral("Install"), install}}));
        }
        QFile file(storeFile());
        QByteArray contents;
        // When neither value was written there may be no file; contents then stays empty and only
        // the damage is written.
        if (file.open(QIODevice::ReadOnly))
            contents = file.readAll();
        file.close();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(replace ? damage : damage + contents);
    }

    void startApp()
    {
        m_application.reset();
        m_fake = std::make_unique<FakePlatform>();
        // A single Yes is queued for the one question a row may show.
        m_fake->answers = {MessageAnswer::Yes};
        // Everything recorded but the settings, which are the real store.
        const Platform platform{m_disk, *m_fake, *m_fake, *m_fake};
        m_application = std::make_unique<Application>(platform, *m_fake);
        QCOMPARE(m_application->start(), Application::StartOutcome::Running);
        MainWindow *main = m_application->mainWindow();
        QVERIFY(main);
        QVERIFY(main->isVisible());
    }

    // Text compared in place of a value the store does not give; no row expects it.
    const QString unreadable = QStringLiteral("(store unreadable)");
    std::unique_ptr<TemporarySettings> m_config;
    DiskSettings m_disk;
    std::unique_ptr<FakePlatform> m_fake;
    std::unique_ptr<Application> m_application;  // declared last: it goes before its platform
};

KAVO_WINDOW_TEST_MAIN(TestHostileSettings)
#include "tst_hostile_settings.moc"
