/*
 * Builds the lists of things that can lie where the app keeps its lock file, its settings store
 * and the store's lock, each as a name and a function that plants it at a given path. File
 * contents are made only when plant runs, so pids and host names are those of that moment.
 */
#include "Hazards.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace kavo::testing {

namespace {

// What a QLockFile writes: its holder's pid, program and host.
QByteArray lockInfo(qint64 pid, const QString &program, const QString &host = QSysInfo::machineHostName())
{
    // Three lines, pid, program and host, each ended by a newline, with the texts in UTF-8.
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + host.toUtf8() + '\n';
}

// The pid of a process that has ended and been reaped.
qint64 pidOfEndedProcess()
{
    // waitForFinished lets the process run to its end, so it is over by the time its pid is read.
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForFinished();
    return process.processId() > 0 ? process.processId() : 999999;
}

bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    // True only when the file opened and every byte was written; the open truncates whatever was
    // there.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

std::function<bool(const QString &)> contents(std::function<QByteArray()> make)
{
    // The lambda keeps make and calls it on each plant, not when the list is built.
    return [make](const QString &path) { return writeFile(path, make()); };
}

const QString app = QStringLiteral("kavo-zizurizedu-vezidozido");

// The user id of somebody else.
constexpr uid_t nobody = 65534;

Hazard fifo()
{
    // mkfifo fails when anything already lies at the path, so this plant needs an empty spot.
    return {QStringLiteral("a FIFO, which would block an open"),
            [](const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }};
}

Hazard folder()
{
    return {QStringLiteral("a folder"), [](const QString &path) { return QDir().mkpath(path); }};
}

}  // namespace

QList<Hazard> lockFileHazards()
{
    return {
        {QStringLiteral("an empty file"), contents([] { return QByteArray(); })},
        {QStringLiteral("garbage"), contents([] { return QByteArray("\x01\xfe}{ not a lock\n\n"); })},
        {QStringLiteral("an ended copy's pid"), contents([] { return lockInfo(pidOfEndedProcess(), app); })},
        {QStringLiteral("another host's copy"),
         contents([] { return lockInfo(::getppid(), app, QStringLiteral("elsewhere")); })},
        fifo(),
        {QStringLiteral("a link to /dev/zero, which would read for ever"),
         [](const QString &path) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
        {QStringLiteral("a dangling link"),
         [](const QString &path) { return QFile::link(path + QLatin1String(".nowhere"), path); }},
        folder(),
        {QStringLiteral("a file of the user's nobody may open (mode 000)"),
         [](const QString &path) { return writeFile(path, "1\n") && QFile::setPermissions(path, {}); }},
        {QStringLiteral("another user's file (a copy run as root leaves one)"),
         [](const QString &path) {
             // Only root can give a file to another user, so elsewhere this returns false before
             // any file is written; the && keeps that order.
             return ::getuid() == 0 && writeFile(path, "1\n")
                 && ::chown(QFile::encodeName(path).constData(), nobody, nobody) == 0;
         }},
    };
}

QList<Hazard> storeHazards()
{
    return {
        fifo(),
        {QStringLiteral("a link to a FIFO"),
         [](const QString &path) {
             // The FIFO goes beside the path and the path becomes a symbolic link to it; the link
             // is made only if the FIFO was.
             const QString fifo = path + QLatin1String(".fifo");
             return ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 && QFile::link(fifo, path);
         }},
    };
}

QList<Hazard> storeLockHazards()
{
    // The folder is the one entry whose storeWritable is false: a folder at the lock's path cannot
    // serve as a lock, so a save does not go in.
    Hazard unlockable = folder();
    unlockable.storeWritable = false;
    return {
        {QStringLiteral("an empty lock file, as a kill leaves it"), contents([] { return QByteArray(); })},
        {QStringLiteral("garbage"), contents([] { return QByteArray("\x01\x7f garbage\nno pid\n"); })},
        {QStringLiteral("pid 0"), contents([] { return lockInfo(0, app); })},
        {QStringLiteral("pid -1"), contents([] { return lockInfo(-1, app); })},
        {QStringLiteral("a writer that has ended"), contents([] { return lockInfo(pidOfEndedProcess(), app); })},
        {QStringLiteral("a live process of another program"),
         contents([] { return lockInfo(::getppid(), QStringLiteral("some-other-program")); })},
        unlockable,
    };
}

}  // namespace kavo::testing
