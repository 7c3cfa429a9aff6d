#include "Gravcore.h"
#include "TestEnvironment.h"

#include <QDataStream>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMessageAuthenticationCode>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUndoStack>
#include <QtTest>


#include <atomic>

namespace {

// Starts an open or a save through the facade and waits for its outcome.
bool opened(Gravcore *core, const QString &path)
{
    QSignalSpy done(core, &Gravcore::projectOpened);
    return core->openProject(path) && done.wait(60000) && done.first().first().toBool();
}

bool savedProject(Gravcore *core, const QString &path)
{
    QSignalSpy done(core, &Gravcore::projectSaved);
    return core->saveProject(path, {}) && done.wait(60000) && done.first().first().toBool();
}

// Flags an event sent to an object of the GUI thread from another thread (a property set, a
// child added), and Qt's warnings about objects used across threads.
class CrossThreadGuard : public QObject
{
public:
    CrossThreadGuard()
    {
        s_self = this;
        qApp->installEventFilter(this);
        m_previous = qInstallMessageHandler(&CrossThreadGuard::message);
    }
    ~CrossThreadGuard() override
    {
        qInstallMessageHandler(m_previous);
        qApp->removeEventFilter(this);
        s_self = nullptr;
    }
    int violations() const { return m_violations.load(); }

protected:
    // Application filters see only objects of the GUI thread; another current thread is a
    // worker reaching into one of them.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (QThread::currentThread() != qApp->thread())
            ++m_violations;
        return QObject::eventFilter(watched, event);
    }

private:
    static void message(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (s_self && (text.contains(QLatin1String("different thread")) || text.contains(QLatin1String("another thread"))))
            ++s_self->m_violations;
        if (s_self && s_self->m_previous)
            s_self->m_previous(type, context, text);
    }

    static inline CrossThreadGuard *s_self = nullptr;
    QtMessageHandler m_previous = nullptr;
    std::atomic<int> m_violations{0};
};

struct ContainerEntry
{
    QString name;
    QByteArray data;
};

// The ".pty" layout read and written independently of the library: big-endian entry count, then
// per entry name length, UTF-8 name, data length and data.
QList<ContainerEntry> readContainer(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QDataStream in(&f);
    qint32 count = 0;
    in >> count;
    QList<ContainerEntry> entries;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 n = 0;
        in >> n;
        QByteArray name(n, Qt::Uninitialized);
        in.readRawData(name.data(), n);
        qint32 len = 0;
        in >> len;
        QByteArray data(len, Qt::Uninitialized);
        in.readRawData(data.data(), len);
        entries.append({QString::fromUtf8(name), data});
    }
    return entries;
}

void writeContainer(const QString &path, const QList<ContainerEntry> &entries)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream out(&f);
    out << qint32(entries.size());
    for (const ContainerEntry &e : entries) {
        const QByteArray name = e.name.toUtf8();
        out << qint32(name.size());
        out.writeRawData(name.constData(), int(name.size()));
        out << qint32(e.data.size());
        out.writeRawData(e.data.constData(), int(e.data.size()));
    }
}

QPainterPath rectPath(double w, double h)
{
    QPainterPath p;
    p.addRect(0, 0, w, h);
    return p;
}

} // namespace

class TestFacade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestEnvironment::threadedPool(); }
    void init();
    void cleanup();

    void addedShapeIsSelectedRecordedAndUndoable();
    void undoneShapeIsDeletedWithItsCommand();
    void placedShapesReportTheirKinds();
    void shapePresenceAgreesWithTheListedShapes_data();
    void shapePresenceAgreesWithTheListedShapes();
    void pathItemWithoutCanvasStaysOutsideTheScene();
    void recordCallsChangeOnlyShapes();
    void manyRecordsTakeTheirEdits_data();
    void manyRecordsTakeTheirEdits();
    void groupRecordTakesFirstMemberValues();
    void setSelectedLeavesOnlyThatItemSelected();
    void dragModeClearsSelectionAndSetsViewMode();
    void laserSourcesFollowTheTypeMask_data();
    void laserSourcesFollowTheTypeMask();
    void workAreaFollowsOnlyAChangedFieldSize();
    void boardValuesAreUsableNumbers_data();
    void boardValuesAreUsableNumbers();
    void dataParamDefaultsForMissingValues();
    void loginLineIsDerivedFromIdentity();
    void newProjectEmptiesSceneAndHistory();
    void editsOutsideTheHistoryMarkTheProjectModified_data();
    void editsOutsideTheHistoryMarkTheProjectModified();
    void refusedProjectLeavesWorkUntouched();
    void openAndSaveRunOneAtATime();
    void libraryValuesWaitForARunningLoad();
    void loadAndGenerationTouchNoObjectOfTheOtherThread();

private:
    Gravcore *m_core = nullptr;
    QGraphicsView *m_view = nullptr;
    QUndoStack *m_stack = nullptr;
};

void TestFacade::init()
{
    m_core = new Gravcore;
    m_view = m_core->CreateGraphicsView();
    m_stack = new QUndoStack(m_core);
    m_core->setUndoStack(m_stack);
}

void TestFacade::cleanup()
{
    delete m_core;
    m_core = nullptr;
}

void TestFacade::addedShapeIsSelectedRecordedAndUndoable()
{
    QSignalSpy added(m_core, &Gravcore::itemAdded);
    QGraphicsItem *item = m_core->addScenePathItem(rectPath(1000, 500), true);
    QVERIFY(item);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first().first().value<QGraphicsItem *>(), item);
    QCOMPARE(item->scene(), m_view->scene());
    QCOMPARE(m_stack->count(), 1);

    const auto selection = m_core->selectedItems();
    QCOMPARE(selection.size(), 1);
    const s_itemPropety p = selection.value(item);
    QCOMPARE(p.objType, 14);
    QCOMPARE(p.width, 20.0);
    QCOMPARE(p.height, 10.0);
    // Placed at the centre of the work area, which is the record's origin.
    QCOMPARE(p.x, 0.0);
    QCOMPARE(p.y, 0.0);
    QCOMPARE(p.layer, QStringLiteral("1"));
    QVERIFY(!p.keep);

    m_stack->undo();
    QVERIFY(!item->scene());
    QVERIFY(m_core->selectedItems().isEmpty());
    m_stack->redo();
    QCOMPARE(item->scene(), m_view->scene());
    QCOMPARE(m_core->allGraphicsItems().size(), 1);
}

void TestFacade::undoneShapeIsDeletedWithItsCommand()
{
    QGraphicsItem *item = m_core->addScenePathItem(rectPath(100, 100), true);
    QPointer<QObject> guard(dynamic_cast<QObject *>(item));
    QVERIFY(guard);
    m_stack->undo();
    QVERIFY(guard);
    // A new command drops the undone one, and with it the shape nobody else holds.
    QGraphicsItem *kept = m_core->addScenePathItem(rectPath(100, 100), true);
    QVERIFY(!guard);
    QPointer<QObject> keptGuard(dynamic_cast<QObject *>(kept));

    // A shape deleted by the scene is not deleted again when the history goes.
    m_core->addScenePathItem(rectPath(100, 100), true);
    m_stack->undo();
    m_view->scene()->clear();
    QVERIFY(!keptGuard);
    m_core->newProject();
    QCOMPARE(m_stack->count(), 0);
}

// Whether there is anything to mark, asked before every job without listing the shapes; the
// listed shapes are the oracle.
void TestFacade::shapePresenceAgreesWithTheListedShapes_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<bool>("expected");
    QTest::newRow("empty") << "empty" << false;
    QTest::newRow("a shape") << "shape" << true;
    QTest::newRow("only inside a kept group") << "group" << true;
    QTest::newRow("only inside a nested group") << "nested" << true;
    QTest::newRow("only a bare rectangle") << "rectangle" << false;
    QTest::newRow("only under a rectangle") << "under" << false;
    QTest::newRow("an added shape undone") << "undone" << false;
    QTest::newRow("two shapes gathered by a selection") << "gathered" << true;
}

void TestFacade::shapePresenceAgreesWithTheListedShapes()
{
    QFETCH(QString, scene);
    QFETCH(bool, expected);
    QGraphicsScene *s = m_view->scene();
    const auto grouped = [this](const QList<QGraphicsItem *> &items) {
        m_core->setSelected(nullptr, false);
        for (QGraphicsItem *i : items)
            i->setSelected(true);
        m_core->sceneItemToGroup(true);
        return m_core->selectedItems().firstKey();
    };
    if (scene == QLatin1String("shape")) {
        m_core->addScenePathItem(rectPath(100, 100), true);
    } else if (scene == QLatin1String("group") || scene == QLatin1String("nested")) {
        QGraphicsItem *a = m_core->addScenePathItem(rectPath(100, 100), true);
        QGraphicsItem *b = m_core->addScenePathItem(rectPath(50, 50), true);
        QGraphicsItem *g = grouped({a, b});
        if (scene == QLatin1String("nested")) {
            QGraphicsItem *c = m_core->addScenePathItem(rectPath(70, 70), true);
            grouped({g, c});
        }
    } else if (scene == QLatin1String("rectangle")) {
        s->addRect(0, 0, 10, 10);
    } else if (scene == QLatin1String("under")) {
        QGraphicsItem *shape = m_core->addScenePathItem(rectPath(100, 100), true);
        shape->setParentItem(s->addRect(0, 0, 10, 10));
    } else if (scene == QLatin1String("undone")) {
        m_core->addScenePathItem(rectPath(100, 100), true);
        m_stack->undo();
    } else if (scene == QLatin1String("gathered")) {
        QGraphicsItem *a = m_core->addScenePathItem(rectPath(100, 100), true);
        QGraphicsItem *b = m_core->addScenePathItem(rectPath(200, 100), true);
        m_core->selectObjects({a, b}, true);
        QCOMPARE(a->parentItem(), b->parentItem());
        QVERIFY(a->parentItem());
        // Asked while the selection still holds them together.
        QCOMPARE(m_core->hasGraphicsItems(), expected);
        QCOMPARE(!m_core->getGraphicsItems().isEmpty(), expected);
    }
    m_core->setSelected(nullptr, false);
    QCOMPARE(!m_core->getGraphicsItems().isEmpty(), expected);
    QCOMPARE(m_core->hasGraphicsItems(), expected);
}

void TestFacade::placedShapesReportTheirKinds()
{
    m_core->addPolygonToScene(false, 4);
    m_core->addDelayToScene(500);
    m_core->addLineToScene();

    const QList<QGraphicsItem *> shapes = m_core->getGraphicsItems();
    QCOMPARE(shapes.size(), 3);
    QMap<int, QGraphicsItem *> byKind;
    for (QGraphicsItem *s : shapes)
        byKind.insert(m_core->getItemPropety(s).objType, s);
    QVERIFY(byKind.contains(7));
    QVERIFY(byKind.contains(15));
    QVERIFY(byKind.contains(14));

    // Four corners at radius 800 make an axis-parallel square of side 800 * sqrt(2).
    const s_itemPropety square = m_core->getItemPropety(byKind.value(7));
    QCOMPARE(square.x, 0.0);
    QVERIFY(qAbs(square.width - 800 * std::sqrt(2.0) / 50) < 0.01);
    QVERIFY(qAbs(square.height - square.width) < 0.01);

    QCOMPARE(m_core->getDelay(byKind.value(15)), 500u);
    m_core->setDelay(byKind.value(15), 20);
    QCOMPARE(m_core->getDelay(byKind.value(15)), 20u);
    QCOMPARE(m_core->getDelay(byKind.value(7)), 0u);

    const s_itemPropety line = m_core->getItemPropety(byKind.value(14));
    QCOMPARE(line.width, 40.0);
    QCOMPARE(line.height, 0.0);
    QCOMPARE(m_stack->count(), 3);
}

void TestFacade::pathItemWithoutCanvasStaysOutsideTheScene()
{
    QSignalSpy added(m_core, &Gravcore::itemAdded);
    QVERIFY(!m_core->addScenePathItem(QPainterPath(), true));
    QPainterPath moveOnly;
    moveOnly.moveTo(5, 5);
    QVERIFY(!m_core->addScenePathItem(moveOnly, true));

    QGraphicsItem *item = m_core->addScenePathItem(rectPath(100, 100), false);
    QVERIFY(item);
    QVERIFY(!item->scene());
    QCOMPARE(added.count(), 0);
    QCOMPARE(item->pos(), m_view->scene()->sceneRect().center());
    delete item;
}

void TestFacade::manyRecordsTakeTheirEdits_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("a few, on this thread") << 3;
    QTest::newRow("many, shared with the pool") << 600;
}

// Marking values edited for many shapes, and a layer given to many, reach every shape's record
// and leave the group among them alone, however the work is shared out.
void TestFacade::manyRecordsTakeTheirEdits()
{
    QFETCH(int, count);
    QList<QGraphicsItem *> items;
    for (int k = 0; k < count; ++k)
        items.append(m_core->addScenePathItem(rectPath(1000 + k, 1000), true));
    m_core->setSelected(nullptr, false);
    items.at(0)->setSelected(true);
    items.at(1)->setSelected(true);
    m_core->sceneItemToGroup(true);
    QCOMPARE(m_core->selectedItems().size(), 1);
    QGraphicsItem *group = m_core->selectedItems().firstKey();
    QCOMPARE(m_core->getItemPropety(group).objType, 18);
    const MARK_PARAM groupBefore = m_core->getItemPropety(group).markParam;
    QList<QGraphicsItem *> listed = items.mid(2);
    listed.insert(listed.size() / 2, group);

    m_core->editBaseParams(listed, [](MARK_PARAM &p) { p.freq = 77; });
    fillParam f = fillParam::newShapeDefault();
    f.enableFill = true;
    f.dist = 40;
    m_core->setLayerOf(listed, [](MARK_PARAM &p) { p.speed = 432; }, f, 1);
    for (QGraphicsItem *item : items.mid(2)) {
        const s_itemPropety p = m_core->getItemPropety(item);
        QCOMPARE(p.markParam.freq, 77.0);
        QCOMPARE(p.markParam.speed, 432.0);
        QVERIFY(p.useLayer);
        QVERIFY(p.fill.enableFill);
        QCOMPARE(p.fill.dist, 40.0f);
    }
    for (QGraphicsItem *member : {items.at(0), items.at(1)}) {
        QCOMPARE(m_core->getItemPropety(member).markParam.freq, groupBefore.freq);
        QVERIFY(!m_core->getItemPropety(member).useLayer);
    }
}

void TestFacade::recordCallsChangeOnlyShapes()
{
    QGraphicsItem *item = m_core->addScenePathItem(rectPath(1000, 1000), true);
    MARK_PARAM m;
    m.speed = 321;
    m.powerMin = 12;
    m.freq = 55;
    m_core->setBaseParam(item, m);
    QCOMPARE(m_core->getBaseParam(item).speed, 321.0);

    fillParam f = fillParam::newShapeDefault();
    f.enableFill = true;
    f.dist = 10;
    f.angle = 45;
    m_core->setFillParam(item, f, true, 1);
    m_core->setIndexLayer(item, 7);
    m_core->setUseLayer(item, true);
    m_core->setPrint(item, false);
    m_core->setRectRoundRatio(item, 0.5);

    const s_itemPropety p = m_core->getItemPropety(item);
    QCOMPARE(p.markParam.powerMin, 12.0);
    QCOMPARE(p.markParam.freq, 55.0);
    QVERIFY(p.fill.enableFill);
    QCOMPARE(p.fill.angle, 45.0);
    QCOMPARE(p.layer, QStringLiteral("7"));
    QVERIFY(p.useLayer);
    QVERIFY(!p.bPrint);
    QCOMPARE(m_core->getRectRoundRatio(item), 0.5);
    QCOMPARE(m_core->getFillParam().size(), 3);
    QCOMPARE(m_core->getFillParam().first().dist, 10.0f);
    // Rounded corners leave the frame: same size, no longer touching the corners of the box.
    QCOMPARE(p.width, 20.0);
    QVERIFY(!item->shape().contains(item->boundingRect().adjusted(1, 1, -1, -1).topLeft()));

    // Entries outside 1..3 replace nothing.
    fillParam other = f;
    other.angle = 10;
    m_core->setFillParam(item, other, false, 4);
    QCOMPARE(m_core->getItemPropety(item).fill.angle, 45.0);

    // Non-shapes: defaults out, nothing in, and no crash on null.
    QGraphicsRectItem foreign;
    QCOMPARE(m_core->getBaseParam(&foreign).speed, MARK_PARAM().speed);
    m_core->setBaseParam(&foreign, m);
    m_core->setBaseParam(nullptr, m);
    QCOMPARE(m_core->getBaseParam(nullptr).dpi, 300.0);
    QCOMPARE(m_core->getItemPropety(nullptr).objType, 0);
    QVERIFY(m_core->getGroupItems(item).isEmpty());
    QVERIFY(m_core->getGroupSingleItems(item).isEmpty());

    // The selection overloads reach every selected shape.
    MARK_PARAM all;
    all.speed = 99;
    m_core->setBaseParam(all);
    m_core->setIndexLayer(3);
    QCOMPARE(m_core->getItemPropety(item).markParam.speed, 99.0);
    QCOMPARE(m_core->getItemPropety(item).layer, QStringLiteral("3"));
}

void TestFacade::groupRecordTakesFirstMemberValues()
{
    QGraphicsItem *a = m_core->addScenePathItem(rectPath(1000, 1000), true);
    QGraphicsItem *b = m_core->addScenePathItem(rectPath(500, 500), true);
    a->moveBy(-2500, 0);
    b->moveBy(2500, 0);
    MARK_PARAM ma;
    ma.speed = 111;
    m_core->setBaseParam(a, ma);
    m_core->setIndexLayer(a, 5);
    fillParam fa = fillParam::newShapeDefault();
    fa.angle = 30;
    m_core->setFillParam(a, fa, false, 1);
    m_core->setIndexLayer(b, 9);

    // Save, wrap the two shape elements into a kept group, and open the result.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.pty"));
    QVERIFY(savedProject(m_core, path));
    QCOMPARE(m_core->getProjectFile(), QFileInfo(path).canonicalFilePath());
    QList<ContainerEntry> entries = readContainer(path);
    QCOMPARE(entries.size(), 1);
    QByteArray xml = entries.first().data;
    const qsizetype open = xml.indexOf("<canvas");
    const qsizetype body = xml.indexOf('>', open) + 1;
    const qsizetype close = xml.lastIndexOf("</canvas>");
    QVERIFY(open > 0 && close > body);
    xml.insert(close, "</group>\n");
    xml.insert(body, "\n<group keep=\"1\">");
    entries.first().data = xml;
    writeContainer(path, entries);

    QSignalSpy selected(m_core, &Gravcore::itemSelected);
    QVERIFY(opened(m_core, path));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(m_stack->count(), 0);

    const auto all = m_core->allGraphicsItems();
    QCOMPARE(all.size(), 1);
    QGraphicsItem *group = all.first().firstKey();
    const s_itemPropety g = all.first().first();
    QCOMPARE(g.objType, 18);
    QVERIFY(g.keep);
    QCOMPARE(g.rotate, 0.0);
    // The bottom-most member is the first one; its values stand for the group.
    QCOMPARE(g.layer, QStringLiteral("5"));
    QCOMPARE(g.markParam.speed, 111.0);
    QCOMPARE(g.fill.angle, 30.0);
    // Box from the left edge of a (-60 mm) to the right edge of b (+55 mm).
    QVERIFY(qAbs(g.width - 115) < 0.01);
    QVERIFY(qAbs(g.x - (-2.5)) < 0.01);

    QCOMPARE(m_core->getGroupItems(group).size(), 2);
    QCOMPARE(m_core->getGroupSingleItems(group).size(), 2);
    QCOMPARE(m_core->getGraphicsItems().size(), 2);
    QCOMPARE(m_core->getBaseParam(group).speed, MARK_PARAM().speed);

    m_core->setSelected(group, true);
    const auto sel = m_core->selectedItems();
    QCOMPARE(sel.size(), 1);
    QCOMPARE(sel.firstKey(), group);
}

void TestFacade::setSelectedLeavesOnlyThatItemSelected()
{
    QGraphicsItem *a = m_core->addScenePathItem(rectPath(100, 100), true);
    QGraphicsItem *b = m_core->addScenePathItem(rectPath(100, 100), true);
    a->setSelected(true);
    QSignalSpy selected(m_core, &Gravcore::itemSelected);
    m_core->setSelected(b, true);
    QCOMPARE(selected.count(), 1);
    QVERIFY(!a->isSelected());
    QVERIFY(b->isSelected());
    m_core->setSelected(b, false);
    QVERIFY(m_view->scene()->selectedItems().isEmpty());
    QVERIFY(m_core->selectedItems().isEmpty());

    m_core->blockSignals(true);
    m_core->setSelected(a, true);
    m_core->blockSignals(false);
    QCOMPARE(selected.count(), 2);
}


void TestFacade::dragModeClearsSelectionAndSetsViewMode()
{
    m_core->addScenePathItem(rectPath(100, 100), true);
    QSignalSpy selected(m_core, &Gravcore::itemSelected);
    m_core->setViewDragMode(Gravcore::DragScroll);
    QCOMPARE(selected.count(), 1);
    QVERIFY(m_view->scene()->selectedItems().isEmpty());
    QCOMPARE(m_view->property("DragMode").toString(), QStringLiteral("Scroll"));
    QCOMPARE(m_view->dragMode(), QGraphicsView::ScrollHandDrag);
    m_core->setViewDragMode(Gravcore::DragRubber);
    QCOMPARE(m_view->property("DragMode").toString(), QStringLiteral("Rubber"));
}

void TestFacade::laserSourcesFollowTheTypeMask_data()
{
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("no parameters yet") << QVariantMap() << QList<int>{1, 0};
    QTest::newRow("no $LATY") << QVariantMap{{"$130", 110}} << QList<int>{};
    QTest::newRow("zero") << QVariantMap{{"$LATY", 0}} << QList<int>{};
    QTest::newRow("fibre") << QVariantMap{{"$LATY", 0x1}} << QList<int>{1};
    QTest::newRow("fibre and blue") << QVariantMap{{"$LATY", 0x101}} << QList<int>{1, 0};
    QTest::newRow("every bit, table order") << QVariantMap{{"$LATY", 0xF07}} << QList<int>{1, 0, 2, 3, 4, 5, 7};
    QTest::newRow("text value") << QVariantMap{{"$LATY", "514"}} << QList<int>{2, 3};
    QTest::newRow("unknown bits only") << QVariantMap{{"$LATY", 0x18F8}} << QList<int>{7};
}

void TestFacade::laserSourcesFollowTheTypeMask()
{
    QFETCH(QVariantMap, params);
    QFETCH(QList<int>, codes);
    if (!params.isEmpty())
        m_core->setGlobaDevParam(params);
    QCOMPARE(m_core->getLaserSources(), codes);
}

void TestFacade::workAreaFollowsOnlyAChangedFieldSize()
{
    m_core->setGlobaDevParam({{"$130", 110}});
    const double fitted = m_view->transform().m11();
    m_core->sceneZoom(true);
    const double zoomed = m_view->transform().m11();
    QVERIFY(zoomed > fitted);

    // The same size again: the view keeps its zoom.
    m_core->setGlobaDevParam({{"$130", 110.4}, {"$LATY", 1}});
    QCOMPARE(m_view->transform().m11(), zoomed);
    // Below 1 counts as 110: still unchanged.
    m_core->setGlobaDevParam({{"$130", 0}});
    QCOMPARE(m_view->transform().m11(), zoomed);

    // A larger field is fitted anew, at a smaller scale.
    m_core->setGlobaDevParam({{"$130", 220}});
    QVERIFY(qAbs(m_view->transform().m11() - fitted / 2) < fitted * 0.01);
    QCOMPARE(m_view->scene()->sceneRect(), QRectF(0, 0, 50000, 50000));

    m_core->setSceneSize(220);
    QVERIFY(qAbs(m_view->transform().m11() - fitted / 2) < fitted * 0.01);
    // The G-code patterns use the new field: a 300 mm square is cut down to 220 mm.
    const QByteArray rect = m_core->genGRBLRect(1, 300, 50, 100, 20, 200);
    QVERIFY(rect.contains("G0 X0.000Y0.000\n"));
    m_core->setGlobaDevParam({{"$130", 100}});
}

void TestFacade::boardValuesAreUsableNumbers_data()
{
    QTest::addColumn<QVariant>("field");
    QTest::addColumn<QByteArray>("start");
    // A 100 mm test square is centred in the field: its start shows the field size in use.
    QTest::newRow("220 mm") << QVariant(220) << QByteArray("G0 X60.000Y60.000\n");
    QTest::newRow("nan") << QVariant("nan") << QByteArray("G0 X5.000Y5.000\n");
    QTest::newRow("inf") << QVariant("inf") << QByteArray("G0 X5.000Y5.000\n");
    QTest::newRow("beyond 32 bits") << QVariant("1e300") << QByteArray("G0 X5.000Y5.000\n");
    QTest::newRow("negative") << QVariant(-3) << QByteArray("G0 X5.000Y5.000\n");
    QTest::newRow("not a number") << QVariant("abc") << QByteArray("G0 X5.000Y5.000\n");
    QTest::newRow("above 1000 mm") << QVariant(1e9) << QByteArray("G0 X450.000Y450.000\n");
}

// A board value of "nan" or 1e300 was converted to int as it came (undefined), and 1e9 mm
// overflowed the work area.
void TestFacade::boardValuesAreUsableNumbers()
{
    QFETCH(QVariant, field);
    QFETCH(QByteArray, start);
    m_core->setGlobaDevParam({{"$130", field}, {"$LATY", 1}});
    const QByteArray rect = m_core->genGRBLRect(1, 100, 50, 100, 20, 200);
    QVERIFY2(rect.contains(start), rect.left(80).constData());
    QCOMPARE(m_view->scene()->sceneRect(), QRectF(0, 0, 50000, 50000));
    QCOMPARE(m_core->getLaserSources(), QList<int>{1});
    m_core->setGlobaDevParam({{"$130", 100}});
}

void TestFacade::dataParamDefaultsForMissingValues()
{
    s_genDataParam p;
    p.planeType = 2;
    p.plateDiam = 0;
    p.bPlate = 0;
    m_core->setDataParam(p);
    const s_genDataParam back = m_core->getDataParam();
    QCOMPARE(back.planeType, 2);
    QCOMPARE(back.plateDiam, 14.0);
    QCOMPARE(back.bPlate, 1);
    p.plateDiam = 30;
    p.bPlate = 4;
    m_core->setDataParam(p);
    QCOMPARE(m_core->getDataParam().plateDiam, 30.0);
    QCOMPARE(m_core->getDataParam().bPlate, 4);
}

void TestFacade::loginLineIsDerivedFromIdentity()
{
    QVERIFY(m_core->grblLogin(QString()).isEmpty());
    const QByteArray line = m_core->grblLogin(QStringLiteral("5A17B0A4D0C3"));
    QVERIFY(line.startsWith("$LI="));
    QVERIFY(line.endsWith("\n"));
    const QByteArray token = line.mid(4, line.size() - 5);
    QCOMPARE(token.size(), 40);
    const auto decoded = QByteArray::fromBase64Encoding(token, QByteArray::AbortOnBase64DecodingErrors);
    QVERIFY(decoded);
    QCOMPARE(decoded.decoded.size(), 30);
    QCOMPARE(m_core->grblLogin(QStringLiteral("5A17B0A4D0C3")), line);
    QVERIFY(m_core->grblLogin(QStringLiteral("5A17B0A4D0C4")) != line);

    // The documented derivation: HMAC-SHA256 keyed with the handshake constant, first 30 bytes.
    const QByteArray key = QByteArray::fromHex("c1326970896773b32d57c4ea00f10ada75d3fedca4011e08570aaafac0f9");
    const QByteArray mac = QMessageAuthenticationCode::hash("5A17B0A4D0C3", key, QCryptographicHash::Sha256);
    QCOMPARE(decoded.decoded, mac.left(30));

    // A handshake constant in the setting replaces the built-in one.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/config";
    QVERIFY(QDir().mkpath(folder));
    QFile ini(folder + "/device.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray other(30, '\x5a');
    ini.write("[login]\nhandshake=" + other.toHex() + "\n");
    ini.close();
    const QByteArray changed = m_core->grblLogin(QStringLiteral("5A17B0A4D0C3"));
    QFile::remove(ini.fileName());
    const QByteArray expected = QMessageAuthenticationCode::hash("5A17B0A4D0C3", other, QCryptographicHash::Sha256);
    QCOMPARE(changed, "$LI=" + expected.left(30).toBase64() + "\n");
}

void TestFacade::editsOutsideTheHistoryMarkTheProjectModified_data()
{
    QTest::addColumn<int>("edit");
    QTest::newRow("speed") << 0;
    QTest::newRow("fill") << 1;
    QTest::newRow("layer") << 2;
    QTest::newRow("name") << 3;
    QTest::newRow("print flag") << 4;
    QTest::newRow("round corners") << 5;
}

// Parameters, fills, layers and names set from the panels take no undo step: the quit and new-project
// questions asked only when the history was away from its save, so such work was lost unasked.
void TestFacade::editsOutsideTheHistoryMarkTheProjectModified()
{
    QFETCH(int, edit);
    QGraphicsItem *item = m_core->addScenePathItem(rectPath(1000, 500), true);
    QVERIFY(item);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("edits.pty"));
    QVERIFY(savedProject(m_core, path));
    QVERIFY(opened(m_core, path));
    QVERIFY(!m_core->isProjectModified());
    item = m_core->allGraphicsItems().value(0).firstKey();
    QVERIFY(item);
    const auto change = [&](double speed) {
        switch (edit) {
        case 0: {
            MARK_PARAM p = m_core->getBaseParam(item);
            p.speed = speed;
            m_core->setBaseParam(item, p);
            break;
        }
        case 1: {
            fillParam f = fillParam::newShapeDefault();
            f.enableFill = true;
            f.dist = speed / 1000;
            m_core->setFillParam(item, f, true, 0);
            break;
        }
        case 2:
            m_core->setLayerOf({item}, [speed](MARK_PARAM &p) { p.speed = speed; }, fillParam::newShapeDefault(), 1);
            break;
        case 3:
            m_core->setItemName(item, QString::number(speed));
            break;
        case 4:
            m_core->setPrint(item, speed > 600);
            break;
        default:
            m_core->setRectRoundRatio(item, speed / 2000);
            break;
        }
    };
    change(700);
    QVERIFY(m_core->isProjectModified());
    QVERIFY(m_stack->isClean()); // no undo step: the history alone would call the work saved
    QVERIFY(savedProject(m_core, path));
    QVERIFY(!m_core->isProjectModified());
    change(500);
    QVERIFY(m_core->isProjectModified());
    m_core->newProject();
    QVERIFY(!m_core->isProjectModified());
}

void TestFacade::newProjectEmptiesSceneAndHistory()
{
    m_core->addScenePathItem(rectPath(100, 100), true);
    m_core->addScenePathItem(rectPath(100, 100), true);
    QCOMPARE(m_stack->count(), 2);
    m_core->newProject();
    QCOMPARE(m_stack->count(), 0);
    QVERIFY(m_core->allGraphicsItems().isEmpty());
    QVERIFY(m_core->getProjectFile().isEmpty());
}

// A failed open cleared the canvas and the history before the file was even read.
void TestFacade::refusedProjectLeavesWorkUntouched()
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.pty"));
    m_core->addScenePathItem(rectPath(100, 100), true);
    QVERIFY(savedProject(m_core, good));
    m_core->addScenePathItem(rectPath(200, 100), true); // unsaved work
    const QList<QGraphicsItem *> before = m_core->getGraphicsItems();
    QCOMPARE(before.size(), 2);
    QCOMPARE(m_stack->count(), 2);
    QVERIFY(!m_stack->isClean());

    const QString path = dir.filePath(QStringLiteral("broken.pty"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\x00\x00\x00\x01\x00\x00\x00\x05garbage", 15);
    f.close();
    QSignalSpy selected(m_core, &Gravcore::itemSelected);
    QSignalSpy done(m_core, &Gravcore::projectOpened);
    QVERIFY(m_core->openProject(path));
    QVERIFY(done.wait(60000));
    QCOMPARE(done.first().at(0).toBool(), false);
    const QString reason = done.first().at(1).toString();
    QVERIFY2(reason.contains(QStringLiteral("damaged")), qPrintable(reason));
    QCOMPARE(m_core->lastProjectError(), reason);
    QCOMPARE(m_core->getGraphicsItems(), before);
    QCOMPARE(m_stack->count(), 2);
    QVERIFY(!m_stack->isClean());
    QCOMPARE(selected.count(), 0);
    QCOMPARE(m_core->getProjectFile(), QFileInfo(good).canonicalFilePath());

    // The undo history still works on the kept shapes.
    m_stack->undo();
    QCOMPARE(m_core->getGraphicsItems().size(), 1);
}

void TestFacade::openAndSaveRunOneAtATime()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("one.pty"));
    for (int i = 0; i < 50; ++i)
        m_core->addScenePathItem(rectPath(100, 100), true);
    QVERIFY(savedProject(m_core, path));

    QSignalSpy opening(m_core, &Gravcore::projectOpened);
    QSignalSpy saving(m_core, &Gravcore::projectSaved);
    QSignalSpy progress(m_core, &Gravcore::projectProgress);
    QVERIFY(m_core->openProject(path));
    QVERIFY(!m_core->openProject(path));
    QVERIFY(!m_core->saveProject(dir.filePath(QStringLiteral("two.pty")), {}));
    QVERIFY(!m_core->lastProjectError().isEmpty());
    QVERIFY(opening.wait(60000));
    QCOMPARE(opening.count(), 1);
    QVERIFY(opening.first().first().toBool());
    QCOMPARE(saving.count(), 0);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(m_core->getGraphicsItems().size(), 50);
    QCOMPARE(m_stack->count(), 0);
}

// Library-wide values were written while a load's worker read them.
void TestFacade::libraryValuesWaitForARunningLoad()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("colors.pty"));
    m_core->addScenePathItem(rectPath(100, 100), true);
    QVERIFY(savedProject(m_core, path));

    m_core->setGlobaDevParam({{"$130", 110}});
    const double fitted = m_view->transform().m11();
    QSignalSpy done(m_core, &Gravcore::projectOpened);
    QVERIFY(m_core->openProject(path));
    // A larger field waits for the load, then the view is fitted to it.
    m_core->setGlobaDevParam({{"$130", 220}});
    QCOMPARE(m_view->transform().m11(), fitted);
    QVERIFY(done.wait(60000));
    QVERIFY(qAbs(m_view->transform().m11() - fitted / 2) < fitted * 0.01);
    m_core->setGlobaDevParam({{"$130", 110}});
}

// The loader set properties on shapes that already belonged to the GUI thread.
void TestFacade::loadAndGenerationTouchNoObjectOfTheOtherThread()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("threads.pty"));
    m_core->setGlobaDevParam({{"$130", 110}, {"$LATY", 1}});
    for (int i = 0; i < 200; ++i) {
        QGraphicsItem *item = m_core->addScenePathItem(rectPath(100, 100), true);
        item->moveBy((i % 20) * 150 - 1500, (i / 20) * 150 - 750);
        m_core->setRectRoundRatio(item, 0.25);
    }
    QVERIFY(savedProject(m_core, path));

    CrossThreadGuard guard;
    QSignalSpy generated(m_core, &Gravcore::genMDataFinish);
    QSignalSpy done(m_core, &Gravcore::projectOpened);
    m_core->genMarkData(m_core->getDataParam(), {}, false);
    QVERIFY(m_core->openProject(path));
    QVERIFY(done.wait(60000));
    QVERIFY(generated.count() > 0 || generated.wait(60000));
    QVERIFY(done.first().first().toBool());
    QCOMPARE(m_core->getGraphicsItems().size(), 200);
    QCOMPARE(guard.violations(), 0);
}

VARNEX_TEST_MAIN(TestFacade)
#include "tst_facade.moc"
