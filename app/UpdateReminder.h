#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <memory>
#include <optional>

QT_FORWARD_DECLARE_CLASS(QThread)

namespace kavo {

class Clock;
class MessageBoxes;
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
// start) lies more than 14 days away, asks whether to look for an update.
// A setting it cannot read or write ends it quietly (logged under
// kavo.reminder); the start goes on.
//
// A first start asks nothing and only notes the day. Nothing waits on that
// save but the showing of the main window, so it goes to the disk on a
// thread of its own while the caller goes on; finishSaving() waits for it,
// and so does the reminder's end.
class UpdateReminder final
{
    Q_DECLARE_TR_FUNCTIONS(kavo::UpdateReminder)

public:
    enum class Outcome { NothingMore, OpenDownloadPage };

    UpdateReminder(SettingsStore &store, const Clock &clock, MessageBoxes &messages);
    ~UpdateReminder();
    Q_DISABLE_COPY_MOVE(UpdateReminder)

    // OpenDownloadPage when the user answered Yes and both settings reached
    // the disk.
    Outcome run();

    // Returns once the first start's save is over, at once when there is
    // none under way.
    void finishSaving();

private:
    void saveFirstStart(const QString &today);

    SettingsStore &m_store;
    const Clock &m_clock;
    MessageBoxes &m_messages;
    std::unique_ptr<QThread> m_firstStartSave;
};

}  // namespace kavo
