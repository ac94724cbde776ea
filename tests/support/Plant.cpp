// kavo-plant: puts at a path one of the things the tests' hazard lists
// name (support/Hazards.h), for the tests that start the app itself.
//   kavo-plant --list lock|store|store-lock     the names, one a line
//   kavo-plant lock|store|store-lock NAME PATH  exit 0 when planted, 3 when
//                                               this machine cannot
#include "support/Hazards.h"

#include <QCoreApplication>

#include <cstdio>

using kavo::testing::Hazard;

namespace {

QList<Hazard> hazardsAt(const QString &place)
{
    if (place == QLatin1String("lock"))
        return kavo::testing::lockFileHazards();
    if (place == QLatin1String("store"))
        return kavo::testing::storeHazards();
    if (place == QLatin1String("store-lock"))
        return kavo::testing::storeLockHazards();
    return {};
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--list")) {
        for (const Hazard &hazard : hazardsAt(arguments.at(2)))
            std::printf("%s\n", qPrintable(hazard.name));
        return 0;
    }
    if (arguments.size() == 4) {
        for (const Hazard &hazard : hazardsAt(arguments.at(1))) {
            if (hazard.name == arguments.at(2))
                return hazard.plant(arguments.at(3)) ? 0 : 3;
        }
    }
    std::fputs("usage: kavo-plant --list lock|store|store-lock\n"
               "       kavo-plant lock|store|store-lock NAME PATH\n",
               stderr);
    return 2;
}
