#include "UpdateReminder.h"

#include "platform/Clock.h"
#include "Settings.h"

#include <QLocale>
#include <QLoggingCategory>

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

UpdateReminder::UpdateReminder(SettingsStore &store, const Clock &clock)
    : m_store(store)
    , m_clock(clock)
{
}

std::optional<QString> UpdateReminder::dueQuestion()
{
    Settings settings(m_store);
    const std::optional<QString> storedDay = settings.read(duration);
    if (!storedDay) {
        qCDebug(lcReminder) << "settings unreadable: no reminder this time";
        return std::nullopt;
    }
    const std::optional<QDate> day = readDate(*storedDay);
    if (!day) {
        // First start, or a day that no longer reads as one: start counting
        // afresh instead of never asking again.
        if (!settings.write({{install, QStringLiteral("1")}, {duration, dateText(m_clock.today())}}))
            qCDebug(lcReminder) << "first-start settings not stored";
        return std::nullopt;
    }

    const qint64 daysAway = m_clock.today().daysTo(*day);
    if (daysAway >= -quietDays && daysAway <= quietDays)
        return std::nullopt;
    return tr("There maybe an update to this software available\n"
              "Do you want to check for an update?");
}

UpdateReminder::Outcome UpdateReminder::answer(bool yes)
{
    // Both settings reach the disk before the page opens; if they do not,
    // nothing more happens and the question comes again next time.
    Settings settings(m_store);
    const std::optional<QString> marker = settings.read(install);
    if (!marker
        || !settings.write({{install, repairedInstallMarker(*marker)}, {duration, dateText(m_clock.today())}})) {
        qCDebug(lcReminder) << "answer not stored: the download page stays closed";
        return Outcome::NothingMore;
    }
    return yes ? Outcome::OpenDownloadPage : Outcome::NothingMore;
}

}  // namespace kavo
