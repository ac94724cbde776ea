/*
 * Holds the expected texts of the nine readings in one table built on first use, and looks one up
 * by its number. The lookup goes by position, not by the number field, so the table must stay in
 * order, with the row for n at index n-1.
 */
#include "ExpectedReadings.h"

#include <QtGlobal>

namespace kavo::testing {

const QList<ExpectedReading> &expectedReadings()
{
    // A function-local static is built once, on the first call, and lives to the end of the
    // program, so the references both functions hand out stay valid and every caller sees the same
    // rows. Each row holds the number, the keywords line, the first and last sentences of the
    // life-path paragraph, and that paragraph's length in characters.
    static const QList<ExpectedReading> readings = {
        {1, QStringLiteral("New beginnings, Innovative, Initiate, Determination, Passion."),
         QStringLiteral("Your main purpose should be attaining independency."),
         QStringLiteral("Finish what you begin before chasing the next idea, share credit freely, and let trusted "
                        "people help you; real independence grows stronger, not weaker, when it is shared."),
         656},
        {2, QStringLiteral("New Lessons, Relationships, Success, Happiness, Balance."),
         QStringLiteral("Usually you are creative and follow certain protocols."),
         QStringLiteral("Ask for what you need, trust your intuition, and remember that your gentle influence is a "
                        "real strength, not a weakness to apologise for."),
         515},
        {3, QStringLiteral("Adventure, Learning, Positivity, Creativity, Intelligence."),
         QStringLiteral("You are entertainers, optimists and very creative."),
         QStringLiteral("Let your joy be sincere rather than a mask, and your creative voice will carry much further "
                        "than you expect."),
         571},
        {4,
         QStringLiteral("Ideas, Calmness, Tranquility, Growth, Responsibility, Relaxation, Abundance, Prosperity."),
         QStringLiteral("The Life Path 4 produces the most reliable, practical, and down-to-earth of individuals; "
                        "the keystone members of society."),
         QStringLiteral("When you combine your patience with a little flexibility, the foundations you lay will "
                        "support not only you but your family and community."),
         572},
        {5, QStringLiteral("Freedom, Changes, Choices, Growth, Patience, Tranquility."),
         QStringLiteral("Generally people with 5 are very multitalented, bold, and progressive."),
         QStringLiteral("Choose a few commitments worth keeping, and you will find that stability gives your "
                        "adventures meaning instead of taking it away."),
         627},
        {6, QStringLiteral("Wisdom, Intuition, Creativity, Imagination, Power."),
         QStringLiteral("The Life Path 6 indicates that you have a strong sense of responsibility."),
         QStringLiteral("Learn to receive as you give, and let others grow in their own way; your love becomes "
                        "wiser when it is also free."),
         588},
        {7, QStringLiteral("Magic, Creativity, Inner Work, Vision, Spirituality."),
         QStringLiteral("You tend to be calm and affectionate by nature."),
         QStringLiteral("Wisdom shared becomes wisdom tested."), 425},
        {8, QStringLiteral("Changes, Innovation, Stability, Balance, Justice."),
         QStringLiteral("You are very materialistic and are focused on learning the ways to fulfill these needs."),
         QStringLiteral("Always remember that abundance is meant to flow, and that what you give back often returns "
                        "to you."),
         537},
        {9, QStringLiteral("Love, Strength, Wisdom, Wealth, Power."),
         QStringLiteral("People with number 9 are generous, loving and have an inborn drive to serve the humankind."),
         QStringLiteral("Your compassion is greatest when it includes yourself."), 445},
    };
    return readings;
}

const ExpectedReading &expectedReading(int number)
{
    const QList<ExpectedReading> &readings = expectedReadings();
    // Anything outside 1..9, such as 0 or 10, ends the whole test run through qFatal instead of
    // returning a row, so no test goes on with a reading that does not exist.
    if (number < 1 || number > readings.size())
        qFatal("no expected reading for number %d", number);
    // Numbers start at one and the list at zero: expectedReading(8) returns readings.at(7), the
    // row whose number field is 8.
    return readings.at(number - 1);
}

}  // namespace kavo::testing
