#pragma once

#include "divination/Reading.h"

#include <QWidget>

QT_FORWARD_DECLARE_CLASS(QAbstractButton)
QT_FORWARD_DECLARE_CLASS(QKeyEvent)
QT_FORWARD_DECLARE_CLASS(QMenuBar)

namespace kavo {

class BrandStrip;
class LinkLabel;
class RandomSource;
class ResultPanel;
class RollPanel;

// The window where the reading takes place (frmMain): the roll panel and
// the result panel on the same spot, the one in front being the one shown,
// the forum banner, the brand strip and the menu bar.
class MainWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    // The dice draw from `random`.
    explicit MainWindow(RandomSource &random, QWidget *parent = nullptr);
    ~MainWindow() override;

    // One press of the roll button: the next throw, or the reading.
    void proceed();
    // Back to three one-pip dice and the first throw.
    void startOver();

    void bringCoBrandToFront();
    void bringFullBrandToFront();

    const Reading &reading() const { return m_reading; }
    QMenuBar *menuBar() const { return m_menuBar; }

Q_SIGNALS:
    // The window is closing: the run goes on to the closing screen.
    void closeRequested();
    // The window is closing while its roll button is held down: the run
    // ends without the closing screen.
    void shutdownRequested();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QAbstractButton *buttonWithAccessKey(const QKeyEvent *event) const;
    void enterMenuBar();
    QWidget *createClientArea();
    void createMenus();
    void setKeyboardOrder();
    void showAboutBox();

    RandomSource &m_random;
    Reading m_reading;

    QMenuBar *m_menuBar = nullptr;
    LinkLabel *m_forumBanner = nullptr;
    BrandStrip *m_brandStrip = nullptr;
    RollPanel *m_rollPanel = nullptr;
    ResultPanel *m_resultPanel = nullptr;
};

}  // namespace kavo
