#pragma once

#include <QDate>

namespace kavo {

// Today's date, as the update reminder counts days.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;

protected:
    Clock() = default;
    Q_DISABLE_COPY_MOVE(Clock)
};

class SystemClock final : public Clock
{
public:
    SystemClock() = default;
    QDate today() const override { return QDate::currentDate(); }
};

}  // namespace kavo
