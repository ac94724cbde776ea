#pragma once

#include <QList>
#include <QWidget>

namespace kavo {

// A top-level window of the app. Loaded forms are kept in one collection
// (visible or hidden), and unloading a form runs its Form_Unload exactly
// once before the window is destroyed, however often it is asked.
class Form : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form)

public:
    enum class Position { AsPlaced, CentreScreen };
    explicit Form(const QString &name, QWidget *parent = nullptr, Position position = Position::AsPlaced);
    ~Form() override;

    void unload();
    bool isUnloading() const { return m_unloading; }

    static QList<Form *> openForms();
    static Form *find(const QString &name);

protected:
    virtual void Form_Unload() {}
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Position m_position;
    bool m_shownBefore = false;
    bool m_unloading = false;
};

// Unloads every open form, then ends the process. Nested calls from unload
// handlers finish the job; the outer call then stops.
void unloadAllFormsAndEnd();

// Tests run many shutdowns in one process.
void restartProcessForTesting();

}  // namespace kavo
