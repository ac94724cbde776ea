#include "UpdateReminder.h"

#include "Platform.h"
#include "Resources.h"
#include "Settings.h"
#include "modHelpPages.h"

#include <QLocale>

#include <cstdlib>
#include <limits>

namespace kavo {

namespace {

const QString duration = QStringLiteral("Duration");
const QString install = QStringLiteral("Install");
constexpr qint64 quietDays = 14;

void rememberToday()
{
    SaveSetting(duration, dateText(platform().today()));
}

// The absolute value of the stored marker. A marker that is missing or
// not a whole number is repaired as 1 rather than costing the user the
// answer just given.
QString repairedInstallMarker()
{
    const std::optional<qint32> stored = readWholeNumber(GetSetting(install));
    if (!stored || *stored == std::numeric_limits<qint32>::min())
        return QStringLiteral("1");
    return QString::number(std::abs(*stored));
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

namespace modHelp {

void CheckForUpdateReminder()
{
    const std::optional<QDate> stored = readDate(GetSetting(duration));
    if (!stored) {
        // First start, or a day that no longer reads as one: start counting
        // afresh instead of never asking again.
        SaveSetting(install, QStringLiteral("1"));
        rememberToday();
        return;
    }

    const qint64 daysAway = platform().today().daysTo(*stored);
    if (daysAway >= -quietDays && daysAway <= quietDays)
        return;

    const MessageAnswer answer = platform().messageBox(
        QStringLiteral("There maybe an update to this software available\r"
                       "Do you want to check for an update?"),
        MessageButtons::YesNo, MessageIcon::Information, applicationTitle());

    SaveSetting(install, repairedInstallMarker());
    rememberToday();
    if (answer == MessageAnswer::Yes)
        OpenDownloadPage();
}

}  // namespace modHelp
}  // namespace kavo
