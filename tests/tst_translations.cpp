// The app in each language it ships: the catalogue chosen by the user's
// locale, Qt's own words beside it, every window free of English where the
// catalogue has a translation, and access keys that do not collide; and
// every window mirrored as a whole where the layout runs right to left.
#include "app/Translations.h"
#include "support/CaptionFit.h"
#include "support/FakePlatform.h"
#include "support/WindowTesting.h"
#include "ui/AboutDialog.h"
#include "ui/ClosingWindow.h"
#include "ui/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>
#include <optional>

using namespace kavo;
using kavo::testing::FakePlatform;
using kavo::testing::control;

namespace {

// One message of a catalogue as the translator left it.
struct Entry
{
    QString source;
    QString translation;
};

// The entries of resources/translations/kavo_<language>.ts, read from the
// copy compiled into this test: what the app's catalogue was made from.
QList<Entry> catalogue(const QString &language)
{
    QFile file(QStringLiteral(":/ts/kavo_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    Entry entry;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            entry = {xml.readElementText(), {}};
        else if (xml.name() == QLatin1String("translation")) {
            entry.translation = xml.readElementText();
            entries.append(entry);
        }
    }
    return entries;
}

// A text as the source has it, with any %1 standing for whatever the app
// puts there.
QRegularExpression sourcePattern(const QString &source)
{
    QString pattern = QRegularExpression::escape(source);
    pattern.replace(QLatin1String("%1"), QLatin1String(".*"));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

// Every text a user meets in `window`, each with the control that shows it.
QList<std::pair<QString, QString>> textsIn(const QWidget *window)
{
    QList<std::pair<QString, QString>> texts;
    auto add = [&texts](const QObject *holder, const QString &text) {
        if (!text.isEmpty())
            texts.append({holder->objectName(), text});
    };
    for (const QLabel *label : window->findChildren<QLabel *>())
        add(label, label->text());
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        add(button, button->text());
    for (const QGroupBox *box : window->findChildren<QGroupBox *>())
        add(box, box->title());
    for (const QLineEdit *field : window->findChildren<QLineEdit *>())
        add(field, field->text());
    for (const QPlainTextEdit *field : window->findChildren<QPlainTextEdit *>())
        add(field, field->toPlainText().trimmed());
    for (const QAction *action : window->findChildren<QAction *>())
        add(action, action->text());
    for (const QWidget *widget : window->findChildren<QWidget *>())
        add(widget, widget->accessibleName());
    return texts;
}

// The access key of each caption in `captions` that has one, with the
// captions that share a key listed after it.
QStringList collisions(const QStringList &captions)
{
    QMultiMap<QKeySequence, QString> byKey;
    for (const QString &caption : captions) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty())
            byKey.insert(key, caption);
    }
    QStringList found;
    const QList<QKeySequence> keys = byKey.uniqueKeys();
    for (const QKeySequence &key : keys)
        if (byKey.count(key) > 1)
            found.append(key.toString() + QLatin1String(": ") + QStringList(byKey.values(key)).join(QLatin1String(", ")));
    return found;
}

QStringList actionTexts(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        if (!action->isSeparator())
            texts.append(action->text());
    return texts;
}

QStringList buttonTexts(const QWidget *window)
{
    QStringList texts;
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        texts.append(button->text());
    return texts;
}

// `window`, built as the app builds it, with a reading shown in the main
// window.
std::unique_ptr<QWidget> builtWindow(const QString &window, FakePlatform &fake)
{
    if (window == QLatin1String("frmMain")) {
        auto main = std::make_unique<MainWindow>(fake);
        for (int press = 0; press < 4; ++press)
            main->proceed();
        return main;
    }
    if (window == QLatin1String("frmAbout"))
        return std::make_unique<AboutDialog>();
    return std::make_unique<ClosingWindow>(fake, fake);
}

// Whether a label's text starts at its right edge, as a right-to-left
// window reads: drawn as it is, it looks as it looks aligned right. None
// when it would look the same aligned left (one line that fills it).
std::optional<bool> startsAtTheRight(QLabel *label)
{
    const Qt::Alignment alignment = label->alignment();
    auto drawnAligned = [label, alignment](Qt::Alignment horizontal) {
        label->setAlignment((alignment & Qt::AlignVertical_Mask) | horizontal | Qt::AlignAbsolute);
        return label->grab().toImage();
    };
    const QImage left = drawnAligned(Qt::AlignLeft);
    const QImage right = drawnAligned(Qt::AlignRight);
    label->setAlignment(alignment);
    if (left == right)
        return std::nullopt;
    return label->grab().toImage() == right;
}

// Each language the app ships, English aside.
QStringList shippedLanguages()
{
    return kavo::testing::languages().mid(1);
}

// A row for each shipped language, in a column "language".
void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

}  // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { kavo::testing::failOnUnexpectedWarnings(); }
    void cleanup() { kavo::testing::deleteLeftoverWindows(); }

    // The catalogue follows the user's locale, any country of the
    // language; a language the app does not speak leaves it in English.
    void languageFollowsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("translated");
        QTest::newRow("German, Germany") << QStringLiteral("de_DE") << true;
        QTest::newRow("German, Austria") << QStringLiteral("de_AT") << true;
        QTest::newRow("Spanish, Spain") << QStringLiteral("es_ES") << true;
        QTest::newRow("Spanish, Mexico") << QStringLiteral("es_MX") << true;
        QTest::newRow("French: not shipped") << QStringLiteral("fr_FR") << false;
        QTest::newRow("English, United States") << QStringLiteral("en_US") << false;
        QTest::newRow("the C locale") << QStringLiteral("C") << false;
        QTest::newRow("a name no language has") << QStringLiteral("../../de_DE") << false;
    }

    void languageFollowsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(bool, translated);
        const QString english = QStringLiteral("&File");
        {
            const Translations translations{QLocale(locale)};
            const QString shown = QCoreApplication::translate("kavo::MainWindow", "&File");
            QCOMPARE(shown != english, translated);
        }
        QCOMPARE(QCoreApplication::translate("kavo::MainWindow", "&File"), english);
    }

    // The buttons Qt draws itself in a message box speak the same language.
    void messageBoxButtonsSpeakTheLanguage_data()
    {
        addLanguageRows();
    }

    void messageBoxButtonsSpeakTheLanguage()
    {
        QFETCH(QString, language);
        const Translations translations{QLocale(language)};
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        const QString yes = box.button(QMessageBox::Yes)->text();
        QVERIFY2(yes != QLatin1String("&Yes"), qPrintable(yes));
        QCOMPARE(yes, QCoreApplication::translate("QPlatformTheme", "&Yes"));
    }

    // Every window, opened in the language, shows none of the catalogue's
    // English where the catalogue has something else to say.
    void noEnglishLeft_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const QString &language : shippedLanguages())
            for (const char *window : {"frmMain", "frmAbout", "frmClosing"})
                QTest::addRow("%s, %s", qPrintable(language), window) << language << QString::fromLatin1(window);
    }

    void noEnglishLeft()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        const QList<Entry> entries = catalogue(language);
        QVERIFY2(entries.size() > 50, "the catalogue is not compiled into the test");
        const Translations translations{QLocale(language)};
        QVERIFY2(QCoreApplication::translate("kavo::MainWindow", "&File") != QLatin1String("&File"),
                 "the app's catalogue is not loaded");

        FakePlatform fake;
        const std::unique_ptr<QWidget> shown = builtWindow(window, fake);
        shown->show();

        QStringList english;
        for (const auto &[holder, text] : textsIn(shown.get()))
            for (const Entry &entry : entries)
                if (entry.translation != entry.source && sourcePattern(entry.source).match(text).hasMatch())
                    english.append(holder + QLatin1String(": ") + text);
        english.removeDuplicates();
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
    }

    // Within one window, and within each menu, every access key leads to
    // one control only. (English, as designed, lets "Do It Once Again"
    // share Alt+D with the Donate menu; a translation need not.)
    void accessKeysAreDistinct_data()
    {
        addLanguageRows();
    }

    void accessKeysAreDistinct()
    {
        QFETCH(QString, language);
        const Translations translations{QLocale(language)};
        FakePlatform fake;
        MainWindow main(fake);
        // After three throws the roll button carries its access key.
        for (int press = 0; press < 3; ++press)
            main.proceed();
        ClosingWindow closing(fake, fake);
        AboutDialog about;

        const QMap<QString, QStringList> groups = {
            {QStringLiteral("main window and its menu bar"),
             buttonTexts(&main) + actionTexts(main.menuBar()->actions())},
            {QStringLiteral("File menu"), actionTexts(control<QMenu>(&main, QStringLiteral("mnuFile"))->actions())},
            {QStringLiteral("Help menu"), actionTexts(control<QMenu>(&main, QStringLiteral("mnuHelp"))->actions())},
            {QStringLiteral("closing screen"), buttonTexts(&closing)},
            {QStringLiteral("About box"), buttonTexts(&about)},
        };
        QStringList found;
        for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
            for (const QString &collision : collisions(group.value()))
                found.append(group.key() + QLatin1String(": ") + collision);
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // Where the English caption has an access key, the translation has
    // one too, and only one; where it has none, neither has the
    // translation (a stray & would hide a letter).
    void accessKeysSurviveTranslation_data()
    {
        addLanguageRows();
    }

    void accessKeysSurviveTranslation()
    {
        QFETCH(QString, language);
        static const QRegularExpression marker(QStringLiteral("&(?=[^&\\s])"));
        QStringList wrong;
        for (const Entry &entry : catalogue(language)) {
            const qsizetype english = entry.source.count(marker);
            const qsizetype translated = entry.translation.count(marker);
            if (english != translated)
                wrong.append(QStringLiteral("%1 -> %2").arg(entry.source, entry.translation));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // Right to left (a right-to-left language, or -reverse), each window
    // is the mirror image of itself left to right: every control that no
    // layout places sits as far from its parent's right edge as it sat
    // from the left, the reading included, every paragraph starts at the
    // right, and every text stays whole.
    void windowsMirrorRightToLeft_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const QString &language : kavo::testing::languages())
            for (const char *window : {"frmMain", "frmAbout", "frmClosing"})
                QTest::addRow("%s, %s", qPrintable(language), window) << language << QString::fromLatin1(window);
    }

    void windowsMirrorRightToLeft()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        const Translations translations{QLocale(language)};
        FakePlatform fake;
        fake.draws = {0.95f, 0.95f, 0.8f, 0.3f};
        const std::unique_ptr<QWidget> leftToRight = builtWindow(window, fake);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        fake.draws = {0.95f, 0.95f, 0.8f, 0.3f};
        const std::unique_ptr<QWidget> rightToLeft = builtWindow(window, fake);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        leftToRight->show();
        rightToLeft->show();

        const QList<QWidget *> designed = leftToRight->findChildren<QWidget *>();
        const QList<QWidget *> mirrored = rightToLeft->findChildren<QWidget *>();
        QCOMPARE(mirrored.size(), designed.size());
        QStringList misplaced;
        int checked = 0;
        for (qsizetype i = 0; i < designed.size(); ++i) {
            const QWidget *ltr = designed.at(i);
            const QWidget *rtl = mirrored.at(i);
            const QWidget *parent = ltr->parentWidget();
            if (ltr->window() != leftToRight.get() || (parent->layout() && parent->layout()->indexOf(ltr) >= 0)
                || ltr->objectName().startsWith(QLatin1String("qt_")) || ltr->size().isEmpty())
                continue;  // placed by Qt (popups, what a layout holds, parts of Qt's widgets), or of no size
            const QRect expected(parent->width() - ltr->x() - ltr->width(), ltr->y(), ltr->width(), ltr->height());
            if (rtl->geometry() != expected)
                misplaced.append(QStringLiteral("%1: at %2,%3 %4x%5, mirror of the design %6,%7")
                                     .arg(rtl->objectName())
                                     .arg(rtl->x()).arg(rtl->y()).arg(rtl->width()).arg(rtl->height())
                                     .arg(expected.x()).arg(expected.y()));
            ++checked;
        }
        QVERIFY(checked > 5);
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QLatin1Char('\n'))));

        QStringList startingLeft;
        int paragraphs = 0;
        for (QLabel *label : rightToLeft->findChildren<QLabel *>()) {
            if (label->text().isEmpty() || (label->alignment() & Qt::AlignHCenter))
                continue;  // a picture, or a text centred as designed
            const std::optional<bool> right = startsAtTheRight(label);
            if (!right)
                continue;
            ++paragraphs;
            if (!*right)
                startingLeft.append(label->objectName());
        }
        QVERIFY(paragraphs > 0);
        QVERIFY2(startingLeft.isEmpty(), qPrintable(startingLeft.join(QLatin1String(", "))));
        const QStringList cut = kavo::testing::captionsThatDoNotFit(rightToLeft.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));

        // A title in a left-to-right language keeps its "!" at its end and
        // its "¡" at its start.
        for (const QGroupBox *box : rightToLeft->findChildren<QGroupBox *>())
            QVERIFY2(box->title().isEmpty()
                         || (box->title().startsWith(QChar(0x200E)) && box->title().endsWith(QChar(0x200E))),
                     qPrintable(box->title()));
    }
};

KAVO_WINDOW_TEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
