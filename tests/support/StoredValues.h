#pragma once

#include <QList>
#include <QString>

namespace kavo::testing {

// Settings that any store, the INI file or the registry, must give back
// exactly as they were written.
struct StoredValue
{
    const char *what;  // what the row proves
    QString name;
    QString value;
};

QList<StoredValue> valuesEveryStoreKeeps();

}  // namespace kavo::testing
