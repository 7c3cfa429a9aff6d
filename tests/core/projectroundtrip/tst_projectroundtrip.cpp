#include "TestEnvironment.h"

#include "drawLineObj/GraphicsLineItem.h"
#include "drawdelayobj/GraphicsDelayShape.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawscene/DrawScene.h"
#include "drawview/DrawView.h"
#include "project/ProjectContainer.h"
#include "project/ProjectDocument.h"
#include "records/DrawShape.h"
#include "vector/GraphicsPLTShape.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

GraphicsPLTShape *pathShape(DrawShape kind, const QPainterPath &path, const QPointF &pos)
{
    auto *shape = new GraphicsPLTShape(QString(), true, path);
    shape->setKind(int(kind));
    shape->setPos(pos);
    return shape;
}

QPainterPath rectPath(double w, double h)
{
    QPainterPath p;
    p.addRect(-w / 2, -h / 2, w, h);
    return p;
}

class NoteCommand : public QUndoCommand
{
public:
    void redo() override {}
    void undo() override {}
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Element names of the top-level items in stacking order, bottom first, with group members.
QStringList describe(QGraphicsScene &scene)
{
    QStringList names;
    const QList<QGraphicsItem *> items = ProjectDocument::itemsToWrite(&scene, {});
    for (QGraphicsItem *item : items) {
        QByteArray xml;
        QXmlStreamWriter w(&xml);
        if (auto *group = dynamic_cast<GraphicsItemGroup *>(item))
            group->saveToXml(&w);
        else if (auto *shape = dynamic_cast<GraphicsItem *>(item))
            shape->saveToXml(&w);
        QXmlStreamReader r(xml);
        QStringList element;
        while (r.readNextStartElement() || (!r.atEnd() && !r.hasError())) {
            if (r.isStartElement() && r.name() != QLatin1String("property") && r.name() != QLatin1String("param")
                && r.name() != QLatin1String("array") && r.name() != QLatin1String("fill"))
                element << r.name().toString();
            if (r.isStartElement() && (r.name() == QLatin1String("property") || r.name() == QLatin1String("param")
                                       || r.name() == QLatin1String("array") || r.name() == QLatin1String("fill")))
                r.skipCurrentElement();
            else if (!r.isStartElement())
                r.readNext();
        }
        names << element.join(QLatin1Char('/'));
    }
    return names;
}

} // namespace

class TestProjectRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void saveLoadSaveGivesSameDocument();
    void savedContainerParsesWithOracle();
    void emptySceneSavesDocumentOnly();
    void sameFileNamesComeBackSeparately();
    void failedSaveKeepsOldFileAndCurrentFile();
    void refusedDocumentLeavesSceneUntouched_data();
    void refusedDocumentLeavesSceneUntouched();
    void canvasValuesAndUnknownElements();
    void modifiedFollowsUndoStack();
    void closingAsksToSaveUnsavedWork();
    void loadedShapesLiveOnGuiThreadAndGuiKeepsRunning();

private:
    void buildEveryKind(DrawScene &scene);
    QString pack(const QString &name, const QByteArray &document);

    QTemporaryDir m_dir;
    DrawScene *m_scene = nullptr;
    DrawView *m_view = nullptr;
};

void TestProjectRoundTrip::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestProjectRoundTrip::init()
{
    m_scene = new DrawScene;
    m_scene->setSceneRect(0, 0, 50000, 50000);
    m_view = new DrawView(m_scene);
    m_scene->setView(m_view);
}

void TestProjectRoundTrip::cleanup()
{
    delete m_view;
    delete m_scene;
}

QString TestProjectRoundTrip::pack(const QString &name, const QByteArray &document)
{
    const QString path = m_dir.filePath(name + QStringLiteral(".pty"));
    return ProjectContainer::pack({{name + QStringLiteral(".prj"), {}, document, true}}, path) ? path : QString();
}

void TestProjectRoundTrip::buildEveryKind(DrawScene &scene)
{
    QPainterPath ellipse;
    ellipse.addEllipse(QPointF(0, 0), 300, 200);
    QPainterPath bezier;
    bezier.moveTo(-200, 0);
    bezier.cubicTo(-100, -200, 100, 200, 200, 0);
    QPainterPath polygon;
    polygon.addPolygon(QPolygonF{{0, -150}, {130, 75}, {-130, 75}, {0, -150}});
    QPainterPath polyline;
    polyline.moveTo(-200, 0);
    polyline.lineTo(0, 100);
    polyline.lineTo(200, -50);

    auto *rect = pathShape(DrawShape::rect, rectPath(600, 400), {1000, 1000});
    auto *round = pathShape(DrawShape::rectRound, rectPath(500, 300), {2000, 1000});
    round->setProperty("round", 0.3);
    auto *oval = pathShape(DrawShape::ellipse, ellipse, {3000, 1000});
    auto *curve = pathShape(DrawShape::bezier, bezier, {1000, 2000});
    auto *tri = pathShape(DrawShape::polygon, polygon, {2000, 2000});
    auto *open = pathShape(DrawShape::polyline, polyline, {3000, 2000});
    for (GraphicsPLTShape *s : {rect, round, oval, curve, tri, open})
        scene.addItem(s);

    // An array with an extra offset on one copy, and a shape with its own fill entries.
    oval->setArrayGrid(2, 3, 700, 500, 0);
    oval->setArrayOffset(1, 2, 15, -20);
    oval->updateArrayList();
    QList<fillParam> fills = rect->getFillParams();
    fills[0].enableFill = true;
    fills[0].dist = 12.5f;
    fills[0].angle = 45;
    fills[1].enableFill = true;
    fills[1].useCustom = true;
    fills[1].speed = 800;
    fills[1].fillLayer = QStringLiteral("3");
    rect->setFillParams(fills);
    rect->setIndexlayer(QStringLiteral("2"));

    auto *line = new GraphicsLineItem;
    line->setKind(int(DrawShape::line));
    line->setPos(4000, 3000);
    scene.addItem(line);
    line->addPoint({4000, 3000});
    line->addPoint({4500, 3300});
    line->endPoint({4500, 3300});
    line->updateCoordinate(false);

    auto *delay = new GraphicsDelayShape(250, true);
    delay->setType(1);
    delay->setPos(-100000, -100000);
    scene.addItem(delay);

    // A group inside a group.
    auto *a = pathShape(DrawShape::rect, rectPath(200, 200), {5000, 5000});
    auto *b = pathShape(DrawShape::ellipse, ellipse, {5600, 5000});
    auto *c = pathShape(DrawShape::polygon, polygon, {5300, 5800});
    for (GraphicsPLTShape *s : {a, b, c})
        scene.addItem(s);
    GraphicsItemGroup *inner = scene.createGroup({a, b}, true);
    GraphicsItemGroup *outer = scene.createGroup({inner, c}, true);
    outer->setProperty("keep", true);

    // Stacking: the curve is raised above everything.
    curve->setZValue(3);
}

void TestProjectRoundTrip::saveLoadSaveGivesSameDocument()
{
    buildEveryKind(*m_scene);
    m_view->setPlaneType(2);
    m_view->setBPlate(4);
    m_view->setBPlateDiam(62.5);
    const QStringList before = describe(*m_scene);
    QCOMPARE(before.size(), 9); // six path shapes, the line, the delay and the outer group
    QCOMPARE(before.last(), QStringLiteral("bezier")); // raised above the rest
    const QString first = m_dir.filePath(QStringLiteral("first.pty"));
    QVERIFY2(m_view->saveFile(first), qPrintable(m_view->lastError()));

    DrawScene scene;
    DrawView view(&scene);
    scene.setView(&view);
    QVERIFY2(view.loadFile(first), qPrintable(view.lastError()));
    QCOMPARE(describe(scene), before);
    QCOMPARE(view.getPlaneType(), 2);
    QCOMPARE(view.getBPlate(), 4);
    QCOMPARE(view.getBPlateDiam(), 62.5);
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 50000, 50000));
    QCOMPARE(view.getCurFile(), QFileInfo(first).canonicalFilePath());

    const QString second = m_dir.filePath(QStringLiteral("second.pty"));
    QVERIFY2(view.saveFile(second), qPrintable(view.lastError()));
    const QString folder = ProjectContainer::workingFolder();
    const QByteArray a = readAll(folder + QStringLiteral("first.prj"));
    const QByteArray b = readAll(folder + QStringLiteral("second.prj"));
    QVERIFY(!a.isEmpty());
    if (a != b) {
        const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
        for (qsizetype i = 0; i < qMin(la.size(), lb.size()); ++i) {
            if (la[i] != lb[i]) {
                qWarning() << "first difference at line" << i + 1 << "\n" << la[i] << "\n" << lb[i];
                break;
            }
        }
    }
    QCOMPARE(b, a);
}

void TestProjectRoundTrip::savedContainerParsesWithOracle()
{
    buildEveryKind(*m_scene);
    const QString path = m_dir.filePath(QStringLiteral("oracle.pty"));
    QVERIFY(m_view->saveFile(path));
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {TestEnvironment::sourcePath(QStringLiteral("core/ptycontainer/pty_oracle.py")), QStringLiteral("read"), path});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    const QJsonArray entries = QJsonDocument::fromJson(p.readAllStandardOutput()).object().value(QStringLiteral("entries")).toArray();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.last().toObject().value(QStringLiteral("name")).toString(), QStringLiteral("oracle.prj"));
    const QByteArray doc = readAll(ProjectContainer::workingFolder() + QStringLiteral("oracle.prj"));
    QCOMPARE(entries.last().toObject().value(QStringLiteral("size")).toInt(), doc.size());
    QVERIFY(doc.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE Laser>\n<canvas "));
}

void TestProjectRoundTrip::emptySceneSavesDocumentOnly()
{
    m_scene->clear(); // also the hover rectangle, which is never written anyway
    const QString path = m_dir.filePath(QStringLiteral("Empty.PTY"));
    QVERIFY(m_view->saveFile(path));
    const QByteArray doc = readAll(ProjectContainer::workingFolder() + QStringLiteral("Empty.prj"));
    QXmlStreamReader r(doc);
    QVERIFY(r.readNextStartElement());
    QCOMPARE(r.name(), QLatin1String("canvas"));
    QCOMPARE(r.attributes().value(QLatin1String("width")), QLatin1String("50000"));
    QCOMPARE(r.attributes().value(QLatin1String("plateDiam")), QLatin1String("10"));
    QVERIFY(!r.readNextStartElement());
    // The suffix test ignores case: the upper-case project loads back.
    QVERIFY(m_view->loadFile(path));
}

void TestProjectRoundTrip::sameFileNamesComeBackSeparately()
{
    QDir().mkpath(m_dir.filePath(QStringLiteral("one")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("two")));
    const QString p1 = m_dir.filePath(QStringLiteral("one/art.svg"));
    const QString p2 = m_dir.filePath(QStringLiteral("two/art.svg"));
    for (const auto &[path, content] : {std::pair{p1, QByteArray("<svg id='one'/>")}, std::pair{p2, QByteArray("<svg id='two'/>")}}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    auto *s1 = new GraphicsPLTShape(p1, true, QPainterPath());
    auto *s2 = new GraphicsPLTShape(p2, true, QPainterPath());
    s2->setPos(100, 0);
    m_scene->addItem(s1);
    m_scene->addItem(s2);
    const QString path = m_dir.filePath(QStringLiteral("art.pty"));
    QVERIFY(m_view->saveFile(path));
    QVERIFY(m_view->loadFile(path));

    QStringList files;
    for (QGraphicsItem *item : ProjectDocument::itemsToWrite(m_scene, {}))
        ProjectDocument::collectFiles(item, files);
    QCOMPARE(files.size(), 2);
    QVERIFY(files[0] != files[1]);
    QCOMPARE(readAll(files[0]), QByteArray("<svg id='one'/>"));
    QCOMPARE(readAll(files[1]), QByteArray("<svg id='two'/>"));
}

void TestProjectRoundTrip::failedSaveKeepsOldFileAndCurrentFile()
{
    const QString art = m_dir.filePath(QStringLiteral("gone.svg"));
    {
        QFile f(art);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<svg/>");
    }
    m_scene->addItem(new GraphicsPLTShape(art, true, QPainterPath()));
    const QString good = m_dir.filePath(QStringLiteral("good.pty"));
    QVERIFY(m_view->saveFile(good));
    const QByteArray old = readAll(good);
    QVERIFY(QFile::remove(art));
    m_scene->addItem(pathShape(DrawShape::rect, rectPath(100, 100), {0, 0}));

    QVERIFY(!m_view->saveFile(good));
    QCOMPARE(readAll(good), old);
    QVERIFY(m_view->lastError().contains(QStringLiteral("Failed to open input file:")));
    QVERIFY(!m_view->saveFile(m_dir.filePath(QStringLiteral("other.pty"))));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("other.pty"))));
    QCOMPARE(m_view->getCurFile(), QFileInfo(good).canonicalFilePath());
}

void TestProjectRoundTrip::refusedDocumentLeavesSceneUntouched_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("reason");
    const QByteArray head = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"5000\" height=\"5000\">";
    QTest::newRow("shape kind not available") << head + "<rect x=\"1\"/><text x=\"2\"/></canvas>" << QStringLiteral("\"text\"");
    QTest::newRow("unavailable kind inside a group")
        << head + "<group keep=\"0\"><rect/><qrcode/></group></canvas>" << QStringLiteral("\"qrcode\"");
    QTest::newRow("malformed") << head + "<rect x=\"1\"><param></rect></canvas>" << QString();
    QTest::newRow("cut short") << head + "<rect x=\"1\"/>" << QString();
    QTest::newRow("no canvas") << QByteArray("<?xml version=\"1.0\"?>\n<other/>") << QStringLiteral("canvas");
    QTest::newRow("entity declarations")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE Laser [<!ENTITY a \"aaaa\">]>\n<canvas width=\"&a;\"/>")
        << QStringLiteral("entities");
}

void TestProjectRoundTrip::refusedDocumentLeavesSceneUntouched()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, reason);
    auto *keep = pathShape(DrawShape::rect, rectPath(100, 100), {300, 300});
    m_scene->addItem(keep);
    const QString good = m_dir.filePath(QStringLiteral("current.pty"));
    QVERIFY(m_view->saveFile(good));
    const QList<QGraphicsItem *> before = m_scene->items();
    const QString path = pack(QStringLiteral("refused"), document);
    QVERIFY(!path.isEmpty());

    QVERIFY(!m_view->loadFile(path));
    QCOMPARE(m_scene->items(), before);
    QCOMPARE(m_scene->sceneRect(), QRectF(0, 0, 50000, 50000));
    QCOMPARE(m_view->getCurFile(), QFileInfo(good).canonicalFilePath());
    QVERIFY2(m_view->lastError().contains(reason), qPrintable(m_view->lastError()));
}

void TestProjectRoundTrip::canvasValuesAndUnknownElements()
{
    const QByteArray doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n"
                           "<canvas width=\"5500.5\" height=\"4000\" planeType=\"x\" plate=\"3\">"
                           "<unknown><rect/></unknown>"
                           "<roundrect x=\"10\" y=\"20\" round=\"0.25\"/>"
                           "<group keep=\"1\"><roundrect round=\"0.5\"/><delay/><mystery/><polygon/></group>"
                           "<group keep=\"0\"><mystery/></group>"
                           "</canvas>";
    const QString path = pack(QStringLiteral("values"), doc);
    QVERIFY(m_view->loadFile(path));
    QCOMPARE(m_scene->sceneRect(), QRectF(0, 0, 5500.5, 4000));
    QCOMPARE(m_view->getPlaneType(), 0);
    QCOMPARE(m_view->getBPlate(), 3);
    QCOMPARE(m_view->getBPlateDiam(), 0.0);
    const QList<QGraphicsItem *> top = ProjectDocument::itemsToWrite(m_scene, {});
    QCOMPARE(top.size(), 2);
    QCOMPARE(static_cast<GraphicsItem *>(dynamic_cast<GraphicsPLTShape *>(top[0]))->kind(), int(DrawShape::rectRound));
    QCOMPARE(top[0]->pos(), QPointF(10, 20));
    QCOMPARE(dynamic_cast<QObject *>(top[0])->property("round").toDouble(), 0.25);
    auto *group = dynamic_cast<GraphicsItemGroup *>(top[1]);
    QVERIFY(group);
    QCOMPARE(group->property("keep").toBool(), true);
    QList<GraphicsPLTShape *> members;
    for (QGraphicsItem *child : group->childItems()) {
        if (auto *s = dynamic_cast<GraphicsPLTShape *>(child))
            members.append(s);
    }
    QCOMPARE(members.size(), 2); // the delay and the unknown element are not members
}

void TestProjectRoundTrip::modifiedFollowsUndoStack()
{
    QUndoStack stack;
    m_view->setUndoStack(&stack);
    QVERIFY(!m_view->isModified());
    stack.push(new NoteCommand);
    QVERIFY(m_view->isModified());
    QVERIFY(m_view->isWindowModified());
    const QString path = m_dir.filePath(QStringLiteral("modified.pty"));
    QVERIFY(m_view->saveFile(path));
    QVERIFY(!m_view->isModified());
    stack.push(new NoteCommand);
    QVERIFY(m_view->isModified());
    stack.undo();
    QVERIFY(!m_view->isModified());
    stack.push(new NoteCommand);
    QVERIFY(m_view->loadFile(path));
    QCOMPARE(stack.count(), 0);
    QVERIFY(!m_view->isModified());
}

// Answers the next modal message box with the given button.
static void answerNextBox(QMessageBox::StandardButton button)
{
    QTimer::singleShot(0, [button] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        box->button(button)->click();
    });
}

static bool closeAccepted(QWidget *view)
{
    QCloseEvent event;
    QApplication::sendEvent(view, &event);
    return event.isAccepted();
}

void TestProjectRoundTrip::closingAsksToSaveUnsavedWork()
{
    QUndoStack stack;
    m_view->setUndoStack(&stack);
    QVERIFY(closeAccepted(m_view)); // nothing to save: no question

    const QString path = m_dir.filePath(QStringLiteral("asked.pty"));
    m_scene->addItem(pathShape(DrawShape::rect, rectPath(100, 80), {200, 200}));
    QVERIFY(m_view->saveFile(path));
    const QDateTime saved = QFileInfo(path).lastModified();
    stack.push(new NoteCommand);

    answerNextBox(QMessageBox::Cancel);
    QVERIFY(!closeAccepted(m_view));
    QVERIFY(m_view->isModified());

    answerNextBox(QMessageBox::Discard);
    QVERIFY(closeAccepted(m_view));
    QVERIFY(m_view->isModified());

    QTest::qWait(1100); // a later save gets a later time stamp
    answerNextBox(QMessageBox::Save);
    QVERIFY(m_view->maybeSave());
    QVERIFY(!m_view->isModified());
    QVERIFY(QFileInfo(path).lastModified() > saved);
}

void TestProjectRoundTrip::loadedShapesLiveOnGuiThreadAndGuiKeepsRunning()
{
    for (int i = 0; i < 1500; ++i)
        m_scene->addItem(pathShape(DrawShape::rect, rectPath(100, 80), {100.0 + (i % 40) * 150, 100.0 + (i / 40) * 120}));
    const QString path = m_dir.filePath(QStringLiteral("many.pty"));
    QVERIFY(m_view->saveFile(path));

    DrawScene scene;
    DrawView view(&scene);
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(0);
    QVERIFY(view.loadFile(path));
    timer.stop();
    QVERIFY2(ticks > 0, "the GUI thread processed no events while the shapes were rebuilt");
    int shapes = 0;
    for (QGraphicsItem *item : scene.items()) {
        if (auto *object = dynamic_cast<QObject *>(item)) {
            QCOMPARE(object->thread(), QThread::currentThread());
            ++shapes;
        }
    }
    QCOMPARE(shapes, 1500);
}

VARNEX_TEST_MAIN(TestProjectRoundTrip)
#include "tst_projectroundtrip.moc"
