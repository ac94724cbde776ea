#pragma once

#include <QtGlobal>

#include <memory>

QT_FORWARD_DECLARE_CLASS(QSettings)
QT_FORWARD_DECLARE_CLASS(QString)

namespace kavo::SettingsFile {

enum class Access { Read, Write };

// The user's store of this application, opened for one access; nothing
// when what lies where the store belongs must not be opened now.
std::unique_ptr<QSettings> openStore(const QString &application, Access access);

}  // namespace kavo::SettingsFile
