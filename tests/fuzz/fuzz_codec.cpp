// The settings codec against any text: nothing crashes, nothing outside
// the Windows-1252 codes comes out, and what can be stored reads back.
//
// Every input is used three ways: as UTF-8, as raw UTF-16 code units
// (unpaired surrogates included), and as a list of codes, one per byte,
// folded into 0..170, the codes that survive the +85 shift.
#include "app/SettingsCodec.h"
#include "FuzzInput.h"

#include <array>

using namespace kavo;

namespace {

// Windows-1252 written out here rather than taken from the code under
// test; the five codes Windows leaves unassigned keep their C1 controls.
constexpr std::array<char16_t, 32> cp1252From80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr int shift = 85;
constexpr int lastStorableCode = 255 - shift;  // 170

char16_t characterOf(int code)
{
    return code >= 0x80 && code <= 0x9F ? cp1252From80[std::size_t(code - 0x80)] : char16_t(code);
}

// The code of every UTF-16 unit; -1 where Windows-1252 has none.
const std::array<short, 0x10000> &codes()
{
    static const std::array<short, 0x10000> table = [] {
        std::array<short, 0x10000> built{};
        built.fill(-1);
        for (int code = 0; code <= 255; ++code)
            built[characterOf(code)] = short(code);
        return built;
    }();
    return table;
}

int codeOf(QChar character)
{
    return codes()[character.unicode()];
}

// Every character is a Windows-1252 character whose code lies in low..high.
void requireCodesWithin(const QString &text, int low, int high, const char *what)
{
    for (const QChar character : text) {
        const int code = codeOf(character);
        if (code < low || code > high)
            fuzz::fail(what, fuzz::units(text));
    }
}

// The text as the settings store can keep it: unrepresentable characters
// become "?", and those whose code would pass 255 once shifted are gone.
QString storable(const QString &text)
{
    QString result;
    for (const QChar character : text) {
        const int code = codeOf(character) < 0 ? '?' : codeOf(character);
        if (code <= lastStorableCode)
            result += QChar(characterOf(code));
    }
    return result;
}

void checkAnyText(const QString &text)
{
    const QString encoded = SettingsCodec::encode(text);
    const QString decoded = SettingsCodec::decode(text);
    requireCodesWithin(encoded, shift, 255, "encoded text leaves the codes 85..255");
    requireCodesWithin(decoded, 0, lastStorableCode, "decoded text leaves the codes 0..170");
    if (encoded.size() > text.size() || decoded.size() > text.size())
        fuzz::fail("the codec made a text longer", fuzz::units(text));
    if (SettingsCodec::decode(encoded) != storable(text))
        fuzz::fail("decode(encode(text)) is not the storable part of the text", fuzz::units(text));
}

void checkStorableCodes(const std::uint8_t *data, std::size_t size)
{
    QString text;
    QString expectedEncoding;
    for (std::size_t index = 0; index < size; ++index) {
        const int code = data[index] % (lastStorableCode + 1);
        text += QChar(characterOf(code));
        expectedEncoding += QChar(characterOf(code + shift));
    }
    const QString encoded = SettingsCodec::encode(text);
    if (encoded != expectedEncoding)
        fuzz::fail("encoding is not the +85 shift", fuzz::units(text));
    if (SettingsCodec::decode(encoded) != text)
        fuzz::fail("a storable text does not read back", fuzz::units(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkStorableCodes(data, size);
    checkAnyText(fuzz::asUtf8(data, size));
    checkAnyText(fuzz::asUtf16(data, size));
    return 0;
}
