// The app's settings on the real per-user store: section "Settings" of the
// store named after the executable, names and values encoded.
//
// Each test gets its own empty configuration folder. QSettings reads
// XDG_CONFIG_HOME only once per process and caches the folder, so the
// fixture also points QSettings::setPath at the new folder.

#include "CheckedInt16.h"
#include "FakePlatform.h"
#include "Platform.h"
#include "Settings.h"
#include "modRTB.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using kavo::GetSetting;
using kavo::SaveSetting;
using kavo::modRTB::EncodeSettingText;

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savedValueReadsBack_data();
    void savedValueReadsBack();
    void missingEntryReadsEmpty();
    void storeHoldsOnlyEncodedText();
    void otherExecutableNameStartsAfresh();
    void writeThatMissesTheDiskThrows();

private:
    QString storeFile() const;
    QStringList confFiles() const;
    void readFromDiskAfresh();

    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QTemporaryDir> m_copy;
};

void SettingsTest::init()
{
    kavo::installPlatform(nullptr);  // the real store
    m_config = std::make_unique<QTemporaryDir>();
    QVERIFY(m_config->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config->path());
}

void SettingsTest::cleanup()
{
    m_copy.reset();
    m_config.reset();
}

// QSettings keeps what it wrote in memory per file; a copy of the file in
// another folder has to be read from the disk.
void SettingsTest::readFromDiskAfresh()
{
    m_copy = std::make_unique<QTemporaryDir>();
    QVERIFY(m_copy->isValid());
    const QString copy = m_copy->filePath(QFileInfo(storeFile()).fileName());
    QVERIFY(QFile::copy(storeFile(), copy));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_copy->path());
}

QString SettingsTest::storeFile() const
{
    return m_config->filePath(kavo::platform().executableBaseName() + QLatin1String(".conf"));
}

QStringList SettingsTest::confFiles() const
{
    QStringList found;
    QDirIterator it(m_config->path(), {QStringLiteral("*.conf")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    return found;
}

void SettingsTest::savedValueReadsBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    QTest::newRow("a day") << QStringLiteral("Duration") << QStringLiteral("2026-12-12");
    QTest::newRow("a negative number") << QStringLiteral("Install") << QStringLiteral("-3");
    QTest::newRow("Windows-1252 letters, \u20ac and spaces")
        << QStringLiteral("Note") << QStringLiteral(" \u0160koda costs 5 \u20ac \u00a1");
    QTest::newRow("characters with a meaning in the store file")
        << QStringLiteral("Odd") << QStringLiteral("a=b; c, \"d\" [e] \\f #g");
    QTest::newRow("K at both ends (stored as no-break spaces)") << QStringLiteral("Name") << QStringLiteral("Kavo K");
    QTest::newRow("control characters") << QStringLiteral("Ctl") << QStringLiteral("a\tb\r\nc\x01");
}

void SettingsTest::savedValueReadsBack()
{
    QFETCH(QString, name);
    QFETCH(QString, value);

    SaveSetting(name, value);
    QCOMPARE(GetSetting(name), value);

    // A later save replaces the value.
    const QString later = value + QLatin1String("x");
    SaveSetting(name, later);
    QCOMPARE(GetSetting(name), later);

    // It is on the disk, under this test's folder, and reads back from there.
    QCOMPARE(confFiles(), QStringList{storeFile()});
    readFromDiskAfresh();
    QCOMPARE(GetSetting(name), later);
}

void SettingsTest::missingEntryReadsEmpty()
{
    // Runs after savedValueReadsBack wrote these names into its own folder.
    QCOMPARE(GetSetting(QStringLiteral("Duration")), QString());
    QCOMPARE(GetSetting(QStringLiteral("Install")), QString());

    SaveSetting(QStringLiteral("Install"), QStringLiteral("1"));
    QCOMPARE(GetSetting(QStringLiteral("Duration")), QString());
}

void SettingsTest::storeHoldsOnlyEncodedText()
{
    const QString day = QStringLiteral("2026-12-12");
    SaveSetting(QStringLiteral("Duration"), day);
    SaveSetting(QStringLiteral("Install"), QStringLiteral("1"));

    QFile file(storeFile());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray onDisk = file.readAll();
    QVERIFY(onDisk.contains("[Settings]"));
    QVERIFY(!onDisk.contains("Duration"));
    QVERIFY(!onDisk.contains("Install"));
    QVERIFY(!onDisk.contains(day.toLatin1()));

    // What is stored is the encoded name with the encoded value.
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, kavo::platform().executableBaseName());
    store.beginGroup(QStringLiteral("Settings"));
    QCOMPARE(store.value(EncodeSettingText(QStringLiteral("Duration"))).toString(), EncodeSettingText(day));
    QCOMPARE(store.value(EncodeSettingText(QStringLiteral("Install"))).toString(),
             EncodeSettingText(QStringLiteral("1")));
}

void SettingsTest::otherExecutableNameStartsAfresh()
{
    kavo::testing::ScopedFakePlatform fake;
    const QString name = QStringLiteral("Duration");
    const QString day = QStringLiteral("2026-12-12");

    fake->exeName = QStringLiteral("a");
    SaveSetting(name, day);
    QCOMPARE(fake->store.value(kavo::testing::FakePlatform::key(QStringLiteral("a"), QStringLiteral("Settings"),
                                                                EncodeSettingText(name))),
             EncodeSettingText(day));

    fake->exeName = QStringLiteral("b");
    QCOMPARE(GetSetting(name), QString());

    fake->exeName = QStringLiteral("a");
    QCOMPARE(GetSetting(name), day);
}

void SettingsTest::writeThatMissesTheDiskThrows()
{
    // A folder where the store's file belongs: nothing can be written.
    QVERIFY(QDir().mkpath(storeFile()));
    QVERIFY_THROWS_EXCEPTION(kavo::RuntimeError, SaveSetting(QStringLiteral("Install"), QStringLiteral("1")));
    QCOMPARE(GetSetting(QStringLiteral("Install")), QString());
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
