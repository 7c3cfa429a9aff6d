/*
 * Checks drawing shapes made from DXF files from import to laser marks: outline geometry,
 * painting, the stored XML element, duplication, project files, and the marks that generation
 * gives for them. Tests build their input from fixture files or write small DXF text into a
 * temporary folder, then compare polygons, saved element strings or decoded device strokes. Two
 * routes lead to strokes: markedLines runs generation in this process, while genbenchLines goes
 * through the facade, a saved project and an external program. Both convert device words to
 * millimetres with the same geometry. Lengths on shapes are scene units, 50 to the millimetre.
 */
#include "TestEnvironment.h"

#include "DeviceWordDecoder.h"
#include "DrawingImport.h"
#include "GenerationFixtures.h"
#include "StoredElement.h"
#include "ViewProjectWork.h"
#include "Gravcore.h"
#include "drawscene/DrawScene.h"
#include "drawview/DrawView.h"
#include "dxf/GraphicsDXFShape.h"
#include "dxf/dx_iface.h"
#include "generation/DataGeneration.h"
#include "project/ProjectDocument.h"
#include "services/CommonApi.h"
#include "vector/GraphicsPLTShape.h"

#include <QPainter>
#include <QProcess>
#include <QStyleOptionGraphicsItem>
#include <QSignalSpy>
#include <QtEndian>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QUndoStack>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

using Dec = DeviceWordDecoder;

namespace {
// The exact reason text for a refused DWG. Tests compare it with the shape's sourceError and the
// facade's lastImportError for equality, and look for it inside the view's load warnings, so these
// must keep the same wording.
const QString kDwgRefused = QStringLiteral("不支持DWG文件，请另存为DXF");

QString fixture(const QString &name)
{
    return TestEnvironment::sourcePath(QStringLiteral("core/dxfiface/fixtures/") + name);
}

// Returns the item's element as bare text, with no XML declaration, because only saveToXml writes
// to the stream. That lets tests compare two results as strings and join several elements inside
// one canvas.
QString save(GraphicsItem *item)
{
    QString out;
    QXmlStreamWriter w(&out);
    item->saveToXml(&w);
    return out;
}

bool load(GraphicsItem *item, const QString &xml)
{
    QXmlStreamReader r(xml);
    // Moves the reader onto the item's own start tag. loadFromXml is called with the reader
    // already standing there, not before the root element.
    r.readNextStartElement();
    return item->loadFromXml(&r);
}

// A failed QVERIFY returns from this helper only and the calling test goes on, although the
// failure is recorded. The file is closed when f goes out of scope, so the bytes are on disk
// before a caller hands the path to a reader.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Keeps the order itemsToWrite gives, which the project test relies on when it picks shapes by
// index. Items of other types fail the cast and are skipped.
QList<GraphicsDXFShape *> drawingsOf(QGraphicsScene *scene)
{
    QList<GraphicsDXFShape *> out;
    for (QGraphicsItem *item : ProjectDocument::itemsToWrite(scene, {})) {
        if (auto *s = dynamic_cast<GraphicsDXFShape *>(item))
            out.append(s);
    }
    return out;
}

QRectF outlineBounds(const GraphicsBaseShape &shape)
{
    // Starts from a null rectangle, which a union ignores, so the scene origin is not pulled into
    // the result. A shape without polygons gives a null rectangle.
    QRectF r;
    for (const QPolygonF &p : shape.getListPolygon())
        r |= p.boundingRect();
    return r;
}

// A "dxf" element as the builds before stated units wrote it (reading attribute unknown to them):
// a shape placed at (100, 200), scaled twice its size; its stored size is width x height.
QString elementOfOldBuilds(const QString &path, const QString &width, const QString &height, const QString &paramExtra = {})
{
    // Each %1 here becomes the same entry number, so fill.arg(1) yields dist1, type1, angle1 and
    // so on. The element below takes three such groups, 0 to 2, followed by one set of attributes
    // without a number.
    const QString fill = QStringLiteral("dist%1=\"0.1\" type%1=\"0\" angle%1=\"0\" enableFill%1=\"0\" enableOutline%1=\"1\" "
                                        "indent%1=\"0\" index%1=\"0\" useCustom%1=\"0\" speed%1=\"500\" power%1=\"50\" "
                                        "freq%1=\"30\" pulse%1=\"200\" enbaleindentOutline%1=\"0\" fillLayer%1=\"1\" ");
    // The seven strings go in with a single arg call, so a percent sign in a path is not taken for
    // a placeholder. They are inserted without XML escaping: the path must hold no quotes or
    // ampersands, and paramExtra must start with a space because it follows the closing quote of
    // dxfPath.
    return QStringLiteral("<dxf rotate=\"0\" x=\"100\" y=\"200\" z=\"0\" DPI=\"1000\" SPEED=\"500\" DDELAY=\"0\" REPEAT=\"1\" "
                          "POWER_MAX=\"50\" POWER_MIN=\"0\" FREQ=\"30\" BLUE_LIGHT=\"0\" PLUSE=\"200\" MSPEED=\"2000\" "
                          "m_m11=\"2\" m_m12=\"0\" m_m13=\"0\" m_m21=\"0\" m_m22=\"2\" m_m23=\"0\" m_m31=\"0\" m_m32=\"0\" "
                          "m_m33=\"1\" bVarText=\"0\" useLayer=\"0\">"
                          "<property m_rotate=\"0\" m_shear=\"0\" m_bVmirror=\"0\" m_bHmirror=\"0\" m_bPrint=\"1\" "
                          "m_bInterval=\"0\" m_iInterval=\"0\" m_indexlayer=\"1\" m_dx=\"0\" m_dy=\"0\"/>"
                          "<array m_array_cols=\"1\" m_array_rows=\"1\" m_array_col_margin=\"0\" m_array_row_margin=\"0\" "
                          "m_array_mode=\"0\"><array_offset><data0 x0=\"0\" y0=\"0\"/></array_offset></array>"
                          "<param width=\"%1\" height=\"%2\" dxfPath=\"%3\"%4/>"
                          "<fill %5%6%7dist=\"0.1\" type=\"0\" angle=\"0\" enableFill=\"0\" enableOutline=\"1\" indent=\"0\" "
                          "index=\"0\"/></dxf>")
        .arg(width, height, path, paramExtra, fill.arg(0), fill.arg(1), fill.arg(2));
}

// Marks of a job of the shapes, in scene millimetres.
QList<QLineF> markedLines(const QList<QGraphicsItem *> &items)
{
    // Generates the job, decodes its words and turns the strokes into millimetres. The area of 100
    // matches the field size passed to genbench, so results of both routes can be compared with
    // the same expected numbers.
    DataGeneration gen;
    gen.setMode(0);
    gen.setMaxAreaMetric(100);
    QJsonArray segments;
    const QList<Dec::Entry> entries = Dec::decode(gen.genLaserDate(items, segments, 1));
    QList<QLineF> out;
    for (const Dec::Stroke &s : Dec::strokes(entries))
        out << QLineF(Dec::toMillimetres(s.from, GenFixtures::geometry()), Dec::toMillimetres(s.to, GenFixtures::geometry()));
    return out;
}

// The marks genbench generates for a project holding the drawing, imported through the facade;
// empty when that fails (the reason goes to the test log).
QList<QLineF> genbenchLines(const QString &drawing, const QString &folder)
{
    // This helper returns a value, so it cannot use QVERIFY. Each failing step returns an empty
    // list instead, and the caller checks for that.
    Gravcore core;
    core.CreateGraphicsView();
    QUndoStack stack;
    core.setUndoStack(&stack);
    importDrawing(core, drawing);
    if (core.getGraphicsItems().size() != 1) {
        qWarning() << "import failed:" << core.lastImportError();
        return {};
    }
    const QString project = folder + QStringLiteral("/job.pty");
    // The spy has to exist before the save starts. wait only counts a signal that arrives while it
    // is waiting, so this depends on projectSaved being emitted from the event loop after
    // saveProject has returned; its first argument tells whether the save succeeded.
    QSignalSpy done(&core, &Gravcore::projectSaved);
    if (!core.saveProject(project, {}) || !done.wait(60000) || !done.first().first().toBool())
        return {};
    const QString out = folder + QStringLiteral("/job.bin");
    QProcess genbench;
    genbench.start(QCoreApplication::applicationDirPath() + QStringLiteral("/genbench"),
                   {QStringLiteral("--field"), QStringLiteral("100"), project, out});
    if (!genbench.waitForFinished(120000) || genbench.exitCode() != 0) {
        qWarning() << "genbench:" << genbench.readAllStandardError();
        return {};
    }
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The output starts with a header of kHeadSize bytes that holds no device words, so it is cut
    // off before decoding.
    const QByteArray buffer = f.readAll().mid(Gravcore::kHeadSize);
    QList<quint64> words;
    // Reads whole 8-byte words in little-endian order whatever the host uses. Trailing bytes that
    // do not fill a word are left out: 20 bytes give two words.
    for (qsizetype i = 0; i + 8 <= buffer.size(); i += 8)
        words << qFromLittleEndian<quint64>(buffer.constData() + i);
    QList<QLineF> lines;
    for (const Dec::Stroke &s : Dec::strokes(Dec::decode(words)))
        lines << QLineF(Dec::toMillimetres(s.from, GenFixtures::geometry()), Dec::toMillimetres(s.to, GenFixtures::geometry()));
    return lines;
}

// Runs of strokes each starting where the previous one ended.
int continuousRuns(const QList<QLineF> &lines)
{
    // The first stroke opens a run, and so does a jump of more than 0.002 mm. A device unit is
    // about 0.0015 mm, so an offset of one unit along an axis still counts as joined while two
    // units start a new run. Order and direction matter: the same segments listed in another order
    // can give more runs. An empty list gives 0.
    int runs = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i == 0 || QLineF(lines[i - 1].p2(), lines[i].p1()).length() > 0.002)
            ++runs;
    }
    return runs;
}
} // namespace

// Qt Test calls the private slots one after another, initTestCase first. A slot whose name ends in
// _data only fills a table, and the slot without that ending then runs once per row. The class has
// no members, so shapes and folders are built anew in each test; what carries over is process-wide
// state such as the device settings, the thread pool and the file read counter.
class TestDxfShape : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // These settings are global to the process, so they are made once here, before a test
        // builds, paints or marks a shape.
        TestEnvironment::threadedPool();
        CommonApi::GlobalItemColor = {Qt::black, Qt::red, Qt::blue};
        GenFixtures::resetDevice();
    }

    void drawingIsUprightAndCentred()
    {
        // A half circle below its chord from (0, 0) to (2, 0), y pointing up in the drawing.
        GraphicsDXFShape shape(fixture(QStringLiteral("bulge_pos.dxf")), true);
        QCOMPARE(shape.sourceStatus(), GraphicsDXFShape::SourceStatus::Ok);
        QCOMPARE(shape.kind(), 13);
        // The chord is 2 mm and the half circle's radius is 1 mm; at 50 scene units per millimetre
        // that is 100 wide and 50 high.
        QCOMPARE(shape.width(), 100.0);
        QCOMPARE(shape.height(), 50.0);
        const QRectF r = outlineBounds(shape);
        // The outline is centred on the item's own origin, so setPos places the centre of the
        // drawing and not a corner. The mark positions expected further down build on this.
        QVERIFY(std::abs(r.center().x()) < 1e-6 && std::abs(r.center().y()) < 1e-6);
        // On the canvas y points down: the arc's apex is the lowest point, the chord the top.
        QPointF lowest(0, -1e9);
        for (const QPolygonF &p : shape.getListPolygon())
            for (const QPointF &q : p)
                if (q.y() > lowest.y())
                    lowest = q;
        // With a height of 50 around the centre, the chord lies at y = -25 and the apex at y = 25,
        // halfway along the chord. If the drawing were not turned over, the lowest points would be
        // the chord ends at x = -50 and 50.
        QVERIFY(std::abs(lowest.x()) < 1e-6);
        QVERIFY(std::abs(lowest.y() - 25) < 1e-6);
    }

    void stripRepaintShowsWhatAFullPaintShows()
    {
        GraphicsDXFShape shape(fixture(QStringLiteral("nested.dxf")), true);
        // The comparison needs more than one polyline, otherwise there would be nothing for a
        // strip repaint to leave out.
        QCOMPARE(shape.getListPolygon().size(), 2);
        const QRectF r = shape.boundingRect();
        const auto render = [&](const QRectF &exposed) {
            QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            // The painter applies the later call to the points first: a point is shifted by the
            // top left corner and then scaled, so the bounding rectangle fills the 400 x 400
            // image. Swapping the two calls would move the shape out of place.
            p.scale(400 / r.width(), 400 / r.height());
            p.translate(-r.topLeft());
            QStyleOptionGraphicsItem option;
            option.exposedRect = exposed;
            // A default QRectF is not valid, so the full render sets no clip and hands paint an
            // empty exposed rectangle, which has to mean that the whole shape is drawn.
            if (exposed.isValid())
                p.setClipRect(exposed);
            shape.paint(&p, &option, nullptr);
            return image;
        };
        const QImage full = render(QRectF());
        // A strip at the left, as a pan exposes it: only polylines crossing it are drawn.
        const QRectF strip(r.left(), r.top(), r.width() * 0.2, r.height());
        // The strip is 0.2 of the width, 80 of the 400 pixel columns. Only 70 are compared, which
        // keeps the columns next to the clip edge out of it.
        const QImage part = render(strip);
        QCOMPARE(part.copy(0, 0, 70, 400), full.copy(0, 0, 70, 400));
        // Without this check the test would also pass if both images were empty in the compared
        // columns.
        QImage blank(60, 400, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::white);
        QVERIFY(part.copy(0, 0, 60, 400) != blank);
    }

    void elementRoundTripIsIdentical()
    {
        // The drawing is copied so that the element names a file in a folder of this test, which
        // is then given as the source folder for loading.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("part.dxf"));
        QVERIFY(QFile::copy(fixture(QStringLiteral("insert_rot.dxf")), file));
        GraphicsDXFShape shape(file, true);
        shape.setPos(123.25, -7.5);
        shape.setIndexlayer(QStringLiteral("3"));
        shape.setPrint(false);
        fillParam f = GenFixtures::hatch(0.1, 30);
        f.fillLayer = QStringLiteral("2");
        GenFixtures::setFillEntry(shape, 1, f);
        GenFixtures::setArray(shape, 3, 2, 400.125, 300);
        MARK_PARAM p = shape.getBaseParam();
        // Fractions are chosen so that a number written with too few digits shows up in the string
        // comparison: 1234.5678 would not survive being cut to six significant digits.
        p.speed = 1234.5678;
        p.freq = 0.1;
        shape.setBaseParam(p);
        const QString first = save(&shape);

        // An empty path makes a shape without a drawing, which load then fills. The source folder
        // is set beforehand because loading the element also reads the drawing, as the status
        // check after it shows.
        GraphicsDXFShape back(QString(), false);
        back.setSourceFolder(dir.path());
        QVERIFY(load(&back, first));
        QCOMPARE(back.sourceStatus(), GraphicsDXFShape::SourceStatus::Ok);
        // Comparing whole elements covers each attribute that is written, so a value lost or
        // rounded on loading fails here without a check of its own.
        QCOMPARE(save(&back), first);
        QVERIFY(first.contains(QStringLiteral("SPEED=\"1234.5678\"")));
        QVERIFY(first.contains(QStringLiteral("dxfPath=\"") + file + QLatin1Char('"')));
        QVERIFY(first.contains(QStringLiteral("<data2 x0=")));
        QCOMPARE(back.getListPolygon().size(), shape.getListPolygon().size());

        // A layer number of 0 is the first layer.
        QString zero = first;
        zero.replace(QStringLiteral("m_indexlayer=\"3\""), QStringLiteral("m_indexlayer=\"0\""));
        GraphicsDXFShape layered(QString(), false);
        layered.setSourceFolder(dir.path());
        // Loading turns the 0 into 1. Had the replacement above found nothing, the layer would
        // still be 3 and the comparison would fail.
        QVERIFY(load(&layered, zero));
        QCOMPARE(layered.getIndexlayer(), QStringLiteral("1"));
    }

    void storedShapesReopenAsTheyWereSaved_data()
    {
        // Reading 0 takes the drawing's numbers as millimetres: 10 x 50 x 2 = 1000. Honouring
        // inches gives 10 x 25.4 x 50 x 2 = 25400. The stored width can therefore tell which
        // reading an element without the attribute was saved under.
        QTest::addColumn<int>("units");       // $INSUNITS of the file
        QTest::addColumn<QString>("width");   // stored, scene units
        QTest::addColumn<QString>("reading"); // the param attribute; empty: none
        QTest::addColumn<int>("kept");        // the reading it reopens under
        // A 10-unit square, saved at twice its size: 1000 scene units (20 mm) as the builds
        // before stated units read it. Broke: it reopened at 25.4 and 1000 times that.
        QTest::newRow("inches, saved before stated units") << 1 << "1000" << QString() << 0;
        QTest::newRow("metres, saved before stated units") << 6 << "1000" << QString() << 0;
        // The builds that first honoured stated units wrote no reading either.
        QTest::newRow("inches, saved when units were first honoured") << 1 << "25400" << QString() << 1;
        QTest::newRow("inches, saved under reading 0") << 1 << "1000" << "0" << 0;
        // A stated reading wins over the size. Without the attribute the same width of 25400
        // settles on 1, as in the row for the first builds that honoured units.
        QTest::newRow("inches, saved under reading 2") << 1 << "25400" << "2" << 2;
        // A file without units gives the width of 1000 with plain millimetres, and 0 is the
        // reading it has to keep.
        QTest::newRow("no units, saved before stated units") << 0 << "1000" << QString() << 0;
    }
    void storedShapesReopenAsTheyWereSaved()
    {
        QFETCH(int, units);
        QFETCH(QString, width);
        QFETCH(QString, reading);
        QFETCH(int, kept);
        QTemporaryDir dir;
        // DXF text is pairs of lines, a group code and then its value. The header states the unit
        // under test, and the four LINE entities that follow close a square of 10 units.
        QByteArray square = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n" + QByteArray::number(units) + "\n0\nENDSEC\n"
                            "0\nSECTION\n2\nENTITIES\n";
        for (const QLineF &l : {QLineF(0, 0, 10, 0), QLineF(10, 0, 10, 10), QLineF(10, 10, 0, 10), QLineF(0, 10, 0, 0)})
            square += QStringLiteral("0\nLINE\n8\n0\n10\n%1\n20\n%2\n11\n%3\n21\n%4\n").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2()).toLatin1();
        writeFile(dir.filePath(QStringLiteral("square.dxf")), square + "0\nENDSEC\n0\nEOF\n");
        const QString extra = reading.isEmpty() ? QString() : QStringLiteral(" reading=\"%1\"").arg(reading);
        // The folder in the stored path is not the one the file was written to, so the loader has
        // to find square.dxf by its name in the source folder passed next.
        const QString element = elementOfOldBuilds(QStringLiteral("/old/place/square.dxf"), width, width, extra);
        ProjectLoader::Result result = loadStoredElement(element.toUtf8(), dir.path());
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.nodes.size(), 1);
        auto *shape = dynamic_cast<GraphicsDXFShape *>(result.nodes.first().shape);
        QVERIFY(shape);
        QVERIFY(shape->isRead());
        // The tolerance is relative because the widths differ by a factor of 25.4; for 25400 it
        // allows about 0.025 scene units.
        const double w = width.toDouble();
        QVERIFY2(std::abs(shape->width() - w) < 1e-6 * w && std::abs(shape->height() - w) < 1e-6 * w,
                 qPrintable(QStringLiteral("%1 x %2").arg(shape->width()).arg(shape->height())));
        QCOMPARE(shape->pos(), QPointF(100, 200));
        // The stored size alone could match while the geometry was converted under another
        // reading. Measuring the outline shows that drawing, reading and scale together give the
        // saved size, still centred on the item.
        const QRectF r = outlineBounds(*shape);
        QVERIFY(std::abs(r.width() - w) < 1e-6 * w && std::abs(r.center().x()) < 1e-6 * w && std::abs(r.center().y()) < 1e-6 * w);
        QCOMPARE(shape->reading(), kept);
        // Saved again, it states the reading it keeps.
        QVERIFY(save(shape).contains(QStringLiteral("reading=\"%1\"").arg(kept)));
        result.discard();
    }

    // An element saved without a reading read its file three times while it settled one: it is
    // read once, and converted again for the other reading.
    void settlingAReadingReadsItsFileOnce_data()
    {
        // The drawing is the same 10-unit square in inches throughout, stored at twice its size.
        // So 1000 fits reading 0, 25400 fits reading 1, and 777 fits neither and falls back to 0.
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<int>("kept");
        QTest::newRow("reading stated") << "25400" << "1" << 1;
        QTest::newRow("the unitless size") << "1000" << QString() << 0;
        QTest::newRow("the stated size") << "25400" << QString() << 1;
        QTest::newRow("a size neither reading gives") << "777" << QString() << 0;
    }
    void settlingAReadingReadsItsFileOnce()
    {
        QFETCH(QString, width);
        QFETCH(QString, reading);
        QFETCH(int, kept);
        QTemporaryDir dir;
        QByteArray square = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n1\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
        for (const QLineF &l : {QLineF(0, 0, 10, 0), QLineF(10, 0, 10, 10), QLineF(10, 10, 0, 10), QLineF(0, 10, 0, 0)})
            square += QStringLiteral("0\nLINE\n8\n0\n10\n%1\n20\n%2\n11\n%3\n21\n%4\n").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2()).toLatin1();
        writeFile(dir.filePath(QStringLiteral("square.dxf")), square + "0\nENDSEC\n0\nEOF\n");
        const QString extra = reading.isEmpty() ? QString() : QStringLiteral(" reading=\"%1\"").arg(reading);
        const QString element = elementOfOldBuilds(QStringLiteral("/old/place/square.dxf"), width, width, extra);
        // Runs both ways an element can be loaded: through the project loader, and straight into a
        // shape that has only a source folder. The count of reads and the settled reading must be
        // the same for both.
        for (const bool inAnOpen : {true, false}) {
            // The counter runs on for the whole process, so only the difference across a load
            // means anything, and the starting value is taken again on each pass.
            const qint64 before = dx_iface::filesRead();
            GraphicsDXFShape alone(QString(), false);
            alone.setSourceFolder(dir.path());
            ProjectLoader::Result result;
            GraphicsDXFShape *shape = &alone;
            if (inAnOpen) {
                result = loadStoredElement(element.toUtf8(), dir.path());
                QVERIFY2(result.ok, qPrintable(result.error));
                shape = dynamic_cast<GraphicsDXFShape *>(result.nodes.first().shape);
            } else {
                QVERIFY(load(&alone, element));
            }
            QVERIFY(shape && shape->isRead());
            QCOMPARE(dx_iface::filesRead() - before, 1);
            QCOMPARE(shape->reading(), kept);
            result.discard();
        }
    }

    // 40 elements naming one 218-byte drawing of nested inserts each read it under its own point
    // cap, none charged to the open's budget: 5.9 GB, then SIGSEGV. The shapes of an open share one
    // read of a file and its budget; past it a shape is kept without content and saved as it came.
    void storedFileShapesShareOneReadAndTheOpensBudget_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("parallel");
        QTest::newRow("drawing") << "grid.dxf" << false;
        QTest::newRow("drawing, read in stretches") << "grid.dxf" << true;
        QTest::newRow("vector file") << "grid.svg" << false;
    }
    void storedFileShapesShareOneReadAndTheOpensBudget()
    {
        QFETCH(QString, name);
        QFETCH(bool, parallel);
        // Raises the global pool to at least four threads, so that the parallel row can really run
        // in parallel on a machine with few cores. The setting stays in force for later tests.
        QThreadPool::globalInstance()->setMaxThreadCount(qMax(4, QThreadPool::globalInstance()->maxThreadCount()));
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        const bool drawing = name.endsWith(QLatin1String(".dxf"));
        if (drawing) {
            // The block holds a single line, and the INSERT below repeats it in 20 columns (code
            // 70) and 20 rows (code 71) at a spacing of 2 (codes 44 and 45). A few bytes of text
            // thus become 400 lines.
            const QByteArray block = "0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\n0\n20\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n0\nENDBLK\n";
            writeFile(path, "0\nSECTION\n2\nBLOCKS\n" + block + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
                            "0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n70\n20\n71\n20\n44\n2\n45\n2\n0\nENDSEC\n0\nEOF\n");
        } else {
            // The vector counterpart is 20 x 20 circles of radius 4 at a pitch of 10, so they do
            // not touch. The last one is centred at 195 and ends at 199, inside the 200 wide
            // image.
            QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\">";
            for (int i = 0; i < 400; ++i)
                svg += "<circle cx=\"" + QByteArray::number(5 + 10 * (i % 20)) + "\" cy=\"" + QByteArray::number(5 + 10 * (i / 20)) + "\" r=\"4\"/>";
            writeFile(path, svg + "</svg>");
        }
        // One shape as an import makes it, its element and what its outline costs.
        std::unique_ptr<GraphicsImportedShape> one;
        if (drawing)
            one = std::make_unique<GraphicsDXFShape>(path, true);
        else
            one = std::make_unique<GraphicsPLTShape>(path, true, QPainterPath());
        QVERIFY(!one->getListPolygon().isEmpty());
        QPainterPath yUp;
        for (const QPolygonF &poly : one->getListPolygon())
            yUp.addPolygon(poly);
        // The cost is measured on the real outline instead of being written as a number, so the
        // budget below still covers the same count of shapes if the cost formula changes.
        const qint64 cost = GraphicsImportedShape::outlineCost(yUp);
        const QString element = save(one.get());
        // Enough elements to be read in stretches; the budget covers three and a half outlines.
        constexpr int kShapes = 300, kFit = 3;
        ProjectLoader::Options options;
        options.sourceFolder = dir.path();
        options.parallel = parallel;
        // With a cost of 1000 the budget is 3500: three shapes take 3000 and the fourth would need
        // 4000. The spare half keeps the result from hanging on whether a budget that is met
        // exactly still counts as enough.
        options.budget[LoadBudget::Outlines] = kFit * cost + cost / 2;
        const qint64 before = dx_iface::filesRead();
        ProjectLoader::Result result = ProjectLoader(options).load("<canvas>" + element.repeated(kShapes).toUtf8() + "</canvas>");
        QVERIFY2(result.ok, qPrintable(result.error));
        // Read in sequence, the 300 elements may cause one file read; in parallel one more is
        // allowed. The counter belongs to the DXF reader, so the vector row is not checked.
        if (drawing)
            QVERIFY2(dx_iface::filesRead() - before <= (parallel ? 2 : 1), qPrintable(QString::number(dx_iface::filesRead() - before)));
        QCOMPARE(result.nodes.size(), kShapes);
        for (int i = 0; i < kShapes; ++i) {
            auto *shape = dynamic_cast<GraphicsImportedShape *>(result.nodes.at(i).shape);
            QVERIFY(shape);
            // The budget goes to the first three elements in document order, also when the load
            // runs in parallel. Which shapes stay empty must not depend on thread timing.
            QCOMPARE(shape->keptWithoutContent(), i >= kFit);
            QCOMPARE(shape->getListPolygon().isEmpty(), i >= kFit);
            // Shapes without content must write the same element as the others, so opening and
            // saving a project that exceeds the budget does not change it.
            QCOMPARE(save(shape), element);
        }
        // Running out of budget is not a warning. It is told once in budgetNote with the number of
        // shapes concerned, here 300 - 3 = 297.
        QVERIFY(result.warnings.isEmpty());
        QVERIFY2(result.budgetNote.contains(QStringLiteral("%1 个图形").arg(kShapes - kFit)), qPrintable(result.budgetNote));
        result.discard();
    }

    void storedShapeWithoutItsFileKeepsItsElement()
    {
        QTemporaryDir dir;
        // The folder is left empty, so the named drawing cannot be found. Width and height differ
        // so that a swap of the two would show.
        const QString element = elementOfOldBuilds(QStringLiteral("/old/place/gone.dxf"), QStringLiteral("1000"), QStringLiteral("500"));
        ProjectLoader::Result result = loadStoredElement(element.toUtf8(), dir.path());
        QVERIFY2(result.ok, qPrintable(result.error));
        auto *shape = dynamic_cast<GraphicsDXFShape *>(result.nodes.first().shape);
        QVERIFY(shape && !shape->isRead());
        // With no outline to measure, the size comes from the element's param attributes.
        QCOMPARE(shape->width(), 1000.0);
        QCOMPARE(shape->height(), 500.0);
        // Its reading cannot be told without the file: none is written, so a later open still can.
        QVERIFY(!save(shape).contains(QStringLiteral("reading=")));
        result.discard();
    }

    void newImportsSaveTheCurrentReading()
    {
        GraphicsDXFShape shape(fixture(QStringLiteral("rect_lines.dxf")), true);
        QCOMPARE(shape.reading(), SourceReading::kCurrent);
        // The string also fixes the order of the attributes: reading follows dxfPath directly.
        QVERIFY(save(&shape).contains(QStringLiteral("dxfPath=\"%1\" reading=\"%2\"").arg(fixture(QStringLiteral("rect_lines.dxf"))).arg(SourceReading::kCurrent)));
    }

    void duplicateKeepsEverything()
    {
        GraphicsDXFShape shape(fixture(QStringLiteral("rect_lines.dxf")), true);
        shape.setPrint(false);
        // Turns by 30 degrees about a point other than the origin, so a copy that kept the angle
        // but lost the centre would save a different element.
        shape.setRotate(30, 12, -4);
        shape.setIndexlayer(QStringLiteral("2"));
        GenFixtures::setFillEntry(shape, 0, GenFixtures::hatch(0.5, 45));
        // A copy of a do-not-mark shape was marked: print flag and rotation centre were dropped.
        std::unique_ptr<QGraphicsItem> copy(shape.duplicate());
        // The copy is in no scene, so the unique_ptr owns and deletes it; dup only looks at it as
        // a drawing shape.
        auto *dup = dynamic_cast<GraphicsDXFShape *>(copy.get());
        QVERIFY(dup);
        QVERIFY(!dup->isPrint());
        QCOMPARE(save(dup), save(&shape));
        // Equal elements only show that the saved attributes match, so the outline and the fill
        // points are compared as well.
        QCOMPARE(dup->getListPolygon(), shape.getListPolygon());
        QCOMPARE(dup->fillPoints(), shape.fillPoints());
    }

    void dwgIsRefusedWithItsReason()
    {
        QTemporaryDir dir;
        const QString dwg = dir.filePath(QStringLiteral("plan.dwg"));
        // The length is passed because the text contains zero bytes: without it the array would
        // end after the six letters, while ten bytes are wanted.
        writeFile(dwg, QByteArray("AC1032\0\0\0\0", 10));
        GraphicsDXFShape shape(dwg, true);
        QCOMPARE(shape.sourceStatus(), GraphicsDXFShape::SourceStatus::NotSupported);
        QCOMPARE(shape.sourceError(), kDwgRefused);
        QVERIFY(shape.getListPolygon().isEmpty());
        // The refused shape keeps its path, which lets a project still save and name the file.
        QCOMPARE(shape.getFilePath(), dwg);
    }

    void facadeImportAddsOneShapeOrGivesTheReason_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // empty: the rectangle fixture
        QTest::addColumn<QString>("error");      // "*": some reason
        QTest::newRow("dxf") << "good.dxf" << QByteArray() << QString();
        QTest::newRow("dwg") << "plan.dwg" << QByteArray("AC1032") << kDwgRefused;
        QTest::newRow("wrong extension") << "plan.cad" << QByteArray("x") << "*";
        // An empty name stands for a file that is never written; the test then imports gone.dxf,
        // which does not exist.
        QTest::newRow("missing") << "" << QByteArray() << "*";
        QTest::newRow("empty drawing") << "empty.dxf" << QByteArray("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n") << "*";
        QTest::newRow("empty file") << "zero.dxf" << QByteArray("") << "*";
    }
    void facadeImportAddsOneShapeOrGivesTheReason()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QString path = dir.filePath(name.isEmpty() ? QStringLiteral("gone.dxf") : name);
        // The name, not the empty content, selects the fixture. The zero.dxf row has empty content
        // too and must really become a file of zero bytes.
        if (name == QLatin1String("good.dxf"))
            QVERIFY(QFile::copy(fixture(QStringLiteral("rect_lines.dxf")), path));
        else if (!name.isEmpty())
            writeFile(path, content);
        Gravcore core;
        core.CreateGraphicsView();
        QUndoStack stack;
        core.setUndoStack(&stack);
        // A failed import before leaves no stale reason.
        QVERIFY(!core.addDxfToScene(dir.filePath(QStringLiteral("nothing.dwg"))));
        // The spy is set up after the import that fails on purpose, so it counts only the import
        // under test.
        QSignalSpy added(&core, &Gravcore::itemAdded);
        QCOMPARE(importDrawing(core, path), error.isEmpty());
        if (error.isEmpty()) {
            QCOMPARE(added.count(), 1);
            QCOMPARE(core.lastImportError(), QString());
            // The facade reports millimetres, 10 x 5 for the rectangle, where the shape itself
            // works in scene units. The type 13 is the same number the shape returns from kind.
            const s_itemPropety p = core.getItemPropety(added.first().first().value<QGraphicsItem *>());
            QCOMPARE(p.objType, 13);
            QCOMPARE(p.width, 10.0);
            QCOMPARE(p.height, 5.0);
        } else {
            // A failed import must leave the scene as it was: no signal and no empty shape left
            // behind.
            QCOMPARE(added.count(), 0);
            QCOMPARE(core.getGraphicsItems().size(), 0);
            if (error == QLatin1String("*"))
                QVERIFY(!core.lastImportError().isEmpty());
            else
                QCOMPARE(core.lastImportError(), error);
        }
    }

    void drawingWithALeftOutEntityIsPlacedAsASuccess()
    {
        // Broke: any warning was taken as a failure although the shape was placed.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("part.dxf"));
        // The second line starts at x = 1e300 and is the entity left out; the first is an ordinary
        // line of 10 units, so there is still something to place.
        writeFile(path, "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n"
                        "0\nLINE\n8\n0\n10\n1e300\n20\n0\n11\n1\n21\n0\n0\nENDSEC\n0\nEOF\n");
        Gravcore core;
        core.CreateGraphicsView();
        QUndoStack stack;
        core.setUndoStack(&stack);
        QSignalSpy finished(&core, &Gravcore::importFinished);
        // True only says that the import was started. The outcome comes later with importFinished:
        // success as the first argument, a message as the second.
        QVERIFY(core.addDxfToScene(path));
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.first().at(0).toBool(), true);
        QVERIFY(finished.first().at(1).toString().contains(QLatin1String("1")));
        // The note about the left-out entity travels in the signal's message; lastImportError is
        // for failures and stays empty.
        QCOMPARE(core.lastImportError(), QString());
        QCOMPARE(core.getGraphicsItems().size(), 1);
        // The next import is taken.
        QVERIFY(importDrawing(core, fixture(QStringLiteral("rect_lines.dxf"))));
    }

    void importRunsOffTheGuiThreadWithProgress()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("many.dxf"));
        // Writes 20000 quarter arcs in 200 columns and 100 rows. The amount gives the reader
        // enough work to report steps between start and end, and to be still busy when the second
        // call comes.
        QByteArray body = "0\nSECTION\n2\nENTITIES\n";
        for (int i = 0; i < 20000; ++i) {
            const QByteArray x = QByteArray::number(i % 200), y = QByteArray::number(i / 200);
            body += "0\nARC\n8\n0\n10\n" + x + "\n20\n" + y + "\n40\n0.3\n50\n0\n51\n90\n";
        }
        writeFile(file, body + "0\nENDSEC\n0\nEOF\n");
        Gravcore core;
        core.CreateGraphicsView();
        QUndoStack stack;
        core.setUndoStack(&stack);
        QSignalSpy progress(&core, &Gravcore::importProgress);
        QSignalSpy finished(&core, &Gravcore::importFinished);
        // The call runs no event loop of its own: no timer, posted call or device reply can come
        // in while it runs, so nothing re-enters the facade mid-import.
        int ticks = 0;
        bool posted = false;
        QTimer timer;
        // The timer with interval 0 fires on each pass of the event loop and the posted call runs
        // on the first one. Either would reveal an event loop running inside addDxfToScene.
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(0);
        QMetaObject::invokeMethod(&core, [&posted] { posted = true; }, Qt::QueuedConnection);
        QVERIFY(core.addDxfToScene(file));
        QCOMPARE(ticks, 0);
        QVERIFY(!posted);
        // The shape is not in the scene yet when the call returns; it is added while the event
        // loop runs in the wait below.
        QCOMPARE(core.getGraphicsItems().size(), 0);
        // A second drawing while the first is read is refused at once.
        QVERIFY(!core.addDxfToScene(file));
        QVERIFY(!core.lastImportError().isEmpty());

        QVERIFY(finished.wait(120000));
        timer.stop();
        // One signal for two calls: the refused second import reports through its return value and
        // lastImportError, not through importFinished.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(posted);
        QCOMPARE(core.getGraphicsItems().size(), 1);
        QCOMPARE(core.lastImportError(), QString());
        // The file is read on another thread, but the finished shape must belong to the thread
        // that runs the scene, since a QObject's timers and queued calls are handled in its own
        // thread.
        QCOMPARE(dynamic_cast<QObject *>(core.getGraphicsItems().first())->thread(), QThread::currentThread());
        QList<int> values;
        for (const QList<QVariant> &args : std::as_const(progress))
            values << args.first().toInt();
        // Expects 0, at least one value in between and 100, never going back, so a progress bar
        // fed from this signal does not jump backwards.
        QVERIFY(values.size() >= 3);
        QCOMPARE(values.first(), 0);
        QCOMPARE(values.last(), 100);
        QVERIFY(std::is_sorted(values.cbegin(), values.cend()));
    }

    void projectCarriesItsDrawings()
    {
        QTemporaryDir dir;
        // Two different drawings with the same file name sit in separate folders. Collected into
        // one project folder, one must not overwrite the other.
        QDir().mkpath(dir.filePath(QStringLiteral("a")));
        QDir().mkpath(dir.filePath(QStringLiteral("b")));
        const QString a = dir.filePath(QStringLiteral("a/part.dxf"));
        const QString b = dir.filePath(QStringLiteral("b/part.dxf"));
        QVERIFY(QFile::copy(fixture(QStringLiteral("rect_lines.dxf")), a));
        QVERIFY(QFile::copy(fixture(QStringLiteral("circle.dxf")), b));
        const QString dwg = dir.filePath(QStringLiteral("plan.dwg"));
        writeFile(dwg, QByteArray("AC1032"));

        DrawScene scene;
        scene.setSceneRect(0, 0, 50000, 50000);
        DrawView view(&scene);
        scene.setView(&view);
        auto *s1 = new GraphicsDXFShape(a, true);
        auto *s2 = new GraphicsDXFShape(b, true);
        auto *s3 = new GraphicsDXFShape(dwg, true);
        s2->setPos(1000, 0);
        s3->setPos(2000, 0);
        scene.addItem(s1);
        scene.addItem(s2);
        scene.addItem(s3);
        // The polygons are copied before saving because loading replaces the scene's items: three
        // shapes are found afterwards, not six. The pointers s1 to s3 must not be used after that.
        const QList<QPolygonF> rect = s1->getListPolygon();
        const QList<QPolygonF> circle = s2->getListPolygon();
        const QString project = dir.filePath(QStringLiteral("job.pty"));
        QVERIFY(saved(view, project));
        QVERIFY(loaded(view, project));

        QList<GraphicsDXFShape *> shapes = drawingsOf(&scene);
        QCOMPARE(shapes.size(), 3);
        // The rectangle and the circle must return at their own places; had both elements ended up
        // with the same part.dxf, one of the two comparisons would fail.
        QCOMPARE(shapes[0]->getListPolygon(), rect);
        QCOMPARE(shapes[1]->getListPolygon(), circle);
        QVERIFY(shapes[0]->getFilePath() != shapes[1]->getFilePath());
        // After loading, the shapes point at the drawings inside the view's project folder and no
        // longer at the folders a and b they came from.
        for (GraphicsDXFShape *s : std::as_const(shapes))
            QCOMPARE(QFileInfo(s->getFilePath()).absolutePath(), view.projectFolder());
        // The DWG stays as an empty shape, named in the load's warnings, and is saved again.
        QCOMPARE(shapes[2]->sourceError(), kDwgRefused);
        QCOMPARE(shapes[2]->pos(), QPointF(2000, 0));
        QCOMPARE(view.lastWarnings().size(), 1);
        QVERIFY(view.lastWarnings().first().contains(kDwgRefused));
        QVERIFY(view.lastWarnings().first().contains(QStringLiteral("plan.dwg")));
        const QString again = dir.filePath(QStringLiteral("again.pty"));
        // Saves from the project folder this time, so the second round shows that drawings which
        // came out of a project, the refused one included, get into the next.
        QVERIFY(saved(view, again));
        QVERIFY(loaded(view, again));
        shapes = drawingsOf(&scene);
        QCOMPARE(shapes.size(), 3);
        QCOMPARE(QFileInfo(shapes[2]->getFilePath()).fileName(), QStringLiteral("plan.dwg"));
        QVERIFY(QFile::exists(shapes[2]->getFilePath()));
        QCOMPARE(shapes[1]->getListPolygon(), circle);

        // A canvas element read on its own names the refused drawing in the same warnings (they
        // were left empty).
        QByteArray canvas;
        {
            QXmlStreamWriter writer(&canvas);
            writer.writeStartElement(QStringLiteral("canvas"));
            QVERIFY(shapes[2]->saveToXml(&writer));
            writer.writeEndElement();
        }
        QXmlStreamReader reader(canvas);
        // loadCanvas is handed a reader that already stands on the canvas start tag.
        QVERIFY(reader.readNextStartElement());
        view.loadCanvas(&reader);
        // Loading the canvas replaces the three shapes in the scene with the single one it holds.
        QCOMPARE(drawingsOf(&scene).size(), 1);
        QCOMPARE(view.lastWarnings().size(), 1);
        QVERIFY(view.lastWarnings().first().contains(QStringLiteral("plan.dwg")));
    }

    void looseLinesAreMarkedAsOneContour_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("strokes");
        QTest::addColumn<int>("runs");
        // The loose lines must be joined into one path for the count of one run; without joining,
        // strokes that do not follow on from each other would add runs.
        QTest::newRow("rectangle of four lines") << "rect_lines.dxf" << 4 << 1;
        QTest::newRow("arc 350 to 10") << "arc.dxf" << 20 << 1;
    }
    void looseLinesAreMarkedAsOneContour()
    {
        QFETCH(QString, name);
        QFETCH(int, strokes);
        QFETCH(int, runs);
        GraphicsDXFShape shape(fixture(name), true);
        // Puts the centre of the drawing at 50 mm, 50 mm, the middle of the 100 mm area used for
        // generation.
        shape.setPos(GenFixtures::sceneAt(50, 50));
        const QList<QLineF> lines = markedLines({&shape});
        QCOMPARE(lines.size(), strokes);
        QCOMPARE(continuousRuns(lines), runs);
        if (name == QLatin1String("arc.dxf")) {
            // The short arc: every mark lies within 0.1 mm of the arc's chord side at x = 5.
            for (const QLineF &l : lines)
                QVERIFY(l.length() < 0.1);
        }
    }

    void smallGapBetweenCollinearLinesIsBridged()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("gap.dxf"));
        writeFile(file, "0\nSECTION\n2\nENTITIES\n"
                        "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n"
                        "0\nLINE\n8\n0\n10\n10.1\n20\n0\n11\n20\n21\n0\n"
                        "0\nENDSEC\n0\nEOF\n");
        GraphicsDXFShape shape(file, true);
        shape.setPos(GenFixtures::sceneAt(50, 50));
        const QList<QLineF> lines = markedLines({&shape});
        // One run of marks over the whole 20 mm, the gap included (collinear marks may merge).
        QCOMPARE(continuousRuns(lines), 1);
        // The sum tells a bridged gap from a skipped one: the two drawn lines come to 10 + 9.9 =
        // 19.9 mm, and only with the gap marked is it 20.
        double length = 0;
        for (const QLineF &l : lines)
            length += l.length();
        QVERIFY(std::abs(length - 20) < 0.01);
    }

    void genbenchMarksImportedDrawingsAsDrawn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("runs");
        QTest::addColumn<double>("length"); // mm of marks
        QTest::addColumn<QSizeF>("extent"); // mm
        // The length is the outline, 2 x (10 + 5) = 30 mm. In this table -1 means that the value
        // is not checked.
        QTest::newRow("rectangle of loose lines") << "rect_lines.dxf" << 1 << 30.0 << QSizeF(10, 5);
        QTest::newRow("collinear lines 0.1 mm apart") << "gap.dxf" << 1 << 20.0 << QSizeF(20, 0);
        // The short arc: 20 degrees of radius 5.
        QTest::newRow("arc 350 to 10") << "arc.dxf" << 1 << 5 * 20 * M_PI / 180 << QSizeF(0.0760, 1.7365);
        QTest::newRow("insert rotated 90") << "insert_rot.dxf" << -1 << -1.0 << QSizeF(3, 4);
    }
    void genbenchMarksImportedDrawingsAsDrawn()
    {
        QFETCH(QString, name);
        QFETCH(int, runs);
        QFETCH(double, length);
        QFETCH(QSizeF, extent);
        // The external program is looked for next to the test binary, and the test is skipped, not
        // failed, when it is absent.
        if (!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/genbench")))
            QSKIP("genbench is not built");
        QTemporaryDir dir;
        QString file = dir.filePath(name);
        if (name == QLatin1String("gap.dxf"))
            writeFile(file, "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n0\n"
                            "0\nLINE\n8\n0\n10\n10.1\n20\n0\n11\n20\n21\n0\n0\nENDSEC\n0\nEOF\n");
        else
            QVERIFY(QFile::copy(fixture(name), file));
        const QList<QLineF> lines = genbenchLines(file, dir.path());
        QVERIFY(!lines.isEmpty());
        QRectF box;
        double marked = 0;
        for (const QLineF &l : lines) {
            // A stroke running left or up gives a rectangle of negative size, so it is normalized
            // before the union. A level or upright stroke has one side of zero but still counts,
            // as only a rectangle with both sides zero is ignored.
            box |= QRectF(l.p1(), l.p2()).normalized();
            marked += l.length();
        }
        // One device unit is 1/655 mm.
        QVERIFY2(std::abs(box.width() - extent.width()) < 0.01 && std::abs(box.height() - extent.height()) < 0.01,
                 qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
        if (runs > 0)
            QCOMPARE(continuousRuns(lines), runs);
        if (length > 0)
            QVERIFY2(std::abs(marked - length) < 0.01, qPrintable(QString::number(marked)));
        // A box of 3 x 4 looks the same when the drawing is mirrored or turned by 180 degrees. The
        // position of the right-angle corner tells these apart.
        if (name == QLatin1String("insert_rot.dxf")) {
            // The right-angle corner (20, 10) of the drawing: 1.5 right of the centre and, y turned
            // down, 2 below it.
            const QPointF corner = box.center() + QPointF(1.5, 2);
            // The corner may be the start or the end of a stroke, since the direction of marking
            // is not fixed, so both ends are tried.
            QVERIFY(std::any_of(lines.cbegin(), lines.cend(), [&](const QLineF &l) {
                return QLineF(l.p1(), corner).length() < 0.01 || QLineF(l.p2(), corner).length() < 0.01;
            }));
        }
    }

    void rotatedInsertLandsWhereTheDrawingPutsIt()
    {
        // Block corner (1, 1) inserted at (20, 10) and turned by 90 degrees: the right-angle
        // corner stays at (20, 10), the block's x axis runs up to (20, 14); extents 17..20 x 10..14.
        GraphicsDXFShape shape(fixture(QStringLiteral("insert_rot.dxf")), true);
        // The turned block is 3 mm wide, 150 scene units; not turned, its 4 mm side would lie
        // along x and give 200.
        QCOMPARE(shape.width(), 150.0);
        shape.setPos(GenFixtures::sceneAt(50, 50));
        const QList<QLineF> lines = markedLines({&shape});
        QRectF box;
        for (const QLineF &l : lines)
            box |= QRectF(l.p1(), l.p2()).normalized();
        QVERIFY(std::abs(box.width() - 3) < 0.01);
        QVERIFY(std::abs(box.height() - 4) < 0.01);
        // Centre (18.5, 12); the corner (20, 10) is 1.5 right and, y turned down, 2 below it.
        const QPointF corner(51.5, 52);
        QVERIFY(std::any_of(lines.cbegin(), lines.cend(), [&](const QLineF &l) {
            return QLineF(l.p1(), corner).length() < 0.01 || QLineF(l.p2(), corner).length() < 0.01;
        }));
    }
};

// The test class with Q_OBJECT is defined in this source file, so its moc output is included after
// it, at the end, where the class is complete.
VARNEX_TEST_MAIN(TestDxfShape)
#include "tst_dxfshape.moc"
