/*
 * Checks how drawing items are written to XML and read back. One group of tests saves an item,
 * loads the text into a differently built blank item and expects the second save to match the
 * first. The others feed hand-written or altered XML to loadFromXml and check which values are
 * accepted, which are replaced by a default and which make the element fail with a reason in
 * loadError. In the cases that check it, the reader must stop on the element's own end tag, since
 * a caller continues with the next sibling from there. The colour table set in initTestCase is
 * shared by all slots, and the one test that changes a setting removes it again.
 */
#include "TestEnvironment.h"

#include "drawBarcodeObj/GraphicsBarcode.h"
#include "drawQRcodeObj/GraphicsQRcode.h"
#include "drawEllipseObj/GraphicsBaseEllipseShape.h"
#include "drawLineObj/GraphicsBezier.h"
#include "drawLineObj/GraphicsLineItem.h"
#include "drawLineObj/GraphicsPolygonItem.h"
#include "drawRectObj/GraphicsBaseRectShape.h"
#include "drawdelayobj/GraphicsDelayShape.h"
#include "drawobj/GraphicsRectItem.h"
#include "drawobj/GraphicsShapeEllipseItem.h"
#include "services/CommonApi.h"
#include "services/ConfigSettings.h"
#include "vector/GraphicsPLTShape.h"
#include "zint/BarCode.h"

#include <QtTest>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>
#include <memory>

namespace {
// The helper adds no document start of its own, so the text can be placed inside another element,
// as load does.
QString save(GraphicsItem *item)
{
    QString out;
    QXmlStreamWriter w(&out);
    item->saveToXml(&w);
    return out;
}

// Loads the first element of xml into item; the reader must end on that element's end tag.
QXmlStreamReader::TokenType load(GraphicsItem *item, const QString &xml, QString *elementName = nullptr)
{
    QXmlStreamReader r(QStringLiteral("<canvas>") + xml + QStringLiteral("<after/></canvas>"));
    // The first call enters canvas, the second stops on the item's start tag, which is where
    // loadFromXml expects the reader.
    r.readNextStartElement();
    r.readNextStartElement();
    if (elementName)
        *elementName = r.name().toString();
    item->loadFromXml(&r);
    // The token has to be taken before the next read, which moves the reader on.
    const QXmlStreamReader::TokenType end = r.tokenType();
    // The next sibling must still be there: a reader that overran would have eaten it.
    r.readNextStartElement();
    // Invalid stands for a lost sibling, so a caller that compares with EndElement catches both a
    // wrong stop and an overrun.
    if (r.name() != QLatin1String("after"))
        return QXmlStreamReader::Invalid;
    // The return value of loadFromXml is not passed on. Tests that care whether an element was
    // refused drive the reader themselves.
    return end;
}

// Centred on the origin: 1500 x 800 runs from (-750, -400) to (750, 400).
QPainterPath rectPath(double w, double h)
{
    QPainterPath p;
    p.addRect(QRectF(-w / 2, -h / 2, w, h));
    return p;
}

// Attributes of xml whose value reads as a number, in document order, as "element/attribute".
QStringList numericFields(const QString &xml)
{
    QStringList fields;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        for (const QXmlStreamAttribute &a : r.attributes()) {
            // Anything that parses as a number counts, including flags such as "1" and layers such
            // as "3", so these fields get replaced in the non-finite test too.
            bool ok = false;
            (void)a.value().toDouble(&ok);
            if (ok)
                fields << r.name().toString() + QLatin1Char('/') + a.name().toString();
        }
    }
    return fields;
}

// xml with the value of its n-th numeric attribute (numericFields order) replaced.
QString withValue(const QString &xml, int n, const QString &value)
{
    QString out;
    QXmlStreamWriter w(&out);
    QXmlStreamReader r(xml);
    // Counts through the whole text and does not restart per element, which keeps n in step with
    // the index in numericFields.
    int seen = 0;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType t = r.readNext();
        // Only start tags, attributes and end tags are copied. That suffices here because the
        // fields under test are attributes.
        if (t == QXmlStreamReader::StartElement) {
            w.writeStartElement(r.name().toString());
            for (const QXmlStreamAttribute &a : r.attributes()) {
                bool ok = false;
                (void)a.value().toDouble(&ok);
                // The order of the operands matters: seen goes up only when the value is numeric.
                // Swapped, text attributes would be counted too and every later index would shift.
                const bool hit = ok && seen++ == n;
                w.writeAttribute(a.name().toString(), hit ? value : a.value().toString());
            }
        } else if (t == QXmlStreamReader::EndElement) {
            w.writeEndElement();
        }
    }
    return out;
}

// A fill whose three entries all differ, so that losing or merging one shows.
QList<fillParam> threeFills()
{
    QList<fillParam> f;
    for (int i = 0; i < 3; ++i) {
        // Starting from the default gives the fields not set below a defined value.
        fillParam p = fillParam::newShapeDefault();
        // Entries 0 and 2 are enabled and entry 1 is not. The spacings become 10.5, 11.5 and 12.5,
        // the angles 0, 30 and 60, and the layers "2", "3" and "4".
        p.enableFill = i != 1;
        p.dist = 10.5f + i;
        p.angle = 30 * i;
        p.index = i;
        p.useCustom = i == 2;
        p.speed = 500 + i;
        p.fillLayer = QString::number(i + 2);
        f.append(p);
    }
    return f;
}
}

// A slot ending in _data builds the rows for the slot of the same name. Rows that need an item
// carry factories instead of pointers, so each run makes its own item and a unique_ptr in the test
// owns it.
class TestShapeXml : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // QtTest runs initTestCase before the other slots and their data, so the table has its
        // four colours before the first item is built.
        CommonApi::GlobalItemColor = {Qt::black, Qt::red, Qt::green, Qt::blue};
    }

    void writeReadWriteGivesSameXml_data()
    {
        QTest::addColumn<std::function<GraphicsItem *()>>("make");
        // The blank is made with other constructor arguments or without content, so that matching
        // XML has to come from what the load restored and not from a shared starting state.
        QTest::addColumn<std::function<GraphicsItem *()>>("blank");

        QTest::newRow("rect") << std::function<GraphicsItem *()>([] {
            auto *s = new GraphicsBaseRectShape(true);
            // 1234.5678 has more digits than the six xmlReal keeps. Once rounded to 1234.57, the
            // value has to stay the same through reading and writing again.
            s->setWidthHeght(3000, 1234.5678);
            s->setFillParams(threeFills());
            s->setPos(2500.25, 1800);
            return s;
        }) << std::function<GraphicsItem *()>([] { return new GraphicsBaseRectShape(false); });
        QTest::newRow("ellipse") << std::function<GraphicsItem *()>([] {
            auto *s = new GraphicsBaseEllipseShape(true);
            // 450 degrees is a full turn plus a quarter, so the outline is neither a single closed
            // ring nor a plain arc.
            s->setAngle(450);
            s->setPos(100, 200);
            return s;
        }) << std::function<GraphicsItem *()>([] { return new GraphicsBaseEllipseShape(false); });
        // Shared by the three rows below, which works because GraphicsBezier can be passed as a
        // GraphicsPolygonItem.
        const auto points = [](GraphicsPolygonItem *s) {
            // Symmetric, so that the stroked hit area is centred on the points as well.
            s->addPoint(QPointF(0, 0));
            s->addPoint(QPointF(300.5, 0));
            s->addPoint(QPointF(300.5, 250));
            s->addPoint(QPointF(0, 250));
            // endPoint finishes the input. Its argument does not join the list, as the point count
            // in polygonDropsRepeatedLastPoint shows.
            s->endPoint(QPointF());
            s->updateCoordinate(true);
            return s;
        };
        QTest::newRow("polygon") << std::function<GraphicsItem *()>([=] { return points(new GraphicsPolygonItem); })
                                 << std::function<GraphicsItem *()>([] { return new GraphicsPolygonItem; });
        // Here and in the next row the blank gets the opposite flag, so the choice between curves
        // and straight pieces has to come from the XML.
        QTest::newRow("bezier") << std::function<GraphicsItem *()>([=] { return points(new GraphicsBezier(true)); })
                                << std::function<GraphicsItem *()>([] { return new GraphicsBezier(false); });
        QTest::newRow("polyline") << std::function<GraphicsItem *()>([=] { return points(new GraphicsBezier(false)); })
                                  << std::function<GraphicsItem *()>([] { return new GraphicsBezier(true); });
        QTest::newRow("line") << std::function<GraphicsItem *()>([] {
            auto *s = new GraphicsLineItem;
            s->addPoint(QPointF(-100, 5));
            s->addPoint(QPointF(400, 80));
            s->endPoint(QPointF());
            s->updateCoordinate(true);
            return s;
        }) << std::function<GraphicsItem *()>([] { return new GraphicsLineItem; });
        QTest::newRow("delay") << std::function<GraphicsItem *()>([] {
            auto *s = new GraphicsDelayShape(250, true);
            // A delay without a property element reports type 0, so a type that is written but not
            // read back would show as a difference.
            s->setType(1);
            return s;
        }) << std::function<GraphicsItem *()>([] { return new GraphicsDelayShape(0, false); });
        // One class serves all these kinds. The blank is given the same kind before loading, so
        // the rows do not test whether the kind itself is restored.
        for (int kind : {3, 4, 5, 6, 7, 8, 14}) {
            QTest::addRow("vector kind %d", kind) << std::function<GraphicsItem *()>([kind] {
                QPainterPath p = rectPath(1500, 800);
                // A second contour inside the first makes the outline a list of polygons and not
                // just one.
                p.addEllipse(QRectF(-200, -100, 300, 150));
                auto *s = new GraphicsPLTShape(QString(), true, p);
                s->setKind(kind);
                s->setProperty("round", 12.5);
                s->setIndexlayer(QStringLiteral("3"));
                s->setFillParams(threeFills());
                s->setArrayGrid(2, 3, 2000, 1500.5, 1);
                // Indexes count from 0, so column 1 and row 2 are the last cell of the 2 x 3 grid.
                // An offset list cut short by one entry would lose exactly this one.
                s->setArrayOffset(1, 2, 7, -3);
                // The rebuild follows the fill and grid setters so that the content reflects both.
                s->genItemByParam();
                // Power is left at its default because a power that was set does not come back,
                // see markParametersReadBackExceptPower.
                MARK_PARAM m;
                m.speed = 1234.5678;
                m.light = 2;
                s->setBaseParam(m);
                s->setPos(25000, 25000);
                return s;
            }) << std::function<GraphicsItem *()>([kind] {
                auto *s = new GraphicsPLTShape(QString(), false, QPainterPath());
                s->setKind(kind);
                // Only kind 4 needs the value on the blank. For the other kinds the source has it
                // and the blank does not, so their XML must match without it.
                if (kind == 4)
                    s->setProperty("round", 12.5);
                return s;
            });
        }
        // Codes with a caption, a reversed frame and copies: the record, the caption and the
        // shared blocks all come back.
        QTest::newRow("barcode") << std::function<GraphicsItem *()>([] {
            s_barCodeParam p;
            p.text = QStringLiteral("XML-128");
            p.bartype = BarCode::CODE128;
            p.reverse = true;
            auto *s = new GraphicsBarcode(p);
            // The caption fields are changed in the record that editBarParam hands out, and
            // setPBarParam gives that record back to the item.
            s_barCodeParam *r = s->editBarParam();
            r->textParam.type = 1;
            r->textParam.enableText = true;
            r->textParam.fontpath = QStringLiteral("DejaVuSans.ttf");
            s->setPBarParam(r);
            s->setIndexlayer(QStringLiteral("2"));
            s->setPos(1500.5, -300);
            return s;
        }) << std::function<GraphicsItem *()>([] { return new GraphicsBarcode(s_barCodeParam()); });
        for (int type : {0, 1, 2}) {
            // The three types share one set-up, with a caption, three fills and two copies side by
            // side, so that the shared blocks are written next to each kind of code.
            QTest::addRow("2-D code type %d", type) << std::function<GraphicsItem *()>([type] {
                qrCodeParam p;
                p.text = QStringLiteral("12345");
                p.type = type;
                auto *s = new GraphicsQRcode(p);
                qrCodeParam *r = s->editCodeParam();
                r->textParam.type = 1;
                r->textParam.size = 12;
                r->textParam.enableText = true;
                r->textParam.fontpath = QStringLiteral("DejaVuSans.ttf");
                s->setPCodeParam(r);
                s->setFillParams(threeFills());
                s->setArrayGrid(2, 1, 1200, 0, 0);
                s->genItemByParam();
                s->setPos(-700, 250.25);
                return s;
            }) << std::function<GraphicsItem *()>([] {
                qrCodeParam e;
                // With an empty text the blank brings no code content of its own.
                e.text.clear();
                return new GraphicsQRcode(e);
            });
        }
        QTest::newRow("plot file") << std::function<GraphicsItem *()>([] {
            // The outline comes from a plot file here. The blank names no file and has an empty
            // path, so whatever the second save needs must have come through the XML.
            auto *s = new GraphicsPLTShape(TestEnvironment::sourcePath(QStringLiteral("core/pltshape/shapes.plt")), true,
                                           QPainterPath());
            s->setFillParams(threeFills());
            s->setIndexlayer(QStringLiteral("3"));
            s->setPos(400, 300);
            return s;
        }) << std::function<GraphicsItem *()>([] { return new GraphicsPLTShape(QString(), false, QPainterPath()); });
    }

    void writeReadWriteGivesSameXml()
    {
        QFETCH(std::function<GraphicsItem *()>, make);
        QFETCH(std::function<GraphicsItem *()>, blank);
        // The factories return items the caller has to delete, hence the unique_ptr for both
        // source and loaded item.
        std::unique_ptr<GraphicsItem> source(make());
        const QString first = save(source.get());
        std::unique_ptr<GraphicsItem> loaded(blank());
        QCOMPARE(load(loaded.get(), first), QXmlStreamReader::EndElement);
        const QString second = save(loaded.get());
        // Comparing texts covers every field the writer emits without listing them. A field that
        // is not written at all goes unnoticed here, so separate tests below look at single
        // values.
        QCOMPARE(second, first);
    }

    void valuesUseTheFileFormats()
    {
        // Reals get six significant digits and switch to an exponent for large and small values,
        // like %g in printf. 1234.5678 becomes 1234.57, and 2500000, with seven digits before the
        // point, becomes 2.5e+06.
        QCOMPARE(GraphicsBaseShape::xmlReal(1234.5678), QStringLiteral("1234.57"));
        QCOMPARE(GraphicsBaseShape::xmlReal(0.5), QStringLiteral("0.5"));
        QCOMPARE(GraphicsBaseShape::xmlReal(0.00001), QStringLiteral("1e-05"));
        QCOMPARE(GraphicsBaseShape::xmlReal(2500000), QStringLiteral("2.5e+06"));
        QCOMPARE(GraphicsBaseShape::xmlFlag(true), QStringLiteral("1"));
        QCOMPARE(GraphicsBaseShape::xmlFlag(false), QStringLiteral("0"));

        QXmlStreamReader r(QStringLiteral("<e a=\"abc\" b=\"99999999999\" c=\"1.5\" d=\"true\" f=\"-2\"/>"));
        r.readNextStartElement();
        const QXmlStreamAttributes a = r.attributes();
        // Text and a missing attribute both give 0, so a caller cannot tell them from a written 0
        // by the result.
        QCOMPARE(GraphicsBaseShape::xmlToReal(a, QStringLiteral("a")), 0.0);
        QCOMPARE(GraphicsBaseShape::xmlToReal(a, QStringLiteral("missing")), 0.0);
        // 99999999999 is beyond the 2147483647 of a 32-bit int and "1.5" is no integer text. Both
        // give 0, not a clamped or cut-off number.
        QCOMPARE(GraphicsBaseShape::xmlToInt(a, QStringLiteral("b")), 0);
        QCOMPARE(GraphicsBaseShape::xmlToInt(a, QStringLiteral("c")), 0);
        // A flag is read as a number: "true" is not one and gives false, while "-2" is non-zero
        // and gives true.
        QCOMPARE(GraphicsBaseShape::xmlToFlag(a, QStringLiteral("d")), false);
        QCOMPARE(GraphicsBaseShape::xmlToFlag(a, QStringLiteral("f")), true);
    }

    void layerZeroOrEmptyReadsAsOne_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("layer");
        QTest::newRow("zero") << "m_indexlayer=\"0\"" << "1";
        QTest::newRow("empty") << "m_indexlayer=\"\"" << "1";
        // The property element is still written in this row, only without its attribute.
        QTest::newRow("missing") << "" << "1";
        QTest::newRow("other") << "m_indexlayer=\"7\"" << "7";
    }

    void layerZeroOrEmptyReadsAsOne()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, layer);
        GraphicsPLTShape s(QString(), false, QPainterPath());
        // Only the layer matters here, so the returned token is not looked at.
        load(&s, QStringLiteral("<plt><property %1/></plt>").arg(attribute));
        QCOMPARE(s.getIndexlayer(), layer);
    }

    // Regression: a real spacing of 0 in entry 0 was taken for the one-entry layout and wiped
    // entries 1 and 2.
    void zeroSpacingInEntryZeroKeepsOtherEntries()
    {
        GraphicsPLTShape s(QString(), false, QPainterPath());
        // Names with a digit belong to entries 0 to 2, those without one to the one-entry layout.
        // Both are present here and the numbered ones win, so neither the spacing 9 nor
        // enableFill="0" may show up in the result.
        load(&s, QStringLiteral("<plt><fill dist0=\"0\" enableFill0=\"1\" dist1=\"3\" enableFill1=\"1\" angle1=\"45\""
                                " dist2=\"4\" enableFill2=\"1\" fillLayer2=\"5\" dist=\"9\" enableFill=\"0\"/></plt>"));
        const QList<fillParam> f = s.getFillParams();
        QCOMPARE(f.size(), 3);
        // Spacing 0 is a value in its own right and does not mean that the numbered attributes are
        // absent.
        QCOMPARE(f.at(0).dist, 0.0f);
        QCOMPARE(f.at(1).dist, 3.0f);
        QCOMPARE(f.at(1).angle, 45.0);
        QVERIFY(f.at(1).enableFill);
        QCOMPARE(f.at(2).fillLayer, QStringLiteral("5"));
    }

    void oneEntryLayoutFillsAllThreeEntries()
    {
        GraphicsPLTShape s(QString(), false, QPainterPath());
        // Without numbered attributes the single entry is the source for all three.
        load(&s, QStringLiteral("<plt><fill dist=\"2.5\" type=\"1\" angle=\"30\" enableFill=\"1\" enableOutline=\"1\""
                                " indent=\"0.5\" index=\"2\" useCustom=\"1\"/></plt>"));
        const QList<fillParam> f = s.getFillParams();
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(f.at(i).dist, 2.5f);
            QCOMPARE(f.at(i).angle, 30.0);
            QCOMPARE(f.at(i).index, 2);
            // The switch is the exception to the spreading: entries 1 and 2 take over the values
            // but stay off, so the shape is not filled three times.
            QCOMPARE(f.at(i).enableFill, i == 0);
        }
        QVERIFY(f.at(0).useCustom);
    }

    void ellipseKeepsEntryZeroAndSize()
    {
        GraphicsBaseEllipseShape e(true);
        QList<fillParam> f = threeFills();
        e.setFillParams(f);
        e.setWidthHeght(900, 300);
        // Built with the flag off and without a size, so 900 x 300 can only come from the XML.
        GraphicsBaseEllipseShape back(false);
        load(&back, save(&e));
        QCOMPARE(back.width(), e.width());
        QCOMPARE(back.height(), e.height());
        const QList<fillParam> g = back.getFillParams();
        QCOMPARE(g.at(0).dist, f.at(0).dist);
        // Entry 1 went in with spacing 11.5 and comes back with the 10.5 of entry 0, and entry 2
        // went in enabled and comes back off. That is the one-entry layout at work, so an ellipse
        // keeps just its first fill.
        QCOMPARE(g.at(1).dist, f.at(0).dist);
        QVERIFY(!g.at(1).enableFill && !g.at(2).enableFill);
    }

    void arrayOffsetsAreReadByPosition()
    {
        GraphicsPLTShape s(QString(), false, QPainterPath());
        // The grid has 2 columns and 3 rows. A data element holds one column, and the number in an
        // attribute name is the row.
        const QString xml = QStringLiteral(
            "<plt><array m_array_cols=\"2\" m_array_rows=\"3\" m_array_col_margin=\"100\" m_array_row_margin=\"50\""
            " m_array_mode=\"0\"><array_offset><data0 x0=\"1\" y0=\"2\" x2=\"5\" y2=\"6\"/><dataX x0=\"9\"/>"
            "</array_offset></array></plt>");
        QCOMPARE(load(&s, xml), QXmlStreamReader::EndElement);
        QCOMPARE(s.arrayCols(), 2);
        QCOMPARE(s.arrayRows(), 3);
        const QString out = save(&s);
        // The absent x1 and y1 read as 0, and the 5 and 6 stay in row 2 instead of moving up into
        // the gap.
        QVERIFY2(out.contains(QLatin1String("<data0 x0=\"1\" y0=\"2\" x1=\"0\" y1=\"0\" x2=\"5\" y2=\"6\"/>")), qPrintable(out));
        // The 9 in dataX does not reach column 1, which is written out with zeros for its three
        // rows.
        QVERIFY2(out.contains(QLatin1String("<data1 x0=\"0\" y0=\"0\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\"/>")), qPrintable(out));
    }

    void malformedBlocksStayInsideTheirElement_data()
    {
        // Rows end with a property element that sets layer 4 after the broken block. Reading that
        // layer proves that the reader left the block at the right place.
        QTest::addColumn<QString>("xml");
        QTest::newRow("array without offsets") << "<plt><array m_array_cols=\"1\" m_array_rows=\"1\"/><property m_indexlayer=\"4\"/></plt>";
        QTest::newRow("fewer offset columns") << "<plt><array m_array_cols=\"3\" m_array_rows=\"1\"><array_offset/></array><property m_indexlayer=\"4\"/></plt>";
        // The product would be 4e18, far past an int. Counts of this size must not be multiplied
        // in 32 bits or used to reserve memory.
        QTest::newRow("huge array") << "<plt><array m_array_cols=\"2000000000\" m_array_rows=\"2000000000\"><array_offset/></array><property m_indexlayer=\"4\"/></plt>";
        // The lengths claim 99 polygons and 2147483647 points, but one polygon with one point
        // follows. Reading has to go by what is there.
        QTest::newRow("short polygon list") << "<plt><param><data path=\"\"/><data1 len=\"99\"><data0 len=\"2147483647\" x0=\"1\" y0=\"1\"/></data1></param><property m_indexlayer=\"4\"/></plt>";
        QTest::newRow("param without data") << "<plt><param width=\"5\"/><property m_indexlayer=\"4\"/></plt>";
    }

    void malformedBlocksStayInsideTheirElement()
    {
        QFETCH(QString, xml);
        GraphicsPLTShape s(QString(), false, QPainterPath());
        QCOMPARE(load(&s, xml), QXmlStreamReader::EndElement);
        QCOMPARE(s.getIndexlayer(), QStringLiteral("4"));
        // The largest grid a row may leave behind is 3 x 1, so this also shows that the huge
        // counts were not taken over.
        QVERIFY(s.arrayCols() * s.arrayRows() <= 3);
    }

    // Every number the writers put into an element, replaced by one that is not finite, refuses
    // the element with a reason naming the element and the field, and leaves the reader on the
    // element's end tag.
    void nonFiniteNumberRefusesTheElement_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("field");
        QTest::addColumn<std::function<GraphicsItem *()>>("blank");

        using Make = std::function<GraphicsItem *()>;
        // The name is just the row label. make builds the item that gets saved, blank the one that
        // the altered text is loaded into.
        struct Kind
        {
            const char *name;
            Make make;
            Make blank;
        };
        const auto polygonOf = [](GraphicsPolygonItem *s) {
            s->addPoint(QPointF(0, 0));
            s->addPoint(QPointF(300, 0));
            s->addPoint(QPointF(300, 250));
            s->endPoint(QPointF());
            s->updateCoordinate(true);
            return s;
        };
        // Fills and array grids are set on several items so that their writers emit those blocks
        // too. Each number in them then gets rows of its own.
        const QList<Kind> kinds = {
            {"rect", [] {
                 auto *s = new GraphicsBaseRectShape(true);
                 s->setFillParams(threeFills());
                 s->setArrayGrid(2, 2, 2000, 1500, 0);
                 s->genItemByParam();
                 return s;
             }, [] { return new GraphicsBaseRectShape(false); }},
            {"ellipse", [] {
                 auto *s = new GraphicsBaseEllipseShape(true);
                 s->setArrayGrid(1, 2, 2000, 1500, 0);
                 s->setAngle(450);
                 return s;
             }, [] { return new GraphicsBaseEllipseShape(false); }},
            {"plt", [] {
                 auto *s = new GraphicsPLTShape(QString(), true, rectPath(100, 50));
                 s->setFillParams(threeFills());
                 s->setArrayGrid(2, 1, 2000, 1500, 1);
                 s->genItemByParam();
                 return s;
             }, [] { return new GraphicsPLTShape(QString(), false, QPainterPath()); }},
            {"roundrect", [] {
                 auto *s = new GraphicsPLTShape(QString(), true, rectPath(100, 50));
                 s->setKind(4);
                 s->setProperty("round", 0.25);
                 return s;
             }, [] {
                 auto *s = new GraphicsPLTShape(QString(), false, QPainterPath());
                 s->setKind(4);
                 return s;
             }},
            {"polygon", [=] { return polygonOf(new GraphicsPolygonItem); }, [] { return new GraphicsPolygonItem; }},
            {"bezier", [=] { return polygonOf(new GraphicsBezier(true)); }, [] { return new GraphicsBezier(true); }},
            {"line", [] {
                 auto *s = new GraphicsLineItem;
                 s->addPoint(QPointF(-100, 5));
                 s->addPoint(QPointF(400, 80));
                 s->endPoint(QPointF());
                 s->updateCoordinate(true);
                 return s;
             }, [] { return new GraphicsLineItem; }},
            {"delay", [] { return new GraphicsDelayShape(250, true); }, [] { return new GraphicsDelayShape(0, false); }},
            {"roundrect item", [] { return new GraphicsRectItem(QRect(0, 0, 100, 50), true); },
             [] { return new GraphicsRectItem(QRect(0, 0, 1, 1)); }},
            {"ellipse item", [] { return new GraphicsShapeEllipseItem(QRect(-50, -25, 100, 50)); },
             [] { return new GraphicsShapeEllipseItem(QRect(0, 0, 1, 1)); }},
        };
        for (const Kind &kind : kinds) {
            std::unique_ptr<GraphicsItem> source(kind.make());
            const QString xml = save(source.get());
            const QStringList fields = numericFields(xml);
            // The rows come from the saved text, so an item that wrote almost no numbers would
            // produce almost no rows and the test would pass without checking much.
            QVERIFY2(fields.size() >= 3, kind.name);
            QXmlStreamReader root(xml);
            root.readNextStartElement();
            // The element name is taken from the text because the label may differ from it, as
            // with "roundrect item".
            const QString element = root.name().toString();
            for (int n = 0; n < fields.size(); ++n) {
                // QString parses these three words as valid doubles. They are therefore not
                // malformed text, which reads as 0, and have to be refused by a check of their
                // own.
                for (const char *value : {"nan", "inf", "-inf"}) {
                    // Labels keep the element, as in "param/width", while the field column takes
                    // the part after the slash, since that is what the message has to name.
                    QTest::addRow("%s %s=%s", kind.name, qPrintable(fields.at(n)), value)
                        << withValue(xml, n, QLatin1String(value)) << element
                        << fields.at(n).section(QLatin1Char('/'), 1) << kind.blank;
                }
            }
        }
    }

    void nonFiniteNumberRefusesTheElement()
    {
        QFETCH(QString, xml);
        QFETCH(QString, element);
        QFETCH(QString, field);
        QFETCH(std::function<GraphicsItem *()>, blank);
        std::unique_ptr<GraphicsItem> item(blank());
        // No wrapper element is used, because this test needs the return value and the error text
        // that load does not hand on.
        QXmlStreamReader r(xml);
        r.readNextStartElement();
        QVERIFY(!item->loadFromXml(&r));
        QCOMPARE(r.tokenType(), QXmlStreamReader::EndElement);
        // The token check alone would also accept the end tag of a nested element, so the name has
        // to match as well.
        QCOMPARE(r.name().toString(), element);
        const QString why = item->loadError();
        QVERIFY2(why.contains(element + QLatin1String(" element")), qPrintable(why));
        // The spaces around the field keep a short name such as x from matching inside another
        // word of the message.
        QVERIFY2(why.contains(QLatin1Char(' ') + field + QLatin1Char(' ')), qPrintable(why));
    }

    void numbersOutsideTheirFieldRefuseTheElement_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("loads");
        // Several fields come with a value past the limit and one that still loads, so a limit
        // that moves either way fails a row.
        QTest::newRow("far position") << "<plt x=\"1e9\"/>" << "x" << false;
        // The bound itself still loads, and the minus sign shows that it holds below zero as well.
        QTest::newRow("position at the bound") << "<plt x=\"-1e8\"/>" << "x" << true;
        QTest::newRow("negative size") << "<plt><param width=\"-5\"/></plt>" << "width" << false;
        QTest::newRow("power above 100 percent") << "<plt POWER_MAX=\"101\"/>" << "POWER_MAX" << false;
        QTest::newRow("full power") << "<plt POWER_MAX=\"100\"/>" << "POWER_MAX" << true;
        QTest::newRow("negative speed") << "<plt SPEED=\"-1\"/>" << "SPEED" << false;
        // A code of 7 loads and 4096 does not, so the range is wider than the values used
        // elsewhere in these tests.
        QTest::newRow("light source code 7") << "<plt BLUE_LIGHT=\"7\"/>" << "BLUE_LIGHT" << true;
        QTest::newRow("light source past any code") << "<plt BLUE_LIGHT=\"4096\"/>" << "BLUE_LIGHT" << false;
        QTest::newRow("layer past the table") << "<plt><property m_indexlayer=\"70000\"/></plt>" << "m_indexlayer" << false;
        QTest::newRow("negative layer") << "<plt><property m_indexlayer=\"-2\"/></plt>" << "m_indexlayer" << false;
        // The range applies to numeric text. A layer that is not a number is not measured against
        // it.
        QTest::newRow("layer name kept") << "<plt><property m_indexlayer=\"pen\"/></plt>" << "m_indexlayer" << true;
        // 360000 / 360 is 1000 turns and is refused, while the 100 turns of the next row load,
        // also when negative.
        QTest::newRow("rotation of a thousand turns") << "<plt><property m_rotate=\"360000\"/></plt>" << "m_rotate" << false;
        QTest::newRow("rotation of a hundred turns") << "<plt><property m_rotate=\"-36000\"/></plt>" << "m_rotate" << true;
        QTest::newRow("unknown fill pattern") << "<plt><fill index1=\"9\"/></plt>" << "index1" << false;
        QTest::newRow("fill layer past the table") << "<plt><fill fillLayer2=\"1e6\"/></plt>" << "fillLayer2" << false;
        // A written 0 is refused, whereas text that is no number ends up as one column, see
        // malformedNumbersStillReadAsZero.
        QTest::newRow("no copies") << "<plt><array m_array_cols=\"0\" m_array_rows=\"1\"/></plt>" << "m_array_cols" << false;
        // xmlToInt would turn this value into 0, so a plain read could not tell that the count was
        // too large.
        QTest::newRow("count past int") << "<plt><array m_array_cols=\"99999999999\"/></plt>" << "m_array_cols" << false;
        QTest::newRow("far array offset") << "<plt><array m_array_cols=\"1\" m_array_rows=\"2\"><array_offset>"
                                             "<data0 x0=\"0\" y1=\"5e8\"/></array_offset></array></plt>" << "y1" << false;
        // The margin alone is far below 1e8. The last of 1000 copies lands at 999 * -200000 =
        // -199800000, though, so the bound has to be checked on the laid-out position.
        QTest::newRow("copies laid out past the bound") << "<plt><array m_array_cols=\"1000\" m_array_rows=\"1\""
                                                          " m_array_col_margin=\"-200000\"/></plt>" << "m_array_col_margin" << false;
        QTest::newRow("negative point count") << "<plt><param><data/><data1 len=\"-1\"/></param></plt>" << "len" << false;
        // 360000000 / 360 gives a million turns. The 450 degrees used in other tests are well
        // within what loads.
        QTest::newRow("ellipse of a million turns") << "<ellipse><property m_angle=\"360000000\"/></ellipse>" << "m_angle" << false;
        // 30 days in milliseconds, which is also more than a 32-bit int can hold.
        QTest::newRow("delay of a month") << "<delay><property delayTime=\"2592000000\"/></delay>" << "delayTime" << false;
        QTest::newRow("corner ratio above one") << "<roundrect rx=\"3\"/>" << "rx" << false;
    }

    void numbersOutsideTheirFieldRefuseTheElement()
    {
        QFETCH(QString, xml);
        QFETCH(QString, field);
        QFETCH(bool, loads);
        std::unique_ptr<GraphicsItem> item;
        // The root name in the row picks the class to load into, and any other root goes to
        // GraphicsPLTShape. A row for a new element type needs its own branch here.
        if (xml.startsWith(QLatin1String("<ellipse")))
            item = std::make_unique<GraphicsBaseEllipseShape>(false);
        else if (xml.startsWith(QLatin1String("<delay")))
            item = std::make_unique<GraphicsDelayShape>(0, false);
        else if (xml.startsWith(QLatin1String("<roundrect")))
            item = std::make_unique<GraphicsRectItem>(QRect(0, 0, 1, 1));
        else
            item = std::make_unique<GraphicsPLTShape>(QString(), false, QPainterPath());
        QXmlStreamReader r(xml);
        r.readNextStartElement();
        QCOMPARE(item->loadFromXml(&r), loads);
        // Checked for both outcomes: a refused element is read to its end just like an accepted
        // one.
        QCOMPARE(r.tokenType(), QXmlStreamReader::EndElement);
        if (loads) {
            // The error text has to stay empty after a successful load, or a caller that looks at
            // it would report a failure.
            QCOMPARE(item->loadError(), QString());
        } else {
            QVERIFY2(item->loadError().contains(QLatin1Char(' ') + field + QLatin1Char(' ')), qPrintable(item->loadError()));
        }
    }

    void frameTransformSendingTheOutlineToInfinityRefusesTheElement_data()
    {
        QTest::addColumn<QString>("matrix");
        QTest::addColumn<bool>("loads");
        // Missing "m_m33" reads as 0: every point's weight is then 0 (this made a non-finite outline).
        QTest::newRow("weight attribute missing") << "m_m11=\"1\" m_m22=\"1\"" << false;
        // The weight of a point is 0.001 * x + 1 here. At x = 10 it is 1.01, so that x maps to
        // about 9.9 and the outline stays finite.
        QTest::newRow("projective frame kept") << "m_m11=\"1\" m_m22=\"1\" m_m13=\"0.001\" m_m33=\"1\"" << true;
        QTest::newRow("plain frame") << "m_m11=\"2\" m_m22=\"1\" m_m33=\"1\"" << true;
    }

    void frameTransformSendingTheOutlineToInfinityRefusesTheElement()
    {
        QFETCH(QString, matrix);
        QFETCH(bool, loads);
        GraphicsPLTShape s(QString(), false, QPainterPath());
        // A 10 x 10 square given as points, with the matrix attributes on the root element. The
        // same outline is used for each matrix.
        QXmlStreamReader r(QStringLiteral("<plt %1><param><data path=\"\"/><data1 len=\"1\">"
                                          "<data0 len=\"4\" x0=\"0\" y0=\"0\" x1=\"10\" y1=\"0\" x2=\"10\" y2=\"10\""
                                          " x3=\"0\" y3=\"10\"/></data1></param></plt>").arg(matrix));
        r.readNextStartElement();
        QCOMPARE(s.loadFromXml(&r), loads);
        if (!loads) {
            // What a refused element leaves in the item is not defined by this test, so it returns
            // before looking at the polygons.
            QVERIFY2(s.loadError().contains(QLatin1String("not finite")), qPrintable(s.loadError()));
            return;
        }
        for (const QPolygonF &poly : s.getListPolygon())
            for (const QPointF &pt : poly)
                QVERIFY(std::isfinite(pt.x()) && std::isfinite(pt.y()));
    }

    // Non-numeric text keeps reading as 0, as files always have.
    void malformedNumbersStillReadAsZero()
    {
        GraphicsPLTShape s(QString(), false, QPainterPath());
        QXmlStreamReader r(QStringLiteral("<plt x=\"abc\" SPEED=\"fast\"><property m_rotate=\"\"/>"
                                          "<array m_array_cols=\"many\"/></plt>"));
        // Three kinds of unreadable value: plain words, an empty string, and a word where a count
        // belongs.
        r.readNextStartElement();
        QVERIFY(s.loadFromXml(&r));
        QCOMPARE(s.pos().x(), 0.0);
        QCOMPARE(s.getBaseParam().speed, 0.0);
        // The count reads as 0, and the item still ends up with one column.
        QCOMPARE(s.arrayCols(), 1);
    }

    void arrayAboveTheCopyLimitIsRefused()
    {
        GraphicsPLTShape s(QString(), false, QPainterPath());
        // 1001 * 1000 is 1001000. The next test loads exactly 1000000 copies, which pins the limit
        // between the two.
        QString xml = QStringLiteral("<plt><array m_array_cols=\"1001\" m_array_rows=\"1000\"/></plt>");
        QXmlStreamReader r(xml);
        r.readNextStartElement();
        QVERIFY(!s.loadFromXml(&r));
        QVERIFY2(s.loadError().contains(QLatin1String("1001 x 1000 copies")), qPrintable(s.loadError()));
        // The refused counts are not kept, and the item still has its single copy.
        QCOMPARE(s.arrayCols() * s.arrayRows(), 1);
    }

    // A 1,000 x 1,000 array is under the copy limit: filled, its points decide. The array panel
    // makes it, so it opens again: kept without content, saved as it was read.
    void filledMillionCopyArrayIsKeptWithoutContent()
    {
        GraphicsPLTShape small(QString(), true, rectPath(100, 50));
        QList<fillParam> f = small.getFillParams();
        f[0].enableFill = true;
        f[0].dist = 2;
        small.setFillParams(f);
        small.genItemByParam();
        // Over 50 fill points in one copy means over 50 million for the whole array, enough to
        // exceed the limit on points.
        QVERIFY(small.fillPoints().size() > 50);
        QString xml = save(&small);
        // The counts are changed in the saved text, so the test itself does not have to build a
        // million copies.
        xml.replace(QLatin1String("m_array_cols=\"1\""), QLatin1String("m_array_cols=\"1000\""));
        xml.replace(QLatin1String("m_array_rows=\"1\""), QLatin1String("m_array_rows=\"1000\""));
        GraphicsPLTShape back(QString(), false, QPainterPath());
        QXmlStreamReader r(xml);
        r.readNextStartElement();
        // The expectation must be set before the load. QtTest then fails the test if the warning
        // does not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("1000 x 1000 copies .* kept without content"));
        // Dropping the content is not a refusal: the load succeeds, and keptWithoutContent tells
        // the two cases apart.
        QVERIFY2(back.loadFromXml(&r), qPrintable(back.loadError()));
        QVERIFY(back.keptWithoutContent());
        QVERIFY(back.getListPolygon().isEmpty());
        QVERIFY(back.fillPoints().isEmpty());
        // The counts survive even though no polygon or fill point was made, so the array is not
        // reduced to a single copy.
        QCOMPARE(back.arrayCols(), 1000);
        QCOMPARE(back.arrayRows(), 1000);
    }

    void arrayPointsBoundIsASetting_data()
    {
        // Added to the exact number of points in the array, so the two rows lie one point apart on
        // either side of the limit.
        QTest::addColumn<int>("slack");
        QTest::addColumn<bool>("loads");
        QTest::newRow("at the bound") << 0 << true;
        QTest::newRow("one point over: kept without content") << -1 << false;
    }

    void arrayPointsBoundIsASetting()
    {
        QFETCH(int, slack);
        QFETCH(bool, loads);
        GraphicsPLTShape single(QString(), true, rectPath(100, 50));
        QList<fillParam> f = single.getFillParams();
        f[0].enableFill = true;
        f[0].dist = 5;
        single.setFillParams(f);
        single.genItemByParam();
        // One copy costs its fill points plus the points of its polygons, and both must be counted
        // to hit the limit exactly.
        qint64 points = single.fillPoints().size();
        for (const QPolygonF &p : single.getListPolygon())
            points += p.size();

        GraphicsPLTShape grid(QString(), true, rectPath(100, 50));
        grid.setFillParams(f);
        // 20 * 30 makes 600 copies. The shape and the fills are those of the single copy, so the
        // total is 600 times its points.
        grid.setArrayGrid(20, 30, 200, 100, 0);
        grid.genItemByParam();
        const QString xml = save(&grid);

        ConfigSettings limits(QStringLiteral("limits.ini"));
        // With slack 0 the limit equals the total and the array loads in full. With -1 the total
        // is one point too many.
        limits.Set(QStringLiteral("load"), QStringLiteral("maxArrayPoints"), 600 * points + slack);
        GraphicsPLTShape back(QString(), false, QPainterPath());
        QXmlStreamReader r(xml);
        r.readNextStartElement();
        if (!loads)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("20 x 30 copies .* kept without content"));
        const bool loaded = back.loadFromXml(&r);
        // Removed before the first check, because a failing QVERIFY returns at once and would
        // leave the limit in place for later tests.
        limits.Remove(QStringLiteral("load"), QStringLiteral("maxArrayPoints"));
        QVERIFY2(loaded, qPrintable(back.loadError()));
        QCOMPARE(back.keptWithoutContent(), !loads);
        if (loads) {
            // Content is counted and not compared point by point: each copy brings its own
            // polygons and fill points.
            QCOMPARE(back.getListPolygon().size(), 600 * single.getListPolygon().size());
            QCOMPARE(back.fillPoints().size(), 600 * single.fillPoints().size());
        } else {
            QVERIFY(back.getListPolygon().isEmpty());
            // An item kept without content writes back the text it was read from, so saving a
            // drawing does not lose the array.
            QCOMPARE(save(&back), xml);
        }
    }

    void markParametersReadBackExceptPower()
    {
        GraphicsPLTShape s(QString(), true, rectPath(100, 100));
        // The values differ from one another, so a mix-up between two fields would show.
        MARK_PARAM m;
        m.speed = 777;
        m.power = 12;
        m.pluse = 3;
        m.light = 0;
        s.setBaseParam(m);
        const QString xml = save(&s);
        // The order of the attributes is part of the format here, not just their presence.
        QVERIFY(xml.indexOf(QLatin1String("PLUSE")) < xml.indexOf(QLatin1String("FREQ")));
        GraphicsPLTShape back(QString(), false, QPainterPath());
        load(&back, xml);
        QCOMPARE(back.getBaseParam().speed, 777.0);
        QCOMPARE(back.getBaseParam().pluse, 3.0);
        QCOMPARE(back.getBaseParam().light, 0);
        // The 12 that was set is not taken over, and the loaded item reports 50.
        QCOMPARE(back.getBaseParam().power, 50.0);
    }

    void delayWithoutPropertyKeepsDefaults()
    {
        GraphicsDelayShape d(0, false);
        // The property sits inside another element. Only a property directly below the item's own
        // element counts, so the 9 must be skipped along with its parent.
        QCOMPARE(load(&d, QStringLiteral("<delay><other><property delayTime=\"9\"/></other></delay>")),
                 QXmlStreamReader::EndElement);
        QCOMPARE(d.delayTime(), 0);
        QCOMPARE(d.getType(), 0);
    }

    void rectangleDefaultsAndDuplicate()
    {
        GraphicsBaseRectShape r(true);
        QCOMPARE(r.width(), 1500.0);
        QCOMPARE(r.height(), 1500.0);
        r.setWidthHeght(3000, 1000);
        r.genItemByParam(); // a rebuild keeps the size
        // Rounded because the rebuild may leave a small fraction in the size.
        QCOMPARE(qRound(r.width()), 3000);
        r.setFillParams(threeFills());
        // The duplicate belongs to the caller. The cast relies on duplicate returning an item of
        // the same class as the original.
        std::unique_ptr<GraphicsBaseRectShape> copy(static_cast<GraphicsBaseRectShape *>(r.duplicate()));
        QCOMPARE(qRound(copy->width()), 3000);
        QCOMPARE(qRound(copy->height()), 1000);
        const QList<fillParam> f = copy->getFillParams();
        QCOMPARE(f.at(0).dist, r.getFillParams().at(0).dist);
        // Only entry 0 is carried over. Entry 1 had spacing 11.5 and has the default again in the
        // copy.
        QCOMPARE(f.at(1).dist, fillParam::newShapeDefault().dist);
    }

    void ellipseAngles_data()
    {
        // A full turn gives one closed ring and two turns give two, while a part of a turn stays
        // open.
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("subpaths");
        QTest::addColumn<bool>("closed");
        QTest::newRow("360") << 360 << 1 << true;
        QTest::newRow("720") << 720 << 2 << true;
        QTest::newRow("90") << 90 << 1 << false;
    }

    void ellipseAngles()
    {
        QFETCH(int, angle);
        QFETCH(int, subpaths);
        QFETCH(bool, closed);
        GraphicsBaseEllipseShape e(true);
        // The width without any size set. The quarter arc below spans half of it in each
        // direction, 250.
        QCOMPARE(qRound(e.width()), 500);
        e.setAngle(angle);
        const QList<QPolygonF> polys = e.getListPolygon();
        QCOMPARE(polys.size(), subpaths);
        QCOMPARE(polys.first().isClosed(), closed);
        if (angle == 90) {
            // A quarter arc from the right-middle point down to the bottom-middle point.
            QCOMPARE(qRound(e.width()), 250);
            QCOMPARE(qRound(e.height()), 250);
        }
    }

    void ellipseJoinsHatchLinesForBowPatterns()
    {
        GraphicsBaseEllipseShape e(true);
        // Exactly one entry is switched on below, so the fill points counted there come from that
        // one alone.
        QList<fillParam> f = {fillParam::newShapeDefault(), fillParam::newShapeDefault(), fillParam::newShapeDefault()};
        f[0].enableFill = true;
        f[0].index = 2;
        f[0].dist = 100;
        f[0].angle = 0;
        e.setFillParams(f);
        e.genItemByParam();
        const int hatch = int(e.fillPoints().size() / 2);
        // Fill points come in pairs, one pair for each hatch line. With a single line, 2 * n - 1
        // is also 1, so several are needed to tell the two patterns apart.
        QVERIFY(hatch >= 3);
        // With index 2, n hatch lines get n - 1 joining lines between them: 5 hatch lines would
        // make 9 painted lines.
        QCOMPARE(e.hatchPaintLines().size(), 2 * hatch - 1);
        // Pattern 0 leaves the hatch lines unjoined, so the painted lines are just the pairs.
        f[0].index = 0;
        e.setFillParams(f);
        e.genItemByParam();
        QCOMPARE(e.hatchPaintLines().size(), int(e.fillPoints().size() / 2));
    }

    void polygonDropsRepeatedLastPoint()
    {
        GraphicsPolygonItem p;
        // The item has handles before any point is added, so the test counts the increase and not
        // the total.
        const int before = int(p.handles().size());
        for (const QPointF &pt : {QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(100, 100)})
            p.addPoint(pt);
        p.endPoint(QPointF());
        QCOMPARE(p.points().size(), 3);
        // One handle for each point that is kept. The dropped fourth point must not leave its
        // handle behind.
        QCOMPARE(int(p.handles().size()), before + 3);

        // With only two points the repeated one stays, since dropping it would leave a single
        // point.
        GraphicsPolygonItem two;
        two.addPoint(QPointF(5, 5));
        two.addPoint(QPointF(5, 5));
        two.endPoint(QPointF());
        QCOMPARE(two.points().size(), 2);
    }

    void bezierTakesPointsThreeAtATime()
    {
        GraphicsBezier b(true);
        for (int i = 0; i < 5; ++i)
            b.addPoint(QPointF(i * 10, (i % 2) * 10));
        const QPainterPath path = b.getBezierPath();
        // The first point starts the path (1 element), the next three form one cubic (3 elements),
        // and the fifth, too few for another cubic, becomes a line (1 element).
        QCOMPARE(path.elementCount(), 1 + 3 + 1);
        QCOMPARE(path.elementAt(1).type, QPainterPath::CurveToElement);
        QCOMPARE(path.elementAt(4).type, QPainterPath::LineToElement);
    }

    void flatPolylineStretchesOnlyAlongItsLength()
    {
        GraphicsBezier b(false);
        b.addPoint(QPointF(0, 0));
        b.addPoint(QPointF(200, 0));
        b.endPoint(QPointF());
        // Moves the points so that they are centred on the origin: (0, 0) and (200, 0) become
        // (-100, 0) and (100, 0), which puts the fixed point below on the left end.
        b.updateCoordinate(true);
        // The left end stays put and the right end goes to -100 + 200 * 2 = 300. The line has no
        // height, so the factor 3 must leave y at 0.
        b.stretch(5, 2.0, 3.0, QPointF(-100, 0));
        const QList<QPointF> pts = b.points();
        QCOMPARE(pts.at(0), QPointF(-100, 0));
        QCOMPARE(pts.at(1), QPointF(300, 0));
    }

    void lineHitAreaReachesFortyUnits()
    {
        GraphicsLineItem l;
        l.addPoint(QPointF(0, 0));
        l.addPoint(QPointF(1000, 0));
        l.endPoint(QPointF());
        // Tested at the middle of the line, away from any effect of its ends. The outline has no
        // width of its own, so the reach comes from the hit area alone.
        QVERIFY(l.shape().contains(QPointF(500, 39)));
        QVERIFY(!l.shape().contains(QPointF(500, 45)));
        // The two points add a handle each to nine others.
        QCOMPARE(l.handleCount(), 2 + 9);
    }
};

VARNEX_TEST_MAIN(TestShapeXml)
#include "tst_shapexml.moc"
