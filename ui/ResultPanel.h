#pragma once

#include <QGroupBox>

#include <array>

QT_FORWARD_DECLARE_CLASS(QLabel)
QT_FORWARD_DECLARE_CLASS(QPushButton)

namespace kavo {

struct ReadingResult;

// The first line of a reading: "Your Zizurizedu Vezidozido Number is 8".
QString numberLine(int number);

// The result panel of the main window (fraResult): the reading number,
// its keywords and life path, and the button that starts over.
class ResultPanel final : public QGroupBox
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultPanel)

public:
    explicit ResultPanel(QWidget *parent);

    void showResult(const ReadingResult &result);

    QPushButton *startOverButton() const { return m_startOverButton; }

private:
    void showLifePath(const QString &text);

    QLabel *m_numberLine = nullptr;
    QLabel *m_keywords = nullptr;
    QLabel *m_lifePath = nullptr;
    QPushButton *m_startOverButton = nullptr;
};

}  // namespace kavo
