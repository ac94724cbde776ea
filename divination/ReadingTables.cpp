#include "ReadingTables.h"

#include "resources/Resources.h"

#include <array>

namespace kavo {

namespace {

constexpr std::array<const char *, 9> keywordLines = {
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

}  // namespace

Interpretation interpretationOf(int number)
{
    if (number < 1 || number > int(keywordLines.size()))
        return {};
    // The paragraphs are a few hundred characters each, one per line of
    // the resource, read once.
    static const QStringList lifePaths = textResourceLines(QStringLiteral("lifepath.txt"));
    const auto slot = std::size_t(number - 1);
    return {QString::fromLatin1(keywordLines.at(slot)), lifePaths.value(qsizetype(slot))};
}

}  // namespace kavo
