/*
 * Checks and encodes a refer-a-friend request. The constructor trims spaces from the five texts
 * once. firstProblem() then checks the two addresses before the five values, and requestAddress()
 * percent-encodes each value into the query of the refer-a-friend page. overflow() works apart
 * from these, measuring a field's text in grapheme clusters and UTF-8 bytes against a FieldLimit.
 * The prompts use Referral's tr context, so they match what the fields show in the user's
 * language.
 */
#include "Referral.h"

#include "PageCatalogue.h"

#include <QList>
#include <QTextBoundaryFinder>
#include <QUrl>

#include <algorithm>

namespace kavo {

namespace ReferralPrompt {
QString yourName() { return Referral::tr("Your Name"); }
QString yourEmail() { return Referral::tr("Your Email Address"); }
QString yourMessage() { return Referral::tr("Your Message"); }
QString friendName() { return Referral::tr("Friend's Name"); }
QString friendEmail() { return Referral::tr("Friend's Email Address"); }
}  // namespace ReferralPrompt

namespace {

bool isMissing(const QString &value, const QString &prompt)
{
    return value.isEmpty() || value == prompt;
}

bool looksLikeAnAddress(const QString &address)
{
    return address.contains(QLatin1Char('@')) && address.contains(QLatin1Char('.'));
}

QString encoded(const QString &value)
{
    // toPercentEncoding escapes the UTF-8 bytes of everything except unreserved letters, digits
    // and -._~, so "a&b" becomes "a%26b".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace

QString trimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only code 32 is stripped; a text of spaces alone meets first == last and gives an empty
    // result.
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

TextRange overflow(const QString &text, FieldLimit limit, qsizetype insertionEnd)
{
    // Where each character as the user sees it begins, and the text's end.
    QList<qsizetype> bounds{0};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1)
        bounds.append(finder.position());
    // The finder may not report the text's end as a boundary, so it is added; bounds then always
    // runs from 0 to text.size(), and an empty text gives {0} and zero characters.
    if (bounds.constLast() != text.size())
        bounds.append(text.size());

    qsizetype characters = bounds.size() - 1;
    qsizetype bytes = text.toUtf8().size();
    const auto fits = [&] { return characters <= limit.characters && bytes <= limit.bytes; };
    if (fits())
        return {};

    // insertionEnd is clamped into the text, then the last boundary not after it is taken, so an
    // end inside a character falls back to that character's start; bounds[0] is 0, so one always
    // exists.
    const auto end = std::prev(std::upper_bound(bounds.cbegin(), bounds.cend(), std::clamp<qsizetype>(insertionEnd, 0, text.size())));
    auto start = end;
    // Steps back one character at a time, taking its count and UTF-8 bytes off the totals. For
    // example, "abcde" with limit {3, 12} and insertionEnd 5 moves start from 5 to 4 to 3 and
    // returns {3, 5}, cutting "de".
    while (!fits() && start != bounds.cbegin()) {
        --start;
        --characters;
        bytes -= QStringView(text).sliced(*start, *std::next(start) - *start).toUtf8().size();
    }
    if (fits())
        return {*start, *end};
    // Removing everything before insertionEnd was not enough, so the text was already too long;
    // the retry measures back from the text's end instead.
    return overflow(text, limit, text.size());
}

Referral::Referral(const QString &yourName, const QString &yourEmail, const QString &yourMessage,
                   const QString &friendName, const QString &friendEmail)
    : m_yourName(trimSpaces(yourName))
    , m_yourEmail(trimSpaces(yourEmail))
    , m_yourMessage(trimSpaces(yourMessage))
    , m_friendName(trimSpaces(friendName))
    , m_friendEmail(trimSpaces(friendEmail))
{
}

std::optional<QString> firstProblem(const Referral &referral)
{
    const QString &yours = referral.yourEmail();
    const QString &friends = referral.friendEmail();
    if (yours == friends)
        return Referral::tr("Please Enter Distinct Email Addresses");
    if (!looksLikeAnAddress(yours) || !looksLikeAnAddress(friends))
        return Referral::tr("Please Enter Proper Email Address");

    if (isMissing(referral.yourName(), ReferralPrompt::yourName()))
        return Referral::tr("Please Enter Your Name");
    if (isMissing(referral.yourEmail(), ReferralPrompt::yourEmail()))
        return Referral::tr("Please Enter Your Email");
    if (isMissing(referral.yourMessage(), ReferralPrompt::yourMessage()))
        return Referral::tr("Please Enter Your Message");
    if (isMissing(referral.friendName(), ReferralPrompt::friendName()))
        return Referral::tr("Please Enter Your Friend's Name");
    if (isMissing(referral.friendEmail(), ReferralPrompt::friendEmail()))
        return Referral::tr("Please Enter Your Friend's Email");
    return std::nullopt;
}

QString requestAddress(const Referral &referral)
{
    // The five typed values go in form order as taf1 to taf5, and the product's home page follows
    // as taf6 without percent-encoding.
    return PageCatalogue::referAFriendPage() + QLatin1Char('?')
        + QLatin1String("taf1=") + encoded(referral.yourName())
        + QLatin1String("&taf2=") + encoded(referral.yourEmail())
        + QLatin1String("&taf3=") + encoded(referral.yourMessage())
        + QLatin1String("&taf4=") + encoded(referral.friendName())
        + QLatin1String("&taf5=") + encoded(referral.friendEmail())
        + QLatin1String("&taf6=") + PageCatalogue::productHomePage();
}

}  // namespace kavo
