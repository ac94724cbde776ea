#pragma once

#include <QtGlobal>

namespace kavo {

// The one random sequence of the process: the dice, the brand label and
// the closing paragraph all draw from it.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    // Starts a new sequence from the clock.
    virtual void reseed() = 0;
    // The next draw r, 0 <= r < 1.
    virtual float nextDraw() = 0;

protected:
    RandomSource() = default;
    Q_DISABLE_COPY_MOVE(RandomSource)
};

}  // namespace kavo
