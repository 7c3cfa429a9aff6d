/*
 * Turns small SVG and Illustrator files into shapes and checks that the outline keeps its size,
 * orientation and contours on each way into the program: a GraphicsPLTShape built directly,
 * VectorFileReader on bytes, import through Gravcore on the calling thread or the pool, and
 * reloading from a project. Sizes are checked in scene units, 50 to a millimetre and 40 to a
 * source unit that states no physical size. Each test row gets a new Gravcore with a canvas, while
 * the files it reads go into a temporary folder shared by most of the tests. The helpers at the
 * top write files, collect shapes and wait for the signals that end opening and saving.
 */
#include "BusyPool.h"
#include "GenerationFixtures.h"
#include "StoredElement.h"
#include "Gravcore.h"
#include "TestEnvironment.h"

#include "generation/DataGeneration.h"
#include "project/ProjectContainer.h"
#include "project/ProjectLoader.h"
#include "vector/GraphicsPLTShape.h"
#include "vector/SVGModel.h"
#include "vector/VectorFileReader.h"

#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QXmlStreamWriter>
#include <QtTest>

namespace {

// Creates the parent folders first, since some tests use paths such as "a/logo.svg", and replaces
// a file of the same name. The file closes when f goes out of scope, so the content is on disk
// before the caller reads it.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// A right triangle whose right angle is the drawing's top-left corner on the page.
const QByteArray kSvgTriangle = "<svg width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
                                "<path d=\"M10 10 L40 10 L10 70 Z\"/></svg>";
// The same on a PostScript page, whose y grows upwards.
const QByteArray kPsTriangle = "%!PS-Adobe-3.0\n10 90 m 40 90 l 10 30 l h f\n";

// Gives an empty list for null or for an item of another type, so callers can compare outlines
// without checking the type first.
QList<QPolygonF> outline(QGraphicsItem *item)
{
    auto *shape = dynamic_cast<GraphicsPLTShape *>(item);
    return shape ? shape->getListPolygon() : QList<QPolygonF>();
}

// Unites the rectangles of all the polygons; an empty list gives a null rectangle. A horizontal
// line still counts, because QRectF treats a rectangle as null only when width and height are both
// 0.
QRectF bounds(const QList<QPolygonF> &polys)
{
    QRectF r;
    for (const QPolygonF &p : polys)
        r |= p.boundingRect();
    return r;
}

// Looks at the polygon's vertices, not its edges, so a corner is found only where the outline
// really has a point.
bool nearPoint(const QPolygonF &poly, const QPointF &pt, double tolerance)
{
    for (const QPointF &p : poly) {
        if (QLineF(p, pt).length() < tolerance)
            return true;
    }
    return false;
}

// The spy is connected before the request, so the signal cannot be missed. A refused request
// returns false at once without waiting; otherwise the first argument of projectOpened decides.
bool opened(Gravcore *core, const QString &path)
{
    QSignalSpy done(core, &Gravcore::projectOpened);
    return core->openProject(path) && done.wait(60000) && done.first().first().toBool();
}

// Works like opened(), with projectSaved as the signal that ends the wait. Tests call it before
// they delete the source files or unpack the project.
bool savedProject(Gravcore *core, const QString &path)
{
    QSignalSpy done(core, &Gravcore::projectSaved);
    return core->saveProject(path, {}) && done.wait(60000) && done.first().first().toBool();
}

// Picks out the vector shapes in the order getGraphicsItems returns them; that order may change
// after a reload.
QList<QGraphicsItem *> shapes(Gravcore *core)
{
    QList<QGraphicsItem *> out;
    for (QGraphicsItem *item : core->getGraphicsItems()) {
        if (dynamic_cast<GraphicsPLTShape *>(item))
            out.append(item);
    }
    return out;
}

// A "plt" element of a vector file as the builds before stated sizes wrote it (the reading
// attribute unknown to them): a shape at (100, 200) whose stored size is width x height.
QByteArray pltElementOfOldBuilds(const QString &path, const QString &width, const QString &height, const QString &paramExtra = {})
{
    // One fill layer. A single arg() call replaces every %1, so fill.arg(2) gives all its
    // attributes the suffix 2; the template below takes the layers 0, 1 and 2.
    const QString fill = QStringLiteral("dist%1=\"0\" type%1=\"0\" angle%1=\"0\" enableFill%1=\"0\" enableOutline%1=\"1\" "
                                        "indent%1=\"0\" index%1=\"0\" useCustom%1=\"0\" speed%1=\"500\" power%1=\"50\" "
                                        "freq%1=\"30\" pulse%1=\"200\" enbaleindentOutline%1=\"0\" fillLayer%1=\"1\" ");
    // The seven texts are filled in by one arg() call, in a single pass, so a percent sign inside
    // a path is not taken for another place to fill.
    return QStringLiteral("<plt rotate=\"0\" x=\"100\" y=\"200\" z=\"0\" DPI=\"1000\" SPEED=\"500\" DDELAY=\"0\" REPEAT=\"1\" "
                          "POWER_MAX=\"50\" POWER_MIN=\"0\" PLUSE=\"200\" FREQ=\"30\" BLUE_LIGHT=\"0\" MSPEED=\"2000\" "
                          "m_m11=\"1\" m_m12=\"0\" m_m13=\"0\" m_m21=\"0\" m_m22=\"1\" m_m23=\"0\" m_m31=\"0\" m_m32=\"0\" "
                          "m_m33=\"1\" bVarText=\"0\" useLayer=\"0\">"
                          "<property m_rotate=\"0\" m_shear=\"0\" m_bVmirror=\"0\" m_bHmirror=\"0\" m_bPrint=\"1\" "
                          "m_bInterval=\"0\" m_iInterval=\"0\" m_indexlayer=\"1\" m_dx=\"0\" m_dy=\"0\"/>"
                          "<array m_array_cols=\"1\" m_array_rows=\"1\" m_array_col_margin=\"0\" m_array_row_margin=\"0\" "
                          "m_array_mode=\"0\"><array_offset><data0 x0=\"0\" y0=\"0\"/></array_offset></array>"
                          "<param width=\"%1\" height=\"%2\" svgPath=\"%3\"%4><data path=\"\"/><data1 len=\"0\"/></param>"
                          "<fill %5%6%7dist=\"0\" type=\"0\" angle=\"0\" enableFill=\"0\" enableOutline=\"1\" indent=\"0\" "
                          "index=\"0\"/></plt>")
        .arg(width, height, path, paramExtra, fill.arg(0), fill.arg(1), fill.arg(2))
        .toUtf8();
}

} // namespace

// Test rows share m_dir but not m_core. A file name used twice is overwritten, and no row may
// count on shapes placed by another.
class TestVectorImport : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The canvas has to exist before anything is imported: importVectorFile refuses a core
        // without one. The undo stack has the core as its parent and is deleted with it.
        m_core = new Gravcore;
        m_core->CreateGraphicsView();
        m_core->setUndoStack(new QUndoStack(m_core));
    }

    void cleanup()
    {
        // Runs after a failed row too, so the core is freed even when a check returned early.
        delete m_core;
        m_core = nullptr;
    }

    void vectorShapesMarkTheirOutlines_data()
    {
        // A 12.5-unit square is 10 mm: 40 scene units per source unit, 50 per millimetre.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // The square covers 0 to 12.5 and the circle 27.5 to 40, so the drawing is 40 units wide
        // and 12.5 high. The gap between them keeps the two contours apart.
        QTest::newRow("svg") << "square.svg" << QByteArray("<svg><rect width=\"12.5\" height=\"12.5\"/>"
                                                        "<circle cx=\"33.75\" cy=\"6.25\" r=\"6.25\"/></svg>");
        // The circle is drawn as four Bézier curves. Their control points lie about 0.552 of the
        // radius from the axis points: 6.25 + 3.45 = 9.7.
        QTest::newRow("ai, PostScript") << "square.ai" << QByteArray("%!PS-Adobe-3.0\n0 0 12.5 12.5 re S\n"
                                                                    "40 6.25 m 40 9.7 37.2 12.5 33.75 12.5 c "
                                                                    "30.3 12.5 27.5 9.7 27.5 6.25 c 27.5 2.8 30.3 0 33.75 0 c "
                                                                    "37.2 0 40 2.8 40 6.25 c f\n");
        // Also an .ai file, so the content has to tell PDF from PostScript. The stream states no
        // length and there is no cross-reference table, yet the paths must be found.
        QTest::newRow("ai, PDF") << "square-pdf.ai"
                                 << QByteArray("%PDF-1.4\n3 0 obj\n<</Type /Page /MediaBox [0 0 100 100] /Contents 4 0 R>>\nendobj\n"
                                               "4 0 obj\n<<>>\nstream\n0 0 12.5 12.5 re S "
                                               "40 6.25 m 40 9.7 37.2 12.5 33.75 12.5 c 30.3 12.5 27.5 9.7 27.5 6.25 c "
                                               "27.5 2.8 30.3 0 33.75 0 c 37.2 0 40 2.8 40 6.25 c f\nendstream\nendobj\n");
    }

    void vectorShapesMarkTheirOutlines()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        GenFixtures::resetDevice();
        const QString file = m_dir.filePath(name);
        writeFile(file, content);
        GraphicsPLTShape shape(file, true, QPainterPath());
        // Checked first, because a shape whose file could not be read would make the later
        // failures hard to understand.
        QCOMPARE(shape.sourceStatus(), GraphicsPLTShape::SourceStatus::Ok);
        shape.setPos(GenFixtures::sceneAt(500, 500));
        GenFixtures::setOutline(shape, true);
        DataGeneration gen;
        gen.setMode(0);
        gen.setMaxAreaMetric(100);
        QJsonArray segments;
        const QList<DeviceWordDecoder::Entry> entries = DeviceWordDecoder::decode(gen.genLaserDate({&shape}, segments, 1));
        const QList<DeviceWordDecoder::Stroke> strokes = DeviceWordDecoder::strokes(entries);
        QVERIFY(!strokes.isEmpty());
        // Decoded from the device words: two contours (runs of marks between jumps), their length
        // and the drawing's size in millimetres.
        int contours = 0;
        double length = 0;
        QRectF box;
        // NaN equals nothing, so the first stroke always starts a contour.
        QPointF previousEnd(qQNaN(), qQNaN());
        for (const DeviceWordDecoder::Stroke &s : strokes) {
            const QPointF a = DeviceWordDecoder::toMillimetres(s.from, GenFixtures::geometry());
            const QPointF b = DeviceWordDecoder::toMillimetres(s.to, GenFixtures::geometry());
            // A stroke that does not begin where the last one ended was reached by a jump, and so
            // opens a new contour.
            if (!(s.from == previousEnd))
                ++contours;
            previousEnd = s.to;
            length += QLineF(a, b).length();
            // Two points in any order can give a negative width or height; normalized() corrects
            // that before the rectangles are united.
            box |= QRectF(a, b).normalized();
        }
        QCOMPARE(contours, 2);
        // The square's sides add up to 4 x 10 = 40 mm and the circle to about 31.4 mm. The
        // allowance of 0.3 mm leaves room for curves marked as short straight strokes.
        const double circle = 2 * M_PI * 5; // r = 6.25 units = 5 mm
        QVERIFY2(qAbs(length - (40 + circle)) < 0.3, qPrintable(QString::number(length)));
        // A source unit is 40 / 50 = 0.8 mm, so the box has to be 32 mm by 10 mm.
        QVERIFY2(qAbs(box.width() - 40 * 0.8) < 0.05 && qAbs(box.height() - 12.5 * 0.8) < 0.05,
                 qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
    }

    void placedFileKeepsItsPageOrientationAtFortyUnits_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // Both rows describe the same page. In PostScript the right angle is at y = 90, near the
        // top because y grows upwards, while in SVG it is at y = 10.
        QTest::newRow("svg") << "tri.svg" << kSvgTriangle;
        QTest::newRow("ai (PostScript)") << "tri.ai" << kPsTriangle;
    }

    void placedFileKeepsItsPageOrientationAtFortyUnits()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString file = m_dir.filePath(name);
        writeFile(file, content);
        GraphicsPLTShape shape(file, true, QPainterPath());
        QCOMPARE(shape.sourceStatus(), GraphicsPLTShape::SourceStatus::Ok);
        QVERIFY(shape.polygonList().isEmpty()); // the file is the source, read again on load
        const QList<QPolygonF> polys = shape.getListPolygon();
        QCOMPARE(polys.size(), 1);
        const QRectF box = bounds(polys);
        // The legs are 30 and 60 units long, which gives 1200 by 2400 scene units. The unequal
        // lengths would also show up a swap of the axes.
        QVERIFY(qAbs(box.width() - 30 * 40) < 1 && qAbs(box.height() - 60 * 40) < 1);
        // The right angle stays top-left on the canvas, whose y grows downwards.
        QVERIFY(nearPoint(polys.first(), box.topLeft(), 1));
        QVERIFY(nearPoint(polys.first(), box.topRight(), 1));
        QVERIFY(nearPoint(polys.first(), box.bottomLeft(), 1));
        // The empty corner proves the orientation: a mirrored or turned triangle would have the
        // same box but a point here. The wide distance of 100 makes sure that nothing is even
        // close.
        QVERIFY(!nearPoint(polys.first(), box.bottomRight(), 100));
    }

    void svgStatingItsSizeImportsAtThatSize_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QSizeF>("scene"); // the rectangle's size in scene units
        // A 60 x 40 rectangle filling a 60 x 40 view box.
        const QByteArray rect = "viewBox=\"0 0 60 40\"><rect width=\"60\" height=\"40\"/></svg>";
        // 60 mm at 50 units each is 3000 by 2000. The centimetre row states the same size and must
        // give the same result.
        QTest::newRow("millimetres") << "<svg width=\"60mm\" height=\"40mm\" " + rect << QSizeF(60 * 50, 40 * 50);
        QTest::newRow("centimetres") << "<svg width=\"6cm\" height=\"4cm\" " + rect << QSizeF(60 * 50, 40 * 50);
        // 6 inches are 152.4 mm, or 7620 scene units, and 4 inches are 101.6 mm, or 5080.
        QTest::newRow("inches") << "<svg width=\"6in\" height=\"4in\" " + rect << QSizeF(6 * 25.4 * 50, 4 * 25.4 * 50);
        // Without a physical unit a pixel stays 40 scene units.
        QTest::newRow("pixels") << "<svg width=\"120px\" height=\"80px\" " + rect << QSizeF(120 * 40, 80 * 40);
        // With no stated size, a view box unit counts as a pixel: 2400 by 1600. In the row above,
        // 120 pixels across a view box of 60 double that to 4800 by 3200.
        QTest::newRow("no size") << "<svg " + rect << QSizeF(60 * 40, 40 * 40);
    }
    void svgStatingItsSizeImportsAtThatSize()
    {
        QFETCH(QByteArray, svg);
        QFETCH(QSizeF, scene);
        // Works on bytes in memory; size.svg is only a name and no such file is written.
        const VectorFileResult r = VectorFileReader::readData(QStringLiteral("size.svg"), svg);
        QCOMPARE(r.status, VectorSourceStatus::Ok);
        const QRectF box = r.yUp.boundingRect();
        // Only width and height are compared, so it does not matter that the path has y pointing
        // up. The tolerance is relative because the sizes run from 1600 to 7620.
        QVERIFY2(qAbs(box.width() - scene.width()) < 1e-4 * scene.width() && qAbs(box.height() - scene.height()) < 1e-4 * scene.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
    }

    void storedSvgShapesReopenAsTheyWereSaved_data()
    {
        QTest::addColumn<QString>("width");   // stored, scene units
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("reading"); // the param attribute; empty: none
        QTest::addColumn<int>("kept");
        // A "60mm" document: 181.4 mm wide as the builds before stated sizes read it (a pixel 40
        // scene units). Broke: it reopened at 60 mm.
        QTest::newRow("saved before stated sizes") << "9070.87" << "4535.43" << QString() << 0;
        // There is no attribute here either, so the stored size has to decide: 3000 is 60 mm at 50
        // units each, which means the file's millimetres were honoured. In the row above, 60 mm is
        // about 226.77 pixels, and times 40 that gives 9070.87.
        QTest::newRow("saved when sizes were first honoured") << "3000" << "1500" << QString() << 1;
        // The size is the same as in the row above, but the attribute is present and its value is
        // kept instead of one worked out from the size.
        QTest::newRow("saved under reading 2") << "3000" << "1500" << "2" << 2;
    }
    void storedSvgShapesReopenAsTheyWereSaved()
    {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, reading);
        QFETCH(int, kept);
        QTemporaryDir dir;
        // Only the file name agrees with the stored path, whose folder /old/place is not created
        // here. The shape is readable because the loader finds sixty.svg in the folder passed to
        // it.
        writeFile(dir.filePath(QStringLiteral("sixty.svg")),
                  "<svg width=\"60mm\" height=\"30mm\" viewBox=\"0 0 60 30\"><rect width=\"60\" height=\"30\"/></svg>");
        const QString extra = reading.isEmpty() ? QString() : QStringLiteral(" reading=\"%1\"").arg(reading);
        ProjectLoader::Result result
            = loadStoredElement(pltElementOfOldBuilds(QStringLiteral("/old/place/sixty.svg"), width, height, extra), dir.path());
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.nodes.size(), 1);
        auto *shape = dynamic_cast<GraphicsPLTShape *>(result.nodes.first().shape);
        QVERIFY(shape);
        QCOMPARE(shape->sourceStatus(), VectorSourceStatus::Ok);
        const double w = width.toDouble(), h = height.toDouble();
        // The stored sizes are rounded to two decimals, so the match is relative: at 9070.87 the
        // allowance is about 0.09 units.
        QVERIFY2(std::abs(shape->width() - w) < 1e-5 * w && std::abs(shape->height() - h) < 1e-5 * h,
                 qPrintable(QStringLiteral("%1 x %2").arg(shape->width()).arg(shape->height())));
        QCOMPARE(shape->pos(), QPointF(100, 200));
        // The width could simply be the stored number, so the outline read from the file is
        // measured as well.
        QVERIFY(std::abs(bounds(shape->getListPolygon()).width() - w) < 1e-5 * w);
        QCOMPARE(shape->reading(), kept);
        QString saved;
        QXmlStreamWriter writer(&saved);
        shape->saveToXml(&writer);
        // Saving writes the reading even when the loaded element had none, so the next load finds
        // it stated and need not derive it from the size.
        QVERIFY(saved.contains(QStringLiteral("reading=\"%1\"").arg(kept)));
        // No scene has taken the loaded nodes, so the result is told to drop them. The shape
        // pointer is not used after this.
        result.discard();
    }

    void svgOfTextsAloneSaysItHoldsNothingDrawable()
    {
        const VectorFileResult texts = VectorFileReader::readData(
            QStringLiteral("label.svg"), "<svg width=\"40\" height=\"20\"><text x=\"2\" y=\"12\">Label</text></svg>");
        // The document is a valid SVG, but text brings no outline. The message has to say that
        // nothing in it can be drawn and name the file.
        QCOMPARE(texts.status, VectorSourceStatus::FileUnreadable);
        QVERIFY2(texts.error.contains(QStringLiteral("没有可绘制的图形")), qPrintable(texts.error));
        QVERIFY(texts.error.contains(QStringLiteral("label.svg")));
        // Content that is no SVG at all gets a different message, so a user can tell a wrong file
        // from one that holds only text.
        const VectorFileResult notSvg = VectorFileReader::readData(QStringLiteral("note.svg"), "just some words");
        QVERIFY(notSvg.error.contains(QStringLiteral("not a vector file")));
    }

    void svgOutlineIsTheModelsContoursScaled()
    {
        const QString file = m_dir.filePath(QStringLiteral("circle.svg"));
        writeFile(file, "<svg><circle cx=\"20\" cy=\"20\" r=\"10\"/><rect x=\"40\" width=\"5\" height=\"5\"/></svg>");
        SVGModel model;
        QVERIFY(model.loadFile4Rendering(file));
        // Taken from the model directly as the reference. The shape must keep the number of
        // contours, their order and the number of points in each, because both lists are walked
        // with the same indexes.
        const QList<QPolygonF> contours = model.extractContours();
        GraphicsPLTShape shape(file, true, QPainterPath());
        const QList<QPolygonF> polys = shape.getListPolygon();
        QCOMPARE(polys.size(), contours.size());
        const QPointF shift = bounds(polys).topLeft();
        for (qsizetype i = 0; i < polys.size(); ++i) {
            QCOMPARE(polys.at(i).size(), contours.at(i).size());
            // Every 17th point is enough to follow the curve. A tolerance of 1e-6 would not let a
            // circle sampled in another way pass.
            for (qsizetype k = 0; k < polys.at(i).size(); k += 17) {
                const QPointF expected = contours.at(i).at(k) * 40 + shift;
                QVERIFY(QLineF(polys.at(i).at(k), expected).length() < 1e-6);
            }
        }
    }

    void aiOutlinesAreDroppedOnlyWhenUnusable()
    {
        // A horizontal line is kept; a lone point and a path beyond a million points are not.
        const QString file = m_dir.filePath(QStringLiteral("mixed.ai"));
        writeFile(file, "%!PS-Adobe-3.0\n0 0 m 100 0 l S\n5 5 m 5 5.001 l S\n"
                        "2000000 0 m 2000000 10 l S\n0 10 m 10 10 l 0 30 l h f\n");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Skipping invalid polygon"));
        GraphicsPLTShape shape(file, true, QPainterPath());
        QCOMPARE(shape.getListPolygon().size(), 2);

        // Reading it again from a project gives the same outline.
        QString xml;
        QXmlStreamWriter w(&xml);
        shape.saveToXml(&w);
        QXmlStreamReader r(xml);
        r.readNextStartElement();
        // Starts without a file; loadFromXml has to supply the path and the outline.
        GraphicsPLTShape back(QString(), false, QPainterPath());
        // Each registration covers one message, so it is repeated for the second reading. That the
        // warning comes again shows that the file is parsed anew and not restored from stored
        // points.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Skipping invalid polygon"));
        QVERIFY(back.loadFromXml(&r));
        QCOMPARE(back.getListPolygon().size(), 2);
        QCOMPARE(bounds(back.getListPolygon()), bounds(shape.getListPolygon()));
    }

    void importRefusesFilesWithoutOutlines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        // The empty name tells the test to write no file and to use a path in a folder that does
        // not exist.
        QTest::newRow("missing svg") << "" << QByteArray() << "does not exist";
        QTest::newRow("svg without shapes") << "empty.svg" << QByteArray("<svg/>") << "没有可绘制的图形";
        QTest::newRow("svg not xml") << "junk.svg" << QByteArray("\x89PNG....") << "not a vector file";
        QTest::newRow("ai without paths") << "text.ai" << QByteArray("%!PS-Adobe-3.0\n(hello) show\n")
                                          << "未能从文件中提取到矢量路径";
        // The header is valid, but the data after the marker cannot be unpacked. The user has to
        // see that reason and not the general message about missing paths.
        QTest::newRow("ai with broken private data")
            << "broken.ai" << QByteArray("%!PS-Adobe-3.0\n<<>>stream\n%AI24_ZStandard_Data xx endstream") << "zstd decompress error";
        // Each segment samples to 31 points: 8 MB of path text took a minute and 4 GB. (Back and
        // forth, so that the coordinates stay small and no sample merges with the one before.)
        const qsizetype segments = SVGModel::kMaxPoints / 30 + 2;
        QTest::newRow("svg past the point limit")
            << "many.svg"
            << "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0 0" + QByteArray(" l1 1 l-1 -1").repeated(segments / 2)
                   + "\"/></svg>"
            << "点数过多";
    }

    void importRefusesFilesWithoutOutlines()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QString file = m_dir.filePath(QStringLiteral("nowhere/missing.svg"));
        if (!name.isEmpty()) {
            file = m_dir.filePath(name);
            writeFile(file, content);
        }
        // addShapeToScene is finished when it returns, so the count can be checked straight after
        // the call.
        QSignalSpy added(m_core, &Gravcore::itemAdded);
        m_core->addShapeToScene(file);
        QCOMPARE(added.size(), 0);
        QVERIFY(shapes(m_core).isEmpty());
        QVERIFY2(m_core->lastImportError().contains(reason), qPrintable(m_core->lastImportError()));
        // The message gives the whole path, so the failing file can be found when several are
        // imported.
        QVERIFY(m_core->lastImportError().contains(file));

        // A good file next: placed, and the reason is gone.
        const QString good = m_dir.filePath(QStringLiteral("good.svg"));
        writeFile(good, kSvgTriangle);
        m_core->addShapeToScene(good);
        QCOMPARE(added.size(), 1);
        QVERIFY(m_core->lastImportError().isEmpty());
    }

    void importOnThePoolPlacesTheSameOutline_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("ok");
        QTest::newRow("svg") << "pool.svg" << kSvgTriangle << true;
        QTest::newRow("ai") << "pool.ai" << kPsTriangle << true;
        QTest::newRow("no outlines") << "none.svg" << QByteArray("<svg/>") << false;
        // A file that is missing or holds no outline is still accepted for import on the pool; its
        // failure arrives with importFinished.
        QTest::newRow("missing") << "" << QByteArray() << false;
    }

    void importOnThePoolPlacesTheSameOutline()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, ok);
        QString file = m_dir.filePath(QStringLiteral("nowhere/gone.svg"));
        if (!name.isEmpty()) {
            file = m_dir.filePath(name);
            writeFile(file, content);
        }
        // Both spies are connected before the import starts, so that the first progress signal is
        // not lost.
        QSignalSpy progress(m_core, &Gravcore::importProgress);
        QSignalSpy finished(m_core, &Gravcore::importFinished);
        // True means only that the work has started. Whether a shape was placed is the first
        // argument of importFinished.
        QVERIFY(m_core->importVectorFile(file));
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.first().first().toBool(), ok);
        QCOMPARE(shapes(m_core).size(), ok ? 1 : 0);
        QCOMPARE(m_core->lastImportError().isEmpty(), ok);
        if (!ok) {
            // The signal and lastImportError carry the same text, so a listener may use either of
            // them.
            QCOMPARE(finished.first().at(1).toString(), m_core->lastImportError());
            QVERIFY(m_core->lastImportError().contains(file));
            return;
        }
        QVERIFY(!progress.isEmpty());
        // A successful import ends its progress at 100; the values before that are left open.
        QCOMPARE(progress.last().first().toInt(), 100);
        // The same outline as the synchronous import builds.
        GraphicsPLTShape direct(file, true, QPainterPath());
        // The outlines are compared point by point, so the way through the pool may not sample or
        // scale differently.
        QCOMPARE(outline(shapes(m_core).first()), direct.getListPolygon());
    }

    void largeDrawingNeedsNoSecondPoolThread_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("threads");
        // "import" starts the pool import, "place" is the call that returns when the shape is
        // there, and "open" loads a saved project. Each runs once with a single pool thread and
        // once with four.
        for (const char *road : {"import", "place", "open"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, one thread").arg(QLatin1String(road)))) << road << 1;
            QTest::newRow(qPrintable(QStringLiteral("%1, other threads busy").arg(QLatin1String(road)))) << road << 4;
        }
    }

    void largeDrawingNeedsNoSecondPoolThread()
    {
        // The pool task that reads a drawing of many outlines (more than one pool chunk) must not
        // wait for other pool work: one free pool thread is all it may count on.
        QFETCH(QString, road);
        QFETCH(int, threads);
        constexpr int kOutlines = 3000;
        QByteArray ps = "%!PS-Adobe-3.0\n";
        for (int k = 0; k < kOutlines; ++k) {
            // Sixty triangles to a row, 10 units apart and 5 wide, so they never touch: k = 61
            // gives x = 10 and y = 10. The 3000 triangles fill 50 rows.
            const int x = (k % 60) * 10, y = (k / 60) * 10;
            ps += QByteArray::number(x) + ' ' + QByteArray::number(y) + " m " + QByteArray::number(x + 5) + ' '
                  + QByteArray::number(y) + " l " + QByteArray::number(x + 5) + ' ' + QByteArray::number(y + 5)
                  + " l h f\n";
        }
        const QString file = m_dir.filePath(QStringLiteral("many.ai"));
        writeFile(file, ps);
        const QString project = m_dir.filePath(QStringLiteral("many.pty"));
        // The project is prepared while the pool is still free, since only opening is under test.
        // newProject empties the canvas, so the shape counted at the end must come from the file.
        if (road == u"open") {
            m_core->addShapeToScene(file);
            QVERIFY(savedProject(m_core, project));
            m_core->newProject();
            QVERIFY(shapes(m_core).isEmpty());
        }
        {
            // Holds the pool in its restricted state until the end of this block; the shapes are
            // checked after that.
            const BusyPool pool(threads, 1);
            if (road == u"import") {
                QSignalSpy finished(m_core, &Gravcore::importFinished);
                QVERIFY(m_core->importVectorFile(file));
                QVERIFY(finished.wait(60000));
            } else if (road == u"place") {
                // The timer below has m_core as its context, so deleting the core in cleanup
                // cancels it. The call has to have sent importFinished exactly once by the time it
                // returns.
                QSignalSpy finished(m_core, &Gravcore::importFinished);
                // Returns once the shape is placed; a timer ends a wait that never would.
                QTimer::singleShot(60000, m_core, [this] { emit m_core->importFinished(false, QStringLiteral("hung")); });
                m_core->addShapeToScene(file);
                QCOMPARE(finished.size(), 1);
            } else {
                QVERIFY(opened(m_core, project));
            }
        }
        const QList<QGraphicsItem *> placed = shapes(m_core);
        QCOMPARE(placed.size(), 1);
        // One shape holds the whole drawing, and no outline may be lost when the reading is split
        // up.
        QCOMPARE(outline(placed.first()).size(), kOutlines);
    }

    void importRefusesWhatItCannotStart()
    {
        // plot.plt is never written, yet the reason is the file type and not a missing file, so
        // the type is judged before the disk is read. The refusal comes from the call itself, with
        // no signal to wait for.
        QVERIFY(!m_core->importVectorFile(m_dir.filePath(QStringLiteral("plot.plt"))));
        QVERIFY(m_core->lastImportError().contains(QLatin1String("not a vector file")));
        // A missing SVG alone would not stop the import from starting, so it is the absent canvas
        // that makes this call return false.
        Gravcore bare; // no canvas
        QVERIFY(!bare.importVectorFile(m_dir.filePath(QStringLiteral("a.svg"))));
        QVERIFY(!bare.lastImportError().isEmpty());
    }

    void placedFilesComeBackFromTheProject()
    {
        // Two files of one name from different folders, and an Illustrator file.
        const QString one = m_dir.filePath(QStringLiteral("a/logo.svg"));
        const QString two = m_dir.filePath(QStringLiteral("b/logo.svg"));
        const QString ai = m_dir.filePath(QStringLiteral("c/logo.ai"));
        writeFile(one, kSvgTriangle);
        writeFile(two, "<svg width=\"100\" height=\"100\" viewBox=\"0 0 100 100\"><circle cx=\"50\" cy=\"50\" r=\"40\"/></svg>");
        writeFile(ai, kPsTriangle);
        for (const QString &f : {one, two, ai})
            m_core->addShapeToScene(f);
        QList<QGraphicsItem *> before = shapes(m_core);
        QCOMPARE(before.size(), 3);
        // The outlines are copied here because newProject removes the items that before points to.
        QList<QList<QPolygonF>> outlines;
        for (QGraphicsItem *item : before)
            outlines.append(outline(item));

        const QString project = m_dir.filePath(QStringLiteral("logos.pty"));
        // From here on only the project file can supply the drawings. The two files called
        // logo.svg must both have been packed without one replacing the other.
        QVERIFY(savedProject(m_core, project));
        // The files may go: the project carries them.
        QVERIFY(QFile::remove(one) && QFile::remove(two) && QFile::remove(ai));
        m_core->newProject();
        QVERIFY(opened(m_core, project));
        QVERIFY(m_core->lastProjectWarnings().isEmpty());
        const QList<QGraphicsItem *> after = shapes(m_core);
        QCOMPARE(after.size(), 3);
        QList<QList<QPolygonF>> reloaded;
        for (QGraphicsItem *item : after)
            reloaded.append(outline(item));
        // Compared as sets of outlines: the stacking order may come back differently.
        auto key = [](const QList<QPolygonF> &polys) {
            // The key joins the number of points in the first contour with the rounded width and
            // height. A triangle gives 1200 by 2400 and the circle, of radius 40 units, 3200 by
            // 3200.
            const QRectF r = bounds(polys);
            return QStringLiteral("%1 %2 %3").arg(polys.isEmpty() ? 0 : polys.first().size()).arg(qRound(r.width())).arg(qRound(r.height()));
        };
        QStringList a, b;
        for (const auto &o : outlines)
            a.append(key(o));
        for (const auto &o : reloaded)
            b.append(key(o));
        // Sorting both lists removes the effect of the stacking order; duplicates stay, so a lost
        // or doubled shape is still noticed.
        a.sort();
        b.sort();
        QCOMPARE(b, a);
        // The list is sorted, so if all three keys were equal both comparisons would fail. One
        // differing neighbour is enough to show that the circle is still there.
        QVERIFY(a.at(0) != a.at(1) || a.at(1) != a.at(2)); // the circle did not become a triangle
    }

    void projectMissingItsPackedFileLoadsWithAWarning()
    {
        const QString file = m_dir.filePath(QStringLiteral("d/badge.svg"));
        writeFile(file, kSvgTriangle);
        m_core->addShapeToScene(file);
        const QString project = m_dir.filePath(QStringLiteral("badge.pty"));
        QVERIFY(savedProject(m_core, project));

        // The same project with the document alone.
        QTemporaryDir unpacked;
        const QString document = ProjectContainer::documentName(project);
        // Unpacking gives the document as a plain file, whose text is then packed again without
        // the drawing.
        QVERIFY(ProjectContainer::unpack(project, unpacked.path(), document));
        QFile prj(unpacked.filePath(document));
        QVERIFY(prj.open(QIODevice::ReadOnly));
        const QByteArray text = prj.readAll();
        const QString stripped = m_dir.filePath(QStringLiteral("stripped.pty"));
        // The new container has a single entry, filled from the bytes in memory, and leaves out
        // badge.svg.
        QVERIFY(ProjectContainer::pack({{document, {}, text, true}}, stripped));

        m_core->newProject();
        // A missing drawing is no reason to refuse the project: opening succeeds and the loss is
        // reported as one warning that names the file.
        QVERIFY(opened(m_core, stripped));
        const QStringList warnings = m_core->lastProjectWarnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QLatin1String("badge.svg")), qPrintable(warnings.first()));
        const QList<QGraphicsItem *> kept = shapes(m_core);
        QCOMPARE(kept.size(), 1);
        // The element stays on the canvas without an outline. The file in folder d still exists,
        // but it is not used to fill the gap.
        QVERIFY(outline(kept.first()).isEmpty());

        // Saved again, the element still names the file it had.
        const QString again = m_dir.filePath(QStringLiteral("again.pty"));
        QVERIFY(savedProject(m_core, again));
        // A separate folder, so that the document read next cannot be the one unpacked before.
        QTemporaryDir second;
        QVERIFY(ProjectContainer::unpack(again, second.path(), ProjectContainer::documentName(again)));
        QFile prj2(second.filePath(ProjectContainer::documentName(again)));
        QVERIFY(prj2.open(QIODevice::ReadOnly));
        const QByteArray text2 = prj2.readAll();
        // Captures the attribute's value up to the closing quote. Equal values before and after
        // show that the name was kept through a save without the drawing, so the element can still
        // be matched to its file.
        const QRegularExpression svgPath(QStringLiteral("svgPath=\"([^\"]*)\""));
        QCOMPARE(svgPath.match(QString::fromUtf8(text2)).captured(1), svgPath.match(QString::fromUtf8(text)).captured(1));
    }

    void everyMissingFileIsListedOnceInDocumentOrder_data()
    {
        QTest::addColumn<int>("count");
        // The two counts take different roads in the loader, and both must give the same list of
        // warnings.
        QTest::newRow("one pass") << 3;
        QTest::newRow("read in stretches on the pool") << 600;
    }

    void everyMissingFileIsListedOnceInDocumentOrder()
    {
        QFETCH(int, count);
        QByteArray doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"5000\" height=\"5000\">\n";
        // Each element names a different file, so the number in the path shows which element a
        // warning belongs to.
        for (int i = 0; i < count; ++i)
            doc += "<plt x=\"1\"><param svgPath=\"/art/f" + QByteArray::number(i) + ".svg\"/></plt>\n";
        doc += "</canvas>\n";
        ProjectLoader::Options options;
        // This folder is never created, so every lookup fails and every element must give a
        // warning.
        options.sourceFolder = m_dir.filePath(QStringLiteral("empty-folder"));
        ProjectLoader loader(options);
        ProjectLoader::Result result = loader.load(doc);
        QVERIFY2(result.ok, qPrintable(result.error));
        // The exact count rules out repeated warnings as well as lost ones. The loop then ties
        // warning i to element i; the ".svg" after the number keeps f1 from matching f10.
        QCOMPARE(result.warnings.size(), count);
        for (int i = 0; i < count; ++i)
            QVERIFY(result.warnings.at(i).contains(QStringLiteral("/art/f%1.svg").arg(i)));
    }

private:
    // Valid between init and cleanup, and null outside them.
    Gravcore *m_core = nullptr;
    // Lives as long as the test object and deletes its files at the end, so files written by
    // earlier rows are still there for later ones.
    QTemporaryDir m_dir;
};

VARNEX_TEST_MAIN(TestVectorImport)
#include "tst_vectorimport.moc"
