#pragma once

#include <functional>

namespace kavo {

// What the windows need from the application around them: the one way the
// app ends itself.
struct Lifecycle
{
    std::function<void()> shutdownApplication;
};

}  // namespace kavo
