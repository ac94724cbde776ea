/*
 * Returns the rows of setting names and values, built fresh on each call, that every store must
 * read back unchanged.
 */
#include "StoredValues.h"

namespace kavo::testing {

QList<StoredValue> valuesEveryStoreKeeps()
{
    // Names repeat across rows, as Odd does, so the what text, not the name, tells rows apart.
    return {
        {"a day", QStringLiteral("Duration"), QStringLiteral("2026-12-12")},
        {"a negative number", QStringLiteral("Install"), QStringLiteral("-3")},
        {"Windows-1252 letters, \u20ac and spaces", QStringLiteral("Note"), QStringLiteral(" \u0160koda costs 5 \u20ac \u00a1")},
        {"K at both ends (stored as no-break spaces)", QStringLiteral("Name"), QStringLiteral("Kavo K")},
        {"control characters", QStringLiteral("Ctl"), QStringLiteral("a\tb\r\nc\x01")},
        {"characters with a meaning in an INI file", QStringLiteral("Odd"), QStringLiteral("a=b; c, \"d\" [e] \\f #g")},
        {"characters with a meaning in a registry path", QStringLiteral("Odd"), QStringLiteral("a\\b/c; \"d\" [e] %f")},
    };
}

}  // namespace kavo::testing
