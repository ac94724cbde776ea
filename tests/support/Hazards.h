#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace kavo::testing {

// Something an earlier run, another program or another user can leave
// where the app keeps a file of its own. One list for the tests in
// process (tst_start_hazards) and the app's own starts
// (tests/desktop/start_test.sh, through kavo-plant).
struct Hazard
{
    QString name;  // what lies there, as a row names it
    // Makes it at the path; false where this machine cannot (only root
    // can give a file to another user).
    std::function<bool(const QString &path)> plant;
    // For the store's own lock: whether a save still goes in.
    bool storeWritable = true;
};

// Where the single-instance claim's lock file lies: whatever is there, the
// claim is made at once and the guard holds.
QList<Hazard> lockFileHazards();
// Where the settings store lies: nothing but a file is ever opened.
QList<Hazard> storeHazards();
// Where the settings store's own lock lies: a lock no live process holds
// is taken over within two seconds; one that cannot be a lock leaves the
// store unwritable.
QList<Hazard> storeLockHazards();

}  // namespace kavo::testing
