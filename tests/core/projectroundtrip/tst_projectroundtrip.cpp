/*
 * Saves and opens laser project containers through real scenes and views and compares the
 * resulting document bytes, item order, error texts and notes. A fresh 50000 by 50000 scene with
 * its view is built before a slot or data row runs and deleted after it, while one temporary
 * folder serves the whole run. Most checks set two routes against each other: the sliced,
 * event-loop driven save against ProjectDocument::write in one pass, and the loader reading in
 * stretches against the same loader with parallel off. Saves and opens started through the view
 * end with a signal, so such slots create their QSignalSpy before starting the work. Settings that
 * outlive a slot, such as limits and ini entries, are put back before the checks that could return
 * early.
 */
#include "ImageBytes.h"
#include "BusyPool.h"
#include "ProjectDocumentReader.h"
#include "TestEnvironment.h"
#include "ViewProjectWork.h"

#include "Gravcore.h"
#include "drawLineObj/GraphicsLineItem.h"
#include "drawQRcodeObj/GraphicsQRcode.h"
#include "drawdelayobj/GraphicsDelayShape.h"
#include "drawImgObj/GraphicsColorImgShape.h"
#include "drawImgObj/GraphicsImgShape.h"
#include "drawImgObj/ImageElementXml.h"
#include "image/ImageDecodeLimit.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/SceneStructure.h"
#include "draw3DObj/Graphics3DShape.h"
#include "drawscene/DrawScene.h"
#include "drawview/DrawView.h"
#include "project/ProjectContainer.h"
#include "project/ProjectDocument.h"
#include "project/ProjectLoader.h"
#include "records/DrawShape.h"
#include "services/CommonApi.h"
#include "services/ConfigSettings.h"
#include "vector/GraphicsPLTShape.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QMessageBox>
#include <QPushButton>
#include <QtConcurrent>
#include <QtTest>

namespace {

// Makes a shape from a ready path instead of a file, with the kind set separately, so the path and
// the kind need not match. The caller owns the shape until it is added to a scene or gets a parent
// item.
GraphicsPLTShape *pathShape(DrawShape kind, const QPainterPath &path, const QPointF &pos)
{
    auto *shape = new GraphicsPLTShape(QString(), true, path);
    shape->setKind(int(kind));
    shape->setPos(pos);
    return shape;
}

// The rectangle is centred on the origin, so a shape's position is its centre: rectPath(600, 400)
// runs from -300 to 300 across and from -200 to 200 down.
QPainterPath rectPath(double w, double h)
{
    QPainterPath p;
    p.addRect(-w / 2, -h / 2, w, h);
    return p;
}

// Does nothing when done or undone. Pushing it moves the undo stack off its clean index, which
// makes a view count as modified without changing the scene that the slot goes on to compare.
class NoteCommand : public QUndoCommand
{
public:
    void redo() override {}
    void undo() override {}
};

// A file that cannot be opened and an empty file both give an empty array, so callers compare the
// result with content known to be non-empty.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders first and replaces an older file of the same name. QVERIFY and
// QCOMPARE return from this helper only: after a failure the slot is marked failed but its
// remaining lines still run.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(content), content.size());
}

// Groups nested depth levels deep around one rectangle.
QByteArray nestedGroups(int depth)
{
    // The rectangle sits inside depth opened groups, so nestedGroups(64) just meets the default
    // limit and nestedGroups(65) goes one past it. A depth of 0 would put the rectangle directly
    // on the canvas.
    QByteArray doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"5000\" height=\"5000\">";
    for (int i = 0; i < depth; ++i)
        doc += "<group keep=\"0\">";
    doc += "<rect x=\"1\"/>";
    for (int i = 0; i < depth; ++i)
        doc += "</group>";
    return doc + "</canvas>";
}

// Element names of the top-level items in stacking order, bottom first, with group members.
QStringList describe(QGraphicsScene &scene)
{
    // Describes items by what they write, not by their C++ class: an item is saved to a small XML
    // text of its own and the element names are read back from it. Two scenes with equal lists
    // therefore agree in item count, stacking order and top-level kinds, which a byte comparison
    // alone would not explain when it fails.
    QStringList names;
    // With an empty list as second argument the function collects the scene's own top-level items,
    // the same choice a save of the whole canvas makes.
    const QList<QGraphicsItem *> items = ProjectDocument::itemsToWrite(&scene, {});
    for (QGraphicsItem *item : items) {
        // The buffer is new for each item. An item of neither class leaves it empty and adds an
        // empty name, so the list still has one entry per item.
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
            // These elements hold a shape's data. They are skipped with whatever lies inside them,
            // so nested data elements do not show up as if they were shapes.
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

// Qt Test runs the private slots in the order they are declared, calls init and cleanup around
// each slot and each data row, and lets a slot ending in _data fill the table for the slot of the
// same name. A new slot has to be declared in this section to be run.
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
    void unbuildableElementsAreLeftOutAndTold_data();
    void unbuildableElementsAreLeftOutAndTold();
    void canvasValuesAndGroupsAreRead();
    void groupDepthLimitComesFromTheSetting();
    void eachProjectUnpacksIntoItsOwnFolder();
    void modifiedFollowsUndoStack();
    void viewGivenUnsavedHistoryReadsModified();
    void closingAsksToSaveUnsavedWork();
    void questionNamesAProjectNeverSaved_data();
    void questionNamesAProjectNeverSaved();
    void loadedShapesLiveOnGuiThreadAndGuiKeepsRunning();
    void secondOpenOrSaveWhileOneRunsIsRefused();
    void workDoneDuringASaveStaysUnsaved();
    void slicedSaveWritesWhatOnePassWriterWrites();
    void largeGroupIsWrittenOverSlicesAsInOnePass();
    void givenItemsAreWrittenInTheirOrderOnce_data();
    void givenItemsAreWrittenInTheirOrderOnce();
    void givenItemDeletedBetweenSlicesIsLeftOut();
    void viewClosedWhileItsDocumentIsTakenStillSavesIt();
    void largeProjectLoadsAsTheOnePassReaderBuildsIt();
    void canvasIsPaintedOnceTheProjectHasJoined();
    void largeSceneWritesItsTopLevelItemsInStackingOrder();
    void keptOrderWritesWhatTheRegionQueryWrites_data();
    void keptOrderWritesWhatTheRegionQueryWrites();
    void largeDocumentIsRefusedAsTheOnePassReaderRefusesIt_data();
    void largeDocumentIsRefusedAsTheOnePassReaderRefusesIt();
    void largeDocumentLeavesOutWhatTheOnePassReaderLeavesOut();
    void manyKindsLeftOutAreCountedAndToldShortly();
    void picturesPastTheOpensBudgetAreToldInTheOneNote();
    void everyKindDrawsOnTheOpensOneBudget();
    void packedContoursPastTheBudgetKeepTheirElement_data();
    void packedContoursPastTheBudgetKeepTheirElement();
    void largestArraysThePanelMakesOpenAgain_data();
    void largestArraysThePanelMakesOpenAgain();

private:
    void buildMany(DrawScene &scene, int count);
    void buildEveryKind(DrawScene &scene);
    QString pack(const QString &name, const QByteArray &document);

    // Lives as long as the test object, so files stay behind from slot to slot. A slot that checks
    // that a file does not exist needs a name no earlier slot has written.
    QTemporaryDir m_dir;
    // Replaced by init and deleted by cleanup, so pointers to its items must not be kept beyond
    // one slot or row.
    DrawScene *m_scene = nullptr;
    // A slot that closes or deletes a view uses one of its own, because cleanup deletes this one.
    DrawView *m_view = nullptr;
};

void TestProjectRoundTrip::initTestCase()
{
    // A failure here makes Qt Test skip the remaining slots, which could not write their projects
    // without the folder.
    QVERIFY(m_dir.isValid());
}

void TestProjectRoundTrip::init()
{
    // The scene comes first because the view is built on it, and it is then told about the view.
    // The rectangle set here is what later checks expect both in the saved canvas size and after a
    // refused open.
    m_scene = new DrawScene;
    m_scene->setSceneRect(0, 0, 50000, 50000);
    m_view = new DrawView(m_scene);
    m_scene->setView(m_view);
}

void TestProjectRoundTrip::cleanup()
{
    // The view goes first, while the scene it shows still exists. Items left in the scene are
    // deleted with it.
    delete m_view;
    delete m_scene;
}

QString TestProjectRoundTrip::pack(const QString &name, const QByteArray &document)
{
    // Wraps a hand-written document in a container with a single entry named after the project,
    // for example refused.pty holding refused.prj. A failed pack gives an empty path, which tells
    // the caller that the container and not the document was the problem.
    const QString path = m_dir.filePath(name + QStringLiteral(".pty"));
    return ProjectContainer::pack({{name + QStringLiteral(".prj"), {}, document, true}}, path) ? path : QString();
}

// Fills a scene with path shapes, a line, a delay and nested groups, and gives them values that
// differ from a plain shape: a rounding, an array with one shifted copy, fill settings, a layer, a
// raised stacking value and a kept group. A value dropped by saving or loading then shows up as a
// difference between two documents.
void TestProjectRoundTrip::buildEveryKind(DrawScene &scene)
{
    QPainterPath ellipse;
    ellipse.addEllipse(QPointF(0, 0), 300, 200);
    QPainterPath bezier;
    bezier.moveTo(-200, 0);
    bezier.cubicTo(-100, -200, 100, 200, 200, 0);
    QPainterPath polygon;
    // The polygon repeats its first point and so is a closed contour, while the polyline below
    // stays open. Both forms have to survive the round trip.
    polygon.addPolygon(QPolygonF{{0, -150}, {130, 75}, {-130, 75}, {0, -150}});
    QPainterPath polyline;
    polyline.moveTo(-200, 0);
    polyline.lineTo(0, 100);
    polyline.lineTo(200, -50);

    auto *rect = pathShape(DrawShape::rect, rectPath(600, 400), {1000, 1000});
    auto *round = pathShape(DrawShape::rectRound, rectPath(500, 300), {2000, 1000});
    // The rounding is a dynamic QObject property rather than a setter of the shape, so it is saved
    // and read back through the property system.
    round->setProperty("round", 0.3);
    auto *oval = pathShape(DrawShape::ellipse, ellipse, {3000, 1000});
    auto *curve = pathShape(DrawShape::bezier, bezier, {1000, 2000});
    auto *tri = pathShape(DrawShape::polygon, polygon, {2000, 2000});
    auto *open = pathShape(DrawShape::polyline, polyline, {3000, 2000});
    // Qt stacks items of equal stacking value in the order they were added, so this list also
    // fixes the order in which the shapes are written.
    for (GraphicsPLTShape *s : {rect, round, oval, curve, tri, open})
        scene.addItem(s);

    // An array with an extra offset on one copy, and a shape with its own fill entries.
    oval->setArrayGrid(2, 3, 700, 500, 0);
    oval->setArrayOffset(1, 2, 15, -20);
    oval->updateArrayList();
    // The list is a copy: changing it leaves the shape as it was until setFillParams hands it
    // back. The distance 12.5 can be held exactly as a float, so a difference after the round trip
    // cannot come from the number itself.
    QList<fillParam> fills = rect->getFillParams();
    fills[0].enableFill = true;
    fills[0].dist = 12.5f;
    fills[0].angle = 45;
    // The second entry uses its own speed and layer while the first does not, so entries that were
    // mixed up or merged would change the document.
    fills[1].enableFill = true;
    fills[1].useCustom = true;
    fills[1].speed = 800;
    fills[1].fillLayer = QStringLiteral("3");
    rect->setFillParams(fills);
    rect->setIndexlayer(QStringLiteral("2"));

    auto *line = new GraphicsLineItem;
    // The first point equals the position set on the item, and the end point repeats the last
    // point added.
    line->setKind(int(DrawShape::line));
    line->setPos(4000, 3000);
    scene.addItem(line);
    line->addPoint({4000, 3000});
    line->addPoint({4500, 3300});
    line->endPoint({4500, 3300});
    line->updateCoordinate(false);

    auto *delay = new GraphicsDelayShape(250, true);
    delay->setType(1);
    // This lies far outside the scene rectangle of 0 to 50000. The delay still counts among the
    // items to write, so a save that went by the visible area would lose it.
    delay->setPos(-100000, -100000);
    scene.addItem(delay);

    // A group inside a group.
    auto *a = pathShape(DrawShape::rect, rectPath(200, 200), {5000, 5000});
    auto *b = pathShape(DrawShape::ellipse, ellipse, {5600, 5000});
    auto *c = pathShape(DrawShape::polygon, polygon, {5300, 5800});
    for (GraphicsPLTShape *s : {a, b, c})
        scene.addItem(s);
    // The inner group has to exist before it can be a member of the outer one. Once both are made,
    // the three shapes and the inner group are no longer top-level items, and the scene gains a
    // single one.
    GraphicsItemGroup *inner = scene.createGroup({a, b}, true);
    GraphicsItemGroup *outer = scene.createGroup({inner, c}, true);
    // The property is set on the outer group alone, so the document holds one group with it and
    // one without.
    outer->setProperty("keep", true);

    // Stacking: the curve is raised above everything.
    curve->setZValue(3);
}

void TestProjectRoundTrip::saveLoadSaveGivesSameDocument()
{
    // The scene is saved, opened into a second scene and saved again, and the two documents must
    // match byte for byte. The canvas values 2, 4 and 62.5 are set on the view first, because they
    // belong to the view and not to an item.
    buildEveryKind(*m_scene);
    m_view->setPlaneType(2);
    m_view->setBPlate(4);
    m_view->setBPlateDiam(62.5);
    const QStringList before = describe(*m_scene);
    QCOMPARE(before.size(), 9); // six path shapes, the line, the delay and the outer group
    QCOMPARE(before.last(), QStringLiteral("bezier")); // raised above the rest
    const QString first = m_dir.filePath(QStringLiteral("first.pty"));
    QVERIFY2(saved(*m_view, first), qPrintable(m_view->lastError()));

    // A scene and a view of their own make sure that nothing left over from the first scene can
    // pass for loaded content. The view is declared after the scene and is therefore destroyed
    // before it.
    DrawScene scene;
    DrawView view(&scene);
    scene.setView(&view);
    QVERIFY2(loaded(view, first), qPrintable(view.lastError()));
    QCOMPARE(describe(scene), before);
    QCOMPARE(view.getPlaneType(), 2);
    QCOMPARE(view.getBPlate(), 4);
    QCOMPARE(view.getBPlateDiam(), 62.5);
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 50000, 50000));
    // The view keeps the canonical path, so the expected path is made canonical too. A temporary
    // folder reached through a symbolic link would otherwise give two spellings of one file.
    QCOMPARE(view.getCurFile(), QFileInfo(first).canonicalFilePath());

    const QString second = m_dir.filePath(QStringLiteral("second.pty"));
    QVERIFY2(saved(view, second), qPrintable(view.lastError()));
    const QByteArray a = documentIn(first);
    const QByteArray b = documentIn(second);
    // Two documents that could not be read would both be empty and compare as equal.
    QVERIFY(!a.isEmpty());
    // Prints the first differing line, which is easier to use than the comparison of two long byte
    // arrays below. If one document merely continues past the end of the other, no line is printed
    // and the comparison still fails.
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
    // The container is read by a separate Python program, so an error that the C++ writer and
    // reader had in common would not cancel itself out. The script prints its entries as JSON.
    buildEveryKind(*m_scene);
    const QString path = m_dir.filePath(QStringLiteral("oracle.pty"));
    QVERIFY(saved(*m_view, path));
    QProcess p;
    // The arguments are passed as a list and not through a shell, so spaces in the paths need no
    // quoting.
    p.start(QStringLiteral("/usr/bin/python3"),
            {TestEnvironment::sourcePath(QStringLiteral("core/ptycontainer/pty_oracle.py")), QStringLiteral("read"), path});
    // False is also returned when the program cannot be started, so a missing interpreter fails
    // here and not at the JSON below.
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    const QJsonArray entries = QJsonDocument::fromJson(p.readAllStandardOutput()).object().value(QStringLiteral("entries")).toArray();
    QCOMPARE(entries.size(), 1);
    // The document inside the container takes the base name of the saved file with the suffix prj:
    // oracle.pty holds oracle.prj.
    QCOMPARE(entries.last().toObject().value(QStringLiteral("name")).toString(), QStringLiteral("oracle.prj"));
    const QByteArray doc = documentIn(path);
    // The size reported from outside has to match the document as this program unpacks it. The
    // check of its first bytes then fixes the XML declaration, the document type and the canvas
    // element, in that order.
    QCOMPARE(entries.last().toObject().value(QStringLiteral("size")).toInt(), doc.size());
    QVERIFY(doc.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE Laser>\n<canvas "));
}

void TestProjectRoundTrip::emptySceneSavesDocumentOnly()
{
    m_scene->clear(); // also the hover rectangle, which is never written anyway
    const QString path = m_dir.filePath(QStringLiteral("Empty.PTY"));
    QVERIFY(saved(*m_view, path));
    // With no items left the document is a lone canvas element. The width is written as 50000,
    // without decimals, and the plate diameter 10 is what a view gives that nobody has changed.
    const QByteArray doc = documentIn(path);
    QXmlStreamReader r(doc);
    QVERIFY(r.readNextStartElement());
    QCOMPARE(r.name(), QLatin1String("canvas"));
    QCOMPARE(r.attributes().value(QLatin1String("width")), QLatin1String("50000"));
    QCOMPARE(r.attributes().value(QLatin1String("plateDiam")), QLatin1String("10"));
    // False here means that the canvas ends without a child element.
    QVERIFY(!r.readNextStartElement());
    // The suffix test ignores case: the upper-case project loads back.
    QVERIFY(loaded(*m_view, path));
}

void TestProjectRoundTrip::sameFileNamesComeBackSeparately()
{
    // Two files with the same bare name but different content are used by two shapes. Packing by
    // bare name alone would leave both shapes with the same picture after the project is opened.
    QDir().mkpath(m_dir.filePath(QStringLiteral("one")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("two")));
    const QString p1 = m_dir.filePath(QStringLiteral("one/art.svg"));
    const QString p2 = m_dir.filePath(QStringLiteral("two/art.svg"));
    // The file is a local of the loop body and closes at the end of a pass, so the content is on
    // disk before the save reads it.
    for (const auto &[path, content] : {std::pair{p1, QByteArray("<svg id='one'/>")}, std::pair{p2, QByteArray("<svg id='two'/>")}}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // The shapes name a file and carry an empty path, so the packed file is what tells them apart,
    // apart from the position set below.
    auto *s1 = new GraphicsPLTShape(p1, true, QPainterPath());
    auto *s2 = new GraphicsPLTShape(p2, true, QPainterPath());
    s2->setPos(100, 0);
    m_scene->addItem(s1);
    m_scene->addItem(s2);
    const QString path = m_dir.filePath(QStringLiteral("art.pty"));
    QVERIFY(saved(*m_view, path));
    QVERIFY(loaded(*m_view, path));

    // The paths are collected after the project was loaded into the same view, so they name the
    // unpacked files and no longer the two originals.
    QStringList files;
    for (QGraphicsItem *item : ProjectDocument::itemsToWrite(m_scene, {}))
        ProjectDocument::collectFiles(item, files);
    QCOMPARE(files.size(), 2);
    QVERIFY(files[0] != files[1]);
    // Both files lie directly in the project's own folder, so they must have received different
    // names there.
    for (const QString &file : std::as_const(files))
        QCOMPARE(QFileInfo(file).absolutePath(), m_view->projectFolder());
    // Order matters as well as content: the first shape must still have the first picture, not
    // just either of the two.
    QCOMPARE(readAll(files[0]), QByteArray("<svg id='one'/>"));
    QCOMPARE(readAll(files[1]), QByteArray("<svg id='two'/>"));
}

void TestProjectRoundTrip::failedSaveKeepsOldFileAndCurrentFile()
{
    // The inner block closes the file, and so flushes it, before the first save packs it.
    const QString art = m_dir.filePath(QStringLiteral("gone.svg"));
    {
        QFile f(art);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<svg/>");
    }
    m_scene->addItem(new GraphicsPLTShape(art, true, QPainterPath()));
    const QString good = m_dir.filePath(QStringLiteral("good.pty"));
    QVERIFY(saved(*m_view, good));
    // The bytes are kept to prove later that the failed save did not touch the file.
    const QByteArray old = readAll(good);
    // With the picture gone the next save cannot pack it and must fail. The rectangle added below
    // makes the scene differ from the saved project, so a file that was rewritten anyway would not
    // match the old bytes.
    QVERIFY(QFile::remove(art));
    m_scene->addItem(pathShape(DrawShape::rect, rectPath(100, 100), {0, 0}));

    QVERIFY(!saved(*m_view, good));
    QCOMPARE(readAll(good), old);
    QVERIFY(m_view->lastError().contains(QStringLiteral("Failed to open input file:")));
    // The same failure under a new name must leave no partial file behind, and the view must go on
    // naming the last project that was really saved.
    QVERIFY(!saved(*m_view, m_dir.filePath(QStringLiteral("other.pty"))));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("other.pty"))));
    QCOMPARE(m_view->getCurFile(), QFileInfo(good).canonicalFilePath());
}

void TestProjectRoundTrip::refusedDocumentLeavesSceneUntouched_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("reason");
    const QByteArray head = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"5000\" height=\"5000\">";
    // The x value is a letter, so the point cannot be read as numbers. The fragment is used for a
    // relief and for a colour image, the latter inside a group.
    const QByteArray badPoint = "<param><contourGroups><contourGroup><contour><point x=\"a\" y=\"1\"/>"
                                "</contour></contourGroup></contourGroups></param>";
    // A good rectangle comes before the bad element, so the row also shows that shapes already
    // read do not reach the scene when a later one is refused.
    QTest::newRow("relief point not a number")
        << head + "<rect x=\"1\"/><model3D x=\"2\">" + badPoint + "</model3D></canvas>" << QStringLiteral("点坐标解析错误");
    QTest::newRow("colour-image point not a number inside a group")
        << head + "<group keep=\"0\"><rect/><ColorImg>" + badPoint + "</ColorImg></group></canvas>"
        << QStringLiteral("点坐标解析错误");
    // One level more than the 64 that another slot opens successfully.
    QTest::newRow("groups nested too deep") << nestedGroups(65) << QStringLiteral("limit of 64 levels");
    // QString converts nan and inf to a double without reporting an error, so such values get past
    // a plain number check and need a test for being finite.
    QTest::newRow("canvas size not finite")
        << QByteArray("<?xml version=\"1.0\"?>\n<canvas width=\"nan\" height=\"5000\"/>") << QStringLiteral("finite");
    QTest::newRow("stacking value not finite") << head + "<rect z=\"inf\"/></canvas>" << QStringLiteral("finite");
    // An empty reason is contained in any message, so this row and the next check the refusal and
    // its effects but leave the XML parser's wording open.
    QTest::newRow("malformed") << head + "<rect x=\"1\"><param></rect></canvas>" << QString();
    QTest::newRow("cut short") << head + "<rect x=\"1\"/>" << QString();
    QTest::newRow("no canvas") << QByteArray("<?xml version=\"1.0\"?>\n<other/>") << QStringLiteral("canvas");
    // The plain document type Laser is accepted in other rows. Here it carries an internal subset
    // declaring an entity, and the refusal must name the entities.
    QTest::newRow("entity declarations")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE Laser [<!ENTITY a \"aaaa\">]>\n<canvas width=\"&a;\"/>")
        << QStringLiteral("entities");
}

void TestProjectRoundTrip::refusedDocumentLeavesSceneUntouched()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, reason);
    // Needed to see that a refused open leaves the history alone: an open that succeeds clears the
    // stack.
    QUndoStack stack;
    m_view->setUndoStack(&stack);
    auto *keep = pathShape(DrawShape::rect, rectPath(100, 100), {300, 300});
    m_scene->addItem(keep);
    const QString good = m_dir.filePath(QStringLiteral("current.pty"));
    // The project is saved and then opened again, so that the view has both a current file and an
    // unpacked folder that a refusal could damage. Opening replaces the scene's items, which is
    // why the rectangle's pointer is not used after this.
    QVERIFY(saved(*m_view, good));
    QVERIFY(loaded(*m_view, good));
    // Pushed after the open, since the open would have cleared it. The count of 1 checked further
    // down is this command.
    stack.push(new NoteCommand); // unsaved work
    const QString folder = m_view->projectFolder();
    const QList<QGraphicsItem *> before = m_scene->items();
    const QString path = pack(QStringLiteral("refused"), document);
    QVERIFY(!path.isEmpty());

    QSignalSpy done(m_view, &DrawView::loadFinished);
    QVERIFY(!loaded(*m_view, path));
    // A refused open reports itself once, and the text sent with the signal is the one lastError
    // returns.
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().at(1).toString(), m_view->lastError());
    // The lists hold pointers, so equality means that the very same items are still there in the
    // same order, not that equal ones were rebuilt.
    QCOMPARE(m_scene->items(), before);
    QCOMPARE(m_scene->sceneRect(), QRectF(0, 0, 50000, 50000));
    QCOMPARE(m_view->getCurFile(), QFileInfo(good).canonicalFilePath());
    QCOMPARE(stack.count(), 1);
    QVERIFY(m_view->isModified());
    QCOMPARE(m_view->projectFolder(), folder);
    // The folder must still exist on disk and not just be remembered, because shapes of the open
    // project may read their files from it.
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY2(m_view->lastError().contains(reason), qPrintable(m_view->lastError()));
    // The stack is a local and is gone when this slot returns, while the view lives until cleanup.
    m_view->setUndoStack(nullptr);
}

void TestProjectRoundTrip::unbuildableElementsAreLeftOutAndTold_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("items");   // top-level items loaded
    QTest::addColumn<int>("members"); // members of the first group, if any
    QTest::addColumn<QStringList>("told");
    // The unknown element is counted once and whatever it contains is passed over with it: its
    // rectangle and its group neither load nor add to the count. The two rectangles around it
    // remain.
    QTest::newRow("unknown element with content")
        << QByteArray("<rect/><unknown><rect/><group><rect/></group></unknown><rect/>") << 2 << 0
        << QStringList{"“unknown”元素：1 个"};
    // The same unknown name is counted together whether it occurs inside a group or outside: two
    // in the group and one after it make three on a single line.
    QTest::newRow("unknown elements inside a group")
        << QByteArray("<group keep=\"1\"><rect/>\n<mystery/><mystery a=\"1\"/></group><mystery/>") << 1 << 1
        << QStringList{"“mystery”元素：3 个"};
    // A delay is a known kind that may stand on the canvas but not in a group. The outer one
    // loads, giving two top-level items, and the inner one is told on a line that says it was in a
    // group.
    QTest::newRow("delay inside a group, delay outside")
        << QByteArray("<group keep=\"1\"><rect/><delay/><polygon/></group><delay/>") << 2 << 2
        << QStringList{"组内的“delay”元素：1 个"};
    // Neither member can be built, so the group does not appear either and the rectangle is the
    // only item. The note names the members and does not mention the group.
    QTest::newRow("group of nothing that can be built")
        << QByteArray("<group><mystery/><delay/></group><rect/>") << 1 << 0
        << QStringList{"“mystery”元素：1 个", "组内的“delay”元素：1 个"};
    QTest::newRow("nothing left out") << QByteArray("<rect/><delay/>") << 2 << 0 << QStringList();
}

// One unknown element, or a delay shape inside a group, refused the whole project.
void TestProjectRoundTrip::unbuildableElementsAreLeftOutAndTold()
{
    QFETCH(QByteArray, body);
    QFETCH(int, items);
    QFETCH(int, members);
    QFETCH(QStringList, told);
    const QByteArray document = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"5000\" height=\"5000\">"
                                + body + "</canvas>";
    const QString path = pack(QStringLiteral("leftout"), document);
    // The message is announced only for rows that leave something out, because Qt Test fails a
    // slot when an announced message does not arrive.
    if (!told.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("leaves out"));
    QVERIFY2(loaded(*m_view, path), qPrintable(m_view->lastError()));
    const QList<QGraphicsItem *> top = ProjectDocument::itemsToWrite(m_scene, {});
    QCOMPARE(top.size(), items);
    if (members) {
        auto *group = dynamic_cast<GraphicsItemGroup *>(top.first());
        QVERIFY(group);
        // Members are counted by their item type instead of taking the length of the child list,
        // so a child of another type would not change the count.
        qsizetype shapes = 0;
        for (const QGraphicsItem *child : group->childItems())
            shapes += child->type() == GraphicsItem::Type;
        QCOMPARE(shapes, qsizetype(members));
    }
    const QString note = m_view->lastSkippedNote();
    // The note is empty exactly when nothing was left out.
    QCOMPARE(note.isEmpty(), told.isEmpty());
    // One message: the lines in the order the kinds first came.
    if (!told.isEmpty())
        QCOMPARE(note.split(QLatin1Char('\n')).mid(1), told);
    // Elements left out are reported in the note alone and must not appear a second time as
    // warnings.
    QVERIFY(m_view->lastWarnings().isEmpty());
}

void TestProjectRoundTrip::canvasValuesAndGroupsAreRead()
{
    // The attributes cover the cases a reader meets: a fraction in the width, a plane type that is
    // not a number, a plain plate number and an absent plate diameter.
    const QByteArray doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n"
                           "<canvas width=\"5500.5\" height=\"4000\" planeType=\"x\" plate=\"3\">"
                           "<roundrect x=\"10\" y=\"20\" round=\"0.25\"/>"
                           "<group keep=\"1\"><roundrect round=\"0.5\"/><polygon/></group>"
                           "<group keep=\"0\"></group>"
                           "</canvas>";
    const QString path = pack(QStringLiteral("values"), doc);
    QVERIFY(loaded(*m_view, path));
    QCOMPARE(m_scene->sceneRect(), QRectF(0, 0, 5500.5, 4000));
    // The text x cannot be read as a number and becomes 0 without the project being refused.
    QCOMPARE(m_view->getPlaneType(), 0);
    QCOMPARE(m_view->getBPlate(), 3);
    // An absent diameter reads as 0, not as the 10 that an untouched view would write.
    QCOMPARE(m_view->getBPlateDiam(), 0.0);
    const QList<QGraphicsItem *> top = ProjectDocument::itemsToWrite(m_scene, {});
    QCOMPARE(top.size(), 2); // the empty group carries nothing
    QCOMPARE(static_cast<GraphicsItem *>(dynamic_cast<GraphicsPLTShape *>(top[0]))->kind(), int(DrawShape::rectRound));
    QCOMPARE(top[0]->pos(), QPointF(10, 20));
    // A QGraphicsItem is not a QObject, so the property is reached by casting across to the
    // shape's other base class.
    QCOMPARE(dynamic_cast<QObject *>(top[0])->property("round").toDouble(), 0.25);
    auto *group = dynamic_cast<GraphicsItemGroup *>(top[1]);
    QVERIFY(group);
    QCOMPARE(group->property("keep").toBool(), true);
    QList<GraphicsPLTShape *> members;
    for (QGraphicsItem *child : group->childItems()) {
        if (auto *s = dynamic_cast<GraphicsPLTShape *>(child))
            members.append(s);
    }
    QCOMPARE(members.size(), 2);
    // Checks the member order as well: the rounded rectangle was written first and has to come
    // back first.
    QCOMPARE(members.first()->property("round").toDouble(), 0.5);
}

void TestProjectRoundTrip::groupDepthLimitComesFromTheSetting()
{
    // The limit itself is allowed. The loop below then steps from group to group to show that the
    // levels were really built and not flattened.
    QVERIFY(loaded(*m_view, pack(QStringLiteral("deep64"), nestedGroups(64))));
    int depth = 0;
    QGraphicsItem *item = ProjectDocument::itemsToWrite(m_scene, {}).value(0);
    while (item && item->type() == GraphicsItemGroup::Type) {
        ++depth;
        const QList<QGraphicsItem *> children = item->childItems();
        // Takes the first child that is a group or a shape and passes over children of other
        // types.
        const auto member = std::find_if(children.begin(), children.end(), [](QGraphicsItem *child) {
            return child->type() == GraphicsItemGroup::Type || child->type() == GraphicsItem::Type;
        });
        item = member == children.end() ? nullptr : *member;
    }
    // After 64 groups the walk stops at an item that is not a group. Its being non-null proves
    // that the rectangle at the bottom was loaded too.
    QCOMPARE(depth, 64);
    QVERIFY(item);

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config");
    QVERIFY(QDir().mkpath(folder));
    // The file is written while the program runs, so the next open has to read the limit from it
    // and not rely on a value remembered from the open above.
    writeFile(folder + QStringLiteral("/project.ini"), "[load]\nmaxGroupDepth=3\n");
    // Both results are stored and the file is removed before they are checked. A failing QVERIFY
    // returns at once, and a file left behind would hold the slots that follow to 3 levels.
    const bool three = loaded(*m_view, pack(QStringLiteral("deep3"), nestedGroups(3)));
    const bool four = loaded(*m_view, pack(QStringLiteral("deep4"), nestedGroups(4)));
    QFile::remove(folder + QStringLiteral("/project.ini"));
    QVERIFY(three);
    QVERIFY(!four);
    QVERIFY2(m_view->lastError().contains(QStringLiteral("limit of 3 levels")), qPrintable(m_view->lastError()));
}

// All projects unpacked into one shared folder: a second project, or a refused one, overwrote
// the files the open project's shapes point at.
void TestProjectRoundTrip::eachProjectUnpacksIntoItsOwnFolder()
{
    // Two projects each pack a file named art.svg with different content. Unpacked into a common
    // folder, one would overwrite the other.
    const QString one = m_dir.filePath(QStringLiteral("own/one/art.svg"));
    const QString two = m_dir.filePath(QStringLiteral("own/two/art.svg"));
    writeFile(one, "<svg id='one'/>");
    writeFile(two, "<svg id='two'/>");
    // Builds and saves a project with one shape in a scene that exists only inside the lambda, so
    // the later opens cannot depend on it. An empty string stands for a failed save.
    const auto project = [this](const QString &art, const QString &name) {
        DrawScene scene;
        DrawView view(&scene);
        scene.addItem(new GraphicsPLTShape(art, true, QPainterPath()));
        const QString path = m_dir.filePath(name);
        return saved(view, path) ? path : QString();
    };
    const QString first = project(one, QStringLiteral("own1.pty"));
    const QString second = project(two, QStringLiteral("own2.pty"));
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    // The packed name stays the bare name of the file.
    QVERIFY(documentIn(first).contains("art.svg"));

    // Gives the file of the first item that has one, or an empty string if there is none, which
    // the comparisons below would then report.
    const auto fileOf = [](QGraphicsScene &scene) {
        QStringList files;
        for (QGraphicsItem *item : ProjectDocument::itemsToWrite(&scene, {}))
            ProjectDocument::collectFiles(item, files);
        return files.value(0);
    };
    QVERIFY(loaded(*m_view, first));
    const QString firstFolder = m_view->projectFolder();
    QVERIFY(!firstFolder.isEmpty());
    QCOMPARE(fileOf(*m_scene), firstFolder + QStringLiteral("/art.svg"));

    // The second project is opened while the first is still open, because that is when a shared
    // folder would do damage.
    DrawScene otherScene;
    DrawView other(&otherScene);
    QVERIFY(loaded(other, second));
    QVERIFY(other.projectFolder() != firstFolder);
    QCOMPARE(readAll(fileOf(otherScene)), QByteArray("<svg id='two'/>"));

    // A refused project of the same file name writes nowhere near the open one.
    const QString refused = m_dir.filePath(QStringLiteral("own3.pty"));
    // The container holds a picture of the same name with other content and a document whose tags
    // do not match. The picture is a proper entry and only the document leads to the refusal, so
    // the open project's copy shows whether anything was unpacked over it.
    QVERIFY(ProjectContainer::pack({{QStringLiteral("art.svg"), {}, QByteArray("<svg id='evil'/>"), true},
                                    {QStringLiteral("own3.prj"), {}, QByteArray("<canvas><rect><param></rect></canvas>"), true}},
                                   refused));
    QVERIFY(!loaded(*m_view, refused));
    QCOMPARE(readAll(fileOf(*m_scene)), QByteArray("<svg id='one'/>"));
    QCOMPARE(m_view->projectFolder(), firstFolder);

    // Replaced by another project, then closed: each folder goes with its project.
    QVERIFY(loaded(*m_view, second));
    // Opening another project in the same view removes the folder of the one it replaces, so a
    // path into that folder must not be used after this point.
    QVERIFY(!QFileInfo::exists(firstFolder));
    const QString secondFolder = m_view->projectFolder();
    QVERIFY(QFileInfo(secondFolder).isDir());
    // A new project has no packed files, so the old folder is removed and the view names none.
    m_view->newFile();
    QVERIFY(!QFileInfo::exists(secondFolder));
    QVERIFY(m_view->projectFolder().isEmpty());
}

void TestProjectRoundTrip::modifiedFollowsUndoStack()
{
    QUndoStack stack;
    m_view->setUndoStack(&stack);
    QVERIFY(!m_view->isModified());
    // The clean index of a new stack is 0 and this push moves the stack to 1. The view has to
    // report it both through its own call and through the window's modified mark.
    stack.push(new NoteCommand);
    QVERIFY(m_view->isModified());
    QVERIFY(m_view->isWindowModified());
    const QString path = m_dir.filePath(QStringLiteral("modified.pty"));
    // A finished save makes the present index the clean one, here 1. The push after it goes to 2,
    // and undoing that returns to 1, so the view is unmodified again without another save.
    QVERIFY(saved(*m_view, path));
    QVERIFY(!m_view->isModified());
    stack.push(new NoteCommand);
    QVERIFY(m_view->isModified());
    stack.undo();
    QVERIFY(!m_view->isModified());
    // Leaves an unsaved command on the stack so that the open has something to clear. An open
    // empties the history instead of just marking it clean.
    stack.push(new NoteCommand);
    QVERIFY(loaded(*m_view, path));
    QCOMPARE(stack.count(), 0);
    QVERIFY(!m_view->isModified());
}

// A view given a stack that already held unsaved commands read as unmodified once its file was set.
void TestProjectRoundTrip::viewGivenUnsavedHistoryReadsModified()
{
    QUndoStack dirty;
    // The command is already on the stack when the view receives it, so no change signal will
    // follow and the view must ask the stack for its state.
    dirty.push(new NoteCommand);
    m_view->setUndoStack(&dirty);
    QVERIFY(m_view->isModified());
    QVERIFY(m_view->isWindowModified());
    // Neither naming a file nor setting the modified flag to false may hide the unsaved command:
    // while a stack is attached, the stack decides.
    m_view->setCurrentFile(m_dir.filePath(QStringLiteral("named.pty")));
    m_view->setModified(false);
    QVERIFY(m_view->isModified());

    // Saved, undone past the save and changed again: the saved state is out of reach.
    QUndoStack lost;
    // The clean state is at index 1, the undo goes back to 0, and the new push discards the undone
    // command. The index is 1 again but with different content, so QUndoStack gives up its clean
    // index and the view has to read as modified.
    lost.push(new NoteCommand);
    lost.setClean();
    lost.undo();
    lost.push(new NoteCommand);
    m_view->setUndoStack(&lost);
    QVERIFY(m_view->isModified());

    QUndoStack clean;
    // The opposite case: the stack has a command but is clean, so holding commands does not by
    // itself mean unsaved work. The window mark left by the stack before it must go as well.
    clean.push(new NoteCommand);
    clean.setClean();
    m_view->setUndoStack(&clean);
    QVERIFY(!m_view->isModified());
    QVERIFY(!m_view->isWindowModified());
    m_view->setUndoStack(nullptr);
}

// Answers the next modal message box with the given button.
static void answerNextBox(QMessageBox::StandardButton button)
{
    // Call it just before the statement that opens the box. The box runs an event loop of its own,
    // and the timer of zero length fires inside that loop, when the box is the active modal
    // widget. If no box is open by then, the check fails instead of the run waiting for an answer.
    // The button has to be one the box offers.
    QTimer::singleShot(0, [button] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        box->button(button)->click();
    });
}

// Sends the close event straight to the view, so the answer can be read without the view being
// hidden or deleted. A close event starts out accepted, so false means that the view turned it
// down.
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
    QVERIFY(saved(*m_view, path));
    const QDateTime savedAt = QFileInfo(path).lastModified();
    stack.push(new NoteCommand);

    // Cancel keeps the view open and its work unsaved.
    answerNextBox(QMessageBox::Cancel);
    QVERIFY(!closeAccepted(m_view));
    QVERIFY(m_view->isModified());

    // Discard lets the view close but does not touch the history, so the view still counts as
    // modified afterwards. It also lets the next step ask again without a new command.
    answerNextBox(QMessageBox::Discard);
    QVERIFY(closeAccepted(m_view));
    QVERIFY(m_view->isModified());

    QTest::qWait(1100); // a later save gets a later time stamp
    QSignalSpy done(m_view, &DrawView::saveFinished);
    answerNextBox(QMessageBox::Save);
    // The answer Save starts a save that ends later, so maybeSave returns false and the caller
    // must not close yet. Success is known when saveFinished arrives.
    QVERIFY(!m_view->maybeSave()); // the save goes on without the caller
    QVERIFY(done.wait(60000));
    QVERIFY(!m_view->isModified());
    QVERIFY(QFileInfo(path).lastModified() > savedAt);
    m_view->setUndoStack(nullptr);

    // Choosing to save on closing closes the view once the save succeeded.
    DrawScene scene;
    // Allocated on the heap because the view deletes itself when it closes after the save. The
    // QPointer turns null at that moment, which is how the end of the slot notices it.
    auto *view = new DrawView(&scene);
    QPointer<DrawView> alive(view);
    QUndoStack history;
    view->setUndoStack(&history);
    QVERIFY(saved(*view, m_dir.filePath(QStringLiteral("closing.pty"))));
    history.push(new NoteCommand);
    answerNextBox(QMessageBox::Save);
    // The first close is refused while the save runs. The view closes by itself later, so the
    // check polls, keeping the event loop going.
    QVERIFY(!view->close());
    QTRY_VERIFY(!alive);
}

void TestProjectRoundTrip::questionNamesAProjectNeverSaved_data()
{
    // The second column matters only when the first is true: a cleared file name is a step that
    // follows making a new project.
    QTest::addColumn<bool>("newFile");
    QTest::addColumn<bool>("fileCleared");
    QTest::newRow("view as made") << false << false;
    QTest::newRow("new project") << true << false;
    QTest::newRow("new project without a file, as the facade makes it") << true << true;
}

// The question named a project that was never saved '' instead of its untitled name.
void TestProjectRoundTrip::questionNamesAProjectNeverSaved()
{
    // The question must show the untitled name in each of the three states, even when the view has
    // no file name at all.
    QFETCH(bool, newFile);
    QFETCH(bool, fileCleared);
    DrawScene scene;
    auto *view = new DrawView(&scene);
    QString expected;
    if (newFile) {
        view->newFile();
        expected = view->getCurFile();
        // Clearing the file name must not change what the question calls the project, so the
        // expected name was read before this call.
        if (fileCleared)
            view->setCurFile(QString());
    } else {
        // The name the first new project of this view would get.
        DrawView probe(&scene);
        probe.newFile();
        expected = probe.getCurFile();
    }
    QVERIFY(expected.startsWith(QLatin1String("drawing")));
    QUndoStack history;
    view->setUndoStack(&history);
    history.push(new NoteCommand);

    QString asked;
    // The lambda writes to a local by reference, which holds because maybeSave does not return
    // until the box is answered. Cancel ends the question without starting a save.
    QTimer::singleShot(0, [&asked] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        asked = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    QVERIFY(!view->maybeSave());
    QCOMPARE(asked, QStringLiteral("'%1' has been modified.\nDo you want to save your changes?").arg(expected));
    // The history is detached before the view is deleted, and the view is deleted before the scene
    // and the history go out of scope.
    view->setUndoStack(nullptr);
    delete view;
}

void TestProjectRoundTrip::loadedShapesLiveOnGuiThreadAndGuiKeepsRunning()
{
    // Lays the shapes out 40 to a row: shape 41 is the second in the second row, at 250, 220.
    // There are enough of them for the open to take more than one turn of the event loop.
    for (int i = 0; i < 1500; ++i)
        m_scene->addItem(pathShape(DrawShape::rect, rectPath(100, 80), {100.0 + (i % 40) * 150, 100.0 + (i / 40) * 120}));
    const QString path = m_dir.filePath(QStringLiteral("many.pty"));
    QVERIFY(saved(*m_view, path));

    DrawScene scene;
    DrawView view(&scene);
    // Returns the number of items that are QObjects, or -1 as soon as one belongs to another
    // thread. A shape left on a pool thread would not get its events here, so a plain count would
    // not be enough.
    const auto shapesIn = [&scene] {
        int shapes = 0;
        for (QGraphicsItem *item : scene.items()) {
            if (auto *object = dynamic_cast<QObject *>(item)) {
                if (object->thread() != QThread::currentThread())
                    return -1;
                ++shapes;
            }
        }
        return shapes;
    };
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    // A timer of zero length fires whenever the event loop is idle, so the count stays at 0 if the
    // loop never gets a turn during the open.
    timer.start(0);
    QSignalSpy done(&view, &DrawView::loadFinished);
    QSignalSpy progress(&view, &DrawView::projectProgress);
    QVERIFY(view.loadFile(path));
    QCOMPARE(shapesIn(), 0); // started, not waited for
    QVERIFY(done.wait(60000));
    timer.stop();
    QVERIFY(done.first().first().toBool());
    QVERIFY2(ticks > 0, "the GUI thread processed no events while the shapes were rebuilt");
    QVERIFY(!progress.isEmpty());
    // The last report has to be 100, so a progress bar driven by this signal does not stop short.
    QCOMPARE(progress.last().first().toInt(), 100);
    QCOMPARE(shapesIn(), 1500);
}

void TestProjectRoundTrip::secondOpenOrSaveWhileOneRunsIsRefused()
{
    // Enough shapes for the first open to be still running when the second call is made on the
    // next line.
    for (int i = 0; i < 300; ++i)
        m_scene->addItem(pathShape(DrawShape::rect, rectPath(100, 80), {100.0 + (i % 20) * 150, 100.0 + (i / 20) * 120}));
    const QString path = m_dir.filePath(QStringLiteral("busy.pty"));
    const QString other = m_dir.filePath(QStringLiteral("busy-other.pty"));
    QVERIFY(saved(*m_view, path));

    QSignalSpy opened(m_view, &DrawView::loadFinished);
    QVERIFY(m_view->loadFile(path));
    // Refused at once, with a reason, and without disturbing the open already running.
    QVERIFY(!m_view->loadFile(path));
    QVERIFY2(m_view->lastError().contains(QStringLiteral("being opened")), qPrintable(m_view->lastError()));
    QVERIFY(!m_view->saveFile(other));
    QVERIFY(opened.wait(60000));
    // One signal for three calls: the refused calls do not send loadFinished, so whoever waits for
    // it hears about the accepted open alone.
    QCOMPARE(opened.count(), 1);
    QVERIFY(opened.first().first().toBool());
    // The refused save must not have created its file. The same name is then used for a save that
    // is accepted.
    QVERIFY(!QFile::exists(other));

    QSignalSpy written(m_view, &DrawView::saveFinished);
    // The same rules the other way round: while a save runs, a second save and an open are both
    // turned down, and neither sends a signal of its own.
    QVERIFY(m_view->saveFile(other));
    QVERIFY(!m_view->saveFile(other));
    QVERIFY(!m_view->loadFile(path));
    QVERIFY2(m_view->lastError().contains(QStringLiteral("being saved")), qPrintable(m_view->lastError()));
    QVERIFY(written.wait(60000));
    QCOMPARE(written.count(), 1);
    QVERIFY(written.first().first().toBool());
    QCOMPARE(opened.count(), 1);
}

void TestProjectRoundTrip::workDoneDuringASaveStaysUnsaved()
{
    QUndoStack stack;
    m_view->setUndoStack(&stack);
    m_scene->addItem(pathShape(DrawShape::rect, rectPath(100, 80), {200, 200}));
    stack.push(new NoteCommand);
    const QString path = m_dir.filePath(QStringLiteral("during.pty"));
    QSignalSpy done(m_view, &DrawView::saveFinished);
    // The history is at index 1 when the save starts and at 2 when it ends. The save may mark only
    // the state it began with as clean, so the view stays modified although the save succeeded and
    // set the current file.
    QVERIFY(m_view->saveFile(path));
    stack.push(new NoteCommand); // after the document was taken
    QVERIFY(done.wait(60000));
    QVERIFY(done.first().first().toBool());
    QCOMPARE(m_view->getCurFile(), QFileInfo(path).canonicalFilePath());
    QVERIFY(m_view->isModified());

    // A new project started during a save stays untitled; the save still completes.
    const QString other = m_dir.filePath(QStringLiteral("during-other.pty"));
    QVERIFY(m_view->saveFile(other));
    // The view has moved on to another project before the save ends. The save still writes its
    // file but must not give its name to the new project.
    m_view->newFile();
    QVERIFY(done.wait(60000));
    QVERIFY(done.last().first().toBool());
    QVERIFY(m_view->getIsUntitled());
    QVERIFY(!documentIn(other).isEmpty());
    m_view->setUndoStack(nullptr);
}

// The document of the items the scene holds now, written in one pass.
static QByteArray onePassDocument(DrawView &view, QGraphicsScene &scene)
{
    // The reference for the sliced save. The canvas values come from the view because write knows
    // nothing but what it is given. Call it while the scene is in the state the save is meant to
    // hold, since it reads the items at the time of the call.
    ProjectDocument::Canvas canvas;
    canvas.sceneRect = scene.sceneRect();
    canvas.planeType = view.getPlaneType();
    canvas.plate = view.getBPlate();
    canvas.plateDiam = view.getBPlateDiam();
    return ProjectDocument::write(ProjectDocument::itemsToWrite(&scene, {}), canvas);
}

void TestProjectRoundTrip::slicedSaveWritesWhatOnePassWriterWrites()
{
    buildMany(*m_scene, 3000);
    m_view->setPlaneType(1);
    const QString whole = m_dir.filePath(QStringLiteral("sliced-whole.pty"));
    QVERIFY2(saved(*m_view, whole), qPrintable(m_view->lastError()));
    // The document taken in slices must equal the one written at a stroke, byte for byte, so the
    // slices may leave no mark in it.
    QCOMPARE(documentIn(whole), onePassDocument(*m_view, *m_scene));

    // The event loop runs while the document is taken: shapes deleted then (the topmost ones,
    // written last) are left out, and nothing reads them once they are gone.
    QList<QGraphicsItem *> items = ProjectDocument::itemsToWrite(m_scene, {});
    // These are top-level items, none of which is a child of another, so deleting them one after
    // the other frees nothing twice. A group among them takes its members with it.
    const QList<QGraphicsItem *> doomed = items.mid(items.size() - 20);
    bool deleted = false;
    QSignalSpy done(m_view, &DrawView::saveFinished);
    // The lambda refers to locals of this slot and acts on the first progress report alone. The
    // connection is cut as soon as the save has ended, because later reports would find those
    // locals gone.
    connect(m_view, &DrawView::projectProgress, this, [&](int) {
        if (std::exchange(deleted, true))
            return;
        qDeleteAll(doomed);
    });
    const QString cut = m_dir.filePath(QStringLiteral("sliced-cut.pty"));
    QVERIFY(m_view->saveFile(cut));
    QVERIFY(!deleted); // nothing is written before the call returns but the list of items
    QVERIFY(done.wait(60000));
    disconnect(m_view, &DrawView::projectProgress, this, nullptr);
    QVERIFY(done.first().first().toBool());
    QVERIFY(deleted);
    QCOMPARE(ProjectDocument::itemsToWrite(m_scene, {}).size(), items.size() - 20);
    // The reference is made after the deletions, so it holds the items that are left.
    QCOMPARE(documentIn(cut), onePassDocument(*m_view, *m_scene));
}

// The given list (the object list's rows) is written in its own order, each item once; a group
// member or a hover rectangle in it is not a top-level item and is left out.
void TestProjectRoundTrip::givenItemsAreWrittenInTheirOrderOnce_data()
{
    // The rows give positions in a pool the slot builds: 0 to 3 are shapes, 4 the group, 5 one of
    // its members and 6 a plain rectangle. In the second row 2, 0, 2, 4, 0, 1 becomes 2, 0, 4, 1,
    // which is neither the stacking order nor its reverse, so a sorted result would be noticed.
    QTest::addColumn<QList<int>>("given"); // indexes into: four shapes, a group, a group member, a rectangle
    QTest::addColumn<QList<int>>("written");
    QTest::newRow("all, reversed") << QList<int>{4, 3, 2, 1, 0} << QList<int>{4, 3, 2, 1, 0};
    QTest::newRow("repeats keep the first place") << QList<int>{2, 0, 2, 4, 0, 1} << QList<int>{2, 0, 4, 1};
    QTest::newRow("member and rectangle dropped") << QList<int>{5, 1, 6, 0} << QList<int>{1, 0};
    QTest::newRow("repeated member dropped") << QList<int>{5, 3, 5, 3} << QList<int>{3};
}

void TestProjectRoundTrip::givenItemsAreWrittenInTheirOrderOnce()
{
    QFETCH(QList<int>, given);
    QFETCH(QList<int>, written);
    QList<QGraphicsItem *> pool;
    for (int i = 0; i < 4; ++i) {
        auto *shape = pathShape(DrawShape::rect, rectPath(100 + 10 * i, 50), {500.0 + 400 * i, 500});
        m_scene->addItem(shape);
        pool << shape;
    }
    auto *a = pathShape(DrawShape::ellipse, rectPath(70, 70), {500, 1500});
    auto *b = pathShape(DrawShape::ellipse, rectPath(90, 90), {900, 1500});
    m_scene->addItem(a);
    m_scene->addItem(b);
    // The group takes both ellipses as members, and the first of them is then put in the pool
    // again on its own. It is still a valid pointer but no longer a top-level item.
    pool << m_scene->createGroup({a, b}, true) << a;
    auto *hover = new QGraphicsRectItem(0, 0, 10, 10);
    m_scene->addItem(hover);
    pool << hover;

    // Both lists are made from the same pool, so the comparison below is by pointer and by place.
    QList<QGraphicsItem *> givenItems, expected;
    for (int i : std::as_const(given))
        givenItems << pool.at(i);
    for (int i : std::as_const(written))
        expected << pool.at(i);
    QCOMPARE(ProjectDocument::itemsToWrite(m_scene, givenItems), expected);

    // Saved as the object list saves: the container holds those items, in that order.
    m_view->setResultItems(givenItems);
    const QString path = m_dir.filePath(QStringLiteral("given.pty"));
    QVERIFY2(saved(*m_view, path), qPrintable(m_view->lastError()));
    ProjectDocument::Canvas canvas;
    canvas.sceneRect = m_scene->sceneRect();
    canvas.planeType = m_view->getPlaneType();
    canvas.plate = m_view->getBPlate();
    canvas.plateDiam = m_view->getBPlateDiam();
    QCOMPARE(documentIn(path), ProjectDocument::write(expected, canvas));
    // Takes the list away from the view again, so it holds no pointers to items that cleanup
    // deletes.
    m_view->setResultItems({});
}

void TestProjectRoundTrip::givenItemDeletedBetweenSlicesIsLeftOut()
{
    // A given item deleted while the document was taken was read again when the document was taken
    // anew. Given items in the scene are watched as the scene's own are: one deleted then starts
    // the document again without it, and the first one written and deleted is not read either.
    buildMany(*m_scene, 3000);
    // The order is reversed so that the document shows whether the given list or the stacking
    // order was used, also after the document has been taken again.
    QList<QGraphicsItem *> given = ProjectDocument::itemsToWrite(m_scene, {});
    std::reverse(given.begin(), given.end());
    // One item from either end: the first has been written when the deletion comes, and the last
    // has not. Both pointers must be dropped, for different reasons.
    QGraphicsItem *written = given.first();
    QGraphicsItem *unwritten = given.last();
    m_view->setResultItems(given);
    bool deleted = false;
    QSignalSpy done(m_view, &DrawView::saveFinished);
    // Deletes both items at the first progress report, which arrives between two slices.
    connect(m_view, &DrawView::projectProgress, this, [&](int) {
        if (std::exchange(deleted, true))
            return;
        delete written;
        delete unwritten;
    });
    const QString path = m_dir.filePath(QStringLiteral("given-cut.pty"));
    QVERIFY(m_view->saveFile(path));
    QVERIFY(done.wait(60000));
    disconnect(m_view, &DrawView::projectProgress, this, nullptr);
    QVERIFY(done.first().first().toBool());
    QVERIFY(deleted);
    // The two deleted items are dropped from the list before the reference is written from it.
    given.removeFirst();
    given.removeLast();
    ProjectDocument::Canvas canvas;
    canvas.sceneRect = m_scene->sceneRect();
    canvas.planeType = m_view->getPlaneType();
    canvas.plate = m_view->getBPlate();
    canvas.plateDiam = m_view->getBPlateDiam();
    QCOMPARE(documentIn(path), ProjectDocument::write(given, canvas));
    m_view->setResultItems({});
}

void TestProjectRoundTrip::largeGroupIsWrittenOverSlicesAsInOnePass()
{
    // Everything selected is one group: it was written in one slice, holding the GUI thread for
    // the whole save. Now its members are spread over slices, and the document stays the same.
    buildMany(*m_scene, 3000);
    // The scene then holds one top-level item, so slices that were counted in top-level items
    // alone could not divide the work.
    GraphicsItemGroup *all = m_scene->createGroup(ProjectDocument::itemsToWrite(m_scene, {}), true);
    QVERIFY(all);
    const QString whole = m_dir.filePath(QStringLiteral("group-whole.pty"));
    QVERIFY2(saved(*m_view, whole), qPrintable(m_view->lastError()));
    QCOMPARE(documentIn(whole), onePassDocument(*m_view, *m_scene));

    // A member deleted between slices of its group: the document is taken again, without it.
    const QList<QGraphicsItem *> members = all->childItems();
    QGraphicsItem *doomed = members.first(); // written first
    bool deleted = false;
    QSignalSpy done(m_view, &DrawView::saveFinished);
    connect(m_view, &DrawView::projectProgress, this, [&](int) {
        if (!std::exchange(deleted, true))
            delete doomed;
    });
    const QString cut = m_dir.filePath(QStringLiteral("group-cut.pty"));
    QVERIFY(m_view->saveFile(cut));
    QVERIFY(done.wait(60000));
    disconnect(m_view, &DrawView::projectProgress, this, nullptr);
    QVERIFY(done.first().first().toBool());
    QVERIFY(deleted);
    QCOMPARE(all->childItems().size(), members.size() - 1);
    QCOMPARE(documentIn(cut), onePassDocument(*m_view, *m_scene));
}

void TestProjectRoundTrip::viewClosedWhileItsDocumentIsTakenStillSavesIt()
{
    buildMany(*m_scene, 2000);
    // A second view on the same scene, so it can be deleted in the middle of a save while the one
    // made by init stays for cleanup.
    auto *view = new DrawView(m_scene);
    // Taken beforehand, since it needs the view's canvas values.
    const QByteArray expected = onePassDocument(*view, *m_scene);
    const QString path = m_dir.filePath(QStringLiteral("closed-mid-save.pty"));
    QVERIFY(view->saveFile(path));
    // The event loop has not run since the save was started. The file is read on the next line
    // without waiting, so the view's destructor must have finished taking the document and writing
    // it.
    delete view;
    QCOMPARE(documentIn(path), expected);
}

// count shapes of every path kind, some filled, one in ten in a group of five.
void TestProjectRoundTrip::buildMany(DrawScene &scene, int count)
{
    // The path is a rectangle throughout and just the kind changes, in turn. Sizes and places
    // follow from the number: shape 61 is an ellipse, 130 wide and 70 high, at 500, 450. Varied
    // sizes keep neighbours distinguishable, so a swapped order shows in the document.
    const DrawShape kinds[] = {DrawShape::rect, DrawShape::ellipse, DrawShape::polygon, DrawShape::rectRound};
    QList<QGraphicsItem *> pending;
    for (int i = 0; i < count; ++i) {
        auto *shape = pathShape(kinds[i % 4], rectPath(80 + i % 7 * 10, 60 + i % 5 * 10),
                                {200.0 + (i % 60) * 300, 200.0 + (i / 60) * 250});
        if (i % 4 == 3)
            shape->setProperty("round", 0.25);
        // Every third shape is filled, with angles of 30, 45, 60 or 75 depending on its number.
        // The changed copy of the list has to be set back on the shape.
        if (i % 3 == 0) {
            QList<fillParam> fills = shape->getFillParams();
            fills[0].enableFill = true;
            fills[0].dist = 7.5f;
            fills[0].angle = 30 + i % 4 * 15;
            shape->setFillParams(fills);
        }
        scene.addItem(shape);
        // A group starts at a number divisible by ten and takes the four that follow: 0 to 4 form
        // a group and 5 to 9 stay single. A count of 3000 thus gives 300 groups and 1500 single
        // shapes, 1800 top-level items. Counts that are multiples of ten leave no group
        // unfinished.
        if (i % 10 == 0 || !pending.isEmpty()) {
            pending.append(shape);
            if (pending.size() == 5) {
                scene.createGroup(pending, true);
                pending.clear();
            }
        }
    }
}

// A scene large enough for the pool to test the items: the items to write come in stacking order
// (here the order they were added in), without selection frames and group members, on one thread
// and on many alike.
void TestProjectRoundTrip::largeSceneWritesItsTopLevelItemsInStackingOrder()
{
    // Plain Qt items in a plain scene are enough here, since the slot compares which items are
    // chosen and in what order, and writes none of them.
    QGraphicsScene scene;
    scene.setItemIndexMethod(QGraphicsScene::NoIndex); // as the program's scenes
    QList<QGraphicsItem *> expected;
    for (int i = 0; i < 40000; ++i) {
        // The rectangles stand for frames and are not expected back. This test comes first, so
        // number 38, which also fits the rule for groups, becomes a rectangle.
        if (i % 7 == 3) {
            scene.addItem(new QGraphicsRectItem(0, 0, 1, 1));
        } else if (i % 11 == 5) {
            // The two ellipses belong to the group, so the group alone is expected and its members
            // must not appear next to it.
            auto *group = new QGraphicsItemGroup;
            group->addToGroup(new QGraphicsEllipseItem(0, 0, 1, 1));
            group->addToGroup(new QGraphicsEllipseItem(2, 0, 1, 1));
            scene.addItem(group);
            expected.append(group);
        } else {
            auto *item = new QGraphicsEllipseItem(i % 200, i / 200, 1, 1);
            scene.addItem(item);
            expected.append(item);
        }
    }
    QThreadPool *pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    // One thread and then at least four, with the old number restored before the comparisons,
    // which could end the slot early.
    pool->setMaxThreadCount(1);
    const QList<QGraphicsItem *> oneThread = ProjectDocument::itemsToWrite(&scene, {});
    pool->setMaxThreadCount(std::max(threads, 4));
    const QList<QGraphicsItem *> manyThreads = ProjectDocument::itemsToWrite(&scene, {});
    pool->setMaxThreadCount(threads);
    QCOMPARE(oneThread, expected);
    QCOMPARE(manyThreads, expected);
}

void TestProjectRoundTrip::keptOrderWritesWhatTheRegionQueryWrites_data()
{
    // The small count and the count of 7000 are there so that the same change is tried on a scene
    // handled in one piece and on one divided among pool threads.
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("change"); // made once the order is known
    QTest::newRow("plain") << 30 << QString();
    QTest::newRow("hidden") << 30 << QStringLiteral("hide");
    QTest::newRow("transparent") << 30 << QStringLiteral("transparent");
    QTest::newRow("turned") << 30 << QStringLiteral("turn");
    QTest::newRow("far away") << 30 << QStringLiteral("far");
    QTest::newRow("shape inside a shape") << 30 << QStringLiteral("nest");
    QTest::newRow("group") << 30 << QStringLiteral("group");
    QTest::newRow("pool stretches, hidden") << 7000 << QStringLiteral("hide");
    QTest::newRow("pool stretches, shape inside a shape") << 7000 << QStringLiteral("nest");
}

// With the stacking order known, the whole canvas is written from it: the same items in the same
// order as a region query of the scene lists, through what that query leaves out.
void TestProjectRoundTrip::keptOrderWritesWhatTheRegionQueryWrites()
{
    QFETCH(int, count);
    QFETCH(QString, change);
    // Makes sure that there are several threads to divide the work among, even on a machine with
    // few cores.
    QThreadPool::globalInstance()->setMaxThreadCount(qMax(4, QThreadPool::globalInstance()->maxThreadCount()));
    DrawScene scene;
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    scene.clear(); // as a project opens: the hover rectangle goes too
    QList<QGraphicsItem *> joined;
    for (int i = 0; i < count; ++i) {
        GraphicsPLTShape *shape = pathShape(DrawShape::rect, rectPath(20 + i % 5, 10), QPointF(i % 100 * 30, i / 100 * 20));
        shape->genItemByParam(); // its box
        // Every seventh shape is raised, so the stacking order differs from the order of adding:
        // of the first ten, number 3 comes after the rest. Keeping the order of adding would not
        // pass.
        shape->setZValue(i % 7 == 3 ? 1 : 0);
        scene.addItem(shape);
        joined.append(shape);
    }
    // Hands over the shapes in the order they were added, which makes the scene's order known
    // before the change below is applied to it.
    SceneStructure::joinedInOrder(&scene, joined);
    // Near the end, so that with 7000 shapes it falls in a late stretch. Its number, 25 or 6995,
    // does not belong to the raised ones.
    QGraphicsItem *chosen = joined.at(count - 5);
    if (change == QLatin1String("hide"))
        chosen->setVisible(false);
    else if (change == QLatin1String("transparent"))
        chosen->setOpacity(0);
    else if (change == QLatin1String("turn"))
        chosen->setRotation(30);
    else if (change == QLatin1String("far"))
        chosen->setPos(3e12, 0);
    else if (change == QLatin1String("nest"))
        pathShape(DrawShape::rect, rectPath(5, 5), QPointF(1, 1))->setParentItem(chosen);
    else if (change == QLatin1String("group"))
        scene.createGroup({joined.at(2), joined.at(count - 3), joined.at(8)});
    SceneStructure::topLevelItems(&scene); // a group made so is placed by a walk
    // Without this check the slot could pass by falling back to the query it is compared with.
    QVERIFY(SceneStructure::isKept(&scene));

    QList<QGraphicsItem *> queried;
    // The reference: a region query in ascending order, reduced to the top-level items. Qt leaves
    // out hidden and fully transparent items by itself.
    for (QGraphicsItem *item : scene.items(QRectF(-1e12, -1e12, 2e12, 2e12), Qt::IntersectsItemBoundingRect,
                                           Qt::AscendingOrder)) {
        if (ProjectDocument::isTopLevel(item))
            queried.append(item);
    }
    const QList<QGraphicsItem *> written = ProjectDocument::itemsToWrite(&scene, {});
    QCOMPARE(written, queried);
    const bool leftOut = change == QLatin1String("hide") || change == QLatin1String("transparent")
                         || change == QLatin1String("far");
    // Equal lists could still both be wrong, so the chosen item is looked up directly: gone when
    // hidden, transparent or far away, and present after being turned, given a child or standing
    // beside a new group.
    QCOMPARE(written.contains(chosen), !leftOut);
}

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    // Returning false passes the event on, so the widget still paints as usual while it is being
    // counted.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

void TestProjectRoundTrip::canvasIsPaintedOnceTheProjectHasJoined()
{
    // Opening 100,000 shapes took minutes: between the slices joining the scene the canvas
    // repainted every shape joined so far.
    buildMany(*m_scene, 20000);
    const QString path = m_dir.filePath(QStringLiteral("painted.pty"));
    QVERIFY2(saved(*m_view, path), qPrintable(m_view->lastError()));
    DrawScene scene;
    DrawView view(&scene);
    scene.setView(&view);
    view.resize(800, 600);
    view.show();
    PaintCounter counter;
    // The filter sits on the viewport, because a scroll area's contents are painted there and not
    // on the view itself.
    view.viewport()->installEventFilter(&counter);
    // Waits for the first painting, so that showing the window is not counted against the open.
    QTRY_VERIFY(counter.paints > 0);
    int slices = 0, paintsWhileJoining = 0, seen = counter.paints;
    // A report looks at the paintings since the report before it and counts them only when items
    // are already in the scene. Painting during the reading phase is allowed and merely moves the
    // starting point on.
    connect(&view, &DrawView::projectProgress, this, [&](int) {
        ++slices;
        if (!scene.items().isEmpty()) // joining: the new shapes are coming in
            paintsWhileJoining += counter.paints - seen;
        seen = counter.paints;
    });
    QVERIFY2(loaded(view, path), qPrintable(view.lastError()));
    // With a single report there would be nothing between slices to measure, and the count of 0
    // would prove nothing.
    QVERIFY(slices > 1);
    QCOMPARE(paintsWhileJoining, 0);
    // Read right after the open, so the painting waited for is one that shows the joined shapes.
    const int before = counter.paints;
    QTRY_VERIFY(counter.paints > before); // drawn once all have joined
    // The source of 20000 shapes has 12000 top-level items: 2000 groups and 10000 single shapes.
    QCOMPARE(ProjectDocument::itemsToWrite(&scene, {}).size(), ProjectDocument::itemsToWrite(m_scene, {}).size());
}

void TestProjectRoundTrip::largeProjectLoadsAsTheOnePassReaderBuildsIt()
{
    QThreadPool::globalInstance()->setMaxThreadCount(qMax(4, QThreadPool::globalInstance()->maxThreadCount()));
    buildMany(*m_scene, 3000);
    const QString path = m_dir.filePath(QStringLiteral("large.pty"));
    QVERIFY2(saved(*m_view, path), qPrintable(m_view->lastError()));
    const QByteArray document = documentIn(path);

    // Through the view: read in stretches on the pool, joined to the scene in slices.
    DrawScene scene;
    DrawView view(&scene);
    scene.setView(&view);
    // A progress report has to arrive, which shows that the open went through its stages.
    QSignalSpy progress(&view, &DrawView::projectProgress);
    QVERIFY2(loaded(view, path), qPrintable(view.lastError()));
    QVERIFY(!progress.isEmpty());
    const QString again = m_dir.filePath(QStringLiteral("again.pty"));
    QVERIFY2(saved(view, again), qPrintable(view.lastError()));

    // The reference: one pass on this thread, the items added at once.
    ProjectLoader::Options options;
    // Switches off reading on the pool, which makes this loader the reference for the one the view
    // uses.
    options.parallel = false;
    ProjectLoader loader(options);
    ProjectLoader::Result result = loader.load(document);
    QVERIFY2(result.ok, qPrintable(result.error));
    DrawScene reference;
    // Loading gives nodes, and assemble makes the items from them. Adding to the scene is a
    // separate step after that.
    QVERIFY(ProjectLoader::assemble(result, &reference));
    // Takes the list out of the result as it is walked: from here on the scene owns the items and
    // the result no longer refers to them.
    for (QGraphicsItem *item : std::exchange(result.items, {}))
        reference.addItem(item);
    // Just the rectangle is filled in. The other values keep their defaults, which must equal
    // those of the untouched view that saved the project.
    ProjectDocument::Canvas canvas;
    canvas.sceneRect = result.sceneRect;
    const QByteArray oneByOne = ProjectDocument::write(ProjectDocument::itemsToWrite(&reference, {}), canvas);

    // Returns the number of the first differing line, counted from 1, with both versions of it, to
    // serve as the failure text. It is empty when one document is the beginning of the other.
    const auto firstDifference = [](const QByteArray &a, const QByteArray &b) {
        const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
        for (qsizetype i = 0; i < qMin(la.size(), lb.size()); ++i) {
            if (la[i] != lb[i])
                return QByteArray::number(i + 1) + "\n" + la[i] + "\n" + lb[i];
        }
        return QByteArray();
    };
    QVERIFY2(oneByOne == document, firstDifference(oneByOne, document).constData());
    QVERIFY2(documentIn(again) == document, firstDifference(documentIn(again), document).constData());
}

void TestProjectRoundTrip::largeDocumentIsRefusedAsTheOnePassReaderRefusesIt_data()
{
    // The second column tells where the damage goes: into the middle of the canvas, or behind its
    // closing tag, where a second root element is no longer valid XML.
    QTest::addColumn<QByteArray>("damage");
    QTest::addColumn<bool>("afterCanvas");
    QTest::newRow("mismatched tags") << QByteArray("<rect x=\"1\"><param></rect>\n") << false;
    QTest::newRow("stacking value not finite") << QByteArray("\n<rect z=\"inf\"/>") << false;
    QTest::newRow("damage after the canvas") << QByteArray("\n<rect/>") << true;
}

// Damage deep in a document read in stretches gives the reason, line included, that one pass gives.
void TestProjectRoundTrip::largeDocumentIsRefusedAsTheOnePassReaderRefusesIt()
{
    QFETCH(QByteArray, damage);
    QFETCH(bool, afterCanvas);
    QThreadPool::globalInstance()->setMaxThreadCount(qMax(4, QThreadPool::globalInstance()->maxThreadCount()));
    QByteArray document = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"5000\" height=\"5000\">\n";
    for (int i = 0; i < 2000; ++i) {
        document += QByteArray("<rect x=\"") + QByteArray::number(i) + "\"/>\n";
        if (i == 1500 && !afterCanvas)
            document += damage;
    }
    document += "</canvas>\n";
    if (afterCanvas)
        document += damage;

    ProjectLoader::Options serial;
    serial.parallel = false;
    ProjectLoader onePass(serial);
    const ProjectLoader::Result expected = onePass.load(document);
    QVERIFY(!expected.ok);
    // The reason must begin with a line, otherwise the comparison of the two texts would say
    // nothing about positions.
    QVERIFY(expected.error.startsWith(QStringLiteral("Line ")));
    // Default options, which allow reading in stretches.
    ProjectLoader stretches;
    const ProjectLoader::Result refused = stretches.load(document);
    QVERIFY(!refused.ok);
    QCOMPARE(refused.error, expected.error);
    // A refused result carries no nodes, so there is nothing here for the caller to release.
    QVERIFY(refused.nodes.isEmpty());
}

// A document read in stretches leaves out and counts what one pass does, whichever stretch holds it.
void TestProjectRoundTrip::largeDocumentLeavesOutWhatTheOnePassReaderLeavesOut()
{
    QThreadPool::globalInstance()->setMaxThreadCount(qMax(4, QThreadPool::globalInstance()->maxThreadCount()));
    QByteArray document = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"5000\" height=\"5000\">\n";
    // The extra elements follow rectangles 10, 410, 810, 1210 and 1610, five places spread over
    // the document, so they fall into different stretches.
    for (int i = 0; i < 2000; ++i) {
        document += QByteArray("<rect x=\"") + QByteArray::number(i) + "\"/>\n";
        if (i % 400 == 10)
            document += "<mystery><rect/></mystery>\n<group><rect/><delay/></group>\n";
    }
    document += "</canvas>\n";
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("leaves out"));
    ProjectLoader::Options serial;
    serial.parallel = false;
    ProjectLoader onePass(serial);
    ProjectLoader::Result expected = onePass.load(document);
    QVERIFY(expected.ok);
    // Five unknown elements counted outside groups and five delays counted inside them. The
    // rectangle within an unknown element is passed over and not counted.
    const QList<ProjectLoader::Skipped> counted{{QStringLiteral("mystery"), false, 5}, {QStringLiteral("delay"), true, 5}};
    QCOMPARE(expected.skipped, counted);
    ProjectLoader stretches;
    ProjectLoader::Result read = stretches.load(document);
    QVERIFY(read.ok);
    QCOMPARE(read.skipped, counted);
    QCOMPARE(read.nodes.size(), expected.nodes.size());
    // The 2000 rectangles and the five groups. The groups remain because a rectangle is left in
    // them when the delay is dropped.
    QCOMPARE(read.nodes.size(), 2005);
    // Results that are not assembled have to be discarded by whoever holds them.
    expected.discard();
    read.discard();

    // Opening reads on a pool thread: with no other thread free it reads every stretch itself.
    std::atomic<qsizetype> onPool{-1};
    {
        const BusyPool pool(4, 1);
        // The task refers to locals of this slot and is waited for inside the block, with a time
        // limit, so a loader waiting for threads that never come free ends in a failure and not in
        // a hang.
        QFuture<void> task = QtConcurrent::run(QThreadPool::globalInstance(), [&] {
            ProjectLoader loader;
            ProjectLoader::Result r = loader.load(document);
            onPool = r.ok && r.skipped == counted ? r.nodes.size() : 0;
            r.discard();
        });
        QTRY_VERIFY_WITH_TIMEOUT(task.isFinished(), 60000);
    }
    QCOMPARE(onPool.load(), qsizetype(2005));
}

// 150,000 distinct unknown elements were tallied by a linear search (55 s) and the note would have
// held a line for each; 100,000 inside one group took 34 s.
void TestProjectRoundTrip::manyKindsLeftOutAreCountedAndToldShortly()
{
    // Each name occurs once, 150000 on the canvas and 100000 in a group, so the tally cannot
    // shrink by merging equal names.
    QByteArray body;
    for (int i = 0; i < 150000; ++i)
        body += "<u" + QByteArray::number(i) + "/>";
    body += "<group>";
    for (int i = 0; i < 100000; ++i)
        body += "<g" + QByteArray::number(i) + "/>";
    body += "<rect/></group>";
    const QByteArray document = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"5000\" height=\"5000\">"
                                + body + "</canvas>";
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("leaves out"));
    // Both ways of reading are held to the same totals and to the same bound on the number of
    // kinds kept.
    for (const bool parallel : {false, true}) {
        ProjectLoader::Options options;
        options.parallel = parallel;
        ProjectLoader loader(options);
        ProjectLoader::Result read = loader.load(document);
        QVERIFY(read.ok);
        // Names of no known kind inside a group count as at top level.
        qint64 total = 0;
        for (const ProjectLoader::Skipped &s : std::as_const(read.skipped))
            total += s.inGroup ? 0 : s.count;
        QCOMPARE(total, 250000);
        // The kinds kept by name are limited. The one entry more, last and without a name, gathers
        // the rest, so the total still comes to 250000.
        QCOMPARE(read.skipped.size(), ProjectLoader::kMaxSkippedKinds + 1);
        QCOMPARE(read.skipped.last().element, QString());
        // The group is the one node, kept because of the rectangle at its end.
        QCOMPARE(read.nodes.size(), 1);
        read.discard();
    }
    const QString path = pack(QStringLiteral("kinds"), document);
    QVERIFY2(loaded(*m_view, path), qPrintable(m_view->lastError()));
    const QStringList lines = m_view->lastSkippedNote().split(QLatin1Char('\n'));
    // A heading, ten named kinds and one closing line. The closing line covers the remaining
    // 250000 - 10 = 249990 elements.
    QCOMPARE(lines.size(), 1 + 10 + 1);
    QCOMPARE(lines.mid(1, 2), (QStringList{"“u0”元素：1 个", "“u1”元素：1 个"}));
    QCOMPARE(lines.last(), QStringLiteral("其他元素：249990 个"));
}

// The pictures of an open share one budget (the decode limit of one picture, for all of them): the
// open keeps the pictures past it without pixels and says so, with what it left out, in one note.
void TestProjectRoundTrip::picturesPastTheOpensBudgetAreToldInTheOneNote()
{
    // A picture has 40 x 30 = 1200 pixels. The document names the same file three times, and each
    // use is charged by itself, so sharing the file does not spare the budget.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    const QByteArray png = imageBytes(picture);
    const QByteArray document = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"5000\" height=\"5000\">"
                                + QByteArray("<img><param imgPath=\"pic.png\"/></img>").repeated(3) + "<mystery/></canvas>";
    const QString path = m_dir.filePath(QStringLiteral("pictures.pty"));
    QVERIFY(ProjectContainer::pack({{QStringLiteral("pic.png"), {}, png, true}, {QStringLiteral("pictures.prj"), {}, document, true}}, path));
    // Room for two of the three.
    ImageDecodeLimit::setBytes(40 * 30 * ImageDecodeLimit::kWorkingBytesPerPixel * 2);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("past the pixels left"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("leaves out"));
    // The result is stored and the limit reset before it is checked, because the limit is shared
    // by the whole process and a failing check would carry it into later slots.
    const bool opened = loaded(*m_view, path);
    ImageDecodeLimit::setBytes(0);
    QVERIFY2(opened, qPrintable(m_view->lastError()));
    int decoded = 0;
    for (QGraphicsItem *item : ProjectDocument::itemsToWrite(m_scene, {}))
        if (auto *img = dynamic_cast<GraphicsImgShape *>(item))
            decoded += !img->image().isNull();
    // All three shapes are there, but one has a null image because the room ended after the
    // second.
    QCOMPARE(decoded, 2);
    const QString note = m_view->lastSkippedNote();
    // The unknown element and the picture without pixels have to appear in the same note.
    QVERIFY2(note.contains(QStringLiteral("“mystery”元素：1 个")) && note.contains(QStringLiteral("1 张图片")), qPrintable(note));
}

namespace {

// Opens document as the loader does under limits, joins its items to scene and writes them back.
QByteArray openAndSave(const QByteArray &document, const QString &folder, const LoadBudget::Limits &limits, DrawScene &scene,
                       ProjectLoader::Result *result)
{
    // Runs the whole route without a view: load, assemble, add to the scene and write in one pass.
    // An empty array means that loading or assembling failed. The result is handed back through
    // the pointer so the caller can read its error, its budget note and what was taken.
    ProjectLoader::Options options;
    options.sourceFolder = folder;
    options.parallel = false;
    options.budget = limits;
    *result = ProjectLoader(options).load(document);
    if (!result->ok || !ProjectLoader::assemble(*result, &scene))
        return QByteArray();
    // The scene owns the items from the loop below on, so they are taken out of the result first.
    QList<QGraphicsItem *> items = std::exchange(result->items, {});
    for (QGraphicsItem *item : std::as_const(items))
        scene.addItem(item);
    ProjectDocument::Canvas canvas;
    canvas.sceneRect = result->sceneRect;
    return ProjectDocument::write(ProjectDocument::itemsToWrite(&scene, {}), canvas);
}

// Items of another class, such as groups, have no such state and give false.
bool withoutContent(QGraphicsItem *item)
{
    const auto *shape = dynamic_cast<GraphicsBaseShape *>(item);
    return shape && shape->keptWithoutContent();
}

} // namespace

// The kinds of an open's budget added up past it: a text, a picture, SHX texts and drawings, each
// under its own kind's bound, took gigabytes together. Every kind draws on one total: a project of
// every kind opens whole when their shares just fill it; one point less keeps the last shape
// without content although each kind stays under its own limit, and a save of that project is the
// save of the whole one.
void TestProjectRoundTrip::everyKindDrawsOnTheOpensOneBudget()
{
    // Set before the texts are loaded, because one of them names its font by a bare file name.
    CommonApi::GlobalFontsRootPath = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts");
    const QString folder = m_dir.filePath(QStringLiteral("kinds"));
    QVERIFY(QDir().mkpath(folder));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    writeFile(folder + QStringLiteral("/pic.png"), imageBytes(picture));
    // A block holding one line is inserted in 10 columns and 10 rows, so a short file gives 100
    // lines. The budget has to count what the drawing becomes and not the size of the file.
    writeFile(folder + QStringLiteral("/grid.dxf"),
              "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\n0\n20\n0\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n"
              "0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nB\n10\n0\n20\n0\n70\n10\n71\n10\n44\n2\n45\n2\n"
              "0\nENDSEC\n0\nEOF\n");
    writeFile(folder + QStringLiteral("/dots.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                                                    "<circle cx=\"20\" cy=\"20\" r=\"10\"/><circle cx=\"60\" cy=\"60\" r=\"20\"/></svg>");
    // 400 points whose heights run 0, 7, 1, 8, 2 and so on, staying below 13. They fit the
    // relief's size of 400 by 13.
    QList<QPointF> layer;
    for (int i = 0; i < 400; ++i)
        layer.append(QPointF(i, (i * 7) % 13));
    const QByteArray packed = ImageElementXml::packPoints(layer).toBase64();
    const QByteArray dejaVu = (QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/ttffont/DejaVuSans.ttf")).toUtf8();
    // Kinds whose builders ask the budget nothing themselves: a code and a line, as the program
    // writes them.
    QByteArray unasking;
    {
        DrawScene scene;
        auto *qr = new GraphicsQRcode(qrCodeParam());
        qr->setPos(9000, 1000);
        scene.addItem(qr);
        qr->genItemByParam();
        auto *line = new GraphicsLineItem;
        line->setKind(int(DrawShape::line));
        line->setPos(9000, 3000);
        scene.addItem(line);
        line->addPoint({9000, 3000});
        line->addPoint({9500, 3300});
        line->endPoint({9500, 3300});
        line->updateCoordinate(false);
        for (GraphicsItem *item : std::initializer_list<GraphicsItem *>{qr, line}) {
            QByteArray element;
            QXmlStreamWriter w(&element);
            item->saveToXml(&w);
            unasking += element;
        }
    }
    // The relief stands last on purpose: the budget is used up in document order, so it is the
    // shape that no longer fits when one point is taken away.
    const QByteArray source =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"50000\" height=\"50000\">"
        "<text x=\"1000\"><param text=\"TALT\" type=\"1\" size=\"30\" fontpath=\"" + dejaVu + "\"/></text>"
        "<text x=\"2000\"><param text=\"TALT\" type=\"0\" size=\"30\" fontpath=\"futural.shx\"/></text>"
        "<img x=\"3000\"><param imgPath=\"pic.png\"/></img>"
        "<dxf x=\"4000\"><param width=\"0\" height=\"0\" dxfPath=\"grid.dxf\" reading=\"2\"/></dxf>"
        "<plt x=\"5000\"><param svgPath=\"dots.svg\" reading=\"2\"><data path=\"\"/><data1 len=\"0\"/></param></plt>"
        "<rect x=\"6000\"><array m_array_cols=\"3\" m_array_rows=\"2\" m_array_col_margin=\"200\" m_array_row_margin=\"100\" "
        "m_array_mode=\"0\"/><param width=\"100\" height=\"50\" svgPath=\"\"><data path=\"\"/><data1 len=\"1\"><data0 len=\"5\" "
        "x0=\"-50\" y0=\"25\" x1=\"50\" y1=\"25\" x2=\"50\" y2=\"-25\" x3=\"-50\" y3=\"-25\" x4=\"-50\" y4=\"25\"/></data1></param></rect>"
        + unasking +
        "<ColorImg x=\"8000\"><param width=\"40\" height=\"30\" imgPath=\"pic.png\"><contourGroups><contourGroup index=\"0\">"
        "<contour index=\"0\"><point x=\"0\" y=\"0\"/><point x=\"10\" y=\"0\"/><point x=\"10\" y=\"10\"/><point x=\"0\" y=\"0\"/>"
        "</contour></contourGroup></contourGroups><colorNumbers><colorNum value=\"1\"/></colorNumbers></param></ColorImg>"
        "<model3D x=\"7000\"><param width=\"400\" height=\"13\"><contourGroups><contourGroup index=\"0\"><contour index=\"0\" "
        "count=\"400\" packed=\"qz1\">" + packed + "</contour></contourGroup></contourGroups></param></model3D>"
        "</canvas>";
    // Limits so large that nothing is held back, which allows the real need of the project to be
    // measured.
    LoadBudget::Limits ample;
    ample.fill(qint64(1) << 40);
    ProjectLoader::Result result;
    // The project as the program saves it, and what each kind takes of it.
    QByteArray whole;
    {
        // Opened and saved twice: the first pass turns the hand-written text into the program's
        // own form, and the second gives the document and the charges that the later opens are
        // compared with.
        DrawScene scene;
        const QByteArray first = openAndSave(source, folder, ample, scene, &result);
        QVERIFY2(result.ok, qPrintable(result.error));
        DrawScene again;
        whole = openAndSave(first, folder, ample, again, &result);
        QVERIFY(!whole.isEmpty());
        QVERIFY2(result.budgetNote.isEmpty(), qPrintable(result.budgetNote));
    }
    const LoadBudget::Limits taken = result.budgetTaken;
    // A kind that took nothing would get a limit of 0 below and would leave its share of the total
    // unused, so the sums would not come out.
    for (int k = 0; k < LoadBudget::KindCount; ++k)
        QVERIFY2(taken[k] > 0, qPrintable(QString::number(k)));
    {
        // What the code and the line hold is charged too.
        ProjectLoader::Options options;
        options.budget = ample;
        // Opened by themselves, so a charge for outlines can only come from the code and the line.
        ProjectLoader::Result alone = ProjectLoader(options).load("<canvas>" + unasking + "</canvas>");
        QVERIFY2(alone.ok, qPrintable(alone.error));
        QCOMPARE(alone.nodes.size(), 2);
        QVERIFY(alone.budgetTaken[LoadBudget::Outlines] > 0);
        alone.discard();
    }
    // Each kind a share of the whole: together they just fill it.
    LoadBudget::Limits edge;
    // Each limit is the amount taken times the number of kinds, so each kind uses exactly one part
    // in that number of its own limit and the parts add up to one. With five kinds, for example,
    // each would use a fifth.
    for (int k = 0; k < LoadBudget::KindCount; ++k)
        edge[k] = taken[k] * LoadBudget::KindCount;
    {
        DrawScene scene;
        QCOMPARE(openAndSave(whole, folder, edge, scene, &result), whole);
        QVERIFY2(result.budgetNote.isEmpty(), qPrintable(result.budgetNote));
        // The charges must not depend on the limits, or the edge worked out from them would move.
        QCOMPARE(result.budgetTaken, taken);
        for (QGraphicsItem *item : ProjectDocument::itemsToWrite(&scene, {}))
            QVERIFY(!withoutContent(item));
    }
    // One point short: the last shape in the document is kept without its content, though every
    // kind took less than its own limit; its save is the whole project's.
    LoadBudget::Limits past = edge;
    // With one point less, the outlines' share becomes slightly larger than its part, and the sum
    // goes just past the total.
    --past[LoadBudget::Outlines];
    {
        DrawScene scene;
        // The shape kept without content is written as it was read, so saving a project that did
        // not fit loses nothing.
        QCOMPARE(openAndSave(whole, folder, past, scene, &result), whole);
        QVERIFY2(result.budgetNote.contains(QStringLiteral("1 个图形")), qPrintable(result.budgetNote));
        const QList<QGraphicsItem *> items = ProjectDocument::itemsToWrite(&scene, {});
        for (qsizetype i = 0; i < items.size(); ++i)
            QCOMPARE(withoutContent(items.at(i)), i == items.size() - 1);
        QVERIFY(dynamic_cast<Graphics3DShape *>(items.last()));
        // No kind has reached its own limit, so it must have been the common total that held the
        // last shape back.
        for (int k = 0; k < LoadBudget::KindCount; ++k)
            QVERIFY(result.budgetTaken[k] < past[k]);
    }
}

// A 2.9 MB relief of packed layers unpacked to 2.1 GB, uncharged: the points are charged before
// they are unpacked, and an element they do not fit keeps its layers packed, saved as they came.
void TestProjectRoundTrip::packedContoursPastTheBudgetKeepTheirElement_data()
{
    QTest::addColumn<QByteArray>("element");
    QList<QPointF> layer;
    for (int i = 0; i < 400; ++i)
        layer.append(QPointF(i, (i * 7) % 13));
    // One element with both forms of contour: 400 packed points and a single plain one, 401
    // together.
    const QByteArray packed = "<contourGroups><contourGroup index=\"0\"><contour index=\"0\" count=\"400\" packed=\"qz1\">"
                              + ImageElementXml::packPoints(layer).toBase64()
                              + "</contour><contour index=\"1\"><point x=\"1\" y=\"2\"/></contour></contourGroup></contourGroups>";
    QTest::newRow("relief") << "<model3D><param width=\"400\" height=\"13\">" + packed + "</param></model3D>";
    QTest::newRow("colour image") << "<ColorImg><param width=\"40\" height=\"30\" imgPath=\"\">" + packed
                                         + "<colorNumbers><colorNum value=\"1\"/></colorNumbers></param></ColorImg>";
}
void TestProjectRoundTrip::packedContoursPastTheBudgetKeepTheirElement()
{
    QFETCH(QByteArray, element);
    const QByteArray document = "<canvas width=\"5000\" height=\"5000\">" + element + "</canvas>";
    LoadBudget::Limits limits = LoadBudget::defaults();
    ProjectLoader::Result result;
    DrawScene whole;
    const QByteArray saved = openAndSave(document, QString(), limits, whole, &result);
    QVERIFY2(result.ok, qPrintable(result.error));
    // The packed points are charged by their number and the plain one is added to them.
    QCOMPARE(result.budgetTaken[LoadBudget::Outlines], 401);
    // The 400 packed points alone would still fit. The plain one makes the element too large, and
    // it is then kept without any of its contours, not with a part of them.
    limits[LoadBudget::Outlines] = 400;
    DrawScene short_;
    QCOMPARE(openAndSave(saved, QString(), limits, short_, &result), saved);
    QVERIFY2(result.budgetNote.contains(QStringLiteral("1 个图形")), qPrintable(result.budgetNote));
    const QList<QGraphicsItem *> items = ProjectDocument::itemsToWrite(&short_, {});
    QCOMPARE(items.size(), 1);
    QVERIFY(withoutContent(items.first()));
    // No outline may be there, not even the part that would have fitted.
    QVERIFY(dynamic_cast<GraphicsBaseShape *>(items.first())->getListPolygon().isEmpty());
}

// A rectangle with the array panel's largest array (1000 x 1000), or three with 700 x 700, saved
// "ok" and then refused the whole project on reopening: whatever the panel makes opens again,
// with its content or, past what an element or the open's budget may hold, kept without it and
// saved as it was read. (Smaller arrays past a lowered bound of one element stand in for them
// here; bench/hostilefiles opens the panel's largest.)
void TestProjectRoundTrip::largestArraysThePanelMakesOpenAgain_data()
{
    // The arrays come to 10000 copies for one shape and to 4900 copies each for three, so the
    // number of copies alone exceeds the bound of 1000 points set later.
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("count");
    QTest::newRow("one of 100 x 100") << 100 << 1;
    QTest::newRow("three of 70 x 70") << 70 << 3;
}
void TestProjectRoundTrip::largestArraysThePanelMakesOpenAgain()
{
    QFETCH(int, side);
    QFETCH(int, count);
    // Goes through the Gravcore object and its signals, as a caller of the whole program part
    // would, and not through a view directly.
    Gravcore core;
    auto *scene = static_cast<DrawScene *>(core.CreateGraphicsView()->scene());
    for (int i = 0; i < count; ++i) {
        // Placed around the centre of the work area, 300 apart, so several shapes do not lie on
        // top of each other.
        GraphicsPLTShape *rect = pathShape(DrawShape::rect, rectPath(100, 50), scene->workAreaRect().center() + QPointF(300 * i, 0));
        scene->addItem(rect);
        rect->setArrayGrid(side, side, 2, 2, 0);
    }
    const QString path = m_dir.filePath(QStringLiteral("arrays.pty"));
    QSignalSpy saved(&core, &Gravcore::projectSaved);
    QVERIFY(core.saveProject(path, {}));
    QVERIFY(saved.wait(60000));
    QVERIFY2(saved.first().first().toBool(), qPrintable(saved.first().at(1).toString()));
    const QByteArray document = documentIn(path);
    ConfigSettings limits(QStringLiteral("limits.ini"));
    // Lowered after the save, so the project is made under the normal bound and read under the
    // smaller one.
    limits.Set(QStringLiteral("load"), QStringLiteral("maxArrayPoints"), 1000);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept without content"));
    QSignalSpy opened(&core, &Gravcore::projectOpened);
    const bool started = core.openProject(path);
    // Waits only if the open was accepted, since a refused one would not need the full minute. The
    // setting is removed before the outcome is checked, so that a failure does not leave it to
    // later runs.
    const bool done = started && opened.wait(60000);
    limits.Remove(QStringLiteral("load"), QStringLiteral("maxArrayPoints"));
    QVERIFY(done);
    QVERIFY2(opened.first().first().toBool(), qPrintable(opened.first().at(1).toString()));
    const QList<QGraphicsItem *> items = ProjectDocument::itemsToWrite(scene, {});
    QCOMPARE(items.size(), count);
    for (QGraphicsItem *item : items) {
        auto *shape = dynamic_cast<GraphicsBaseShape *>(item);
        QVERIFY(shape && shape->keptWithoutContent());
        // The array's columns and rows are still known without the content, so the shape keeps
        // describing what was made in the panel.
        QCOMPARE(shape->arrayCols(), side);
        QCOMPARE(shape->arrayRows(), side);
    }
    // Saved again, it is the project as it was saved.
    const QString again = m_dir.filePath(QStringLiteral("arrays-again.pty"));
    // Cleared so that the first entry read below belongs to the second save.
    saved.clear();
    QVERIFY(core.saveProject(again, {}));
    QVERIFY(saved.wait(60000));
    QVERIFY2(saved.first().first().toBool(), qPrintable(saved.first().at(1).toString()));
    // Byte equality shows that being kept without content did not change the saved project.
    QCOMPARE(documentIn(again), document);
}

// The class with Q_OBJECT is declared in this source and not in a header, so the moc output is
// included below it. Without that include its meta-object would not be defined and the program
// would not link.
VARNEX_TEST_MAIN(TestProjectRoundTrip)
#include "tst_projectroundtrip.moc"
