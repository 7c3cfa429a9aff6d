// Benchmarks of the shape hot paths: the outline rebuild that runs on every edit, the item
// array layout, and reading a path element of a project file. Run: bench_shapes [-iterations N]
// (QTest benchmark options apply).
#include "drawobj/GraphicsBaseShape.h"
#include "drawobj/LongTagTable.h"
#include "vector/GraphicsPLTShape.h"

#include <QApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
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
    void readPathElement_data();
    void readPathElement();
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

void BenchShapes::readPathElement_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("mode");
    QTest::newRow("40k polygon built directly (reference)") << 40000 << 0;
    QTest::newRow("40k path element, XML tokens only (reference)") << 40000 << 1;
    QTest::newRow("40k path element read") << 40000 << 2;
    QTest::newRow("20k path element read") << 20000 << 2;
    QTest::newRow("40k path element, long tags lifted first") << 40000 << 3;
    QTest::newRow("80k path element, long tags lifted first") << 80000 << 3;
}

// Loading a vector path from its project element, next to building the same shape from the
// polygon in memory and to only tokenising the element (Qt 6.4's reader compares each attribute
// name with all earlier ones of its tag, so one tag of many points costs quadratic time there).
void BenchShapes::readPathElement()
{
    QFETCH(int, points);
    QFETCH(int, mode);
    QPolygonF open;
    open.reserve(points);
    for (int i = 0; i < points; ++i)
        open << QPointF(i, (i * 7919) % 1000 - 500);
    QPainterPath path;
    path.addPolygon(open);
    GraphicsPLTShape source(QString(), true, path);
    QString xml;
    QXmlStreamWriter writer(&xml);
    source.saveToXml(&writer);

    QBENCHMARK {
        if (mode == 0) {
            GraphicsPLTShape shape(QString(), true, path);
        } else if (mode == 1) {
            QXmlStreamReader reader(xml);
            while (!reader.atEnd())
                reader.readNext();
        } else if (mode == 3) {
            // As a project load reads it.
            QByteArray document = xml.toUtf8();
            LongTagTable table;
            QString error;
            if (!table.prepare(document, &error))
                QFAIL(qPrintable(error));
            const LongTagTable::Scope scope(&table);
            GraphicsPLTShape shape(QString(), false, QPainterPath());
            QXmlStreamReader reader(document);
            reader.readNextStartElement();
            if (!shape.loadFromXml(&reader))
                QFAIL(qPrintable(shape.loadError()));
        } else {
            GraphicsPLTShape shape(QString(), false, QPainterPath());
            QXmlStreamReader reader(xml);
            reader.readNextStartElement();
            if (!shape.loadFromXml(&reader))
                QFAIL(qPrintable(shape.loadError()));
        }
    }
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchShapes bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_shapes.moc"
