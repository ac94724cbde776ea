#include "QtPlatform.h"

#include "PlatformLog.h"
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

namespace kavo {

QtPlatform::~QtPlatform() = default;

MessageAnswer QtPlatform::messageBox(QWidget *owner, const QString &text, MessageButtons buttons,
                                     MessageIcon icon, const QString &title)
{
    // Transient for the window it concerns, so that the window manager keeps
    // it above that window, an always-on-top one included; without an owner
    // it stands above every window, in the middle of the screen.
    QMessageBox box(owner ? owner->window() : nullptr);
    if (!owner || (owner->window()->windowFlags() & Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowTitle(title);
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::Critical);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        // Escape or the close box: a question counts as answered No.
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

bool QtPlatform::openAddress(const QString &address)
{
    // Full Unicode all the way to the browser: nothing typed is lost.
    return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

QString QtPlatform::executableBaseName() const
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

std::optional<QString> QtPlatform::readSetting(const SettingKey &key)
{
    return SettingsFile::read(key);
}

bool QtPlatform::writeSetting(const SettingKey &key, const QString &value)
{
    return SettingsFile::write(key, value);
}

InstanceClaim QtPlatform::claimInstance()
{
    return m_instanceLock.claim(executableBaseName());
}

QDate QtPlatform::today() const
{
    return QDate::currentDate();
}

void QtPlatform::randomize()
{
    m_random.seed(clockSeed());
}

float QtPlatform::rnd()
{
    return m_random.next();
}

void QtPlatform::makeTopmost(QWidget *window)
{
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void QtPlatform::endProcess()
{
    QCoreApplication::exit(0);
}

}  // namespace kavo
