#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QString>

QT_FORWARD_DECLARE_CLASS(QWidget)

// The app's look, in one place: its colours, its two typefaces, the hand
// cursor of its links, its icon and the frame of its windows.
namespace kavo {

// The colours Qt has no name for; the others are Qt's own (Qt::black,
// Qt::white, Qt::red, Qt::yellow, and Qt::darkBlue for the closing
// screen's panels).
namespace Colour {
inline const QColor paleYellow(255, 255, 128);  // the main window's text
inline const QColor darkRed(192, 0, 0);
inline const QColor linkBlue(0, 0, 192);
// The face of a button as the desktop the app was designed on draws it,
// fixed under the fixed blue of the forum button whatever the palette.
inline const QColor buttonFace(240, 240, 240);
}  // namespace Colour

enum class Weight { Regular, Bold };
enum class Underline { No, Yes };

// Sizes in points at 96 dpi, in step with the twips of the geometry.
QFont verdana(double points, Weight weight = Weight::Regular, Underline underline = Underline::No);
QFont msSansSerif(double points);

// The system's own fonts, those of the menus, the message boxes and of
// text that names no face, in the face the system is to take
// (systemFaces() in platform/Desktop.h), each at its own size. Called once
// the application exists.
void useSystemFace();

// Text and background colour; the background is filled only where asked.
void setColours(QWidget *widget, const QColor &text, const QColor &background);
void setTextColour(QWidget *widget, const QColor &text);
// A panel (a group box) whose own text, its title included, and that of
// its children is `text`, on `background`: styles draw a title in the
// window text colour or in the text colour, so both are set.
void setPanelColours(QWidget *panel, const QColor &text, const QColor &background = Qt::black);

// A control drawn in the desktop's colours, not its panel's: the panels'
// fixed text colours stop at it.
void useDesktopColours(QWidget *control);

const QCursor &handCursor();
QIcon applicationIcon();

// The frame of every app window: a title with a close box and the system
// menu, and a single border that does not resize. Qt 6.4 gives a window on
// Windows a sizing frame (WS_THICKFRAME) whatever its fixed size unless it
// has Qt::MSWindowsFixedSizeDialogHint, and Wine passes such a frame on to
// the X11 window manager as a window it may resize and maximise. Other
// systems ignore the hint and take the fixed size from the size hints.
inline constexpr Qt::WindowFlags fixedFrame = Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// A fixed-size app window: the caption with the version, the app's icon,
// Verdana 8.25, the fixed frame, a minimise box on request, never a
// maximise box.
enum class MinimiseBox { No, Yes };
void dressAppWindow(QWidget *window, MinimiseBox minimiseBox);

}  // namespace kavo
