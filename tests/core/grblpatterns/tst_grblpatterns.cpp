/*
 * Calls the genGRBL functions of Gravcore and checks the G-code they return for squares, circle
 * grids, a text block and a dot. Each test may first set the field size under "$130", then parses
 * the program and measures the geometry from its moves and paths. Head, tail and the lines around
 * the laser switch are compared as exact text. Every test gets its own Gravcore from init, since
 * the field size set in one test must not reach the next.
 */
#include "Gravcore.h"
#include "GCodeProgram.h"
#include "TestEnvironment.h"

#include <QRegularExpression>
#include <QtTest>

#include <opencv2/imgproc.hpp>

namespace {

using Program = GCodeProgram;
using Move = GCodeProgram::Move;

// qFail records the failure but does not leave the calling test, so a malformed program is still
// returned and the checks after it run on.
Program parse(const QByteArray &text)
{
    const Program p = GCodeProgram::parse(text);
    if (!p.wellFormed())
        QTest::qFail(qPrintable(QStringLiteral("malformed G-code: ") + QString::fromLatin1(text)), __FILE__, __LINE__);
    return p;
}

// Needs at least five points, the minimum for cv::fitEllipse. The size holds full axes, so the
// radius is their mean halved: axes of 6 and 6 give (6 + 6) / 4 = 3.
QPointF fittedCentre(const QList<QPointF> &points, double *radius)
{
    std::vector<cv::Point2f> pts;
    for (const QPointF &pt : points)
        pts.emplace_back(float(pt.x()), float(pt.y()));
    const cv::RotatedRect e = cv::fitEllipse(pts);
    *radius = (e.size.width + e.size.height) / 4.0;
    return QPointF(e.center.x, e.center.y);
}

} // namespace

class TestGrblPatterns : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void squareIsCentredWithLaserWordsOnFirstEdge();
    void squareForSourceTwoTracesTenPasses();
    void squareSideIsLimitedToTheField();
    void nineCirclesSitAtTheGridPoints();
    void eightyOneCirclesSitAtTenths();
    void textBlockIsFiftyByFifteenCentred();
    void dotDwellsAtTheCentre();

private:
    Gravcore *m_core = nullptr;
};

// A new core has no "$130" yet, which squareSideIsLimitedToTheField depends on.
void TestGrblPatterns::init()
{
    m_core = new Gravcore;
    m_core->CreateGraphicsView();
}

void TestGrblPatterns::cleanup()
{
    delete m_core;
}

void TestGrblPatterns::squareIsCentredWithLaserWordsOnFirstEdge()
{
    // The fraction shows that the field is cut to a whole number: (150 - 40) / 2 = 55, whereas
    // 150.7 would put the first corner at 55.35.
    m_core->setGlobaDevParam({{"$130", 150.7}});
    const Program p = parse(m_core->genGRBLRect(1, 40, 50, 200, 30, 120));
    QCOMPARE(p.lines.mid(0, 5), QStringList({"M106 S0 L1", "G00 G17 G40 G21 G54", "G90", "M4", "M8"}));
    QCOMPARE(p.lines.mid(p.lines.size() - 5), QStringList({"M9", "G1 S0", "M5", "G90", "M2"}));
    QCOMPARE(p.moves.size(), 5);
    QVERIFY(p.moves.first().rapid);
    // Field 150 (the whole number of "$130"): corners at 55 and 95.
    const QList<QPointF> corners = {{55, 55}, {95, 55}, {95, 95}, {55, 95}, {55, 55}};
    QCOMPARE(p.paths.size(), 1);
    QCOMPARE(p.paths.first(), corners);
    // Move 0 is the rapid to the start. The arguments arrive in board units: 50 as S500, 200 as
    // F12000, 30 as Q30000 and 120 unchanged as P120.
    const Move &first = p.moves.at(1);
    QCOMPARE(first.words.value('S'), 500.0);
    QCOMPARE(first.words.value('F'), 12000.0);
    QCOMPARE(first.words.value('Q'), 30000.0);
    QCOMPARE(first.words.value('P'), 120.0);
    for (int i = 2; i < 5; ++i)
        QVERIFY(p.moves.at(i).words.isEmpty());

    QCOMPARE(parse(m_core->genGRBLRect(0, 40, 50, 200, 30, 120)).lines.first(), QStringLiteral("M106 S0 L0"));
}

void TestGrblPatterns::squareForSourceTwoTracesTenPasses()
{
    const Program p = parse(m_core->genGRBLRect(2, 20, 10, 100, 20, 100));
    QCOMPARE(p.lines.mid(0, 2), QStringList({"G00 G17 G40 G21 G54", "G90"}));
    // The beam must come on only once the head stands at the first corner, so M3 follows the
    // rapid.
    QVERIFY(p.lines.at(2).startsWith("G0 X"));
    QCOMPARE(p.lines.at(3), QStringLiteral("M3"));
    QCOMPARE(p.lines.mid(p.lines.size() - 4), QStringList({"M5", "G0", "G90", "M2"}));
    int withWords = 0;
    // Q serves as the mark of a first edge: each of the ten passes states the laser words again,
    // once.
    for (const Move &m : p.moves)
        withWords += m.words.contains('Q') ? 1 : 0;
    // One rapid and ten closed loops of four edges make 41 moves, which leaves no room for a rapid
    // between passes.
    QCOMPARE(withWords, 10);
    QCOMPARE(p.moves.size(), 1 + 10 * 4);
}

void TestGrblPatterns::squareSideIsLimitedToTheField()
{
    // No "$130" yet: the field is 110 mm.
    const Program p = parse(m_core->genGRBLRect(1, 500, 10, 10, 10, 10));
    // A side of 500 is cut to 110, so the margin (110 - 110) / 2 is 0 and the square fills the
    // field.
    QCOMPARE(p.paths.first().first(), QPointF(0, 0));
    QCOMPARE(p.paths.first().at(2), QPointF(110, 110));
}

void TestGrblPatterns::nineCirclesSitAtTheGridPoints()
{
    m_core->setGlobaDevParam({{"$130", 100}});
    const Program p = parse(m_core->genGRBLCircle9(1, 3, 20, 100, 30, 200));
    QCOMPARE(p.paths.size(), 9);
    // Circles are expected row by row with x running fastest, so index 3 is (20, 50) and not (50,
    // 20).
    QList<QPointF> expected;
    for (double y : {20.0, 50.0, 80.0})
        for (double x : {20.0, 50.0, 80.0})
            expected.append(QPointF(x, y));
    for (int i = 0; i < 9; ++i) {
        QVERIFY(p.paths.at(i).size() >= 36);
        double r = 0;
        const QPointF c = fittedCentre(p.paths.at(i), &r);
        QVERIFY2(QLineF(c, expected.at(i)).length() < 0.01, qPrintable(QString("circle %1").arg(i)));
        QVERIFY(qAbs(r - 3) < 0.01);
    }
    // Each circle's first cut carries all laser words.
    int withWords = 0;
    for (const Move &m : p.moves)
        withWords += (m.words.contains('S') && m.words.contains('Q') && m.words.contains('P')) ? 1 : 0;
    QCOMPARE(withWords, 9);
}

void TestGrblPatterns::eightyOneCirclesSitAtTenths()
{
    m_core->setGlobaDevParam({{"$130", 110}});
    const Program p = parse(m_core->genGRBLCircle81(0, 2, 20, 100, 30, 200));
    QCOMPARE(p.lines.first(), QStringLiteral("M106 S0 L0"));
    QCOMPARE(p.paths.size(), 81);
    for (int i = 0; i < 81; ++i) {
        double r = 0;
        const QPointF c = fittedCentre(p.paths.at(i), &r);
        // The remainder gives the column and the whole division the row, counted from 1 in steps
        // of a tenth of 110. For i = 10 both are 2, so the centre is (22, 22).
        const QPointF want((i % 9 + 1) * 11.0, (i / 9 + 1) * 11.0);
        QVERIFY2(QLineF(c, want).length() < 0.01, qPrintable(QString("circle %1").arg(i)));
        QVERIFY(qAbs(r - 2) < 0.01);
    }
    // Power and speed only on the first cut.
    int firstCuts = 0;
    // Unlike the nine large circles, this pattern has no Q or P word on any move.
    for (const Move &m : p.moves) {
        QVERIFY(!m.words.contains('Q') && !m.words.contains('P'));
        firstCuts += m.words.contains('S') ? 1 : 0;
    }
    QCOMPARE(firstCuts, 81);
}

void TestGrblPatterns::textBlockIsFiftyByFifteenCentred()
{
    m_core->setGlobaDevParam({{"$130", 120}});
    const Program p = parse(m_core->genGRBLText(1, 999, 20, 100, 30, 200));
    QRectF box;
    // Each point becomes a tiny rectangle because QRectF ignores a null rectangle when uniting,
    // and a zero-sized one would drop the point.
    for (const Move &m : p.moves)
        box |= QRectF(m.to, QSizeF(1e-9, 1e-9));
    QVERIFY(qAbs(box.width() - 50) < 0.01);
    QVERIFY(qAbs(box.height() - 15) < 0.01);
    // The centre of a 120 field is (60, 60).
    QVERIFY(QLineF(box.center(), QPointF(60, 60)).length() < 0.01);
    QVERIFY(p.moves.at(1).words.contains('Q'));
    QCOMPARE(p.lines.mid(p.lines.size() - 5), QStringList({"M9", "G1 S0", "M5", "G90", "M2"}));
}

// The rapid stops 1 mm short of the centre in x and y, and a feed carrying the laser words covers
// the rest. The dwell must be the very next line, so that the beam rests at the centre.
void TestGrblPatterns::dotDwellsAtTheCentre()
{
    m_core->setGlobaDevParam({{"$130", 100}});
    const Program p = parse(m_core->genGRBLDot(1, 0, 30, 100, 250, 40, 150));
    QCOMPARE(p.moves.size(), 2);
    QCOMPARE(p.moves.at(0).to, QPointF(51, 51));
    QVERIFY(p.moves.at(0).rapid);
    QCOMPARE(p.moves.at(1).to, QPointF(50, 50));
    QCOMPARE(p.moves.at(1).words.value('Q'), 40000.0);
    // The list search matches whole lines, hence the trailing wildcard for the laser words. A
    // result of -1 or 0 fails the check below.
    const qsizetype feed = p.lines.indexOf(QRegularExpression("G1 X50\\.000Y50\\.000S.*"));
    QVERIFY(feed > 0);
    QCOMPARE(p.lines.at(feed + 1), QStringLiteral("G4 P250"));
}

VARNEX_TEST_MAIN(TestGrblPatterns)
#include "tst_grblpatterns.moc"
