/*
 * Drives the facade's calls for bitmaps, colour images and reliefs against a live scene, and
 * checks what they place, return and store. One ring picture is written to disk once and loaded by
 * most of the tests, while each test gets its own core, undo stack, view and scene. Tests call the
 * core and then read the result back through the core, the scene or the concrete shape class. The
 * project tests go further: they save, list the archive with an outside script, open the file in a
 * second core and compare both sides.
 */
#include "TestEnvironment.h"

#include "Gravcore.h"
#include "draw3DObj/Graphics3DShape.h"
#include "drawImgObj/GraphicsColorImgShape.h"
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
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

#include <memory>

// Bitmap calls of the facade, with the crop as one undoable step.
class TestImageFacade : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this once before the tests, and init and cleanup around each test function and
    // each data row.
    void initTestCase();
    void init();
    void cleanup();

    void otherItemsGetDefaults();
    void imageChangeDithersModeOneOnly();
    void imageToPolygonsFindsRingAsTwoPolygons();
    // A slot ending in _data only fills the table for the slot of the same name without that
    // suffix; its column names and types must match the QFETCH calls there.
    void placedPictureIsSelectedAtCentre_data();
    void placedPictureIsSelectedAtCentre();
    void projectCarriesPictureUnderBareName();
    void cropEitherOrderIsOneUndoableStep_data();
    void cropEitherOrderIsOneUndoableStep();
    void colourImageIsPlacedOrRefused_data();
    void colourImageIsPlacedOrRefused();
    void colourCallsReachTheShape();
    void reliefLayersAreCentredInSceneUnits();
    void reliefLayersPreparedOnAnotherThreadBuildTheSameShape();
    void colourImageAndReliefSurviveProject();

private:
    // Path of the ring picture, set once by initTestCase and only read afterwards, so no test may
    // overwrite that file.
    QString m_ring;
    Gravcore *m_core = nullptr;
    // Created and deleted by the fixture; the core is only handed the pointer.
    QUndoStack *m_stack = nullptr;
    QGraphicsView *m_view = nullptr;
    DrawScene *m_scene = nullptr;
};

void TestImageFacade::initTestCase()
{
    // Global state that outlives a single core, so setting it once covers the whole run.
    CommonApi::GlobalItemColor = {Qt::black, Qt::red, Qt::green, Qt::blue};
    QImage ring(200, 200, QImage::Format_RGB32);
    ring.fill(Qt::white);
    QPainter p(&ring);
    // Without antialiasing the picture holds pure black and pure white only; grey edge pixels
    // could add stray regions to the contour tests.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(100, 100), 80, 80);
    // The white disc of radius 40 over the black one of radius 80 leaves a single dark region with
    // two outlines, which is what the polygon and contour counts below rely on.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(100, 100), 40, 40);
    p.end();
    m_ring = TestEnvironment::root() + QStringLiteral("/ring.png");
    QVERIFY(ring.save(m_ring));
}

void TestImageFacade::init()
{
    // A new core and stack each time keep items and undo steps from one test out of the next; step
    // counts and item counts below depend on that.
    m_core = new Gravcore;
    m_stack = new QUndoStack;
    m_core->setUndoStack(m_stack);
    m_view = m_core->CreateGraphicsView();
    // The cast is unchecked, so it holds only as long as the core gives its view a DrawScene.
    m_scene = static_cast<DrawScene *>(m_view->scene());
    // The current tool is a static of DrawTool, shared by all cores, so it is set here and not
    // left to whatever ran before.
    DrawTool::c_drawShape = DrawShape::select;
}

void TestImageFacade::cleanup()
{
    // The core goes first, so nothing in its teardown can meet a deleted undo stack.
    delete m_core;
    delete m_stack;
    m_core = nullptr;
}

// Feeds the image calls items that have no image, namely null and a plain path. Getters must
// answer with default records or empty results, and setters must leave nothing behind.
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
    // The default mode is 1, so a 0 that was wrongly stored would show in the comparison below.
    p.imgMode = 0;
    m_core->setImgParam(rect, p); // ignored
    QCOMPARE(m_core->getImgParam(rect).imgMode, 1);
    for (QGraphicsItem *other : {static_cast<QGraphicsItem *>(nullptr), rect}) {
        QVERIFY(m_core->getCIMGContours(other, true).empty());
        QVERIFY(m_core->getCQImage(other).isNull());
        // A list with one entry, so that a stored value could be told from the empty answer.
        m_core->setCIMGParam(other, {1});
        QVERIFY(m_core->getCIMGParam(other).isEmpty());
        s_image3DParam q;
        q.refractive = 3;
        m_core->set3DModelParam(other, q);
        QCOMPARE(m_core->get3DModelParam(other), s_image3DParam());
    }
}

void TestImageFacade::imageChangeDithersModeOneOnly()
{
    QImage grey(64, 64, QImage::Format_RGB32);
    // One flat grey level makes the two modes easy to tell apart: a plain threshold would turn all
    // of it black or all of it white.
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
    // Both colours present in a flat field means the grey is rendered as a mixture of dots.
    QVERIFY(black > 0 && white > 0);
    // Mode 0 must let the grey through unchanged, so one sampled pixel is enough to tell it from
    // dithering.
    p.imgMode = 0;
    QCOMPARE(qGray(Gravcore::imageChange(grey, p).pixel(10, 10)), 100);
}

void TestImageFacade::imageToPolygonsFindsRingAsTwoPolygons()
{
    QGraphicsItem *item = m_core->addImgToScene(m_ring);
    QVERIFY(item);
    QCOMPARE(m_core->getItemImage(item).size(), QSize(200, 200));
    const QPainterPath path = m_core->imageToPolygons(item, 128);
    // toSubpathPolygons gives one polygon per subpath: the outer edge of the ring and the edge of
    // its hole.
    QCOMPARE(path.toSubpathPolygons().size(), 2);
}

// Saves a picture with changed settings, checks that the archive lists it by file name without a
// directory, then loads the project into a second core and compares settings and pixels with the
// first.
void TestImageFacade::projectCarriesPictureUnderBareName()
{
    QGraphicsItem *item = m_core->addImgToScene(m_ring);
    QVERIFY(item);
    s_imageParam p = m_core->getImgParam(item);
    // Changed values make the later comparison meaningful; p is kept as the expected record for
    // the reopened shape.
    p.imgMode = 2;
    p.brightness = 7;
    m_core->setImgParam(item, p);
    const QString project = TestEnvironment::root() + QStringLiteral("/pictures.pty");
    {
        // The wait succeeds only for a signal that arrives while it runs, so the result has to
        // come through the event loop after saveProject returns. The first signal argument is the
        // success flag. The inner scope frees the name done for the second spy.
        QSignalSpy done(m_core, &Gravcore::projectSaved);
        QVERIFY(m_core->saveProject(project, {}) && done.wait(60000) && done.first().first().toBool());
    }
    // The archive listing is checked only where this interpreter exists; elsewhere the test goes
    // straight on to reopening.
    if (QFile::exists(QStringLiteral("/usr/bin/python3"))) {
        QProcess oracle;
        oracle.start(QStringLiteral("/usr/bin/python3"),
                     {TestEnvironment::sourcePath(QStringLiteral("core/ptycontainer/pty_oracle.py")),
                      QStringLiteral("read"), project});
        // Also false when the process could not be started, so a broken script call fails here and
        // not at the JSON.
        QVERIFY(oracle.waitForFinished(30000));
        QCOMPARE(oracle.exitCode(), 0);
        QStringList names;
        const QJsonArray entries = QJsonDocument::fromJson(oracle.readAllStandardOutput()).object().value("entries").toArray();
        for (const QJsonValue &e : entries)
            names.append(e.toObject().value(QStringLiteral("name")).toString());
        QVERIFY2(names.contains(QStringLiteral("ring.png")), qPrintable(names.join(QLatin1Char(','))));
    }

    // A second core with its own scene, so whatever is found there came from the file and not from
    // the items still open in m_core.
    Gravcore reopened;
    QUndoStack stack;
    reopened.setUndoStack(&stack);
    QGraphicsView *view = reopened.CreateGraphicsView();
    QVERIFY(view->scene());
    QSignalSpy done(&reopened, &Gravcore::projectOpened);
    QVERIFY(reopened.openProject(project) && done.wait(60000) && done.first().first().toBool());
    // Stays null if no picture was loaded; with one picture in the project, the last match is the
    // only one.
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

// An unreadable file does not stop addImgToScene: it still returns a selected item at the centre
// of the work area, only with a null image. add3DRelief differs and returns null for the same
// file.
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
    // The relief page's picture shape is its own, never on the canvas.
    std::unique_ptr<QGraphicsItem> relief(m_core->add3DRelief(TestEnvironment::root() + QLatin1Char('/') + file));
    // The unique_ptr is needed because the relief item belongs to no scene, so nobody else would
    // delete it here.
    QCOMPARE(relief != nullptr, readable);
    if (relief) {
        QVERIFY(!relief->scene());
        QCOMPARE(relief->pos(), m_scene->workAreaRect().center());
    }
}

// The crop has to find out by itself which argument is the picture, so both orders run through the
// same checks.
void TestImageFacade::cropEitherOrderIsOneUndoableStep_data()
{
    QTest::addColumn<bool>("cutterFirst");
    QTest::newRow("image, cutter") << false;
    QTest::newRow("cutter, image") << true;
}

// The picture keeps its identity and takes the cutter's size, while the cutter leaves the scene.
// Undo and redo must move both together, as one step.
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
    // The offset keeps the 100 by 60 cutter within the 200 by 200 picture, so the result has the
    // cutter's full size.
    cutter->setPos(image->pos() + QPointF(-20, 10));
    // Counted after both items were placed, so that only the step pushed by the crop is measured.
    const int steps = m_stack->count();
    const QImage before = m_core->getItemImage(image);

    QVERIFY(cutterFirst ? m_core->imageCrop(cutter, image) : m_core->imageCrop(image, cutter));
    QCOMPARE(m_stack->count(), steps + 1);
    QCOMPARE(m_core->getItemImage(image).size(), QSize(100, 60));
    // The cutter is off the scene but must stay alive, since undo puts the same object back and
    // the test goes on using the pointer.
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

void TestImageFacade::colourImageIsPlacedOrRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("placed");
    QTest::newRow("picture") << QStringLiteral("ring.png") << true;
    QTest::newRow("missing file") << QStringLiteral("nothing.png") << false;
    QTest::newRow("not a picture") << QStringLiteral("text.png") << false;
}

// Unlike addImgToScene, the colour call refuses what it cannot read: it returns null and leaves
// the number of scene items as it was.
void TestImageFacade::colourImageIsPlacedOrRefused()
{
    QFETCH(QString, file);
    QFETCH(bool, placed);
    // A text file with a picture's suffix, so the refusal has to come from the content and not
    // from the name.
    QFile text(TestEnvironment::root() + QStringLiteral("/text.png"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("no picture here");
    text.close();
    const int before = int(m_scene->items().size());
    // Must be registered before the call. QtTest also fails the test if the expected warning never
    // comes, so the refusal has to be a logged one.
    if (!placed)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Failed to load image!")));
    QGraphicsItem *item = m_core->addCImgToScene(TestEnvironment::root() + QLatin1Char('/') + file);
    QCOMPARE(item != nullptr, placed);
    if (!placed) {
        QCOMPARE(int(m_scene->items().size()), before);
        return;
    }
    QCOMPARE(item->scene(), m_scene);
    QVERIFY(item->isSelected());
    QCOMPARE(item->pos(), m_scene->workAreaRect().center());
    QCOMPARE(dynamic_cast<GraphicsColorImgShape *>(item)->kind(), 20);
}

void TestImageFacade::colourCallsReachTheShape()
{
    QGraphicsItem *item = m_core->addCImgToScene(m_ring);
    QVERIFY(item);
    QVERIFY(m_core->getCIMGParam(item).isEmpty());
    // The ring: one dark region, its outer boundary and its hole.
    const Gravcore::ContourGroups groups = m_core->getCIMGContours(item, true);
    QCOMPARE(groups.size(), size_t(1));
    QCOMPARE(groups[0].size(), size_t(2));
    m_core->setCIMGParam(item, {4, -1, -2});
    QCOMPARE(m_core->getCIMGParam(item), QList<int>({4, -1, -2}));
    // Stored groups are handed out again without extracting.
    QCOMPARE(m_core->getCIMGContours(item, false), groups);
    // Resizing needs the concrete shape, since the core pointer is a plain QGraphicsItem.
    auto *shape = dynamic_cast<GraphicsColorImgShape *>(item);
    shape->setWidthHeght(100, 100);
    QCOMPARE(m_core->getCQImage(item).size(), QSize(100, 100));
    // The groups were extracted at 200 by 200 and the shape is now 100 by 100, so the stored
    // points must come back scaled by 100 / 200, each coordinate halved.
    const Gravcore::ContourGroups half = m_core->getCIMGContours(item, false);
    QCOMPARE(half.size(), groups.size());
    QCOMPARE(half[0][0][0], groups[0][0][0] / 2);
}

void TestImageFacade::reliefLayersAreCentredInSceneUnits()
{
    // No layers means no item, so callers have to expect null.
    QVERIFY(!m_core->add3DToScene({}, 1, 0.1f, {}));
    // Millimetres, y up, off the origin: 10..14 by 20..22.
    const QList<QList<QList<QPointF>>> layers = {{{{10, 20}, {14, 20}, {14, 22}}}, {{{10, 22}}}};
    QGraphicsItem *item = m_core->add3DToScene(layers, 1, 0.1f, {30, 40});
    QVERIFY(item);
    QCOMPARE(item->scene(), m_scene);
    QVERIFY(item->isSelected());
    QCOMPARE(item->pos(), m_scene->workAreaRect().center());
    auto *relief = dynamic_cast<Graphics3DShape *>(item);
    QVERIFY(relief);
    const Graphics3DShape::Groups done = relief->done_contours();
    // The common bounds are 10..14 by 20..22 with centre (12, 21), and a millimetre is 50 scene
    // units. Point (10, 20) becomes ((10 - 12) * 50, -(20 - 21) * 50) = (-100, 50), the minus
    // turning y downwards.
    QCOMPARE(done.at(0).at(0), QList<QPointF>({{-100, 50}, {100, 50}, {100, -50}}));
    // The lone point of the second layer is placed by the bounds of all layers; centred on its own
    // it would land on (0, 0) and the layers would no longer line up.
    QCOMPARE(done.at(1).at(0), QList<QPointF>({{-100, -50}}));
    QCOMPARE(relief->spaces(), QList<double>({30, 40}));
    s_image3DParam p = m_core->get3DModelParam(item);
    QCOMPARE(p.step_deep, 1);
    p.refractive = 1.6;
    m_core->set3DModelParam(item, p);
    QCOMPARE(m_core->get3DModelParam(item), p);
}

void TestImageFacade::reliefLayersPreparedOnAnotherThreadBuildTheSameShape()
{
    // Points below and left of the origin, a lone point as a layer of its own, an empty contour.
    const QList<QList<QList<QPointF>>> layers = {{{{-3.5, -2}, {4, -2}, {4, 1.25}}, {}},
                                                 {{{-1, 7}}},
                                                 {{{0.5, 0.5}, {2, 3}}, {{-3.5, 7}}}};
    // Kept to prove that preparing leaves its input untouched.
    const QList<QList<QList<QPointF>>> before = layers;
    // The lambda holds layers by reference, which works because result() blocks until the worker
    // has finished.
    const Gravcore::Prepared3DLayers prepared =
        QtConcurrent::run([&layers] { return Gravcore::prepare3DLayers(layers); }).result();
    QCOMPARE(layers, before);
    // Both paths get the same parameters, so any difference must come from the preparation.
    QGraphicsItem *direct = m_core->add3DToScene(layers, 3, 0.2f, {10, 20});
    QGraphicsItem *built = m_core->addPrepared3DToScene(prepared, 3, 0.2f, {10, 20});
    QVERIFY(direct && built);
    auto *a = dynamic_cast<Graphics3DShape *>(direct);
    auto *b = dynamic_cast<Graphics3DShape *>(built);
    QVERIFY(a && b);
    QCOMPARE(b->done_contours(), a->done_contours());
    QCOMPARE(b->boundingRect(), a->boundingRect());
    QCOMPARE(b->pos(), a->pos());
    QCOMPARE(m_core->get3DModelParam(built), m_core->get3DModelParam(direct));
    const s_itemPropety pa = m_core->getItemPropety(direct), pb = m_core->getItemPropety(built);
    QCOMPARE(pb.width, pa.width);
    QCOMPARE(pb.height, pa.height);
    // The bounds gathered beforehand are those a regeneration on the shape's own thread finds.
    std::unique_ptr<QGraphicsItem> copy(b->duplicate());
    QCOMPARE(copy->boundingRect(), b->boundingRect());
    // 7.5 x 9 mm in scene units.
    QCOMPARE(prepared.bounds, QRectF(-187.5, -225, 375, 450));
    // One dot per point over all layers: 3 + 0 + 1 + 2 + 1 = 7, the empty contour adding none.
    QCOMPARE(prepared.dots.size(), 7);
    QVERIFY(!m_core->addPrepared3DToScene(Gravcore::Prepared3DLayers(), 3, 0.2f, {}));
}

void TestImageFacade::colourImageAndReliefSurviveProject()
{
    QGraphicsItem *colour = m_core->addCImgToScene(m_ring);
    QVERIFY(colour);
    // Extracting here fills the groups that are saved with the shape; after loading they are asked
    // for without a new extraction.
    const Gravcore::ContourGroups groups = m_core->getCIMGContours(colour, true);
    m_core->setCIMGParam(colour, {1, 2});
    // 0.5f is exact in binary, so zheight can be compared with the double 0.5 after the round
    // trip; 0.1f would not equal 0.1.
    QGraphicsItem *relief = m_core->add3DToScene({{{{0, 0}, {4, 0}, {4, 4}}}}, 1, 0.5f, {7});
    QVERIFY(relief);
    const QString project = TestEnvironment::root() + QStringLiteral("/colours.pty");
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
    QSignalSpy done(&reopened, &Gravcore::projectOpened);
    QVERIFY(reopened.openProject(project) && done.wait(60000) && done.first().first().toBool());
    // Both pointers are looked up anew, because opening a project creates new objects.
    GraphicsColorImgShape *loadedColour = nullptr;
    Graphics3DShape *loadedRelief = nullptr;
    for (QGraphicsItem *i : view->scene()->items()) {
        if (auto *c = dynamic_cast<GraphicsColorImgShape *>(i))
            loadedColour = c;
        if (auto *r = dynamic_cast<Graphics3DShape *>(i))
            loadedRelief = r;
    }
    QVERIFY(loadedColour && loadedRelief);
    QCOMPARE(reopened.getCIMGParam(loadedColour), QList<int>({1, 2}));
    QCOMPARE(reopened.getCIMGContours(loadedColour, false).size(), groups.size());
    QCOMPARE(loadedColour->image().size(), QSize(200, 200));
    // The original relief is still alive in m_core and serves as the expected value.
    QCOMPARE(loadedRelief->done_contours(), dynamic_cast<Graphics3DShape *>(relief)->done_contours());
    QCOMPARE(reopened.get3DModelParam(loadedRelief).zheight, 0.5);
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it
// for the test to link.
VARNEX_TEST_MAIN(TestImageFacade)
#include "tst_imagefacade.moc"
