// The refer-a-friend request for any five values: the address stays plain
// ASCII, keeps exactly the keys taf1..taf6 in order, has no fragment, and
// a server decoding it gets back exactly what was typed, less the spaces
// (code 32 only) around each value.
//
// Input: the bytes as UTF-8, values separated by the byte 0xFF (which
// valid UTF-8 never contains). An input starting with 0xFE is instead read
// as little-endian UTF-16 units after that byte, values separated by the
// unit U+FFFF, so that unpaired surrogates reach the request too. Missing
// values are empty; separators past the fourth stay in the fifth value.
//
// A value with an unpaired surrogate has no UTF-8 form, so it cannot come
// back exactly: Qt's UTF-8 encoder writes one substitute character in its
// place ("?" in Qt 6.4, U+FFFD in other encoders). Such a value must come
// back as itself with each unpaired surrogate turned into that one
// substitute, everything around it intact; every other value must come
// back exactly, and the shape of the address is checked for every input.
//
// Values are decoded twice: the way a server does (percent-decoding, then
// UTF-8), and with QUrl::FullyDecoded. Qt's URL decoder takes the UTF-8
// of a noncharacter (U+FDD0..U+FDEF, U+FFFE, U+FFFF and their like in the
// other planes) for a broken sequence, so values with one are held to the
// server's decoding only.
#include "FuzzInput.h"
#include "web/PageCatalogue.h"
#include "web/Referral.h"

#include <QStringDecoder>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <array>

using namespace kavo;

namespace {

constexpr std::size_t valueCount = 5;
using Values = std::array<QString, valueCount>;

Values splitUtf8(const std::uint8_t *data, std::size_t size)
{
    Values values;
    std::size_t start = 0;
    for (std::size_t index = 0; index < valueCount; ++index) {
        std::size_t end = start;
        if (index + 1 < valueCount)
            while (end < size && data[end] != 0xFF)
                ++end;
        else
            end = size;
        values[index] = fuzz::asUtf8(data + start, end - start);
        start = end < size ? end + 1 : size;
    }
    return values;
}

Values splitUtf16(const QString &text)
{
    Values values;
    qsizetype start = 0;
    for (std::size_t index = 0; index < valueCount; ++index) {
        qsizetype end = index + 1 < valueCount ? text.indexOf(QChar(0xFFFF), start) : -1;
        if (end < 0)
            end = text.size();
        values[index] = text.mid(start, end - start);
        start = end < text.size() ? end + 1 : text.size();
    }
    return values;
}

// The value without the spaces around it, worked out here rather than
// taken from the code under test: tabs, line breaks and no-break spaces
// stay.
QString trimmedOfSpaces(const QString &value)
{
    qsizetype first = 0;
    qsizetype end = value.size();
    while (first < end && value.at(first).unicode() == 0x20)
        ++first;
    while (end > first && value.at(end - 1).unicode() == 0x20)
        --end;
    return value.mid(first, end - first);
}

// What Qt's UTF-8 encoder writes for an unpaired surrogate, decoded.
QString surrogateSubstitute()
{
    static const QString substitute = QString::fromUtf8(QString(QChar(0xD800)).toUtf8());
    return substitute;
}

// What a server decoding the UTF-8 request receives for a value.
QString receivable(const QString &value)
{
    if (surrogateSubstitute().size() != 1 || surrogateSubstitute().at(0).isSurrogate())
        fuzz::fail("Qt's UTF-8 encoder no longer writes one character for an unpaired surrogate",
                   fuzz::units(surrogateSubstitute()));
    QString result;
    for (qsizetype index = 0; index < value.size(); ++index) {
        const QChar unit = value.at(index);
        if (unit.isHighSurrogate() && index + 1 < value.size() && value.at(index + 1).isLowSurrogate()) {
            result += unit;
            result += value.at(++index);
        } else if (unit.isSurrogate()) {
            result += surrogateSubstitute();
        } else {
            result += unit;
        }
    }
    return result;
}

// Percent-decoding, then UTF-8 that keeps a leading U+FEFF as the
// character it is (QString::fromUtf8 would drop it as a byte order mark).
QString decodedByServer(const QString &encoded)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return utf8.decode(QByteArray::fromPercentEncoding(encoded.toLatin1()));
}

bool hasNonCharacter(const QString &text)
{
    const QList<uint> codePoints = text.toUcs4();
    return std::any_of(codePoints.cbegin(), codePoints.cend(),
                       [](uint codePoint) { return QChar::isNonCharacter(codePoint); });
}

void check(const Values &values)
{
    const QString address = requestAddress({values[0], values[1], values[2], values[3], values[4]});
    const QString detail = QStringLiteral("values: ") + fuzz::units(values[0]) + QStringLiteral(" | ")
        + fuzz::units(values[1]) + QStringLiteral(" | ") + fuzz::units(values[2])
        + QStringLiteral(" | ") + fuzz::units(values[3]) + QStringLiteral(" | ")
        + fuzz::units(values[4]) + QStringLiteral("\n  address: ") + address;

    for (const QChar character : address)
        if (character.unicode() <= 0x20 || character.unicode() >= 0x7F)
            fuzz::fail("the address is not printable ASCII without spaces", detail);

    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        fuzz::fail("the address is not a valid URL", detail + QStringLiteral("\n  ") + url.errorString());
    if (url.hasFragment())
        fuzz::fail("the address has a fragment", detail);
    if (url.adjusted(QUrl::RemoveQuery).toString() != PageCatalogue::referAFriendPage())
        fuzz::fail("the address does not lead to the refer-a-friend page", detail);

    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    const auto encodedItems = query.queryItems(QUrl::FullyEncoded);
    if (items.size() != qsizetype(valueCount) + 1 || encodedItems.size() != items.size())
        fuzz::fail("the query does not have six keys", detail);
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (items.at(index).first != QStringLiteral("taf") + QString::number(index + 1))
            fuzz::fail("the keys are not taf1..taf6 in order", detail);
    }
    for (std::size_t index = 0; index < valueCount; ++index) {
        const QString expected = receivable(trimmedOfSpaces(values[index]));
        const QString byServer = decodedByServer(encodedItems.at(qsizetype(index)).second);
        if (byServer != expected)
            fuzz::fail("a value does not decode back to what was typed",
                       detail + QStringLiteral("\n  decoded: ") + fuzz::units(byServer));
        const QString byQt = items.at(qsizetype(index)).second;
        if (!hasNonCharacter(expected) && byQt != expected)
            fuzz::fail("QUrl does not decode a value back to what was typed",
                       detail + QStringLiteral("\n  decoded: ") + fuzz::units(byQt));
    }
    if (items.last().second != PageCatalogue::productHomePage())
        fuzz::fail("taf6 is not the product's home page", detail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 0 && data[0] == 0xFE)
        check(splitUtf16(fuzz::asUtf16(data + 1, size - 1)));
    else
        check(splitUtf8(data, size));
    return 0;
}
