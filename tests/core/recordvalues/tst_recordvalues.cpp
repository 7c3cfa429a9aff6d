#include "TestEnvironment.h"

#include "Gravcore.h"
#include "drawscene/DrawScene.h"
#include "services/CommonApi.h"

#include <QGraphicsView>
#include <QRandomGenerator>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

class TestRecordValues : public QObject
{
    Q_OBJECT

private slots:
    void coordinatesRoundLikeTheirSixDigitText();
};

void TestRecordValues::coordinatesRoundLikeTheirSixDigitText()
{
    // Record coordinates are millimetres to six significant digits, rounded half away from zero,
    // as a float: exactly what their decimal text reads back as, near half-way points included.
    Gravcore core;
    QUndoStack stack;
    core.setUndoStack(&stack);
    auto *scene = static_cast<DrawScene *>(core.CreateGraphicsView()->scene());
    QPainterPath square;
    square.addRect(0, 0, 1000, 1000);
    QGraphicsItem *item = core.addScenePathItem(square, true);
    QVERIFY(item);
    const QPointF centre = scene->workAreaRect().center();

    QList<double> mm{0.1015625, -0.1015625, 12.34565, -999.9995, 0.4966835, 1234.565, 99.99995, 1e-7, 0.5, 0};
    QRandomGenerator random(7);
    for (int i = 0; i < 5000; ++i)
        mm << (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(-4, 6));
    for (int i = -2000; i <= 2000; ++i)
        mm << i * 0.0000005 + 0.49;  // every seventh digit a 5: the half-way cases
    for (double target : std::as_const(mm)) {
        item->setPos(centre + QPointF(CommonApi::metricToDraw(target), 0));
        const double metric = CommonApi::drawToMetric((item->scenePos() - centre).x());
        const double expected = QString::number(metric, 'g', 6).toFloat();
        const double got = core.getItemPropety(item).x;
        if (got != expected)
            QFAIL(qPrintable(QStringLiteral("%1 mm: %2, text gives %3").arg(metric, 0, 'g', 17).arg(got, 0, 'g', 17).arg(expected, 0, 'g', 17)));
    }
}

VARNEX_TEST_MAIN(TestRecordValues)
#include "tst_recordvalues.moc"
