// What is left on disk must never stop a start or keep it waiting: files
// anyone may put where a lock file of the single-instance claim lies, and
// a settings store that is not a plain file, whose own lock a killed
// process left behind, or whose save was broken off.
#include "platform/InstanceLock.h"
#include "platform/LockFileClaim.h"
#include "platform/SettingsFile.h"
#include "support/Hazards.h"
#include "support/TemporarySettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace kavo;
using kavo::testing::Hazard;
using kavo::testing::lockFileHazards;
using kavo::testing::storeHazards;
using kavo::testing::storeLockHazards;
using kavo::testing::TemporarySettings;

namespace {

const QString program = QStringLiteral("kavo-hazard-test");

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

SettingKey key(const QString &name)
{
    return {program, QStringLiteral("Settings"), name};
}

}  // namespace

class StartHazardsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void lockFileTakesWhateverLiesThere_data();
    void lockFileTakesWhateverLiesThere();
    void liveHolderKeepsTheLockFile();
    void liveCopyKeepsItsClaim();
    void claimLiesInOnePlaceOfTheUsers();
    void nowhereToLockRunsUnguardedAndSaysSo();

    void storeThatIsNoFileAnswersAtOnce_data();
    void storeThatIsNoFileAnswersAtOnce();
    void storeLockLeftBehind_data();
    void storeLockLeftBehind();
    void qtAloneWaitsOnALockThatNamesNoProcess();
    void brokenOffSaveIsCleared_data();
    void brokenOffSaveIsCleared();

private:
    QTemporaryDir m_runtime;
};

void StartHazardsTest::init()
{
    QVERIFY(m_runtime.isValid());
    QDir(m_runtime.path()).removeRecursively();
    QDir().mkpath(m_runtime.path());
    QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void StartHazardsTest::lockFileTakesWhateverLiesThere_data()
{
    // Makes something at the path; false when this machine cannot.
    QTest::addColumn<std::function<bool(const QString &)>>("plant");

    QTest::newRow("nothing") << std::function([](const QString &) { return true; });
    for (const Hazard &hazard : lockFileHazards())
        QTest::newRow(qPrintable(hazard.name)) << hazard.plant;
}

// Whatever lies at the lock's path, the claim is had within the time a
// start may wait, and the path then holds a plain file of the user's.
void StartHazardsTest::lockFileTakesWhateverLiesThere()
{
    QFETCH(std::function<bool(const QString &)>, plant);
    const QString path = m_runtime.filePath(program + QLatin1String(".lock"));
    if (!plant(path))
        QSKIP("this machine cannot make that (only root can give a file to another user)");

    QElapsedTimer timer;
    timer.start();
    LockFileClaim claim;
    QCOMPARE(claim.claim(path), InstanceClaim::Primary);
    QVERIFY2(timer.elapsed() < 2500, qPrintable(QString::number(timer.elapsed())));
    const QFileInfo lock(path);
    QVERIFY(lock.isFile() && !lock.isSymLink());
    QCOMPARE(lock.ownerId(), ::getuid());
}

// A process that holds the lock keeps it, whatever its file says.
void StartHazardsTest::liveHolderKeepsTheLockFile()
{
    const QString path = m_runtime.filePath(program + QLatin1String(".lock"));
    QVERIFY(writeFile(path, {}));
    QProcess holder;
    holder.start(QStringLiteral("flock"), {path, QStringLiteral("cat")});
    QVERIFY(holder.waitForStarted());
    QElapsedTimer held;
    held.start();
    std::optional<InstanceClaim> answer;
    // flock takes the lock a moment after it starts.
    do {
        LockFileClaim claim;
        answer = claim.claim(path);
    } while (answer == InstanceClaim::Primary && held.elapsed() < 5000);
    QCOMPARE(answer, InstanceClaim::Secondary);

    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished());
    LockFileClaim after;
    QCOMPARE(after.claim(path), InstanceClaim::Primary);
}

void StartHazardsTest::liveCopyKeepsItsClaim()
{
    TemporarySettings settings;
    InstanceLock first(program);
    QCOMPARE(first.claim(), InstanceClaim::Primary);
    InstanceLock second(program);
    QCOMPARE(second.claim(), InstanceClaim::Secondary);
}

// The claim lies where nobody else may write, in one place that every
// copy of the user's finds whatever its runtime folder's variable says:
// the runtime folder the system keeps for the user, or, where there is
// none, beside the settings under a name with the host's.
void StartHazardsTest::claimLiesInOnePlaceOfTheUsers()
{
    TemporarySettings settings;
    const QString systemRuntime = QStringLiteral("/run/user/%1").arg(::getuid());
    const QFileInfo runtimeInfo(systemRuntime);
    const bool hasSystemRuntime = runtimeInfo.isDir() && runtimeInfo.ownerId() == ::getuid();
    const QString expected = hasSystemRuntime
        ? systemRuntime + QLatin1Char('/') + program + QLatin1String(".lock")
        : settings.folder() + QLatin1Char('/') + program + QLatin1Char('-') + QSysInfo::machineHostName()
            + QLatin1String(".lock");

    const QString notAFolder = m_runtime.filePath(QStringLiteral("not-a-folder"));
    QVERIFY(writeFile(notAFolder, "x"));
    const QString shared = m_runtime.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkpath(shared));
    QVERIFY(QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::WriteOther
                                              | QFile::ReadOther | QFile::ExeOther));
    for (const QString &runtime : {m_runtime.path(), QString(), notAFolder, shared}) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        QFile::remove(expected);
        {
            InstanceLock lock(program);
            QCOMPARE(lock.claim(), InstanceClaim::Primary);
            QVERIFY2(QFileInfo(expected).isFile(), qPrintable(runtime));
        }
        QVERIFY2(QDir(m_runtime.path()).entryList({program + QLatin1Char('*')}).isEmpty(), qPrintable(runtime));
        QVERIFY2(QDir(shared).isEmpty(), qPrintable(runtime));
    }
}

// Where the user has no folder of their own to lock in, a copy runs
// without the guard, and says so in the log even when nothing else is
// logged.
void StartHazardsTest::nowhereToLockRunsUnguardedAndSaysSo()
{
    const QFileInfo systemRuntime(QStringLiteral("/run/user/%1").arg(::getuid()));
    if (systemRuntime.isDir() && systemRuntime.ownerId() == ::getuid())
        QSKIP("the system keeps a runtime folder for this user, where the claim can always be made");
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("/proc/no-such-folder"));
    environment.remove(QStringLiteral("QT_FATAL_WARNINGS"));
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    copy.setProcessEnvironment(environment);
    copy.start(qEnvironmentVariable("KAVO_CLAIM_HOLDER"), {program});
    QVERIFY(copy.waitForStarted());
    copy.closeWriteChannel();
    QVERIFY(copy.waitForFinished());
    QCOMPARE(copy.readAllStandardOutput().trimmed(), QByteArray("Unguarded"));
    const QByteArray log = copy.readAllStandardError();
    QVERIFY2(log.contains("running without one"), log.constData());
}

void StartHazardsTest::storeThatIsNoFileAnswersAtOnce_data()
{
    QTest::addColumn<std::function<bool(const QString &)>>("plant");

    for (const Hazard &hazard : storeHazards())
        QTest::newRow(qPrintable(hazard.name)) << hazard.plant;
}

// Opening a FIFO for reading blocks until a writer comes, for good.
void StartHazardsTest::storeThatIsNoFileAnswersAtOnce()
{
    QFETCH(std::function<bool(const QString &)>, plant);
    TemporarySettings settings;
    const QString store = settings.storeFile(program);
    QVERIFY(plant(store));

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(SettingsFile::read(key(QStringLiteral("a"))), std::nullopt);
    QVERIFY(!SettingsFile::write({{key(QStringLiteral("a")), QStringLiteral("1")}}));
    QVERIFY2(timer.elapsed() < 2500, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(QFileInfo(store).exists());
}

void StartHazardsTest::storeLockLeftBehind_data()
{
    QTest::addColumn<std::function<bool(const QString &)>>("plant");
    QTest::addColumn<bool>("writes");

    for (const Hazard &hazard : storeLockHazards())
        QTest::newRow(qPrintable(hazard.name)) << hazard.plant << hazard.storeWritable;
}

void StartHazardsTest::storeLockLeftBehind()
{
    QFETCH(std::function<bool(const QString &)>, plant);
    QFETCH(bool, writes);
    TemporarySettings settings;
    QVERIFY(SettingsFile::write({{key(QStringLiteral("kept")), QStringLiteral("stored before")}}));
    QVERIFY(plant(settings.storeFile(program) + QLatin1String(".lock")));

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(SettingsFile::write({{key(QStringLiteral("new")), QStringLiteral("2")}}), writes);
    QVERIFY2(timer.elapsed() < 2500, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(SettingsFile::read(key(QStringLiteral("kept"))), QStringLiteral("stored before"));
    if (writes)
        QCOMPARE(SettingsFile::read(key(QStringLiteral("new"))), QStringLiteral("2"));
}

// What the store's lock take-over prevents: QSettings on its own waits
// for a lock that nobody holds but that names no process, as a process
// killed between making the file and writing its pid leaves it, until the
// file is 30 seconds old. Here it still waits after 1.5 seconds, and goes
// on once the file is gone.
void StartHazardsTest::qtAloneWaitsOnALockThatNamesNoProcess()
{
    TemporarySettings settings;
    const QString store = settings.storeFile(program);
    QVERIFY(writeFile(store + QLatin1String(".lock"), {}));
    const std::unique_ptr<QThread> save(QThread::create([store] {
        QSettings plain(store, QSettings::IniFormat);
        plain.setValue(QStringLiteral("a"), 1);
        plain.sync();
    }));
    save->start();
    QVERIFY(!save->wait(1500));
    QVERIFY(QFile::remove(store + QLatin1String(".lock")));
    QVERIFY(save->wait(10000));
    QCOMPARE(QSettings(store, QSettings::IniFormat).value(QStringLiteral("a")).toInt(), 1);
}

void StartHazardsTest::brokenOffSaveIsCleared_data()
{
    QTest::addColumn<bool>("saves");

    QTest::newRow("by the next save") << true;
    QTest::newRow("by the next start that only reads") << false;
}

// A save killed before its rename leaves its temporary file beside the
// store; the next access clears it, and leaves a fresh one, which may be
// another copy's save under way, alone.
void StartHazardsTest::brokenOffSaveIsCleared()
{
    QFETCH(bool, saves);
    TemporarySettings settings;
    QVERIFY(SettingsFile::write({{key(QStringLiteral("kept")), QStringLiteral("stored before")}}));
    const QString old = settings.storeFile(program) + QLatin1String(".Ab12Cd");
    const QString fresh = settings.storeFile(program) + QLatin1String(".Zy98Xw");
    QVERIFY(writeFile(old, "[Settings]\n"));
    QVERIFY(writeFile(fresh, "[Settings]\n"));
    QFile oldFile(old);
    QVERIFY(oldFile.open(QIODevice::ReadWrite));
    QVERIFY(oldFile.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    oldFile.close();

    if (saves)
        QVERIFY(SettingsFile::write({{key(QStringLiteral("new")), QStringLiteral("2")}}));
    QCOMPARE(SettingsFile::read(key(QStringLiteral("kept"))), QStringLiteral("stored before"));
    QVERIFY(!QFileInfo::exists(old));
    QVERIFY(QFileInfo::exists(fresh));
}

QTEST_GUILESS_MAIN(StartHazardsTest)
#include "tst_start_hazards.moc"
