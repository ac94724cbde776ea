#include "FakePlatform.h"

#include "platform/SettingsFile.h"

namespace kavo::testing {

FakePlatform::FakePlatform() = default;
FakePlatform::~FakePlatform() = default;

MessageAnswer FakePlatform::messageBox(QWidget *owner, const QString &text, MessageButtons buttons,
                                       MessageIcon icon, const QString &title)
{
    messages.append({text, buttons, icon, title, owner});
    events.append(QStringLiteral("message: ") + text);
    if (whileMessageShows)
        whileMessageShows();
    if (!answers.empty()) {
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

bool FakePlatform::openAddress(const QString &address)
{
    openedAddresses.append(address);
    events.append(QStringLiteral("open: ") + address);
    return !failOpens;
}

QString FakePlatform::key(const SettingKey &setting)
{
    return setting.application + QLatin1Char('/') + setting.section + QLatin1Char('/') + setting.name;
}

std::optional<QString> FakePlatform::readSetting(const SettingKey &setting)
{
    if (failReads)
        return std::nullopt;
    if (realSettings)
        return SettingsFile::read(setting);
    return store.value(key(setting));
}

bool FakePlatform::writeSetting(const SettingKey &setting, const QString &value)
{
    if (failWrites)
        return false;
    if (realSettings) {
        if (!SettingsFile::write(setting, value))
            return false;
    } else {
        store.insert(key(setting), value);
    }
    events.append(QStringLiteral("write: ") + setting.name);
    return true;
}

float FakePlatform::rnd()
{
    ++drawsTaken;
    if (draws.empty())
        return 0.0f;
    const float r = draws.front();
    draws.pop_front();
    return r;
}

}  // namespace kavo::testing
