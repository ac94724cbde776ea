// Another copy of the app, as far as the single-instance claim goes: takes
// the claim named on its command line, prints what it got ("Primary",
// "Secondary" or "Unguarded") and holds it until its standard input closes.
#include "platform/InstanceLock.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: kavo-claim-holder <executable base name>\n", stderr);
        return 2;
    }
    kavo::InstanceLock lock(arguments.at(1));
    const char *answer = "Unguarded";
    switch (lock.claim()) {
    case kavo::InstanceClaim::Primary:
        answer = "Primary";
        break;
    case kavo::InstanceClaim::Secondary:
        answer = "Secondary";
        break;
    case kavo::InstanceClaim::Unguarded:
        break;
    }
    std::printf("%s\n", answer);
    std::fflush(stdout);
    QFile input;
    if (input.open(stdin, QIODevice::ReadOnly))
        input.readAll();
    return 0;
}
