#include "SettingsCodec.h"

#include <array>

namespace kavo::SettingsCodec {

namespace {

// Qt has no Windows-1252 codec; only 0x80..0x9F differ from Latin-1. The
// five codes Windows leaves unassigned keep their C1 control characters,
// as Windows' own conversion does, so that every code 0..255 round-trips.
constexpr std::array<char16_t, 32> block80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr int shift = 85;

QString shifted(const QString &text, int by)
{
    // Any length: the character-by-character walk has no 16-bit limit.
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        const int code = windows1252Code(character) + by;
        if (code >= 0 && code <= 255)
            result.append(windows1252Char(code));
    }
    return result;
}

}  // namespace

int windows1252Code(QChar character)
{
    const char16_t unicode = character.unicode();
    if (unicode < 0x80 || (unicode >= 0xA0 && unicode <= 0xFF))
        return unicode;
    for (std::size_t offset = 0; offset < block80.size(); ++offset)
        if (block80.at(offset) == unicode)
            return 0x80 + int(offset);
    return '?';
}

QChar windows1252Char(int code)
{
    if (code >= 0x80 && code <= 0x9F)
        return QChar(block80.at(std::size_t(code - 0x80)));
    return QChar(char16_t(code));
}

QString encode(const QString &text)
{
    return shifted(text, shift);
}

QString decode(const QString &text)
{
    return shifted(text, -shift);
}

}  // namespace kavo::SettingsCodec
