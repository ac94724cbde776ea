#pragma once

#include <QString>

namespace kavo {

// What a reading number means: a line of keywords and a life-path
// paragraph.
struct Interpretation
{
    QString keywords;
    QString lifePath;
};

// The interpretation of reading number 1..9; both texts are empty for any
// other number.
Interpretation interpretationOf(int number);

}  // namespace kavo
