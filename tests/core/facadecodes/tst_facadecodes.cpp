/*
 * Exercises the QR and barcode entry points of Gravcore: placing codes in the scene, reading and
 * writing their parameters, advancing serial text and rendering a barcode image. Every test starts
 * from a new core built in init() and torn down in cleanup(), so scene items and undo history
 * don't carry over. Tests that change a code read its parameter struct, edit that copy and hand it
 * back through the setter, after which the item follows the new values.
 */
#include "CodeDecoding.h"
#include "Gravcore.h"
#include "TestEnvironment.h"

#include <QGraphicsView>
#include <QUndoStack>
#include <QtTest>

class TestFacadeCodes : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_core = new Gravcore;
        m_view = m_core->CreateGraphicsView();
        // The stack is a child of the core, so deleting the core in cleanup() frees it as well.
        m_core->setUndoStack(new QUndoStack(m_core));
    }
    void cleanup()
    {
        delete m_core;
        m_core = nullptr;
    }

    // With no SHX fonts installed the codes are still placed, without caption fonts.
    void codesArePlacedWithoutFontLists()
    {
        // Registered before the call because the warning is emitted during it; Qt Test also fails
        // the test if the announced message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("addBCToScene fonts empty"));
        m_core->addBCToScene(QStringLiteral("123456"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("addQRToScene fonts empty"));
        m_core->addQRToScene(QStringLiteral("HELLO"));
        const QList<QGraphicsItem *> items = m_core->getGraphicsItems();
        QCOMPARE(items.size(), 2);
        QGraphicsItem *bar = nullptr, *qr = nullptr;
        for (QGraphicsItem *item : items) {
            // If both items reported the same kind, one pointer would stay null and the check
            // after the loop would fail.
            const int kind = m_core->getItemPropety(item).objType;
            (kind == 11 ? bar : qr) = item;
        }
        QVERIFY(bar && qr);
        QCOMPARE(m_core->getBCParam(bar).text, QStringLiteral("123456"));
        QCOMPARE(m_core->getBCParam(bar).textParam.fontpath, QString());
        QCOMPARE(m_core->getQRParam(qr).text, QStringLiteral("HELLO"));

        // Edited and handed back: the shape regenerates.
        qrCodeParam p = m_core->getQRParam(qr);
        p.version = 3;
        m_core->setQRParam(qr, p);
        // QR version 3 has 21 + 4 * 2 = 29 modules a side against 21 for version 1, so the width
        // is 29 * 1000 / 21 + 20, about 1400.95.
        QCOMPARE(qr->boundingRect().width(), 29 * 1000.0 / 21 + 20);
    }

    void otherItemsGetFacadeOwnedDefaults()
    {
        s_barCodeParam bc = m_core->getBCParam(nullptr);
        QCOMPARE(bc.bothWhite, 0.2);
        QCOMPARE(bc.LRWidth, 80.0);
        QCOMPARE(bc.textParam.type, 1);
        bc.text = QStringLiteral("scribbled");
        // A copy: the next call gives the defaults again.
        QVERIFY(m_core->getBCParam(nullptr).text.isEmpty());
        const qrCodeParam qr = m_core->getQRParam(nullptr);
        QCOMPARE(qr.text, QStringLiteral("hello"));
        QCOMPARE(qr.LRWidth, 40.0);
        QCOMPARE(qr.textParam.size, 300);
        m_core->setQRParam(nullptr, m_core->getQRParam(nullptr));
    }

    void variableCodesAdvanceWithUpdateAllItems()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("fonts empty"));
        m_core->addQRToScene(QStringLiteral("x"));
        QGraphicsItem *qr = m_core->getGraphicsItems().first();
        qrCodeParam p = m_core->getQRParam(qr);
        p.textRule.textList = {{{SerialNumber, QString()}}};
        s_serialNumber serial;
        serial.start = 5;
        serial.end = 99;
        serial.step = 5;
        serial.bits = 3;
        serial.cur_time = 0;
        p.textRule.serialList.insert(0, serial);
        m_core->setQRParam(qr, p);
        m_core->setVarText(qr, true);
        // The first update yields the start value itself, later ones add the step: 5, 10, 15,
        // padded to three digits.
        for (const QString expected : {"005", "010", "015"}) {
            m_core->updateAllItems();
            QCOMPARE(m_core->getQRParam(qr).text, expected);
        }
    }

    // The image carried zint's human-readable caption under the bars.
    void barcodeImageDecodesToItsText()
    {
        const QImage image = m_core->getBarcodeImage(QStringLiteral("SN-0042"), QSize(400, 120));
        QCOMPARE(image.size(), QSize(400, 120));
        // 400 x 120 drawn at (40, 40) leaves 40 white pixels on each side, a quiet margin that
        // lets the decoder find the bars.
        QImage framed(480, 200, QImage::Format_Grayscale8);
        framed.fill(Qt::white);
        QPainter(&framed).drawImage(40, 40, image);
        const auto decoded = CodeDecoding::decode(framed);
        QVERIFY(decoded.valid);
        QCOMPARE(decoded.text, QStringLiteral("SN-0042"));
        // No caption: the bars run the image's full height, so every row is the top row.
        const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
        // Takes width() bytes, not bytesPerLine(): scan lines may end in padding that is not part
        // of the picture.
        const auto row = [&grey](int y) {
            return QByteArray(reinterpret_cast<const char *>(grey.constScanLine(y)), grey.width());
        };
        for (int y = 1; y < grey.height(); ++y)
            QVERIFY2(row(y) == row(0), qPrintable(QStringLiteral("row %1 differs from the top row").arg(y)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("getBarcodeImage"));
        QVERIFY(m_core->getBarcodeImage(QStringLiteral("序列号"), QSize(400, 120)).isNull());
        QVERIFY(m_core->getBarcodeImage(QStringLiteral("x"), QSize()).isNull());
    }

private:
    Gravcore *m_core = nullptr;
    QGraphicsView *m_view = nullptr;
};

VARNEX_TEST_MAIN(TestFacadeCodes)
#include "tst_facadecodes.moc"
