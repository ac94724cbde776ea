/*
 * Returns the test's replacement when one is installed, otherwise a real platform built on first
 * use.
 */
#include "Platform.h"

#include "QtPlatform.h"

namespace kavo {

namespace {
Platform *installed = nullptr;
}

Platform &platform()
{
    if (installed)
        return *installed;
    static QtPlatform real;
    return real;
}

void installPlatform(Platform *replacement)
{
    installed = replacement;
}

}  // namespace kavo
