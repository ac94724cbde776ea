/*
 * Fills the shared keyword and life-path tables, with reading number n in slot n - 1. Keywords
 * come from a fixed list compiled into the code; life-path paragraphs are read line by line from a
 * text resource. Each call overwrites slots 0..8 and leaves slot 9 as it was.
 */
#include "modNumerologyDivination.h"

#include "Resources.h"

namespace kavo::modNumerologyDivination {

void LoadDivinationTables()
{
    static const std::array<const char *, 9> keywords = {
        "New beginnings, Innovative, Initiate, Determination, Passion.",
        "New Lessons, Relationships, Success, Happiness, Balance.",
        "Adventure, Learning, Positivity, Creativity, Intelligence.",
        "Ideas, Calmness, Tranquility, Growth, Responsibility, Relaxation, Abundance, Prosperity.",
        "Freedom, Changes, Choices, Growth, Patience, Tranquility.",
        "Wisdom, Intuition, Creativity, Imagination, Power.",
        "Magic, Creativity, Inner Work, Vision, Spirituality.",
        "Changes, Innovation, Stability, Balance, Justice.",
        "Love, Strength, Wisdom, Wealth, Power.",
    };
    // at() throws on a bad index; slots 0..8 all lie within the ten-slot array.
    for (std::size_t slot = 0; slot < keywords.size(); ++slot)
        strKeywords.at(slot) = QString::fromLatin1(keywords.at(slot));

    // value() gives an empty string past the last line, so a resource with fewer than nine lines
    // leaves the later slots empty instead of failing.
    const QStringList paragraphs = textResourceLines(QStringLiteral("lifepath.txt"));
    for (std::size_t slot = 0; slot < 9; ++slot)
        strLifePath.at(slot) = paragraphs.value(qsizetype(slot));
}

}  // namespace kavo::modNumerologyDivination
