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
};

VARNEX_TEST_MAIN(TestCodeJob)
#include "tst_codejob.moc"
