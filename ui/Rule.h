#pragma once

#include <QFrame>

namespace kavo {

// A coloured line that divides a window: decoration, which screen readers
// are told is a separator, not a frame to be named.
class Rule final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Rule)

public:
    Rule(const QString &name, const QColor &colour, QWidget *parent);
};

}  // namespace kavo
