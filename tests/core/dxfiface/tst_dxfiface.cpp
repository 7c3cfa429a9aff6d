/*
 * Feeds DXF text, binary DXF bytes and hand-built entities to dx_iface and checks the QPainterPath
 * it fills, together with the warning and error strings it leaves. The helpers in the unnamed
 * namespace write the input group by group and bring the path back from scene units to drawing
 * units, so expected values can be worked out by hand. Tests that go through readBytes or readFile
 * cover parsing, units, block expansion and joining at once; others call one step such as
 * addWeldedContours, addLine or evaluateNURBS directly. Results are held against reference.json,
 * against exact coordinates, or against a second reader given an equivalent input.
 */
#include "TestEnvironment.h"

#include "dxf/dx_iface.h"
#include "services/CommonApi.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QDir>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <cmath>
#include <random>

namespace {
// Dividing a path by this gives millimetres, not the file's own unit, once the file states one: a
// length of 2 in an inch drawing comes out as 50.8 here and lies 2540 long in the scene.
constexpr double kScene = 50; // scene units per drawing unit (millimetre)

// An empty name gives the fixtures directory itself, which convertingAgainDrawsWhatAReadDraws_data
// relies on to list the drawings.
QString fixture(const QString &name)
{
    return TestEnvironment::sourcePath(QStringLiteral("core/dxfiface/fixtures/") + name);
}

// An unreadable file and malformed JSON both end in an empty object, so the failure shows up in
// the caller's check that the looked-up entry is not empty.
QJsonObject reference()
{
    QFile f(fixture(QStringLiteral("reference.json")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Despite its name, printText is the call that reads the file and fills the path. Pass iface when
// the test needs the warnings, the error or the parsed data afterwards; the local reader is gone
// on return.
bool readFile(const QString &path, QPainterPath *out, dx_iface *iface = nullptr)
{
    dx_iface own;
    dx_iface *reader = iface ? iface : &own;
    // toStdString encodes as UTF-8, whatever the locale's own encoding is.
    const std::string name = path.toStdString();
    return reader->printText(name, nullptr, *out, name);
}

// A DXF document holding the given ENTITIES (and BLOCKS) section bodies.
QByteArray dxfText(const QByteArray &entities, const QByteArray &blocks = QByteArray())
{
    // Both bodies must end with a line break. DXF text is pairs of a code line and a value line,
    // so one missing break would shift the pairs that follow.
    QByteArray doc;
    // Without blocks the section is left out altogether, so those tests also cover files that have
    // no BLOCKS section.
    if (!blocks.isEmpty())
        doc += "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n";
    // The closing "0, EOF" pair is also what imagesKeepTheirFileAndDrawNothing searches for when
    // it slips another section in before it.
    doc += "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
    return doc;
}

// Seventeen significant digits bring a double back unchanged from its text, so rounding in the
// input cannot blur a comparison. A NaN is written as "nan", which the bad input rows use on
// purpose.
QByteArray line(double x1, double y1, double x2, double y2)
{
    return QStringLiteral("0\nLINE\n8\n0\n10\n%1\n20\n%2\n30\n0\n11\n%3\n21\n%4\n31\n0\n")
        .arg(x1, 0, 'g', 17).arg(y1, 0, 'g', 17).arg(x2, 0, 'g', 17).arg(y2, 0, 'g', 17)
        .toLatin1();
}

// Meant to be appended to an entity's own groups. In a POLYLINE it must come before the first
// VERTEX, or it would belong to that vertex instead.
const QByteArray kDown = "210\n0\n220\n0\n230\n-1\n"; // extrusion (0, 0, -1)

// The points of every subpath in drawing units, rounded to 1e-6 so that hand values compare.
QList<QPolygonF> roundedMillimetres(const QPainterPath &path)
{
    // Rounding lets tests use plain equality on lists of polygons: 1.0000004 becomes 1, while a
    // real error of 0.00001 survives and fails the comparison.
    QList<QPolygonF> out;
    for (QPolygonF poly : QTransform::fromScale(1 / kScene, 1 / kScene).map(path).toSubpathPolygons()) {
        // Adding 0.0 turns a negative zero into a plain one. A value of -0.0000001 rounds to -0,
        // which would otherwise show up as a confusing sign in failure messages.
        for (QPointF &p : poly)
            p = QPointF(std::round(p.x() * 1e6) / 1e6 + 0.0, std::round(p.y() * 1e6) / 1e6 + 0.0);
        out << poly;
    }
    return out;
}

// Projects p onto the line through a and b and clamps the parameter to the segment. For p = (3,
// 4), a = (0, 0), b = (2, 0) the parameter is 6 / 4 = 1.5, clamped to 1, so the distance is taken
// to b and is the root of 17.
double segmentDistance(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF d = b - a;
    const double len2 = QPointF::dotProduct(d, d);
    // A segment of no length would divide by zero, so it counts as the point a.
    const double t = len2 > 0 ? qBound(0.0, QPointF::dotProduct(p - a, d) / len2, 1.0) : 0.0;
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

double distanceToLines(const QPointF &p, const QList<QPolygonF> &lines)
{
    // With no lines at all the distance stays infinite, so an outline compared with an empty
    // drawing fails whatever tolerance the caller uses.
    double best = std::numeric_limits<double>::infinity();
    for (const QPolygonF &l : lines) {
        // A polyline of one point has no segment for the loop below; it is measured as a point
        // rather than skipped.
        if (l.size() == 1)
            best = std::min(best, segmentDistance(p, l[0], l[0]));
        for (qsizetype i = 0; i + 1 < l.size(); ++i)
            best = std::min(best, segmentDistance(p, l[i], l[i + 1]));
    }
    return best;
}

// Symmetric Hausdorff distance of two sets of polylines, vertices against segments.
double hausdorff(const QList<QPolygonF> &a, const QList<QPolygonF> &b)
{
    // Both directions are needed: a spike present in one set alone is found through its own
    // vertices, not through those of the other set. Measuring against segments keeps two samplings
    // of the same curve close even where their vertices differ. Two empty sets give 0, so
    // emptiness has to be caught elsewhere.
    double worst = 0;
    for (const QPolygonF &l : a)
        for (const QPointF &p : l)
            worst = std::max(worst, distanceToLines(p, b));
    for (const QPolygonF &l : b)
        for (const QPointF &p : l)
            worst = std::max(worst, distanceToLines(p, a));
    return worst;
}

// One piece of a path in scene units, with whether it returns to its start, so tests can count
// closed outlines separately from open ones.
struct Subpath
{
    QPolygonF points;
    bool closed = false;
};

QList<Subpath> subpaths(const QPainterPath &path)
{
    QList<Subpath> out;
    for (const QPolygonF &poly : path.toSubpathPolygons()) {
        Subpath s;
        s.points = poly;
        // More than two points are asked for so that a degenerate piece of two equal points is not
        // taken for an outline. A rectangle missing its last join by 0.3 scene units counts as
        // open.
        s.closed = poly.size() > 2 && poly.first() == poly.last();
        out.append(s);
    }
    return out;
}

// The same conversion as roundedMillimetres but with the values left as they are, for tests that
// bring their own tolerance or compare large extents.
QList<QPolygonF> inMillimetres(const QPainterPath &path)
{
    return QTransform::fromScale(1 / kScene, 1 / kScene).map(path).toSubpathPolygons();
}

// Takes scene units and divides them out because the reader multiplies drawing units by kScene
// again. A line from 0 to 500 becomes 0 to 10 in the entity, so gaps in the weld tests can be
// stated in the units the joining works in.
std::vector<std::unique_ptr<dx_entity>> lineEntities(const QList<QLineF> &lines)
{
    std::vector<std::unique_ptr<dx_entity>> out;
    for (const QLineF &l : lines) {
        auto e = std::make_unique<dx_line>();
        e->p1 = dx_coord{l.x1() / kScene, l.y1() / kScene, 0};
        e->p2 = dx_coord{l.x2() / kScene, l.y2() / kScene, 0};
        out.push_back(std::move(e));
    }
    return out;
}

// A binary DXF (two-byte group codes) written tag by tag.
struct BinaryDxf
{
    // The explicit length of 22 keeps the final zero byte, which belongs to the sentinel and would
    // be lost if the literal were taken as a C string: 18 characters, CR, LF, 0x1A and 0.
    QByteArray bytes = QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22);
    // The low byte goes first: code 1200 is 0x04B0 and is written as B0 04. Returning the object
    // lets a drawing be written as one chain of calls.
    BinaryDxf &code(int c)
    {
        bytes.append(char(c & 0xFF)).append(char(c >> 8));
        return *this;
    }
    // A string value ends at its zero byte and carries no length, so text may hold line breaks but
    // no zero byte of its own.
    BinaryDxf &tag(int c, const QByteArray &text)
    {
        code(c).bytes.append(text).append('\0');
        return *this;
    }
    // Copies the eight bytes of the double as they lie in memory, which is the order the format
    // expects on a little-endian machine.
    BinaryDxf &real(int c, double v)
    {
        code(c).bytes.append(reinterpret_cast<const char *>(&v), 8);
        return *this;
    }
};

// An INSERT of a block as the DXF codes give it, and its copies worked out by hand.
struct Insert
{
    // The order of the members matters, because tests fill them by position. {"LEAF", 1, 2, 1.5,
    // -0.5, 30, 3, 2, 4, 3} is an insert at (1, 2), scaled 1.5 by -0.5, turned 30 degrees, with 3
    // columns and 2 rows spaced 4 and 3.
    QByteArray name;
    double x = 0, y = 0;
    double sx = 1, sy = 1;
    double angle = 0; // degrees
    int columns = 1, rows = 1;
    double columnSpacing = 0, rowSpacing = 0;
    bool down = false; // extrusion (0, 0, -1)

    // Writes the groups an INSERT needs and leaves the defaults out, so a plain insert also checks
    // what the reader assumes when counts and extrusion are absent.
    QByteArray text() const
    {
        QByteArray t = "0\nINSERT\n8\n0\n2\n" + name + "\n";
        t += QStringLiteral("10\n%1\n20\n%2\n30\n0\n41\n%3\n42\n%4\n50\n%5\n")
                 .arg(x, 0, 'g', 17).arg(y, 0, 'g', 17).arg(sx, 0, 'g', 17).arg(sy, 0, 'g', 17).arg(angle, 0, 'g', 17)
                 .toLatin1();
        // Both counts and both spacings are written as soon as either count is above one, so a
        // single row of four columns still states its row count of 1.
        if (columns > 1 || rows > 1)
            t += QStringLiteral("70\n%1\n71\n%2\n44\n%3\n45\n%4\n")
                     .arg(columns).arg(rows).arg(columnSpacing, 0, 'g', 17).arg(rowSpacing, 0, 'g', 17).toLatin1();
        if (down)
            t += "210\n0\n220\n0\n230\n-1\n";
        return t;
    }
    // Maps of the block's coordinates onto those of where it is inserted, one per copy in array
    // order (rows, then columns). QTransform multiplies row vectors: the left factor applies first.
    QList<QTransform> copies(const QPointF &base) const
    {
        // Seen from above, a plane facing down has its x axis mirrored.
        const QTransform plane = down ? QTransform(-1, 0, 0, 1, 0, 0) : QTransform();
        // The list order is part of the contract: nestedInsertsMatchTheComposedTransforms compares
        // by index, so rows must stay the outer loop.
        QList<QTransform> out;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                // The spacing turns with the insert but is not scaled by it. With an angle of 90
                // and a column spacing of 20, the second column moves by (0, 20), whatever the x
                // scale is.
                const QPointF along = QTransform().rotate(angle).map(QPointF(c * columnSpacing, r * rowSpacing));
                // The base must reach the origin before scaling and turning, or the block would
                // swing around the wrong point. The plane comes last because the insertion point
                // itself is given in the insert's own plane: facing down at x = -40 puts the base
                // at x = 40 in the world.
                out << QTransform::fromTranslate(-base.x(), -base.y()) * QTransform::fromScale(sx, sy)
                           * QTransform().rotate(angle) * QTransform::fromTranslate(x + along.x(), y + along.y()) * plane;
            }
        }
        return out;
    }
};

// The entities may be empty, which gives a block that draws nothing. They are written in the
// block's own coordinates; base is the point of the block that lands on the insertion point.
QByteArray blockText(const QByteArray &name, const QPointF &base, const QByteArray &entities)
{
    return QStringLiteral("0\nBLOCK\n8\n0\n2\n%1\n70\n0\n10\n%2\n20\n%3\n30\n0\n")
               .arg(QString::fromLatin1(name)).arg(base.x(), 0, 'g', 17).arg(base.y(), 0, 'g', 17).toLatin1()
           + entities + "0\nENDBLK\n";
}

// Flag 70 = 1 closes the outline, so the first point must not be repeated in points. The reader's
// path does repeat it: three points here come back as a subpath of four.
QByteArray closedPolyline(const QPolygonF &points)
{
    QByteArray t = QStringLiteral("0\nLWPOLYLINE\n8\n0\n90\n%1\n70\n1\n").arg(points.size()).toLatin1();
    for (const QPointF &p : points)
        t += QStringLiteral("10\n%1\n20\n%2\n").arg(p.x(), 0, 'g', 17).arg(p.y(), 0, 'g', 17).toLatin1();
    return t;
}

// A triangle block "T" (base at its corner) inserted as a 2 x 2 array, four levels deep: 256 triangles.
QByteArray nestedTriangles()
{
    // The right angle sits at the block's base, so the first point of a drawn triangle tells where
    // its copy was placed.
    QByteArray blocks = blockText("T", QPointF(0, 0), closedPolyline({{0, 0}, {1, 0}, {0, 1}}));
    QByteArray inner = "T";
    for (int level = 0; level < 4; ++level) {
        // The spacing doubles with each level (3, 6, 12, 24), which keeps copies apart: a
        // first-level grid spans 3 + 1 = 4 units and the next level sets grids 6 apart.
        Insert grid{inner, 0, 0, 1, 1, 0, 2, 2, 3 * std::pow(2.0, level), 3 * std::pow(2.0, level)};
        const QByteArray name = "N" + QByteArray::number(level);
        blocks += blockText(name, QPointF(0, 0), grid.text());
        inner = name;
    }
    // After the loop inner is "N3", the outermost grid; the single insert of it expands to 4 x 4 x
    // 4 x 4 = 256 triangles.
    return dxfText(Insert{inner}.text(), blocks);
}
} // namespace

// Has to stand at global scope, outside the unnamed namespace, and ahead of the test class, so
// that addColumn and QFETCH can carry an Insert in a test table.
Q_DECLARE_METATYPE(Insert)

class TestDxfIface : public QObject
{
    Q_OBJECT
private slots:
    // Each row names both a fixture file and its entry in reference.json. Qt Test fills the table
    // from this slot and then runs the slot without the _data suffix once per row.
    void drawingsMatchTheReferenceGeometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pieces"); // subpaths expected, -1: not checked
        QTest::addColumn<int>("closed");
        // These drawings are compared by shape alone; the two -1 values switch off the counts of
        // pieces and closed outlines.
        for (const char *n : {"arc", "circle", "ellipse_full", "polyline", "spline6", "nested"})
            QTest::newRow(n) << QString::fromLatin1(n) << -1 << -1;
        QTest::newRow("loose rectangle lines") << "rect_lines" << 1 << 1;
        QTest::newRow("elliptic arc stays open") << "ellipse_arc" << 1 << 0;
        QTest::newRow("bulge +1") << "bulge_pos" << 1 << 0;
        QTest::newRow("bulge -1") << "bulge_neg" << 1 << 0;
        QTest::newRow("cubic with 3 control points") << "spline3" << 1 << 0;
        QTest::newRow("insert x scale -1") << "insert_mirror" << -1 << -1;
        QTest::newRow("insert rotated 90") << "insert_rot" << -1 << -1;
        // The recursion has to stop by itself and leave the block's own open contour, drawn once.
        QTest::newRow("block inserting itself") << "self_insert" << 1 << 0;
        QTest::newRow("solid") << "solid" << 1 << 1;
        // Two by three copies of a closed outline give six pieces, and each must stay closed after
        // turning and scaling.
        QTest::newRow("insert array 2 x 3, turned and scaled") << "insert_array" << 6 << 6;
        QTest::newRow("entities facing down") << "ocs_down" << -1 << -1;
        QTest::newRow("entities in a tilted plane") << "ocs_tilted" << -1 << -1;
        // Broke: the curve began and ended with straight spikes to its first and last control points.
        QTest::newRow("unclamped spline on its valid span") << "spline_unclamped" << 1 << 0;
    }
    // Checks the extent first, then the course of the curves, then how the path is cut into
    // pieces. The later checks catch what the earlier ones let through: a rectangle left as four
    // loose lines has the right box and the right distance but the wrong number of pieces.
    void drawingsMatchTheReferenceGeometry()
    {
        QFETCH(QString, name);
        QFETCH(int, pieces);
        QFETCH(int, closed);
        const QJsonObject ref = reference().value(name).toObject();
        // A name missing from the JSON gives an empty object; failing here avoids a comparison
        // against nothing.
        QVERIFY(!ref.isEmpty());
        QPainterPath path;
        QVERIFY(readFile(fixture(name + QStringLiteral(".dxf")), &path));

        const QList<QPolygonF> ours = inMillimetres(path);
        QRectF box;
        // Joining with a null rectangle returns the other one, so the initial empty box does not
        // pull the origin into the extent.
        for (const QPolygonF &p : ours)
            box |= p.boundingRect();
        // Holds the lowest x, lowest y, highest x and highest y. The drawing's y runs upwards, so
        // QRectF's top is the lowest y and its bottom the highest.
        const QJsonArray b = ref.value(QStringLiteral("bbox")).toArray();
        QVERIFY(std::abs(box.left() - b[0].toDouble()) < 0.01);
        QVERIFY(std::abs(box.top() - b[1].toDouble()) < 0.01);
        QVERIFY(std::abs(box.right() - b[2].toDouble()) < 0.01);
        QVERIFY2(std::abs(box.bottom() - b[3].toDouble()) < 0.01,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(box.left()).arg(box.top()).arg(box.right()).arg(box.bottom())));

        // The reference points are already in drawing units, stored as pairs inside one array per
        // path.
        QList<QPolygonF> theirs;
        for (const QJsonValue &pv : ref.value(QStringLiteral("paths")).toArray()) {
            QPolygonF poly;
            for (const QJsonValue &v : pv.toArray())
                poly << QPointF(v.toArray()[0].toDouble(), v.toArray()[1].toDouble());
            theirs << poly;
        }
        // The tolerance of 0.05 leaves room for curves sampled at other steps than the reference,
        // whose chords differ slightly from the arc.
        const double h = hausdorff(ours, theirs);
        QVERIFY2(h <= 0.05, qPrintable(QStringLiteral("Hausdorff distance %1 mm").arg(h)));

        const QList<Subpath> subs = subpaths(path);
        if (pieces >= 0)
            QCOMPARE(subs.size(), pieces);
        if (closed >= 0)
            QCOMPARE(int(std::count_if(subs.cbegin(), subs.cend(), [](const Subpath &s) { return s.closed; })), closed);
    }

    // A bulge is the tangent of a quarter of the arc's angle, so 1 means a half circle and the
    // sign gives its direction. Over a chord of 2 units (100 in the scene) the radius is 50, which
    // puts the arc's middle at (50, -50) or (50, 50).
    void bulgeArcIsSampledEvery5DegreesAndEndsOnItsVertex_data()
    {
        QTest::addColumn<double>("bulge");
        QTest::addColumn<QPointF>("through");
        QTest::newRow("+1 passes below") << 1.0 << QPointF(50, -50);
        QTest::newRow("-1 passes above") << -1.0 << QPointF(50, 50);
    }
    void bulgeArcIsSampledEvery5DegreesAndEndsOnItsVertex()
    {
        QFETCH(double, bulge);
        QFETCH(QPointF, through);
        dx_polyline p(dx_type::LWPolyline);
        // The bulge belongs to the segment that starts at its vertex, so the value on the last
        // vertex of this open polyline describes nothing.
        p.vertices = {{0, 0, bulge}, {2, 0, 0}};
        dx_iface iface;
        QPainterPath path;
        iface.addWPolyline(&p, path);
        const QPolygonF poly = path.toSubpathPolygons().value(0);
        QCOMPARE(poly.size(), 37); // 36 segments of 5 degrees
        // The last sample must be the vertex itself; an end computed from the angle alone could
        // miss it by a rounding error and keep the next segment from joining.
        QCOMPARE(poly.last(), QPointF(100, 0));
        const auto hit = std::find_if(poly.cbegin(), poly.cend(), [&](const QPointF &q) {
            return std::hypot(q.x() - through.x(), q.y() - through.y()) < 1e-9;
        });
        QVERIFY(hit != poly.cend());
    }

    void modelSpaceArcAcrossZeroIsTheShortOne()
    {
        // 350 to 10 degrees: 20 one-degree segments through 0 degrees.
        dx_arc a(dx_type::Arc);
        // Five drawing units are 250 in the scene, the radius the checks below use.
        a.radius = 5;
        a.startAngle = 350 * M_PI / 180;
        a.endAngle = 10 * M_PI / 180;
        // The entity goes in through a list because addWeldedContours takes loose pieces together,
        // the route of entities in the model space; addArc is tested separately below.
        std::vector<std::unique_ptr<dx_entity>> list;
        list.push_back(std::make_unique<dx_arc>(a));
        dx_iface iface;
        QPainterPath path;
        iface.addWeldedContours(list, path);
        const QPolygonF poly = path.toSubpathPolygons().value(0);
        QCOMPARE(poly.size(), 21);
        QVERIFY(poly.contains(QPointF(250, 0)) || std::any_of(poly.cbegin(), poly.cend(), [](const QPointF &q) {
                    return std::hypot(q.x() - 250, q.y()) < 1e-9;
                }));
        // The short arc stays between 250 * cos(10 degrees) = 246.2 and 250. Taken the long way
        // round, it would reach -250.
        for (const QPointF &q : poly)
            QVERIFY(q.x() > 240);
    }

    void arrayInsertPlacesEveryCopy_data()
    {
        // Block: one line from its base (1, 1) to (2, 1); each copy is given by where that line
        // starts and ends, worked out by hand.
        QTest::addColumn<QByteArray>("insert");
        QTest::addColumn<QList<QLineF>>("copies");
        QList<QLineF> grid;
        // Columns step by 3 and rows by 2 from the insertion point: row 1, column 2 starts at (16,
        // 12) and ends at (17, 12).
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                grid << QLineF(10 + 3 * c, 10 + 2 * r, 11 + 3 * c, 10 + 2 * r);
        QTest::newRow("5 x 5") << QByteArray("10\n10\n20\n10\n70\n5\n71\n5\n44\n3\n45\n2\n") << grid;
        // Turned 90 degrees: columns run up the y axis, rows towards -x; the x scale stretches the
        // block, not the spacing.
        QTest::newRow("turned and scaled")
            << QByteArray("10\n10\n20\n10\n41\n2\n50\n90\n70\n3\n71\n2\n44\n5\n45\n4\n")
            << QList<QLineF>{{10, 10, 10, 12}, {10, 15, 10, 17}, {10, 20, 10, 22},
                             {6, 10, 6, 12}, {6, 15, 6, 17}, {6, 20, 6, 22}};
        // A column spacing without a count must not create copies, since a missing count means
        // one.
        QTest::newRow("no counts") << QByteArray("10\n10\n20\n10\n44\n3\n") << QList<QLineF>{{10, 10, 11, 10}};
        // Counts of 0 and -3 still leave the single copy at the insertion point, rather than
        // dropping the insert.
        QTest::newRow("zero and negative counts")
            << QByteArray("10\n10\n20\n10\n70\n0\n71\n-3\n44\n3\n45\n2\n") << QList<QLineF>{{10, 10, 11, 10}};
        // Facing down: the insertion point and the block are mirrored about the y axis, the
        // columns run towards -x.
        QTest::newRow("array facing down")
            << QByteArray("10\n10\n20\n10\n70\n2\n44\n5\n") + kDown
            << QList<QLineF>{{-10, 10, -11, 10}, {-15, 10, -16, 10}};
    }
    void arrayInsertPlacesEveryCopy()
    {
        QFETCH(QByteArray, insert);
        QFETCH(QList<QLineF>, copies);
        // The line starts at the block's base, so the first point of a drawn copy is exactly where
        // that copy was put.
        const QByteArray block = "0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\n1\n20\n1\n" + line(1, 1, 2, 1) + "0\nENDBLK\n";
        dx_iface iface;
        QPainterPath path;
        QVERIFY(iface.readBytes(dxfText("0\nINSERT\n8\n0\n2\nB\n" + insert, block), path));
        QList<QPolygonF> expected;
        for (const QLineF &l : copies)
            expected << QPolygonF({l.p1(), l.p2()});
        QList<QPolygonF> ours = roundedMillimetres(path);
        // Sorts by the starting point, because this test asks where the copies lie and not in
        // which order they come. It works as the starts in one row of the table differ from each
        // other.
        const auto before = [](const QPolygonF &a, const QPolygonF &b) {
            return std::make_pair(a.first().x(), a.first().y()) < std::make_pair(b.first().x(), b.first().y());
        };
        std::sort(ours.begin(), ours.end(), before);
        std::sort(expected.begin(), expected.end(), before);
        QCOMPARE(ours, expected);
        QVERIFY(iface.warningString().isEmpty());
    }

    // The rule takes world y instead of world z as helper axis when x and y of the unit normal are
    // both below 1/64. The row with 0.01 and 0.8 has a unit x of 0.0125 and falls under it; the
    // row with 0.6 does not.
    void objectToWorldFollowsTheArbitraryAxisRule_data()
    {
        QTest::addColumn<double>("nx");
        QTest::addColumn<double>("ny");
        QTest::addColumn<double>("nz");
        // Height of the entity above its plane's origin. Seen from above it matters just where the
        // plane is tilted: with N = (0.6, 0, 0.8) a height of 5 shifts x by 5 * 0.6 = 3.
        QTest::addColumn<double>("z");
        QTest::addColumn<QTransform>("expected");
        QTest::newRow("world") << 0.0 << 0.0 << 1.0 << 7.0 << QTransform();
        QTest::newRow("facing down: x mirrored") << 0.0 << 0.0 << -1.0 << 7.0 << QTransform(-1, 0, 0, 1, 0, 0);
        QTest::newRow("length does not matter") << 0.0 << 0.0 << -2.0 << 7.0 << QTransform(-1, 0, 0, 1, 0, 0);
        // Ax = Wz x N = (0, 1, 0); Ay = N x Ax = (-0.8, 0, 0.6); the height moves along N.
        QTest::newRow("tilted about y") << 0.6 << 0.0 << 0.8 << 5.0 << QTransform(0, 1, -0.8, 0, 3, 0);
        // Near the world's z axis Ax = Wy x N: (0.8, 0, -0.01) / |...|, Ay = N x Ax.
        QTest::newRow("near the z axis")
            << 0.01 << 0.0 << 0.8 << 0.0
            << QTransform(0.8 / std::hypot(0.8, 0.01), 0, 0, 1, 0, 0);
        // A normal without length gives no plane, so the coordinates are taken as world ones
        // instead of being divided by zero.
        QTest::newRow("no direction") << 0.0 << 0.0 << 0.0 << 7.0 << QTransform();
        // Without its own case a NaN would spread into the whole transform and from there into the
        // path.
        QTest::newRow("not a number") << qQNaN() << 0.0 << 1.0 << 7.0 << QTransform();
    }
    void objectToWorldFollowsTheArbitraryAxisRule()
    {
        QFETCH(double, nx);
        QFETCH(double, ny);
        QFETCH(double, nz);
        QFETCH(double, z);
        QFETCH(QTransform, expected);
        const QTransform t = dx_iface::objectToWorld(dx_coord{nx, ny, nz}, z);
        // The six terms of a flat affine map are compared one by one, so a failure names the term
        // that is off.
        const double got[6] = {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
        const double want[6] = {expected.m11(), expected.m12(), expected.m21(), expected.m22(), expected.dx(), expected.dy()};
        for (int i = 0; i < 6; ++i)
            QVERIFY2(std::abs(got[i] - want[i]) < 1e-12, qPrintable(QStringLiteral("term %1: %2, not %3").arg(i).arg(got[i]).arg(want[i])));
    }

    void entitiesFacingDownAreMirroredIntoTheWorld_data()
    {
        // Each entity with extrusion (0, 0, -1), and the world points it must pass through in this
        // order (first, a middle one where it tells the direction, last), worked out by hand.
        QTest::addColumn<QByteArray>("entity");
        QTest::addColumn<QPolygonF>("through");
        QTest::addColumn<bool>("closed");
        // Centre (10, 20) becomes (-10, 20); counter-clockwise from 0 to 90 degrees in its plane is
        // clockwise from (-15, 20) to (-10, 25) in the world.
        const QPolygonF arc({QPointF(-15, 20), QPointF(-10 - 5 * std::cos(M_PI / 4), 20 + 5 * std::sin(M_PI / 4)), QPointF(-10, 25)});
        QTest::newRow("model space arc")
            << "0\nARC\n8\n0\n10\n10\n20\n20\n40\n5\n50\n0\n51\n90\n" + kDown << arc << false;
        // Angle 0 in the circle's plane is (15, 20), seen in the world as (-15, 20). The points
        // run on through the top to (-5, 20), which shows the mirrored direction as well as the
        // mirrored centre.
        QTest::newRow("circle") << "0\nCIRCLE\n8\n0\n10\n10\n20\n20\n40\n5\n" + kDown
                                << QPolygonF({QPointF(-15, 20), QPointF(-10, 25), QPointF(-5, 20)}) << true;
        // Bulge 1 from (0, 0) to (2, 0) passes (1, -1) in its plane; the elevation moves nothing
        // seen from above.
        QTest::newRow("lwpolyline with bulge and elevation")
            << "0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n38\n3\n10\n0\n20\n0\n42\n1\n10\n2\n20\n0\n" + kDown
            << QPolygonF({QPointF(0, 0), QPointF(-1, -1), QPointF(-2, 0)}) << false;
        // The extrusion stands on the POLYLINE, while the points stand on the VERTEX entities that
        // follow; the mirror must carry over to them, so (3, 2) becomes (-3, 2).
        QTest::newRow("2-D polyline")
            << "0\nPOLYLINE\n8\n0\n66\n1\n10\n0\n20\n0\n30\n0\n70\n0\n" + kDown
                   + "0\nVERTEX\n8\n0\n10\n1\n20\n1\n0\nVERTEX\n8\n0\n10\n3\n20\n1\n0\nVERTEX\n8\n0\n10\n3\n20\n2\n0\nSEQEND\n"
            << QPolygonF({QPointF(-1, 1), QPointF(-3, 1), QPointF(-3, 2)}) << false;
        // A 3-D polyline is in world coordinates whatever its extrusion.
        QTest::newRow("3-D polyline stays")
            << "0\nPOLYLINE\n8\n0\n66\n1\n10\n0\n20\n0\n30\n0\n70\n8\n" + kDown
                   + "0\nVERTEX\n8\n0\n10\n1\n20\n1\n70\n32\n0\nVERTEX\n8\n0\n10\n3\n20\n1\n70\n32\n0\nSEQEND\n"
            << QPolygonF({QPointF(1, 1), QPointF(3, 1)}) << false;
        // Centre and major axis are world values; the minor axis N x M points down: from (5, 0)
        // clockwise to (0, -2.5).
        QTest::newRow("elliptic arc")
            << "0\nELLIPSE\n8\n0\n10\n0\n20\n0\n11\n5\n21\n0\n40\n0.5\n41\n0\n42\n" + QByteArray::number(M_PI / 2, 'g', 17) + "\n" + kDown
            << QPolygonF({QPointF(5, 0), QPointF(5 * std::cos(M_PI / 4), -2.5 * std::sin(M_PI / 4)), QPointF(0, -2.5)}) << false;
        // The four corners of a SOLID are stored in zigzag order. The outline has to swap the last
        // two, giving (0, 0), (2, 0), (2, 1), (0, 1) before the mirror; drawn as stored it would
        // cross itself.
        QTest::newRow("solid")
            << "0\nSOLID\n8\n0\n10\n0\n20\n0\n11\n2\n21\n0\n12\n0\n22\n1\n13\n2\n23\n1\n" + kDown
            << QPolygonF({QPointF(0, 0), QPointF(-2, 0), QPointF(-2, 1), QPointF(0, 1)}) << true;
    }
    void entitiesFacingDownAreMirroredIntoTheWorld()
    {
        QFETCH(QByteArray, entity);
        QFETCH(QPolygonF, through);
        QFETCH(bool, closed);
        dx_iface iface;
        QPainterPath path;
        QVERIFY(iface.readBytes(dxfText(entity), path));
        QVERIFY(iface.warningString().isEmpty());
        const QList<QPolygonF> subs = inMillimetres(path);
        QCOMPARE(subs.size(), 1);
        const QPolygonF &poly = subs.first();
        QCOMPARE(poly.isClosed(), closed);
        // The points appear in the given order (the closing point of a closed outline aside).
        qsizetype at = 0;
        // Each search begins where the last point was found, so an arc drawn the wrong way round
        // passes through the same points and still fails.
        for (const QPointF &p : through) {
            const auto hit = std::find_if(poly.cbegin() + at, poly.cend(),
                                          [&](const QPointF &q) { return std::hypot(q.x() - p.x(), q.y() - p.y()) < 1e-6; });
            QVERIFY2(hit != poly.cend(), qPrintable(QStringLiteral("(%1, %2) not met in order").arg(p.x()).arg(p.y())));
            at = hit - poly.cbegin();
        }
        // An open outline must also begin and end at the listed points, which rules out extra
        // pieces before or after them. A closed one has no fixed ends to check.
        if (!closed) {
            QVERIFY(std::hypot(poly.first().x() - through.first().x(), poly.first().y() - through.first().y()) < 1e-6);
            QVERIFY(std::hypot(poly.last().x() - through.last().x(), poly.last().y() - through.last().y()) < 1e-6);
        }
    }

    void textsFollowTheirPlane()
    {
        // A TEXT facing down is the mirror image (about the y axis) of the same text facing up;
        // an MTEXT's point is a world point, so its extrusion leaves it where it is.
        const QByteArray text = "0\nTEXT\n8\n0\n10\n100\n20\n0\n30\n0\n40\n10\n1\nAB\n";
        const QByteArray mtext = "0\nMTEXT\n8\n0\n10\n100\n20\n50\n30\n0\n40\n10\n1\nAB\n";
        QPainterPath up, down, mUp, mDown;
        dx_iface iface;
        QVERIFY(iface.readBytes(dxfText(text), up));
        QVERIFY(iface.readBytes(dxfText(text + kDown), down));
        QVERIFY(iface.readBytes(dxfText(mtext), mUp));
        QVERIFY(iface.readBytes(dxfText(mtext + kDown), mDown));
        // Two empty paths compare equal, so the comparisons below would prove nothing if no glyph
        // had been drawn.
        QVERIFY(!up.isEmpty() && !mUp.isEmpty());
        // The text lies wholly to the right of the y axis, so its mirror image cannot coincide
        // with it.
        QVERIFY(up.boundingRect().left() > 0);
        QVERIFY(QTransform::fromScale(-1, 1).map(up) == down);
        QVERIFY(mUp == mDown);
    }

    void textsOfABlockAreDrawnAtEveryInsert()
    {
        // The layout of a block's texts is kept during a read; each insert still places them.
        const QByteArray block = "0\nBLOCK\n8\n0\n2\nT\n70\n0\n10\n0\n20\n0\n0\nTEXT\n8\n0\n10\n1\n20\n1\n40\n3\n1\nAB\n"
                                 "0\nMTEXT\n8\n0\n10\n1\n20\n-5\n40\n3\n1\nC\\PD\n0\nENDBLK\n";
        const QByteArray once = "0\nINSERT\n8\n0\n2\nT\n10\n0\n20\n0\n";
        dx_iface iface;
        QPainterPath single, twice;
        QVERIFY(iface.readBytes(dxfText(once, block), single));
        // The second read has the same first insert plus one at (20, 0) turned by 90 degrees, so
        // its path should be the single read's elements followed by a moved copy of them.
        QVERIFY(iface.readBytes(dxfText(once + "0\nINSERT\n8\n0\n2\nT\n10\n20\n20\n0\n50\n90\n", block), twice));
        QVERIFY(!single.isEmpty());
        QPainterPath expected = single;
        // With QTransform's chained calls the later one applies first: the text is turned about
        // the block's base and then shifted by 20 * 50 = 1000 scene units.
        expected.addPath(QTransform().translate(20 * kScene, 0).rotate(90).map(single));
        QCOMPARE(twice.elementCount(), expected.elementCount());
        for (int i = 0; i < twice.elementCount(); ++i) {
            const QPainterPath::Element a = twice.elementAt(i), b = expected.elementAt(i);
            QCOMPARE(a.type, b.type);
            QVERIFY2(std::hypot(a.x - b.x, a.y - b.y) < 1e-6, qPrintable(QStringLiteral("element %1").arg(i)));
        }
    }

    void insertFacingDownMirrorsItsBlock()
    {
        // Inside the block: an arc (counter-clockwise from 0 to 90 degrees about (0, 0), radius 1)
        // and a line; the insert at (10, 0) facing down puts the arc clockwise about (-10, 0).
        const QByteArray block = "0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\n0\n20\n0\n0\nARC\n8\n0\n10\n0\n20\n0\n40\n1\n50\n0\n51\n90\n0\nENDBLK\n";
        dx_iface iface;
        QPainterPath path;
        QVERIFY(iface.readBytes(dxfText("0\nINSERT\n8\n0\n2\nB\n10\n10\n20\n0\n" + kDown, block), path));
        const QPolygonF poly = roundedMillimetres(path).value(0);
        QVERIFY(poly.size() > 2);
        // The arc starts at (1, 0) in the block, lands on (11, 0) with the insert and is mirrored
        // to (-11, 0). Its end goes from (0, 1) over (10, 1) to (-10, 1).
        QCOMPARE(poly.first(), QPointF(-11, 0));
        QCOMPARE(poly.last(), QPointF(-10, 1));
        // The points must lie on the unit circle about (-10, 0) and in its upper left quarter. The
        // looser 1e-5 allows for the coordinates having been rounded to 1e-6 first.
        for (const QPointF &p : poly)
            QVERIFY(std::abs(std::hypot(p.x() + 10, p.y()) - 1) < 1e-5 && p.x() <= -10 + 1e-9 && p.y() >= -1e-9);
    }

    void circleTakesTheSizeOfANegativeRadius_data()
    {
        QTest::addColumn<QByteArray>("radius");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("negative") << QByteArray("-5") << true;
        QTest::newRow("zero") << QByteArray("0") << false;
        QTest::newRow("negative zero") << QByteArray("-0") << false;
    }
    void circleTakesTheSizeOfANegativeRadius()
    {
        QFETCH(QByteArray, radius);
        QFETCH(bool, drawn);
        // The centre is off the origin so that a sign error would move the circle and not just
        // turn its starting point.
        const auto circle = [](const QByteArray &r) { return "0\nCIRCLE\n8\n0\n10\n1\n20\n2\n40\n" + r + "\n"; };
        dx_iface iface, reference;
        QPainterPath path, positive;
        QVERIFY(iface.readBytes(dxfText(circle(radius)), path));
        QVERIFY(reference.readBytes(dxfText(circle("5")), positive));
        // A radius of zero leaves nothing to draw, and the reader has to say so in its warning.
        // "-0" is included because its sign must not send it down the path of negative radii.
        if (!drawn) {
            QVERIFY(path.isEmpty());
            QVERIFY(!iface.warningString().isEmpty());
            return;
        }
        QVERIFY(path == positive);
        // Radius 5 about (1, 2) spans x from -4 to 6 and y from -3 to 7. The negative radius must
        // give the same points in the same order, not just the same box.
        QCOMPARE(roundedMillimetres(path).value(0).boundingRect(), QRectF(-4, -3, 10, 10));
        QVERIFY(iface.warningString().isEmpty());
    }

    void blockArcAcrossZeroRunsCounterClockwise()
    {
        dx_arc a(dx_type::Arc);
        a.radius = 5;
        a.startAngle = 350 * M_PI / 180;
        a.endAngle = 10 * M_PI / 180;
        dx_iface iface;
        QPainterPath path;
        // Uses the call for a single arc, where no welding follows that could turn the piece
        // round; the direction checked below is the one addArc itself produces.
        iface.addArc(&a, path);
        const QPolygonF poly = path.toSubpathPolygons().value(0);
        QVERIFY(poly.size() > 2);
        // From -10 degrees (below the x axis, y up) to +10 degrees, through (250, 0).
        QVERIFY(poly.first().y() < 0);
        QVERIFY(poly.last().y() > 0);
        // At 10 degrees the cosine still gives 246.2, so a point left of 240 means the arc took
        // the long way round.
        for (const QPointF &q : poly)
            QVERIFY(q.x() > 240);
    }

    // The second row draws the same 10 x 5 rectangle with two of its lines running backwards.
    // Joining must look at both ends of a new line, not just at its start.
    void blockLinesJoinIntoOneClosedSubpath_data()
    {
        QTest::addColumn<QList<QLineF>>("lines");
        QTest::newRow("in order") << QList<QLineF>{{0, 0, 10, 0}, {10, 0, 10, 5}, {10, 5, 0, 5}, {0, 5, 0, 0}};
        QTest::newRow("every second reversed")
            << QList<QLineF>{{0, 0, 10, 0}, {10, 5, 10, 0}, {10, 5, 0, 5}, {0, 0, 0, 5}};
    }
    void blockLinesJoinIntoOneClosedSubpath()
    {
        QFETCH(QList<QLineF>, lines);
        dx_iface iface;
        QPainterPath path;
        // The lines go one after the other into the same path, so addLine has to continue the
        // piece already there instead of starting a new one.
        for (const QLineF &l : lines) {
            dx_line e;
            e.p1 = {l.x1(), l.y1(), 0};
            e.p2 = {l.x2(), l.y2(), 0};
            iface.addLine(&e, path);
        }
        const QList<Subpath> subs = subpaths(path);
        QCOMPARE(subs.size(), 1);
        QVERIFY(subs[0].closed);
        // Four corners and the first one repeated. More points would mean that a corner was
        // written twice where two lines meet.
        QCOMPARE(subs[0].points.size(), 5);
    }

    // Lines are given in scene units, the units the gaps are judged in. Together the gap rows pin
    // two rules: a small gap joins at whatever angle the lines meet, a wider one just where one
    // line carries on the other.
    void weldJoinsLoosePieces_data()
    {
        QTest::addColumn<QList<QLineF>>("lines"); // scene units
        QTest::addColumn<int>("pieces");
        QTest::addColumn<int>("closed");
        QTest::newRow("rectangle in order") << QList<QLineF>{{0, 0, 500, 0}, {500, 0, 500, 250}, {500, 250, 0, 250}, {0, 250, 0, 0}} << 1 << 1;
        QTest::newRow("rectangle shuffled and reversed")
            << QList<QLineF>{{500, 250, 500, 0}, {0, 0, 500, 0}, {0, 250, 500, 250}, {0, 0, 0, 250}} << 1 << 1;
        QTest::newRow("0.3 apart at a right angle") << QList<QLineF>{{0, 0, 100, 0}, {100, 0.3, 100, 100}} << 1 << 0;
        // The same gap of 3 joins here and not in the next row, because here the second line
        // continues the first in its direction.
        QTest::newRow("3 apart collinear") << QList<QLineF>{{0, 0, 100, 0}, {103, 0, 200, 0}} << 1 << 0;
        QTest::newRow("3 apart at a right angle") << QList<QLineF>{{0, 0, 100, 0}, {100, 3, 100, 100}} << 2 << 0;
        QTest::newRow("0.8 apart at a right angle") << QList<QLineF>{{0, 0, 100, 0}, {100, 0.8, 100, 100}} << 1 << 0;
        // At 10.5 the gap is too wide even for lines that continue each other, so they stay two
        // pieces.
        QTest::newRow("over 10 apart collinear") << QList<QLineF>{{0, 0, 100, 0}, {110.5, 0, 200, 0}} << 2 << 0;
        // Of the possible pairs at the shared point the straight one wins, so the vertical line is
        // left as a piece of its own.
        QTest::newRow("three at one point") << QList<QLineF>{{-100, 0, 0, 0}, {0, 0, 0, 100}, {0, 0, 100, 0}} << 2 << 0;
        // A line without length has no direction to join by and draws nothing, so it must vanish
        // instead of leaving a piece of one point.
        QTest::newRow("zero length line") << QList<QLineF>{{5, 5, 5, 5}} << 0 << 0;
        // Broke: a line whose two ends fall into one joint was joined to itself, there and back.
        QTest::newRow("short line stays open") << QList<QLineF>{{0, 0, 0.3, 0}} << 1 << 0;
        QTest::newRow("short collinear lines stay one open chain")
            << QList<QLineF>{{0, 0, 0.3, 0}, {0.3, 0, 0.6, 0}, {0.6, 0, 0.9, 0}} << 1 << 0;
        // Being short is no reason to stay open: these three lines really come back to their
        // start, unlike the collinear chain above, whose two ends are 0.9 apart.
        QTest::newRow("short lines around a corner close") << QList<QLineF>{{0, 0, 0.3, 0}, {0.3, 0, 0.3, 0.3}, {0.3, 0.3, 0, 0}} << 1 << 1;
    }
    void weldJoinsLoosePieces()
    {
        QFETCH(QList<QLineF>, lines);
        QFETCH(int, pieces);
        QFETCH(int, closed);
        dx_iface iface;
        QPainterPath path;
        iface.addWeldedContours(lineEntities(lines), path);
        const QList<Subpath> subs = subpaths(path);
        QCOMPARE(subs.size(), pieces);
        QCOMPARE(int(std::count_if(subs.cbegin(), subs.cend(), [](const Subpath &s) { return s.closed; })), closed);
        if (QByteArray(QTest::currentDataTag()) == "three at one point") {
            // The straight pair is one chain; the branch stays apart.
            const auto straight = std::find_if(subs.cbegin(), subs.cend(), [](const Subpath &s) { return s.points.size() == 3; });
            // The chain from (-100, 0) over the origin to (100, 0) has three points and no height.
            // Had the vertical line been chosen, a chain of three points would be 100 high.
            QVERIFY(straight != subs.cend());
            QCOMPARE(straight->points.boundingRect().height(), 0.0);
        }
    }

    // The pairwise search is simple and slow and serves as the measure for the grid search. Both
    // get the same lines, and the results must match down to the order of the chains.
    void gridGapSearchJoinsAsThePairwiseSearch()
    {
        // The fixed seed gives the same lines on each run, so a difference between the searches
        // can be reproduced.
        QRandomGenerator rng(20261217);
        QList<QLineF> lines;
        for (int i = 0; i < 10000; ++i) {
            const QPointF a(rng.bounded(3000.0), rng.bounded(3000.0));
            // Half of the lines run exactly along an axis and the others up to 0.2 radians off it.
            // That yields many pairs close to collinear, where the two searches could disagree
            // about a gap.
            const double angle = rng.bounded(4) * M_PI / 2 + (rng.bounded(2) ? 0 : rng.bounded(0.2));
            const double len = 1 + rng.bounded(40.0);
            lines << QLineF(a, a + len * QPointF(std::cos(angle), std::sin(angle)));
        }
        dx_iface grid;
        dx_iface pairwise;
        pairwise.setPairwiseGapSearch(true);
        QPainterPath a, b;
        grid.addWeldedContours(lineEntities(lines), a);
        pairwise.addWeldedContours(lineEntities(lines), b);
        // Guards against both searches failing the same way: two empty paths would compare equal.
        QVERIFY(a.elementCount() > 0);
        QCOMPARE(a.elementCount(), b.elementCount());
        QVERIFY(a == b);
        // Some gaps were bridged: fewer chains than lines.
        QVERIFY(a.toSubpathPolygons().size() < lines.size());
    }

    void farEndsAreWeldedAsNearOnes_data()
    {
        QTest::addColumn<double>("x"); // drawing units, where the chain starts
        // The chain is the same in each row and only its place changes, so a different result has
        // to come from the size of the coordinates.
        QTest::newRow("at the origin") << 0.0;
        // Ends whose meeting cells lie past the range of a 32-bit cell number.
        QTest::newRow("far right") << 900000.0;
        QTest::newRow("far left") << -900000.0;
    }
    void farEndsAreWeldedAsNearOnes()
    {
        // A straight chain of 700 loose lines, end to end: one contour, nothing left open as crowded.
        QFETCH(double, x);
        QByteArray dxf = "0\nSECTION\n2\nENTITIES\n";
        // One decimal is exact for these whole numbers, so neighbouring lines share their end to
        // the last bit. At 900000 the chain ends at 900700, still inside the coordinate bound of
        // 1e6.
        for (int i = 0; i < 700; ++i) {
            dxf += "0\nLINE\n8\n0\n10\n" + QByteArray::number(x + i, 'f', 1) + "\n20\n0\n11\n"
                   + QByteArray::number(x + i + 1, 'f', 1) + "\n21\n0\n";
        }
        dxf += "0\nENDSEC\n0\nEOF\n";
        dx_iface iface;
        QPainterPath path;
        QVERIFY2(iface.readBytes(dxf, path), qPrintable(iface.errorString()));
        // An empty warning shows that no joint was given up and no line left out; the piece count
        // alone would not tell why a chain broke.
        QCOMPARE(iface.warningString(), QString());
        QCOMPARE(path.toSubpathPolygons().size(), 1);
    }

    void crowdedJointStaysOpenInsteadOfStalling()
    {
        // Four thousand lines through one point: every pair would be a candidate joint.
        QList<QLineF> star;
        // One point shared by 4000 lines makes 4000 * 3999 / 2 = 7,998,000 pairs, which is what
        // the reader must avoid weighing one by one.
        for (int i = 0; i < 4000; ++i) {
            const double a = 2 * M_PI * i / 4000;
            star << QLineF(QPointF(0, 0), QPointF(1000 * std::cos(a), 1000 * std::sin(a)));
        }
        dx_iface iface;
        QPainterPath path;
        iface.addWeldedContours(lineEntities(star), path);
        // The joint is left alone, but no line is lost: each comes out as its own piece.
        QCOMPARE(path.toSubpathPolygons().size(), 4000);
    }

    void mtextMarkupBecomesPlainText_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("plain");
        QTest::newRow("font group and paragraph") << QStringLiteral("{\\fArial|b0|i0;Hello}\\PWorld") << QStringLiteral("Hello\nWorld");
        // Inside a group that opens with a font, the height and colour codes are dropped up to
        // their semicolons as well, and the braces go with them.
        QTest::newRow("stacked codes") << QStringLiteral("a{\\fArial;\\H2.5;\\C1;x}b") << QStringLiteral("axb");
        // A group that does not begin with a font code is passed through whole, braces and code
        // included.
        QTest::newRow("other group kept") << QStringLiteral("{\\Lunder}") << QStringLiteral("{\\Lunder}");
        // The drafting signs for diameter, degree and plus-minus, which files write with either a
        // small or a capital letter.
        QTest::newRow("specials either case")
            << QStringLiteral("%%c%%C %%d%%D %%p%%P") << QStringLiteral("\u2300\u2300 \u00B0\u00B0 \u00B1\u00B1");
        QTest::newRow("hard space and tab") << QStringLiteral("a\\~b^Ic") << QStringLiteral("a b    c");
        // An unclosed group once repeated the text before it.
        QTest::newRow("unclosed group kept once") << QStringLiteral("ab{\\fArial;cd") << QStringLiteral("ab{\\fArial;cd");
        // Without a semicolon the end of the code is unknown. The font and the braces are still
        // removed, but "\Hbig" stays as text rather than losing words that may belong to it.
        QTest::newRow("code without semicolon ends removal") << QStringLiteral("{\\fA;\\Hbig}") << QStringLiteral("\\Hbig");
    }
    void mtextMarkupBecomesPlainText()
    {
        QFETCH(QString, markup);
        QFETCH(QString, plain);
        QCOMPARE(dx_iface::toNativeString(markup), plain);
    }

    void mtextLinesRunDownward()
    {
        dx_text two(dx_type::MText);
        // Both texts have the same height and the same insertion point, so the box of the single
        // line can be laid against the first line of the other.
        two.text = "{\\fArial;Hello}\\PWorld";
        two.height = 2.5;
        dx_text one(dx_type::MText);
        one.text = "Hello";
        one.height = 2.5;
        dx_iface iface;
        QPainterPath both, hello;
        iface.addMText(&two, both);
        iface.addMText(&one, hello);
        QVERIFY(!hello.isEmpty());
        // Hello is the first line: the top of the two-line text (y up), World lies below it.
        QVERIFY(both.boundingRect().height() > 1.5 * hello.boundingRect().height());
        // The y axis points up here, so QRectF's bottom is the highest y, the top of the text as
        // seen. If the lines ran upwards, World would stand above Hello and this edge would move.
        QVERIFY(std::abs(both.boundingRect().bottom() - hello.boundingRect().bottom()) < 1);
    }

    void textIsDecodedWithoutChangingTheProcessCodec_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("utf-8") << QByteArray("\xe4\xb8\xad\xe6\x96\x87") << QStringLiteral("中文");
        // The same two characters as in the row above, in GBK. 0xD6 opens a two-byte sequence in
        // UTF-8 but 0xD0 cannot continue it, so the bytes are not valid UTF-8 and the other
        // encoding has to be tried.
        QTest::newRow("gbk") << QByteArray("\xd6\xd0\xce\xc4") << QStringLiteral("中文");
        // The escape takes exactly four hexadecimal digits. The B after 4E2D is a hexadecimal
        // digit too, and must remain a letter.
        QTest::newRow("unicode escape") << QByteArray("A\\U+4E2DB") << QStringLiteral("A中B");
    }
    void textIsDecodedWithoutChangingTheProcessCodec()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // The locale codec is shared by the whole process. Switching it to decode one drawing
        // would change how unrelated code reads its strings, so the same pointer must come back at
        // the end.
        QTextCodec *before = QTextCodec::codecForLocale();
        QCOMPARE(dx_iface::decodeText(bytes.toStdString()), text);
        dx_text t(dx_type::Text);
        t.text = bytes.toStdString();
        t.height = 2.5;
        dx_iface iface;
        QPainterPath path;
        iface.addText(&t, path);
        QVERIFY(!path.isEmpty());
        QCOMPARE(QTextCodec::codecForLocale(), before);
    }

    void nurbsMatchesTheBasisRecursion()
    {
        // Clamped cubic with an inner double knot and weights: the fast evaluation equals the sum
        // over the recursive basis.
        const std::vector<double> knots{0, 0, 0, 0, 1, 2, 2, 3, 3, 3, 3};
        // Seven control points with degree 3 need 7 + 3 + 1 = 11 knots, the number given above.
        const std::vector<dx_coord> ctrl{{0, 0, 0}, {1, 3, 0}, {3, 4, 1}, {5, 1, 0}, {6, -2, 2}, {8, 0, 0}, {9, 3, 0}};
        const std::vector<double> w{1, 0.5, 2, 1, 1.5, 1, 1};
        // The steps start at 0.01 so that they do not land on a knot. There the two ways of
        // evaluating could pick different spans, and the comparison would test a convention
        // instead of the curve.
        for (double t = 0.01; t < 3; t += 0.137) {
            double x = 0, y = 0, z = 0, s = 0;
            for (int i = 0; i < int(ctrl.size()); ++i) {
                // The weight goes into the numerator and the sum s alike; dividing by s at the end
                // is what makes the curve rational.
                const double n = basisFunction(i, 3, t, knots) * w[size_t(i)];
                x += n * ctrl[size_t(i)].x;
                y += n * ctrl[size_t(i)].y;
                z += n * ctrl[size_t(i)].z;
                s += n;
            }
            const dx_coord p = evaluateNURBS(t, 3, knots, ctrl, w);
            QVERIFY(std::abs(p.x - x / s) < 1e-12);
            QVERIFY(std::abs(p.y - y / s) < 1e-12);
            QVERIFY(std::abs(p.z - z / s) < 1e-12);
        }
        // The ends are checked by their control points: a clamped curve begins at the first, (0,
        // 0, 0), and ends at the last, (9, 3, 0).
        QCOMPARE(evaluateNURBS(0, 3, knots, ctrl, w).y, 0.0);
        QCOMPARE(evaluateNURBS(3, 3, knots, ctrl, w).x, 9.0);
    }

    void splineWithTooFewKnotsIsItsControlPolygon()
    {
        dx_spline s;
        s.degree = 3;
        s.controlPoints = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}};
        // Five control points of degree 3 need 5 + 3 + 1 knots. Evaluating with six would read
        // past the end, so the control points come back unchanged as a polyline.
        s.knots = {0, 0, 0, 0, 1, 1}; // needs 9
        const std::vector<dx_coord> pts = dx_iface::splinePoints(s);
        QCOMPARE(pts.size(), size_t(5));
        QCOMPARE(pts[3].y, 1.0);
    }

    // The column read tells a refusal from a poor drawing. Unusable entities are dropped while the
    // rest is drawn, so most rows set a good line or a drawable shape next to the bad input and
    // expect one piece.
    void badInputGivesAReasonOrTheDrawablePart_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("pieces");
        QTest::newRow("empty") << QByteArray() << false << 0;
        QTest::newRow("binary dxf") << QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22) + QByteArray(100, '\1') << false << 0;
        // Text that holds no entities still counts as read. It draws nothing, and that is not
        // reported as an error.
        QTest::newRow("garbage") << QByteArray("this is not a drawing\n") << true << 0;
        QTest::newRow("nan and huge coordinates beside a good line")
            << dxfText(line(0, 0, 10, 0) + line(qQNaN(), 0, 1, 1) + line(1e308, 0, 1, 1)) << true << 1;
        // An arc with a negative radius is left out, unlike a circle, which takes the size of the
        // radius; the good line is the one piece that remains.
        QTest::newRow("zero circle radius, negative arc radius")
            << dxfText("0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n0\n0\nARC\n8\n0\n10\n0\n20\n0\n40\n-5\n50\n0\n51\n90\n" + line(0, 0, 1, 0))
            << true << 1;
        // The count promises two billion vertices and two follow. Memory must be taken for what is
        // there, and those two still make a line.
        QTest::newRow("huge vertex count")
            << dxfText("0\nLWPOLYLINE\n8\n0\n90\n2000000000\n70\n0\n10\n0\n20\n0\n10\n1\n20\n1\n") << true << 1;
        QTest::newRow("huge spline counts")
            << dxfText("0\nSPLINE\n8\n0\n70\n0\n71\n3\n72\n2000000000\n73\n2000000000\n74\n0\n10\n0\n20\n0\n10\n1\n20\n1\n")
            << true << 1;
        // Broke: a count with bytes after its digits escaped the cap, and dxflib reserved for all of it.
        QTest::newRow("huge count with trailing bytes")
            << dxfText("0\nSPLINE\n8\n0\n70\n0\n71\n3\n72\n2000000000\xb5\n73\n2000000000 x\n74\n0\n10\n0\n20\n0\n10\n1\n20\n1\n")
            << true << 1;
        // All coordinate groups come before the layer and in reverse, and the line must still be
        // complete: the groups of an entity have no fixed order.
        QTest::newRow("codes out of order")
            << dxfText("0\nLINE\n21\n5\n11\n5\n20\n0\n10\n0\n8\n0\n") << true << 1;
        QTest::newRow("block without model space")
            << dxfText(QByteArray(), "0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\n0\n20\n0\n" + line(0, 0, 1, 1) + "0\nENDBLK\n") << true << 0;
    }
    void badInputGivesAReasonOrTheDrawablePart()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QFETCH(int, pieces);
        dx_iface iface;
        QPainterPath path;
        QCOMPARE(iface.readBytes(bytes, path), read);
        // On refusal the path must be untouched, so a caller cannot show half a drawing next to an
        // error.
        if (!read) {
            QVERIFY(!iface.errorString().isEmpty());
            QVERIFY(path.isEmpty());
            return;
        }
        QCOMPARE(path.toSubpathPolygons().size(), pieces);
        // A single NaN or infinite point would spoil the extent of the whole path, which makes the
        // bounding box a cheap check over all points.
        const QRectF r = path.boundingRect();
        QVERIFY(std::isfinite(r.width()) && std::isfinite(r.height()));
    }

    void emptyNumberReadsAsZero_data()
    {
        // The rows leave a y value empty in different ways. Each describes the same line from (1,
        // 0) to (3, 0) once the empty value counts as zero.
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty") << QByteArray("0\nLINE\n8\n0\n10\n1\n20\n\n11\n3\n21\n \n");
        QTest::newRow("white space only") << QByteArray("0\nLINE\n8\n0\n10\n1\n20\n\v\n11\n3\n21\n\t\n");
        QTest::newRow("code with trailing bytes") << QByteArray("0\nLINE\n8\n0\n10\n1\n20\x01I\n\n11\n3\n21\n0\n");
        // The length of 32 is needed because the value itself consists of zero bytes, where a
        // plain C string would end.
        QTest::newRow("nul first") << QByteArray("0\nLINE\n8\n0\n10\n1\n20\n\0\0\n11\n3\n21\n0\n", 32);
    }
    void emptyNumberReadsAsZero()
    {
        // An empty value left dxflib's number unset: the line's y took whatever memory held.
        QFETCH(QByteArray, line);
        dx_iface iface;
        QPainterPath path;
        QVERIFY(iface.readBytes(dxfText(line), path));
        const QPolygonF poly = path.toSubpathPolygons().value(0);
        // x runs from 1 * 50 to 3 * 50 and both y values are 0; a leftover value from the x group
        // would give a slanted line.
        QCOMPARE(poly, QPolygonF({QPointF(50, 0), QPointF(150, 0)}));
    }

    void filesAreTakenByTheirExtension_data()
    {
        QTest::addColumn<QString>("name");
        // An asterisk asks for some error without fixing its wording, for the extension that has
        // no message of its own here.
        QTest::addColumn<QString>("error"); // empty: read
        QTest::newRow("lower case") << "a.dxf" << QString();
        QTest::newRow("mixed case") << "b.Dxf" << QString();
        QTest::newRow("dwg") << "c.dwg" << QStringLiteral("不支持DWG文件，请另存为DXF");
        QTest::newRow("DWG") << "d.DWG" << QStringLiteral("不支持DWG文件，请另存为DXF");
        QTest::newRow("backup") << "e.dxf.bak" << QStringLiteral("*");
    }
    void filesAreTakenByTheirExtension()
    {
        QFETCH(QString, name);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // The same readable drawing is copied under each name, so a refusal can come from the
        // extension alone and not from the content.
        QVERIFY(QFile::copy(fixture(QStringLiteral("rect_lines.dxf")), path));
        dx_iface iface;
        QPainterPath out;
        const bool ok = readFile(path, &out, &iface);
        QCOMPARE(ok, error.isEmpty());
        if (error == QLatin1String("*"))
            QVERIFY(!iface.errorString().isEmpty());
        else
            QCOMPARE(iface.errorString(), error);
        // A refused file leaves the path empty, and an accepted one must have drawn something.
        QCOMPARE(out.isEmpty(), !ok);
    }

    // One reader is used twice, so blocks, layouts or point counts left over from the first read
    // would show as a difference in the second.
    void readingTwiceGivesTheSameOutline()
    {
        dx_iface iface;
        QPainterPath first, second;
        QVERIFY(readFile(fixture(QStringLiteral("nested.dxf")), &first, &iface));
        QVERIFY(readFile(fixture(QStringLiteral("nested.dxf")), &second, &iface));
        QVERIFY(!first.isEmpty());
        QVERIFY(first == second);
    }

    void expansionIsBounded()
    {
        // Forty blocks, each inserting the next: only 32 levels are expanded.
        QByteArray blocks;
        for (int i = 0; i < 40; ++i) {
            blocks += QStringLiteral("0\nBLOCK\n8\n0\n2\nB%1\n70\n0\n10\n0\n20\n0\n").arg(i).toLatin1();
            // Each block holds one line at its own height, and the insert below moves the next
            // block up by 1. The height of the drawing therefore tells how many levels were
            // expanded.
            blocks += line(0, 0, 1, 0);
            if (i + 1 < 40)
                blocks += QStringLiteral("0\nINSERT\n8\n0\n2\nB%1\n10\n0\n20\n1\n").arg(i + 1).toLatin1();
            blocks += "0\nENDBLK\n";
        }
        dx_iface iface;
        QPainterPath path;
        QVERIFY(iface.readBytes(dxfText("0\nINSERT\n8\n0\n2\nB0\n10\n0\n20\n0\n", blocks), path));
        const QRectF r = path.boundingRect();
        // Thirty-two levels draw lines at y = 0 to 31, which is 31 units or 1550 in the scene. All
        // forty would give 39.
        QCOMPARE(r.height(), 50.0 * 31);
        QVERIFY(!iface.warningString().isEmpty());

        // A drawing past the point limit stops there, with a reason.
        dx_iface limited;
        // Each line costs its two points and a subpath.
        limited.setPointLimit(5 * (2 + dx_iface::kSubpathPoints));
        QPainterPath cut;
        QByteArray many;
        // The lines stand 10 apart and side by side, so none of them joins another and each costs
        // the full price of a piece.
        for (int i = 0; i < 20; ++i)
            many += line(i * 10, 0, i * 10, 5);
        // Hitting the limit is not a failure: the read succeeds, keeps the five lines drawn so far
        // and explains itself in the warning.
        QVERIFY(limited.readBytes(dxfText(many), cut));
        QCOMPARE(cut.toSubpathPolygons().size(), 5);
        QVERIFY(!limited.warningString().isEmpty());

        // An array of 30000 x 30000 copies stops at the point limit too.
        dx_iface arrays;
        // Leaves room for 500 of the 900 million copies. The line is 0.5 long and the copies are 1
        // apart, so they stay separate pieces and can be counted.
        arrays.setPointLimit(500 * (2 + dx_iface::kSubpathPoints));
        QPainterPath copies;
        const QByteArray block = "0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\n0\n20\n0\n" + line(0, 0, 0.5, 0) + "0\nENDBLK\n";
        QVERIFY(arrays.readBytes(dxfText("0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n70\n30000\n71\n30000\n44\n1\n45\n1\n", block), copies));
        QCOMPARE(copies.toSubpathPolygons().size(), 500);
        QVERIFY(!arrays.warningString().isEmpty());
    }

    void nestedInsertsMatchTheComposedTransforms()
    {
        // A leaf block (an open chain of two lines and a closed triangle) inserted into a middle
        // block as a turned, mirrored 3 x 2 array and once facing down; the middle block inserted
        // into the model space as a turned, mirrored 2 x 1 array and once facing down.
        const QPointF leafBase(0.5, 0.25), middleBase(1, -1);
        // The bases are off the origin and differ between the blocks; with a base of (0, 0) a
        // missing or doubled shift would go unnoticed.
        const QPolygonF chain{{3, 0}, {4, 1}, {5, 0.5}};
        // Carries the repeated first point because the reader's closed subpaths have it; mid(0, 3)
        // below takes it off again for the file.
        const QPolygonF triangle{{0, 0}, {2, 0}, {0, 1}, {0, 0}};
        const QList<Insert> leaves{{"LEAF", 1, 2, 1.5, -0.5, 30, 3, 2, 4, 3},
                                   {"LEAF", -3, 1, 1, 1, 45, 1, 1, 0, 0, true}};
        const QList<Insert> middles{{"MID", 10, 5, -1, 2, 90, 2, 1, 20, 0},
                                    {"MID", -40, 10, 0.5, 0.5, 0, 1, 1, 0, 0, true}};
        // The two lines meet at (4, 1), so the reader has to weld them into the one chain of three
        // points that the expectation lists.
        QByteArray blocks = blockText("LEAF", leafBase, line(3, 0, 4, 1) + line(4, 1, 5, 0.5) + closedPolyline(triangle.mid(0, 3)));
        QByteArray middle, model;
        for (const Insert &i : leaves)
            middle += i.text();
        for (const Insert &i : middles)
            model += i.text();
        blocks += blockText("MID", middleBase, middle);
        dx_iface iface;
        QPainterPath path;
        QVERIFY(iface.readBytes(dxfText(model, blocks), path));
        QVERIFY(iface.warningString().isEmpty());

        QList<QPolygonF> expected;
        for (const Insert &m : middles) {
            // The loops follow the order of expansion: insert in the model, its copies, insert in
            // the middle block, its copies, then chain before triangle. That makes (6 + 1) leaf
            // copies times (2 + 1) middle copies, 21 places and 42 subpaths.
            for (const QTransform &outer : m.copies(middleBase)) {
                for (const Insert &l : leaves) {
                    for (const QTransform &inner : l.copies(leafBase)) {
                        // QTransform applies the left factor first, so inner takes the leaf's
                        // points into the middle block and outer takes them on into the model.
                        // Swapping the factors would scale and turn in the wrong frame.
                        expected << (inner * outer).map(chain) << (inner * outer).map(triangle);
                    }
                }
            }
        }
        const QList<QPolygonF> ours = inMillimetres(path);
        QCOMPARE(ours.size(), expected.size());
        for (qsizetype i = 0; i < ours.size(); ++i) {
            QCOMPARE(ours[i].size(), expected[i].size());
            for (qsizetype k = 0; k < ours[i].size(); ++k) {
                const QPointF d = ours[i][k] - expected[i][k];
                QVERIFY2(std::hypot(d.x(), d.y()) < 1e-9,
                         qPrintable(QStringLiteral("subpath %1 point %2: (%3, %4), expected (%5, %6)")
                                        .arg(i).arg(k).arg(ours[i][k].x()).arg(ours[i][k].y())
                                        .arg(expected[i][k].x()).arg(expected[i][k].y())));
            }
        }
    }

    void nestedInsertsPastThePointLimitKeepWhatCameFirst()
    {
        // Broke: a limit reached inside nested inserts threw away the whole outermost insert.
        const QByteArray doc = nestedTriangles();
        // One reader without a set limit gives the whole drawing; the other must yield the
        // beginning of exactly that.
        dx_iface full, limited;
        QPainterPath all, cut;
        QVERIFY(full.readBytes(doc, all));
        QVERIFY(full.warningString().isEmpty());
        const QList<QPolygonF> every = inMillimetres(all);
        QCOMPARE(every.size(), 256);
        // A triangle is three points and a subpath: room for 133 of them.
        limited.setPointLimit(133 * (3 + dx_iface::kSubpathPoints) + 1);
        QVERIFY(limited.readBytes(doc, cut));
        QVERIFY(!limited.warningString().isEmpty());
        const QList<QPolygonF> kept = inMillimetres(cut);
        // The upper bound is what the budget can pay for. The lower one asks for at least half of
        // it to be used, so a reader that drops a whole outer insert fails.
        QVERIFY2(kept.size() > 66 && kept.size() <= 133, qPrintable(QString::number(kept.size())));
        // What is kept must be the first triangles in the same order, not a selection from all
        // over the array.
        QCOMPARE(kept, every.mid(0, kept.size()));
    }

    void copiesBeyondTheCoordinateBoundAreLeftOutWhereTheyLie_data()
    {
        // A triangle block inside a middle block inside the model space; copies whose points lie
        // beyond 1e6 drawing units in the drawing are left out, the others kept.
        QTest::addColumn<Insert>("inner");
        QTest::addColumn<Insert>("outer");
        QTest::addColumn<QList<double>>("kept"); // x of each kept triangle's corner
        // The inner corners lie at 0, 4e5, 8e5, 1.2e6 and 1.6e6. Moved by 3e5, the third reaches
        // 1.1e6 and drops out although it was inside the bound within its block.
        QTest::newRow("inner array crossing the bound only once placed")
            << Insert{"T", 0, 0, 1, 1, 0, 5, 1, 4e5, 0} << Insert{"MID", 3e5, 0}
            << QList<double>{3e5, 7e5};
        // Here the copies of the outer insert cross the bound: the fourth would start at 1.2e6 +
        // 1.
        QTest::newRow("outer array crossing the bound")
            << Insert{"T", 1, 0} << Insert{"MID", 0, 0, 1, 1, 0, 4, 1, 4e5, 0}
            << QList<double>{1, 4e5 + 1, 8e5 + 1};
        // The third inner copy sits at 2e6 in the middle block, beyond the bound, but a quarter of
        // that is 5e5. The bound must be applied to the place in the drawing, so all three stay.
        QTest::newRow("inner array far out, brought back by the outer scale")
            << Insert{"T", 0, 0, 1, 1, 0, 3, 1, 1e6, 0} << Insert{"MID", 0, 0, 0.25, 0.25}
            << QList<double>{0, 2.5e5, 5e5};
    }
    void copiesBeyondTheCoordinateBoundAreLeftOutWhereTheyLie()
    {
        QFETCH(Insert, inner);
        QFETCH(Insert, outer);
        QFETCH(QList<double>, kept);
        const QByteArray blocks = blockText("T", QPointF(0, 0), closedPolyline({{0, 0}, {1, 0}, {0, 1}}))
                                  + blockText("MID", QPointF(0, 0), inner.text());
        dx_iface iface;
        QPainterPath path;
        QVERIFY(iface.readBytes(dxfText(outer.text(), blocks), path));
        QList<double> corners;
        // The first point of a triangle is its right-angled corner, which sits on the block's base
        // and so gives the copy's position.
        for (const QPolygonF &p : inMillimetres(path))
            corners << std::round(p.first().x() * 1e6) / 1e6;
        QCOMPARE(corners, kept);
        // The number of rows is 1 in each case, so the product of the columns is the number of
        // copies asked for. A warning is due exactly when some are missing, and a needless one
        // fails too.
        QCOMPARE(iface.warningString().isEmpty(), kept.size() == inner.columns * outer.columns);
    }

    void longLinesAreRead_data()
    {
        // Broke: a line past dxflib's 1024-byte buffer stopped its stream and the read never ended.
        QTest::addColumn<QByteArray>("before"); // groups ahead of a good line
        QTest::newRow("long comment") << "999\n" + QByteArray(1100, 'c') + "\n";
        QTest::newRow("long comment, CR LF") << "999\r\n" + QByteArray(1100, 'c') + "\r\n";
        QTest::newRow("long layer name") << "0\nLINE\n8\n" + QByteArray(3000, 'L') + "\n10\n20\n20\n0\n11\n20\n21\n9\n";
        // Here the code line itself is too long: 2000 blanks stand before the 999, which must
        // still be read as the number.
        QTest::newRow("long code line") << QByteArray(2000, ' ') + "999\nx\n";
        // 700 characters of three bytes each make 2100 bytes, so the line is long in bytes
        // although its character count is below 1024.
        QTest::newRow("long multi-byte value") << "999\n" + QString(700, QChar(0x4E2D)).toUtf8() + "\n";
    }
    void longLinesAreRead()
    {
        QFETCH(QByteArray, before);
        dx_iface iface;
        QPainterPath path;
        QVERIFY(iface.readBytes(dxfText(before + line(0, 0, 10, 0)), path));
        const QList<QPolygonF> lines = roundedMillimetres(path);
        // Asks whether the good line is among the pieces, not whether it is alone, because the row
        // with the long layer name adds a line of its own.
        QVERIFY(lines.contains(QPolygonF({QPointF(0, 0), QPointF(10, 0)})));
    }

    void longMTextIsReadWhole()
    {
        // A long string on one line reads as the same string in the file format's own chunks.
        QString words;
        // Builds distinct words until the text has 1800 characters: ten words of 3, ninety of 4
        // and 282 of 5 characters give exactly that. Distinct words make a lost or doubled chunk
        // visible.
        for (int i = 0; words.size() < 1800; ++i)
            words += QStringLiteral("w%1 ").arg(i);
        const QByteArray utf8 = (words + QString(300, QChar(0x6587))).toUtf8();
        const QByteArray head = "0\nMTEXT\n8\n0\n10\n2\n20\n3\n40\n2.5\n";
        QByteArray chunked = head;
        // The leading chunks use group 3 and the last one group 1. As the words take 1800 bytes
        // and 249 is divisible by 3, no chunk boundary falls inside one of the three-byte
        // characters that follow.
        for (qsizetype at = 0; at < utf8.size(); at += 249) {
            const QByteArray piece = utf8.mid(at, 249);
            chunked += (at + 249 < utf8.size() ? "3\n" : "1\n") + piece + "\n";
        }
        dx_iface a, b;
        QPainterPath one, pieces;
        QVERIFY(a.readBytes(dxfText(head + "1\n" + utf8 + "\n"), one));
        QVERIFY(b.readBytes(dxfText(chunked), pieces));
        QVERIFY(!one.isEmpty());
        QVERIFY(one == pieces);
    }

    void mtextSkipsItsEmbeddedObject()
    {
        // Later files repeat the point and height after "101 Embedded Object" as direction and
        // column width: the text stays at its own point, with its own height.
        const QByteArray plain = "0\nMTEXT\n8\n0\n10\n20\n20\n30\n30\n0\n40\n2.5\n41\n60\n71\n1\n1\nHello\n";
        // After code 101 the point reads (1, 0) and the height 60. If those groups were taken for
        // the MTEXT's own, the text would move to the origin and grow from 2.5 to 60.
        const QByteArray embedded = plain + "101\nEmbedded Object\n70\n1\n10\n1\n20\n0\n30\n0\n11\n20\n21\n30\n31\n0\n"
                                            "40\n60\n41\n0\n42\n12\n43\n3\n71\n0\n72\n1\n44\n60\n45\n0\n73\n0\n74\n0\n46\n0\n";
        dx_iface a, b;
        QPainterPath expected, read;
        QVERIFY(a.readBytes(dxfText(plain), expected));
        QVERIFY(b.readBytes(dxfText(embedded + line(0, 0, 1, 0)), read));
        QVERIFY(b.warningString().isEmpty());
        const QRectF r = expected.boundingRect();
        // The insertion point at x = 20 is 1000 in the scene, with one unit of slack for the first
        // glyph's edge. The right limit of 2000 rules out a text of the wrong height.
        QVERIFY(r.left() >= 20 * kScene - 1 && r.right() < 40 * kScene);
        // The second drawing also holds a line after the embedded object, which shows that reading
        // resumes at the next entity. Uniting both boxes with that line's extent makes them
        // comparable.
        QCOMPARE(read.boundingRect().united(QRectF(0, 0, kScene, 0)), r.united(QRectF(0, 0, kScene, 0)));
    }

    void onlyTheModelSpaceIsDrawn()
    {
        // The entities section also holds the layout's title block (group 67 = 1).
        const QByteArray paper = "0\nLINE\n8\n0\n67\n1\n10\n0\n20\n0\n11\n500\n21\n500\n"
                                 "0\nLWPOLYLINE\n8\n0\n67\n1\n90\n2\n70\n0\n10\n-300\n20\n0\n10\n-300\n20\n300\n";
        dx_iface iface;
        QPainterPath path;
        // The paper space entities stand between two of the model, so the reader must skip them
        // singly and go on, not stop at the first one.
        QVERIFY(iface.readBytes(dxfText(closedPolyline({{0, 0}, {4, 0}, {4, 3}}) + paper + line(0, 10, 4, 10)), path));
        QCOMPARE(roundedMillimetres(path),
                 QList<QPolygonF>({QPolygonF({{0, 0}, {4, 0}, {4, 3}, {0, 0}}), QPolygonF({{0, 10}, {4, 10}})}));
    }

    void meshesDrawNothing_data()
    {
        QTest::addColumn<int>("flags");
        QTest::newRow("polyface mesh") << 64;
        QTest::newRow("polygon mesh") << 16;
    }
    void meshesDrawNothing()
    {
        // Broke: the vertex list of a mesh (corners, then face records at 0, 0) was drawn as one path.
        QFETCH(int, flags);
        QByteArray mesh = "0\nPOLYLINE\n8\n0\n66\n1\n70\n" + QByteArray::number(flags) + "\n71\n4\n72\n1\n";
        // These are the corners, flagged 192. The record that follows them is flagged 128 and
        // holds corner numbers in groups 71 to 74 with a point at (0, 0) that is no part of the
        // outline.
        for (const QPointF &p : {QPointF(0, 0), QPointF(5, 0), QPointF(5, 5), QPointF(0, 5)})
            mesh += QStringLiteral("0\nVERTEX\n8\n0\n10\n%1\n20\n%2\n30\n0\n70\n192\n").arg(p.x()).arg(p.y()).toLatin1();
        mesh += "0\nVERTEX\n8\n0\n10\n0\n20\n0\n30\n0\n70\n128\n71\n1\n72\n2\n73\n3\n74\n4\n0\nSEQEND\n8\n0\n";
        dx_iface iface;
        QPainterPath path;
        // The line after the mesh must still come out, so the reader has to skip the vertices and
        // the SEQEND with it and carry on.
        QVERIFY(iface.readBytes(dxfText(mesh + line(0, 10, 4, 10)), path));
        QCOMPARE(roundedMillimetres(path), QList<QPolygonF>({QPolygonF({{0, 10}, {4, 10}})}));
    }

    void bulgeArcsStayInsideTheBound()
    {
        // Both vertices inside the bound, the half circle between them reaching twice as far.
        const QByteArray far = "0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n10\n1000000\n20\n-1000000\n42\n1\n10\n1000000\n20\n1000000\n";
        dx_iface iface;
        QPainterPath path;
        QVERIFY(iface.readBytes(dxfText(far + line(0, 0, 4, 0)), path));
        // The half circle runs about (1000000, 0) with a radius of 1000000 and reaches x =
        // 2000000. The points of the arc have to be tested, not just its two vertices, for the
        // polyline to be left out.
        QCOMPARE(roundedMillimetres(path), QList<QPolygonF>({QPolygonF({{0, 0}, {4, 0}})}));
        QVERIFY(!iface.warningString().isEmpty());
    }

    void repeatedCountsAreTakenOnce()
    {
        // A count given again in one entity would have dxflib allocate it again each time.
        QByteArray poly = "0\nLWPOLYLINE\n8\n0\n";
        // The repeated count agrees with the three vertices that follow, so the outline itself
        // must come out as if it had been given once.
        for (int i = 0; i < 1000; ++i)
            poly += "90\n3\n";
        poly += "70\n0\n10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n";
        dx_iface iface;
        QPainterPath path;
        QVERIFY(iface.readBytes(dxfText(poly), path));
        QCOMPARE(roundedMillimetres(path), QList<QPolygonF>({QPolygonF({{0, 0}, {1, 0}, {1, 1}})}));
    }

    void insertsOfEmptyBlocksEnd()
    {
        // Twenty levels of four inserts over an empty block: 4^20 expansions that draw nothing.
        QByteArray blocks = blockText("B0", QPointF(0, 0), QByteArray());
        for (int level = 1; level <= 20; ++level) {
            QByteArray inserts;
            // The four inserts of a level differ by 0.001 in x, so they are not copies of one
            // another that could be merged.
            for (int k = 0; k < 4; ++k)
                inserts += Insert{"B" + QByteArray::number(level - 1), k * 0.001}.text();
            blocks += blockText("B" + QByteArray::number(level), QPointF(0, 0), inserts);
        }
        dx_iface iface;
        QPainterPath path;
        // Four to the power of twenty is about 1.1 million million expansions. The read can only
        // end in reasonable time if a block without content is recognised before it is expanded.
        QVERIFY(iface.readBytes(dxfText(Insert{"B20"}.text() + line(0, 0, 1, 0), blocks), path));
        QCOMPARE(roundedMillimetres(path), QList<QPolygonF>({QPolygonF({{0, 0}, {1, 0}})}));

        // The same over a block whose only entity is left out: each expansion is charged.
        QByteArray bad = blocks;
        // Gives the innermost block a line at 1e300, which is out of bounds. The block is no
        // longer empty, yet still contributes no point that would use up the budget.
        bad.replace(blockText("B0", QPointF(0, 0), QByteArray()), blockText("B0", QPointF(0, 0), line(1e300, 0, 1, 0)));
        dx_iface charged;
        // With nothing drawn, the limit can be reached only if the expansions themselves are
        // counted against it.
        charged.setPointLimit(100000);
        QPainterPath cut;
        QVERIFY(charged.readBytes(dxfText(Insert{"B20"}.text(), bad), cut));
        QVERIFY(cut.isEmpty());
        QVERIFY(!charged.warningString().isEmpty());
    }

    void drawingsTakeTheUnitsTheirFileStates_data()
    {
        // Zero and a missing header both leave the unit open, and the drawing is then read as
        // millimetres.
        QTest::addColumn<int>("units"); // -1: no header
        QTest::addColumn<double>("millimetres"); // of one drawing unit
        QTest::newRow("no header") << -1 << 1.0;
        QTest::newRow("unitless") << 0 << 1.0;
        QTest::newRow("inches") << 1 << 25.4;
        QTest::newRow("millimetres") << 4 << 1.0;
        QTest::newRow("centimetres") << 5 << 10.0;
        QTest::newRow("metres") << 6 << 1000.0;
    }
    void drawingsTakeTheUnitsTheirFileStates()
    {
        QFETCH(int, units);
        QFETCH(double, millimetres);
        // A line 0.5 long and a circle of radius 0.1 inside one block inserted at (1, 0), and a
        // polyline 0.2 long: each the size the unit gives it.
        QByteArray header;
        // The header has to come before the blocks and entities, in the place where DXF files keep
        // it.
        if (units >= 0)
            header = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n" + QByteArray::number(units) + "\n0\nENDSEC\n";
        const QByteArray block = blockText("B", QPointF(0, 0), line(0, 0, 0.5, 0) + "0\nCIRCLE\n8\n0\n10\n0\n20\n2\n40\n0.1\n");
        const QByteArray model = Insert{"B", 1, 0}.text() + "0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n10\n0\n20\n5\n10\n0.2\n20\n5\n";
        dx_iface iface;
        QPainterPath path;
        QVERIFY(iface.readBytes(header + dxfText(model, block), path));
        const QList<QPolygonF> parts = inMillimetres(path);
        // The pieces come as line, circle, polyline: the insert stands before the polyline in the
        // model and the line before the circle in the block.
        QCOMPARE(parts.size(), 3);
        // Scales with the unit, so metres and millimetres are held to the same relative precision.
        // In inches the line must be 12.7 mm long.
        const double tolerance = 1e-9 * millimetres;
        QVERIFY(std::abs(parts[0].boundingRect().width() - 0.5 * millimetres) < tolerance);
        // The insertion point has to be scaled along with the block's content; scaling the content
        // alone would leave the line starting at 1 mm.
        QVERIFY(std::abs(parts[0].first().x() - 1 * millimetres) < tolerance);
        QVERIFY(std::abs(parts[1].boundingRect().width() - 0.2 * millimetres) < 1e-6 * millimetres);
        QVERIFY(std::abs(parts[1].boundingRect().center().y() - 2 * millimetres) < 1e-6 * millimetres);
        QVERIFY(std::abs(parts[2].boundingRect().width() - 0.2 * millimetres) < tolerance);
    }

    void farDrawingsAreBroughtNearTheOrigin()
    {
        // A survey's outline at x = 40,585,300: its extent is small, only its position is far.
        const double x0 = 40585300, y0 = 5812000;
        const QByteArray outline = closedPolyline({{x0, y0}, {x0 + 115, y0}, {x0 + 115, y0 + 132}, {x0, y0 + 132}})
                                   + line(x0, y0 - 10, x0 + 115, y0 - 10);
        dx_iface iface;
        QPainterPath path;
        QVERIFY(iface.readBytes(dxfText(outline), path));
        // Moving the drawing near the origin is not a loss, so it must not raise a warning.
        QVERIFY2(iface.warningString().isEmpty(), qPrintable(iface.warningString()));
        const QList<QPolygonF> parts = inMillimetres(path);
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts[0].size(), 5);
        QVERIFY(std::abs(parts[0].boundingRect().width() - 115) < 1e-6);
        QVERIFY(std::abs(parts[0].boundingRect().height() - 132) < 1e-6);
        // The two keep where they lie against each other, near the origin.
        QVERIFY(std::abs(parts[1].boundingRect().top() - (parts[0].boundingRect().top() - 10)) < 1e-6);
        QVERIFY(std::abs(parts[0].first().x()) < 1000 && std::abs(parts[0].first().y()) < 1000);
        // A stray entity at the origin beside such a drawing is the one left out.
        dx_iface stray;
        QPainterPath withStray;
        QVERIFY(stray.readBytes(dxfText(outline + line(0, 0, 1, 0)), withStray));
        // The outline and its line remain. Two pieces lie far out and one at the origin, so the
        // origin line is the stray, even though it alone has small coordinates.
        QCOMPARE(inMillimetres(withStray).size(), 2);
        QVERIFY(!stray.warningString().isEmpty());
        // And a far stray beside a drawing at the origin: the drawing stays where it is.
        dx_iface near;
        QPainterPath kept;
        // The far line stands second of three, so neither the first nor the last entity can be
        // what decides where the drawing belongs.
        QVERIFY(near.readBytes(dxfText(line(0, 0, 1, 0) + line(x0, y0, x0 + 1, y0) + line(0, 5, 1, 5)), kept));
        QCOMPARE(roundedMillimetres(kept), QList<QPolygonF>({QPolygonF({{0, 0}, {1, 0}}), QPolygonF({{0, 5}, {1, 5}})}));
    }

    void unitlessReadingKeepsWhatItDrew()
    {
        // What a stored shape of the builds before stated units saw: the units ignored, paper
        // space and meshes drawn, a tall text left out, an unclamped spline pinned to its ends.
        const QByteArray header = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n1\n0\nENDSEC\n";
        // The test shapes sit at their own heights, 0, 20, 30 and 50, so each expected piece can
        // be told apart from the others.
        const QByteArray paper = "0\nLINE\n8\n0\n67\n1\n10\n0\n20\n20\n11\n2\n21\n20\n";
        QByteArray mesh = "0\nPOLYLINE\n8\n0\n66\n1\n70\n64\n71\n3\n72\n1\n";
        for (const QPointF &p : {QPointF(0, 30), QPointF(1, 30), QPointF(1, 31)})
            mesh += QStringLiteral("0\nVERTEX\n8\n0\n10\n%1\n20\n%2\n30\n0\n70\n192\n").arg(p.x()).arg(p.y()).toLatin1();
        mesh += "0\nSEQEND\n8\n0\n";
        const QByteArray tall = "0\nTEXT\n8\n0\n10\n0\n20\n50\n40\n3000\n1\nT\n";
        const QByteArray entities = line(0, 0, 2, 0) + paper + mesh + tall;
        dx_iface current, unitless;
        // The reading must be chosen before readBytes, since it decides both the scale and which
        // entities are taken.
        unitless.setReading(SourceReading::kUnitless);
        QPainterPath now, then;
        QVERIFY(current.readBytes(header + dxfText(entities), now));
        QVERIFY(unitless.readBytes(header + dxfText(entities), then));
        const QList<QPolygonF> thenParts = roundedMillimetres(then);
        QVERIFY(thenParts.contains(QPolygonF({{0, 0}, {2, 0}})));
        QVERIFY(thenParts.contains(QPolygonF({{0, 20}, {2, 20}})));
        QVERIFY(thenParts.contains(QPolygonF({{0, 30}, {1, 30}, {1, 31}})));
        QCOMPARE(thenParts.size(), 3);
        // The one entity left out under this reading is the text of height 3000.
        QVERIFY(unitless.warningString().contains(QStringLiteral("1个图元")));
        // Now: inches, only the model, no mesh, the text drawn at its 76.2 m.
        QVERIFY(current.warningString().isEmpty());
        // Two inches are 50.8 mm. The list above expects the same line to end at 2, as the unit is
        // ignored there.
        QVERIFY(roundedMillimetres(now).contains(QPolygonF({{0, 0}, {50.8, 0}})));
        const QList<QPolygonF> nowParts = inMillimetres(now);
        QVERIFY(std::any_of(nowParts.cbegin(), nowParts.cend(), [](const QPolygonF &p) { return p.boundingRect().height() > 30000; }));

        // Uniform knots without repeated ends: six cubic control points define the curve on knots
        // 3 to 6 only.
        const std::vector<double> knots{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        const std::vector<dx_coord> control{{0, 0}, {3, 6}, {6, -2}, {9, 4}, {12, 0}, {15, 5}};
        const dx_coord pinned = evaluateNURBS(3, 3, knots, control, {}, true);
        const dx_coord onSpan = evaluateNURBS(3, 3, knots, control, {});
        // At the start of that span the curve is (P0 + 4 P1 + P2) / 6: x = (0 + 12 + 6) / 6 = 3
        // and y = (0 + 24 - 2) / 6 = 11/3. The pinned evaluation returns the first control point
        // instead.
        QCOMPARE(QPointF(pinned.x, pinned.y), QPointF(0, 0));
        QVERIFY(std::abs(onSpan.x - 3) < 1e-12 && std::abs(onSpan.y - 11.0 / 3) < 1e-12);
    }

    // Settling the reading of a stored shape converts one parse under a later reading: it draws what
    // a read of the file under that reading draws (units, paper space, meshes, texts, splines),
    // for every fixture drawing and one that differs in each.
    void convertingAgainDrawsWhatAReadDraws_data()
    {
        QTest::addColumn<QByteArray>("drawing");
        QTest::addColumn<int>("reading");
        const QByteArray header = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n1\n0\nENDSEC\n";
        QByteArray mesh = "0\nPOLYLINE\n8\n0\n66\n1\n70\n64\n71\n3\n72\n1\n";
        for (const QPointF &p : {QPointF(0, 30), QPointF(1, 30), QPointF(1, 31)})
            mesh += QStringLiteral("0\nVERTEX\n8\n0\n10\n%1\n20\n%2\n30\n0\n70\n192\n").arg(p.x()).arg(p.y()).toLatin1();
        mesh += "0\nSEQEND\n8\n0\n";
        // One drawing that differs between the readings in several ways at once: inches, a line in
        // paper space, a mesh and a text of height 3000.
        const QByteArray mixed = header + dxfText(line(0, 0, 2, 0) + "0\nLINE\n8\n0\n67\n1\n10\n0\n20\n20\n11\n2\n21\n20\n" + mesh
                                                  + "0\nTEXT\n8\n0\n10\n0\n20\n50\n40\n3000\n1\nT\n" + line(5, 5, 7, 9));
        for (const int reading : {SourceReading::kStatedUnits, SourceReading::kCurrent}) {
            QTest::addRow("units, paper space, mesh, tall text, reading %d", reading) << mixed << reading;
            // Lists the fixtures from disk, so a new drawing in that directory is covered without
            // touching this table. The binary ones match the pattern too.
            for (const QFileInfo &file : QDir(fixture(QString())).entryInfoList({QStringLiteral("*.dxf")}, QDir::Files)) {
                QFile f(file.filePath());
                QVERIFY(f.open(QIODevice::ReadOnly));
                QTest::addRow("%s, reading %d", qPrintable(file.fileName()), reading) << f.readAll() << reading;
            }
        }
    }
    void convertingAgainDrawsWhatAReadDraws()
    {
        QFETCH(QByteArray, drawing);
        QFETCH(int, reading);
        QTemporaryDir dir;
        // The drawing is written to a file because readFile takes a path, and its extension
        // decides whether it is accepted.
        const QString path = dir.filePath(QStringLiteral("d.dxf"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(drawing);
        f.close();
        dx_iface fresh, again;
        fresh.setReading(reading);
        // The second reader starts under the unitless reading and is converted afterwards. Its
        // parse must therefore still hold what that reading and the later one treat differently.
        again.setReading(SourceReading::kUnitless);
        QPainterPath read, first, converted;
        const bool readOk = readFile(path, &read, &fresh);
        // A drawing that cannot be read must fail under both readings; there is then no parse to
        // convert.
        QCOMPARE(readFile(path, &first, &again), readOk);
        if (!readOk)
            return;
        QVERIFY(again.convertAgain(reading, converted));
        QCOMPARE(converted, read);
        // The warnings must be those of the new reading. Entities left out the first time but
        // drawn now must not linger in the text.
        QCOMPARE(again.warningString(), fresh.warningString());
        // Placed in its units, a parse is not converted again.
        QPainterPath none;
        // The refusal must come from the earlier conversion, and it has to leave the given path
        // empty.
        QVERIFY(!again.convertAgain(SourceReading::kCurrent + 1, none));
        QVERIFY(none.isEmpty());
    }

    void binaryDrawingsReadLikeTheirTextTwins_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("R12, one-byte group codes") << "binary_r12";
        QTest::newRow("R2000, two-byte group codes") << "binary_r2000";
        QTest::newRow("R2004") << "binary_r2004";
        QTest::newRow("R2007") << "binary_r2007";
        QTest::newRow("R2010") << "binary_r2010";
        // Group code 101: an ACDSDATA schema, and in R2018 an MTEXT's columns as embedded object.
        QTest::newRow("R2013, ACDSDATA") << "binary_r2013";
        QTest::newRow("R2018, ACDSDATA and embedded object") << "binary_r2018";
    }
    void binaryDrawingsReadLikeTheirTextTwins()
    {
        QFETCH(QString, name);
        dx_iface text, binary;
        QPainterPath fromText, fromBinary;
        // Each binary fixture has a text twin of the same drawing, named alike but for "_bin". The
        // text reader is the measure for the binary one.
        QVERIFY(readFile(fixture(name + QStringLiteral(".dxf")), &fromText, &text));
        QVERIFY2(readFile(fixture(name + QStringLiteral("_bin.dxf")), &fromBinary, &binary), qPrintable(binary.errorString()));
        // Makes sure the twins hold enough geometry for their equality to mean something.
        QVERIFY(fromText.elementCount() > 100);
        QCOMPARE(fromBinary, fromText);
        QCOMPARE(binary.warningString(), text.warningString());
        // The path does not show everything that was parsed, so units, layers and the number of
        // blocks are compared as well.
        QCOMPARE(binary.data().insUnits, text.data().insUnits);
        QCOMPARE(binary.data().layers, text.data().layers);
        QCOMPARE(binary.data().blocks.size(), text.data().blocks.size());
    }

    void binaryDrawingOpeningWithAnEmptyNameIsRead_data()
    {
        // A first tag of code 0 with an empty string: in one-byte codes its two zero bytes
        // look like the first two-byte code.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("tag");
        // One byte for code 0 and one that ends the empty string. With two-byte codes the same tag
        // takes three bytes, as in the next row.
        QTest::newRow("R12, one-byte group codes") << "binary_r12" << QByteArray(2, '\0');
        QTest::newRow("R2000, two-byte group codes") << "binary_r2000" << QByteArray(3, '\0');
    }
    void binaryDrawingOpeningWithAnEmptyNameIsRead()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, tag);
        QFile f(fixture(name + QStringLiteral("_bin.dxf")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        // Goes right behind the 22 bytes of the sentinel, where the reader has to find out how
        // wide the group codes are.
        bytes.insert(BinaryDxf().bytes.size(), tag);
        dx_iface text, binary;
        QPainterPath fromText, fromBinary;
        QVERIFY(readFile(fixture(name + QStringLiteral(".dxf")), &fromText, &text));
        QVERIFY2(binary.readBytes(bytes, fromBinary), qPrintable(binary.errorString()));
        // The added tag means nothing to the drawing, so the text twin without it is still the
        // expected result. A wrong guess at the code width would garble the tags that follow.
        QCOMPARE(fromBinary, fromText);
    }

    void damagedBinaryDrawingIsRefusedWithWhereItStopped_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QFile f(fixture(QStringLiteral("binary_r2000_bin.dxf")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray whole = f.readAll();
        // Half the size plus three leaves the file without its end, so the reader runs out of
        // bytes instead of meeting EOF.
        QTest::newRow("cut inside a tag") << whole.left(whole.size() / 2 + 3);
        BinaryDxf unknown;
        // The width of a binary value follows from its group code. An unknown code leaves the
        // reader unable to find the next tag, so it has to stop there.
        unknown.tag(0, "SECTION").tag(2, "ENTITIES").tag(0, "LINE").tag(1200, "?").tag(0, "ENDSEC").tag(0, "EOF");
        QTest::newRow("a code the format does not have") << unknown.bytes;
        QTest::newRow("sentinel alone") << BinaryDxf().bytes + QByteArray(2, '\0');
    }
    void damagedBinaryDrawingIsRefusedWithWhereItStopped()
    {
        QFETCH(QByteArray, bytes);
        dx_iface iface;
        QPainterPath path;
        QVERIFY(!iface.readBytes(bytes, path));
        // Compares just the fixed opening of the message, because what follows depends on where
        // the reader stopped.
        QVERIFY2(iface.errorString().contains(QStringLiteral("二进制DXF文件已损坏")), qPrintable(iface.errorString()));
        QVERIFY(path.isEmpty());
    }

    void binaryStringsCannotStartGroupsOfTheirOwn()
    {
        // A layer name holding line breaks and the text of a LINE: in the text twin it would
        // become groups of its own.
        BinaryDxf bin;
        bin.tag(0, "SECTION").tag(2, "ENTITIES").tag(0, "LINE");
        // Copied unchanged into text, these line breaks would end the layer value early and open a
        // second line from (100, 100) to (200, 200).
        bin.tag(8, "0\n0\nLINE\n8\n0\n10\n100\n20\n100\n11\n200\n21\n200");
        bin.real(10, 0).real(20, 0).real(11, 3).real(21, 4).tag(0, "ENDSEC").tag(0, "EOF");
        dx_iface iface;
        QPainterPath path;
        QVERIFY2(iface.readBytes(bin.bytes, path), qPrintable(iface.errorString()));
        // Exactly one line, the one described by the binary numbers. A second piece would have
        // come out of the layer name.
        QCOMPARE(roundedMillimetres(path), QList<QPolygonF>({QPolygonF({{0, 0}, {3, 4}})}));
    }

    void textsOfMetreAndInchDrawingsAreDrawn_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<double>("height"); // drawing units
        QTest::addColumn<QByteArray>("entity");
        // Broke: every text taller than 2 m in the scene was left out as invalid data.
        QTest::newRow("metres, TEXT 3 m") << 6 << 3.0 << QByteArray("TEXT");
        QTest::newRow("metres, MTEXT 2.5 m") << 6 << 2.5 << QByteArray("MTEXT");
        QTest::newRow("inches, TEXT 100 in") << 1 << 100.0 << QByteArray("TEXT");
    }
    void textsOfMetreAndInchDrawingsAreDrawn()
    {
        QFETCH(int, units);
        QFETCH(double, height);
        QFETCH(QByteArray, entity);
        const QByteArray header = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n" + QByteArray::number(units) + "\n0\nENDSEC\n";
        const QByteArray text = "0\n" + entity + "\n8\n0\n10\n0\n20\n0\n40\n" + QByteArray::number(height) + "\n1\nHE\n";
        dx_iface iface;
        QPainterPath path;
        // The line along the baseline gives the drawing a size in keeping with its text, so the
        // text is not the one outlying piece.
        QVERIFY(iface.readBytes(header + dxfText(text + line(0, 0, 10 * height, 0)), path));
        QVERIFY2(iface.warningString().isEmpty(), qPrintable(iface.warningString()));
        const QList<QPolygonF> parts = inMillimetres(path);
        QRectF glyphs;
        for (const QPolygonF &p : parts) {
            // Skips the baseline, which has no height, so the box holds glyphs alone.
            if (p.boundingRect().height() > 0)
                glyphs |= p.boundingRect();
        }
        // Capitals stand about 0.7 of the height tall, at the size the drawing states.
        const double mm = (units == 6 ? 1000 : 25.4) * height;
        // For 3 m the stated height is 3000 mm and the glyph box must lie between 1500 and 3600
        // mm. The range allows for different fonts but not for a wrong unit.
        QVERIFY2(glyphs.height() > 0.5 * mm && glyphs.height() < 1.2 * mm, qPrintable(QString::number(glyphs.height())));
    }

    void textLayoutStopsAtThePointBudget()
    {
        // 400 lines of 40 ideographs (millions of points laid out): one budget for the
        // whole read stops the layout where the points run out, not after the last line.
        QString lines;
        for (int i = 0; i < 400; ++i) {
            // 400 * 40 = 16000 stays below 20000, so no character repeats and the layout of one
            // glyph cannot be reused for another.
            for (int k = 0; k < 40; ++k)
                lines += QChar(0x4E00 + (i * 40 + k) % 20000);
            lines += QStringLiteral("\\P");
        }
        const QByteArray mtext = "0\nMTEXT\n8\n0\n10\n0\n20\n0\n40\n2.5\n1\n" + lines.toUtf8() + "\n";
        constexpr qint64 kLimit = 400000;
        dx_iface iface;
        iface.setPointLimit(kLimit);
        QPainterPath path;
        QVERIFY(iface.readBytes(dxfText(mtext), path));
        // The warning has to name the limit that stopped the read, not just report that something
        // is missing.
        QVERIFY(iface.warningString().contains(QString::number(kLimit)));
        QVERIFY(!path.isEmpty());
        // What was drawn keeps to the limit; the check after it concerns the work done, which may
        // exceed it slightly.
        QVERIFY(path.elementCount() <= kLimit);
        // One line's layout at most past what was drawn.
        QVERIFY2(iface.laidOutPoints() < 2 * kLimit, qPrintable(QString::number(iface.laidOutPoints())));
    }

    void denseLineMapsAreMarkedAsDrawn_data()
    {
        QTest::addColumn<QList<QLineF>>("lines"); // scene units
        // The fixed seed makes the ragged courses the same on each run. The rows draw from it in
        // turn, so a row added in between changes the ones after it.
        QRandomGenerator rng(20261228);
        // A coastline exploded into 10,000 lines, most shorter than the 0.5 touch distance, with
        // a ragged course (turns of up to 150 degrees), shuffled and every third one reversed.
        const auto ragged = [&](QPointF at, int count, double step, QList<QLineF> *out) {
            double heading = rng.bounded(2 * M_PI);
            for (int i = 0; i < count; ++i) {
                // Turns by up to 2.6 radians, about 149 degrees, so the course often doubles back
                // and ends come close to lines they do not belong to.
                heading += (rng.bounded(2.0) - 1) * 2.6;
                // With a step of 0.6 the lines are between 0.1 and 0.7 long, many shorter than the
                // distance at which ends count as touching.
                const QPointF next = at + (0.1 + rng.bounded(step)) * QPointF(std::cos(heading), std::sin(heading));
                out->append(i % 3 == 0 ? QLineF(next, at) : QLineF(at, next));
                at = next;
            }
        };
        QList<QLineF> coast;
        ragged(QPointF(0, 0), 10000, 0.6, &coast);
        std::shuffle(coast.begin(), coast.end(), std::mt19937(7));
        QTest::newRow("one ragged coastline") << coast;
        // The same with its ends written less exactly: each off by up to 0.05, a sixth of a line.
        QList<QLineF> rounded = coast;
        // The two ends are moved independently, so ends that met exactly are now a little apart
        // and must still be paired with each other.
        for (QLineF &l : rounded) {
            l = QLineF(l.p1() + QPointF(rng.bounded(0.1) - 0.05, rng.bounded(0.1) - 0.05),
                       l.p2() + QPointF(rng.bounded(0.1) - 0.05, rng.bounded(0.1) - 0.05));
        }
        QTest::newRow("coastline, ends off by up to 0.05") << rounded;
        // States on an 8 x 8 grid, each outline drawn on its own from ragged borders of 40 lines
        // (0.3 long on average): a border between two states is drawn twice, the second copy the
        // other way round and off by up to 0.02 (another rounding of the same points).
        constexpr int kStates = 8;
        constexpr double kCell = 12;
        const auto border = [&](const QPointF &from, const QPointF &to) {
            QPolygonF poly;
            const QPointF d = (to - from) / 40;
            // The unit normal of the border, along which its inner points are pushed to either
            // side.
            const QPointF n(-d.y() / std::hypot(d.x(), d.y()), d.x() / std::hypot(d.x(), d.y()));
            // The first and last points stay in place, so the borders meeting at a grid corner
            // share it. The inner ones move by up to 0.15 across a piece 12 / 40 = 0.3 long.
            for (int i = 0; i <= 40; ++i)
                poly << from + i * d + (i % 40 ? (rng.bounded(0.3) - 0.15) * n : QPointF());
            return poly;
        };
        QHash<QString, QPolygonF> borders;
        const auto shared = [&](const QPointF &a, const QPointF &b) {
            const QString key = QStringLiteral("%1,%2-%3,%4");
            // Neighbouring states run round their cells the same way and so meet a shared border
            // in opposite directions. Looking the ends up in reverse finds the first copy, which
            // is turned round and given its small error.
            if (const auto it = borders.constFind(key.arg(b.x()).arg(b.y()).arg(a.x()).arg(a.y())); it != borders.cend()) {
                QPolygonF copy(it->crbegin(), it->crend());
                for (QPointF &p : copy)
                    p += QPointF(rng.bounded(0.04) - 0.02, rng.bounded(0.04) - 0.02);
                return copy;
            }
            return *borders.insert(key.arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y()), border(a, b));
        };
        QList<QLineF> states;
        for (int i = 0; i < kStates; ++i) {
            for (int j = 0; j < kStates; ++j) {
                const QPointF c[4] = {{i * kCell, j * kCell}, {(i + 1) * kCell, j * kCell},
                                      {(i + 1) * kCell, (j + 1) * kCell}, {i * kCell, (j + 1) * kCell}};
                QPolygonF outline;
                for (int k = 0; k < 4; ++k) {
                    const QPolygonF b = shared(c[k], c[(k + 1) % 4]);
                    // A border starts at the corner where the last one ended, so its first point
                    // is dropped to avoid a line of almost no length.
                    outline << (outline.isEmpty() ? b : QPolygonF(b.mid(1)));
                }
                // A copied border may end slightly off the corner; setting it back onto the first
                // point closes the outline exactly.
                outline.last() = outline.first();
                // Four borders of 40 lines make 160 per state, 10,240 lines for the 64 states.
                for (qsizetype k = 0; k + 1 < outline.size(); ++k)
                    states << (states.size() % 3 == 0 ? QLineF(outline[k + 1], outline[k]) : QLineF(outline[k], outline[k + 1]));
            }
        }
        std::shuffle(states.begin(), states.end(), std::mt19937(11));
        QTest::newRow("states drawn each on its own") << states;
    }
    void denseLineMapsAreMarkedAsDrawn()
    {
        QFETCH(QList<QLineF>, lines);
        // The total length is the measure: a piece traced twice or a gap wrongly bridged makes the
        // marked length grow, and a lost line makes it shrink.
        double drawn = 0;
        for (const QLineF &l : lines)
            drawn += l.length();
        dx_iface iface;
        QPainterPath path;
        iface.addWeldedContours(lineEntities(lines), path);
        // Includes the short joins the welding adds between ends that did not quite meet, which is
        // why the comparison below allows 2 percent.
        double marked = 0;
        qsizetype points = 0;
        const QList<QPolygonF> chains = path.toSubpathPolygons();
        for (const QPolygonF &poly : chains) {
            points += poly.size();
            for (qsizetype i = 0; i + 1 < poly.size(); ++i)
                marked += QLineF(poly[i], poly[i + 1]).length();
        }
        qInfo("%s: drawn %.1f, marked %.1f (%+.2f %%), %lld subpaths", QTest::currentDataTag(), drawn, marked,
              100 * (marked - drawn) / drawn, qlonglong(chains.size()));
        // No piece twice: at most every line's two points (fewer where they join) and a closing one.
        QVERIFY(points <= 2 * lines.size() + chains.size());
        QVERIFY2(std::abs(marked - drawn) <= 0.02 * drawn, qPrintable(QString::number(marked / drawn)));
    }

    void imagesKeepTheirFileAndDrawNothing()
    {
        // Group 340 holds the handle of the image's definition. It must equal the 30 given in
        // group 5 of the IMAGEDEF, or the file name cannot be found.
        const QByteArray entities = "0\nIMAGE\n5\n20\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n12\n0\n22\n1\n13\n10\n23\n10\n340\n30\n";
        const QByteArray objects = "0\nSECTION\n2\nOBJECTS\n0\nIMAGEDEF\n5\n30\n1\npicture.png\n10\n10\n20\n10\n0\nENDSEC\n";
        QByteArray doc = dxfText(entities);
        // Searches from the end, so the section goes in right before the EOF pair and after the
        // entities. The definition is thus read later than the image that refers to it.
        doc.insert(doc.lastIndexOf("0\nEOF"), objects);
        dx_iface iface;
        QPainterPath path;
        QVERIFY(iface.readBytes(doc, path));
        QVERIFY(path.isEmpty());
        // The image is kept in the parsed data though nothing is drawn for it, and its path must
        // have been filled in from the definition.
        QCOMPARE(iface.data().images.size(), size_t(1));
        QCOMPARE(QString::fromStdString(iface.data().images.front()->path), QStringLiteral("picture.png"));
    }
};

// The class with Q_OBJECT is declared in this source file, so the .moc of the same base name has
// to be included after it.
VARNEX_TEST_MAIN(TestDxfIface)
#include "tst_dxfiface.moc"
