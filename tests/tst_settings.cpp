// The app's settings on the real per-user store: section "Settings" of the
// store named after the executable, names and values encoded.
//
// Each test gets its own empty configuration folder (TemporarySettings).

#include "app/Settings.h"
#include "app/SettingsCodec.h"
#include "support/FakePlatform.h"
#include "support/StoredValues.h"
#include "support/TemporarySettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <memory>

using kavo::Settings;
using kavo::testing::FakePlatform;
using kavo::testing::DiskSettings;
using kavo::testing::TemporarySettings;
namespace codec = kavo::SettingsCodec;

namespace {

// What a read gave, with a mark a failure message can show for a store
// that could not be read at all.
QString readOrMark(const std::optional<QString> &read)
{
    return read.value_or(QStringLiteral("(store unreadable)"));
}

}  // namespace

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
    void writeThatMissesTheDiskReturnsFalse();
    void unreadableStoreReadsAsNothing();

private:
    QString storeFile() const;
    QStringList confFiles() const;
    void readFromDiskAfresh();

    std::unique_ptr<DiskSettings> m_disk;
    std::unique_ptr<TemporarySettings> m_config;
    std::unique_ptr<TemporarySettings> m_copy;
};

void SettingsTest::init()
{
    m_config = std::make_unique<TemporarySettings>();
    QVERIFY(QFileInfo(m_config->folder()).isDir());
    m_disk = std::make_unique<DiskSettings>();
}

void SettingsTest::cleanup()
{
    m_copy.reset();
    m_config.reset();
    m_disk.reset();
}

// QSettings keeps what it wrote in memory per file; a copy of the file in
// another folder has to be read from the disk.
void SettingsTest::readFromDiskAfresh()
{
    m_copy = std::make_unique<TemporarySettings>();
    QVERIFY(QFile::copy(storeFile(), m_copy->storeFile(m_disk->exeName)));
}

QString SettingsTest::storeFile() const
{
    return m_config->storeFile(m_disk->exeName);
}

QStringList SettingsTest::confFiles() const
{
    QStringList found;
    QDirIterator it(m_config->folder(), {QStringLiteral("*.conf")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    return found;
}

void SettingsTest::savedValueReadsBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    kavo::testing::addValuesEveryStoreKeeps();
    QTest::newRow("characters with a meaning in the store file")
        << QStringLiteral("Odd") << QStringLiteral("a=b; c, \"d\" [e] \\f #g");
}

void SettingsTest::savedValueReadsBack()
{
    QFETCH(QString, name);
    QFETCH(QString, value);

    Settings settings(*m_disk);
    QVERIFY(settings.write({{name, value}}));
    QCOMPARE(readOrMark(settings.read(name)), value);

    // A later save replaces the value.
    const QString later = value + QLatin1String("x");
    QVERIFY(settings.write({{name, later}}));
    QCOMPARE(readOrMark(settings.read(name)), later);

    // It is on the disk, under this test's folder, and reads back from there.
    QCOMPARE(confFiles(), QStringList{storeFile()});
    readFromDiskAfresh();
    QCOMPARE(readOrMark(settings.read(name)), later);
}

void SettingsTest::missingEntryReadsEmpty()
{
    // Runs after savedValueReadsBack wrote these names into its own folder.
    Settings settings(*m_disk);
    QCOMPARE(readOrMark(settings.read(QStringLiteral("Duration"))), QString());
    QCOMPARE(readOrMark(settings.read(QStringLiteral("Install"))), QString());

    QVERIFY(settings.write({{QStringLiteral("Install"), QStringLiteral("1")}}));
    QCOMPARE(readOrMark(settings.read(QStringLiteral("Duration"))), QString());
}

void SettingsTest::storeHoldsOnlyEncodedText()
{
    Settings settings(*m_disk);
    const QString day = QStringLiteral("2026-12-12");
    QVERIFY(settings.write({{QStringLiteral("Duration"), day}}));
    QVERIFY(settings.write({{QStringLiteral("Install"), QStringLiteral("1")}}));

    QFile file(storeFile());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray onDisk = file.readAll();
    QVERIFY(onDisk.contains("[Settings]"));
    QVERIFY(!onDisk.contains("Duration"));
    QVERIFY(!onDisk.contains("Install"));
    QVERIFY(!onDisk.contains(day.toLatin1()));

    // What is stored is the encoded name with the encoded value.
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, m_disk->exeName);
    store.beginGroup(QStringLiteral("Settings"));
    QCOMPARE(store.value(codec::encode(QStringLiteral("Duration"))).toString(), codec::encode(day));
    QCOMPARE(store.value(codec::encode(QStringLiteral("Install"))).toString(), codec::encode(QStringLiteral("1")));
}

void SettingsTest::otherExecutableNameStartsAfresh()
{
    FakePlatform fake;
    Settings settings(fake);
    const QString name = QStringLiteral("Duration");
    const QString day = QStringLiteral("2026-12-12");

    fake.exeName = QStringLiteral("a");
    QVERIFY(settings.write({{name, day}}));
    QCOMPARE(fake.store.value(FakePlatform::key({QStringLiteral("a"), QStringLiteral("Settings"), codec::encode(name)})),
             codec::encode(day));

    fake.exeName = QStringLiteral("b");
    QCOMPARE(readOrMark(settings.read(name)), QString());

    fake.exeName = QStringLiteral("a");
    QCOMPARE(readOrMark(settings.read(name)), day);
}

void SettingsTest::writeThatMissesTheDiskReturnsFalse()
{
    // A folder where the store's file belongs: nothing can be written.
    QVERIFY(QDir().mkpath(storeFile()));
    Settings settings(*m_disk);
    QVERIFY(!settings.write({{QStringLiteral("Install"), QStringLiteral("1")}}));
    // Nothing is stored, and the folder cannot be read as a store either:
    // the read gives nothing at all rather than a value or the empty text.
    QVERIFY(QDir(storeFile()).isEmpty());
    QVERIFY(!settings.read(QStringLiteral("Install")).has_value());
}

void SettingsTest::unreadableStoreReadsAsNothing()
{
    // An unreadable store is not an empty one: a value it holds reads as
    // nothing at all, not as the empty text of a setting never written.
    FakePlatform fake;
    Settings settings(fake);
    QVERIFY(settings.write({{QStringLiteral("Install"), QStringLiteral("1")}}));
    fake.failReads = true;
    QVERIFY(!settings.read(QStringLiteral("Install")).has_value());
    QVERIFY(!settings.read(QStringLiteral("Duration")).has_value());
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
