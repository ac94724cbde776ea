#include "Settings.h"

#include "Platform.h"
#include "modRTB.h"

namespace kavo {

namespace {
const QString section = QStringLiteral("Settings");
}

QString GetSetting(const QString &name)
{
    Platform &os = platform();
    return modRTB::DecodeSettingText(
        os.readSetting(os.executableBaseName(), section, modRTB::EncodeSettingText(name), QString()));
}

void SaveSetting(const QString &name, const QString &value)
{
    Platform &os = platform();
    os.writeSetting(os.executableBaseName(), section, modRTB::EncodeSettingText(name),
                    modRTB::EncodeSettingText(value));
}

}  // namespace kavo
