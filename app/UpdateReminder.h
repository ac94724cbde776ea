#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <optional>

namespace kavo {

class Clock;
class SettingsStore;

// "Duration" is kept as an ISO date (2026-12-12): it reads back the same
// whatever the locale, and a four-digit year cannot land in the wrong
// century.
QString dateText(QDate date);
std::optional<QDate> readDate(const QString &text);

// The whole number stored in "Install", or nothing when the text is not a
// 32-bit whole number.
std::optional<qint32> readWholeNumber(const QString &text);

// Once per start: if the day of the last update question (or of the first
// start) lies more than 14 days away, the user is asked whether to look
// for an update. The reminder says what to ask and what the answer
// means; the start-up asks. A setting it cannot read or write ends it
// quietly (logged under kavo.reminder); the start goes on.
class UpdateReminder final
{
    Q_DECLARE_TR_FUNCTIONS(kavo::UpdateReminder)

public:
    enum class Outcome { NothingMore, OpenDownloadPage };

    UpdateReminder(SettingsStore &store, const Clock &clock);

    // The Yes/No question to ask now, if one is due. A first start asks
    // nothing and notes the day, on the disk before this returns.
    std::optional<QString> dueQuestion();

    // After the question: notes the answer and the day. OpenDownloadPage
    // when the answer was Yes and both settings reached the disk.
    Outcome answer(bool yes);

private:
    SettingsStore &m_store;
    const Clock &m_clock;
};

}  // namespace kavo
