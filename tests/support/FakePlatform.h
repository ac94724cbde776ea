#pragma once

#include "Platform.h"
#include "QtPlatform.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <deque>
#include <functional>

namespace kavo::testing {

// A recording stand-in for the operating system: message boxes are
// answered from a script, opened addresses and written settings are kept,
// draws of the random generator come from a list.
class FakePlatform final : public Platform
{
public:
    struct Message
    {
        QString text;
        MessageButtons buttons;
        MessageIcon icon;
        QString title;
    };

    FakePlatform();
    ~FakePlatform() override;
    Q_DISABLE_COPY_MOVE(FakePlatform)

    MessageAnswer messageBox(const QString &text, MessageButtons buttons, MessageIcon icon,
                             const QString &title) override;
    void openAddress(const QString &address) override;
    QString executableBaseName() override { return exeName; }
    QString readSetting(const QString &application, const QString &section, const QString &name,
                        const QString &fallback) override;
    void writeSetting(const QString &application, const QString &section, const QString &name,
                      const QString &value) override;
    bool previousInstance() override { return otherCopyRunning; }
    QDate today() override { return todayIs; }
    void randomize() override { ++randomizeCalls; }
    float rnd() override;
    void makeTopmost(QWidget *window) override;
    void endProcess() override { ++endProcessCalls; }

    // The plain store: key "application/section/name".
    static QString key(const QString &application, const QString &section, const QString &name);

    std::deque<MessageAnswer> answers;  // empty: Ok, or No for Yes/No
    std::function<void()> whileMessageShows;  // runs inside each message box
    std::deque<float> draws;            // empty: 0
    QList<Message> messages;
    QStringList openedAddresses;
    QMap<QString, QString> store;
    QStringList events;  // messages, writes and opens in the order they happened
    QString exeName = QStringLiteral("kavo-zizurizedu-vezidozido");
    QDate todayIs = QDate(2026, 12, 12);
    bool otherCopyRunning = false;
    bool failWrites = false;
    bool realSettings = false;  // the per-user store on disk instead of `store`
    int drawsTaken = 0;
    int randomizeCalls = 0;
    int endProcessCalls = 0;
    QList<QWidget *> topmost;

private:
    QtPlatform m_real;
};

// Installs a FakePlatform for the life of a test and restores the real
// one afterwards.
class ScopedFakePlatform
{
public:
    ScopedFakePlatform();
    ~ScopedFakePlatform();
    Q_DISABLE_COPY_MOVE(ScopedFakePlatform)
    FakePlatform *operator->() { return &fake; }
    FakePlatform &operator*() { return fake; }

private:
    FakePlatform fake;
};

}  // namespace kavo::testing
