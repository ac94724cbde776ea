#pragma once

#include <QString>

#include <variant>

namespace kavo {

// A press that threw die `die` (0 for the past, 1 the present, 2 the
// future) and showed `face`.
struct DieThrown
{
    int die = 0;
    int face = 0;
};

// A press that asked for the reading.
struct ReadingResult
{
    int number = 0;
    QString keywords;
    QString lifePath;
};

using PressOutcome = std::variant<DieThrown, ReadingResult>;

// One reading: three throws of the die, then the number they reduce to.
// Each press takes exactly one draw of the shared generator, the presses
// for the result included, whose draws change nothing.
class Reading final
{
public:
    static constexpr int diceCount = 3;  // the past, the present, the future

    PressOutcome press(float draw);
    void reset();

    int throwCount() const { return m_throwCount; }  // 0..diceCount
    int total() const { return m_total; }            // 0..18
    int number() const { return m_number; }          // 1..9 once computed, else 0

private:
    ReadingResult result();

    int m_throwCount = 0;
    int m_total = 0;
    int m_number = 0;
};

}  // namespace kavo
