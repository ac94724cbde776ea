#include "UpdateReminder.h"

#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "resources/Product.h"
#include "Settings.h"

#include <QLocale>
#include <QLoggingCategory>
#include <QThread>

#include <cstdlib>
#include <limits>

Q_LOGGING_CATEGORY(lcReminder, "kavo.reminder", QtInfoMsg)

namespace kavo {

namespace {

const QString duration = QStringLiteral("Duration");
const QString install = QStringLiteral("Install");
constexpr qint64 quietDays = 14;

// The absolute value of the stored marker. A marker that is missing or
// not a whole number is repaired as 1 rather than costing the user the
// answer just given.
QString repairedInstallMarker(const QString &stored)
{
    const std::optional<qint32> number = readWholeNumber(stored);
    if (!number || *number == std::numeric_limits<qint32>::min())
        return QStringLiteral("1");
    return QString::number(std::abs(*number));
}

}  // namespace

QString dateText(QDate date)
{
    return date.toString(Qt::ISODate);
}

std::optional<QDate> readDate(const QString &text)
{
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid() || dateText(date) != text)
        return std::nullopt;
    return date;
}

std::optional<qint32> readWholeNumber(const QString &text)
{
    bool ok = false;
    const qint32 value = QLocale::c().toInt(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

UpdateReminder::UpdateReminder(SettingsStore &store, const Clock &clock, MessageBoxes &messages)
    : m_store(store)
    , m_clock(clock)
    , m_messages(messages)
{
}

UpdateReminder::~UpdateReminder()
{
    finishSaving();
}

UpdateReminder::Outcome UpdateReminder::run()
{
    Settings settings(m_store);
    const std::optional<QString> storedDay = settings.read(duration);
    if (!storedDay) {
        qCDebug(lcReminder) << "settings unreadable: no reminder this time";
        return Outcome::NothingMore;
    }
    const QString today = dateText(m_clock.today());
    const std::optional<QDate> day = readDate(*storedDay);
    if (!day) {
        // First start, or a day that no longer reads as one: start counting
        // afresh instead of never asking again.
        saveFirstStart(today);
        return Outcome::NothingMore;
    }

    const qint64 daysAway = m_clock.today().daysTo(*day);
    if (daysAway >= -quietDays && daysAway <= quietDays)
        return Outcome::NothingMore;

    const MessageAnswer answer = m_messages.show(
        nullptr,
        tr("There maybe an update to this software available\n"
           "Do you want to check for an update?"),
        MessageButtons::YesNo, MessageIcon::Information, product::title());

    // Both settings reach the disk before the page opens; if they do not,
    // nothing more happens and the question comes again next time.
    const std::optional<QString> marker = settings.read(install);
    if (!marker || !settings.write({{install, repairedInstallMarker(*marker)}, {duration, today}})) {
        qCDebug(lcReminder) << "answer not stored: the download page stays closed";
        return Outcome::NothingMore;
    }
    return answer == MessageAnswer::Yes ? Outcome::OpenDownloadPage : Outcome::NothingMore;
}

void UpdateReminder::saveFirstStart(const QString &today)
{
    // The values are addressed here, on the caller's thread: the store is
    // named after the executable, and QCoreApplication, which knows that
    // name, belongs to this thread.
    const QList<SettingValue> values = Settings(m_store).toStore({{install, QStringLiteral("1")}, {duration, today}});
    m_firstStartSave.reset(QThread::create([&store = m_store, values] {
        if (!store.write(values))
            qCDebug(lcReminder) << "first-start settings not stored";
    }));
    m_firstStartSave->setObjectName(QStringLiteral("first-start save"));
    m_firstStartSave->start();
}

void UpdateReminder::finishSaving()
{
    if (!m_firstStartSave)
        return;
    m_firstStartSave->wait();
    m_firstStartSave.reset();
}

}  // namespace kavo
