#pragma once

#include <QWidget>

namespace kavo {

// A plain area whose children lie on top of one another, the one in front
// hiding those behind it. Screen readers are told only of the children in
// view and of the one holding the focus (see Accessibility.h).
class LayeredArea final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LayeredArea)

public:
    using QWidget::QWidget;
};

}  // namespace kavo
