/*
 * Generates laser jobs from code shapes and checks what those jobs would mark. The words from
 * genLaserDate() are turned into strokes, which are either drawn as an image and decoded or
 * measured in millimetres. The layer test instead compares the words themselves between a code,
 * its duplicate and its reloaded copy. A generator is given its mode and area before it is asked
 * for words, and shapes are placed beforehand through GenFixtures::sceneAt().
 */
#include "CodeDecoding.h"
#include "DeviceWordDecoder.h"
#include "GenerationFixtures.h"
#include "TestEnvironment.h"

#include "drawBarcodeObj/GraphicsBarcode.h"
#include "drawQRcodeObj/GraphicsQRcode.h"
#include "generation/DataGeneration.h"
#include "zint/BarCode.h"

#include <QJsonArray>
#include <QPainter>
#include <QtTest>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using Dec = DeviceWordDecoder;

// What the board marks: the job's words decoded independently, drawn, and read back by ZXing.
class TestCodeJob : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::threadedPool(); }
    // Qt Test calls this before every test and every data row, so no row starts with device
    // settings left by the one before.
    void init() { GenFixtures::resetDevice(); }

    // Marks four codes in one job, centred at 25 and 75 mm on both axes, then cuts a window around
    // each centre and decodes it alone. The shapes stay owned by the unique pointers here; the
    // generator gets plain pointers.
    void markedCodesDecodeToTheirContents()
    {
        qrCodeParam plain;
        plain.text = QStringLiteral("job QR");
        auto qr = std::make_unique<GraphicsQRcode>(plain);
        qr->setPos(GenFixtures::sceneAt(25, 25));
        qrCodeParam rev;
        rev.text = QStringLiteral("job reversed");
        rev.version = 2;
        rev.reverse = true;
        auto reversed = std::make_unique<GraphicsQRcode>(rev);
        reversed->setPos(GenFixtures::sceneAt(75, 25));
        qrCodeParam gs1;
        gs1.text = QStringLiteral("(01)09501101530003(10)L7");
        gs1.type = 1;
        gs1.bGS1 = true;
        auto dm = std::make_unique<GraphicsQRcode>(gs1);
        dm->setPos(GenFixtures::sceneAt(25, 75));
        s_barCodeParam c128;
        c128.text = QStringLiteral("JOB-128");
        c128.bartype = BarCode::CODE128;
        auto bar = std::make_unique<GraphicsBarcode>(c128);
        bar->setPos(GenFixtures::sceneAt(75, 75));

        DataGeneration gen;
        gen.setMode(0);
        gen.setMaxAreaMetric(100);
        QJsonArray segments;
        const QList<quint64> words = gen.genLaserDate({qr.get(), reversed.get(), dm.get(), bar.get()}, segments, 1);
        const QList<Dec::Stroke> strokes = Dec::strokes(Dec::decode(words));
        QVERIFY(!strokes.isEmpty());

        const double pxPerMm = 16; // a barcode module of 0.32 mm is five pixels
        struct Expect
        {
            QPointF centreMm;
            QString text;
            bool inverted;
        };
        // The GS1 brackets are notation and are not encoded, so the expected text is the digits
        // and lot run together. The inverted flag is set for the code built with reverse.
        const Expect expected[] = {{{25, 25}, "job QR", false},
                                   {{75, 25}, "job reversed", true},
                                   {{25, 75}, "010950110153000310L7", false},
                                   {{75, 75}, "JOB-128", false}};
        for (const Expect &e : expected) {
            // Windows of 44 mm around centres 50 mm apart do not overlap: 25 gives 3 to 47 and 75
            // gives 53 to 97. No neighbouring symbol gets into the picture.
            const QRectF window(e.centreMm - QPointF(22, 22), QSizeF(44, 44));
            // Marks are white on black: a normal code reads inverted; a reversed one as drawn.
            QImage image = Dec::rasterise(strokes, GenFixtures::geometry(), window, pxPerMm);
            if (!e.inverted) {
                image.invertPixels();
            } else {
                // The unmarked ground around the reversed code's ring is its quiet zone.
                const QSizeF codeMm = reversed->outlinePath().boundingRect().size() / 50.0;
                // Takes the code's corner from its centre, shifts it into the window and scales it
                // to pixels. A 10 mm code centred at (75, 25) has its corner at (70, 20); the
                // window starts at (53, 3), so the corner is at 17 mm, or pixel 272, on both axes.
                const QRectF code((QRectF(e.centreMm - QPointF(codeMm.width(), codeMm.height()) / 2, codeMm)
                                       .translated(-window.topLeft())).topLeft() * pxPerMm,
                                  codeMm * pxPerMm);
                QImage framed(image.size(), QImage::Format_Grayscale8);
                framed.fill(Qt::white);
                QPainter painter(&framed);
                // Source and target are the same rectangle, so nothing is moved or scaled. The
                // extra pixel on each side keeps the marked edge whole when the rectangle falls
                // between pixels.
                painter.drawImage(code.adjusted(-1, -1, 1, 1), image, code.adjusted(-1, -1, 1, 1));
                // Finishes the drawing before the picture is handed over to image.
                painter.end();
                image = framed;
            }
            const auto decoded = CodeDecoding::decode(image);
            QVERIFY2(decoded.valid, qPrintable(e.text));
            QCOMPARE(decoded.text, e.text);
        }
    }

    // Column strips reach the job as their own hatch lines, strip after strip.
    void columnStripsAreMarkedReadably()
    {
        // Marks a single code in the middle of the area with strips chosen, and decodes the
        // picture of its hatch lines.
        qrCodeParam p;
        p.text = QStringLiteral("job strips");
        p.version = 2;
        auto qr = std::make_unique<GraphicsQRcode>(p);
        QList<fillParam> fills = qr->getFillParams();
        fills[0].index = 5;
        fills[0].type = 1;
        // Tied to the raster scale below: 0.1 mm at 8 pixels per mm is 0.8 of a pixel, so
        // neighbouring lines leave no gap. Twice the distance would be 1.6 pixels and could show
        // as stripes.
        fills[0].dist = 5; // 0.1 mm
        fills[0].angle = 0;
        qr->setFillParams(fills);
        // Rebuilds the code from the new fill entry; the check on fillPoints() then makes sure
        // there is a hatch before a job is generated.
        qr->genItemByParam();
        qr->setPos(GenFixtures::sceneAt(50, 50));
        QVERIFY(!qr->fillPoints().isEmpty());

        DataGeneration gen;
        gen.setMode(0);
        gen.setMaxAreaMetric(100);
        QJsonArray segments;
        const QList<quint64> words = gen.genLaserDate({qr.get()}, segments, 1);
        const QList<Dec::Stroke> strokes = Dec::strokes(Dec::decode(words));
        QVERIFY(!strokes.isEmpty());
        // At 8 px/mm the 0.1 mm hatch reads as solid, as it does to a reader's camera.
        QImage image = Dec::rasterise(strokes, GenFixtures::geometry(), QRectF(28, 28, 44, 44), 8);
        image.invertPixels();
        const auto decoded = CodeDecoding::decode(image);
        QVERIFY(decoded.valid);
        QCOMPARE(decoded.text, p.text);
    }

    // A new code given a layer after it was generated, as the layer list does (layer number, the
    // layer's fill entry through the facade, "use layer"), is the same code on the canvas, in its
    // saved element, as a duplicate and once reopened: same size and same job.
    void codeWithLayerSetAfterGenerationKeepsItsSizeAndJob_data()
    {
        QTest::addColumn<bool>("twoD");
        // Read according to twoD: the 2-D class takes it as its type, the barcode class as its
        // bartype. Data Matrix therefore appears twice, once through each class.
        QTest::addColumn<int>("symbology");
        QTest::addColumn<int>("how");
        const struct
        {
            const char *name;
            bool twoD;
            int symbology;
        } kinds[] = {{"Code 128", false, int(BarCode::CODE128)},
                     {"PDF417", false, int(BarCode::PDF417)},
                     {"Data Matrix barcode", false, int(BarCode::DATAMATRIX)},
                     {"QR code", true, 0},
                     {"Data Matrix 2-D code", true, 1}};
        // The position in this list is the value of how: 0 sets the layer number and leaves the
        // fill alone, 1 edits one code, 2 goes through the batch call. Five kinds in three ways
        // make 15 rows.
        const char *hows[] = {"layer number", "layer fill", "layer of many"};
        for (const auto &k : kinds)
            for (int how = 0; how < 3; ++how)
                QTest::addRow("%s, %s", k.name, hows[how]) << k.twoD << k.symbology << how;
    }

    void codeWithLayerSetAfterGenerationKeepsItsSizeAndJob()
    {
        QFETCH(bool, twoD);
        QFETCH(int, symbology);
        std::unique_ptr<GraphicsCodeShape> code;
        if (twoD) {
            qrCodeParam p;
            p.text = QStringLiteral("LAYER-2D");
            p.type = symbology;
            code = std::make_unique<GraphicsQRcode>(p);
        } else {
            s_barCodeParam p;
            p.text = QStringLiteral("LAYER-128");
            p.bartype = symbology;
            code = std::make_unique<GraphicsBarcode>(p);
        }
        code->setPos(GenFixtures::sceneAt(50, 50));
        // The default layer's entry: outline on, hatch kept by the code at 0.04 mm across.
        fillParam layerFill = fillParam::newShapeDefault();
        layerFill.enableFill = false;
        layerFill.enableOutline = true;
        layerFill.type = 0;
        layerFill.dist = 2.0f;
        layerFill.angle = 90;
        QFETCH(int, how);
        code->setIndexlayer(QStringLiteral("2"));
        if (how == 1) {
            QList<fillParam> fills = code->getFillParams();
            // The layer's entry is stored as readableFill() returns it, not as it stands, because
            // it has the hatch switched off and the code is meant to keep one.
            fills[0] = code->readableFill(0, layerFill);
            code->setFillParams(fills);
            code->genItemByParam();
        } else if (how == 2) {
            // The batch form takes the edits as a callback, so this branch has no genItemByParam()
            // call of its own. The speed is changed along with the fill, so that the comparison
            // covers a code whose marking settings were edited too.
            GraphicsBaseShape::genItemsByParam({code.get()}, [&](GraphicsBaseShape *shape) {
                MARK_PARAM p = shape->getBaseParam();
                p.speed = 1234;
                shape->setBaseParam(p);
                shape->setFillEntry(0, code->readableFill(0, layerFill));
            });
        }
        code->setUseLayer(true);

        // Reads width and height from the saved text, not from the shape. It steps into the root,
        // skips other elements and stops at the first param. With none found it returns QSizeF(),
        // which is -1 by -1 and so fails sameSize() against a real size.
        const auto savedSize = [](GraphicsCodeShape &shape) {
            QByteArray bytes;
            QXmlStreamWriter w(&bytes);
            shape.saveToXml(&w);
            QXmlStreamReader r(bytes);
            while (r.readNextStartElement()) {
                if (r.name() == QLatin1String("param"))
                    return QSizeF(r.attributes().value("width").toDouble(), r.attributes().value("height").toDouble());
                if (r.name() != QLatin1String("barcode") && r.name() != QLatin1String("qrcode"))
                    r.skipCurrentElement();
            }
            return QSizeF();
        };
        // Uses a new generator with the same settings for every call, so a difference between two
        // jobs comes from the shapes and not from an earlier run.
        const auto jobOf = [](GraphicsCodeShape &shape) {
            DataGeneration gen;
            gen.setMode(0);
            gen.setMaxAreaMetric(100);
            QJsonArray segments;
            const QList<quint64> words = gen.genLaserDate({&shape}, segments, 1);
            return std::make_pair(words, segments);
        };
        // The copy arrives as a plain pointer and is owned from here on. The cast is unchecked and
        // relies on a code's duplicate being a code as well.
        std::unique_ptr<GraphicsCodeShape> copy(static_cast<GraphicsCodeShape *>(code->duplicate()));
        QByteArray bytes;
        {
            QXmlStreamWriter w(&bytes);
            code->saveToXml(&w);
        }
        std::unique_ptr<GraphicsCodeShape> reopened;
        // Starts from default parameters of the matching class, so the text, symbology and layer
        // settings compared later have to come from the saved bytes.
        if (twoD)
            reopened = std::make_unique<GraphicsQRcode>(qrCodeParam());
        else
            reopened = std::make_unique<GraphicsBarcode>(s_barCodeParam());
        {
            QXmlStreamReader r(bytes);
            r.readNextStartElement();
            QVERIFY(reopened->loadFromXml(&r));
        }

        // Both sizes are taken before any job is generated, so they describe the code as it stood
        // after the layer was set.
        const QSizeF shown = code->boundingRect().size();
        const QSizeF size(code->width(), code->height());
        const auto [words, segments] = jobOf(*code);
        QVERIFY(!words.isEmpty());
        const std::pair<const char *, GraphicsCodeShape *> others[] = {{"duplicate", copy.get()},
                                                                       {"reopened", reopened.get()}};
        // The file keeps six significant digits.
        const auto sameSize = [](const QSizeF &a, const QSizeF &b) {
            // Rounding to six significant digits shifts a value by at most 5 parts in a million,
            // and this allows 10. For example, 1234.567 saved as 1234.57 is off by 0.003, with
            // about 0.012 allowed.
            return std::abs(a.width() - b.width()) <= 1e-5 * b.width()
                   && std::abs(a.height() - b.height()) <= 1e-5 * b.height();
        };
        const auto text = [](const QSizeF &a) { return QStringLiteral("%1 x %2").arg(a.width()).arg(a.height()); };
        for (const auto &[name, other] : others) {
            const QString what = QString::fromLatin1(name);
            // Width and height must meet QSizeF's own comparison, which is far tighter than
            // sameSize(); the bounding box and the saved numbers get the looser one.
            QCOMPARE(QSizeF(other->width(), other->height()), size);
            QVERIFY2(sameSize(other->boundingRect().size(), shown), qPrintable(what));
            const auto [otherWords, otherSegments] = jobOf(*other);
            // The jobs must match word for word. The message gives both lengths, which tells a job
            // with more or fewer lines from one with different values.
            QVERIFY2(otherWords == words, qPrintable(QStringLiteral("%1: %2 words, the code's %3")
                                                         .arg(what)
                                                         .arg(otherWords.size())
                                                         .arg(words.size())));
            QCOMPARE(otherSegments, segments);
            QVERIFY2(sameSize(savedSize(*other), size), qPrintable(what + ": saved " + text(savedSize(*other))));
        }
        // Comes after the code's own job was generated, so it would also notice if generating a
        // job changed the size that gets saved.
        QVERIFY2(sameSize(savedSize(*code), size), qPrintable(text(savedSize(*code))));
    }

    // A new code's caption once "show text" is ticked (the first shipped single-line font), and a
    // dot-matrix one.
    void captionsOfNewCodesAreMarkedBelowTheSymbol_data()
    {
        QTest::addColumn<bool>("twoD");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("gapMm");
        QTest::newRow("barcode: touching") << false << 0 << "futural.shx" << 0.0;
        // At 50 scene units to the millimetre, 10 units are the 0.2 mm expected in the last
        // column.
        QTest::newRow("QR code: 10 units below") << true << 0 << "futural.shx" << 0.2;
        QTest::newRow("barcode, dot matrix") << false << 2 << "HZK16" << 0.0;
    }

    // Marks the same code without and with its caption. The first job gives the symbol's box, and
    // whatever the second marks beneath that box is taken as the caption. This relies on the
    // caption not moving the symbol.
    void captionsOfNewCodesAreMarkedBelowTheSymbol()
    {
        QFETCH(bool, twoD);
        QFETCH(int, kind);
        QFETCH(QString, font);
        QFETCH(double, gapMm);
        const auto mark = [&](bool caption) {
            s_textAdditional t;
            t.type = kind;
            t.size = 300; // 6 mm
            t.fontpath = font;
            t.enableText = caption;
            std::unique_ptr<GraphicsBaseShape> code;
            if (twoD) {
                qrCodeParam p;
                p.text = QStringLiteral("caption");
                // The code is built first and given its caption settings afterwards, the order in
                // which a user ticking "show text" would do it. The barcode branch does the same.
                auto qr = std::make_unique<GraphicsQRcode>(p);
                p.textParam = t;
                qr->setPCodeParam(&p);
                code = std::move(qr);
            } else {
                s_barCodeParam p;
                p.text = QStringLiteral("CAP-128");
                p.bartype = BarCode::CODE128;
                auto bar = std::make_unique<GraphicsBarcode>(p);
                p.textParam = t;
                bar->setPBarParam(&p);
                code = std::move(bar);
            }
            code->setPos(GenFixtures::sceneAt(50, 50));
            DataGeneration gen;
            gen.setMode(0);
            gen.setMaxAreaMetric(100);
            QJsonArray segments;
            QList<QLineF> lines;
            for (const Dec::Stroke &s : Dec::strokes(Dec::decode(gen.genLaserDate({code.get()}, segments, 1))))
                lines << QLineF(Dec::toMillimetres(s.from, GenFixtures::geometry()), Dec::toMillimetres(s.to, GenFixtures::geometry()));
            return lines;
        };
        const auto boxOf = [](const QList<QLineF> &lines) {
            QRectF box;
            // A line drawn leftwards or upwards has a negative extent, hence normalized(). The
            // tiny padding matters for strokes of no length: QRectF::united() ignores a rectangle
            // with neither width nor height, so single dots would drop out of the box.
            for (const QLineF &l : lines)
                box = box.united(QRectF(l.p1(), l.p2()).normalized().adjusted(0, 0, 1e-9, 1e-9));
            return box;
        };
        const QRectF symbol = boxOf(mark(false));
        QVERIFY(!symbol.isEmpty());
        // Sorted by each line's lower end, since y grows downwards. A stroke that starts on the
        // symbol's edge and runs down still counts, which matters for captions with a gap of 0.
        // The 0.01 mm margin keeps out the symbol's own lowest lines.
        QList<QLineF> below;
        for (const QLineF &l : mark(true))
            if (std::max(l.p1().y(), l.p2().y()) > symbol.bottom() + 0.01)
                below << l;
        // A handful of stray lines is not a caption, so the measurements below need more than ten.
        QVERIFY(below.size() > 10);
        const QRectF caption = boxOf(below);
        // The size of 300 units is 6 mm, and the marked height may differ from that by less than
        // 0.05 mm.
        QVERIFY2(std::abs(caption.height() - 6) < 0.05, qPrintable(QString::number(caption.height())));
        QVERIFY2(std::abs(caption.top() - symbol.bottom() - gapMm) < 0.05, qPrintable(QString::number(caption.top() - symbol.bottom())));
        QVERIFY2(std::abs(caption.center().x() - symbol.center().x()) < 0.05, qPrintable(QString::number(caption.center().x())));
    }
};

VARNEX_TEST_MAIN(TestCodeJob)
#include "tst_codejob.moc"
