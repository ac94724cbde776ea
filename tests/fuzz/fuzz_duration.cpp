// Reading the stored "Duration" day from any text: either nothing, or a
// valid day written exactly as the text was (YYYY-MM-DD, the four-digit
// year the reminder relies on). And every day the app can write, from
// 0001-01-01 to 9999-12-31, reads back as itself.
//
// Each input is read as UTF-8 and as raw UTF-16 units; its first eight
// bytes also choose a day to write and read back.
#include "app/UpdateReminder.h"
#include "FuzzInput.h"

#include <cstring>

using namespace kavo;

namespace {

int digitsAt(const QString &text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype index = from; index < from + count; ++index) {
        const char16_t unit = text.at(index).unicode();
        if (unit < u'0' || unit > u'9')
            return -1;
        value = value * 10 + (unit - u'0');
    }
    return value;
}

void checkText(const QString &text)
{
    const std::optional<QDate> date = readDate(text);
    if (!date)
        return;
    if (!date->isValid())
        fuzz::fail("readDate gave an invalid day", fuzz::units(text));
    if (dateText(*date) != text)
        fuzz::fail("the day read is not written as the text was", fuzz::units(text));
    const bool isoShape = text.size() == 10 && text.at(4) == u'-' && text.at(7) == u'-';
    if (!isoShape || digitsAt(text, 0, 4) != date->year() || digitsAt(text, 5, 2) != date->month()
        || digitsAt(text, 8, 2) != date->day())
        fuzz::fail("the text read is not the day's YYYY-MM-DD", fuzz::units(text));
}

void checkWrittenDay(const std::uint8_t *data, std::size_t size)
{
    if (size < sizeof(std::uint64_t))
        return;
    std::uint64_t seed = 0;
    std::memcpy(&seed, data, sizeof seed);
    const qint64 first = QDate(1, 1, 1).toJulianDay();
    const qint64 last = QDate(9999, 12, 31).toJulianDay();
    const QDate day = QDate::fromJulianDay(first + qint64(seed % std::uint64_t(last - first + 1)));
    if (readDate(dateText(day)) != day)
        fuzz::fail("a day the app writes does not read back", dateText(day));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkText(fuzz::asUtf8(data, size));
    checkText(fuzz::asUtf16(data, size));
    checkWrittenDay(data, size);
    return 0;
}
