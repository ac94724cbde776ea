#pragma once

#include <exception>
#include <utility>

namespace kavo {

bool processEnded();

// Skip-and-carry-on: each step that fails is skipped silently and the next
// one runs. Once the process has been ended no further step runs.
template<typename... Steps>
void carryOn(Steps &&...steps)
{
    auto runOne = [](auto &&step) {
        if (processEnded())
            return;
        try {
            step();
        } catch (...) {
        }
    };
    (runOne(std::forward<Steps>(steps)), ...);
}

}  // namespace kavo
