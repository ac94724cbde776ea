#pragma once

// Turning a fuzzer's bytes into the texts the targets feed the code.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

namespace kavo::fuzz {

// The bytes as UTF-8; broken sequences come out as U+FFFD, so this text
// is always valid UTF-16.
inline QString asUtf8(const std::uint8_t *data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

// The bytes as little-endian UTF-16 code units, taken as they are: this
// is the only way unpaired surrogates reach the code. An odd last byte is
// ignored.
inline QString asUtf16(const std::uint8_t *data, std::size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    for (std::size_t unit = 0; unit < size / 2; ++unit)
        text[qsizetype(unit)] = QChar(char16_t(data[2 * unit] | (data[2 * unit + 1] << 8)));
    return text;
}

// Stops the run with a message libFuzzer keeps next to the crashing input.
[[noreturn]] inline void fail(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "property broken: %s\n", what);
    if (!detail.isEmpty())
        std::fprintf(stderr, "  %s\n", detail.toUtf8().constData());
    std::abort();
}

// The code units of a text as hex, for failure messages.
inline QString units(const QString &text)
{
    QString result;
    for (const QChar unit : text)
        result += QString::number(unit.unicode(), 16).rightJustified(4, QLatin1Char('0'))
            + QLatin1Char(' ');
    return result.trimmed();
}

}  // namespace kavo::fuzz
