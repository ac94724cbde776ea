#include "Accessibility.h"

#include "LinkLabel.h"
#include "Rule.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGroupBox>
#include <QRegion>
#include <QWidget>

namespace kavo {

// News for screen readers that comes without a move of the focus. Nothing
// on the screen: a widget of no size that readers are told is a
// notification, which they speak, name and all, when it shows.
class Announcement final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Announcement)

public:
    explicit Announcement(QWidget *parent)
        : QWidget(parent)
    {
        setGeometry(0, 0, 0, 0);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void say(const QString &message)
    {
        hide();
        setAccessibleName(message);
        show();
    }
};

namespace {

// Screen readers announce a link label as a link, with a press action.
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

// Whether `widget` holds the keyboard focus or contains the control that
// does. Tab reaches the buttons of a covered panel.
bool holdsFocus(const QWidget *widget)
{
    return widget->isAncestorOf(QApplication::focusWidget());
}

// A widget some of whose children can lie out of view, behind a sibling
// in front of them or past its edge. It lists the children in view, and
// the one that holds the focus wherever it lies: a reader walking the
// window meets what the user sees and the control the keys go to, and a
// hit test finds the child in front. The children themselves keep Qt's own
// account, in which a child the program shows is showing and visible; were
// a covered one reported otherwise, a reader that kept its states would
// never learn it became visible, since Qt 6.4 sends only "showing" changes.
// Readers learn that a panel went out of view from that change (see
// reportRestacked()).
class ChildrenInView final : public QAccessibleWidget
{
public:
    ChildrenInView(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    int childCount() const override { return static_cast<int>(inView().size()); }

    // The topmost child at the point: the children are listed from the
    // bottom of the stack up, and a covered one can be listed for its focus.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QWidgetList children = inView();
        for (auto child = children.crbegin(); child != children.crend(); ++child) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(*child);
            if (accessible && accessible->rect().contains(x, y))
                return accessible;
        }
        return nullptr;
    }

    QAccessibleInterface *child(int index) const override
    {
        const QWidgetList children = inView();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children.at(index))
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return static_cast<int>(inView().indexOf(static_cast<QWidget *>(child->object())));
    }

    QString text(QAccessible::Text type) const override
    {
        // A frame is named by its title, as Qt names every other frame.
        if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto *frame = qobject_cast<const QGroupBox *>(widget()))
                return QString(frame->title()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(type);
    }

private:
    QWidgetList inView() const
    {
        QWidgetList children;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && (!isOutOfView(child) || holdsFocus(child)))
                children.append(child);
        }
        return children;
    }
};

// The app's own widgets: a link label is a link, a rule a separator, the
// two top-level windows are windows (Qt takes a plain widget at the top
// for a client area, which AT-SPI calls a filler), and the areas that hold
// children out of view list only those in view and the focus. A covered
// panel is such an area too: listed for the focus it holds, it lists that
// control alone.
QAccessibleInterface *ownWidgetFactory(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("kavo::MainWindow") || className == QLatin1String("kavo::ClosingWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("kavo::LinkLabel"))
        return new AccessibleLink(static_cast<LinkLabel *>(widget));
    if (className == QLatin1String("kavo::Rule"))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    if (className == QLatin1String("kavo::Announcement"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (className == QLatin1String("kavo::LayeredArea"))
        return new ChildrenInView(widget, QAccessible::Client);
    if (className == QLatin1String("kavo::BrandStrip") || className == QLatin1String("kavo::ReferralForm")
        || className == QLatin1String("kavo::RollPanel") || className == QLatin1String("kavo::ResultPanel"))
        return new ChildrenInView(widget, QAccessible::Grouping);
    return nullptr;
}

// Only such a widget hides what lies under it; the others let it through.
bool paintsOwnBackground(const QWidget *widget)
{
    return widget->autoFillBackground() || widget->testAttribute(Qt::WA_OpaquePaintEvent);
}

// The widget and all it holds.
void reportShowing(QWidget *widget, bool showing)
{
    QAccessibleEvent event(widget, showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&event);
    for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child->isVisible())
            reportShowing(child, showing && !isOutOfView(child));
}

}  // namespace

void installAccessibility()
{
    QAccessible::installFactory(ownWidgetFactory);
}

bool isOutOfView(const QWidget *widget)
{
    QRegion seen(widget->rect());
    for (const QWidget *at = widget; !at->isWindow() && at->parentWidget(); at = at->parentWidget()) {
        const QWidget *parent = at->parentWidget();
        seen.translate(at->pos());
        seen &= parent->rect();
        bool above = false;  // children are listed from the bottom of the stack up
        for (const QObject *sibling : parent->children()) {
            const auto *cover = qobject_cast<const QWidget *>(sibling);
            if (above && cover && !cover->isWindow() && !cover->isHidden() && paintsOwnBackground(cover))
                seen -= cover->geometry();
            above = above || sibling == at;
        }
        if (seen.isEmpty())
            return true;
    }
    return seen.isEmpty();
}

void reportRestacked(QWidget *raised)
{
    QWidget *parent = raised->parentWidget();
    if (!parent || !QAccessible::isActive())
        return;
    for (QObject *sibling : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(sibling);
        if (!widget || widget == raised || widget->isWindow() || !widget->isVisible()
            || !widget->geometry().intersects(raised->geometry()))
            continue;
        reportShowing(widget, !isOutOfView(widget));
    }
    // Now listed by its parent, where a reader that keeps the list adds it.
    QAccessibleEvent listed(raised, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&listed);
    reportShowing(raised, true);
}

void announce(const QString &message, QWidget *panel, QWidget *pressed)
{
    panel->setAccessibleDescription(message);
    QAccessibleEvent alert(panel, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    if (pressed)
        pressed->setAccessibleDescription(message);
    auto *announcement = panel->findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcement)
        announcement = new Announcement(panel);
    announcement->say(message);
}

}  // namespace kavo

#include "Accessibility.moc"
