#include "FakePlatform.h"

#include "CheckedInt16.h"
#include "Form.h"

namespace kavo::testing {

FakePlatform::FakePlatform() = default;
FakePlatform::~FakePlatform() = default;

MessageAnswer FakePlatform::messageBox(const QString &text, MessageButtons buttons, MessageIcon icon,
                                       const QString &title)
{
    messages.append({text, buttons, icon, title});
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

void FakePlatform::openAddress(const QString &address)
{
    openedAddresses.append(address);
    events.append(QStringLiteral("open: ") + address);
}

QString FakePlatform::key(const QString &application, const QString &section, const QString &name)
{
    return application + QLatin1Char('/') + section + QLatin1Char('/') + name;
}

QString FakePlatform::readSetting(const QString &application, const QString &section, const QString &name,
                                  const QString &fallback)
{
    if (realSettings)
        return m_real.readSetting(application, section, name, fallback);
    return store.value(key(application, section, name), fallback);
}

void FakePlatform::writeSetting(const QString &application, const QString &section, const QString &name,
                                const QString &value)
{
    if (failWrites)
        throw RuntimeError("store refused");
    if (realSettings)
        m_real.writeSetting(application, section, name, value);
    else
        store.insert(key(application, section, name), value);
    events.append(QStringLiteral("write: ") + name);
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

void FakePlatform::makeTopmost(QWidget *window)
{
    topmost.append(window);
}

ScopedFakePlatform::ScopedFakePlatform()
{
    restartProcessForTesting();
    installPlatform(&fake);
}

ScopedFakePlatform::~ScopedFakePlatform()
{
    installPlatform(nullptr);
    restartProcessForTesting();
}

}  // namespace kavo::testing
