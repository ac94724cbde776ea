#pragma once

#include <QDate>
#include <QString>

#include <optional>

QT_FORWARD_DECLARE_CLASS(QWidget)

namespace kavo {

enum class MessageButtons { Ok, YesNo };  // Yes is the default of YesNo
enum class MessageIcon { Information, Critical };
enum class MessageAnswer { Ok, Yes, No };

// Whether this process may run: decided once, before any window exists.
enum class InstanceClaim {
    Primary,    // no other copy runs; this one holds the claim until it ends
    Secondary,  // another copy of the app runs for this user
    Unguarded,  // no claim could be made anywhere; run without one
};

// A setting's address in the per-user store.
struct SettingKey
{
    QString application;  // the executable's base name at the time of access
    QString section;
    QString name;
};

// Everything the app asks of the operating system goes through here, so
// that tests can replace it with a recording double.
class Platform
{
public:
    virtual ~Platform() = default;

    // A modal message. `owner` is the window it concerns; without one it
    // appears centred on the screen, above other windows.
    virtual MessageAnswer messageBox(QWidget *owner, const QString &text, MessageButtons buttons,
                                     MessageIcon icon, const QString &title) = 0;

    // Hands the address to the default browser and returns at once; false
    // when nothing took it.
    virtual bool openAddress(const QString &address) = 0;

    virtual QString executableBaseName() const = 0;
    // A missing entry reads as the empty text; nothing at all when the store
    // cannot be read. Writing answers whether the value reached the disk.
    virtual std::optional<QString> readSetting(const SettingKey &key) = 0;
    virtual bool writeSetting(const SettingKey &key, const QString &value) = 0;

    virtual InstanceClaim claimInstance() = 0;

    virtual QDate today() const = 0;
    virtual void randomize() = 0;
    virtual float rnd() = 0;  // 0 <= r < 1, one shared generator per process

    virtual void makeTopmost(QWidget *window) = 0;
    virtual void endProcess() = 0;

protected:
    Platform() = default;
    Q_DISABLE_COPY_MOVE(Platform)
};

}  // namespace kavo
