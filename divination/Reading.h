#pragma once

#include <QString>

#include <variant>

namespace kavo {

// A press that threw die `die` (0 for the past, 1 the present, 2 the
// future) and the caption that announces the next press.
struct DieThrown
{
    int die = 0;
    int face = 0;
    QString nextCaption;
};

// A press that asked for the reading.
struct ReadingResult
{
    int number = 0;
    QString keywords;
    QString lifePath;

    QString numberLine() const;  // "Your Zizurizedu Vezidozido Number is 8"
};

using PressOutcome = std::variant<DieThrown, ReadingResult>;

// One reading: three throws of the die, then the number they reduce to.
// Each press takes exactly one draw of the shared generator, the presses
// for the result included, whose draws change nothing.
class Reading final
{
public:
    // The caption of the roll button before the first throw.
    static QString firstCaption();

    PressOutcome press(float draw);
    void reset();

    int throwCount() const { return m_throwCount; }  // 0..3
    int total() const { return m_total; }            // 0..18
    int number() const { return m_number; }          // 1..9 once computed, else 0

private:
    ReadingResult result();

    int m_throwCount = 0;
    int m_total = 0;
    int m_number = 0;
};

}  // namespace kavo
