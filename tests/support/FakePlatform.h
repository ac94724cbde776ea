#pragma once

#include "platform/Platform.h"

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
        QWidget *owner;
    };

    FakePlatform();
    ~FakePlatform() override;
    Q_DISABLE_COPY_MOVE(FakePlatform)

    MessageAnswer messageBox(QWidget *owner, const QString &text, MessageButtons buttons, MessageIcon icon,
                             const QString &title) override;
    bool openAddress(const QString &address) override;
    QString executableBaseName() const override { return exeName; }
    std::optional<QString> readSetting(const SettingKey &key) override;
    bool writeSetting(const SettingKey &key, const QString &value) override;
    InstanceClaim claimInstance() override { return claim; }
    QDate today() const override { return todayIs; }
    void randomize() override { ++randomizeCalls; }
    float rnd() override;
    void makeTopmost(QWidget *window) override { topmost.append(window); }
    void endProcess() override { ++endProcessCalls; }

    // The plain store's key: "application/section/name".
    static QString key(const SettingKey &setting);

    std::deque<MessageAnswer> answers;        // empty: Ok, or No for Yes/No
    std::function<void()> whileMessageShows;  // runs inside each message box
    std::deque<float> draws;                  // empty: 0
    QList<Message> messages;
    QStringList openedAddresses;
    QMap<QString, QString> store;
    QStringList events;  // messages, writes and opens in the order they happened
    QString exeName = QStringLiteral("kavo-zizurizedu-vezidozido");
    QDate todayIs = QDate(2026, 12, 12);
    InstanceClaim claim = InstanceClaim::Primary;
    bool failReads = false;   // the store cannot be read
    bool failWrites = false;  // nothing reaches the disk
    bool failOpens = false;   // no browser takes an address
    bool realSettings = false;  // the per-user store on disk instead of `store`
    int drawsTaken = 0;
    int randomizeCalls = 0;
    int endProcessCalls = 0;
    QList<QWidget *> topmost;
};

}  // namespace kavo::testing
