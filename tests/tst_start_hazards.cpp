// What is left on disk must never stop a start or keep it waiting: the
// instance lock of a copy that is gone, and a settings store that is not a
// plain file or whose own lock was left behind.
#include "InstanceLock.h"
#include "SettingsFile.h"
#include "TemporarySettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace kavo;
using kavo::testing::TemporarySettings;

namespace {

const QString program = QStringLiteral("kavo-hazard-test");

QByteArray lockInfo(qint64 pid, const QString &application, const QString &host = QSysInfo::machineHostName())
{
    return QByteArray::number(pid) + '\n' + application.toUtf8() + '\n' + host.toUtf8() + '\n';
}

// The pid of a process that has ended and been reaped.
qint64 pidOfEndedProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForFinished();
    return process.processId() > 0 ? process.processId() : 999999;
}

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

    void leftoverLockIsTakenOver_data();
    void leftoverLockIsTakenOver();
    void liveCopyKeepsItsLock();
    void lockIsTheUsersOwnWhereverItLies();
    void unwritableRuntimeFolderFallsBackBesideTheSettings();

    void storeThatIsNoFileAnswersAtOnce_data();
    void storeThatIsNoFileAnswersAtOnce();
    void storeLockLeftBehind_data();
    void storeLockLeftBehind();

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

void StartHazardsTest::leftoverLockIsTakenOver_data()
{
    QTest::addColumn<std::function<QByteArray()>>("contents");

    const QString ours = QCoreApplication::applicationName();
    QTest::newRow("empty file") << std::function([] { return QByteArray(); });
    QTest::newRow("garbled") << std::function([] { return QByteArray("\x01\x7f garbage\nno pid\n"); });
    QTest::newRow("pid 0") << std::function([ours] { return lockInfo(0, ours); });
    QTest::newRow("pid -1") << std::function([ours] { return lockInfo(-1, ours); });
    QTest::newRow("a copy that has ended") << std::function([ours] { return lockInfo(pidOfEndedProcess(), ours); });
    QTest::newRow("a live process of another program")
        << std::function([] { return lockInfo(qint64(::getppid()), QStringLiteral("some-other-program")); });
    QTest::newRow("a pid now running another program")
        << std::function([ours] { return lockInfo(qint64(::getppid()), ours); });
}

void StartHazardsTest::leftoverLockIsTakenOver()
{
    QFETCH(std::function<QByteArray()>, contents);
    TemporarySettings settings;
    const QString path = InstanceLock::candidatePaths(program).constFirst();
    QVERIFY(path.startsWith(m_runtime.path()));
    QVERIFY(writeFile(path, contents()));

    InstanceLock lock;
    QCOMPARE(lock.claim(program), InstanceClaim::Primary);
    qint64 pid = 0;
    QVERIFY(QLockFile(path).getLockInfo(&pid, nullptr, nullptr));
    QCOMPARE(pid, QCoreApplication::applicationPid());
}

void StartHazardsTest::liveCopyKeepsItsLock()
{
    TemporarySettings settings;
    InstanceLock first;
    QCOMPARE(first.claim(program), InstanceClaim::Primary);
    InstanceLock second;
    QCOMPARE(second.claim(program), InstanceClaim::Secondary);
}

// Without a runtime folder of the session's, no lock lies in a shared place
// under a name that another user could hold.
void StartHazardsTest::lockIsTheUsersOwnWhereverItLies()
{
    TemporarySettings settings;
    qunsetenv("XDG_RUNTIME_DIR");
    const QStringList paths = InstanceLock::candidatePaths(program);
    QVERIFY(!paths.isEmpty());
    for (const QString &path : paths) {
        const bool inOwnFolder = path.startsWith(settings.folder());
        const bool namesTheUser = QFileInfo(path).fileName().contains(QString::number(::getuid()));
        QVERIFY2(inOwnFolder || namesTheUser, qPrintable(path));
    }
}

void StartHazardsTest::unwritableRuntimeFolderFallsBackBesideTheSettings()
{
    TemporarySettings settings;
    // A plain file where the runtime folder should be: no lock can go there.
    const QString notAFolder = m_runtime.filePath(QStringLiteral("not-a-folder"));
    QVERIFY(writeFile(notAFolder, "x"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(notAFolder));

    InstanceLock first;
    QCOMPARE(first.claim(program), InstanceClaim::Primary);
    QVERIFY(QFileInfo::exists(settings.folder() + QLatin1Char('/') + program + QLatin1String(".lock")));
    InstanceLock second;
    QCOMPARE(second.claim(program), InstanceClaim::Secondary);
}

void StartHazardsTest::storeThatIsNoFileAnswersAtOnce_data()
{
    QTest::addColumn<bool>("throughALink");

    QTest::newRow("a FIFO at the store's path") << false;
    QTest::newRow("a link to a FIFO at the store's path") << true;
}

// Opening a FIFO for reading blocks until a writer comes, for good.
void StartHazardsTest::storeThatIsNoFileAnswersAtOnce()
{
    QFETCH(bool, throughALink);
    TemporarySettings settings;
    const QString store = settings.storeFile(program);
    const QString fifo = throughALink ? settings.folder() + QLatin1String("/elsewhere") : store;
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (throughALink)
        QVERIFY(QFile::link(fifo, store));

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(SettingsFile::read(key(QStringLiteral("a"))), std::nullopt);
    QVERIFY(!SettingsFile::write(key(QStringLiteral("a")), QStringLiteral("1")));
    QVERIFY2(timer.elapsed() < 2500, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(QFileInfo(fifo).exists());
}

void StartHazardsTest::storeLockLeftBehind_data()
{
    QTest::addColumn<bool>("asFolder");
    QTest::addColumn<bool>("writes");

    QTest::newRow("an empty lock file, as a kill leaves it: cleared, the write goes in") << false << true;
    QTest::newRow("a folder where the lock goes: the store counts as unwritable") << true << false;
}

// No access waits for long, and what was stored before stays readable.
void StartHazardsTest::storeLockLeftBehind()
{
    QFETCH(bool, asFolder);
    QFETCH(bool, writes);
    TemporarySettings settings;
    QVERIFY(SettingsFile::write(key(QStringLiteral("kept")), QStringLiteral("stored before")));
    const QString lock = settings.storeFile(program) + QLatin1String(".lock");
    QVERIFY(asFolder ? QDir().mkpath(lock) : writeFile(lock, QByteArray()));

    QElapsedTimer timer;
    timer.start();
    QCOMPARE(SettingsFile::write(key(QStringLiteral("new")), QStringLiteral("2")), writes);
    QVERIFY2(timer.elapsed() < 2500, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(SettingsFile::read(key(QStringLiteral("kept"))), QStringLiteral("stored before"));
    if (writes)
        QCOMPARE(SettingsFile::read(key(QStringLiteral("new"))), QStringLiteral("2"));
}

QTEST_GUILESS_MAIN(StartHazardsTest)
#include "tst_start_hazards.moc"
