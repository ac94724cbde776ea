#pragma once

#include <QList>
#include <QString>

namespace kavo::testing {

// Texts that break a request address, an INI file or a careless decoder
// when passed on unescaped: the shared table of the request, settings and
// closing-screen tests.
struct HostileText
{
    const char *name;  // what the row proves
    QString text;
};

QList<HostileText> hostileTexts();

}  // namespace kavo::testing
