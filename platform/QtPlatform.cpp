#include "QtPlatform.h"

#include "CheckedInt16.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

namespace kavo {

QtPlatform::~QtPlatform() = default;

MessageAnswer QtPlatform::messageBox(const QString &text, MessageButtons buttons, MessageIcon icon,
                                     const QString &title)
{
    QMessageBox box;
    box.setWindowTitle(title);
    // Our texts break lines with a lone carriage return, which Qt would not
    // show as a break.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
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
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

void QtPlatform::openAddress(const QString &address)
{
    // Full Unicode all the way to the browser: nothing typed is lost.
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

QString QtPlatform::executableBaseName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString QtPlatform::readSetting(const QString &application, const QString &section,
                                const QString &name, const QString &fallback)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, application);
    store.beginGroup(section);
    return store.value(name, fallback).toString();
}

void QtPlatform::writeSetting(const QString &application, const QString &section,
                              const QString &name, const QString &value)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, application);
    store.beginGroup(section);
    store.setValue(name, value);
    store.endGroup();
    store.sync();
    if (store.status() != QSettings::NoError)
        throw RuntimeError("setting not stored");
}

bool QtPlatform::previousInstance()
{
    if (m_instanceLock)
        return false;
    QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (directory.isEmpty())
        directory = QDir::tempPath();
    auto lock = std::make_unique<QLockFile>(directory + QLatin1Char('/') + executableBaseName()
                                            + QLatin1String(".lock"));
    // A lock is stale only when its owner has died; by default QLockFile
    // would also declare a live copy's lock stale after 30 seconds.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        m_instanceLock = std::move(lock);
        return false;
    }
    // A lock we cannot even create (a read-only runtime directory) must not
    // keep the app from starting.
    return lock->error() == QLockFile::LockFailedError;
}

QDate QtPlatform::today()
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
