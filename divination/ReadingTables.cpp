#include "ReadingTables.h"

#include <QCoreApplication>

#include <array>

namespace kavo {

namespace {

// The texts of a reading, by number. Keywords are a list of words and
// short phrases; each life path is a paragraph spoken to the reader.
constexpr std::array<const char *, 9> keywordLines = {
    //: Keywords of reading number 1: a list ending in a full stop.
    QT_TRANSLATE_NOOP("kavo::Interpretation", "New beginnings, Innovative, Initiate, Determination, Passion."),
    //: Keywords of reading number 2: a list ending in a full stop.
    QT_TRANSLATE_NOOP("kavo::Interpretation", "New Lessons, Relationships, Success, Happiness, Balance."),
    //: Keywords of reading number 3: a list ending in a full stop.
    QT_TRANSLATE_NOOP("kavo::Interpretation", "Adventure, Learning, Positivity, Creativity, Intelligence."),
    //: Keywords of reading number 4: a list ending in a full stop.
    QT_TRANSLATE_NOOP("kavo::Interpretation", "Ideas, Calmness, Tranquility, Growth, Responsibility, Relaxation, Abundance, Prosperity."),
    //: Keywords of reading number 5: a list ending in a full stop.
    QT_TRANSLATE_NOOP("kavo::Interpretation", "Freedom, Changes, Choices, Growth, Patience, Tranquility."),
    //: Keywords of reading number 6: a list ending in a full stop.
    QT_TRANSLATE_NOOP("kavo::Interpretation", "Wisdom, Intuition, Creativity, Imagination, Power."),
    //: Keywords of reading number 7: a list ending in a full stop.
    QT_TRANSLATE_NOOP("kavo::Interpretation", "Magic, Creativity, Inner Work, Vision, Spirituality."),
    //: Keywords of reading number 8: a list ending in a full stop.
    QT_TRANSLATE_NOOP("kavo::Interpretation", "Changes, Innovation, Stability, Balance, Justice."),
    //: Keywords of reading number 9: a list ending in a full stop.
    QT_TRANSLATE_NOOP("kavo::Interpretation", "Love, Strength, Wisdom, Wealth, Power."),
};

constexpr std::array<const char *, 9> lifePaths = {
    //: Life path of reading number 1: one paragraph, addressing the reader.
    QT_TRANSLATE_NOOP("kavo::Interpretation",
                      "Your main purpose should be attaining independency. You are a natural starter, happiest "
                      "when you can set your own direction without waiting for permission. Your courage, "
                      "drive and original ideas make you a capable leader, and others often look to you "
                      "when a first step has to be taken. The same strength can turn into stubbornness, "
                      "impatience or a habit of dismissing advice that did not come from you. Learn to "
                      "tell the difference between standing on your own feet and standing alone. Finish "
                      "what you begin before chasing the next idea, share credit freely, and let trusted "
                      "people help you; real independence grows stronger, not weaker, when it is shared."),
    //: Life path of reading number 2: one paragraph, addressing the reader.
    QT_TRANSLATE_NOOP("kavo::Interpretation",
                      "Usually you are creative and follow certain protocols. You are the peacemaker, sensitive "
                      "to moods and gifted at bringing people together. Cooperation comes easily to you, "
                      "and your patience and tact make you a valued partner at home. Your challenge is "
                      "that you may hide your own wishes to keep the peace, or take criticism far too personally. "
                      "Do not mistake silence for harmony. Ask for what you need, trust your intuition, "
                      "and remember that your gentle influence is a real strength, not a weakness to apologise "
                      "for."),
    //: Life path of reading number 3: one paragraph, addressing the reader.
    QT_TRANSLATE_NOOP("kavo::Interpretation",
                      "You are entertainers, optimists and very creative. Words, music and humour come "
                      "naturally to you, and you have a rare gift for lifting the spirits of people around "
                      "you. Your warmth draws friends easily and your imagination is rarely short of ideas. "
                      "The difficulty is focus: you may scatter your talents over too many projects, or "
                      "avoid unpleasant feelings by staying on the surface. Choose one or two ways of expressing "
                      "yourself and develop them with discipline. Let your joy be sincere rather than a "
                      "mask, and your creative voice will carry much further than you expect."),
    //: Life path of reading number 4: one paragraph, addressing the reader.
    QT_TRANSLATE_NOOP("kavo::Interpretation",
                      "The Life Path 4 produces the most reliable, practical, and down-to-earth of individuals; "
                      "the keystone members of society. You build things that last, step by step, and you "
                      "value honesty, order and hard work. People trust you because you keep your word. "
                      "Yet your love of routine can make you rigid, suspicious of change or too hard on "
                      "yourself and on others. Allow room for rest and play, and accept that plans sometimes "
                      "have to bend. When you combine your patience with a little flexibility, the foundations "
                      "you lay will support not only you but your family and community."),
    //: Life path of reading number 5: one paragraph, addressing the reader.
    QT_TRANSLATE_NOOP("kavo::Interpretation",
                      "Generally people with 5 are very multitalented, bold, and progressive. You crave "
                      "freedom, variety and adventure, and you learn best by experiencing the world directly. "
                      "Travel, new people and ideas keep you alive, and your quick mind adapts to almost "
                      "any situation. Your charm and curiosity open many doors. The danger lies in restlessness: "
                      "you may leave commitments half kept, jump from one excitement to another, or indulge "
                      "the senses. True freedom comes from self-mastery, not from running away. Choose "
                      "a few commitments worth keeping, and you will find that stability gives your adventures "
                      "meaning instead of taking it away."),
    //: Life path of reading number 6: one paragraph, addressing the reader.
    QT_TRANSLATE_NOOP("kavo::Interpretation",
                      "The Life Path 6 indicates that you have a strong sense of responsibility. You are "
                      "a natural caretaker, devoted to family, friends and community, and you feel most "
                      "fulfilled when you are nurturing or healing others. Beauty and harmony in your surroundings "
                      "matter to you. Your challenge is to care without controlling, and to give without "
                      "expecting perfection in return. You may carry other people's burdens until you're "
                      "exhausted, or judge those who fail to meet your ideals. Learn to receive as you "
                      "give, and let others grow in their own way; your love becomes wiser when it is also "
                      "free."),
    //: Life path of reading number 7: one paragraph, addressing the reader.
    QT_TRANSLATE_NOOP("kavo::Interpretation",
                      "You tend to be calm and affectionate by nature. Beneath that calm lies a searching "
                      "mind that wants to understand the hidden causes of things. You need solitude to "
                      "study and reflect, and your insight can be remarkably deep. The risk is that you "
                      "withdraw too far, become secretive or doubt everyone. Trust your intuition as much "
                      "as your analysis, and let a few people into your inner world. Wisdom shared becomes "
                      "wisdom tested."),
    //: Life path of reading number 8: one paragraph, addressing the reader.
    QT_TRANSLATE_NOOP("kavo::Interpretation",
                      "You are very materialistic and are focused on learning the ways to fulfill these "
                      "needs. Ambition, authority and a talent for organisation give you the power to build "
                      "success in business and public life. You understand money and influence, and you "
                      "are not afraid of responsibility. Your challenge is balance: work can swallow your "
                      "relationships, and success can become a measure of your worth. Use your power wisely, "
                      "fairly and generously. Always remember that abundance is meant to flow, and that "
                      "what you give back often returns to you."),
    //: Life path of reading number 9: one paragraph, addressing the reader.
    QT_TRANSLATE_NOOP("kavo::Interpretation",
                      "People with number 9 are generous, loving and have an inborn drive to serve the "
                      "humankind. You see the larger picture and feel the suffering of others deeply, which "
                      "makes you a natural humanitarian or teacher. Your tolerance and idealism inspire "
                      "others. Yet you may struggle to let go of the past, or give so much that you neglect "
                      "your own needs. Learn to release what has ended with grace. Your compassion is greatest "
                      "when it includes yourself."),
};

}  // namespace

Interpretation interpretationOf(int number)
{
    if (number < 1 || number > int(keywordLines.size()))
        return {};
    // In the user's language, as the translation loaded at start-up has it.
    const auto slot = std::size_t(number - 1);
    return {QCoreApplication::translate("kavo::Interpretation", keywordLines.at(slot)),
            QCoreApplication::translate("kavo::Interpretation", lifePaths.at(slot))};
}

}  // namespace kavo
