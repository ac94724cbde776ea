#include "Settings.h"

#include "SettingsCodec.h"

namespace kavo {

namespace {

SettingKey keyFor(const SettingsStore &store, const QString &name)
{
    // The executable's name is taken at every access: a renamed copy starts
    // with settings of its own.
    return {store.application(), QStringLiteral("Settings"), SettingsCodec::encode(name)};
}

}  // namespace

Settings::Settings(SettingsStore &store)
    : m_store(store)
{
}

std::optional<QString> Settings::read(const QString &name) const
{
    const std::optional<QString> stored = m_store.read(keyFor(m_store, name));
    if (!stored)
        return std::nullopt;
    return SettingsCodec::decode(*stored);
}

bool Settings::write(const QList<std::pair<QString, QString>> &values)
{
    QList<SettingValue> encoded;
    for (const auto &[name, value] : values)
        encoded.append({keyFor(m_store, name), SettingsCodec::encode(value)});
    return m_store.write(encoded);
}

}  // namespace kavo
