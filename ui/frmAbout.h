#pragma once

#include <QDialog>

namespace kavo {

// The About box: shown modally, rebuilt for every showing.
class frmAbout final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmAbout)

public:
    explicit frmAbout(QWidget *parent = nullptr);
    ~frmAbout() override;
};

}  // namespace kavo
