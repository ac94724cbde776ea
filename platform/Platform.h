#pragma once

#include <QDate>
#include <QString>

QT_FORWARD_DECLARE_CLASS(QWidget)

namespace kavo {

enum class MessageButtons { Ok, YesNo };  // Yes is the default of YesNo
enum class MessageIcon { Information, Critical };
enum class MessageAnswer { Ok, Yes, No };

// Everything the app asks of the operating system goes through here, so
// that tests can replace it with a recording double.
class Platform
{
public:
    virtual ~Platform() = default;

    virtual MessageAnswer messageBox(const QString &text, MessageButtons buttons,
                                     MessageIcon icon, const QString &title) = 0;

    // Hands the address to the default browser and returns at once; the
    // outcome is deliberately not reported.
    virtual void openAddress(const QString &address) = 0;

    virtual QString executableBaseName() = 0;
    // A missing entry reads as `fallback`. Writing throws RuntimeError when
    // the value did not reach the disk.
    virtual QString readSetting(const QString &application, const QString &section,
                                const QString &name, const QString &fallback) = 0;
    virtual void writeSetting(const QString &application, const QString &section,
                              const QString &name, const QString &value) = 0;

    virtual bool previousInstance() = 0;

    virtual QDate today() = 0;
    virtual void randomize() = 0;
    virtual float rnd() = 0;  // 0 <= r < 1

    virtual void makeTopmost(QWidget *window) = 0;
    virtual void endProcess() = 0;
};

Platform &platform();
// Installs the platform the process uses; tests pass their double. Passing
// nullptr restores the real one.
void installPlatform(Platform *replacement);

}  // namespace kavo
