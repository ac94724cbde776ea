#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace kavo {

// The texts the refer-a-friend fields show while nothing is typed in them,
// in the user's language: a field that still holds its prompt is empty.
namespace ReferralPrompt {
QString yourName();
QString yourEmail();
QString yourMessage();
QString friendName();
QString friendEmail();
}  // namespace ReferralPrompt

// How much a box of the form takes: characters as the user sees them (a
// letter with its accents, an emoji, a flag: one each), and bytes once sent
// as UTF-8, so that no character, however many code points it joins, can
// make the request too long.
struct FieldLimit
{
    int characters;
    int bytes;
};

// The request reaches the browser as one command-line argument and the
// server as one request line, which servers commonly cap at 8 KiB: a
// referral that fills every box to its bytes, each sent as three
// characters, stays under 6,000.
namespace ReferralLimit {
inline constexpr int nameLength = 64;
inline constexpr int emailLength = 254;
inline constexpr int messageLength = 200;
// Any 64 letters or emoji of one code point (four bytes at most) fit.
inline constexpr FieldLimit name{nameLength, 4 * nameLength};
// Mail delivers an address of 254 bytes at the most: 254 plain letters,
// fewer in scripts that take more bytes.
inline constexpr FieldLimit email{emailLength, emailLength};
inline constexpr FieldLimit message{messageLength, 4 * messageLength};
}  // namespace ReferralLimit

// A stretch of a text, from `start` up to but not including `end`.
struct TextRange
{
    qsizetype start = 0;
    qsizetype end = 0;

    bool isEmpty() const { return start == end; }
    friend bool operator==(const TextRange &, const TextRange &) = default;
};

// What must go from `text`, into which something was just typed or pasted
// ending at `insertionEnd`, to bring it within `limit`: whole characters as
// the user sees them, from the end of what was inserted backwards, so that
// what stood before and after it stays. Where the text was too long before
// (a limit set later), it is cut from its end. Empty when it fits.
TextRange overflow(const QString &text, FieldLimit limit, qsizetype insertionEnd);

// Removes leading and trailing spaces (code 32) only; tabs and line breaks
// stay, unlike QString::trimmed().
QString trimSpaces(const QString &text);

// What the user asks to send to a friend: the five texts of the form,
// each trimmed of spaces once, here.
class Referral
{
    // The prompts and the problems are said in the user's language.
    Q_DECLARE_TR_FUNCTIONS(kavo::Referral)

public:
    Referral() = default;
    Referral(const QString &yourName, const QString &yourEmail, const QString &yourMessage,
             const QString &friendName, const QString &friendEmail);

    const QString &yourName() const { return m_yourName; }
    const QString &yourEmail() const { return m_yourEmail; }
    const QString &yourMessage() const { return m_yourMessage; }
    const QString &friendName() const { return m_friendName; }
    const QString &friendEmail() const { return m_friendEmail; }

    friend bool operator==(const Referral &, const Referral &) = default;

private:
    QString m_yourName;
    QString m_yourEmail;
    QString m_yourMessage;
    QString m_friendName;
    QString m_friendEmail;
};

// The message for the first problem of a referral, if it has one: first
// the two addresses (distinct, then an "@" and a "." in each), then each
// value in form order, refused when empty or still its prompt.
std::optional<QString> firstProblem(const Referral &referral);

// The request address for a referral. Each value is percent-encoded as
// UTF-8, so that "&taf6=", "#" or a line break typed into a field can
// neither rewrite nor cut the request.
QString requestAddress(const Referral &referral);

}  // namespace kavo
