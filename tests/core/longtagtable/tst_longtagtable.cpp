/*
 * Checks that lifting the many attributes of a long start tag out of a document into a side table
 * changes nothing a reader sees. The helper elements() reads a document into a list; the main test
 * runs it on the original, then on the rewritten text with the table in scope, and compares the
 * two lists. Further tests cover documents that need no rewriting and documents that are refused,
 * which must both come back byte for byte. The last test sends a 40,000-point path through
 * ProjectLoader and compares the points.
 */
#include "drawobj/LongTagTable.h"
#include "project/ProjectLoader.h"
#include "vector/GraphicsPLTShape.h"

#include <QtTest>

namespace {

// A start tag with `points` point attributes ("x0" "y0" …) and the given extra text inside the tag.
QByteArray longTag(int points, const QByteArray &extra = {})
{
    // The extra text goes straight after the closing quote of len, so it must begin with white
    // space. longTag(2) gives x0="0" y0="0" x1="1" y1="-1" after len="2", and longTag(300) carries
    // 601 attributes.
    QByteArray tag = "<data0 len=\"" + QByteArray::number(points) + "\"" + extra;
    for (int i = 0; i < points; ++i)
        tag += " x" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\" y" + QByteArray::number(i) + "=\""
               + QByteArray::number(-i) + "\"";
    return tag + "/>";
}

// What two readings are compared by. Attributes that are not point coordinates are left out.
struct Element
{
    QString name;
    qint64 line;
    QXmlStreamAttributes attributes; // the point attributes, as the point-table reader sees them
};

// Every element of a document as the reader presents it; lifted point attributes come from the
// table in scope.
QList<Element> elements(const QByteArray &document, bool *ok)
{
    QList<Element> out;
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A null result means that nothing was lifted for this element, and its attributes are
        // then taken from the tag itself.
        const QXmlStreamAttributes *lifted = LongTagTable::pointAttributes(&xml);
        QXmlStreamAttributes points;
        for (const QXmlStreamAttribute &a : lifted ? *lifted : xml.attributes()) {
            // Keeps names such as x12 and drops len, note or w. The size test comes first because
            // at(1) on a one-letter name would be out of range.
            if (a.name().size() > 1 && (a.name().startsWith(u'x') || a.name().startsWith(u'y')) && a.name().at(1).isDigit())
                points.append(a);
        }
        // The reader's name is a view that the next readNext() may invalidate, so it is copied
        // into a QString.
        out.append({xml.name().toString(), xml.lineNumber(), points});
    }
    *ok = !xml.hasError();
    return out;
}

} // namespace

class TestLongTagTable : public QObject
{
    Q_OBJECT
private slots:
    void documentsReadAsBefore_data();
    void documentsReadAsBefore();
    void shortTagsAreLeftAlone();
    void unusableLongTagsAreRefused_data();
    void unusableLongTagsAreRefused();
    void longOutlineLoadsThroughTheProjectLoader_data();
    void longOutlineLoadsThroughTheProjectLoader();
};

void TestLongTagTable::documentsReadAsBefore_data()
{
    QTest::addColumn<QByteArray>("document");
    const QByteArray tag = longTag(300);
    QTest::newRow("one long tag") << "<canvas>" + tag + "</canvas>";
    // The value of x300 decodes to 12, so character references in a lifted value must be resolved
    // as Qt's reader does. It also leaves an x with no matching y.
    QTest::newRow("entities and single quotes")
        << "<canvas>" + longTag(300, " name='a&amp;b&#x41;&lt;' x300=\"&#49;2\"") + "</canvas>";
    QTest::newRow("new lines between attributes keep line numbers")
        << "<canvas>\n" + longTag(300, "\n\n note=\"two\nlines\"\n") + "\n<rect w=\"1\"/>\n</canvas>";
    QTest::newRow("markup look-alikes in comments, CDATA and instructions")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE canvas [ <!ELEMENT canvas ANY> ]>\n<canvas><!-- <x a=\"1\"> -->"
               "<![CDATA[ <data0 x0=\"9\"> ]]><?pi <y> ?>" + tag + "<after/></canvas>";
    // A bare > is legal inside a value, so the first one found need not end the tag.
    QTest::newRow("two long tags and a greater-than sign in a value")
        << "<canvas>" + longTag(400, " t=\"a>b\"") + "<g>" + longTag(257) + "</g></canvas>";
}

// The rewritten document, read with the table in scope, gives every element, line and point
// attribute that Qt's reader gives for the original.
void TestLongTagTable::documentsReadAsBefore()
{
    QFETCH(QByteArray, document);
    bool okBefore = false;
    const QList<Element> before = elements(document, &okBefore);
    QVERIFY(okBefore);

    // prepare() rewrites its argument in place; the original is kept for the size comparison.
    QByteArray prepared = document;
    LongTagTable table;
    QString error;
    QVERIFY2(table.prepare(prepared, &error), qPrintable(error));
    // These two checks show that something was lifted. Without them an unchanged document would
    // pass by being compared with itself.
    QVERIFY(table.size() > 0);
    QVERIFY(prepared.size() < document.size());
    // The scope needs a name: an unnamed temporary would end before the document is read.
    const LongTagTable::Scope scope(&table);
    bool okAfter = false;
    const QList<Element> after = elements(prepared, &okAfter);
    QVERIFY(okAfter);
    QCOMPARE(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        QCOMPARE(after.at(i).name, before.at(i).name);
        QCOMPARE(after.at(i).line, before.at(i).line);
        QCOMPARE(after.at(i).attributes, before.at(i).attributes);
    }
}

void TestLongTagTable::shortTagsAreLeftAlone()
{
    // With 100 points the tag has 201 attributes and stays as it is; prepare() still reports
    // success.
    const QByteArray original = "<canvas>" + longTag(100) + "</canvas>";
    QByteArray document = original;
    LongTagTable table;
    QString error;
    QVERIFY(table.prepare(document, &error));
    QCOMPARE(table.size(), 0);
    QCOMPARE(document, original);
}

void TestLongTagTable::unusableLongTagsAreRefused_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("reason");
    QTest::newRow("repeated point") << "<canvas>\n" + longTag(300, " x5=\"1\"") + "</canvas>"
                                    << "Line 2: the attribute \"x5\" is repeated";
    QByteArray many;
    for (int i = 0; i < 300; ++i)
        many += " a" + QByteArray::number(i) + "=\"1\"";
    // The 301 are the 300 names added above plus len; the 20 point attributes do not count.
    QTest::newRow("too many other attributes") << "<canvas>" + longTag(10, many) + "</canvas>"
                                               << "has 301 attributes that are not point coordinates";
    // The explicit QByteArray is needed because Qt Test stores a bare string literal as a QString,
    // which would not match the column.
    QTest::newRow("reserved name in a short tag") << QByteArray("<canvas><rect _pointTable=\"0\"/></canvas>")
                                                  << "is reserved";
}

void TestLongTagTable::unusableLongTagsAreRefused()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, reason);
    // A refusal must leave both the document and the table as they were, so no half-rewritten text
    // can reach a reader.
    const QByteArray original = document;
    LongTagTable table;
    QString error;
    QVERIFY(!table.prepare(document, &error));
    QVERIFY2(error.contains(reason), qPrintable(error));
    QCOMPARE(document, original);
    QCOMPARE(table.size(), 0);
}

// A 40,000-point vector path read as a project load reads it: every point comes back, also when a
// large document is read in stretches on several threads.
void TestLongTagTable::longOutlineLoadsThroughTheProjectLoader_data()
{
    QTest::addColumn<int>("smallShapes");
    QTest::newRow("alone, one pass") << 0;
    QTest::newRow("among 600 shapes, in stretches") << 600;
}

void TestLongTagTable::longOutlineLoadsThroughTheProjectLoader()
{
    QFETCH(int, smallShapes);
    QByteArray points;
    QPolygonF zigzag;
    for (int i = 0; i < 40000; ++i) {
        // The y values jump about between -500 and 499, for example -500, 419, 338, so a lost or
        // swapped point shows. Whole numbers of at most five digits survive QByteArray::number,
        // which writes six significant digits.
        zigzag << QPointF(i, (i * 7919) % 1000 - 500);
        points += " x" + QByteArray::number(i) + "=\"" + QByteArray::number(zigzag.last().x()) + "\" y"
                  + QByteArray::number(i) + "=\"" + QByteArray::number(zigzag.last().y()) + "\"";
    }
    const QByteArray small = "<plt><param width=\"10\" height=\"10\"><data path=\"\"/><data1 len=\"1\">"
                             "<data0 len=\"2\" x0=\"0\" y0=\"0\" x1=\"10\" y1=\"10\"/></data1></param></plt>\n";
    // Half of the small shapes go before the long path and half after it, so with 600 it is node
    // 300 of 601.
    const QByteArray document = "<canvas width=\"50000\" height=\"50000\">\n" + small.repeated(smallShapes / 2)
                                + "<plt><param width=\"40000\" height=\"1000\">"
                                  "<data path=\"\"/><data1 len=\"1\"><data0 len=\"40000\"" + points
                                + "/></data1></param></plt>\n" + small.repeated(smallShapes / 2) + "</canvas>";
    ProjectLoader::Result result = ProjectLoader().load(document);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.nodes.size(), smallShapes + 1);
    auto *shape = dynamic_cast<GraphicsPLTShape *>(result.nodes.at(smallShapes / 2).shape);
    QVERIFY(shape);
    QCOMPARE(shape->polygonList().size(), 1);
    QCOMPARE(shape->polygonList().first(), zigzag);
}

QTEST_MAIN(TestLongTagTable)
#include "tst_longtagtable.moc"
