/*
 * Builds barcode and 2-D code shapes from parameter records and checks what they would mark:
 * outlines, captions, hatch lines and polygon lists. The usual path runs from a record to a shape,
 * to a rasterised outline, to a decoder whose text must equal the expected content. Where decoding
 * proves too little, the geometry is sampled against libqrencode or zint, or compared as numbers
 * or bytes. Shapes are changed through the record they hand out and then regenerated. The fonts
 * root and the rule engine's clock are shared by the whole process, so tests that replace them
 * have to put them back.
 */
#include "CodeDecoding.h"
#include "FontFixtures.h"
#include "TestEnvironment.h"

#include "drawBarcodeObj/GraphicsBarcode.h"
#include "drawQRcodeObj/GraphicsQRcode.h"
#include "drawTextObj/TextRuleEngine.h"
#include "drawobj/ShapeEditState.h"
#include "generation/ShapeSnapshot.h"
#include "services/CommonApi.h"
#include "zint/BarCode.h"
#include "zint/QZint.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QPainter>
#include <QtTest>

#include <qrencode.h>
#include <zint.h>

#include <memory>

using CodeDecoding::decode;
using CodeDecoding::rasterise;

namespace {

// Pitch of one 2-D module in scene units, about 47.62: a symbol of 21 modules, QR version 1, is
// 1000 units wide. The pitch stays the same for larger symbols, so version 5 with 37 modules comes
// to about 1762 units instead of being squeezed into 1000.
constexpr double kQrModule = 1000.0 / 21.0;

// Fields not set here keep the defaults of s_barCodeParam. One of them matters to the geometry
// checks: bothWhite starts at 0.2, so bars are drawn narrower than their modules unless a test
// sets it to 0.
s_barCodeParam barcode(int bartype, const QString &text)
{
    s_barCodeParam p;
    p.text = text;
    p.bartype = bartype;
    return p;
}

// The type numbers follow the test rows: 0 is QR, 1 is Data Matrix and 2 is Micro QR. The level
// counts through L, M, Q and H from 0. The meaning of version depends on the type: for Data
// Matrix, 1 lets the size be chosen and 2 to 7 pick the rectangular sizes.
qrCodeParam code2d(int type, const QString &text, int version = 1, int level = 0)
{
    qrCodeParam p;
    p.text = text;
    p.type = type;
    p.version = version;
    p.level = level;
    return p;
}

// The area a shape marks: its transformed outline, even-odd (holes are bars of a reversed code).
QPainterPath marked(const GraphicsBaseShape &shape)
{
    // The path is a copy, so changing its fill rule leaves the shape as it was. With even-odd
    // filling a bar outline nested in a frame counts as unmarked, whatever direction either
    // outline was traced in.
    QPainterPath path = shape.outlinePath();
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

// Takes the module's width in scene units and returns the raster density. A barcode module of 16
// units gives 0.3125 pixels a unit, a QR module of 47.62 units gives 0.105; in both cases a module
// ends up five pixels wide.
double pxPerUnit(double moduleUnits)
{
    return 5.0 / moduleUnits; // five pixels a module
}

// A rule whose whole text is one serial number, zero-padded to `bits` digits. With start 1, end 3
// and bits 4 the shapes show 0001, 0002, 0003 and then 0001 again, because cycle is set.
s_textRule serialRule(int start, int end, int bits)
{
    s_textRule rule;
    rule.textList = {{{SerialNumber, QString()}}};
    s_serialNumber s;
    s.start = start;
    s.end = end;
    s.step = 1;
    s.bits = bits;
    s.cycle = true;
    s.current = 0;
    s.cur_time = 0;
    rule.serialList.insert(0, s);
    return rule;
}

} // namespace

// QtTest runs each private slot as a test, and a slot whose name ends in _data fills the table for
// its namesake, which then runs once per row. QVERIFY and QCOMPARE return from the slot when they
// fail, which is why several tests count mismatches in a loop, free the C library's symbol and
// assert afterwards.
class TestCodeShapes : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after every test and every data row, also after a failed one. An empty
    // function removes the fixed clock, so the date set in weekNumbersArePaddedPerShape cannot
    // reach a later test.
    void cleanup() { TextRuleEngine::setClock({}); }

    void barcodesDecodeToTheirContent_data()
    {
        // An empty symbologyId column means that the identifier is not compared. It is filled in
        // for the Code 128 family, where format and text cannot tell plain Code 128, ]C0, from
        // GS1-128, ]C1.
        QTest::addColumn<int>("bartype");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<bool>("caption");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("decoded");
        QTest::addColumn<QString>("symbologyId");
        QTest::newRow("Code 128") << int(BarCode::CODE128) << "VARNEX-128" << false << false << "Code128" << "VARNEX-128" << "]C0";
        QTest::newRow("Code 128 reversed") << int(BarCode::CODE128) << "Rev 42" << true << false << "Code128" << "Rev 42" << "]C0";
        // The square brackets mark the application identifiers for the encoder and are not part of
        // the symbol, so [01] and [10] come back from the decoder as plain 01 and 10.
        QTest::newRow("GS1-128") << int(BarCode::EAN128) << "[01]09501101530003[10]AB12" << false << false << "Code128"
                                 << "010950110153000310AB12" << "]C1";
        QTest::newRow("Code 39") << int(BarCode::CODE39) << "CODE39" << false << false << "Code39" << "CODE39" << "";
        QTest::newRow("Code 93") << int(BarCode::CODE93) << "CODE93" << false << false << "Code93" << "CODE93" << "";
        // The same symbology gives EAN-13 or EAN-8 depending on the number of digits, and the
        // check digit is added by the encoder. For 590123412345 the weighted sum with weights 1
        // and 3 is 83, so the digit that completes it to 90 is 7. For 9638507 the sum is 86 and
        // the digit is 4.
        QTest::newRow("EAN-13 with caption") << int(BarCode::EANX) << "590123412345" << false << true << "EAN-13"
                                             << "5901234123457" << "";
        QTest::newRow("EAN-8 with caption") << int(BarCode::EANX) << "9638507" << false << true << "EAN-8" << "96385074" << "";
        QTest::newRow("PDF417") << int(BarCode::PDF417) << "Varnex PDF417 marking" << false << false << "PDF417"
                                << "Varnex PDF417 marking" << "";
        QTest::newRow("Aztec") << int(BarCode::AZTEC) << "Varnex Aztec" << false << false << "Aztec" << "Varnex Aztec" << "";
    }
    void barcodesDecodeToTheirContent()
    {
        QFETCH(int, bartype);
        QFETCH(QString, text);
        QFETCH(bool, reverse);
        QFETCH(bool, caption);
        QFETCH(QString, format);
        QFETCH(QString, decoded);
        QFETCH(QString, symbologyId);
        s_barCodeParam p = barcode(bartype, text);
        p.reverse = reverse;
        p.LRWidth = 200; // quiet zone of the reversed code, inside its frame
        p.TBWidth = 100;
        GraphicsBarcode shape(p);
        if (caption) {
            // editBarParam hands out the shape's own record, so the assignments below change the
            // shape's parameters at once. The drawn geometry follows when setPBarParam is called
            // with the same pointer. Kind 1 is a TrueType caption; without a font path given here
            // it still has to produce a path.
            s_barCodeParam *record = shape.editBarParam();
            record->textParam.type = 1;
            record->textParam.enableText = true;
            shape.setPBarParam(record);
            QVERIFY(!shape.captionPath().isEmpty());
        }
        // Checked before decoding, so that an encoding or font problem is reported with its own
        // message and not as a symbol that fails to decode.
        QVERIFY2(shape.sourceError().isEmpty(), qPrintable(shape.sourceError()));
        // The compensated bars come back to their width under a spot of twice the compensation.
        const bool compensated = bartype != BarCode::PDF417 && bartype != BarCode::AZTEC;
        // The last argument is the spot width in scene units. With bothWhite at 0.2, a bar loses
        // 0.2 of a 16-unit module on each side, 3.2 units, so a spot of 2 * 16 * 0.2 = 6.4 units
        // brings it back to its nominal width. PDF417 and Aztec are rasterised without a spot.
        const auto result = decode(rasterise(marked(shape), pxPerUnit(16), 80, reverse, compensated ? 2 * 16 * p.bothWhite : 0));
        QVERIFY2(result.valid, qPrintable(QString("%1 not decoded").arg(text)));
        QCOMPARE(result.format, format);
        QCOMPARE(result.text, decoded);
        if (!symbologyId.isEmpty())
            QCOMPARE(result.symbologyId, symbologyId);
    }

    void twoDCodesDecodeToTheirContent_data()
    {
        // The modules column is the expected width including the ring of a reversed code; 0 skips
        // that check where the encoder picks the size. An empty ecLevel skips the level check, as
        // for Data Matrix, whose rows have no selectable level.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<bool>("gs1");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("decoded");
        QTest::addColumn<QString>("ecLevel");
        QTest::addColumn<int>("modules");
        const char *levels = "LMQH";
        // Three sizes times four levels give twelve rows. A QR symbol has 17 + 4 * version modules
        // a side, so versions 1, 5 and 10 are 21, 37 and 57 modules wide.
        for (int version : {1, 5, 10}) {
            for (int level = 0; level < 4; ++level) {
                QTest::addRow("QR V%d-%c", version, levels[level])
                    << 0 << version << level << false << false << "Vx 123" << "QRCode" << "Vx 123"
                    << QString(QLatin1Char(levels[level])) << 17 + 4 * version;
            }
        }
        // A reversed code marks the light modules, so it needs a marked ring one module wide
        // around the symbol to bound the dark border modules. Version 1 therefore measures 21 + 2
        // = 23 modules, and version 5 in the next row 37 + 2 = 39.
        QTest::newRow("QR V1 reversed") << 0 << 1 << 0 << true << false << "hello" << "QRCode" << "hello" << "L" << 23;
        QTest::newRow("QR V5-H reversed") << 0 << 5 << 3 << true << false << "Reverse" << "QRCode" << "Reverse" << "H" << 39;
        QTest::newRow("Micro QR") << 2 << 7 << 0 << false << false << "hello" << "MicroQRCode" << "hello" << "L" << 15;
        QTest::newRow("Data Matrix auto") << 1 << 1 << 0 << false << false << "Varnex DM" << "DataMatrix" << "Varnex DM" << "" << 0;
        const QStringList rectangles{"8x18", "8x32", "12x26", "12x36", "16x36", "16x48"};
        // Version 2 takes the first entry of the list and version 7 the last. The names are rows
        // by columns, so the width to expect is the number after the x: 18 for 8x18.
        for (int v = 2; v <= 7; ++v) {
            QTest::addRow("Data Matrix %s", qPrintable(rectangles.at(v - 2)))
                << 1 << v << 0 << false << false << "AB1" << "DataMatrix" << "AB1" << "" << rectangles.at(v - 2).split('x').at(1).toInt();
        }
        QTest::newRow("Data Matrix reversed") << 1 << 1 << 0 << true << false << "Varnex" << "DataMatrix" << "Varnex" << "" << 0;
        // As in GS1-128, the parentheses only delimit the application identifiers and drop out of
        // the decoded text. What tells the symbol from a plain Data Matrix is the identifier ]d2,
        // which the test compares when gs1 is set.
        QTest::newRow("GS1 Data Matrix") << 1 << 1 << 0 << false << true << "(01)09501101530003(17)260101(10)AB12"
                                         << "DataMatrix" << "01095011015300031726010110AB12" << "" << 0;
    }
    void twoDCodesDecodeToTheirContent()
    {
        QFETCH(int, type);
        QFETCH(int, version);
        QFETCH(int, level);
        QFETCH(bool, reverse);
        QFETCH(bool, gs1);
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(QString, decoded);
        QFETCH(QString, ecLevel);
        QFETCH(int, modules);
        qrCodeParam p = code2d(type, text, version, level);
        p.reverse = reverse;
        p.bGS1 = gs1;
        GraphicsQRcode shape(p);
        QVERIFY2(shape.sourceError().isEmpty(), qPrintable(shape.sourceError()));
        // The bounding box spans the full symbol because QR, Micro QR and Data Matrix have dark
        // finder or timing modules on their outer edges, and a reversed code has its ring there.
        // This catches a wrong version or a changed pitch, neither of which would stop the code
        // from decoding.
        if (modules > 0)
            QVERIFY(qAbs(shape.outlinePath().boundingRect().width() - modules * kQrModule) < 1e-6);
        const auto result = decode(rasterise(marked(shape), pxPerUnit(kQrModule), 80, reverse));
        QVERIFY2(result.valid, qPrintable(QString("%1 not decoded").arg(text)));
        QCOMPARE(result.format, format);
        QCOMPARE(result.text, decoded);
        if (!ecLevel.isEmpty())
            QCOMPARE(result.ecLevel, ecLevel);
        if (gs1)
            QCOMPARE(result.symbologyId, QStringLiteral("]d2"));
    }

    // The hatch lines alone carry the code: what the laser marks decodes too.
    void hatchLinesDecodeToTheContent()
    {
        // Version 2 at level M, with the default fill. The line spacing is read from the shape so
        // that the raster below follows the default if it changes.
        GraphicsQRcode qr(code2d(0, "hatched", 2, 1));
        const double dist = qr.getFill().dist;
        QVERIFY(!qr.fillPoints().isEmpty());
        // Lines drawn one and a half times as wide as their spacing overlap their neighbours by
        // half a spacing, so a hatched module becomes a closed area. Drawn at exactly the spacing,
        // rounding to pixels could leave light seams between them.
        auto result = decode(CodeDecoding::rasteriseLines(qr.fillPoints(), dist * 1.5, pxPerUnit(kQrModule)));
        QVERIFY(result.valid);
        QCOMPARE(result.text, QStringLiteral("hatched"));

        GraphicsBarcode bar(barcode(BarCode::CODE128, "HATCH"));
        QVERIFY(!bar.fillPoints().isEmpty());
        // The same check for a barcode, whose module is 16 units instead of 47.62. The fill
        // spacing is taken from this shape, as it may differ from the one of the 2-D code.
        result = decode(CodeDecoding::rasteriseLines(bar.fillPoints(), bar.getFill().dist * 1.5, pxPerUnit(16)));
        QVERIFY(result.valid);
        QCOMPARE(result.text, QStringLiteral("HATCH"));
    }

    // Sampling at module centres against libqrencode's own matrix: every module is where the
    // encoder put it, reversed codes included.
    void qrModulesMatchTheEncoder_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::newRow("plain") << false;
        QTest::newRow("reversed") << true;
    }
    void qrModulesMatchTheEncoder()
    {
        QFETCH(bool, reverse);
        qrCodeParam p = code2d(0, "module check 0123456789", 4, 2);
        p.reverse = reverse;
        GraphicsQRcode shape(p);
        // Version 4, level Q and 8-bit mode have to be what the shape uses: level 2 is Q in
        // code2d's order. Another level or input mode would give a different matrix even for the
        // same text. The last argument keeps lower-case letters as they are.
        QRcode *code = QRcode_encodeString("module check 0123456789", 4, QR_ECLEVEL_Q, QR_MODE_8, 1);
        QVERIFY(code);
        const int n = code->width;
        // Modules of marked border on each side. The loops start at -ring, so for a reversed
        // version 4 symbol they visit columns -1 to 33 of a 33-module matrix.
        const int ring = reverse ? 1 : 0;
        const QPainterPath path = marked(shape);
        const QRectF box = path.boundingRect();
        QCOMPARE(qRound(box.width() / kQrModule), n + 2 * ring);
        int mismatches = 0;
        for (int y = -ring; y < n + ring; ++y) {
            for (int x = -ring; x < n + ring; ++x) {
                // The outline's box starts at the corner of the ring, so ring is added back before
                // scaling. The half module moves the sample to the centre, where rounding at
                // module edges cannot change the answer.
                const QPointF centre = box.topLeft() + QPointF((x + ring + 0.5) * kQrModule, (y + ring + 0.5) * kQrModule);
                // libqrencode keeps the module colour in the lowest bit of each byte; the other
                // bits describe the module's role and have to be masked off. The range checks come
                // first, so the ring reads as light and the matrix is never indexed outside its
                // bounds.
                const bool dark = x >= 0 && y >= 0 && x < n && y < n && (code->data[y * n + x] & 1);
                // A plain code marks the dark modules, a reversed one the light modules. A ring
                // position is light, so with reverse set the comparison expects it to be marked.
                if (path.contains(centre) != (dark != reverse))
                    ++mismatches;
            }
        }
        QRcode_free(code);
        QCOMPARE(mismatches, 0);
    }

    // Stacked codes ZXing cannot read: every run of every row, and the row separators, are bars.
    void stackedRowsMatchZint()
    {
        s_barCodeParam p = barcode(BarCode::CODE16K, "Code 16K rows ABCDEFGHIJ");
        // Without compensation the first bar starts exactly at the left edge of its module. The
        // sampling below derives column positions from the left edge of the box, which a narrowed
        // first bar would shift by 3.2 units.
        p.bothWhite = 0;
        GraphicsBarcode shape(p);
        QVERIFY2(shape.sourceError().isEmpty(), qPrintable(shape.sourceError()));
        zint_symbol *symbol = ZBarcode_Create();
        symbol->symbology = BARCODE_CODE16K;
        const QByteArray data("Code 16K rows ABCDEFGHIJ");
        // zint numbers its warnings below ZINT_ERROR, so a symbol produced with a warning is
        // accepted here and only a real failure ends the test.
        QVERIFY(ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char *>(data.constData()), int(data.size())) < ZINT_ERROR);
        QVERIFY(symbol->rows > 2);
        const QPainterPath path = marked(shape);
        const QRectF box = path.boundingRect();
        // Rows are taken to be of equal height, with the separators lying on the boundaries
        // between them.
        const double rowHeight = box.height() / symbol->rows;
        int mismatches = 0;
        for (int r = 0; r < symbol->rows; ++r) {
            for (int c = 0; c < symbol->width; ++c) {
                // zint packs eight modules into a byte, lowest bit first: column 10 is bit 2 of
                // byte 1.
                const bool dark = (symbol->encoded_data[r][c >> 3] >> (c & 7)) & 1;
                // Centre of the module, clear of the separators on the row boundaries.
                const QPointF centre(box.left() + (c + 0.5) * 16, box.top() + (r + 0.5) * rowHeight);
                if (path.contains(centre) != dark)
                    ++mismatches;
            }
            // The first row has no separator above it, so the check starts at the second. One
            // sample at the horizontal centre of the boundary is enough, because a separator runs
            // across the symbol there.
            if (r > 0 && !path.contains(QPointF(box.center().x(), box.top() + r * rowHeight)))
                ++mismatches;
        }
        ZBarcode_Delete(symbol);
        QCOMPARE(mismatches, 0);
    }

    void barWidthCompensationNarrowsOrWidensEachBar()
    {
        for (const bool reverse : {false, true}) {
            // render is called directly, so coordinates are in modules and the 16-unit scale of
            // the shape does not come in. The second bar covers column 3 to 4. At 0.2 a side a
            // plain bar shrinks to 3.2 with width 0.6.
            Zint::QZint zint;
            zint.setText(QStringLiteral("A"));
            zint.setReverse(reverse);
            QImage image(10, 10, QImage::Format_ARGB32);
            QPainter painter(&image);
            QPainterPath bars, digits;
            QString caption;
            zint.render(painter, bars, digits, caption, QRectF(0, 0, 10, 10));
            // Code 128 start B is 11010010000: the second bar is one module at column 3.
            const QList<QPolygonF> rects = bars.toSubpathPolygons();
            QVERIFY(rects.size() > 2);
            const QRectF second = rects.at(1).boundingRect();
            // A reversed code leaves its bars unmarked, and the spot eats into them from both
            // sides. They are therefore drawn wider by the same 0.2, which gives 2.8 and 1.4.
            QCOMPARE(second.left(), reverse ? 2.8 : 3.2);
            QCOMPARE(second.width(), reverse ? 1.4 : 0.6);
            QCOMPARE(caption, QStringLiteral("A"));
        }
    }

    void barcodeIsSixteenSceneUnitsPerModule()
    {
        s_barCodeParam p = barcode(BarCode::CODE128, "SCALE");
        p.bothWhite = 0;
        GraphicsBarcode shape(p);
        Zint::QZint zint;
        zint.setText(QStringLiteral("SCALE"));
        // The column count is taken from a separate encoding of the same text, and it is known
        // only after encode has run.
        QVERIFY(zint.encode());
        const QRectF box = shape.outlinePath().boundingRect();
        QCOMPARE(box.width(), 16.0 * zint.columns());
        QCOMPARE(box.center(), QPointF(0, 0));

        p.reverse = true;
        // LRWidth and TBWidth are margins per side in scene units, so they count twice: the frame
        // is 2 * 80 = 160 wider and 2 * 20 = 40 higher than the bars. The bar count stays that of
        // the plain code, so the frame is not counted as a bar.
        p.LRWidth = 80;
        p.TBWidth = 20;
        GraphicsBarcode reversed(p);
        const QRectF frame = reversed.outlinePath().boundingRect();
        QCOMPARE(frame.width(), 16.0 * zint.columns() + 160);
        QCOMPARE(frame.height(), box.height() + 40);
        QCOMPARE(reversed.getBarcodeLen(), shape.getBarcodeLen());
    }

    void newCodesStartWithTheirDefaults()
    {
        // Default parameters give a 1000-unit symbol, which is 21 modules without a ring. The
        // hatch is on and the outline off, and the code count equals the number of subpaths in the
        // outline.
        GraphicsQRcode qr(qrCodeParam{});
        QCOMPARE(qr.kind(), 10);
        QCOMPARE(qr.outlinePath().boundingRect().width(), 1000.0);
        QCOMPARE(qr.pCodeParam()->textParam.type, 0);
        QVERIFY(qr.getFill().enableFill);
        QVERIFY(!qr.getFill().enableOutline);
        QVERIFY(qr.qrcodeLen() > 0);
        QCOMPARE(qr.qrcodeLen(), int(qr.outlinePath().toSubpathPolygons().size()));

        s_barCodeParam bp = barcode(BarCode::CODE128, "x");
        // Kind 2 is passed in and 0 comes out: constructing a barcode resets the caption kind.
        // Code that needs another kind has to set it on the record afterwards, as the caption
        // tests do.
        bp.textParam.type = 2;
        GraphicsBarcode bar(bp);
        QCOMPARE(bar.kind(), 11);
        QCOMPARE(bar.pBarParam()->textParam.type, 0);
        QCOMPARE(bar.getFillParams().size(), 3);
        QVERIFY(bar.getFillParams().at(0).enableFill);
        QVERIFY(!bar.getFillParams().at(1).enableFill);

        // Empty content is a valid state of a new shape: the outline is empty and the record keeps
        // its defaults.
        GraphicsBarcode empty{s_barCodeParam()};
        QVERIFY(empty.outlinePath().isEmpty());
        QCOMPARE(empty.pBarParam()->bothWhite, 0.2);
    }

    void captionsHaveTheirSizeAndPlace()
    {
        s_barCodeParam bp = barcode(BarCode::CODE128, "CAPTION");
        GraphicsBarcode bar(bp);
        s_barCodeParam *record = bar.editBarParam();
        // The caption kinds used in these tests are 0 for SHX stroke fonts, 1 for TrueType and 2
        // for dot-matrix fonts. For a barcode, size is the height of the caption's box in scene
        // units, so 300 has to come back as 300.
        record->textParam.type = 1;
        record->textParam.size = 300;
        record->textParam.enableText = true;
        record->textParam.fontpath = QStringLiteral("DejaVuSans.ttf");
        bar.setPBarParam(record);
        QCOMPARE(bar.sourceError(), QString());
        const QRectF caption = bar.captionPath().boundingRect();
        QVERIFY(qAbs(caption.height() - 300) < 1e-6);
        QVERIFY(caption.top() >= bar.outlinePath().boundingRect().bottom() - 1e-6);
        // What is marked holds the caption below the bars.
        const QRectF shown = bar.boundingRect();
        // The shape's bounding rectangle has to grow by the caption. The 250 is below the
        // caption's 300, so the check does not depend on margins that the two rectangles may treat
        // differently.
        QVERIFY(shown.height() > bar.outlinePath().boundingRect().height() + 250);

        GraphicsQRcode qr(code2d(0, "QR caption"));
        qrCodeParam *qp = qr.editCodeParam();
        qp->textParam.type = 1;
        qp->textParam.size = 12;
        qp->textParam.enableText = true;
        // A font path with a directory in front has to give the same font as the bare file name
        // used for the barcode above, without a source error.
        qp->textParam.fontpath = QStringLiteral("C:/fonts/DejaVuSans.ttf");
        qr.setPCodeParam(qp);
        QCOMPARE(qr.sourceError(), QString());
        QVERIFY(!qr.captionPath().isEmpty());
        // The symbol is centred on the origin and 1000 units high, so its lower edge is at 500;
        // the caption starts 10 units below it.
        QCOMPARE(qr.captionPath().boundingRect().top(), 500.0 + 10.0);
        // The caption is hatched with the code; the outline count stays the code's.
        QCOMPARE(qr.qrcodeLen(), int(GraphicsQRcode(code2d(0, "QR caption")).outlinePath().toSubpathPolygons().size()));
    }

    void missingCaptionFontFallsBackOrDrawsNothing()
    {
        // ignoreMessage has to come before the call that warns, and QtTest fails the test if the
        // message never arrives. The line therefore asserts the warning as well as silencing it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Missing.ttf cannot be loaded: DejaVu Sans is used"));
        GraphicsBarcode bar(barcode(BarCode::CODE128, "FONT"));
        s_barCodeParam *record = bar.editBarParam();
        record->textParam.type = 1;
        record->textParam.enableText = true;
        record->textParam.fontpath = QStringLiteral("Missing.ttf");
        bar.setPBarParam(record);
        QVERIFY(!bar.captionPath().isEmpty());
        QVERIFY(bar.sourceError().contains(QLatin1String("DejaVu Sans")));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SHX font .* cannot be read: no caption"));
        // The two kinds fail differently. A missing TrueType font is replaced by DejaVu Sans and
        // still gives a caption; a missing SHX font gives none. In both cases the bars stay and
        // sourceError tells what happened.
        record->textParam.type = 0;
        record->textParam.fontpath = QStringLiteral("missing.shx");
        bar.setPBarParam(record);
        QVERIFY(bar.captionPath().isEmpty());
        QVERIFY(!bar.outlinePath().isEmpty());
        QVERIFY(!bar.sourceError().isEmpty());
    }

    // SHX and dot-matrix captions from fixture fonts in the fonts root: exactly size high, below.
    void strokeAndDotCaptionsAreSizeHighBelowTheCode()
    {
        QTemporaryDir fonts;
        // The fonts root is a global that other tests read too, so the old value is kept and put
        // back at the end. The temporary directory removes its files when the test leaves scope.
        const QString previousRoot = CommonApi::GlobalFontsRootPath;
        CommonApi::GlobalFontsRootPath = fonts.path();
        QDir().mkpath(fonts.path() + "/shxfont");
        QList<FontFixtures::ShxGlyph> glyphs;
        // Each printable character gets the same box, so the height of a caption does not depend
        // on its letters and can be compared exactly with the requested size.
        for (int c = 32; c < 128; ++c)
            glyphs.append({quint16(c), FontFixtures::boxGlyph(4)});
        QVERIFY(FontFixtures::writeFile(fonts.path() + "/shxfont/cap.shx", FontFixtures::shapesFile(glyphs, 4)));
        // A character of 16 by 8 dots at one bit a dot takes 16 bytes. With all bits set the dots
        // reach the edges of the cell, which lets the caption's box measure the full size.
        QByteArray record(16 * 8 / 8, char(0xff));
        QVERIFY(FontFixtures::writeFile(fonts.path() + "/shxfont/ASC16_8",
                                        FontFixtures::ascFile(16, 8, {{'A', record}, {'B', record}})));

        GraphicsBarcode bar(barcode(BarCode::CODE128, "AB"));
        s_barCodeParam *p = bar.editBarParam();
        p->textParam.enableText = true;
        p->textParam.size = 200;
        p->textParam.type = 0;
        p->textParam.fontpath = QStringLiteral("cap.shx");
        bar.setPBarParam(p);
        QVERIFY2(bar.sourceError().isEmpty(), qPrintable(bar.sourceError()));
        QRectF caption = bar.captionPath().boundingRect();
        QVERIFY(qAbs(caption.height() - 200) < 1e-6);
        QVERIFY(caption.top() >= bar.outlinePath().boundingRect().bottom() - 1e-6);
        // The caption polygons are what the outline list holds; the bars keep their hatch.
        QVERIFY(!bar.getListPolygon().isEmpty());
        // Asserted separately because the polygon list holds the caption outlines while the hatch
        // belongs to the bars: an enabled stroke caption must not switch the hatch off.
        QVERIFY(!bar.fillPoints().isEmpty());

        p->textParam.type = 2;
        p->textParam.fontpath = QStringLiteral("ASC16_8");
        bar.setPBarParam(p);
        QVERIFY2(bar.sourceError().isEmpty(), qPrintable(bar.sourceError()));
        caption = bar.captionPath().boundingRect();
        QVERIFY(qAbs(caption.height() - 200) < 1e-6);
        // Height of the first dot of the caption. The lambda reads the shape anew at each call, so
        // it can be used before and after the text changes.
        const auto dotHeight = [&bar] { return bar.captionPath().toSubpathPolygons().first().boundingRect().height(); };
        const double oneLine = dotHeight();
        // Regression: every line of a multi-line dot-matrix caption was drawn on the first line.
        p->text = QStringLiteral("AB\nAB");
        p->bartype = BarCode::CODE128;
        bar.setPBarParam(p);
        // Two lines, one below the other, share the same height: each dot is half as high.
        QVERIFY(dotHeight() < oneLine * 0.6);

        // The same font under a 2-D code, with another size to show that the top edge does not
        // depend on it: 500 for the half symbol plus the gap of 10.
        GraphicsQRcode qr(code2d(0, "AB"));
        qrCodeParam *q = qr.editCodeParam();
        q->textParam.enableText = true;
        q->textParam.size = 100;
        q->textParam.type = 0;
        q->textParam.fontpath = QStringLiteral("cap.shx");
        qr.setPCodeParam(q);
        QVERIFY2(qr.sourceError().isEmpty(), qPrintable(qr.sourceError()));
        QVERIFY(qAbs(qr.captionPath().boundingRect().height() - 100) < 1e-6);
        QCOMPARE(qr.captionPath().boundingRect().top(), 510.0);
        // Caption kind 0 without outline of fill layer 1: the polygon list is the caption alone.
        QCOMPARE(qr.getListPolygon().size(), qr.captionPath().toSubpathPolygons().size());
        CommonApi::GlobalFontsRootPath = previousRoot;
    }

    // Module styles 2 and 6 took the fill's scene lengths for module units: 0.1 mm of indent
    // left a fifth of each module, and 0.1 mm of spacing a single hexagon.
    void insetAndHexagonStylesMeasureInSceneUnits_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("indent");
        QTest::addColumn<double>("dist");
        QTest::addColumn<int>("perModule");
        QTest::addColumn<double>("side"); // of the first polygon, scene units; 0: not checked
        // The expected sides follow from 5 scene units for 0.1 mm: an indent of 5 takes 5 off each
        // side of the 47.62 pitch and leaves 37.62.
        const double pitch = 1000.0 / 21;
        QTest::newRow("inset 0.1 mm") << 6 << 5.0 << 5.0 << 1 << pitch - 10;
        // An indent of 30 on each side exceeds the pitch of 47.62 and would turn the square inside
        // out. The expected result is a tiny square of 0.2 units, so that every dark module still
        // yields one polygon.
        QTest::newRow("inset of more than half the pitch") << 6 << 30.0 << 5.0 << 1 << 0.2;
        // With a spacing of 5 a dark module yields three hexagons, the first as wide as the pitch.
        // With a spacing of 10 and an indent of 5, only one fits.
        QTest::newRow("hexagons 0.1 mm apart") << 2 << 0.0 << 5.0 << 3 << pitch;
        QTest::newRow("hexagons inset half a unit") << 2 << 0.5 << 5.0 << 3 << pitch - 1;
        QTest::newRow("hexagons 0.2 mm apart, inset 0.1 mm") << 2 << 5.0 << 10.0 << 1 << pitch - 10;
    }

    void insetAndHexagonStylesMeasureInSceneUnits()
    {
        QFETCH(int, style);
        QFETCH(double, indent);
        QFETCH(double, dist);
        QFETCH(int, perModule);
        QFETCH(double, side);
        const qrCodeParam p = code2d(0, QStringLiteral("abc"));
        GraphicsQRcode qr(p);
        // This is the test's own copy of the fill layers. Changing it has no effect on the shape
        // until setFillParams hands it back and genItemByParam rebuilds the geometry.
        QList<fillParam> fills = qr.getFillParams();
        fills[0].type = style;
        fills[0].indent = indent;
        fills[0].dist = float(dist);
        qr.setFillParams(fills);
        qr.genItemByParam();
        // encode is asked for the bare grid of the same parameters, which gives the number of dark
        // modules independently of the style under test.
        const GraphicsQRcode::Grid grid = GraphicsQRcode::encode(p, nullptr);
        const qsizetype dark = std::count(grid.dark.cbegin(), grid.dark.cend(), true);
        const QList<QPolygonF> polygons = qr.outlinePath().toSubpathPolygons();
        QCOMPARE(polygons.size(), dark * perModule);
        QVERIFY2(qAbs(polygons.first().boundingRect().width() - side) < 0.01,
                 qPrintable(QString::number(polygons.first().boundingRect().width())));
    }

    // The version chosen stayed raised after content that needed a larger symbol was replaced
    // by content that fits the chosen one.
    void chosenVersionOutlivesLongerContent()
    {
        // The version in the record is the smallest one the user accepts; drawnVersion is what the
        // content needed. At level L, version 1 holds 17 bytes, version 5 holds 106 and version 6
        // holds 134, so 120 letters are drawn as version 6 with 17 + 4 * 6 = 41 modules while the
        // record stays at 1.
        GraphicsQRcode qr(code2d(0, QStringLiteral("hello"), 1));
        qrCodeParam *p = qr.editCodeParam();
        const auto modules = [&qr] { return qRound(qr.outlinePath().boundingRect().width() / (1000.0 / 21)); };
        QCOMPARE(modules(), 21);
        p->text = QString(120, QLatin1Char('x'));
        qr.setPCodeParam(p);
        QCOMPARE(qr.drawnVersion(), 6);
        QCOMPARE(modules(), 41);
        QCOMPARE(qr.pCodeParam()->version, 1);
        p->text = QStringLiteral("hello");
        qr.setPCodeParam(p);
        QCOMPARE(qr.pCodeParam()->version, 1);
        QCOMPARE(qr.drawnVersion(), 1);
        QCOMPARE(modules(), 21);
        // A density of 0.2 pixels a unit makes each module about 9.5 pixels wide, ample for the
        // decoder.
        const auto decoded = CodeDecoding::decode(CodeDecoding::rasterise(qr.outlinePath(), 0.2));
        QCOMPARE(decoded.text, QStringLiteral("hello"));
    }

    // A barcode whose content its symbology cannot encode vanished, and a project holding one
    // reopened with nothing to see or select: it keeps a frame of its size and marks nothing.
    void unencodableBarcodeReopensAsAVisibleFrame()
    {
        GraphicsBarcode bar(barcode(BarCode::CODE128, "ABC"));
        const QRectF drawn = bar.boundingRect();
        s_barCodeParam *p = bar.editBarParam();
        // The symbology changes while the letters stay, and EAN takes digits only. The size drawn
        // before is kept in `drawn` as the measure for the frame that replaces the bars.
        p->bartype = BarCode::EANX;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot encode"));
        bar.setPBarParam(p);
        QVERIFY(!bar.sourceError().isEmpty());
        QVERIFY(bar.getListPolygon().isEmpty());
        QVERIFY(bar.fillPoints().isEmpty());
        QVERIFY2(bar.boundingRect().width() > drawn.width() / 2, qPrintable(QStringLiteral("%1 / %2 %3").arg(bar.boundingRect().width()).arg(drawn.width()).arg(bar.rect().width())));

        QString xml;
        QXmlStreamWriter w(&xml);
        QVERIFY(bar.saveToXml(&w));
        GraphicsBarcode reopened{s_barCodeParam()};
        // The saved text is a fragment, so it is wrapped in a root element. The first
        // readNextStartElement enters that root and the second one stops at the shape's own
        // element, where loadFromXml takes over.
        QXmlStreamReader r(QStringLiteral("<canvas>") + xml + QStringLiteral("</canvas>"));
        r.readNextStartElement();
        r.readNextStartElement();
        // Each ignoreMessage call covers one message. Loading tries to encode the content again
        // and warns a second time, so it needs an entry of its own.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot encode"));
        reopened.loadFromXml(&r);
        // The unencodable text has to survive saving and loading, since it is what the user needs
        // to see in order to correct it.
        QCOMPARE(reopened.pBarParam()->text, QStringLiteral("ABC"));
        QVERIFY(!reopened.sourceError().isEmpty());
        QVERIFY(reopened.getListPolygon().isEmpty());
        QVERIFY(reopened.fillPoints().isEmpty());
        QVERIFY2(reopened.boundingRect().width() > drawn.width() / 2,
                 qPrintable(QStringLiteral("%1 / %2").arg(reopened.boundingRect().width()).arg(drawn.width())));
        QVERIFY(reopened.boundingRect().height() > drawn.height() / 2);
        // Painted: the crossed frame shows where the code is.
        QImage canvas(400, 200, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        const QRectF box = reopened.boundingRect();
        // Painter transforms apply to the coordinates in reverse order of the calls: the
        // translation moves the corner of the box to the origin first, then the scale stretches
        // the box over the whole canvas.
        painter.scale(canvas.width() / box.width(), canvas.height() / box.height());
        painter.translate(-box.topLeft());
        reopened.paint(&painter, nullptr, nullptr);
        painter.end();
        int inked = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                inked += canvas.pixelColor(x, y) != QColor(Qt::white);
        // A horizontal line one pixel thick across the canvas inks 400 pixels, so more than that
        // shows that more than a single line was painted.
        QVERIFY2(inked > 400, qPrintable(QString::number(inked)));
    }

    // A Vietnamese letter of a caption in the Vietnamese SHX font drew the font's "?" instead of
    // its own glyph: the font keeps its letters at codes of its own.
    void vietnameseCaptionLettersDrawTheirOwnGlyphs()
    {
        QTemporaryDir fonts;
        const QString previousRoot = CommonApi::GlobalFontsRootPath;
        CommonApi::GlobalFontsRootPath = fonts.path();
        QDir().mkpath(fonts.path() + "/shxfont");
        // Every code one box wide; code 144, where the font keeps "ệ", two boxes wide.
        const QByteArray box = FontFixtures::boxGlyph(4);
        QList<FontFixtures::ShxGlyph> glyphs;
        // The last byte of a shape ends it. Chopping it off the first box lets the drawing run on
        // into the second copy, which makes one glyph of two boxes for code 144.
        for (int c = 32; c < 256; ++c)
            glyphs.append({quint16(c), c == 144 ? box.chopped(1) + box : box});
        QVERIFY(FontFixtures::writeFile(fonts.path() + "/shxfont/vietnam.shx", FontFixtures::shapesFile(glyphs, 4)));
        const auto aspect = [](const QPainterPath &caption) {
            const QRectF r = caption.boundingRect();
            return r.height() > 0 ? r.width() / r.height() : 0.0;
        };
        // The same font is set for both font fields, so the result does not depend on which of
        // them the letter is looked up in. A width ratio of 1 keeps the proportions of the glyph.
        const auto setCaption = [](s_textAdditional &c) {
            c.enableText = true;
            c.size = 200;
            c.width_ratio = 1;
            c.type = 0;
            c.fontpath = QStringLiteral("vietnam.shx");
            c.fontzhpath = QStringLiteral("vietnam.shx");
        };

        GraphicsBarcode bar(barcode(BarCode::CODE128, QStringLiteral("ệ")));
        s_barCodeParam *b = bar.editBarParam();
        setCaption(b->textParam);
        bar.setPBarParam(b);
        QVERIFY(!bar.captionPath().isEmpty());
        // The proportions tell the glyphs apart whatever the caption's size: one box is about as
        // wide as high, two side by side are at least about twice as wide. The limit of 1.6 lies
        // between them.
        QVERIFY2(aspect(bar.captionPath()) > 1.6, qPrintable(QString::number(aspect(bar.captionPath()))));

        GraphicsQRcode qr(code2d(0, QStringLiteral("ệ")));
        qrCodeParam *q = qr.editCodeParam();
        setCaption(q->textParam);
        qr.setPCodeParam(q);
        QVERIFY(!qr.captionPath().isEmpty());
        QVERIFY2(aspect(qr.captionPath()) > 1.6, qPrintable(QString::number(aspect(qr.captionPath()))));
        CommonApi::GlobalFontsRootPath = previousRoot;
    }

    // An SHX caption of an EAN code keeps the digit groups of the TrueType one: the lone first
    // digit, then six and six under the halves of the bars.
    void eanShxCaptionKeepsTheDigitGroups_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QList<int>>("groupEnds"); // last glyph of each group but the last
        // The indexes count digits from 0. {0, 6} splits 5901234123457 into 5, 901234 and 123457;
        // {3} splits 96385074 into 9638 and 5074.
        QTest::newRow("EAN-13") << "590123412345" << "5901234123457" << QList<int>{0, 6};
        QTest::newRow("EAN-8") << "9638507" << "96385074" << QList<int>{3};
    }
    void eanShxCaptionKeepsTheDigitGroups()
    {
        QFETCH(QString, text);
        QFETCH(QString, digits);
        QFETCH(QList<int>, groupEnds);
        QTemporaryDir fonts;
        const QString previousRoot = CommonApi::GlobalFontsRootPath;
        CommonApi::GlobalFontsRootPath = fonts.path();
        QDir().mkpath(fonts.path() + "/shxfont");
        // Digit d is a box 2 + 2d font units wide and 40 high: the caption reads back by widths.
        QList<FontFixtures::ShxGlyph> glyphs;
        for (int d = 0; d < 10; ++d) {
            // Widths run from 2 for digit 0 to 20 for digit 9, so each digit is known by its width
            // alone. These values and their negatives, as well as 40 and -40, fit the signed byte
            // that a displacement takes.
            const char w = char(2 + 2 * d), h = 40;
            QByteArray b;
            // In the SHX shape code 1 lowers the pen, 2 lifts it, 8 is followed by an x and a y
            // displacement, and 0 ends the shape. The four strokes return to the start, and the
            // lifted move of w + 2 then leaves two units before the next digit.
            b += char(1);
            b += char(8); b += w; b += char(0);
            b += char(8); b += char(0); b += h;
            b += char(8); b += char(-w); b += char(0);
            b += char(8); b += char(0); b += char(-h);
            b += char(2);
            b += char(8); b += char(w + 2); b += char(0);
            b += char(0);
            glyphs.append({quint16('0' + d), b});
        }
        QVERIFY(FontFixtures::writeFile(fonts.path() + "/shxfont/digits.shx", FontFixtures::shapesFile(glyphs, 40)));

        GraphicsBarcode bar(barcode(BarCode::EANX, text));
        s_barCodeParam *p = bar.editBarParam();
        p->textParam.enableText = true;
        p->textParam.type = 0;
        p->textParam.fontpath = QStringLiteral("digits.shx");
        bar.setPBarParam(p);
        // The caption has been built by setPBarParam, so the root can go back before the first
        // check that may end the test.
        CommonApi::GlobalFontsRootPath = previousRoot;
        QVERIFY2(bar.sourceError().isEmpty(), qPrintable(bar.sourceError()));
        QList<QRectF> boxes;
        for (const QPolygonF &poly : bar.captionPath().toSubpathPolygons())
            boxes << poly.boundingRect();
        QCOMPARE(boxes.size(), digits.size());
        // The order of the subpaths is not part of what is tested, so the boxes are sorted from
        // left to right before they are read.
        std::sort(boxes.begin(), boxes.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
        QString read;
        for (const QRectF &box : boxes)
            read += QChar('0' + qRound((box.width() / box.height() * 40 - 2) / 2));
        QCOMPARE(read, digits);
        const auto gap = [&](int i) { return boxes.at(i + 1).left() - boxes.at(i).right(); };
        double widest = 0;
        // Finds the widest gap inside a group. Each gap at a group's end must be larger than that,
        // which checks the grouping without fixing the distances.
        for (int i = 0; i + 1 < boxes.size(); ++i) {
            if (!groupEnds.contains(i))
                widest = qMax(widest, gap(i));
        }
        for (int end : groupEnds)
            QVERIFY(gap(end) > widest);
        // The groups lie below the bars and their guard extensions, which still decode.
        const QRectF code = bar.outlinePath().boundingRect();
        QVERIFY(bar.captionPath().boundingRect().top() >= code.bottom() - 1e-6);
        // The spot width is the one of barcodesDecodeToTheirContent. p still points at the shape's
        // record, so the compensation in use is read from there.
        const auto result = decode(rasterise(marked(bar), pxPerUnit(16), 80, false, 2 * 16 * p->bothWhite));
        QVERIFY(result.valid);
        QCOMPARE(result.text, digits);
    }

    void moduleStylesGiveTheirGeometry_data()
    {
        // outlined is the enableOutline flag expected on the fill after regeneration, and listed
        // tells whether the polygon list is filled. The two agree in every row: styles marked as
        // lines need their polygons listed.
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("dist");
        QTest::addColumn<bool>("outlined");
        QTest::addColumn<bool>("listed");
        QTest::newRow("0 dots are outlined") << 0 << 5.0 << true << true;
        QTest::newRow("2 hexagons without spacing") << 2 << 0.0 << true << true;
        QTest::newRow("3 dots are outlined") << 3 << 5.0 << true << true;
        QTest::newRow("4 glyphs") << 4 << 5.0 << false << false;
        QTest::newRow("5 four squares") << 5 << 5.0 << false << false;
        QTest::newRow("6 inset squares") << 6 << 5.0 << false << false;
    }
    void moduleStylesGiveTheirGeometry()
    {
        QFETCH(int, style);
        QFETCH(double, dist);
        QFETCH(bool, outlined);
        QFETCH(bool, listed);
        GraphicsQRcode qr(code2d(0, "styles"));
        const int modules = qr.getListPolygon().isEmpty() ? 0 : 1;
        Q_UNUSED(modules);
        QList<fillParam> fills = qr.getFillParams();
        fills[0].type = style;
        fills[0].dist = float(dist);
        fills[0].indent = 0;
        qr.setFillParams(fills);
        qr.genItemByParam();
        // One piece of geometry for each dark module, whatever the style; the pitch stays one
        // module, so regenerating does not grow the symbol.
        const QRectF first = qr.outlinePath().boundingRect();
        // Generating a second time from the same parameters must give the same box; a style that
        // took its pitch from the result of the last run would drift here. The limit of 23 modules
        // leaves one module on each side of the 21 of version 1.
        qr.genItemByParam();
        QCOMPARE(qr.outlinePath().boundingRect(), first);
        QVERIFY(first.width() <= 23 * kQrModule + 1e-6);
        QCOMPARE(qr.getFill().enableOutline, outlined);
        QCOMPARE(!qr.getListPolygon().isEmpty(), listed);
        if (style != 1)
            QVERIFY(qr.fillPoints().isEmpty());
        // The same text at version 1 and level L, the defaults of code2d. Counting the lowest bits
        // over the whole matrix gives the number of dark modules, and style 5 draws four pieces
        // for each of them.
        QRcode *code = QRcode_encodeString("styles", 1, QR_ECLEVEL_L, QR_MODE_8, 1);
        int dark = 0;
        for (int i = 0; i < code->width * code->width; ++i)
            dark += code->data[i] & 1;
        QRcode_free(code);
        const int perModule = style == 5 ? 4 : 1;
        QCOMPARE(qr.qrcodeLen(), dark * perModule);
    }

    // Column strips: every column's dark runs are strips of their own, half a line spacing apart
    // from the next column, hatched one after the other in serpentine column order.
    void columnStripsAreSeparateHatchedColumns_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<double>("rotate");
        QTest::newRow("plain") << false << 0.0;
        QTest::newRow("reversed") << true << 0.0;
        QTest::newRow("rotated") << false << 90.0;
    }
    void columnStripsAreSeparateHatchedColumns()
    {
        QFETCH(bool, reverse);
        QFETCH(double, rotate);
        const QString text = QStringLiteral("column strips");
        qrCodeParam p = code2d(0, text, 2, 1);
        p.reverse = reverse;
        GraphicsQRcode qr(p);
        QList<fillParam> fills = qr.getFillParams();
        fills[0].type = 1;
        fills[0].index = 5;
        fills[0].dist = 5;
        fills[0].angle = 0;
        qr.setFillParams(fills);
        // The rotated row relies on setRotate to rebuild the geometry with the new fill. The
        // explicit genItemByParam further down then has to reproduce the same box in each row.
        if (rotate != 0)
            qr.setRotate(rotate);
        else
            qr.genItemByParam();
        QVERIFY2(qr.sourceError().isEmpty(), qPrintable(qr.sourceError()));
        const QRectF first = qr.outlinePath().boundingRect();
        qr.genItemByParam();
        QCOMPARE(qr.outlinePath().boundingRect(), first);

        // The strips, as marked, are the code; so are their hatch lines.
        auto result = decode(rasterise(marked(qr), pxPerUnit(kQrModule), 80, reverse));
        QVERIFY(result.valid);
        QCOMPARE(result.text, text);
        if (!reverse) {
            result = decode(CodeDecoding::rasteriseLines(qr.fillPoints(), 5 * 1.5, pxPerUnit(kQrModule)));
            QVERIFY(result.valid);
            QCOMPARE(result.text, text);
        }

        // One strip per vertical run of drawn modules, in serpentine order.
        QRcode *code = QRcode_encodeString(text.toUtf8().constData(), 2, QR_ECLEVEL_M, QR_MODE_8, 1);
        QVERIFY(code);
        const int n = code->width, ring = reverse ? 1 : 0;
        // Tells whether a module is marked, by the rule of qrModulesMatchTheEncoder: positions
        // outside the matrix are light, and reverse swaps light and dark. It reads the libqrencode
        // symbol by reference, so it must not be called after QRcode_free.
        const auto drawn = [&](int x, int y) {
            const bool dark = x >= 0 && y >= 0 && x < n && y < n && (code->data[y * n + x] & 1);
            return dark != reverse;
        };
        // QTransform applies the last call first: a scene point is turned back, divided by the
        // pitch, and then moved by half the grid. The centre of a plain version 2 symbol with 25
        // modules thus lands on 12.5, 12.5.
        QTransform toGrid; // scene -> grid of unrotated module units, origin at the ring's corner
        toGrid.translate((n + 2 * ring) / 2.0, (n + 2 * ring) / 2.0);
        toGrid.scale(1 / kQrModule, 1 / kQrModule);
        toGrid.rotate(-rotate);
        QList<QRectF> runs; // in grid units, serpentine order
        for (int x = -ring; x < n + ring; ++x) {
            QList<QRectF> column;
            for (int y = -ring; y < n + ring; ++y) {
                if (!drawn(x, y))
                    continue;
                // Extends the run downwards as long as modules are marked. A run over rows 3 to 6
                // becomes a rectangle of height 4, and setting y to its last row lets the outer
                // loop go on below it.
                int end = y;
                while (end + 1 < n + ring && drawn(x, end + 1))
                    ++end;
                column << QRectF(x + ring, y + ring, 1, end - y + 1);
                y = end;
            }
            // Odd columns run from bottom to top. The parity is that of the matrix column, so the
            // ring's left column, -1, counts as odd and column 0 runs downwards with or without a
            // ring.
            if (x & 1)
                std::reverse(column.begin(), column.end());
            runs += column;
        }
        QRcode_free(code);
        const QList<QPolygonF> strips = qr.getListPolygon();
        QCOMPARE(strips.size(), runs.size());
        QCOMPARE(qr.qrcodeLen(), int(runs.size()));
        // At a line spacing of 5 the gap is 2.5 scene units, about 0.0525 of a module. Half of it
        // comes off each side of a strip, while its top and bottom stay on the module edges.
        const double gap = 5.0 / 2 / kQrModule; // half the line spacing, in module units
        for (qsizetype i = 0; i < strips.size(); ++i) {
            const QRectF got = toGrid.map(strips.at(i)).boundingRect();
            const QRectF want = runs.at(i).adjusted(gap / 2, 0, -gap / 2, 0);
            QVERIFY2(qAbs(got.left() - want.left()) < 1e-6 && qAbs(got.right() - want.right()) < 1e-6
                         && qAbs(got.top() - want.top()) < 1e-6 && qAbs(got.bottom() - want.bottom()) < 1e-6,
                     qPrintable(QString("strip %1").arg(i)));
        }
        // Each strip's hatch lines follow those of the strip before.
        const QList<QPointF> lines = qr.fillPoints();
        QVERIFY(!lines.isEmpty());
        qsizetype strip = 0;
        // Hatch points come in pairs, the two ends of a line. The strip index only moves forward,
        // so a line that belongs to a strip already passed finds no match, runs the index off the
        // end and fails the test.
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
            const QPointF mid = (lines.at(i) + lines.at(i + 1)) / 2;
            while (strip < strips.size() && !strips.at(strip).boundingRect().adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(mid))
                ++strip;
            QVERIFY2(strip < strips.size(), qPrintable(QString("hatch line %1 out of order").arg(i / 2)));
        }

        // Cut at the new size, not scaled: twice the pitch keeps the gap of half a line spacing.
        if (rotate == 0) {
            // Doubling the size separates cutting from scaling: scaled strips would be 5 units
            // apart, cut ones stay 2.5 apart.
            qr.setWidthHeght(2 * first.width(), 2 * first.height());
            QList<double> lefts;
            for (const QPolygonF &poly : qr.getListPolygon())
                lefts << poly.boundingRect().left();
            std::sort(lefts.begin(), lefts.end());
            // A column can hold several strips with the same left edge. Removing near-equal values
            // leaves one entry for each column, and the distance between the first two is the new
            // pitch.
            lefts.erase(std::unique(lefts.begin(), lefts.end(), [](double a, double b) { return qAbs(a - b) < 1e-6; }),
                        lefts.end());
            const double pitch = lefts.at(1) - lefts.at(0);
            QVERIFY(qAbs(pitch - 2 * kQrModule) < 0.1);
            for (const QPolygonF &poly : qr.getListPolygon())
                QVERIFY(qAbs(poly.boundingRect().width() - (pitch - 2.5)) < 1e-6);
        }
    }

    // Dot styles with a TrueType caption: the dots are marked as outlines, only the caption is
    // hatched. Regression: the dots were hatched with the caption.
    void dotsWithTrueTypeCaptionHatchOnlyTheCaption()
    {
        const QString text = QStringLiteral("dots");
        GraphicsQRcode qr(code2d(0, text));
        QList<fillParam> fills = qr.getFillParams();
        fills[0].type = 0;
        fills[0].dist = 5;
        qr.setFillParams(fills);
        qrCodeParam *p = qr.editCodeParam();
        p->textParam.type = 1;
        p->textParam.size = 12;
        p->textParam.enableText = true;
        p->textParam.fontpath = QStringLiteral("DejaVuSans.ttf");
        qr.setPCodeParam(p);
        QVERIFY2(qr.sourceError().isEmpty(), qPrintable(qr.sourceError()));
        QVERIFY(qr.getFill().enableOutline);
        // The list holds the dots first and the caption polygons after them; qrcodeLen is the
        // number of dots and therefore the index where the caption begins.
        const QList<QPolygonF> polys = qr.getListPolygon();
        const int codeCount = qr.qrcodeLen();
        QCOMPARE(polys.size(), codeCount + qr.captionPath().toSubpathPolygons().size());
        QPainterPath dots;
        QRectF codeBox;
        for (int i = 0; i < codeCount; ++i) {
            // Only the dots are collected, so the decoder sees the code without its caption, and
            // codeBox ends at the lower edge of the code.
            dots.addPolygon(polys.at(i));
            codeBox |= polys.at(i).boundingRect();
        }
        const auto result = decode(rasterise(dots, pxPerUnit(kQrModule)));
        QVERIFY(result.valid);
        QCOMPARE(result.text, text);
        const QList<QPointF> lines = qr.fillPoints();
        QVERIFY(!lines.isEmpty());
        for (const QPointF &pt : lines)
            QVERIFY2(pt.y() > codeBox.bottom(), "a hatch line inside the code");

        // Without caption nothing is hatched; the dots are still outlined.
        p->textParam.enableText = false;
        qr.setPCodeParam(p);
        QVERIFY(qr.fillPoints().isEmpty());
        QCOMPARE(qr.getListPolygon().size(), codeCount);
        QVERIFY(qr.getFill().enableOutline);
    }

    void unencodableDataLeavesNoGeometry_data()
    {
        // kind is a barcode symbology or a 2-D type, depending on twoD. The level and gs1 columns
        // are used by the 2-D rows alone.
        QTest::addColumn<bool>("twoD");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("gs1");
        QTest::addColumn<QString>("text");
        QTest::newRow("letters in EAN") << false << int(BarCode::EANX) << 0 << false << "12AB";
        QTest::newRow("unknown symbology") << false << int(BarCode::ITALYPOST) << 0 << false << "123";
        QTest::newRow("empty barcode") << false << int(BarCode::CODE128) << 0 << false << "";
        // The largest QR symbol, version 40 at level L, holds 2953 bytes, so 3000 letters in lower
        // case cannot fit at any version. In the next row the level is at fault: Micro QR has no
        // level H.
        QTest::newRow("too long for QR") << true << 0 << 0 << false << QString(3000, QLatin1Char('a'));
        QTest::newRow("Micro QR level H") << true << 2 << 3 << false << "hello";
        QTest::newRow("GS1 without AIs") << true << 1 << 0 << true << "0109501101530003";
        QTest::newRow("empty 2-D code") << true << 0 << 0 << false << "";
    }
    void unencodableDataLeavesNoGeometry()
    {
        QFETCH(bool, twoD);
        QFETCH(int, kind);
        QFETCH(int, level);
        QFETCH(bool, gs1);
        QFETCH(QString, text);
        // Every row has to produce a warning from genItemByParam, as QtTest fails the test if the
        // expected message does not come. The initial text "good" encodes, so the warning belongs
        // to the changed content.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("genItemByParam"));
        // A good symbol first: the failed one must not keep it.
        if (twoD) {
            GraphicsQRcode shape(code2d(0, "good"));
            QVERIFY(!shape.outlinePath().isEmpty());
            qrCodeParam *p = shape.editCodeParam();
            p->type = kind;
            p->level = level;
            p->bGS1 = gs1;
            p->text = text;
            shape.setPCodeParam(p);
            QVERIFY(shape.outlinePath().isEmpty());
            QVERIFY(shape.getListPolygon().isEmpty());
            QVERIFY(shape.fillPoints().isEmpty());
            QVERIFY(!shape.sourceError().isEmpty());
            // The refused text stays in the record. Only the geometry is dropped, so the content
            // can still be shown and edited.
            QCOMPARE(shape.pCodeParam()->text, text);
        } else {
            GraphicsBarcode shape(barcode(BarCode::CODE128, "good"));
            QVERIFY(!shape.outlinePath().isEmpty());
            s_barCodeParam *p = shape.editBarParam();
            p->bartype = kind;
            p->text = text;
            shape.setPBarParam(p);
            QVERIFY(shape.outlinePath().isEmpty());
            QVERIFY(shape.fillPoints().isEmpty());
            QVERIFY(!shape.sourceError().isEmpty());
            QCOMPARE(shape.pBarParam()->text, text);
        }
    }

    // A number zint knows under another meaning keeps zint's symbol: 72 gives EAN-14.
    void storedSymbologyNumbersGoToZintUnchanged()
    {
        GraphicsBarcode ean14(barcode(72, "1234567890123"));
        QVERIFY(ean14.sourceError().isEmpty());
        const auto result = decode(rasterise(marked(ean14), pxPerUnit(16)));
        QVERIFY(result.valid);
        // The decoder returns the application identifier 01, the thirteen digits and the check
        // digit. Their weighted sum, starting with weight 3, is 109, so the check digit is 1.
        QCOMPARE(result.text, QStringLiteral("0112345678901231"));
        GraphicsBarcode itf14(barcode(BarCode::ITF14, "1234567890123"));
        QVERIFY(decode(rasterise(marked(itf14), pxPerUnit(16))).valid);
    }

    // Regeneration maps the traced outlines itself; the base refresh reads them back from the path.
    // Both must give the same outline, polygons and hatch, bit for bit.
    void regenerationMatchesTheBaseRefresh_data()
    {
        QTest::addColumn<int>("bartype");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<double>("rotate");
        QTest::addColumn<double>("shear");
        QTest::addColumn<bool>("mirror");
        QTest::addColumn<bool>("hatch");
        const QString pdf = QStringLiteral("Stacked rows of PDF417, long enough for many rows: 0123456789 "
                                           "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        QTest::newRow("PDF417 plain") << int(BarCode::PDF417) << pdf << false << 0.0 << 0.0 << false << false;
        QTest::newRow("PDF417 turned, sheared, hatched")
            << int(BarCode::PDF417) << pdf << false << 30.0 << 12.0 << false << true;
        QTest::newRow("Code 128 reversed, mirrored, hatched")
            << int(BarCode::CODE128) << "Varnex 128" << true << 0.0 << 0.0 << true << true;
        QTest::newRow("Code 16K separators turned") << int(BarCode::CODE16K) << "Code 16K rows ABCDEFGHIJ" << false
                                                    << 75.0 << 0.0 << false << true;
        QTest::newRow("Aztec reversed") << int(BarCode::AZTEC) << "Aztec 0123" << true << 0.0 << 0.0 << false << false;
    }

    void regenerationMatchesTheBaseRefresh()
    {
        QFETCH(int, bartype);
        QFETCH(QString, text);
        QFETCH(bool, reverse);
        QFETCH(double, rotate);
        QFETCH(double, shear);
        QFETCH(bool, mirror);
        QFETCH(bool, hatch);
        s_barCodeParam p = barcode(bartype, text);
        p.reverse = reverse;
        p.TBWidth = 7;
        GraphicsBarcode shape(p);
        // Caption kind 1 without caption keeps the transformed bar outlines in the polygon list.
        s_barCodeParam *record = shape.editBarParam();
        // The caption text itself is not enabled here. The kind alone decides that the polygon
        // list is filled, which the comparison of polygons below needs.
        record->textParam.type = 1;
        shape.setPBarParam(record);
        // Each transform is set only in the rows that ask for it, so the plain rows also cover a
        // shape whose transform setters were never called.
        if (rotate != 0)
            shape.setRotate(rotate);
        if (shear != 0)
            shape.setShear(shear);
        if (mirror)
            shape.setHMirror(true);
        QList<fillParam> fills = shape.getFillParams();
        fills[0].enableFill = hatch;
        fills[0].dist = float(CommonApi::metricToDraw(0.1));
        fills[0].angle = 40;
        shape.setFillParams(fills);
        shape.genItemByParam();
        QVERIFY2(shape.sourceError().isEmpty(), qPrintable(shape.sourceError()));

        // Comparing streamed bytes is stricter than comparing the values, because Qt compares
        // floating-point coordinates with a tolerance and would let small differences through.
        const auto bytes = [](const auto &value) {
            QByteArray out;
            QDataStream stream(&out, QIODevice::WriteOnly);
            stream << value;
            return out;
        };
        const QByteArray outline = bytes(shape.outlinePath());
        const QByteArray polygons = bytes(shape.getListPolygon());
        const QByteArray lines = bytes(shape.fillPoints());
        QVERIFY(!shape.getListPolygon().isEmpty());
        QCOMPARE(!shape.fillPoints().isEmpty(), hatch);
        // Up to here the results come from genItemByParam. refreshItem rebuilds them from the
        // outline already stored, and from now on the saved bytes are the reference.
        shape.refreshItem();
        QCOMPARE(bytes(shape.outlinePath()), outline);
        QCOMPARE(bytes(shape.getListPolygon()), polygons);
        QCOMPARE(bytes(shape.fillPoints()), lines);
    }

    // Without hatch and without bar outlines marked as lines, nothing keeps the bars' polygons: the
    // outline is traced without them and must be the one the polygons give.
    void unhatchedRegenerationKeepsTheOutlineWithoutPolygons_data()
    {
        QTest::addColumn<int>("bartype");
        QTest::addColumn<QString>("text");
        QTest::newRow("PDF417") << int(BarCode::PDF417)
                                << QStringLiteral("Stacked rows of PDF417 0123456789 abcdefghijklmnopqrstuvwxyz");
        QTest::newRow("Data Matrix") << int(BarCode::DATAMATRIX) << QStringLiteral("Data Matrix 0123456789");
        QTest::newRow("Aztec") << int(BarCode::AZTEC) << QStringLiteral("Aztec 0123");
    }

    void unhatchedRegenerationKeepsTheOutlineWithoutPolygons()
    {
        QFETCH(int, bartype);
        QFETCH(QString, text);
        const auto bytes = [](const auto &value) {
            QByteArray out;
            QDataStream stream(&out, QIODevice::WriteOnly);
            stream << value;
            return out;
        };
        // Builds two shapes that differ in the caption kind alone: the text is off and each fill
        // layer is disabled in both. The unique_ptr keeps them alive for the comparisons that
        // follow.
        const auto built = [&](int captionKind) {
            auto shape = std::make_unique<GraphicsBarcode>(barcode(bartype, text));
            s_barCodeParam *record = shape->editBarParam();
            record->textParam.enableText = false;
            record->textParam.type = captionKind;
            shape->setPBarParam(record);
            QList<fillParam> fills = shape->getFillParams();
            for (fillParam &entry : fills)
                entry.enableFill = false;
            shape->setFillParams(fills);
            shape->genItemByParam();
            return shape;
        };
        // Caption kind 1 keeps the bar outlines in the polygon list, so they are traced as polygons.
        const auto bare = built(0), lines = built(1);
        QVERIFY2(bare->sourceError().isEmpty(), qPrintable(bare->sourceError()));
        QVERIFY(bare->getListPolygon().isEmpty());
        QVERIFY(!lines->getListPolygon().isEmpty());
        QCOMPARE(bytes(bare->outlinePath()), bytes(lines->outlinePath()));
        QCOMPARE(bare->getBarcodeLen(), lines->getBarcodeLen());
        // The bare outline's box comes from the module grid, not from the path: to the bit.
        QCOMPARE(bytes(bare->boundingRect()), bytes(lines->boundingRect()));
        QCOMPARE(bytes(bare->rect()), bytes(lines->rect()));
        QVERIFY(bare->fillPoints().isEmpty());
        const QByteArray outline = bytes(bare->outlinePath());
        // The base refresh reads the outline back from the path and fills the polygon list even
        // for kind 0. After it the list of the bare shape, empty before, equals that of the other
        // one, while outline and box stay as they were.
        bare->refreshItem();
        QCOMPARE(bytes(bare->outlinePath()), outline);
        QCOMPARE(bytes(bare->getListPolygon()), bytes(lines->getListPolygon()));
        QCOMPARE(bytes(bare->boundingRect()), bytes(lines->boundingRect()));
        // A box kept from the grid must not outlive the outline it belongs to: what is left is the
        // placeholder frame of the shape's size.
        bare->editBarParam()->text.clear();
        bare->genItemByParam();
        QVERIFY(bare->outlinePath().isEmpty());
        // With nothing drawn the shape falls back to its rectangle, widened by 10 units on each
        // side.
        const QRectF nothing = bare->rect().adjusted(-10, -10, 10, 10);
        QCOMPARE(bare->boundingRect(), nothing);
        // The state is saved while the shape is empty and restored after the bars are back. The
        // box has to return to the placeholder with it, or the shape would keep the bounds of bars
        // it no longer has.
        ShapeEditState empty;
        bare->saveEditState(empty);
        bare->editBarParam()->text = text;
        bare->genItemByParam();
        QCOMPARE(bytes(bare->boundingRect()), bytes(lines->boundingRect()));
        bare->restoreEditState(empty);
        QCOMPARE(bare->boundingRect(), nothing);
    }

    void variableContentAdvancesAfterEachMark()
    {
        s_barCodeParam bp = barcode(BarCode::CODE128, "x");
        bp.textRule = serialRule(1, 3, 4);
        GraphicsBarcode bar(bp);
        bar.setVarText(true);
        qrCodeParam qp = code2d(0, "x");
        qp.textRule = serialRule(1, 3, 4);
        GraphicsQRcode qr(qp);
        qr.setVarText(true);
        // One updateText call stands for one mark. The first gives the start value and replaces
        // the "x" the shapes were built with, and the fourth wraps from 3 back to 1. Both the
        // record and the decoded symbol are compared, so an update that changes the text without
        // redrawing is caught.
        for (const char *expected : {"0001", "0002", "0003", "0001"}) {
            bar.updateText();
            qr.updateText();
            QCOMPARE(bar.pBarParam()->text, expected);
            QCOMPARE(decode(rasterise(marked(bar), pxPerUnit(16))).text, expected);
            QCOMPARE(decode(rasterise(marked(qr), pxPerUnit(kQrModule))).text, expected);
        }
    }

    void weekNumbersArePaddedPerShape()
    {
        // 1 February 2024: day 032, week 5 (1 January was a Monday).
        TextRuleEngine::setClock([] { return QDateTime(QDate(2024, 2, 1), QTime(9, 0)); });
        // A single text part of kind Date with the pattern W-D: the week, a hyphen and the day of
        // the year.
        s_textRule rule;
        rule.textList = {{{Date, QString()}}};
        s_datetime date;
        date.value = QStringLiteral("W-D");
        rule.dateList.insert(0, date);
        s_barCodeParam bp = barcode(BarCode::CODE128, "x");
        bp.textRule = rule;
        GraphicsBarcode bar(bp);
        bar.setVarText(true);
        bar.updateTimeOnly();
        // For the same rule and day the barcode writes the week with two digits and the 2-D code
        // without a leading zero, while both write the day with three. The two forms are meant to
        // differ, so shared formatting code has to keep them apart.
        QCOMPARE(bar.pBarParam()->text, QStringLiteral("05-032"));
        QCOMPARE(decode(rasterise(marked(bar), pxPerUnit(16))).text, QStringLiteral("05-032"));
        qrCodeParam qp = code2d(0, "x");
        qp.textRule = rule;
        GraphicsQRcode qr(qp);
        qr.setVarText(true);
        qr.updateText();
        QCOMPARE(qr.pCodeParam()->text, QStringLiteral("5-032"));
        QCOMPARE(decode(rasterise(marked(qr), pxPerUnit(kQrModule))).text, QStringLiteral("5-032"));
    }

    void duplicateKeepsTheCaptionKind()
    {
        GraphicsQRcode qr(code2d(0, "dup"));
        // A newly constructed code has caption kind 0, so a copy that did not take the kind over
        // would show it here. The rotation makes the box comparison cover the transform as well.
        qr.editCodeParam()->textParam.type = 1;
        qr.setRotate(30);
        // The caller owns the duplicate, hence the unique_ptr. It is returned as a QGraphicsItem,
        // and the cast checks that its real type is that of the source.
        std::unique_ptr<QGraphicsItem> copy(qr.duplicate());
        auto *dup = dynamic_cast<GraphicsQRcode *>(copy.get());
        QVERIFY(dup);
        QCOMPARE(dup->pCodeParam()->textParam.type, 1);
        QCOMPARE(dup->outlinePath().boundingRect(), qr.outlinePath().boundingRect());
        GraphicsBarcode bar(barcode(BarCode::CODE128, "dup"));
        std::unique_ptr<QGraphicsItem> barCopy(bar.duplicate());
        QCOMPARE(dynamic_cast<GraphicsBarcode *>(barCopy.get())->fillPoints().size(), bar.fillPoints().size());
    }

    void snapshotsCarryTheCodeCount()
    {
        GraphicsQRcode qr(code2d(0, "snap"));
        // The caption is switched on in the record without regenerating; the snapshot taken next
        // has to report it as an outline caption, together with the code count.
        qr.editCodeParam()->textParam.enableText = true;
        const ShapeSnapshot s = ShapeSnapshot::fromItem(&qr);
        QCOMPARE(s.qrcodeLen, qr.qrcodeLen());
        QVERIFY(s.qrCaptionOutline);
    }

    void typeListsFollowTheEnum()
    {
        QCOMPARE(BarCode::getTypeNameList().size(), 71);
        QCOMPARE(BarCode::getTypeName(BarCode::CODE128), QStringLiteral("CODE128"));
        // A number with no entry in the type list gives an empty name, so callers can tell it from
        // a known symbology.
        QCOMPARE(BarCode::getTypeName(BarCode::BarcodeTypes(5)), QString());
        // The enum values must equal zint's own constants, because stored symbology numbers are
        // passed to zint as they are.
        QCOMPARE(int(BarCode::ITF14), BARCODE_ITF14);
        QCOMPARE(int(BarCode::TELEPEN_NUM), BARCODE_TELEPEN_NUM);
        QCOMPARE(BarCode::getTypeNameList().last(), QStringLiteral("RSS_EXPSTACK_CC"));
        // The values are not consecutive, so a frame type has to be looked up by its number and
        // not by its position in the list.
        const QList<QPair<int, QString>> frames{{0, "NO_BORDER"}, {2, "BIND"}, {4, "BOX"}};
        QCOMPARE(BarCode::getFrameTypeList(), frames);

        BarCode code;
        QCOMPARE(code.getValue(), QStringLiteral("12345678"));
        code.setObjectName(QStringLiteral("serial"));
        code.setValue(QStringLiteral("V-1"));
        code.setBarcodeType(BarCode::AZTEC);
        code.setFrameType(BarCode::BOX);
        code.setProperties();
        QByteArray bytes;
        {
            // The inner scope ends the writing stream before the same bytes are read back. The
            // fields compared below have to come back in the order in which they were written.
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << code;
        }
        BarCode back;
        QDataStream in(bytes);
        in >> back;
        QCOMPARE(back.objectName(), QStringLiteral("serial"));
        QCOMPARE(back.getValue(), QStringLiteral("V-1"));
        QCOMPARE(back.barcodeType(), BarCode::AZTEC);
        QCOMPARE(back.frameType(), BarCode::BOX);
    }
};

// The class with Q_OBJECT is declared in a .cpp, so the moc output for it has to be included here,
// after the class definition.
VARNEX_TEST_MAIN(TestCodeShapes)
#include "tst_codeshapes.moc"
