#include "Reading.h"

#include "Die.h"
#include "ReadingTables.h"
#include "Reduction.h"

#include <array>

namespace kavo {

namespace {

constexpr int diceInAReading = 3;

// The roll button always announces what its next press does.
constexpr std::array<const char *, diceInAReading> captionAfterThrow = {
    "Roll Dice 2 For Present", "Roll Dice 3 For Future", "&Get My Zizurizedu Vezidozido Result"};

}  // namespace

QString ReadingResult::numberLine() const
{
    return QStringLiteral("Your Zizurizedu Vezidozido Number is ") + QString::number(number);
}

QString Reading::firstCaption()
{
    return QStringLiteral("Roll Dice 1 For Past");
}

PressOutcome Reading::press(float draw)
{
    const int face = faceForDraw(draw);
    if (m_throwCount >= diceInAReading)
        return result();  // the draw is used up all the same
    const DieThrown thrown{m_throwCount, face,
                           QString::fromLatin1(captionAfterThrow.at(std::size_t(m_throwCount)))};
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
    m_number = reduceToDigit(m_total);
    Interpretation meaning = interpretationOf(m_number);
    return {m_number, std::move(meaning.keywords), std::move(meaning.lifePath)};
}

}  // namespace kavo
