/*
 * Checks that barcode and 2-D code elements survive their XML form, and that hand-written XML
 * loads with the expected values. A round trip saves a shape, loads the bytes into a default-built
 * shape, compares selected fields and then compares a second save byte for byte with the first.
 * That last step catches written values that no single check names. The final test runs a whole
 * document through ProjectLoader and reads the symbols back from their outlines. The tests build
 * their own shapes, so they do not depend on one another.
 */
#include "CodeDecoding.h"
#include "TestEnvironment.h"

#include "drawBarcodeObj/GraphicsBarcode.h"
#include "drawQRcodeObj/GraphicsQRcode.h"
#include "drawscene/DrawScene.h"
#include "project/ProjectLoader.h"
#include "zint/BarCode.h"

#include <QApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtTest>

namespace {

// The writer fills the local array directly, so the result holds what saveToXml() wrote and
// nothing added here, not even an XML declaration.
template<typename Shape>
QByteArray save(Shape &shape)
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    shape.saveToXml(&w);
    return bytes;
}

template<typename Shape>
bool load(Shape &shape, const QByteArray &bytes)
{
    QXmlStreamReader r(bytes);
    // A fresh reader stands before the document's start; loadFromXml() is handed one already
    // standing on the shape's own start tag.
    r.readNextStartElement();
    return shape.loadFromXml(&r);
}

// Builds a rule whose side lists are keyed by position in textList: the serial number is entry 1,
// the date entry 2 and the network variable entry 3. The random entry has key 5, beyond the four
// text entries 0 to 3.
s_textRule richRule()
{
    s_textRule rule;
    rule.textList = {{{FixText, QStringLiteral("LOT-")}}, {{SerialNumber, QStringLiteral("0007")}},
                     {{Date, QStringLiteral("2026")}}, {{Console, QStringLiteral("n")}}};
    s_serialNumber serial;
    serial.start = 1;
    serial.end = 999;
    serial.current = 7;
    serial.step = 2;
    serial.bits = 4;
    serial.cycle = true;
    serial.bcut = true;
    rule.serialList.insert(1, serial);
    s_datetime date;
    date.value = QStringLiteral("yyyy");
    date.offsetDay = 3;
    rule.dateList.insert(2, date);
    s_netRead net;
    // The blank in the middle has to come back as an entry of its own. The barcode test compares
    // the whole list, so a loader that dropped blanks would return two values instead of three and
    // fail.
    net.value = {QStringLiteral("a"), QString(), QStringLiteral("b")};
    net.current = 1;
    net.var = QStringLiteral("v");
    rule.netlist.insert(3, net);
    rule.randList.insert(5, QStringLiteral("r"));
    return rule;
}

} // namespace

class TestCodeElements : public QObject
{
    Q_OBJECT
private slots:
    // save → load → save gives the same element, rule lists and caption included.
    void barcodeElementRoundTrips()
    {
        s_barCodeParam p;
        p.text = QStringLiteral("LOT-0007");
        p.type = 3;
        p.bartype = BarCode::CODE128;
        p.reverse = true;
        // More digits than the file keeps: six significant digits are written, so the loaded value
        // is expected to be 12.3457.
        p.LRWidth = 12.3456789;
        p.TBWidth = 20;
        p.textRule = richRule();
        GraphicsBarcode shape(p);
        // A new barcode starts with an SHX caption; the caption kind is chosen afterwards.
        s_barCodeParam *record = shape.editBarParam();
        record->textParam.type = 1;
        record->textParam.enableText = true;
        record->textParam.fontpath = QStringLiteral("DejaVuSans.ttf");
        record->textParam.x_offset = 4.5;
        record->textParam.y_offset = 1.25;
        shape.setPBarParam(record);
        shape.setVarText(true);
        shape.setNetCounts(1); // the rule holds one network variable
        shape.setPos(100, -50);
        shape.setRotation(15);
        shape.setZValue(3);
        // The first argument is the column count, read back below through arrayCols() as 2.
        shape.setArrayGrid(2, 3, 500, 400, 0);
        shape.genItemByParam();
        const QByteArray first = save(shape);

        GraphicsBarcode back{s_barCodeParam()};
        QVERIFY(load(back, first));
        const s_barCodeParam *b = back.pBarParam();
        QCOMPARE(b->text, p.text);
        QCOMPARE(b->bartype, p.bartype);
        QCOMPARE(b->LRWidth, 12.3457);
        QVERIFY(b->reverse);
        QCOMPARE(b->textRule.textList, p.textRule.textList);
        QCOMPARE(b->textRule.netlist.value(3).value, p.textRule.netlist.value(3).value);
        QCOMPARE(b->textParam.type, 1);
        QVERIFY(b->textParam.enableText);
        QCOMPARE(back.rotation(), 15.0);
        QCOMPARE(back.zValue(), 3.0);
        QCOMPARE(back.getNetCounts(), 1);
        QCOMPARE(back.arrayCols(), 2);
        // Byte equality holds despite the rounding, because 12.3457 is written as 12.3457 again. A
        // value that was saved but lost on loading would normally show up here.
        QCOMPARE(save(back), first);
        QVERIFY(!back.captionPath().isEmpty());
    }

    void qrcodeElementRoundTrips()
    {
        qrCodeParam p;
        // The 14 digits after (01) end in a check digit. Weighting the first 13 by 3, 1, 3 and so
        // on gives 47, and 3 more reaches 50, hence the final 3. Changing a digit means working it
        // out again.
        p.text = QStringLiteral("(01)09501101530003(10)AB");
        p.type = 1;
        p.version = 1;
        p.bGS1 = true;
        p.header = QStringLiteral("hdr");
        p.bothWhite = 12.3456789;
        p.textRule = richRule();
        GraphicsQRcode shape(p);
        shape.setNetCounts(1);
        // Tested before saving, so that content the encoder rejects fails here and not at the
        // decoding step far below.
        QVERIFY(shape.sourceError().isEmpty());
        const QByteArray first = save(shape);
        GraphicsQRcode back{qrCodeParam()};
        QVERIFY(load(back, first));
        const qrCodeParam *b = back.pCodeParam();
        QCOMPARE(b->text, p.text);
        QCOMPARE(b->type, 1);
        QVERIFY(b->bGS1);
        QCOMPARE(b->header, QStringLiteral("hdr"));
        QCOMPARE(b->bothWhite, 12.3457);
        QCOMPARE(save(back), first);
        // The outline comes from the loaded shape, so this proves that the reloaded element still
        // draws a readable symbol, not just that its fields match.
        const auto decoded = CodeDecoding::decode(CodeDecoding::rasterise(back.outlinePath(), 0.1));
        QVERIFY(decoded.valid);
        // This symbology identifier denotes a Data Matrix with the GS1 marker, so it fails if bGS1
        // was loaded but not used in encoding.
        QCOMPARE(decoded.symbologyId, QStringLiteral("]d2"));
    }

    // A code cut into column strips comes back as the same strips at the same size.
    void columnStripCodeRoundTrips()
    {
        qrCodeParam p;
        p.text = QStringLiteral("strips");
        GraphicsQRcode shape(p);
        QList<fillParam> fills = shape.getFillParams();
        // Index 5 on the first fill entry is what cuts the code into column strips.
        fills[0].index = 5;
        fills[0].dist = 5;
        shape.setFillParams(fills);
        shape.setWidthHeght(1500, 1500);
        const QByteArray first = save(shape);
        GraphicsQRcode back{qrCodeParam()};
        QVERIFY(load(back, first));
        // The polygons are compared without a tolerance of the test's own. The size of 1500 fits
        // in six significant digits, so saving does not round it.
        QCOMPARE(back.getListPolygon(), shape.getListPolygon());
        QCOMPARE(back.fillPoints(), shape.fillPoints());
        QCOMPARE(back.qrcodeLen(), shape.qrcodeLen());
        QCOMPARE(save(back), first);
    }

    // The check column is a tag that the test body matches as a string. A new tag needs a branch
    // there too, or its row will load the element without comparing the value it was added for.
    void handWrittenElementsLoadAsStored_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::addColumn<QString>("check");
        QTest::newRow("reverse 0.5 reads true")
            << QByteArray("<barcode><param text=\"A1\" bartype=\"20\" reverse=\"0.5\"/></barcode>") << "reverse";
        QTest::newRow("bGS1 2 reads true")
            << QByteArray("<qrcode><param text=\"(01)09501101530003\" type=\"1\" version=\"1\" bGS1=\"2\"/></qrcode>") << "gs1";
        // Flags are read as numbers: 0.5 and 2 count as on, while the word "true" is no number and
        // counts as off.
        QTest::newRow("bGS1 true reads false")
            << QByteArray("<qrcode><param text=\"x\" bGS1=\"true\"/></qrcode>") << "notgs1";
        // 4294967296 is one more than 32 bits can hold, and the type has to come out as 0.
        QTest::newRow("type 2^32 reads 0")
            << QByteArray("<qrcode><param text=\"x\" type=\"4294967296\" version=\"1\"/></qrcode>") << "type0";
        // The param inside junk must be passed over together with its parent; otherwise the text
        // would become "no".
        QTest::newRow("unknown children are skipped")
            << QByteArray("<barcode><junk><param text=\"no\"/></junk><param text=\"A1\" bartype=\"20\"/><more/></barcode>") << "A1";
        // The element holds no text, so "hello" has to come from the defaults.
        QTest::newRow("no children: the default 2-D code")
            << QByteArray("<qrcode/>") << "hello";
        // A loop driven by len alone would run two billion times over a single stored entry, and
        // -5 must yield an empty list.
        QTest::newRow("huge len and negative counts stay bounded")
            << QByteArray("<barcode><param text=\"A1\" bartype=\"20\"><textList len=\"2000000000\" index0=\"0\" value0=\"A1\"/>"
                          "<serialList len=\"-5\"/><netlist len=\"1\" index0=\"0\" value0=\"\" current0=\"4\" var0=\"k\"/>"
                          "<randList len=\"99999999\"/></param></barcode>") << "bounded";
        QTest::newRow("older fill layout")
            << QByteArray("<barcode><param text=\"A1\" bartype=\"20\"/><fill dist=\"7\" type=\"1\" angle=\"45\" enableFill=\"1\" enableOutline=\"0\" indent=\"0\" index=\"0\"/></barcode>") << "oldfill";
        QTest::newRow("caption height with a fraction")
            << QByteArray("<barcode><param text=\"A1\" bartype=\"20\"><textParam type=\"1\" size=\"40\" height=\"12.5\"/></param></barcode>") << "height";
    }
    void handWrittenElementsLoadAsStored()
    {
        QFETCH(QByteArray, element);
        QFETCH(QString, check);
        if (element.startsWith("<barcode")) {
            GraphicsBarcode shape{s_barCodeParam()};
            QVERIFY(load(shape, element));
            const s_barCodeParam *p = shape.pBarParam();
            if (check == "reverse") {
                QVERIFY(p->reverse);
            } else if (check == "A1") {
                QCOMPARE(p->text, QStringLiteral("A1"));
                QVERIFY(!shape.outlinePath().isEmpty());
            } else if (check == "bounded") {
                // Entries beyond the attributes present are not walked.
                QVERIFY(p->textRule.textList.size() <= 3);
                QCOMPARE(p->textRule.textList.first().value(0), QStringLiteral("A1"));
                // The negative count adds no entries and does not stop the lists after it from
                // being read, as the netlist checks below show.
                QVERIFY(p->textRule.serialList.isEmpty());
                // An empty value keeps the entry's position and variable.
                QCOMPARE(p->textRule.netlist.value(0).current, 4);
                QCOMPARE(p->textRule.netlist.value(0).var, QStringLiteral("k"));
                QCOMPARE(shape.getNetCounts(), 1);
            } else if (check == "oldfill") {
                // The lone fill element carries its values as its own attributes. They belong to
                // the first entry, and the second must stay switched off.
                const QList<fillParam> fills = shape.getFillParams();
                QCOMPARE(fills.at(0).dist, 7.0f);
                QCOMPARE(fills.at(0).angle, 45.0);
                QVERIFY(fills.at(0).enableFill);
                QVERIFY(!fills.at(1).enableFill);
                QVERIFY(!shape.fillPoints().isEmpty());
            } else if (check == "height") {
                QCOMPARE(p->textParam.size, 40);
            }
        } else {
            GraphicsQRcode shape{qrCodeParam()};
            QVERIFY(load(shape, element));
            const qrCodeParam *p = shape.pCodeParam();
            if (check == "gs1")
                QVERIFY(p->bGS1);
            else if (check == "notgs1")
                QVERIFY(!p->bGS1);
            else if (check == "type0")
                QCOMPARE(p->type, 0);
            else if (check == "hello")
                QCOMPARE(p->text, QStringLiteral("hello"));
            // Applies to all the 2-D rows: odd or absent attributes must still leave a code that
            // draws.
            QVERIFY(!shape.outlinePath().isEmpty());
        }
    }

    void loaderBuildsCodeElements()
    {
        DrawScene scene;
        // The second code leaves out y and the third both coordinates. The third has GS1 switched
        // on, but its text "AB" has no bracketed identifier.
        const QByteArray doc = "<canvas width=\"5000\" height=\"5000\">"
                               "<barcode x=\"10\" y=\"20\"><param text=\"LOADED\" bartype=\"20\" bothWhite=\"0\"/></barcode>"
                               "<qrcode x=\"-10\"><param text=\"loaded qr\" version=\"2\"/></qrcode>"
                               "<qrcode><param text=\"AB\" type=\"1\" bGS1=\"1\"/></qrcode>"
                               "</canvas>";
        // Has to be registered before load() runs. Qt Test also fails the test if the message
        // never appears, so this checks the warning as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("GS1 data must be written"));
        ProjectLoader::Result loaded = ProjectLoader().load(doc);
        QVERIFY2(loaded.ok, qPrintable(loaded.error));
        // The code that cannot be encoded stays, with a warning, for its content to be corrected.
        QCOMPARE(loaded.warnings.size(), 1);
        QVERIFY(ProjectLoader::assemble(loaded, &scene));
        QCOMPARE(loaded.items.size(), 3);
        // Items are expected in document order. A wrong type gives a null pointer, which the check
        // below stops before it is used.
        auto *bar = dynamic_cast<GraphicsBarcode *>(loaded.items.at(0));
        auto *qr = dynamic_cast<GraphicsQRcode *>(loaded.items.at(1));
        QVERIFY(bar && qr);
        QCOMPARE(CodeDecoding::decode(CodeDecoding::rasterise(bar->outlinePath(), 0.3125)).text, QStringLiteral("LOADED"));
        QCOMPARE(CodeDecoding::decode(CodeDecoding::rasterise(qr->outlinePath(), 0.1)).text, QStringLiteral("loaded qr"));
        // Emptying the list in the same statement leaves no pointers to deleted shapes in the
        // result, and the shapes go while the scene still exists.
        qDeleteAll(std::exchange(loaded.items, {}));
    }
};

VARNEX_TEST_MAIN(TestCodeElements)
#include "tst_codeelements.moc"
