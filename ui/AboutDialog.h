#pragma once

#include <QDialog>

namespace kavo {

// The About box (frmAbout): shown modally and built afresh for every
// showing. OK closes it, and so do Enter and Esc.
class AboutDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutDialog)

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;
};

}  // namespace kavo
