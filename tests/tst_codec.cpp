// The settings codec: each character's Windows-1252 code moves up by 85
// on the way into the store and down by 85 on the way out; a code that
// would leave 0..255 is dropped, and a character Windows-1252 lacks
// counts as "?".

#include "app/SettingsCodec.h"

#include <QTest>

#include <array>

namespace codec = kavo::SettingsCodec;

namespace {

// Windows-1252 0x80..0x9F, written down from the code page itself; the
// five unassigned codes stand for their C1 control characters.
constexpr std::array<char16_t, 32> cp1252HighBlock = {
    u'€', 0x0081, u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š', u'‹', u'Œ', 0x008D, u'Ž', 0x008F,
    0x0090, u'‘', u'’', u'“', u'”', u'•', u'–', u'—', u'˜', u'™', u'š', u'›', u'œ', 0x009D, u'ž', u'Ÿ',
};

QChar cp1252(int code)
{
    if (code >= 0x80 && code <= 0x9F)
        return QChar(cp1252HighBlock.at(std::size_t(code - 0x80)));
    return QChar(char16_t(code));
}

QString text(std::initializer_list<char16_t> units)
{
    QString result;
    for (const char16_t unit : units)
        result.append(QChar(unit));
    return result;
}

constexpr int shift = 85;

}  // namespace

class CodecTest : public QObject
{
    Q_OBJECT

private slots:
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void everyKeptCodeRoundTrips();
    void highBlockFollowsWindows1252();
    void longTextIsKeptWhole();
    void codesFollowWindows1252();
};

void CodecTest::encode_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<bool>("decodesBack");

    QTest::newRow("empty stays empty") << QString() << QString() << true;
    QTest::newRow("abc becomes ¶·¸ (182, 183, 184)") << QStringLiteral("abc") << text({0xB6, 0xB7, 0xB8}) << true;
    QTest::newRow("NUL (0) becomes U (85)") << QString(QChar(u'\0')) << QStringLiteral("U") << true;
    QTest::newRow("space (32) becomes u (117)") << QStringLiteral(" ") << QStringLiteral("u") << true;
    QTest::newRow("+ (43) becomes € (128)") << QStringLiteral("+") << text({0x20AC}) << true;
    QTest::newRow("€ (128) becomes Õ (213)") << text({0x20AC}) << text({0xD5}) << true;
    QTest::newRow("ª (170), the last kept code, becomes ÿ (255)") << text({0xAA}) << text({0xFF}) << true;
    QTest::newRow("« (171) would pass 255 and is dropped") << text({0xAB}) << QString() << false;
    QTest::newRow("é (233) is dropped, its neighbours keep their order")
        << text({u'a', 0xE9, u'b'}) << text({0xB6, 0xB7}) << false;
    QTest::newRow("中 has no Windows-1252 code: ? (63) becomes ” (148)") << text({0x4E2D}) << text({0x201D}) << false;
    QTest::newRow("an emoji counts as two ?") << QString::fromUtf8("\xF0\x9F\x98\x80") << text({0x201D, 0x201D})
                                           << false;
}

void CodecTest::encode()
{
    QFETCH(QString, plain);
    QFETCH(QString, encoded);
    QFETCH(bool, decodesBack);

    QCOMPARE(codec::encode(plain), encoded);
    if (decodesBack)
        QCOMPARE(codec::decode(encoded), plain);
}

void CodecTest::decode_data()
{
    QTest::addColumn<QString>("encoded");
    QTest::addColumn<QString>("plain");

    QTest::newRow("codes below 85 are dropped: A1 ¶ gives a") << text({u'A', u'1', u' ', 0xB6}) << QStringLiteral("a");
    QTest::newRow("T (84) is dropped, U (85) gives NUL")
        << QStringLiteral("TU") << QString(QChar(u'\0'));
    QTest::newRow("” (148) gives ?") << text({0x201D}) << QStringLiteral("?");
    QTest::newRow("中 counts as ? (63), below 85, dropped") << text({0x4E2D}) << QString();
    QTest::newRow("ÿ (255) gives ª (170)") << text({0xFF}) << text({0xAA});
}

void CodecTest::decode()
{
    QFETCH(QString, encoded);
    QFETCH(QString, plain);
    QCOMPARE(codec::decode(encoded), plain);
}

void CodecTest::everyKeptCodeRoundTrips()
{
    // Every code 0..170 moves to code + 85 and comes back, alone and in
    // one text with all the others.
    QString all;
    for (int code = 0; code + shift <= 255; ++code) {
        const QString plain(cp1252(code));
        const QString encoded = codec::encode(plain);
        QCOMPARE(encoded, QString(cp1252(code + shift)));
        QCOMPARE(codec::decode(encoded), plain);
        all.append(plain);
    }
    QCOMPARE(all.size(), qsizetype(171));
    const QString encoded = codec::encode(all);
    QCOMPARE(encoded.size(), all.size());
    QCOMPARE(codec::decode(encoded), all);
}

void CodecTest::highBlockFollowsWindows1252()
{
    // The 32 codes where Windows-1252 and Latin-1 differ, both as the
    // result of the shift (43..74 move into the block) and as its input
    // (the block moves to 213..244).
    for (int code = 0x80; code <= 0x9F; ++code) {
        const QString blockChar(cp1252(code));
        const QString below(QChar(char16_t(code - shift)));
        const QString above(QChar(char16_t(code + shift)));
        QCOMPARE(codec::encode(below), blockChar);
        QCOMPARE(codec::decode(blockChar), below);
        QCOMPARE(codec::encode(blockChar), above);
        QCOMPARE(codec::decode(above), blockChar);
    }
}

void CodecTest::longTextIsKeptWhole()
{
    // No 32767-character limit: 40000 characters go in and come out.
    QString plain;
    plain.reserve(40000);
    for (int i = 0; i < 40000; ++i)
        plain.append(QChar(char16_t(u' ' + i % 95)));
    const QString encoded = codec::encode(plain);
    QCOMPARE(encoded.size(), qsizetype(40000));
    QCOMPARE(codec::decode(encoded), plain);
}

void CodecTest::codesFollowWindows1252()
{
    for (int code = 0; code <= 255; ++code) {
        QCOMPARE(codec::windows1252Char(code), cp1252(code));
        QCOMPARE(codec::windows1252Code(cp1252(code)), code);
    }
    // Characters outside the code page count as "?".
    QCOMPARE(codec::windows1252Code(QChar(u'\u4e2d')), 63);
    QCOMPARE(codec::windows1252Code(QChar(char16_t(0xD800))), 63);
    // U+0080 has no code: Windows-1252 gives its code to the euro sign.
    QCOMPARE(codec::windows1252Code(QChar(char16_t(0x0080))), 63);
}

QTEST_GUILESS_MAIN(CodecTest)
#include "tst_codec.moc"
