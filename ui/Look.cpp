#include "Look.h"

#include "Resources.h"
#include "Twips.h"

#include <QPixmap>
#include <QWidget>

namespace kavo {

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QFont verdana(double points, bool bold, bool underline)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QFont msSansSerif(double points)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pointsToPixels(points));
    return font;
}

void setColours(QWidget *widget, const QColor &text, const QColor &background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

const QCursor &handCursor()
{
    // The hot spot is the tip of the index finger.
    static const QCursor cursor(QPixmap(QStringLiteral(":/images/hand-cursor.png")), 10, 0);
    return cursor;
}

QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/images/app-icon-%1.png").arg(size), QSize(size, size));
    return icon;
}

QString labelText(const QString &caption)
{
    QString text = caption;
    return text.replace(QLatin1String("&&"), QLatin1String("&"));
}

}  // namespace kavo


namespace kavo {

void dressAppWindow(QWidget *window, MinimiseBox minimiseBox)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimiseBox == MinimiseBox::Yes)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    window->setWindowTitle(windowCaption());
    window->setWindowIcon(applicationIcon());
    window->setFont(verdana(8.25));
}

}  // namespace kavo
