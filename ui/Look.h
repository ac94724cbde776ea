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
}  // namespace Colour

enum class Weight { Regular, Bold };
enum class Underline { No, Yes };

// Sizes in points at 96 dpi, in step with the twips of the geometry.
QFont verdana(double points, Weight weight = Weight::Regular, Underline underline = Underline::No);
QFont msSansSerif(double points);

// Text and background colour; the background is filled only where asked.
void setColours(QWidget *widget, const QColor &text, const QColor &background);
void setTextColour(QWidget *widget, const QColor &text);
// A black panel of the main window whose own text and that of its
// children is `text`.
void setPanelColours(QWidget *panel, const QColor &text);

const QCursor &handCursor();
QIcon applicationIcon();

// A fixed-size app window: the caption with the version, the app's icon,
// Verdana 8.25, a close box, a minimise box on request, never a maximise
// box.
enum class MinimiseBox { No, Yes };
void dressAppWindow(QWidget *window, MinimiseBox minimiseBox);

}  // namespace kavo
