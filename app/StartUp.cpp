#include "StartUp.h"

#include "platform/Desktop.h"
#include "resources/Product.h"
#include "ui/Accessibility.h"
#include "ui/Look.h"

#include <QApplication>
#include <QStyleFactory>

namespace kavo {

StartUp::StartUp(Style style)
    // Every text from here on is in the user's language, where the app
    // has it.
    : m_translations(QLocale())
{
    // Only the shutdown ends the app, never the last window to close.
    QApplication::setQuitOnLastWindowClosed(false);
    // The maker names the settings' place where a system groups them so
    // (the registry); the desktop file names the app elsewhere.
    QCoreApplication::setOrganizationName(product::maker());
    if (style == Style::App && qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE"))
        QApplication::setStyle(QStyleFactory::create(desktopStyleName()));
    useSystemFace();
    QApplication::setWindowIcon(applicationIcon());
    installAccessibility();
    QGuiApplication::setDesktopFileName(product::desktopFileName());
}

}  // namespace kavo
