/*
 * Each press turns its draw into a face and adds it to the total until three dice are down; after
 * that, every press returns the reduced number with its texts, and reset rewinds the throws.
 */
#include "Reading.h"

#include "Die.h"
#include "ReadingTables.h"
#include "Reduction.h"

namespace kavo {

PressOutcome Reading::press(float draw)
{
    const int face = faceForDraw(draw);
    if (m_throwCount >= diceCount)
        return result();  // the draw is used up all the same
    const DieThrown thrown{m_throwCount, face};
    m_total += face;
    ++m_throwCount;
    return thrown;
}

void Reading::reset()
{
    m_throwCount = 0;
    m_total = 0;
}

ReadingResult Reading::result()
{
    // The total stops changing after the third throw, so every later press gives the same number.
    m_number = reduceToDigit(m_total);
    Interpretation meaning = interpretationOf(m_number);
    return {m_number, std::move(meaning.keywords), std::move(meaning.lifePath)};
}

}  // namespace kavo
