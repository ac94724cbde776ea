#pragma once

#include "InstanceLock.h"
#include "Platform.h"
#include "RandomGenerator.h"

namespace kavo {

// The platform of a real run: Qt's message boxes, the desktop's browser,
// the per-user settings file, a lock file and the system clock.
class QtPlatform final : public Platform
{
public:
    QtPlatform() = default;
    ~QtPlatform() override;
    Q_DISABLE_COPY_MOVE(QtPlatform)

    MessageAnswer messageBox(QWidget *owner, const QString &text, MessageButtons buttons, MessageIcon icon,
                             const QString &title) override;
    bool openAddress(const QString &address) override;
    QString executableBaseName() const override;
    std::optional<QString> readSetting(const SettingKey &key) override;
    bool writeSetting(const SettingKey &key, const QString &value) override;
    InstanceClaim claimInstance() override;
    QDate today() const override;
    void randomize() override;
    float rnd() override;
    void makeTopmost(QWidget *window) override;
    void endProcess() override;

private:
    RandomGenerator m_random;
    InstanceLock m_instanceLock;
};

}  // namespace kavo
