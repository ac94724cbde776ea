#pragma once

#include <QString>

#include <optional>

namespace kavo {

// The texts the refer-a-friend fields show while nothing is typed in them.
namespace ReferralPrompt {
inline QString yourName() { return QStringLiteral("Your Name"); }
inline QString yourEmail() { return QStringLiteral("Your Email Address"); }
inline QString yourMessage() { return QStringLiteral("Your Message"); }
inline QString friendName() { return QStringLiteral("Friend's Name"); }
inline QString friendEmail() { return QStringLiteral("Friend's Email Address"); }
}  // namespace ReferralPrompt

// How many characters each box of the form takes. The request reaches the
// browser as one command-line argument and the server as one request line,
// which servers commonly cap at 8 KiB: even a referral that fills every box
// with three-byte letters, each sent as nine characters, stays under 8,000.
namespace ReferralLimit {
inline constexpr int nameLength = 64;
inline constexpr int emailLength = 254;  // the longest address mail delivers
inline constexpr int messageLength = 200;
}  // namespace ReferralLimit

// Removes leading and trailing spaces (code 32) only; tabs and line breaks
// stay, unlike QString::trimmed().
QString trimSpaces(const QString &text);

// What the user asks to send to a friend, each value trimmed of spaces.
struct Referral
{
    QString yourName;
    QString yourEmail;
    QString yourMessage;
    QString friendName;
    QString friendEmail;

    // Trims each of the five texts as they stand in the form.
    static Referral fromFields(const QString &yourName, const QString &yourEmail, const QString &yourMessage,
                               const QString &friendName, const QString &friendEmail);

    friend bool operator==(const Referral &, const Referral &) = default;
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
