#include "StoredValues.h"

#include <QTest>

namespace kavo::testing {

void addValuesEveryStoreKeeps()
{
    QTest::newRow("a day") << QStringLiteral("Duration") << QStringLiteral("2026-12-12");
    QTest::newRow("a negative number") << QStringLiteral("Install") << QStringLiteral("-3");
    QTest::newRow("Windows-1252 letters, \u20ac and spaces")
        << QStringLiteral("Note") << QStringLiteral(" \u0160koda costs 5 \u20ac \u00a1");
    QTest::newRow("K at both ends (stored as no-break spaces)") << QStringLiteral("Name") << QStringLiteral("Kavo K");
    QTest::newRow("control characters") << QStringLiteral("Ctl") << QStringLiteral("a\tb\r\nc\x01");
}

}  // namespace kavo::testing
