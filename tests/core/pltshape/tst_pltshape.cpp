/*
 * Checks the plot reader, the vector shape built from it and the hatch line cache against geometry
 * worked out by hand, XML written and read back, and rendered pixels. Plot text goes through
 * HpglReader to polylines. GraphicsPLTShape takes those, a painter path or a saved element, and
 * its hatch points exist once fill parameters are set and genItemByParam has run. The helpers in
 * the unnamed namespace render, save and load for the tests. Several tests write files under the
 * temp or application data folder, and all share the colour table set once at the start.
 */
#include "TestEnvironment.h"

#include "services/CommonApi.h"
#include "drawobj/HatchRunCache.h"
#include "drawobj/LongTagTable.h"
#include "vector/GraphicsPLTShape.h"
#include "vector/HpglReader.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionGraphicsItem>
#include <QStandardPaths>
#include <QtTest>
#include <functional>
#include <polyclipping/clipper.hpp>

namespace {
// What draw paints of box at scale, 4 px in from the corner of a white picture of size, with a
// black cosmetic pen.
QImage drawn(const QSize &size, double scale, const QRectF &box, const std::function<void(QPainter &)> &draw)
{
    // Painter transforms apply to a point in the reverse of the order they are set: the box corner
    // moves to the origin, then the scale applies, then the 4 px shift. Set after the scale, the
    // margin would shrink with it. At scale 0.1 a point 200 units right of the box's left edge
    // lands at 200 * 0.1 + 4 = 24 px. The cosmetic pen stays one pixel wide at any scale.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(4, 4);
    painter.scale(scale, scale);
    painter.translate(-box.topLeft());
    painter.setPen(QPen(Qt::black, 0));
    draw(painter);
    return image;
}

QPolygonF poly(std::initializer_list<QPointF> pts)
{
    // Going through QList picks one constructor plainly, so the tests can write nested braces for
    // points.
    return QPolygonF(QList<QPointF>(pts));
}

// Area of the union of the closed outlines, computed by Clipper (an independent geometry oracle).
double unionArea(const QList<QPolygonF> &polygons)
{
    // Clipper works on integers, so coordinates are multiplied by 100 and keep two decimals. Areas
    // then come out 100 * 100 times too large, hence the division by 10000: a 1000 x 1000 square
    // becomes 100000 x 100000, and 1e10 / 10000 gives back 1e6.
    ClipperLib::Paths paths;
    for (const QPolygonF &p : polygons) {
        ClipperLib::Path path;
        for (const QPointF &pt : p)
            path.push_back(ClipperLib::IntPoint(qRound64(pt.x() * 100), qRound64(pt.y() * 100)));
        paths.push_back(path);
    }
    ClipperLib::Clipper c;
    c.AddPaths(paths, ClipperLib::ptSubject, true);
    ClipperLib::Paths out;
    // With the non-zero rule, outlines that overlap in the same direction count once. Holes come
    // out with the opposite orientation and a negative area, so the sum below subtracts them, and
    // the absolute value is taken only at the end.
    c.Execute(ClipperLib::ctUnion, out, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    double area = 0;
    for (const ClipperLib::Path &p : out)
        area += ClipperLib::Area(p);
    return std::abs(area) / 10000.0;
}

QString save(GraphicsItem *item)
{
    // No document start is written, so the result is the bare element and can be parsed again as a
    // root.
    QString out;
    QXmlStreamWriter w(&out);
    item->saveToXml(&w);
    return out;
}

// Read as a project load reads it: the long point tables lifted out of their tags first.
bool load(GraphicsItem *item, const QString &xml)
{
    // prepare works on the bytes in document, so the reader may only be built from them
    // afterwards. The scope must still be alive while loadFromXml runs, which holds because it
    // lasts until the return. False means either that prepare failed or that the item refused the
    // element; a test that cares which one has to ask the item's loadError.
    QByteArray document = xml.toUtf8();
    LongTagTable longTags;
    QString error;
    if (!longTags.prepare(document, &error))
        return false;
    const LongTagTable::Scope scope(&longTags);
    QXmlStreamReader r(document);
    r.readNextStartElement();
    return item->loadFromXml(&r);
}
}

// Qt Test calls the private slots in the order they are declared, and runs a slot once per row of
// its _data partner. QFETCH finds a column by name and type, so both must match the addColumn call
// exactly.
class TestPltShape : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Two colours mean that layers 1 and 2 exist. The row with layer 5 in the hatch run test
        // depends on this size.
        CommonApi::GlobalItemColor = {Qt::black, Qt::red};
    }

    // The paint's runs are the hatch's point pairs in order, cut where a custom entry's layer
    // takes over (one beyond the colour table is not taken), each with the box of its own lines.
    void hatchRunsAreThePointPairsByLayer_data()
    {
        QTest::addColumn<bool>("second");
        QTest::addColumn<QString>("secondLayer");
        QTest::addColumn<QStringList>("layers");
        QTest::newRow("one entry") << false << QString() << QStringList{"1"};
        QTest::newRow("custom second entry") << true << "2" << QStringList{"1", "2"};
        QTest::newRow("custom layer beyond the colours") << true << "5" << QStringList{"1"};
    }

    void hatchRunsAreThePointPairsByLayer()
    {
        QFETCH(bool, second);
        QFETCH(QString, secondLayer);
        QFETCH(QStringList, layers);
        QPainterPath square;
        square.addRect(0, 0, 100, 60);
        GraphicsPLTShape shape(QString(), true, square);
        fillParam plain = fillParam::newShapeDefault();
        plain.enableFill = true;
        // The spacing must be small enough to give more than four lines, or the size check below
        // fails and the comparison of runs would prove little.
        plain.dist = 7;
        plain.angle = 0;
        fillParam custom = plain;
        custom.useCustom = true;
        // Turning the second entry by 90 degrees gives it lines that differ from the first
        // entry's, so a run cut at the wrong place shows up in the boxes as well.
        custom.angle = 90;
        custom.fillLayer = secondLayer;
        shape.setFillParams(second ? QList<fillParam>{plain, custom} : QList<fillParam>{plain});
        // Entries without a custom layer take this one, so the first run is expected on "1". A
        // custom entry with a refused layer falls back to it too and joins the same run, which is
        // why the third row expects one run and not two.
        shape.setIndexlayer(QStringLiteral("1"));
        shape.genItemByParam();
        const QList<QPointF> points = shape.fillPoints();
        QVERIFY(points.size() > 8);

        HatchRunCache cache;
        cache.rebuild(points, shape.getPointsMap(), shape.getFillParams(), shape.getIndexlayer());
        QStringList got;
        qsizetype next = 0;
        for (const HatchRunCache::Run &run : cache.runs()) {
            got << run.layer;
            QCOMPARE(run.first, next);
            QRectF box;
            for (qsizetype i = 0; i < run.count; ++i) {
                const QLineF line = cache.lines(run)[i];
                QCOMPARE(line, QLineF(points.at(2 * (next + i)), points.at(2 * (next + i) + 1)));
                // A line drawn right to left gives a negative width, so the box is normalized
                // before it is united. A horizontal line has a box of zero height, but QRectF only
                // ignores a rectangle in a union when both sides are zero.
                box |= QRectF(line.p1(), line.p2()).normalized();
            }
            QCOMPARE(run.bounds, box);
            next += run.count;
        }
        QCOMPARE(got, layers);
        // Without this check, lines missing after the last run would go unnoticed.
        QCOMPARE(next, points.size() / 2);
    }

    void handDrawnPlotGivesItsPolylines()
    {
        const QString file = TestEnvironment::sourcePath(QStringLiteral("core/pltshape/shapes.plt"));
        QVERIFY(QFile::exists(file));
        HpglReader reader;
        QVERIFY(reader.readFile(file));
        // Only the first outline repeats its start point and is closed; the reader must not close
        // the other three itself. The third keeps its decimal 1000.5.
        const QList<QPolygonF> expected = {
            poly({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}}),
            poly({{2000, 0}, {2500, 500}, {3000, 0}}),
            poly({{4000, 0}, {4000, 1000.5}, {4500, 1500}}),
            poly({{5000, 0}, {5100, 0}, {5100, 100}}),
        };
        QCOMPARE(reader.polylines(), expected);
        QCOMPARE(reader.commands().first(), QStringLiteral("IN"));
        QCOMPARE(reader.commands().last(), QString()); // the empty piece after the last ";"
    }

    void penCommandsDrawTheirPolylines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QPolygonF>>("expected");
        QTest::newRow("pen up to the current point continues")
            << "IN;SP1;PU0,0;PD4000,0;PD4000,4000;PU;"
            << QList<QPolygonF>{poly({{0, 0}, {4000, 0}, {4000, 4000}})};
        QTest::newRow("first draw starts at the origin") << "PD100,100;" << QList<QPolygonF>{poly({{0, 0}, {100, 100}})};
        QTest::newRow("every pair, decimals") << "PU0,0;PD10.5,20,30,40;"
                                               << QList<QPolygonF>{poly({{0, 0}, {10.5, 20}, {30, 40}})};
        // The letters of the next command end the coordinates of the one before, so no semicolon
        // is needed.
        QTest::newRow("commands without separators") << "PU0,0PD100,0PD100,100"
                                                      << QList<QPolygonF>{poly({{0, 0}, {100, 0}, {100, 100}})};
        QTest::newRow("signed pen up") << "PU-50,+20;PD0,0;" << QList<QPolygonF>{poly({{-50, 20}, {0, 0}})};
        // PD without coordinates lowers the pen where it stands, here the origin, and the PA that
        // follows draws from there.
        QTest::newRow("absolute plot with the pen down") << "PD;PA100,100;" << QList<QPolygonF>{poly({{0, 0}, {100, 100}})};
        // After PR each pair is an offset from the point before it: 10,10 plus 5,0 gives 15,10,
        // and plus 0,5 gives 15,15.
        QTest::newRow("relative plot") << "PU10,10;PR;PD5,0,0,5;" << QList<QPolygonF>{poly({{10, 10}, {15, 10}, {15, 15}})};
        QTest::newRow("lower case is no command") << "pu0,0;pd100,100;" << QList<QPolygonF>{};
        // A move with the pen up gives a polyline only once something is drawn from it, so the
        // lone point 50,50 is dropped.
        QTest::newRow("last pen up adds nothing") << "PD10,0;PU50,50;" << QList<QPolygonF>{poly({{0, 0}, {10, 0}})};
        QTest::newRow("new sub-path per pen up") << "PD10,0;PU50,50;PD60,50;"
                                                  << QList<QPolygonF>{poly({{0, 0}, {10, 0}}), poly({{50, 50}, {60, 50}})};
    }

    void penCommandsDrawTheirPolylines()
    {
        QFETCH(QString, text);
        QFETCH(QList<QPolygonF>, expected);
        HpglReader reader;
        reader.parse(text);
        QCOMPARE(reader.polylines(), expected);
    }

    void plotBeyondItsRangeIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        // The bound of 100,000,000 is inclusive and holds for both signs; one more, in the next
        // row, is refused.
        QTest::newRow("at the bound") << "PU0,0;PD100000000,-100000000;" << true;
        QTest::newRow("past the bound") << "PU0,0;PD100000001,0;" << false;
        // A 1 followed by 400 zeros is 1e400, beyond the largest double of about 1.8e308, so the
        // number overflows before it could be compared with the bound.
        QTest::newRow("digits past a double") << QStringLiteral("PU0,0;PD1%1,0;").arg(QString(400, QLatin1Char('0'))) << false;
        // Each step of 60,000,000 is within the bound, but the second takes the position to
        // 120,000,000. The check must therefore look at the position reached and not at the number
        // written.
        QTest::newRow("relative steps adding up past it") << "PR;PD60000000,0,60000000,0;" << false;
        // The pen is up and the next command comes back into range, yet the plot is still refused.
        QTest::newRow("pen up past it") << "PU0,0;PU-200000000,0;PD0,0;" << false;
    }

    void plotBeyondItsRangeIsRefused()
    {
        QFETCH(QString, text);
        QFETCH(bool, reads);
        HpglReader reader;
        QCOMPARE(reader.parse(text), reads);
        if (reads) {
            QCOMPARE(reader.polylines().size(), 1);
            QVERIFY(reader.errorString().isEmpty());
        } else {
            // A refusal drops what was read before it, so no partial drawing is left. Commands are
            // counted from 1, and in every refused row the second one goes out of range.
            QVERIFY(reader.polylines().isEmpty());
            QVERIFY2(reader.errorString().contains(QLatin1String("Command 2")), qPrintable(reader.errorString()));
        }
    }

    void plotFileBeyondItsRangeGivesNoShape()
    {
        const QString name = QDir::temp().filePath(QStringLiteral("far.plt"));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("IN;PU0,0;PD4000,0;PD900000000,0;");
        // Closing writes out QFile's buffer; the shape opens the file by name in its constructor
        // and must find the whole text.
        f.close();
        GraphicsPLTShape shape(name, true, QPainterPath());
        QCOMPARE(shape.sourceStatus(), GraphicsPLTShape::SourceStatus::FileUnreadable);
        // IN, PU0,0 and PD4000,0 are commands 1 to 3. The line drawn by the third is valid, but
        // the shape must not keep it either.
        QVERIFY2(shape.sourceError().contains(QLatin1String("Command 4")), qPrintable(shape.sourceError()));
        QVERIFY(shape.getListPolygon().isEmpty());
    }

    // A NaN point in a 2 x 1 mm rectangle reached the board as 113 mm of marks to the field edge.
    void nanPointRefusesThePath()
    {
        QPainterPath p;
        p.addRect(QRectF(0, 0, 100, 50));
        GraphicsPLTShape shape(QString(), true, p);
        QString xml = save(&shape);
        // Makes sure that the replacement below has something to replace; without a match the XML
        // would load unchanged.
        QVERIFY(xml.contains(QLatin1String(" x1=\"")));
        // The leading space and the ="  after the name keep the pattern to x1 itself, so x10 or
        // xx1 would not match. Qt's number conversion accepts the text nan, so testing only
        // whether the conversion succeeded would let this value through.
        xml.replace(QRegularExpression(QStringLiteral(" x1=\"[^\"]*\"")), QStringLiteral(" x1=\"nan\""));
        GraphicsPLTShape back(QString(), false, QPainterPath());
        QVERIFY(!load(&back, xml));
        // load also returns false when the tables cannot be prepared; the message shows that the
        // point itself was refused, and names its attribute and block.
        QVERIFY2(back.loadError().contains(QLatin1String("attribute x1 of its data0 block")), qPrintable(back.loadError()));
        QVERIFY(back.getListPolygon().isEmpty());
    }

    // Points are found by their names in one pass; a path of 40,000 points must come back whole.
    void fortyThousandPointPathLoadsEveryPoint()
    {
        QPolygonF zigzag;
        // The y values jump between -500 and 499, so a swapped or shifted point cannot pass for
        // its neighbour: i = 1 gives 7919 % 1000 - 500 = 419. The largest product, 39999 * 7919,
        // is about 317 million and fits an int.
        for (int i = 0; i < 40000; ++i)
            zigzag << QPointF(i, (i * 7919) % 1000 - 500);
        GraphicsPLTShape shape(QString(), true, QPainterPath());
        shape.setPolygonList({zigzag});
        shape.setFilePTextParam();
        const QString xml = save(&shape);
        GraphicsPLTShape back(QString(), false, QPainterPath());
        QVERIFY(load(&back, xml));
        QCOMPARE(back.polygonList().size(), 1);
        QCOMPARE(back.polygonList().first(), zigzag);
    }

    void pointTableReadsOnlyTheWrittenNames()
    {
        // x01 and x-1 are no names the writer makes; y1 is missing and reads as 0; the count
        // announced past the attributes present is cut to them.
        const QString xml = QStringLiteral("<plt><param><data path=\"\"/><data1 len=\"1\">"
                                           "<data0 len=\"99\" x0=\"1\" y0=\"2\" x1=\"3\" x01=\"7\" x-1=\"8\" xx=\"9\"/>"
                                           "</data1></param></plt>");
        // The seven attributes are len, x0, y0, x1, x01, x-1 and xx: the limit counts attributes
        // of any name, not pairs. It keeps a made-up len from deciding how many points are
        // allocated.
        GraphicsPLTShape back(QString(), false, QPainterPath());
        QVERIFY(load(&back, xml));
        const QPolygonF got = back.polygonList().value(0);
        QCOMPARE(got.size(), 7); // len="99" cut to the seven attributes present
        QCOMPARE(got.at(0), QPointF(1, 2));
        // Reading x01 as index 1 could have put 7 here in place of 3.
        QCOMPARE(got.at(1), QPointF(3, 0));
        for (int i = 2; i < got.size(); ++i)
            QCOMPARE(got.at(i), QPointF(0, 0));
    }

    void plotShowsUprightAndCentred()
    {
        const QString file = TestEnvironment::sourcePath(QStringLiteral("core/pltshape/shapes.plt"));
        GraphicsPLTShape shape(file, true, QPainterPath());
        QCOMPARE(shape.sourceStatus(), GraphicsPLTShape::SourceStatus::Ok);
        QCOMPARE(shape.polygonList().size(), 4);
        // The plot runs from 0 to 5100 in x and from 0 to 1500 in y, where only the third polyline
        // reaches the top.
        QCOMPARE(shape.width(), 5100.0);
        QCOMPARE(shape.height(), 1500.0);
        // The square's y-up corner (0, 1000) lies at the top of the drawing on the canvas.
        const QRectF box = shape.outlinePath().boundingRect();
        QCOMPARE(box.center(), QPointF(0, 0));
        const QPolygonF square = shape.getListPolygon().first();
        // Centring and the y flip map (x, y) to (x - 2550, 750 - y), so the corner (0, 1000)
        // becomes (-2550, -250). QPolygonF::contains is the list's lookup of an equal vertex, not
        // a test for a point inside the outline.
        QVERIFY(square.contains(QPointF(-2550, 750) + QPointF(0, -1000)));
        QCOMPARE(unionArea({square}), 1000.0 * 1000.0);
    }

    void missingOrUnsupportedSourcesAreReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        // The upper-case suffix must still be taken as a plot; otherwise the status would be
        // UnknownType and not FileMissing.
        QTest::newRow("missing plot") << "/nonexistent/logo.PLT" << int(GraphicsPLTShape::SourceStatus::FileMissing);
        QTest::newRow("missing svg") << "/nonexistent/logo.svg" << int(GraphicsPLTShape::SourceStatus::FileMissing);
        // A name starting with @ asks the test to create art.svg or art.ai in the temp folder,
        // holding a root element without shapes.
        QTest::newRow("svg without outlines") << "@svg" << int(GraphicsPLTShape::SourceStatus::FileUnreadable);
        QTest::newRow("ai without outlines") << "@ai" << int(GraphicsPLTShape::SourceStatus::FileUnreadable);
        // The test does not create this file, so an unsupported suffix has to be reported without
        // the file being there.
        QTest::newRow("unknown type") << "/tmp/x.doc" << int(GraphicsPLTShape::SourceStatus::UnknownType);
    }

    void missingOrUnsupportedSourcesAreReported()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        if (name.startsWith(QLatin1Char('@'))) {
            name = QDir::temp().filePath(QStringLiteral("art.") + name.mid(1));
            // f ends with this block, which closes the file and writes it out before the shape
            // reads it.
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<svg/>");
        }
        GraphicsPLTShape shape(name, true, QPainterPath());
        QCOMPARE(int(shape.sourceStatus()), status);
        QVERIFY(!shape.sourceError().isEmpty());
        QVERIFY(shape.getListPolygon().isEmpty());
    }

    void projectLookupOfVectorFileGoesToProjectFolder()
    {
        const QString xml = QStringLiteral("<plt><param svgPath=\"/Users/a/art/logo.svg\"/></plt>");
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               + QStringLiteral("/temp/project-1");
        {
            // Not unpacked: the stored path stays as it was, to be written back unchanged.
            QXmlStreamReader r(xml);
            r.readNextStartElement();
            GraphicsPLTShape shape(QString(), false, QPainterPath());
            // Only the file name of the stored path is looked up in this folder:
            // /Users/a/art/logo.svg becomes logo.svg inside it.
            shape.setSourceFolder(folder);
            shape.loadFromXml(&r);
            // filePath gives the path as stored, while getFilePath gives the file actually found
            // and is empty when there is none.
            QCOMPARE(shape.filePath(), QStringLiteral("/Users/a/art/logo.svg"));
            QVERIFY(shape.getFilePath().isEmpty()); // nothing to pack
            QCOMPARE(shape.sourceStatus(), GraphicsPLTShape::SourceStatus::FileMissing);
        }
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("/logo.svg"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<svg><rect width=\"2\" height=\"1\"/></svg>");
        f.close();
        // The first reader has already moved past its element, so the second load needs a fresh
        // one.
        QXmlStreamReader r(xml);
        r.readNextStartElement();
        GraphicsPLTShape shape(QString(), false, QPainterPath());
        shape.setSourceFolder(folder);
        shape.loadFromXml(&r);
        QCOMPARE(shape.getFilePath(), folder + QStringLiteral("/logo.svg"));
        QCOMPARE(shape.sourceStatus(), GraphicsPLTShape::SourceStatus::Ok);
        QCOMPARE(shape.getListPolygon().size(), 1);
    }

    void drawnPathKeepsItsOutlineThroughTheElement()
    {
        QPainterPath p;
        p.addRect(QRectF(100, 100, 800, 400));
        p.addEllipse(QRectF(1000, 100, 300, 300));
        GraphicsPLTShape shape(QString(), true, p);
        // With kind 3 the element is saved under the name rect. The shape that reads it back gets
        // the same kind before loading.
        shape.setKind(3);
        QString xml;
        QXmlStreamWriter w(&xml);
        shape.saveToXml(&w);
        QVERIFY(xml.startsWith(QLatin1String("<rect ")));

        QXmlStreamReader r(xml);
        r.readNextStartElement();
        GraphicsPLTShape back(QString(), false, QPainterPath());
        back.setKind(3);
        back.loadFromXml(&r);
        QCOMPARE(back.getListPolygon().size(), shape.getListPolygon().size());
        // The round trip may lose at most 1 square unit. The next check allows 300 against the
        // exact 320000 + 70686 = 390686, because the circle is flattened to a polygon whose area
        // differs slightly from the true one.
        QVERIFY(qAbs(unionArea(back.getListPolygon()) - unionArea(shape.getListPolygon())) < 1.0);
        QVERIFY(qAbs(unionArea(shape.getListPolygon()) - (800 * 400 + M_PI * 150 * 150)) < 300);
    }

    void hatchedDuplicateMatchesSource()
    {
        QPainterPath p;
        p.addRect(QRectF(0, 0, 1000, 500));
        GraphicsPLTShape shape(QString(), true, p);
        // f is a list of its own: changes to it reach the shape only through setFillParams, and
        // the hatch points follow only once genItemByParam has run.
        QList<fillParam> f = shape.getFillParams();
        f[0].enableFill = true;
        f[0].dist = 50;
        shape.setFillParams(f);
        shape.setIndexlayer(QStringLiteral("2"));
        shape.genItemByParam();
        QVERIFY(shape.fillPoints().size() > 10);
        // The caller owns the duplicate. It belongs to no scene, as checked below, so nothing else
        // deletes it.
        std::unique_ptr<GraphicsPLTShape> copy(static_cast<GraphicsPLTShape *>(shape.duplicate()));
        QCOMPARE(copy->fillPoints(), shape.fillPoints());
        QCOMPARE(copy->getIndexlayer(), QStringLiteral("2"));
        QVERIFY(copy->scene() == nullptr);
    }

    void denseHatchPaintsTheSameArea_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("ellipse");
        QTest::addColumn<bool>("outline");
        QTest::newRow("lines wider apart than a pixel") << 1.0 << false << false;
        QTest::newRow("ten lines per pixel") << 0.1 << false << false;
        QTest::newRow("hundred lines per pixel") << 0.01 << false << false;
        // 1000 units at 0.002 are 2 pixels, and the height of 500 units comes to a single one.
        QTest::newRow("two pixels wide") << 0.002 << false << false;
        QTest::newRow("ellipse, ten lines per pixel") << 0.1 << true << false;
        QTest::newRow("ellipse with outline, ten lines per pixel") << 0.1 << true << true;
        QTest::newRow("rectangle with outline, ten lines per pixel") << 0.1 << false << true;
        QTest::newRow("ellipse with outline, lines wider apart than a pixel") << 1.0 << true << true;
    }

    void denseHatchPaintsTheSameArea()
    {
        // Zoomed out, only a sample of dense hatch lines is drawn, or the area they hatch is filled
        // (a shape of a few pixels, a hatch of more lines than pixels): the pixels must be the ones
        // all the lines cover.
        QFETCH(double, scale);
        QFETCH(bool, ellipse);
        QFETCH(bool, outline);
        QPainterPath p;
        if (ellipse)
            p.addEllipse(QRectF(0, 0, 1000, 500));
        else
            p.addRect(QRectF(0, 0, 1000, 500));
        GraphicsPLTShape shape(QString(), true, p);
        QList<fillParam> f = shape.getFillParams();
        f[0].enableFill = true;
        f[0].dist = 1;
        f[0].enableOutline = outline;
        shape.setFillParams(f);
        shape.setIndexlayer(QStringLiteral("1"));
        shape.genItemByParam();
        const QList<QPointF> points = shape.fillPoints();
        QVERIFY(points.size() > 400);

        const QRectF box = shape.boundingRect();
        // The extra 8 pixels leave the 4 px margin on both sides; a box 1000 wide at scale 0.1
        // gives an image 108 pixels wide.
        const QSize size(int(box.width() * scale) + 8, int(box.height() * scale) + 8);
        const auto render = [&](const std::function<void(QPainter &)> &draw) { return drawn(size, scale, box, draw); };
        const QImage thinned = render([&](QPainter &painter) {
            QStyleOptionGraphicsItem option;
            shape.paint(&painter, &option, nullptr);
        });
        // The reference draws every hatch line, and the outlines only when the fill asks for them,
        // through the same transform and pen setup as the painted image.
        const QImage all = render([&](QPainter &painter) {
            if (shape.getFill().enableOutline)
                for (const QPolygonF &outline : shape.getListPolygon())
                    painter.drawPolyline(outline);
            for (qsizetype k = 0; k + 1 < points.size(); k += 2)
                painter.drawLine(QLineF(points.at(k), points.at(k + 1)));
        });
        qsizetype covered = 0, differing = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                // White has a grey value of 255, while black gives 0 and pure red 87. Both colours
                // of the table therefore count as painted, and only coverage is compared.
                const bool a = qGray(all.pixel(x, y)) < 128, b = qGray(thinned.pixel(x, y)) < 128;
                covered += a;
                differing += a != b;
            }
        QVERIFY(covered > 0);
        // At full scale the pixels must match exactly. Zoomed out, one in fifty painted pixels may
        // differ: 5000 covered pixels allow 100. When fewer than 50 are covered, as in the row two
        // pixels wide, a single difference already fails.
        if (scale >= 1.0)
            QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(covered)));
        else
            QVERIFY2(differing * 50 <= covered, qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(covered)));
    }

    void tinyOpenOutlineStaysALine()
    {
        // A shape of a few pixels is drawn as its filled box, but only where it encloses an area.
        QPainterPath p;
        // Two sides of a triangle, left open. Filling the path or its box would darken pixels away
        // from these lines.
        p.moveTo(0, 0);
        p.lineTo(1000, 1000);
        p.lineTo(1000, 0);
        GraphicsPLTShape shape(QString(), true, p);
        QList<fillParam> f = shape.getFillParams();
        // With the hatch off, the outline is all that paint has to draw, so the plain polylines
        // below are a full reference.
        f[0].enableFill = false;
        f[0].enableOutline = true;
        shape.setFillParams(f);
        shape.genItemByParam();
        QVERIFY(!shape.getListPolygon().isEmpty());
        QVERIFY(!shape.getListPolygon().first().isClosed());
        const QRectF box = shape.boundingRect();
        const double scale = 0.002; // the outline spans 2 pixels
        const auto render = [&](const std::function<void(QPainter &)> &draw) {
            return drawn(QSize(16, 16), scale, box, draw);
        };
        const QImage painted = render([&](QPainter &painter) {
            QStyleOptionGraphicsItem option;
            shape.paint(&painter, &option, nullptr);
        });
        const QImage lines = render([&](QPainter &painter) {
            for (const QPolygonF &outline : shape.getListPolygon())
                painter.drawPolyline(outline);
        });
        // Collects positions in row order, so that comparing two lists compares the exact pixels,
        // with no tolerance.
        const auto dark = [](const QImage &image) {
            QList<QPoint> out;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 128)
                        out.append(QPoint(x, y));
            return out;
        };
        // Two blank images would also compare equal, so the reference must have painted something.
        QVERIFY(!dark(lines).isEmpty());
        QCOMPARE(dark(painted), dark(lines));
    }
};

// A Q_OBJECT class defined in a .cpp file needs moc's output included in that same file, after the
// class; without it the meta-object is not linked.
VARNEX_TEST_MAIN(TestPltShape)
#include "tst_pltshape.moc"
