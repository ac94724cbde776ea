// The reading tables: the keywords and the life-path paragraph shown for
// each reading number 1..9.

#include "divination/ReadingTables.h"

#include <QTest>

using kavo::interpretationOf;

class TablesTest : public QObject
{
    Q_OBJECT

private slots:
    void keywords_data();
    void keywords();
    void lifePath_data();
    void lifePath();
    void noInterpretationOutsideOneToNine_data();
    void noInterpretationOutsideOneToNine();
};

void TablesTest::keywords_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("line");

    QTest::newRow("reading 1") << 1 << QStringLiteral("New beginnings, Innovative, Initiate, Determination, Passion.");
    QTest::newRow("reading 2") << 2 << QStringLiteral("New Lessons, Relationships, Success, Happiness, Balance.");
    QTest::newRow("reading 3") << 3 << QStringLiteral("Adventure, Learning, Positivity, Creativity, Intelligence.");
    QTest::newRow("reading 4") << 4
                       << QStringLiteral("Ideas, Calmness, Tranquility, Growth, Responsibility, Relaxation, "
                                         "Abundance, Prosperity.");
    QTest::newRow("reading 5") << 5 << QStringLiteral("Freedom, Changes, Choices, Growth, Patience, Tranquility.");
    QTest::newRow("reading 6") << 6 << QStringLiteral("Wisdom, Intuition, Creativity, Imagination, Power.");
    QTest::newRow("reading 7") << 7 << QStringLiteral("Magic, Creativity, Inner Work, Vision, Spirituality.");
    QTest::newRow("reading 8") << 8 << QStringLiteral("Changes, Innovation, Stability, Balance, Justice.");
    QTest::newRow("reading 9") << 9 << QStringLiteral("Love, Strength, Wisdom, Wealth, Power.");
}

void TablesTest::keywords()
{
    QFETCH(int, number);
    QFETCH(QString, line);
    QCOMPARE(interpretationOf(number).keywords, line);
}

void TablesTest::lifePath_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<QString>("firstSentence");

    QTest::newRow("reading 1") << 1 << qsizetype(656)
                       << QStringLiteral("Your main purpose should be attaining independency.");
    QTest::newRow("reading 2") << 2 << qsizetype(515)
                       << QStringLiteral("Usually you are creative and follow certain protocols.");
    QTest::newRow("reading 3") << 3 << qsizetype(571)
                       << QStringLiteral("You are entertainers, optimists and very creative.");
    QTest::newRow("reading 4") << 4 << qsizetype(572)
                       << QStringLiteral("The Life Path 4 produces the most reliable, practical, and "
                                         "down-to-earth of individuals; the keystone members of society.");
    QTest::newRow("reading 5") << 5 << qsizetype(627)
                       << QStringLiteral("Generally people with 5 are very multitalented, bold, and progressive.");
    QTest::newRow("reading 6") << 6 << qsizetype(588)
                       << QStringLiteral("The Life Path 6 indicates that you have a strong sense of responsibility.");
    QTest::newRow("reading 7") << 7 << qsizetype(425)
                       << QStringLiteral("You tend to be calm and affectionate by nature.");
    QTest::newRow("reading 8") << 8 << qsizetype(537)
                       << QStringLiteral("You are very materialistic and are focused on learning the ways to "
                                         "fulfill these needs.");
    QTest::newRow("reading 9") << 9 << qsizetype(445)
                       << QStringLiteral("People with number 9 are generous, loving and have an inborn drive "
                                         "to serve the humankind.");
}

void TablesTest::lifePath()
{
    QFETCH(int, number);
    QFETCH(qsizetype, length);
    QFETCH(QString, firstSentence);

    const QString paragraph = interpretationOf(number).lifePath;
    QCOMPARE(paragraph.size(), length);
    // The whole first sentence, followed by the next one.
    QCOMPARE(paragraph.left(firstSentence.size() + 1), firstSentence + QLatin1Char(' '));
    QVERIFY(!paragraph.contains(QLatin1Char('\n')));
    QVERIFY(!paragraph.contains(QLatin1Char('\r')));
    // The paragraphs are read once; asking again gives the same one.
    QCOMPARE(interpretationOf(number).lifePath, paragraph);
}

void TablesTest::noInterpretationOutsideOneToNine_data()
{
    QTest::addColumn<int>("number");

    QTest::newRow("10, one past the last reading") << 10;
    QTest::newRow("0, the number before a reading is made") << 0;
    QTest::newRow("-1") << -1;
}

void TablesTest::noInterpretationOutsideOneToNine()
{
    QFETCH(int, number);

    const kavo::Interpretation meaning = interpretationOf(number);
    QVERIFY(meaning.keywords.isEmpty());
    QVERIFY(meaning.lifePath.isEmpty());
}

QTEST_GUILESS_MAIN(TablesTest)
#include "tst_tables.moc"
