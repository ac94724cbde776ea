#include "Settings.h"

#include "platform/Platform.h"
#include "SettingsCodec.h"

namespace kavo {

namespace {

SettingKey keyFor(const Platform &platform, const QString &name)
{
    // The executable's name is taken at every access: a renamed copy starts
    // with settings of its own.
    return {platform.executableBaseName(), QStringLiteral("Settings"), SettingsCodec::encode(name)};
}

}  // namespace

Settings::Settings(Platform &platform)
    : m_platform(platform)
{
}

std::optional<QString> Settings::read(const QString &name) const
{
    const std::optional<QString> stored = m_platform.readSetting(keyFor(m_platform, name));
    if (!stored)
        return std::nullopt;
    return SettingsCodec::decode(*stored);
}

bool Settings::write(const QString &name, const QString &value)
{
    return m_platform.writeSetting(keyFor(m_platform, name), SettingsCodec::encode(value));
}

}  // namespace kavo
