#pragma once

#include "web/PageOpener.h"

#include <QDialog>

namespace kavo {

class Platform;

// The About box (frmAbout): shown modally and built afresh for every
// showing. OK closes it, and so do Enter and Esc.
class AboutDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutDialog)

public:
    explicit AboutDialog(Platform &platform, QWidget *parent = nullptr);
    ~AboutDialog() override;

private:
    PageOpener m_pages;
};

}  // namespace kavo
