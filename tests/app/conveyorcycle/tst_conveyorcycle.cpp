#include <QtTest>

#include <QUndoStack>
#include <QtEndian>

#include <cmath>
#include <map>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "BoardSimulator.h"
#include "CommonApi.h"
#include "Device/ComNetwork.h"
#include "DeviceWordDecoder.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Globals.h"
#include "Gravcore.h"
#include "MatchManage.h"
#include "MatchSceneFixture.h"
#include "MatchThread.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "calibration/CalibrationGlobals.h"
#include "window/MainWindow.h"

namespace {

// A part on the belt: the look (after that many motor steps) at which it enters at the left edge,
// its height and its turn in the picture.
struct Part
{
    char name;
    int enters;
    double y;
    double angle;
};

constexpr double kScale = 5.0;    // corrected pixels per mm
constexpr int kField = 110;       // mm
constexpr double kStep = 16.0;    // belt travel per motor step, mm (80 px)
constexpr double kEntry = 60.0;   // x of an entering part, px
constexpr double kDx = 3.0;       // the job's offset from the template, mm
constexpr double kSide = 3.0;     // the job: one square, mm

} // namespace

// Conveyor batch marking from end to end: the coordinator, the vision window and its worker, the
// device link and the simulated board ("KQ-D", marking on "$SM", motor steps ending in "IRQ:1"),
// with a camera stand-in whose belt moves when the board's motor step ends.
class TestConveyorCycle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPartIsMarkedOnceOverFiveSteps();

private:
    cv::Mat beltFrame(int look) const;
    QString writeTemplate();

    Gravcore *m_core = nullptr;
    ComNetwork *m_net = nullptr;
    MainWindow *m_vision = nullptr;
    MarkTipDialog *m_tip = nullptr;
    MatchManage *m_manage = nullptr;
    std::unique_ptr<BoardSimulator> m_board;
    cv::Mat m_templ;

    int m_look = 0; // motor steps ended so far
    QStringList m_log; // board commands, "JOB n" for each mark job received
    std::vector<std::pair<int, QByteArray>> m_jobs; // (look, job)
    const std::vector<Part> m_parts{{'A', 0, 120, 0},  {'B', 0, 280, 25}, {'C', 1, 200, -40},
                                    {'D', 3, 120, 10}, {'E', 4, 320, 70}};
};

cv::Mat TestConveyorCycle::beltFrame(int look) const
{
    std::vector<matchscene::Placement> placed;
    for (const Part &p : m_parts) {
        const double x = kEntry + kStep * kScale * (look - p.enters);
        if (look >= p.enters && x < 540 - 40)
            placed.push_back({{x, p.y}, p.angle});
    }
    cv::Mat frame;
    cv::cvtColor(matchscene::scene(cv::Size(540, 400), m_templ, placed, 2.0, 11), frame, cv::COLOR_GRAY2BGR);
    return frame;
}

// The template cut around part A of the first look, with the job's record: the square lies 3 mm
// to the right of the template.
QString TestConveyorCycle::writeTemplate()
{
    std::vector<uchar> png;
    cv::imencode(".png", beltFrame(0), png);
    const QByteArray bytes(reinterpret_cast<const char *>(png.data()), qsizetype(png.size()));
    const QString path = TestEnvironment::root() + QStringLiteral("/belt.lmt");
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("[Parameters]\nMatchMethod=0\nMatchNumber=20\nMatchScore=80\n[ROI]\nType=0\nX=30\nY=98\nWidth=60\n"
            "Height=44\n[SourceImage]\nFormat=PNG\nSize="
            + QByteArray::number(bytes.size()) + "\nData=" + bytes.toBase64() + "\n");
    f.write(QStringLiteral("[ObjectParams]\nCount=1\nObject_0_CenterX=-43\nObject_0_CenterY=-31\nObject_0_L=%1\n"
                           "Object_0_Alpha=0\nObject_0_Angle=0\nObject_0_Dx=%1\nObject_0_Dy=0\n\n")
                .arg(kDx)
                .toUtf8());
    return path;
}

void TestConveyorCycle::initTestCase()
{
    m_templ = matchscene::texturedTemplate(cv::Size(60, 44));
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    auto *stack = new QUndoStack(this);
    m_core->setUndoStack(stack);
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    ServiceManage::Register(stack, QStringLiteral("QUndoStack"));
    m_net = new ComNetwork(this);
    ServiceManage::Register(m_net, QStringLiteral("ComNetwork"));
    m_tip = new MarkTipDialog(nullptr, true, QStringLiteral("标刻中"));
    ServiceManage::Register(m_tip, QStringLiteral("MarkTipDialog"));
    MainWindow::setPromptHandler([](const QString &) {});
    MainWindow::setMessageHandler([](int, const QString &, const QString &) {});
    MainWindow::setCameraOpenCheck([] { return true; });
    MatchManage::setMessageHandler([](int, const QString &, const QString &text) { QFAIL(qPrintable(text)); });
    m_vision = new MainWindow;
    ServiceManage::Register(m_vision, QStringLiteral("MainWindow"));

    BoardSimConfig config;
    config.model = QStringLiteral("KQ-D");
    config.requireLogin = false;
    config.startOnSm = true;
    config.motorMs = 80;
    config.jobDurationMs = 40;
    m_board = std::make_unique<BoardSimulator>(config);
    connect(m_board.get(), &BoardSimulator::commandReceived, this, [this](const QByteArray &line) {
        if (line != "?")
            m_log << QString::fromUtf8(line);
    });
    connect(m_board.get(), &BoardSimulator::transferReceived, this, [this](uint32_t type, const QByteArray &data) {
        if (type != uint32_t(FilePacketType::MarkDiy))
            return;
        m_jobs.push_back({m_look, data});
        m_log << QStringLiteral("JOB %1").arg(m_jobs.size());
    });
    QVERIFY(m_board->start());
    m_net->setDataPort(m_board->dataPort());
    m_net->setTelnetPort(m_board->telnetPort());
    m_net->connectDevice(QHostAddress(QHostAddress::LocalHost));
    m_net->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    QTRY_VERIFY(m_net->isConnected() && m_net->isConnectedTelnet());
    // The device parameters as the connection control merges them from the board's dump.
    QMap<QString, QVariant> params;
    const QMap<QString, QString> dump = m_board->parameters();
    for (auto it = dump.cbegin(); it != dump.cend(); ++it) {
        params.insert(it.key(), it.value());
        CommonApi::GlobaDevParam.insert(it.key(), it.value());
    }
    m_core->setGlobaDevParam(params);
    m_core->setSceneSize(kField);
    // The ordinary job road for a "KQ-D" board: the finished mark data goes out as one transfer.
    connect(m_core, &Gravcore::genMDataFinish, this,
            [this] { QVERIFY(m_net->writeLaserBytes(FilePacketType::MarkDiy, m_core->markResult)); });
    // The belt moves while the motor runs: the picture changes before the board's motor-stopped
    // interrupt reaches the coordinator (connected first, so it runs first).
    connect(m_net, &ComNetwork::readTelnet, this, [this](const QString &text) {
        if (text.contains(QLatin1String("IRQ:1")))
            ++m_look;
    });
    m_manage = new MatchManage;
}

void TestConveyorCycle::cleanupTestCase()
{
    delete m_manage;
    delete m_vision;
    delete m_tip;
    m_net->DestroyConnection();
    m_net->DestroyTelnet();
    m_board.reset();
}

void TestConveyorCycle::everyPartIsMarkedOnceOverFiveSteps()
{
    QVERIFY(m_vision->readTemplateFile(writeTemplate()));
    QMetaObject::invokeMethod(m_vision, "on_trainModel_clicked");
    QVERIFY(m_vision->isTrained());
    QCOMPARE(m_manage->itemParams().size(), size_t(1));
    QPainterPath square;
    square.addRect(0, 0, 100, 100);
    QGraphicsItem *shape = m_core->addScenePathItem(square, true);
    m_core->setItemWH(shape, kSide, kSide);
    m_core->setItemXY(shape, 40, 40, true, true, 0);
    RedMesure_Scale = kScale;
    SceneSize = kField;
    m_vision->SetFieldMirrorSize(kField);
    m_manage->onReceiveStepDistance(kStep);
    mode = QStringLiteral("批量打标");

    // The camera stand-in: 100 frames a second of the belt as it is now.
    QTimer camera;
    camera.setInterval(10);
    connect(&camera, &QTimer::timeout, this, [this] {
        if (m_vision->frameForwarding())
            emit m_vision->SendSearchMat(beltFrame(m_look));
    });
    // Five motor steps and the look after the last one (nothing new there: the belt moves on). The
    // operator stops as the board takes the sixth step, so the stop falls at the same place each run.
    qsizetype stoppedAt = -1;
    int statusRequests = 0;
    QObject stopper;
    connect(m_board.get(), &BoardSimulator::commandReceived, &stopper, [&](const QByteArray &line) {
        if (line == "?")
            ++statusRequests;
        if (stoppedAt < 0 && m_log.count(QStringLiteral("$RS=3,0,16")) == 6) {
            stoppedAt = m_log.size();
            m_tip->confirmBtnClicked();
        }
    });
    camera.start();
    m_manage->onReceiveStartMark();
    QVERIFY(m_manage->dynamicSymbol());
    QTRY_VERIFY_WITH_TIMEOUT(stoppedAt >= 0, 120000);
    // The last step ends after the stop: its "IRQ:1" reaches the coordinator, which must ignore it.
    QTRY_COMPARE_WITH_TIMEOUT(m_look, 6, 30000);
    camera.stop();
    // Whatever the coordinator sent up to now has reached the board once a later status request has.
    m_net->sendTelnet("?\n");
    QTRY_VERIFY_WITH_TIMEOUT(statusRequests > 0, 30000);

    // The board's log: light away, job, light back, mark; the motor after "Finish"; light away after
    // the motor stopped; the stop brings the light back and nothing follows.
    QCOMPARE(m_log.mid(0, 6), (QStringList{"$VO=1", "JOB 1", "$VO=0", "$SM", "$RS=3,0,16", "$VO=1"}));
    QCOMPARE(m_log.mid(stoppedAt), QStringList{"$VO=0"});
    QCOMPARE(m_log.last(), QStringLiteral("$VO=0"));
    QVERIFY(!m_manage->dynamicSymbol());
    QCOMPARE(m_log.count(QStringLiteral("$SM")), int(m_jobs.size()));

    // Each job marks the parts new at its look, at the place the record gives relative to the part.
    std::map<char, int> marked;
    for (const auto &[look, job] : m_jobs) {
        QList<quint64> words;
        for (qsizetype at = Gravcore::kHeadSize; at + 8 <= job.size(); at += 8)
            words << qFromLittleEndian<quint64>(job.constData() + at);
        // Device units to field millimetres: the field spans the 16-bit range, its middle at 0.
        auto field = [](const QPointF &device) { return device * (kField / 65535.0) - QPointF(kField / 2.0, kField / 2.0); };
        QList<QPointF> ends;
        for (const auto &s : DeviceWordDecoder::strokes(DeviceWordDecoder::decode(words)))
            if (s.from != s.to)
                ends << field(s.from) << field(s.to);
        QVERIFY(!ends.isEmpty());
        QList<bool> claimed(ends.size(), false);
        for (const Part &p : m_parts) {
            if (look < p.enters)
                continue;
            const double x = kEntry + kStep * kScale * (look - p.enters);
            const double theta = -p.angle * M_PI / 180.0;
            const QPointF centre(x / kScale - kField / 2 + kDx * std::cos(theta),
                                 p.y / kScale - kField / 2 + kDx * std::sin(theta));
            int near = 0;
            for (int i = 0; i < ends.size(); ++i)
                if (QLineF(ends[i], centre).length() < kSide * 0.72 + 0.3) { // corners lie side/√2 away
                    claimed[i] = true;
                    ++near;
                }
            if (near > 0)
                ++marked[p.name];
        }
        QVERIFY2(!claimed.contains(false), qPrintable(QStringLiteral("job of look %1 marks outside every part").arg(look)));
    }
    for (const Part &p : m_parts)
        QVERIFY2(marked[p.name] == 1, qPrintable(QStringLiteral("part %1 marked %2 times").arg(p.name).arg(marked[p.name])));
    delete shape;
}

VARNEX_TEST_MAIN(TestConveyorCycle)
#include "tst_conveyorcycle.moc"
