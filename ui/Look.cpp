#include "Look.h"

#include "platform/Desktop.h"
#include "resources/Product.h"
#include "Twips.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPixmap>
#include <QWidget>

namespace kavo {

namespace {

// The first installed family of a list. Asking Qt for a family that is not
// installed makes fontconfig sort every installed font for a fallback each
// time a new style is loaded, which costs start-up time. The list of
// installed families is looked at as it is: QFontDatabase::hasFamily()
// would first have fontconfig resolve each name as an alias.
QString firstInstalled(const QStringList &families)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : families)
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    return families.constFirst();
}

}  // namespace

QFont verdana(double points, Weight weight, Underline underline)
{
    // Verdana comes with Windows and is rarely installed elsewhere; DejaVu
    // Sans has close widths, so no caption is clipped.
    static const QString family = firstInstalled(
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont font(family);
    font.setPixelSize(pointsToPixels(points));
    font.setBold(weight == Weight::Bold);
    font.setUnderline(underline == Underline::Yes);
    return font;
}

QFont msSansSerif(double points)
{
    // Windows keeps the bitmap MS Sans Serif for old programs and draws its
    // TrueType successor in its place where a size has no bitmap.
    static const QString family = firstInstalled({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                                                  QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont font(family);
    font.setPixelSize(pointsToPixels(points));
    return font;
}

void useSystemFace()
{
    const QStringList faces = systemFaces();
    if (faces.isEmpty())
        return;
    const QString face = firstInstalled(faces);
    const auto inFace = [&face](QFont font) {
        font.setFamily(face);
        return font;
    };
    // Read before the application's font is set, which drops them.
    const QFont menus = QApplication::font("QMenu");
    const QFont messageBoxes = QApplication::font("QMessageBox");
    QApplication::setFont(inFace(QApplication::font()));
    QApplication::setFont(inFace(menus), "QMenu");
    QApplication::setFont(inFace(messageBoxes), "QMessageBox");
}

void setColours(QWidget *widget, const QColor &text, const QColor &background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

void setPanelColours(QWidget *panel, const QColor &text, const QColor &background)
{
    setColours(panel, text, background);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Text, text);
    panel->setPalette(palette);
}

void useDesktopColours(QWidget *control)
{
    // Every role set, so that none is taken from the panel.
    QPalette desktop = QApplication::palette(control);
    desktop.setResolveMask(~QPalette::ResolveMask(0));
    control->setPalette(desktop);
}

const QCursor &handCursor()
{
    // The hot spot is the tip of the index finger.
    static const QCursor cursor(QPixmap(QStringLiteral(":/images/hand-cursor.png")), 10, 0);
    return cursor;
}

QIcon applicationIcon()
{
    // Decoded once, and only the sizes of title and task bars: X11 sends
    // every size an icon holds to the server with each window. The larger
    // sizes are installed for the desktop.
    static const QIcon icon = [] {
        QIcon built;
        for (int size : {16, 32, 48, 64})
            built.addFile(QStringLiteral(":/images/app-icon-%1.png").arg(size), QSize(size, size));
        return built;
    }();
    return icon;
}

void dressAppWindow(QWidget *window, MinimiseBox minimiseBox)
{
    Qt::WindowFlags flags = Qt::Window | fixedFrame;
    if (minimiseBox == MinimiseBox::Yes)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    window->setWindowTitle(product::windowCaption());
    window->setWindowIcon(applicationIcon());
    window->setFont(verdana(8.25));
}

}  // namespace kavo
