#pragma once

#include "Platform.h"
#include "RandomGenerator.h"

#include <QLockFile>

#include <memory>

namespace kavo {

class QtPlatform final : public Platform
{
public:
    QtPlatform() = default;
    ~QtPlatform() override;
    Q_DISABLE_COPY_MOVE(QtPlatform)

    MessageAnswer messageBox(const QString &text, MessageButtons buttons, MessageIcon icon,
                             const QString &title) override;
    void openAddress(const QString &address) override;
    QString executableBaseName() override;
    QString readSetting(const QString &application, const QString &section, const QString &name,
                        const QString &fallback) override;
    void writeSetting(const QString &application, const QString &section, const QString &name,
                      const QString &value) override;
    bool previousInstance() override;
    QDate today() override;
    void randomize() override;
    float rnd() override;
    void makeTopmost(QWidget *window) override;
    void endProcess() override;

private:
    RandomGenerator m_random;
    std::unique_ptr<QLockFile> m_instanceLock;
};

}  // namespace kavo
