#pragma once

#include "divination/Reading.h"

#include <QGroupBox>

#include <array>

QT_FORWARD_DECLARE_CLASS(QLabel)
QT_FORWARD_DECLARE_CLASS(QPushButton)

namespace kavo {

// The roll panel of the main window (fraMain): three dice for the past,
// the present and the future, and the one button that throws them.
class RollPanel final : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RollPanel)

public:
    explicit RollPanel(QWidget *parent);

    void showFace(int die, int face);
    // The roll button says what its next press does: throw the next die,
    // or, once all are thrown, give the reading.
    void showThrowsDone(int throwCount);

    QPushButton *rollButton() const { return m_rollButton; }
    QLabel *die(int index) const { return m_dice.at(std::size_t(index)); }

private:
    std::array<QLabel *, Reading::diceCount> m_dice{};
    QPushButton *m_rollButton = nullptr;
};

}  // namespace kavo
