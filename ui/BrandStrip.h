#pragma once

#include <QGroupBox>

namespace kavo {

class LinkLabel;

// The black strip at the foot of the main window (fraFullBrand). Its two
// link labels lie on exactly the same spot with opaque backgrounds, so
// only the one in front is seen and takes the click.
class BrandStrip final : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BrandStrip)

public:
    explicit BrandStrip(QWidget *parent);

    LinkLabel *coBrandLabel() const { return m_coBrand; }
    LinkLabel *fullBrandLabel() const { return m_fullBrand; }

private:
    LinkLabel *m_coBrand = nullptr;
    LinkLabel *m_fullBrand = nullptr;
};

}  // namespace kavo
