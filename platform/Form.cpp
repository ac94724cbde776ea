/*
 * Keeps every live Form in one registry: the constructor adds it, the destructor removes it.
 * unload() marks a form so that openForms() skips it while deletion is pending.
 * unloadAllFormsAndEnd() unloads a snapshot of the open forms, then sets the process-wide flag
 * that carryOn() checks before each step.
 */
#include "Form.h"

#include "CarryOn.h"
#include "Platform.h"

#include <QCloseEvent>
#include <QPointer>
#include <QScreen>

namespace kavo {

namespace {
// A function-local static, so the list exists before the first form is constructed.
QList<Form *> &loadedForms()
{
    static QList<Form *> forms;
    return forms;
}
bool ended = false;
}  // namespace

bool processEnded()
{
    return ended;
}

Form::Form(const QString &name, QWidget *parent, Position position)
    : QWidget(parent, Qt::Window)
    , m_position(position)
{
    setObjectName(name);
    loadedForms().append(this);
}

Form::~Form()
{
    loadedForms().removeAll(this);
}

QList<Form *> Form::openForms()
{
    QList<Form *> open;
    for (Form *form : loadedForms())
        if (!form->m_unloading)
            open.append(form);
    return open;
}

Form *Form::find(const QString &name)
{
    for (Form *form : openForms())
        if (form->objectName() == name)
            return form;
    return nullptr;
}

void Form::unload()
{
    if (m_unloading)
        return;
    m_unloading = true;
    // An exception from Form_Unload is swallowed, so hide() and deleteLater() still run.
    carryOn([this] { Form_Unload(); });
    hide();
    // Deferred: unload is often called from inside this window's own event
    // handlers.
    deleteLater();
}

void Form::closeEvent(QCloseEvent *event)
{
    unload();
    event->accept();
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Centring happens on the first show only, so a window shown again keeps its place.
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    if (m_position == Position::CentreScreen && screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
    }
}

void unloadAllFormsAndEnd()
{
    if (ended)
        return;
    // Guarded pointers, because an unload handler may delete other forms; those become null and
    // are skipped.
    QList<QPointer<Form>> open;
    for (Form *form : Form::openForms())
        open.append(form);
    for (const QPointer<Form> &form : open) {
        if (ended)
            return;  // a nested call from an unload handler finished the job
        if (form)
            carryOn([&form] { form->unload(); });
    }
    if (ended)
        return;
    // Set before ending, so any re-entrant call returns at once.
    ended = true;
    platform().endProcess();
}

void restartProcessForTesting()
{
    ended = false;
}

}  // namespace kavo
