#include "RollPanel.h"

#include "DiceFaces.h"
#include "Look.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>

namespace kavo {

namespace {

constexpr std::size_t diceCount = Reading::diceCount;
// Each die's frame says what the roll button says before its throw.
constexpr std::array<const char *, diceCount> dieCaptions = {
    //: The title of the first die's narrow frame, and the roll button's
    //: caption before the first throw; the same goes for dice 2 and 3.
    QT_TRANSLATE_NOOP("kavo::RollPanel", "Roll Dice 1 For Past"),
    QT_TRANSLATE_NOOP("kavo::RollPanel", "Roll Dice 2 For Present"),
    QT_TRANSLATE_NOOP("kavo::RollPanel", "Roll Dice 3 For Future")};
//: The roll button after the third throw: its press shows the reading.
constexpr const char *readingCaption = QT_TRANSLATE_NOOP("kavo::RollPanel", "&Get My Zizurizedu Vezidozido Result");
// What a screen reader says of each die; %1 is the face it shows, 1 to 6.
constexpr std::array<const char *, diceCount> dieNames = {
    QT_TRANSLATE_NOOP("kavo::RollPanel", "Die 1 for the past: %1"),
    QT_TRANSLATE_NOOP("kavo::RollPanel", "Die 2 for the present: %1"),
    QT_TRANSLATE_NOOP("kavo::RollPanel", "Die 3 for the future: %1")};
constexpr std::array<int, diceCount> frameLefts = {520, 3227, 5935};

QString indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

}  // namespace

RollPanel::RollPanel(QWidget *parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("fraMain"));
    setGeometry(twipsRect(45, 480, 8865, 4300));
    setPanelColours(this, Colour::paleYellow);

    auto *invitation = new QLabel(tr("Roll the Dice to know more about your Past, Present & Future"), this);
    invitation->setObjectName(QStringLiteral("Label1"));
    invitation->setGeometry(twipsRect(1477, 840, 6000, 195));
    invitation->setFont(verdana(8.25, Weight::Bold));
    invitation->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    for (int index = 0; index < Reading::diceCount; ++index) {
        const auto at = std::size_t(index);
        auto *frame = new QGroupBox(tr(dieCaptions.at(at)), this);
        frame->setObjectName(indexed("fraDice", index));
        frame->setGeometry(twipsRect(frameLefts.at(at), 1560, 2500, 1095));
        frame->setFont(verdana(8.25, Weight::Bold));
        setPanelColours(frame, Qt::red);

        auto *picture = new QLabel(frame);
        picture->setObjectName(indexed("picDice", index));
        picture->setGeometry(twipsRect(960, 320, 660, 660));
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        picture->setLineWidth(1);
        picture->setAlignment(Qt::AlignCenter);
        picture->setFocusPolicy(Qt::StrongFocus);
        m_dice.at(at) = picture;
    }

    m_rollButton = new QPushButton(this);
    m_rollButton->setObjectName(QStringLiteral("cmdProceed"));
    m_rollButton->setGeometry(twipsRect(2055, 3375, 4845, 375));
    m_rollButton->setFont(verdana(8.25, Weight::Bold));
    useDesktopColours(m_rollButton);
    showThrowsDone(0);
}

void RollPanel::showFace(int die, int face)
{
    QLabel *picture = m_dice.at(std::size_t(die));
    picture->setPixmap(dieFace(face));
    picture->setAccessibleName(tr(dieNames.at(std::size_t(die))).arg(face));
}

void RollPanel::showThrowsDone(int throwCount)
{
    const auto next = std::size_t(throwCount);
    m_rollButton->setText(tr(next < diceCount ? dieCaptions.at(next) : readingCaption));
}

}  // namespace kavo
