/*
 * Declares the window where a reading is shown, built as a Form with a menu bar, a strip of
 * branding link labels, a roll panel of three dice frames each with a picture label, a result
 * panel of three labels, and proceed and back buttons. Every widget pointer and every slot of the
 * three-element arrays starts null, and the private create and show methods do the building and
 * updating. The menu bar and the two brand labels are handed out to other code through read-only
 * accessors.
 */
#pragma once

#include "Form.h"
#include "Lifecycle.h"

#include <array>

QT_FORWARD_DECLARE_CLASS(QAction)
QT_FORWARD_DECLARE_CLASS(QFrame)
QT_FORWARD_DECLARE_CLASS(QGroupBox)
QT_FORWARD_DECLARE_CLASS(QLabel)
QT_FORWARD_DECLARE_CLASS(QMenu)
QT_FORWARD_DECLARE_CLASS(QMenuBar)
QT_FORWARD_DECLARE_CLASS(QPushButton)

namespace kavo {

class LinkLabel;

// The window where the reading takes place.
class frmMain final : public Form
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmMain)

public:
    // The Lifecycle is taken by value, separately from the Qt parent widget.
    explicit frmMain(Lifecycle lifecycle, QWidget *parent = nullptr);
    ~frmMain() override;

    void cmdProceed_Click();
    void cmdBack_Click();

    // These return the stored pointer as it stands, which is null until the control is assigned,
    // so callers must not assume a widget exists.
    QMenuBar *menuBar() const { return m_menuBar; }
    LinkLabel *lblCobrand() const { return m_lblCobrand; }
    LinkLabel *lblFullBrand() const { return m_lblFullBrand; }

protected:
    void Form_Load();
    void Form_Unload() override;

private:
    void createControls(QWidget *client);
    void createRollPanel(QWidget *client);
    void createResultPanel(QWidget *client);
    void createBrandStrip(QWidget *client);
    void createMenus();
    void setTabOrder();

    void resetReading();
    void showFace(int die, int face);
    void showResult();
    void mnuAbout_Click();

    Lifecycle m_lifecycle;

    QMenuBar *m_menuBar = nullptr;
    LinkLabel *m_label14 = nullptr;
    QGroupBox *m_fraFullBrand = nullptr;
    LinkLabel *m_lblCobrand = nullptr;
    LinkLabel *m_lblFullBrand = nullptr;
    QGroupBox *m_fraMain = nullptr;
    // The {} initialiser makes all three slots of each array null, not indeterminate.
    std::array<QGroupBox *, 3> m_fraDice{};
    std::array<QLabel *, 3> m_picDice{};
    QPushButton *m_cmdProceed = nullptr;
    QGroupBox *m_fraResult = nullptr;
    std::array<QLabel *, 3> m_lblResult{};
    QPushButton *m_cmdBack = nullptr;
};

}  // namespace kavo
