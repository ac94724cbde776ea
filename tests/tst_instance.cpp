// The single-instance claim as two copies of the app meet it: the other
// copy is a real process (kavo-claim-holder), because a claim is made
// against other processes, not against the same one.
#include "platform/InstanceLock.h"
#include "support/TemporarySettings.h"

#include <QDir>
#include <QLibrary>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using namespace kavo;

namespace {

const QString program = QStringLiteral("kavo-instance-test");

// Whether this is a Windows program under Wine, which says so through an
// export of its own.
bool underWine()
{
    return QLibrary(QStringLiteral("ntdll")).resolve("wine_get_version") != nullptr;
}

// Under Wine a process now and then fails to start when several start at
// once (seen once in some fifteen runs of this test). There, and only
// there, such a start is tried once more, which says nothing about the
// claim; the starts tried again are counted, and more than one in a run
// fails it.
int startsTriedAgain = 0;

// Another copy making its claim for `name`, started; its answer is its
// first line.
std::unique_ptr<QProcess> startCopy(const QString &name,
                                    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    const int attempts = underWine() ? 2 : 1;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        auto copy = std::make_unique<QProcess>();
        copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        copy->setProcessEnvironment(environment);
        copy->start(qEnvironmentVariable("KAVO_CLAIM_HOLDER"), {name});
        if (copy->waitForStarted(10000))
            return copy;
        qInfo("a copy did not start: %s", qPrintable(copy->errorString()));
        if (attempt + 1 < attempts)
            ++startsTriedAgain;
    }
    return nullptr;
}

QByteArray answerOf(QProcess &copy)
{
    return copy.canReadLine() || copy.waitForReadyRead(10000) ? copy.readLine().trimmed() : QByteArray();
}

// The environment of a copy started from another terminal or session.
using Surroundings = std::function<void(QProcessEnvironment &)>;

}  // namespace

enum class HolderEnd { Runs, Exits, IsKilled };
Q_DECLARE_METATYPE(HolderEnd)
Q_DECLARE_METATYPE(Surroundings)
Q_DECLARE_METATYPE(kavo::InstanceClaim)

class InstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void claimMeetsAnotherCopy_data();
    void claimMeetsAnotherCopy();
    void oneOfManyCopiesStartedAtOnceHoldsTheClaim();

private:
    QTemporaryDir m_runtime;
};

// This process has a runtime folder's variable of its own, which the
// claim does not depend on.
void InstanceTest::init()
{
    QVERIFY(m_runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void InstanceTest::cleanupTestCase()
{
    if (underWine())
        qInfo("starts tried again under Wine: %d", startsTriedAgain);
    QVERIFY2(startsTriedAgain <= 1, "Wine failed to start a copy more than once");
}

void InstanceTest::claimMeetsAnotherCopy_data()
{
    QTest::addColumn<QString>("holderName");
    QTest::addColumn<Surroundings>("surroundings");
    QTest::addColumn<HolderEnd>("holderEnd");
    QTest::addColumn<InstanceClaim>("expected");

    const Surroundings same = [](QProcessEnvironment &) {};
    QTest::newRow("a running copy refuses the start")
        << program << same << HolderEnd::Runs << InstanceClaim::Secondary;
    QTest::newRow("a copy that has ended leaves the claim free")
        << program << same << HolderEnd::Exits << InstanceClaim::Primary;
    QTest::newRow("a killed copy's claim is taken over")
        << program << same << HolderEnd::IsKilled << InstanceClaim::Primary;
    QTest::newRow("a copy under another name is another program")
        << QString(program + QLatin1String("-renamed")) << same << HolderEnd::Runs << InstanceClaim::Primary;
    QTest::newRow("a copy started without the runtime folder's variable still counts")
        << program << Surroundings([](QProcessEnvironment &environment) { environment.remove(QStringLiteral("XDG_RUNTIME_DIR")); })
        << HolderEnd::Runs << InstanceClaim::Secondary;
    QTest::newRow("a copy whose runtime folder's variable names another folder still counts")
        << program << Surroundings([](QProcessEnvironment &environment) {
               environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath());
           })
        << HolderEnd::Runs << InstanceClaim::Secondary;
}

void InstanceTest::claimMeetsAnotherCopy()
{
    QFETCH(QString, holderName);
    QFETCH(Surroundings, surroundings);
    QFETCH(HolderEnd, holderEnd);
    QFETCH(InstanceClaim, expected);
    kavo::testing::TemporarySettings settings;

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    surroundings(environment);
    const std::unique_ptr<QProcess> holder = startCopy(holderName, environment);
    QVERIFY2(holder, "the other copy did not start");
    QCOMPARE(answerOf(*holder), QByteArray("Primary"));
    if (holderEnd == HolderEnd::Exits)
        holder->closeWriteChannel();
    else if (holderEnd == HolderEnd::IsKilled)
        holder->kill();
    if (holderEnd != HolderEnd::Runs)
        QVERIFY(holder->waitForFinished(10000));

    InstanceLock lock(program);
    QCOMPARE(lock.claim(), expected);

    holder->closeWriteChannel();
    QVERIFY(holder->state() == QProcess::NotRunning || holder->waitForFinished(10000));
}

// Ten copies at once, as from a double click repeated in haste: one of
// them holds the claim, the others are refused.
void InstanceTest::oneOfManyCopiesStartedAtOnceHoldsTheClaim()
{
    kavo::testing::TemporarySettings settings;
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < 10; ++i) {
        copies.push_back(startCopy(program));
        QVERIFY(copies.back());
    }
    QMap<QByteArray, int> answers;
    for (const auto &copy : copies)
        ++answers[answerOf(*copy)];
    QCOMPARE(answers.value("Primary"), 1);
    QCOMPARE(answers.value("Secondary"), 9);
    for (const auto &copy : copies) {
        copy->closeWriteChannel();
        QVERIFY(copy->waitForFinished(10000));
    }
}

QTEST_GUILESS_MAIN(InstanceTest)
#include "tst_instance.moc"
