#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace kavo {

// The app's run-time error: caught by skip-and-carry-on handlers, never
// shown to the user.
class RuntimeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A signed 16-bit integer whose arithmetic raises instead of wrapping.
class CheckedInt16 final
{
public:
    constexpr CheckedInt16() = default;
    constexpr CheckedInt16(int value) : m_value(narrow(value)) {}  // NOLINT: implicit on purpose

    constexpr std::int16_t value() const { return m_value; }
    constexpr operator int() const { return m_value; }  // NOLINT

    constexpr CheckedInt16 &operator+=(CheckedInt16 other)
    {
        m_value = narrow(int(m_value) + int(other.m_value));
        return *this;
    }
    friend constexpr CheckedInt16 operator+(CheckedInt16 a, CheckedInt16 b) { return a += b; }

    static constexpr std::int16_t narrow(long long value)
    {
        if (value < std::numeric_limits<std::int16_t>::min()
            || value > std::numeric_limits<std::int16_t>::max())
            throw RuntimeError("16-bit overflow");
        return std::int16_t(value);
    }

private:
    std::int16_t m_value = 0;
};

}  // namespace kavo
