#include "SettingsFile.h"

#include "AbandonedLock.h"
#include "PlatformLog.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace kavo::SettingsFile {

namespace {

constexpr int lockWaitMs = 2000;

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// Where the native format keeps a user's store, named explicitly so that
// the path can be looked at before QSettings opens it.
QString storePath(const QString &application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + application
        + QLatin1String(".conf");
}

std::unique_ptr<QSettings> openStore(const QString &application)
{
    return std::make_unique<QSettings>(storePath(application), QSettings::IniFormat);
}
#else
QString storePath(const QString &)
{
    return {};  // the registry or a property list: nothing that can block
}

std::unique_ptr<QSettings> openStore(const QString &application)
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, application);
}
#endif

// Whether whatever is at `path` may be opened: nothing, or a regular file
// (through a link too).
bool mayOpen(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

// QSettings takes "<store>.lock" for every write and waits for it without
// end. A lock that a killed process left behind is cleared here first; a
// live writer gets two seconds to finish.
bool storeLockIsFree(const QString &path)
{
    const QString lockPath = path + QLatin1String(".lock");
    const QFileInfo info(lockPath);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (!info.isFile())
        return false;  // a folder or a FIFO cannot be cleared safely
    QLockFile probe(lockPath);
    probe.setStaleLockTime(0);
    if (!probe.tryLock(0) && !takeOverAbandonedLock(probe) && !probe.tryLock(lockWaitMs))
        return false;
    probe.unlock();
    return true;
}

}  // namespace

std::optional<QString> read(const SettingKey &key)
{
    const QString path = storePath(key.application);
    if (!path.isEmpty() && !mayOpen(path)) {
        qCDebug(lcPlatform) << "settings store is not a file, not read:" << path;
        return std::nullopt;
    }
    const std::unique_ptr<QSettings> store = openStore(key.application);
    // A store we may not read is not an empty one: reading it as empty would
    // have the app start afresh and overwrite what it holds.
    if (store->status() == QSettings::AccessError) {
        qCDebug(lcPlatform) << "settings store unreadable:" << store->fileName();
        return std::nullopt;
    }
    store->beginGroup(key.section);
    return store->value(key.name, QString()).toString();
}

bool write(const SettingKey &key, const QString &value)
{
    const QString path = storePath(key.application);
    if (!path.isEmpty() && (!mayOpen(path) || !storeLockIsFree(path))) {
        qCDebug(lcPlatform) << "settings store cannot be written now:" << path;
        return false;
    }
    const std::unique_ptr<QSettings> store = openStore(key.application);
    store->beginGroup(key.section);
    store->setValue(key.name, value);
    store->endGroup();
    store->sync();
    if (store->status() != QSettings::NoError) {
        qCDebug(lcPlatform) << "setting not stored:" << store->fileName();
        return false;
    }
    return true;
}

}  // namespace kavo::SettingsFile
