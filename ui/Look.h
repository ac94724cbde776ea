#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QString>

QT_FORWARD_DECLARE_CLASS(QWidget)

namespace kavo {

QFont verdana(double points, bool bold = false, bool underline = false);
QFont msSansSerif(double points);

void setColours(QWidget *widget, const QColor &text, const QColor &background);

const QCursor &handCursor();
QIcon applicationIcon();

// Captions of labels write a literal ampersand as "&&"; labels show text
// as it stands, so the pair becomes one.
QString labelText(const QString &caption);

}  // namespace kavo

namespace kavo {

// A fixed-size app window: the caption with the version, the app's icon,
// Verdana 8.25, a close box, a minimise box on request, never a maximise
// box.
enum class MinimiseBox { No, Yes };
void dressAppWindow(QWidget *window, MinimiseBox minimiseBox);

}  // namespace kavo
