#include "LinkLabel.h"

#include "Look.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace kavo {

namespace {

class AccessibleLink final : public QAccessibleWidget
{
public:
    explicit AccessibleLink(LinkLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text type) const override
    {
        // The label's own text; the generic widget would borrow the title of
        // the frame the label sits in.
        if (type == QAccessible::Name)
            return widget()->accessibleName().isEmpty() ? static_cast<LinkLabel *>(widget())->text()
                                                        : widget()->accessibleName();
        return QAccessibleWidget::text(type);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            static_cast<LinkLabel *>(widget())->click();
    }
};

QAccessibleInterface *accessibleLinkFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("kavo::LinkLabel"))
        if (auto *label = qobject_cast<LinkLabel *>(object))
            return new AccessibleLink(label);
    return nullptr;
}

}  // namespace

LinkLabel::LinkLabel(const QString &name, const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleLinkFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(name);
    setCursor(handCursor());
    setTextFormat(Qt::PlainText);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

// The second press of a double-click is not a click of its own: one
// double-click opens the page once.
void LinkLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pressed = false;
    event->accept();
}

}  // namespace kavo
