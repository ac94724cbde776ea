#pragma once

#include "platform/Platform.h"
#include "ui/MessageBoxes.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <deque>
#include <functional>

QT_FORWARD_DECLARE_CLASS(QUrl)

namespace kavo::testing {

// A recording stand-in for the operating system: message boxes are
// answered from a script, written settings are kept in a map, draws of
// the random generator come from a list. While it lives it is the URL
// handler of http and https, so the addresses handed to the browser are
// kept too.
class FakePlatform final : public QObject,
                           public MessageBoxes,
                           public SettingsStore,
                           public InstanceGuard,
                           public Clock,
                           public RandomSource
{
    Q_OBJECT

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

    // Every seam answered by this one double; the message boxes are the
    // double itself.
    Platform platform() { return {*this, *this, *this, *this}; }

    MessageAnswer show(QWidget *owner, const QString &text, MessageButtons buttons, MessageIcon icon,
                       const QString &title) override;
    QString application() const override { return exeName; }
    std::optional<QString> read(const SettingKey &key) override;
    bool write(const QList<SettingValue> &values) override;
    InstanceClaim claim() override { return claimIs; }
    QDate today() const override { return todayIs; }
    void reseed() override { ++reseeds; }
    float nextDraw() override;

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
    InstanceClaim claimIs = InstanceClaim::Primary;
    bool failReads = false;   // the store cannot be read
    bool failWrites = false;  // nothing reaches the disk
    int drawsTaken = 0;
    int saves = 0;  // writes to the store, each of one or more values
    int reseeds = 0;

private slots:
    void openUrl(const QUrl &url);
};

}  // namespace kavo::testing
