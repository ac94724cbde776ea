// The app's settings on Windows: the per-user registry, under
// HKEY_CURRENT_USER\Software\<maker>\<executable's base name>\Settings,
// names and values encoded. Each test uses a maker of its own and removes
// its key afterwards, so the user's own settings are never touched.
#include "app/Settings.h"
#include "app/SettingsCodec.h"
#include "support/TemporarySettings.h"
#include "support/StoredValues.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>
#include <QUuid>

#include <memory>

using kavo::Settings;
using kavo::testing::DiskSettings;
namespace codec = kavo::SettingsCodec;

namespace {

// A store that cannot be read gives no value, and it is shown as a marker that no expected value
// equals, so the test cannot pass on it; an entry that is simply missing still reads as an empty
// string.
QString readOrMark(const std::optional<QString> &read)
{
    return read.value_or(QStringLiteral("(store unreadable)"));
}

}  // namespace

class RegistryTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savedValueReadsBack_data();
    void savedValueReadsBack();
    void missingEntryReadsEmpty();
    void storeHoldsOnlyEncodedTextUnderTheMakersKey();
    void otherExecutableNameStartsAfresh();

private:
    // The test's own top key under the per-user Software branch; cleanup deletes it.
    QString makerKey() const { return QLatin1String("HKEY_CURRENT_USER\\Software\\") + m_maker; }

    // Remade for each test in init; one test changes its exeName to move the settings to another
    // subkey.
    std::unique_ptr<DiskSettings> m_disk;
    QString m_maker;
};

void RegistryTest::init()
{
    // A new UUID in each test's maker name gives every test a key of its own, so nothing written
    // by one test can be read by the next.
    m_maker = QLatin1String("Kavo Test ") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QCoreApplication::setOrganizationName(m_maker);
    m_disk = std::make_unique<DiskSettings>();
}

void RegistryTest::cleanup()
{
    // Drops the settings object first, then clears every value under the maker's key, and finally
    // removes that key from Software itself.
    m_disk.reset();
    QSettings(makerKey(), QSettings::NativeFormat).clear();
    QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat).remove(m_maker);
}

void RegistryTest::savedValueReadsBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    kavo::testing::addValuesEveryStoreKeeps();
    // Backslash, slash, semicolon, quotes, brackets and percent all have meaning in registry paths
    // or in QSettings keys, so the value must still read back unchanged.
    QTest::newRow("characters with a meaning in a registry path")
        << QStringLiteral("Odd") << QStringLiteral("a\\b/c; \"d\" [e] %f");
}

void RegistryTest::savedValueReadsBack()
{
    QFETCH(QString, name);
    QFETCH(QString, value);

    Settings settings(*m_disk);
    QVERIFY(settings.write({{name, value}}));
    QCOMPARE(readOrMark(settings.read(name)), value);

    // A second write to the same name must replace the first value, not be ignored.
    const QString later = value + QLatin1String("x");
    QVERIFY(settings.write({{name, later}}));
    QCOMPARE(readOrMark(settings.read(name)), later);
}

void RegistryTest::missingEntryReadsEmpty()
{
    Settings settings(*m_disk);
    QCOMPARE(readOrMark(settings.read(QStringLiteral("Duration"))), QString());
    // A missing name reads empty both in an empty store and after another entry has been written.
    QVERIFY(settings.write({{QStringLiteral("Install"), QStringLiteral("1")}}));
    QCOMPARE(readOrMark(settings.read(QStringLiteral("Duration"))), QString());
}

void RegistryTest::storeHoldsOnlyEncodedTextUnderTheMakersKey()
{
    Settings settings(*m_disk);
    const QString day = QStringLiteral("2026-12-12");
    QVERIFY(settings.write({{QStringLiteral("Duration"), day}}));
    QVERIFY(settings.write({{QStringLiteral("Install"), QStringLiteral("1")}}));

    // Opens the executable's Settings subkey directly, without Settings, to see exactly what was
    // stored there.
    QSettings key(makerKey() + QLatin1Char('\\') + m_disk->exeName + QLatin1String("\\Settings"),
                  QSettings::NativeFormat);
    QCOMPARE(key.allKeys().size(), 2);
    QCOMPARE(key.value(codec::encode(QStringLiteral("Duration"))).toString(), codec::encode(day));
    QCOMPARE(key.value(codec::encode(QStringLiteral("Install"))).toString(), codec::encode(QStringLiteral("1")));
    // No stored name may contain a plain setting name, so neither of the two names was kept as
    // readable text.
    for (const QString &name : key.allKeys()) {
        QVERIFY2(!name.contains(QLatin1String("Duration")) && !name.contains(QLatin1String("Install")),
                 qPrintable(name));
    }
}

void RegistryTest::otherExecutableNameStartsAfresh()
{
    Settings settings(*m_disk);
    QVERIFY(settings.write({{QStringLiteral("Duration"), QStringLiteral("2026-12-12")}}));

    // Switching the executable's name moves reads and writes to another subkey, which starts
    // empty.
    m_disk->exeName = QStringLiteral("renamed");
    QCOMPARE(readOrMark(settings.read(QStringLiteral("Duration"))), QString());
    QVERIFY(settings.write({{QStringLiteral("Duration"), QStringLiteral("2026-01-01")}}));

    m_disk->exeName = QStringLiteral("kavo-zizurizedu-vezidozido");
    // Switching back finds the first value untouched, and both subkeys now exist under the maker.
    QCOMPARE(readOrMark(settings.read(QStringLiteral("Duration"))), QStringLiteral("2026-12-12"));
    QCOMPARE(QSettings(makerKey(), QSettings::NativeFormat).childGroups(),
             (QStringList{QStringLiteral("kavo-zizurizedu-vezidozido"), QStringLiteral("renamed")}));
}

QTEST_GUILESS_MAIN(RegistryTest)
#include "tst_registry.moc"
