#include "Accessibility.h"

#include "LinkLabel.h"
#include "Rule.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRegion>
#include <QWidget>

#include <utility>

namespace kavo {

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

// The app's own widgets: a link label is a link, a rule a separator, and
// the two top-level windows are windows (Qt takes a plain widget at the top
// for a client area, which AT-SPI calls a filler).
QAccessibleInterface *ownWidgetFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("kavo::MainWindow") || className == QLatin1String("kavo::ClosingWindow"))
        if (auto *window = qobject_cast<QWidget *>(object))
            return new QAccessibleWidget(window, QAccessible::Window);
    if (className == QLatin1String("kavo::LinkLabel"))
        if (auto *label = qobject_cast<LinkLabel *>(object))
            return new AccessibleLink(label);
    if (className == QLatin1String("kavo::Rule"))
        if (auto *rule = qobject_cast<Rule *>(object))
            return new QAccessibleWidget(rule, QAccessible::Separator);
    return nullptr;
}

bool isShowing(const QAccessible::State &state)
{
    return !state.invisible && !state.offscreen;
}

// Only such a widget hides what lies under it; the others let it through.
bool paintsOwnBackground(const QWidget *widget)
{
    return widget->autoFillBackground() || widget->testAttribute(Qt::WA_OpaquePaintEvent);
}

// Qt's interface for a widget, amended. Qt's interfaces for its widgets are
// private classes; the only way to keep all they do (texts, actions, the
// text of an editor) is to take the one Qt makes and pass every question on
// to it.
class AmendedInterface final : public QAccessibleInterface
{
public:
    explicit AmendedInterface(QAccessibleInterface *qtOwn)
        : m_qtOwn(qtOwn)
        , m_qtOwnId(QAccessible::uniqueId(qtOwn))
    {
    }

    ~AmendedInterface() override
    {
        // Qt's interface stays in Qt's cache too, where nothing else reaches
        // it: it goes with this one, unless it already went with its widget.
        if (QAccessible::accessibleInterface(m_qtOwnId) == m_qtOwn)
            QAccessible::deleteAccessibleInterface(m_qtOwnId);
    }

    bool isValid() const override { return m_qtOwn->isValid(); }
    QObject *object() const override { return m_qtOwn->object(); }
    QWindow *window() const override { return m_qtOwn->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return m_qtOwn->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return m_qtOwn->focusChild(); }
    QAccessibleInterface *parent() const override { return m_qtOwn->parent(); }
    QAccessibleInterface *child(int index) const override { return m_qtOwn->child(index); }
    int childCount() const override { return m_qtOwn->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_qtOwn->indexOfChild(child); }
    QString text(QAccessible::Text type) const override { return m_qtOwn->text(type); }
    void setText(QAccessible::Text type, const QString &text) override { m_qtOwn->setText(type, text); }
    QRect rect() const override { return m_qtOwn->rect(); }
    QColor foregroundColor() const override { return m_qtOwn->foregroundColor(); }
    QColor backgroundColor() const override { return m_qtOwn->backgroundColor(); }
    void virtual_hook(int id, void *data) override { m_qtOwn->virtual_hook(id, data); }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Qt answers with the first child under the point, the lowest in the
        // stacking order; the user sees the highest one that is in view.
        QAccessibleInterface *found = m_qtOwn->childAt(x, y);
        if (!found || isShowing(found->state()))
            return found;
        for (int index = childCount() - 1; index >= 0; --index) {
            QAccessibleInterface *candidate = child(index);
            if (candidate && candidate->isValid() && isShowing(candidate->state()) && candidate->rect().contains(x, y))
                return candidate;
        }
        return nullptr;
    }

    QAccessible::Role role() const override { return m_qtOwn->role(); }

    QAccessible::State state() const override
    {
        QAccessible::State state = m_qtOwn->state();
        const QWidget *widget = this->widget();
        if (widget && !state.invisible && isOutOfView(widget))
            state.offscreen = true;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override { return m_qtOwn->interface_cast(type); }

private:
    QWidget *widget() const { return qobject_cast<QWidget *>(object()); }

    QAccessibleInterface *m_qtOwn;
    QAccessible::Id m_qtOwnId;
};

// The widget whose interface the factories are asked for while this one
// stands aside, so that Qt makes its own.
QObject *standingAsideFor = nullptr;

QAccessibleInterface *amendedInterface(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType() || object == standingAsideFor)
        return nullptr;
    QObject *const outer = std::exchange(standingAsideFor, object);
    QAccessibleInterface *qtOwn = QAccessible::queryAccessibleInterface(object);
    standingAsideFor = outer;
    return qtOwn ? new AmendedInterface(qtOwn) : nullptr;
}

// The widget and all it holds.
void reportShowing(QWidget *widget)
{
    QAccessibleEvent event(widget, isOutOfView(widget) ? QAccessible::ObjectHide : QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
    for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child->isVisible())
            reportShowing(child);
}

}  // namespace

void installAccessibility()
{
    // Qt asks the factory installed last first: the amendments wrap
    // whatever interface a widget gets, a link's and a rule's included.
    QAccessible::installFactory(ownWidgetFactory);
    QAccessible::installFactory(amendedInterface);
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

void reportRestacked(const QWidget *raised)
{
    const QWidget *parent = raised->parentWidget();
    if (!parent || !QAccessible::isActive())
        return;
    for (QObject *sibling : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(sibling);
        if (widget && !widget->isWindow() && widget->isVisible() && widget->geometry().intersects(raised->geometry()))
            reportShowing(widget);
    }
}

void announce(const QString &message, QWidget *panel, QWidget *pressed)
{
    panel->setAccessibleDescription(message);
    QAccessibleEvent alert(panel, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    if (pressed)
        pressed->setAccessibleDescription(message);
}

}  // namespace kavo
