#include "FakePlatform.h"
#include "MainWindow.h"
#include "WindowTesting.h"
class Stub : public QObject { Q_OBJECT private Q_SLOTS: void init() { kavo::testing::failOnUnexpectedWarnings(); } void show() { kavo::testing::FakePlatform f; kavo::MainWindow w(f); w.show(); QVERIFY(QTest::qWaitForWindowExposed(&w)); qWarning("boom"); } };
KAVO_WINDOW_TEST_MAIN(Stub)
#include "tst_platform.moc"
