#pragma once

#include "CheckedInt16.h"
#include "Form.h"

#include <QPointer>

namespace kavo {

class frmMain;

// The hidden window whose load is the app's start-up and whose unload ends
// it. It is never shown.
class frmStartup final : public Form
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmStartup)

public:
    explicit frmStartup(QWidget *parent = nullptr);
    ~frmStartup() override;

    void Form_Load();
    void CoBrand_Randomize();

    CheckedInt16 intCoBrandRandomNumber;

protected:
    void Form_Unload() override;

private:
    void refuseSecondCopy();
    void showMainWindow();

    QPointer<frmMain> m_main;
};

}  // namespace kavo
