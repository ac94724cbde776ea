/*
 * Records what the app asks of the operating system and answers from fields a test sets
 * beforehand: scripted message answers, an in-memory settings map and queued draws. Construction
 * makes it the http and https handler of QDesktopServices and destruction removes those handlers
 * again.
 */
#include "FakePlatform.h"

#include <QDesktopServices>
#include <QUrl>

namespace kavo::testing {

namespace {
const QStringList webSchemes{QStringLiteral("http"), QStringLiteral("https")};
}

FakePlatform::FakePlatform()
{
    for (const QString &scheme : webSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "openUrl");
}

FakePlatform::~FakePlatform()
{
    for (const QString &scheme : webSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

MessageAnswer FakePlatform::show(QWidget *owner, const QString &text, MessageButtons buttons, MessageIcon icon,
                                 const QString &title)
{
    messages.append({text, buttons, icon, title, owner});
    events.append(QStringLiteral("message: ") + text);
    // The hook runs after the message is recorded, so it already finds it in messages and events.
    if (whileMessageShows)
        whileMessageShows();
    if (!answers.empty()) {
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // With no scripted answer left, a Yes/No box answers No and any other box answers Ok.
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

void FakePlatform::openUrl(const QUrl &url)
{
    // As the browser gets it on its command line.
    const QString address = url.toString(QUrl::FullyEncoded);
    openedAddresses.append(address);
    events.append(QStringLiteral("open: ") + address);
}

QString FakePlatform::key(const SettingKey &setting)
{
    return setting.application + QLatin1Char('/') + setting.section + QLatin1Char('/') + setting.name;
}

std::optional<QString> FakePlatform::read(const SettingKey &setting)
{
    if (failReads)
        return std::nullopt;
    return store.value(key(setting));
}

bool FakePlatform::write(const QList<SettingValue> &values)
{
    // A failed write stores nothing, logs nothing and does not count as a save.
    if (failWrites)
        return false;
    ++saves;
    for (const SettingValue &setting : values) {
        store.insert(key(setting.key), setting.value);
        events.append(QStringLiteral("write: ") + setting.key.name);
    }
    return true;
}

float FakePlatform::nextDraw()
{
    // Counted before the empty check, so drawsTaken also counts draws that fell back to 0.
    ++drawsTaken;
    if (draws.empty())
        return 0.0f;
    const float r = draws.front();
    draws.pop_front();
    return r;
}

}  // namespace kavo::testing
