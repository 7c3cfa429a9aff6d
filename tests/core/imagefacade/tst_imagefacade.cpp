#include "TestEnvironment.h"

#include "Gravcore.h"
#include "drawImgObj/GraphicsImgShape.h"
#include "drawscene/DrawScene.h"
#include "drawtool/DrawTool.h"
#include "records/DrawShape.h"
#include "services/CommonApi.h"
#include "vector/GraphicsPLTShape.h"

#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QPainter>
#include <QUndoStack>
#include <QtTest>

// Bitmap calls of the facade, with the crop as one undoable step.
class TestImageFacade : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void otherItemsGetDefaults();
    void imageChangeDithersModeOneOnly();
    void imageToPolygonsFindsRingAsTwoPolygons();
    void placedPictureIsSelectedAtCentre_data();
    void placedPictureIsSelectedAtCentre();
    void projectCarriesPictureUnderBareName();
    void cropEitherOrderIsOneUndoableStep_data();
    void cropEitherOrderIsOneUndoableStep();

private:
    QString m_ring;
    Gravcore *m_core = nullptr;
    QUndoStack *m_stack = nullptr;
    QGraphicsView *m_view = nullptr;
    DrawScene *m_scene = nullptr;
};

void TestImageFacade::initTestCase()
{
    CommonApi::GlobalItemColor = {Qt::black, Qt::red, Qt::green, Qt::blue};
    QImage ring(200, 200, QImage::Format_RGB32);
    ring.fill(Qt::white);
    QPainter p(&ring);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(100, 100), 80, 80);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(100, 100), 40, 40);
    p.end();
    m_ring = TestEnvironment::root() + QStringLiteral("/ring.png");
    QVERIFY(ring.save(m_ring));
}

void TestImageFacade::init()
{
    m_core = new Gravcore;
    m_stack = new QUndoStack;
    m_core->setUndoStack(m_stack);
    m_view = m_core->CreateGraphicsView();
    m_scene = static_cast<DrawScene *>(m_view->scene());
    DrawTool::c_drawShape = DrawShape::select;
}

void TestImageFacade::cleanup()
{
    delete m_core;
    delete m_stack;
    m_core = nullptr;
}

void TestImageFacade::otherItemsGetDefaults()
{
    auto *rect = m_core->addScenePathItem([] {
        QPainterPath p;
        p.addRect(0, 0, 100, 100);
        return p;
    }(), true);
    QVERIFY(rect);
    QCOMPARE(m_core->getImgParam(nullptr), s_imageParam());
    QCOMPARE(m_core->getImgParam(rect), s_imageParam());
    QVERIFY(m_core->getItemImage(rect).isNull());
    QVERIFY(m_core->imageToPolygons(rect, 128).isEmpty());
    s_imageParam p;
    p.imgMode = 0;
    m_core->setImgParam(rect, p); // ignored
    QCOMPARE(m_core->getImgParam(rect).imgMode, 1);
}

void TestImageFacade::imageChangeDithersModeOneOnly()
{
    QImage grey(64, 64, QImage::Format_RGB32);
    grey.fill(qRgb(100, 100, 100));
    s_imageParam p;
    p.imgMode = 1;
    const QImage dots = Gravcore::imageChange(grey, p);
    QCOMPARE(dots.format(), QImage::Format_RGB32);
    int black = 0, white = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int g = qGray(dots.pixel(x, y));
            QVERIFY(g == 0 || g == 255);
            (g == 0 ? black : white)++;
        }
    QVERIFY(black > 0 && white > 0);
    p.imgMode = 0;
    QCOMPARE(qGray(Gravcore::imageChange(grey, p).pixel(10, 10)), 100);
}

void TestImageFacade::imageToPolygonsFindsRingAsTwoPolygons()
{
    QGraphicsItem *item = m_core->addImgToScene(m_ring);
    QVERIFY(item);
    QCOMPARE(m_core->getItemImage(item).size(), QSize(200, 200));
    const QPainterPath path = m_core->imageToPolygons(item, 128);
    QCOMPARE(path.toSubpathPolygons().size(), 2);
}

void TestImageFacade::projectCarriesPictureUnderBareName()
{
    QGraphicsItem *item = m_core->addImgToScene(m_ring);
    QVERIFY(item);
    s_imageParam p = m_core->getImgParam(item);
    p.imgMode = 2;
    p.brightness = 7;
    m_core->setImgParam(item, p);
    const QString project = TestEnvironment::root() + QStringLiteral("/pictures.pty");
    {
        QSignalSpy done(m_core, &Gravcore::projectSaved);
        QVERIFY(m_core->saveProject(project, {}) && done.wait(60000) && done.first().first().toBool());
    }
    if (QFile::exists(QStringLiteral("/usr/bin/python3"))) {
        QProcess oracle;
        oracle.start(QStringLiteral("/usr/bin/python3"),
                     {TestEnvironment::sourcePath(QStringLiteral("core/ptycontainer/pty_oracle.py")),
                      QStringLiteral("read"), project});
        QVERIFY(oracle.waitForFinished(30000));
        QCOMPARE(oracle.exitCode(), 0);
        QStringList names;
        const QJsonArray entries = QJsonDocument::fromJson(oracle.readAllStandardOutput()).object().value("entries").toArray();
        for (const QJsonValue &e : entries)
            names.append(e.toObject().value(QStringLiteral("name")).toString());
        QVERIFY2(names.contains(QStringLiteral("ring.png")), qPrintable(names.join(QLatin1Char(','))));
    }

    Gravcore reopened;
    QUndoStack stack;
    reopened.setUndoStack(&stack);
    QGraphicsView *view = reopened.CreateGraphicsView();
    QVERIFY(view->scene());
    QSignalSpy done(&reopened, &Gravcore::projectOpened);
    QVERIFY(reopened.openProject(project) && done.wait(60000) && done.first().first().toBool());
    GraphicsImgShape *loaded = nullptr;
    for (QGraphicsItem *i : view->scene()->items())
        if (auto *img = dynamic_cast<GraphicsImgShape *>(i))
            loaded = img;
    QVERIFY(loaded);
    QCOMPARE(loaded->getImgParam(), p);
    QCOMPARE(loaded->image(), m_core->getItemImage(item));
}

void TestImageFacade::placedPictureIsSelectedAtCentre_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("readable");
    QTest::newRow("picture") << QStringLiteral("ring.png") << true;
    QTest::newRow("missing file") << QStringLiteral("nothing.png") << false;
}

void TestImageFacade::placedPictureIsSelectedAtCentre()
{
    QFETCH(QString, file);
    QFETCH(bool, readable);
    QGraphicsItem *item = m_core->addImgToScene(TestEnvironment::root() + QLatin1Char('/') + file);
    QVERIFY(item);
    QCOMPARE(item->scene(), m_scene);
    QVERIFY(item->isSelected());
    QCOMPARE(item->pos(), m_scene->workAreaRect().center());
    QCOMPARE(m_core->getItemImage(item).isNull(), !readable);
    QCOMPARE(m_core->add3DRelief(TestEnvironment::root() + QLatin1Char('/') + file) != nullptr, readable);
}

void TestImageFacade::cropEitherOrderIsOneUndoableStep_data()
{
    QTest::addColumn<bool>("cutterFirst");
    QTest::newRow("image, cutter") << false;
    QTest::newRow("cutter, image") << true;
}

void TestImageFacade::cropEitherOrderIsOneUndoableStep()
{
    QFETCH(bool, cutterFirst);
    QGraphicsItem *image = m_core->addImgToScene(m_ring);
    QPainterPath square;
    square.addRect(0, 0, 100, 60);
    QGraphicsItem *cutter = m_core->addScenePathItem(square, true);
    QVERIFY(image && cutter);
    QCOMPARE(image->scene(), m_scene);
    QCOMPARE(cutter->scene(), m_scene);
    cutter->setPos(image->pos() + QPointF(-20, 10));
    const int steps = m_stack->count();
    const QImage before = m_core->getItemImage(image);

    QVERIFY(cutterFirst ? m_core->imageCrop(cutter, image) : m_core->imageCrop(image, cutter));
    QCOMPARE(m_stack->count(), steps + 1);
    QCOMPARE(m_core->getItemImage(image).size(), QSize(100, 60));
    QVERIFY(!cutter->scene());

    m_stack->undo();
    QCOMPARE(m_core->getItemImage(image), before);
    QCOMPARE(cutter->scene(), m_scene);
    m_stack->redo();
    QCOMPARE(m_core->getItemImage(image).size(), QSize(100, 60));
    QVERIFY(!cutter->scene());
    // A pair without a bitmap crops nothing.
    QVERIFY(!m_core->imageCrop(cutter, cutter));
}

VARNEX_TEST_MAIN(TestImageFacade)
#include "tst_imagefacade.moc"
