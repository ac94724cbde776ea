// The app's settings on the real per-user store: section "Settings" of the
// store named after the executable, names and values encoded. The same
// tests hold for each place a system keeps the store in, one row each: an
// INI file in the user's configuration folder, or the registry under the
// maker's key. A row runs on the system whose place it is.
//
// Each test gets an empty configuration folder (TemporarySettings) and a
// maker of its own, whose registry key it removes afterwards, so the user's
// own settings are never touched.

#include "app/Settings.h"
#include "app/SettingsCodec.h"
#include "support/FakePlatform.h"
#include "support/StoredValues.h"
#include "support/TemporarySettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <functional>
#include <memory>
#include <utility>

using kavo::Settings;
using kavo::testing::DiskSettings;
using kavo::testing::FakePlatform;
using kavo::testing::TemporarySettings;
namespace codec = kavo::SettingsCodec;

namespace {

// What a read gave, with a mark a failure message can show for a store
// that could not be read at all.
QString readOrMark(const std::optional<QString> &read)
{
    return read.value_or(QStringLiteral("(store unreadable)"));
}

bool onWindows()
{
    return QSysInfo::kernelType() == QLatin1String("winnt");
}

QString makerKey()
{
    return QLatin1String("HKEY_CURRENT_USER\\Software\\") + QCoreApplication::organizationName();
}

// Where a system keeps an executable's store, read past the app's seams.
struct Place
{
    bool onThisSystem = false;
    // The executable's store as it lies on the disk, afresh.
    std::function<std::unique_ptr<QSettings>(const TemporarySettings &, const QString &executable)> stored;
    // The names of the stores there.
    std::function<QStringList(const TemporarySettings &)> stores;
    // Makes the executable's store unwritable; null where a test cannot.
    std::function<bool(const TemporarySettings &, const QString &executable)> block;
};

}  // namespace

Q_DECLARE_METATYPE(Place)

class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savedValueReadsBack_data();
    void savedValueReadsBack();
    void missingEntryReadsEmpty_data() { addPlaces(); }
    void missingEntryReadsEmpty();
    void storeHoldsOnlyEncodedText_data() { addPlaces(); }
    void storeHoldsOnlyEncodedText();
    void otherExecutableNameStartsAfresh_data() { addPlaces(); }
    void otherExecutableNameStartsAfresh();
    void writeThatMissesTheDiskReturnsFalse_data() { addPlaces(); }
    void writeThatMissesTheDiskReturnsFalse();
    void unreadableStoreReadsAsNothing();

private:
    QList<std::pair<const char *, Place>> places();
    void addPlaces();

    std::unique_ptr<TemporarySettings> m_config;
    // QSettings keeps what it wrote in memory per file; a copy of the file
    // in another folder is read from the disk.
    std::unique_ptr<QTemporaryDir> m_copy;
    DiskSettings m_disk;
};

void SettingsTest::init()
{
    m_config = std::make_unique<TemporarySettings>();
    QCoreApplication::setOrganizationName(QLatin1String("Kavo Test ") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    m_disk.exeName = QStringLiteral("kavo-zizurizedu-vezidozido");
}

void SettingsTest::cleanup()
{
    if (onWindows()) {
        QSettings(makerKey(), QSettings::NativeFormat).clear();
        QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat)
            .remove(QCoreApplication::organizationName());
    }
    m_copy.reset();
    m_config.reset();
}

QList<std::pair<const char *, Place>> SettingsTest::places()
{
    Place file;
    file.onThisSystem = !onWindows();
    file.stored = [this](const TemporarySettings &config, const QString &executable) {
        m_copy = std::make_unique<QTemporaryDir>();
        const QString copy = m_copy->filePath(executable + QLatin1String(".conf"));
        QFile::copy(config.storeFile(executable), copy);
        return std::make_unique<QSettings>(copy, QSettings::IniFormat);
    };
    file.stores = [](const TemporarySettings &config) {
        // Anywhere under the folder: a store in a folder of the maker's
        // would be in the wrong place.
        QStringList names;
        QDirIterator it(config.folder(), {QStringLiteral("*.conf")}, QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QString name = QDir(config.folder()).relativeFilePath(it.next());
            name.chop(int(qstrlen(".conf")));
            names.append(name);
        }
        return names;
    };
    file.block = [](const TemporarySettings &config, const QString &executable) {
        // A folder where the store's file belongs.
        return QDir().mkpath(config.storeFile(executable));
    };

    Place registry;
    registry.onThisSystem = onWindows();
    registry.stored = [](const TemporarySettings &, const QString &executable) {
        return std::make_unique<QSettings>(makerKey() + QLatin1Char('\\') + executable, QSettings::NativeFormat);
    };
    registry.stores = [](const TemporarySettings &) {
        return QSettings(makerKey(), QSettings::NativeFormat).childGroups();
    };

    return {{"an INI file in the user's configuration folder", file}, {"the registry, under the maker's key", registry}};
}

void SettingsTest::addPlaces()
{
    QTest::addColumn<Place>("place");
    for (const auto &[where, place] : places())
        QTest::newRow(where) << place;
}

void SettingsTest::savedValueReadsBack_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");

    for (const auto &[where, place] : places()) {
        for (const kavo::testing::StoredValue &stored : kavo::testing::valuesEveryStoreKeeps())
            QTest::addRow("%s: %s", where, stored.what) << place << stored.name << stored.value;
    }
}

void SettingsTest::savedValueReadsBack()
{
    QFETCH(Place, place);
    if (!place.onThisSystem)
        QSKIP("this system keeps its settings elsewhere");
    QFETCH(QString, name);
    QFETCH(QString, value);

    Settings settings(m_disk);
    QVERIFY(settings.write({{name, value}}));
    QCOMPARE(readOrMark(settings.read(name)), value);

    // A later save replaces the value.
    const QString later = value + QLatin1String("x");
    QVERIFY(settings.write({{name, later}}));
    QCOMPARE(readOrMark(settings.read(name)), later);

    // It is in the place, read from there afresh, encoded.
    QCOMPARE(place.stores(*m_config), QStringList{m_disk.exeName});
    const std::unique_ptr<QSettings> stored = place.stored(*m_config, m_disk.exeName);
    QCOMPARE(stored->value(QStringLiteral("Settings/") + codec::encode(name)).toString(), codec::encode(later));
}

void SettingsTest::missingEntryReadsEmpty()
{
    QFETCH(Place, place);
    if (!place.onThisSystem)
        QSKIP("this system keeps its settings elsewhere");
    Settings settings(m_disk);
    QCOMPARE(readOrMark(settings.read(QStringLiteral("Duration"))), QString());
    QCOMPARE(readOrMark(settings.read(QStringLiteral("Install"))), QString());

    QVERIFY(settings.write({{QStringLiteral("Install"), QStringLiteral("1")}}));
    QCOMPARE(readOrMark(settings.read(QStringLiteral("Duration"))), QString());
}

void SettingsTest::storeHoldsOnlyEncodedText()
{
    QFETCH(Place, place);
    if (!place.onThisSystem)
        QSKIP("this system keeps its settings elsewhere");
    Settings settings(m_disk);
    const QString day = QStringLiteral("2026-12-12");
    QVERIFY(settings.write({{QStringLiteral("Duration"), day}, {QStringLiteral("Install"), QStringLiteral("1")}}));

    // What is stored is the encoded name with the encoded value, in the
    // section "Settings", and nothing else.
    const std::unique_ptr<QSettings> stored = place.stored(*m_config, m_disk.exeName);
    QCOMPARE(stored->childGroups(), QStringList{QStringLiteral("Settings")});
    stored->beginGroup(QStringLiteral("Settings"));
    QCOMPARE(stored->allKeys().size(), 2);
    QCOMPARE(stored->value(codec::encode(QStringLiteral("Duration"))).toString(), codec::encode(day));
    QCOMPARE(stored->value(codec::encode(QStringLiteral("Install"))).toString(), codec::encode(QStringLiteral("1")));
    for (const QString &key : stored->allKeys()) {
        QVERIFY2(!key.contains(QLatin1String("Duration")) && !key.contains(QLatin1String("Install")), qPrintable(key));
        QVERIFY2(!stored->value(key).toString().contains(day), qPrintable(key));
    }
}

void SettingsTest::otherExecutableNameStartsAfresh()
{
    QFETCH(Place, place);
    if (!place.onThisSystem)
        QSKIP("this system keeps its settings elsewhere");
    Settings settings(m_disk);
    QVERIFY(settings.write({{QStringLiteral("Duration"), QStringLiteral("2026-12-12")}}));

    m_disk.exeName = QStringLiteral("renamed");
    QCOMPARE(readOrMark(settings.read(QStringLiteral("Duration"))), QString());
    QVERIFY(settings.write({{QStringLiteral("Duration"), QStringLiteral("2026-01-01")}}));

    m_disk.exeName = QStringLiteral("kavo-zizurizedu-vezidozido");
    QCOMPARE(readOrMark(settings.read(QStringLiteral("Duration"))), QStringLiteral("2026-12-12"));
    QStringList stores = place.stores(*m_config);
    stores.sort();
    QCOMPARE(stores, (QStringList{QStringLiteral("kavo-zizurizedu-vezidozido"), QStringLiteral("renamed")}));
}

void SettingsTest::writeThatMissesTheDiskReturnsFalse()
{
    QFETCH(Place, place);
    if (!place.onThisSystem)
        QSKIP("this system keeps its settings elsewhere");
    if (!place.block)
        QSKIP("a test cannot make this place unwritable");
    QVERIFY(place.block(*m_config, m_disk.exeName));
    Settings settings(m_disk);
    QVERIFY(!settings.write({{QStringLiteral("Install"), QStringLiteral("1")}}));
    // Nothing is stored, and the place cannot be read as a store either:
    // the read gives nothing at all rather than a value or the empty text.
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
