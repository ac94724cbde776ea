#pragma once

#include <QList>
#include <QString>

namespace kavo::testing {

// What the reading of each number must say, written out once for every
// test that looks at a reading: the table test holds the app's tables to
// it, the reading and window tests the texts a reading carries and shows.
// The texts are typed in here, never taken from the app, so that a fault
// in the app's tables cannot agree with itself.
struct ExpectedReading
{
    int number;
    QString keywords;  // the keywords line, word for word
    // The life-path paragraph: its first and last sentences, whole, and its
    // length in characters. With both ends in place, the length is what
    // catches a fault between them: a middle sentence lost, doubled or cut
    // short, or a character too many or too few.
    QString lifePathFirstSentence;
    QString lifePathLastSentence;
    qsizetype lifePathLength;
};

// Readings 1..9, in order.
const QList<ExpectedReading> &expectedReadings();

// The reading of `number`, which must be 1..9.
const ExpectedReading &expectedReading(int number);

}  // namespace kavo::testing
