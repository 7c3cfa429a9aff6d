#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <opencv2/imgcodecs.hpp>

#include "MatchSceneFixture.h"
#include "TestEnvironment.h"

namespace {

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run visionbench(const QStringList &arguments)
{
    QProcess process;
    process.start(VISIONBENCH_EXE, arguments);
    process.waitForFinished(120000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

} // namespace

class TestVisionbench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void matchPrintsEveryPartOnTheLastLine_data();
    void matchPrintsEveryPartOnTheLastLine();
    void badInputsExitWithAMessage_data();
    void badInputsExitWithAMessage();

private:
    QString m_template, m_frame, m_colourFrame;
    std::vector<matchscene::Placement> m_placements {{{160.4, 140.7}, 33.0}, {{470.2, 330.5}, -120.0}};
};

void TestVisionbench::initTestCase()
{
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(110, 80));
    const cv::Mat frame = matchscene::scene(cv::Size(640, 480), templ, m_placements);
    m_template = TestEnvironment::root() + "/template.png";
    m_frame = TestEnvironment::root() + "/frame.png";
    m_colourFrame = TestEnvironment::root() + "/frame.jpg";
    QVERIFY(cv::imwrite(m_template.toStdString(), templ));
    QVERIFY(cv::imwrite(m_frame.toStdString(), frame));
    cv::Mat colour;
    cv::merge(std::vector<cv::Mat> {frame, frame, frame}, colour);
    QVERIFY(cv::imwrite(m_colourFrame.toStdString(), colour, {cv::IMWRITE_JPEG_QUALITY, 95}));
}

void TestVisionbench::matchPrintsEveryPartOnTheLastLine_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("colour");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("ncc") << "ncc" << false << 1.0;
    QTest::newRow("ncc, colour picture") << "ncc" << true << 1.0;
    QTest::newRow("edge") << "edge" << false << 0.5;
}

void TestVisionbench::matchPrintsEveryPartOnTheLastLine()
{
    QFETCH(QString, method);
    QFETCH(bool, colour);
    QFETCH(double, tolerance);
    const Run run = visionbench({"match", "--template", m_template, "--frame", colour ? m_colourFrame : m_frame,
                                 "--method", method, "--defect", method == "edge" ? "0" : "0.05", "--repeat", "2"});
    QVERIFY2(run.exitCode == 0, run.err.constData());
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    const QJsonObject result = QJsonDocument::fromJson(lines.last()).object();
    QVERIFY(result.value("ms").toDouble() > 0);
    const QJsonArray hits = result.value("hits").toArray();
    QCOMPARE(hits.size(), qsizetype(m_placements.size()));
    for (const matchscene::Placement &p : m_placements) {
        const auto hit = std::find_if(hits.begin(), hits.end(), [&](const QJsonValue &v) {
            return std::hypot(v.toObject()["x"].toDouble() - p.center.x, v.toObject()["y"].toDouble() - p.center.y) <= tolerance;
        });
        QVERIFY2(hit != hits.end(), lines.last().constData());
        // Counter-clockwise positive for both methods.
        QVERIFY2(matchscene::angleDistance(hit->toObject()["angle"].toDouble(), p.angle) < 1.2, lines.last().constData());
        QVERIFY(hit->toObject()["score"].toDouble() > 0.7);
    }
}

void TestVisionbench::badInputsExitWithAMessage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unreadable frame") << QStringList {"match", "--template", "T", "--frame", "/no/such.png"} << "cannot read";
    QTest::newRow("template larger than the frame")
        << QStringList {"match", "--template", "FRAME", "--frame", "TEMPLATE"} << "refused (-3)";
    QTest::newRow("unknown method") << QStringList {"match", "--template", "T", "--frame", "F", "--method", "sift"}
                                    << "ncc or edge";
    QTest::newRow("no command") << QStringList {} << "usage";
}

void TestVisionbench::badInputsExitWithAMessage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    for (QString &a : arguments) {
        if (a == "T" || a == "TEMPLATE")
            a = m_template;
        else if (a == "F" || a == "FRAME")
            a = m_frame;
    }
    const Run run = visionbench(arguments);
    QVERIFY(run.exitCode != 0);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    QVERIFY(run.out.isEmpty());
}

VARNEX_TEST_MAIN(TestVisionbench)
#include "tst_visionbench.moc"
