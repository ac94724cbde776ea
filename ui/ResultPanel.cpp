#include "ResultPanel.h"

#include "divination/Reading.h"
#include "divination/ReadingTables.h"
#include "Look.h"
#include "Mirroring.h"
#include "TextFit.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>

namespace kavo {

namespace {

// The places of the number line and the keywords, as designed.
const QRect numberLinePlace = twipsRect(360, 360, 4065, 210);
const QRect keywordsPlace = twipsRect(360, 840, 7620, 195);
// The life path's place as designed, and the room it may take where a
// typeface sets it taller (Verdana on Windows, DejaVu Sans drawn by
// Windows): down to just above the button.
const QRect lifePathPlace = twipsRect(360, 1320, 8205, 1515);
const QRect lifePathRoom = twipsRect(360, 1320, 8205, 2340);

QLabel *resultLabel(int line, const QRect &geometry, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblResult(%1)").arg(line));
    label->setGeometry(geometry);
    label->setFont(verdana(8.25));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    setTextColour(label, Qt::red);
    return label;
}

}  // namespace

QString numberLine(int number)
{
    return ResultPanel::tr("Your Zizurizedu Vezidozido Number is %1").arg(number);
}

ResultPanel::ResultPanel(QWidget *parent)
    : QGroupBox(tr("Kavo Zizurizedu Vezidozido Results"), parent)
{
    setObjectName(QStringLiteral("fraResult"));
    setGeometry(twipsRect(45, 480, 8865, 4300));
    setFont(verdana(8.25, Weight::Bold));
    setPanelColours(this, Colour::paleYellow);

    m_numberLine = resultLabel(0, numberLinePlace, this);
    m_numberLine->setFont(verdana(9, Weight::Bold, Underline::Yes));
    m_keywords = resultLabel(1, keywordsPlace, this);
    m_lifePath = resultLabel(2, lifePathPlace, this);
    m_lifePath->setWordWrap(true);
    // Until the first result the labels hold these texts, hidden behind the
    // roll panel.
    m_keywords->setText(interpretationOf(4).keywords);
    m_keywords->adjustSize();
    showLifePath(interpretationOf(1).lifePath);

    m_startOverButton = new QPushButton(tr("&Do It Once Again"), this);
    m_startOverButton->setObjectName(QStringLiteral("cmdBack"));
    m_startOverButton->setGeometry(twipsRect(2055, 3740, 4845, 375));
    m_startOverButton->setFont(verdana(8.25, Weight::Bold));
    useDesktopColours(m_startOverButton);
}

void ResultPanel::showResult(const ReadingResult &result)
{
    // Each line is placed again as designed, from its top-left corner, then
    // mirrored where the window reads from the right.
    m_numberLine->setText(numberLine(result.number));
    m_numberLine->move(numberLinePlace.topLeft());
    m_numberLine->adjustSize();
    mirrorWithinParent(m_numberLine);
    m_keywords->setText(result.keywords);
    m_keywords->move(keywordsPlace.topLeft());
    m_keywords->adjustSize();
    mirrorWithinParent(m_keywords);
    showLifePath(result.lifePath);
    mirrorWithinParent(m_lifePath);
}

void ResultPanel::showLifePath(const QString &text)
{
    m_lifePath->setGeometry(lifePathPlace);
    m_lifePath->setFont(verdana(8.25));
    m_lifePath->setText(text);
    fitText(m_lifePath, lifePathRoom);
}

}  // namespace kavo
