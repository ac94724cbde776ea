/*
 * Validates and sends the tell-a-friend request from five namespace-wide strings that must be
 * filled before SubmitTellAFriend() runs. That function checks them with missingValueProblem() and
 * shows the first problem in a message box. Otherwise it builds the request from trimmed copies,
 * stores it in TellAFriendURL and opens it through modHelp::OpenWebPage(). The problem messages
 * here are fixed English texts, not translated.
 */
#include "modTellAFriend.h"

#include "PageCatalogue.h"
#include "Platform.h"
#include "Resources.h"
#include "Trim.h"
#include "modHelpPages.h"

#include <QUrl>

namespace kavo::modTellAFriend {

namespace {

bool isMissing(const QString &value, const QString &prompt)
{
    // Trimming before the comparison means a field holding only spaces, or its prompt padded with
    // spaces, counts as missing.
    const QString trimmed = trimSpaces(value);
    return trimmed.isEmpty() || trimmed == prompt;
}

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

}  // namespace

void showProblem(const QString &message)
{
    platform().messageBox(message, MessageButtons::Ok, MessageIcon::Critical, applicationTitle());
}

std::optional<QString> addressProblem(const QString &yourEmail, const QString &friendEmail)
{
    const QString yours = trimSpaces(yourEmail);
    const QString friends = trimSpaces(friendEmail);
    if (yours == friends)
        return QStringLiteral("Please Enter Distinct Email Addresses");
    // Both addresses are tested for '@' before either is tested for '.', and either failure gives
    // the same message.
    if (!yours.contains(QLatin1Char('@')) || !friends.contains(QLatin1Char('@')))
        return QStringLiteral("Please Enter Proper Email Address");
    if (!yours.contains(QLatin1Char('.')) || !friends.contains(QLatin1Char('.')))
        return QStringLiteral("Please Enter Proper Email Address");
    return std::nullopt;
}

std::optional<QString> missingValueProblem()
{
    // The values are checked in form order and only the first gap is reported, so an empty name
    // hides an empty message.
    if (isMissing(YourName, promptYourName))
        return QStringLiteral("Please Enter Your Name");
    if (isMissing(YourEmail, promptYourEmail))
        return QStringLiteral("Please Enter Your Email");
    if (isMissing(YourMessage, promptYourMessage))
        return QStringLiteral("Please Enter Your Message");
    if (isMissing(FriendName, promptFriendName))
        return QStringLiteral("Please Enter Your Friend's Name");
    if (isMissing(FriendEmail, promptFriendEmail))
        return QStringLiteral("Please Enter Your Friend's Email");
    return std::nullopt;
}

QString requestAddress(const QString &yourName, const QString &yourEmail,
                       const QString &yourMessage, const QString &friendName,
                       const QString &friendEmail)
{
    return catalogue::referAFriendPage() + QLatin1Char('?')
        + QLatin1String("taf1=") + encoded(yourName)
        + QLatin1String("&taf2=") + encoded(yourEmail)
        + QLatin1String("&taf3=") + encoded(yourMessage)
        + QLatin1String("&taf4=") + encoded(friendName)
        + QLatin1String("&taf5=") + encoded(friendEmail)
        + QLatin1String("&taf6=") + catalogue::productHomePage();
}

void SubmitTellAFriend()
{
    if (const auto problem = missingValueProblem()) {
        showProblem(*problem);
        return;
    }
    // The request is built from trimmed copies and the stored values stay as they were.
    // TellAFriendURL is written before OpenTellAFriendURL() reads it, so the request opened is the
    // one just built.
    TellAFriendURL = requestAddress(trimSpaces(YourName), trimSpaces(YourEmail),
                                    trimSpaces(YourMessage), trimSpaces(FriendName),
                                    trimSpaces(FriendEmail));
    OpenTellAFriendURL();
}

void OpenTellAFriendURL()
{
    // Reopens the last stored request without checking the values again.
    modHelp::OpenWebPage(TellAFriendURL);
}

}  // namespace kavo::modTellAFriend
