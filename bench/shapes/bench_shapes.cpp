// Benchmarks of the shape hot paths: the outline rebuild that runs on every edit, and the item
// array layout. Run: bench_shapes [-iterations N] (QTest benchmark options apply).
#include "drawobj/GraphicsBaseShape.h"

#include <QApplication>
#include <QtMath>
#include <QtTest>

namespace {
// A closed star-like outline with n vertices: curved enough that nothing collapses.
QPainterPath wavyOutline(int n)
{
    QPolygonF poly;
    poly.reserve(n + 1);
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        const double r = 1000 + 150 * qSin(17 * a);
        poly << QPointF(r * qCos(a), r * qSin(a));
    }
    poly << poly.first();
    QPainterPath path;
    path.addPolygon(poly);
    return path;
}

class BenchShape : public GraphicsBaseShape
{
public:
    explicit BenchShape(const QPainterPath &path, bool hatch)
    {
        m_kind = 7;
        if (hatch) {
            for (fillParam &f : m_fillParams) {
                f.enableFill = false;
            }
            m_fillParams[0].enableFill = true;
            m_fillParams[0].dist = 20.0f; // 0.4 mm
        }
        createItem(path);
        refreshItem();
    }
    void layOut(int cols, int rows)
    {
        setArrayGrid(cols, rows, 2500, 2500, 0);
        m_singlePolygons = m_listPolygon;
        m_singlePoints = m_listPoints;
        m_singlePointsMap = m_pointsMap;
    }
    int polygonCount() const { return int(m_listPolygon.size()); }
};
}

class BenchShapes : public QObject
{
    Q_OBJECT
private slots:
    void refreshItem_data();
    void refreshItem();
    void rotateEdit_data();
    void rotateEdit();
    void genArray_data();
    void genArray();
};

void BenchShapes::refreshItem_data()
{
    QTest::addColumn<int>("vertices");
    QTest::addColumn<bool>("hatch");
    QTest::newRow("1k outline") << 1000 << false;
    QTest::newRow("10k outline") << 10000 << false;
    QTest::newRow("10k outline, hatch 0.4 mm") << 10000 << true;
}

void BenchShapes::refreshItem()
{
    QFETCH(int, vertices);
    QFETCH(bool, hatch);
    BenchShape shape(wavyOutline(vertices), hatch);
    QBENCHMARK {
        shape.refreshItem();
    }
}

void BenchShapes::rotateEdit_data()
{
    refreshItem_data();
}

// A whole edit as the canvas runs it: frame change, transform, rebuild.
void BenchShapes::rotateEdit()
{
    QFETCH(int, vertices);
    QFETCH(bool, hatch);
    BenchShape shape(wavyOutline(vertices), hatch);
    double angle = 0;
    QBENCHMARK {
        angle += 1;
        shape.setRotate(angle);
    }
}

void BenchShapes::genArray_data()
{
    QTest::addColumn<int>("vertices");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::newRow("20x20 of 1k outline") << 1000 << 20 << 20;
}

void BenchShapes::genArray()
{
    QFETCH(int, vertices);
    QFETCH(int, cols);
    QFETCH(int, rows);
    BenchShape shape(wavyOutline(vertices), false);
    shape.layOut(cols, rows);
    QBENCHMARK {
        shape.genArray();
    }
    QCOMPARE(shape.polygonCount(), cols * rows);
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchShapes bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_shapes.moc"
