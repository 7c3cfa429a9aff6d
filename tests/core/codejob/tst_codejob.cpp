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

using Dec = DeviceWordDecoder;

// What the board marks: the job's words decoded independently, drawn, and read back by ZXing.
class TestCodeJob : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::threadedPool(); }
    void init() { GenFixtures::resetDevice(); }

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
        const Expect expected[] = {{{25, 25}, "job QR", false},
                                   {{75, 25}, "job reversed", true},
                                   {{25, 75}, "010950110153000310L7", false},
                                   {{75, 75}, "JOB-128", false}};
        for (const Expect &e : expected) {
            const QRectF window(e.centreMm - QPointF(22, 22), QSizeF(44, 44));
            // Marks are white on black: a normal code reads inverted; a reversed one as drawn.
            QImage image = Dec::rasterise(strokes, GenFixtures::geometry(), window, pxPerMm);
            if (!e.inverted) {
                image.invertPixels();
            } else {
                // The unmarked ground around the reversed code's ring is its quiet zone.
                const QSizeF codeMm = reversed->outlinePath().boundingRect().size() / 50.0;
                const QRectF code((QRectF(e.centreMm - QPointF(codeMm.width(), codeMm.height()) / 2, codeMm)
                                       .translated(-window.topLeft())).topLeft() * pxPerMm,
                                  codeMm * pxPerMm);
                QImage framed(image.size(), QImage::Format_Grayscale8);
                framed.fill(Qt::white);
                QPainter painter(&framed);
                painter.drawImage(code.adjusted(-1, -1, 1, 1), image, code.adjusted(-1, -1, 1, 1));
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
        qrCodeParam p;
        p.text = QStringLiteral("job strips");
        p.version = 2;
        auto qr = std::make_unique<GraphicsQRcode>(p);
        QList<fillParam> fills = qr->getFillParams();
        fills[0].index = 5;
        fills[0].type = 1;
        fills[0].dist = 5; // 0.1 mm
        fills[0].angle = 0;
        qr->setFillParams(fills);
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

    // A new code's caption once "show text" is ticked (the first shipped single-line font), and a
    // dot-matrix one.
    void captionsOfNewCodesAreMarkedBelowTheSymbol_data()
    {
        QTest::addColumn<bool>("twoD");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("font");
        QTest::addColumn<double>("gapMm");
        QTest::newRow("barcode: touching") << false << 0 << "futural.shx" << 0.0;
        QTest::newRow("QR code: 10 units below") << true << 0 << "futural.shx" << 0.2;
        QTest::newRow("barcode, dot matrix") << false << 2 << "HZK16" << 0.0;
    }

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
            for (const QLineF &l : lines)
                box = box.united(QRectF(l.p1(), l.p2()).normalized().adjusted(0, 0, 1e-9, 1e-9));
            return box;
        };
        const QRectF symbol = boxOf(mark(false));
        QVERIFY(!symbol.isEmpty());
        QList<QLineF> below;
        for (const QLineF &l : mark(true))
            if (std::max(l.p1().y(), l.p2().y()) > symbol.bottom() + 0.01)
                below << l;
        QVERIFY(below.size() > 10);
        const QRectF caption = boxOf(below);
        QVERIFY2(std::abs(caption.height() - 6) < 0.05, qPrintable(QString::number(caption.height())));
        QVERIFY2(std::abs(caption.top() - symbol.bottom() - gapMm) < 0.05, qPrintable(QString::number(caption.top() - symbol.bottom())));
        QVERIFY2(std::abs(caption.center().x() - symbol.center().x()) < 0.05, qPrintable(QString::number(caption.center().x())));
    }
};

VARNEX_TEST_MAIN(TestCodeJob)
#include "tst_codejob.moc"
