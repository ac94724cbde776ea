#pragma once

#include "web/Referral.h"

#include <QString>

namespace kavo::testing {

// `letter` (one character as the user sees it) repeated as often as a box
// with `limit` takes it, followed by `tail` (plain ASCII): a box filled to
// the brim with it.
QString filledTo(const QString &letter, FieldLimit limit, const QString &tail = QString());

}  // namespace kavo::testing
