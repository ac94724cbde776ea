#pragma once

#include <QString>

#include <optional>

namespace kavo::modTellAFriend {

// What the user last submitted, trimmed, and the request built from it.
inline QString YourName;
inline QString YourEmail;
inline QString YourMessage;
inline QString FriendName;
inline QString FriendEmail;
inline QString TellAFriendURL;

// The texts the form's fields show while nothing is typed in them.
inline const QString promptYourName = QStringLiteral("Your Name");
inline const QString promptYourEmail = QStringLiteral("Your Email Address");
inline const QString promptYourMessage = QStringLiteral("Your Message");
inline const QString promptFriendName = QStringLiteral("Friend's Name");
inline const QString promptFriendEmail = QStringLiteral("Friend's Email Address");

// The message for the first problem with the two addresses, if any.
std::optional<QString> addressProblem(const QString &yourEmail, const QString &friendEmail);
// The message for the first of the five stored values that is missing.
std::optional<QString> missingValueProblem();

// The request address for the five values. Each value is percent-encoded
// as UTF-8, so that "&taf6=", "#" or a line break typed into a field can
// neither rewrite nor cut the request.
QString requestAddress(const QString &yourName, const QString &yourEmail,
                       const QString &yourMessage, const QString &friendName,
                       const QString &friendEmail);

// Shows one of the request's problems: stop icon, OK, the app's title.
void showProblem(const QString &message);

// Checks the stored values; shows the first problem or opens the request.
void SubmitTellAFriend();
void OpenTellAFriendURL();

}  // namespace kavo::modTellAFriend
