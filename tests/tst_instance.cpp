// The single-instance claim as two copies of the app meet it: the other
// copy is a real process (kavo-claim-holder), because a claim is made
// against other processes, not against the same one.
#include "InstanceLock.h"
#include "TemporarySettings.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kavo;

namespace {

const QString program = QStringLiteral("kavo-instance-test");

// A copy holding the claim for `name`, started and answered.
std::unique_ptr<QProcess> startHolder(const QString &name)
{
    auto holder = std::make_unique<QProcess>();
    holder->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder->start(qEnvironmentVariable("KAVO_CLAIM_HOLDER"), {name});
    if (!holder->waitForStarted(10000) || !holder->waitForReadyRead(10000))
        return nullptr;
    return holder;
}

}  // namespace

enum class HolderEnd { Runs, Exits, IsKilled };
Q_DECLARE_METATYPE(HolderEnd)
Q_DECLARE_METATYPE(kavo::InstanceClaim)

class InstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void claimMeetsAnotherCopy_data();
    void claimMeetsAnotherCopy();

private:
    QTemporaryDir m_runtime;
};

void InstanceTest::init()
{
    QVERIFY(m_runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void InstanceTest::claimMeetsAnotherCopy_data()
{
    QTest::addColumn<QString>("holderName");
    QTest::addColumn<HolderEnd>("holderEnd");
    QTest::addColumn<InstanceClaim>("expected");

    QTest::newRow("a running copy refuses the start") << program << HolderEnd::Runs << InstanceClaim::Secondary;
    QTest::newRow("a copy that has ended leaves the claim free") << program << HolderEnd::Exits << InstanceClaim::Primary;
    QTest::newRow("a killed copy's claim is taken over") << program << HolderEnd::IsKilled << InstanceClaim::Primary;
    QTest::newRow("a copy under another name is another program")
        << QString(program + QLatin1String("-renamed")) << HolderEnd::Runs << InstanceClaim::Primary;
}

void InstanceTest::claimMeetsAnotherCopy()
{
    QFETCH(QString, holderName);
    QFETCH(HolderEnd, holderEnd);
    QFETCH(InstanceClaim, expected);
    kavo::testing::TemporarySettings settings;

    const std::unique_ptr<QProcess> holder = startHolder(holderName);
    QVERIFY2(holder, "the other copy did not start");
    QCOMPARE(holder->readLine().trimmed(), QByteArray("Primary"));
    if (holderEnd == HolderEnd::Exits)
        holder->closeWriteChannel();
    else if (holderEnd == HolderEnd::IsKilled)
        holder->kill();
    if (holderEnd != HolderEnd::Runs)
        QVERIFY(holder->waitForFinished(10000));

    InstanceLock lock;
    QCOMPARE(lock.claim(program), expected);

    holder->closeWriteChannel();
    QVERIFY(holder->state() == QProcess::NotRunning || holder->waitForFinished(10000));
}

QTEST_GUILESS_MAIN(InstanceTest)
#include "tst_instance.moc"
