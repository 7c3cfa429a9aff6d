#include "EventWait.h"
#include "Gravcore.h"
#include "ProjectDocumentReader.h"
#include "TestEnvironment.h"

#include "drawscene/DrawScene.h"
#include "drawview/CanvasDocument.h"
#include "drawtool/DrawTool.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/SceneStructure.h"
#include "drawQRcodeObj/GraphicsQRcode.h"
#include "drawTextObj/GraphicsTextItem.h"
#include "drawview/DrawView.h"
#include "drawview/WorkFence.h"
#include "editing/DrawSceneModule.h"
#include "editing/ItemState.h"
#include "facade/GravcorePrivate.h"
#include "project/ProjectDocument.h"
#include "records/DrawShape.h"
#include "vector/GraphicsPLTShape.h"

#include <QDataStream>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

namespace {

QPainterPath squarePath(double side)
{
    QPainterPath p;
    p.addRect(-side / 2, -side / 2, side, side);
    return p;
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(content), content.size());
}

// A drawing of one line, as small as a DXF reader takes.
const QByteArray kDxfLine = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0.0\n20\n0.0\n11\n100.0\n21\n50.0\n0\nENDSEC\n0\nEOF\n";
const QByteArray kSvgSquare = "<svg width=\"100\" height=\"100\"><rect x=\"10\" y=\"10\" width=\"50\" height=\"50\"/></svg>";

// Input that came while canvas work ran waits for its end: the work ended and the input reached
// its receivers.
bool inputLanded()
{
    const bool landed = waitUntil([] { return !SceneStructure::working() && !WorkFence::inputWaits(); }, 60000);
    QCoreApplication::processEvents();
    return landed;
}

enum class Edit {
    ArrowKey,
    MovedByProgram,
    Undo,
    LayerSet,
    SpeedSet,
    Deleted,
    NewProject,
    AnotherJob,
    FillSet,
    DeletedOutright,
    Saved
};
// A change made on the shapes or the scene themselves, as no facade call or command makes it.
enum class DirectChange {
    Position,
    Size,
    Rotation,
    Text,
    CodeContent,
    Layer,
    MarkValues,
    FillEntry,
    Rounding,
    Added,
    Removed,
    Grouped,
    Reparented,
    Restacked,
    KeepCleared
};
// A record of a text, barcode or 2-D code set through the facade.
enum class RecordEdit { TextSet, CodeSet, BarcodeSet, BarcodeStep, RowMargin, ColumnMargin, Alignment, PlainStyle, VariableText };
// What lands while a large selection gathers.
enum class Meanwhile {
    ArrowKey,
    CanvasClick,
    Undo,
    SpeedSet,
    Deleted,
    Job,
    Save,
    SelectionRead,
    NewProject,
    CanvasSelectionCleared, // through the scene itself, not the facade
    PlacedByFields,          // the selection's place typed into the fields
    TopLevelRead             // the top level and the parents of its items read through the facade
};
// An edit of many shapes that goes on over several turns, the last of the road to it. Dissolve: a
// click on empty canvas clears the selection, whose group then dissolves.
enum class LargeEdit { Delete, Copy, Paste, UndoOfDelete, RedoOfDelete, UndoOfPaste, RedoOfPaste, Dissolve };

} // namespace

class TestWorkFence : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void savedFileIsTheCanvasAsTheSaveFoundIt_data();
    void savedFileIsTheCanvasAsTheSaveFoundIt();
    void directChangeDuringASaveLandsAfterItsDocument_data();
    void directChangeDuringASaveLandsAfterItsDocument();
    void recordSetDuringASaveLandsAfterItsDocument_data();
    void recordSetDuringASaveLandsAfterItsDocument();
    void jobIsTheCanvasAsTheJobFoundIt_data();
    void jobIsTheCanvasAsTheJobFoundIt();
    void jobCopyLeavesOutOnlyWhatDied();
    void jobAskedForWhileAProjectOpensIsRefused();
    void inputIsHeldWhileAProjectOpens();
    void importAndOpenRefuseEachOther_data();
    void importAndOpenRefuseEachOther();
    void landingImportKeepsTheOperatorsDrawing();
    void gatheringSelectionIsWholeForWhatComesMeanwhile_data();
    void gatheringSelectionIsWholeForWhatComesMeanwhile();
    void workDuringARefillFindsEveryShapeRefilled_data();
    void workDuringARefillFindsEveryShapeRefilled();
    void selectionReadsLeaveARefillToItsTurns();
    void largeEditIsWholeForWhatComesMeanwhile_data();
    void largeEditIsWholeForWhatComesMeanwhile();
    void largeEditUnderWayEndsWithTheCanvas_data();
    void largeEditUnderWayEndsWithTheCanvas();
    void selectingAllAfterALargeUndoGathersOverTurns();
    void inputDuringALargeEditWaitsAndLandsWhole_data();
    void inputDuringALargeEditWaitsAndLandsWhole();
    void largeRemovalRoundTripsWhateverTheAddresses_data();
    void largeRemovalRoundTripsWhateverTheAddresses();

private:
    // Squares of `sizes` sizes, in turn.
    QList<QGraphicsItem *> addSquares(int count, int sizes = 5);
    QByteArray documentNow() const;
    // Saves as name, making change once while the save takes its document: the file's path, or
    // empty when the save failed or the change never came.
    QString saveChangingMidway(const QString &name, const std::function<void()> &change);
    QString savedProject(const QString &name, int shapes, int sizes = 5);
    bool startImport(const QString &kind, const QString &path);
    void makeEdit(Edit edit, const QList<QGraphicsItem *> &squares);
    // Opens the project and shows the canvas: empty, or what failed.
    QByteArray openShown(const QString &project);
    QByteArray selectAllThen(const QString &project, Meanwhile what, bool midway);
    QByteArray largeEditThen(const QString &project, LargeEdit edit, Meanwhile what, bool sliced);
    QByteArray selectionNow() const;
    QByteArray markJob();
    QByteArray layerRoad(Edit edit, bool sliced);

    QTemporaryDir m_dir;
    Gravcore *m_core = nullptr;
    DrawView *m_view = nullptr;
    DrawScene *m_scene = nullptr;
    QUndoStack *m_stack = nullptr;
};

void TestWorkFence::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QThreadPool::globalInstance()->setMaxThreadCount(std::max(4, QThreadPool::globalInstance()->maxThreadCount()));
}

void TestWorkFence::init()
{
    m_core = new Gravcore;
    m_stack = new QUndoStack(m_core);
    m_core->setUndoStack(m_stack);
    m_view = qobject_cast<DrawView *>(m_core->CreateGraphicsView());
    QVERIFY(m_view);
    m_scene = qobject_cast<DrawScene *>(m_view->scene());
    QVERIFY(m_scene);
    m_core->setGlobaDevParam({{"$130", 100}, {"$LATY", 1}, {"$CF07", 1}, {"$CF08", 1}, {"$L101", 2000},
                              {"$L300", 1000}, {"$L303", 20}, {"$L302", 50}});
}

void TestWorkFence::cleanup()
{
    QCoreApplication::processEvents();
    delete m_core;
    m_core = nullptr;
    DrawTool::c_drawShape = DrawShape::select;
}

QList<QGraphicsItem *> TestWorkFence::addSquares(int count, int sizes)
{
    QList<QGraphicsItem *> items;
    for (int i = 0; i < count; ++i) {
        auto *shape = new GraphicsPLTShape(QString(), true, squarePath(80 + i % sizes * 10));
        shape->setKind(int(DrawShape::rect));
        shape->setPos(200.0 + (i % 60) * 300, 200.0 + (i / 60) * 250);
        m_scene->addItem(shape);
        items.append(shape);
    }
    return items;
}

// The document of the canvas as it is now, written in one pass.
QByteArray TestWorkFence::documentNow() const
{
    ProjectDocument::Canvas canvas;
    canvas.sceneRect = m_scene->sceneRect();
    canvas.planeType = m_view->getPlaneType();
    canvas.plate = m_view->getBPlate();
    canvas.plateDiam = m_view->getBPlateDiam();
    return ProjectDocument::write(ProjectDocument::itemsToWrite(m_scene, {}), canvas);
}

QString TestWorkFence::saveChangingMidway(const QString &name, const std::function<void()> &change)
{
    bool changed = false;
    connect(m_view, &DrawView::projectProgress, this, [&] {
        if (!changed && m_view->projectWork() == DrawView::ProjectWork::TakingSave) {
            changed = true;
            change();
        }
    });
    QSignalSpy saved(m_core, &Gravcore::projectSaved);
    const QString path = m_dir.filePath(name);
    const bool ok = m_core->saveProject(path, {}) && saved.wait(60000) && saved.first().first().toBool();
    disconnect(m_view, &DrawView::projectProgress, this, nullptr);
    return ok && changed ? path : QString();
}

QString TestWorkFence::savedProject(const QString &name, int shapes, int sizes)
{
    addSquares(shapes, sizes);
    const QString path = m_dir.filePath(name);
    QSignalSpy saved(m_core, &Gravcore::projectSaved);
    if (!m_core->saveProject(path, {}) || !saved.wait(60000) || !saved.first().first().toBool())
        return QString();
    m_core->newProject();
    return path;
}

bool TestWorkFence::startImport(const QString &kind, const QString &path)
{
    return kind == QLatin1String("dxf") ? m_core->addDxfToScene(path) : m_core->importVectorFile(path);
}

void TestWorkFence::makeEdit(Edit edit, const QList<QGraphicsItem *> &squares)
{
    switch (edit) {
    case Edit::ArrowKey:
        QTest::keyClick(m_view->viewport(), Qt::Key_Left);
        break;
    case Edit::MovedByProgram:
        for (QGraphicsItem *item : ProjectDocument::itemsToWrite(m_scene, {}))
            item->moveBy(0, 700);
        break;
    case Edit::Undo:
        m_stack->undo();
        break;
    case Edit::LayerSet:
        for (QGraphicsItem *item : squares)
            m_core->setIndexLayer(item, 3);
        break;
    case Edit::SpeedSet:
        m_core->editBaseParams(squares, [](MARK_PARAM &p) { p.speed = 300; });
        break;
    case Edit::Deleted:
        m_core->sceneItemDel();
        break;
    case Edit::NewProject:
        m_core->newProject();
        break;
    case Edit::AnotherJob:
        m_core->genMarkData(s_genDataParam(), {}, false);
        break;
    case Edit::FillSet: {
        fillParam dense = fillParam::newShapeDefault();
        dense.enableFill = true;
        dense.dist = 6;
        dense.angle = 30;
        m_core->setFillParam(squares, dense, 2);
        break;
    }
    case Edit::DeletedOutright:
        delete squares.at(squares.size() / 2);
        break;
    case Edit::Saved:
        break;
    }
}

// Edits landing between the slices in which a save takes its document tore the file: the shapes
// written before the edit stood where they were, the rest where the edit put them. The file is
// the canvas as the save found it, and the edit is made after it was taken (and stays unsaved).
void TestWorkFence::savedFileIsTheCanvasAsTheSaveFoundIt_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::newRow("arrow key on the selection") << Edit::ArrowKey;
    QTest::newRow("every shape moved by a program") << Edit::MovedByProgram;
    QTest::newRow("undo") << Edit::Undo;
    QTest::newRow("layer set through the facade") << Edit::LayerSet;
    QTest::newRow("selection deleted") << Edit::Deleted;
    QTest::newRow("new project") << Edit::NewProject;
}

void TestWorkFence::savedFileIsTheCanvasAsTheSaveFoundIt()
{
    QFETCH(Edit, edit);
    const QList<QGraphicsItem *> squares = addSquares(3000);
    if (edit == Edit::ArrowKey || edit == Edit::Deleted || edit == Edit::Undo) {
        m_core->selectObjects(squares, false);
        QVERIFY(!m_scene->selectedItems().isEmpty());
    }
    if (edit == Edit::Undo) {
        m_core->setItemXY(5000, 5000, true, true);
        QVERIFY(m_stack->canUndo());
    }
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    const QByteArray atStart = documentNow();

    bool edited = false;
    connect(m_view, &DrawView::projectProgress, this, [&](int) {
        if (!std::exchange(edited, true))
            makeEdit(edit, squares);
    });
    QSignalSpy saved(m_core, &Gravcore::projectSaved);
    const QString path = m_dir.filePath(QStringLiteral("during.pty"));
    QVERIFY(m_core->saveProject(path, {}));
    QVERIFY(saved.wait(60000));
    disconnect(m_view, &DrawView::projectProgress, this, nullptr);
    QVERIFY(saved.first().first().toBool());
    QVERIFY(edited);
    QVERIFY2(documentNow() != atStart, "the edit never reached the canvas");
    const QByteArray written = documentIn(path);
    QCOMPARE(written.size(), atStart.size());
    QVERIFY(written == atStart);
    // Edits of the history made after the document was taken are not in the file.
    if (edit == Edit::ArrowKey || edit == Edit::Undo || edit == Edit::Deleted)
        QVERIFY(m_view->isModified());
}

// Every facade setter of a text's or a code's record lets a save taking its document finish before
// it changes the shape: the file is the canvas as the save found it, and the next save writes the
// change.
void TestWorkFence::recordSetDuringASaveLandsAfterItsDocument_data()
{
    QTest::addColumn<RecordEdit>("edit");
    QTest::newRow("text record") << RecordEdit::TextSet;
    QTest::newRow("2-D code record") << RecordEdit::CodeSet;
    QTest::newRow("barcode record") << RecordEdit::BarcodeSet;
    QTest::newRow("barcode record as one undo step") << RecordEdit::BarcodeStep;
    QTest::newRow("text row margin") << RecordEdit::RowMargin;
    QTest::newRow("text column margin") << RecordEdit::ColumnMargin;
    QTest::newRow("text alignment") << RecordEdit::Alignment;
    QTest::newRow("text plain style") << RecordEdit::PlainStyle;
    QTest::newRow("variable text") << RecordEdit::VariableText;
}

void TestWorkFence::recordSetDuringASaveLandsAfterItsDocument()
{
    QFETCH(RecordEdit, edit);
    addSquares(30); // written before the shape on top of them, a shape a turn
    QSignalSpy added(m_core, &Gravcore::itemAdded);
    const bool code = edit == RecordEdit::CodeSet;
    const bool barcode = edit == RecordEdit::BarcodeSet || edit == RecordEdit::BarcodeStep;
    if (code)
        m_core->addQRToScene(QStringLiteral("hello"));
    else if (barcode)
        m_core->addBCToScene(QStringLiteral("12345"));
    else
        m_core->addTextToScene(QStringLiteral("AB"));
    QVERIFY(!added.isEmpty());
    QGraphicsItem *item = added.last().first().value<QGraphicsItem *>();
    if (edit == RecordEdit::PlainStyle) {
        s_textParam styled = m_core->getTextParam(item);
        styled.bBold = true;
        m_core->setTextParam(item, styled);
    }
    const QByteArray before = documentNow();
    const int sliceMs = std::exchange(CanvasDocument::sliceMs, 0);
    const auto restore = qScopeGuard([sliceMs] { CanvasDocument::sliceMs = sliceMs; });

    const auto change = [&] {
        switch (edit) {
        case RecordEdit::TextSet: {
            s_textParam p = m_core->getTextParam(item);
            p.text = QStringLiteral("CHANGED");
            m_core->setTextParam(item, p);
            break;
        }
        case RecordEdit::CodeSet: {
            qrCodeParam p = m_core->getQRParam(item);
            p.text = QStringLiteral("changed");
            m_core->setQRParam(item, p);
            break;
        }
        case RecordEdit::BarcodeSet:
        case RecordEdit::BarcodeStep: {
            s_barCodeParam p = m_core->getBCParam(item);
            p.text = QStringLiteral("67890");
            if (edit == RecordEdit::BarcodeSet)
                m_core->setBCParam(item, p);
            else
                m_core->editBCParam(item, p);
            break;
        }
        case RecordEdit::RowMargin:
            m_core->setTextRowMargin(item, 2);
            break;
        case RecordEdit::ColumnMargin:
            m_core->setTextColMargin(item, 3);
            break;
        case RecordEdit::Alignment:
            m_core->setTextMulAlign(item, 2);
            break;
        case RecordEdit::PlainStyle:
            m_core->setTextNomal(item);
            break;
        case RecordEdit::VariableText:
            m_core->setVarText(item, true);
            break;
        }
    };
    const QString path = saveChangingMidway(QStringLiteral("record.pty"), change);
    QVERIFY2(!path.isEmpty(), "not saved with the change midway");
    const QByteArray after = documentNow();
    QVERIFY2(after != before, "the change never reached the shape");
    QVERIFY2(documentIn(path) == before, "the file is not the canvas the save found");

    CanvasDocument::sliceMs = sliceMs;
    QSignalSpy saved(m_core, &Gravcore::projectSaved);
    QVERIFY(m_core->saveProject(path, {}));
    QVERIFY(saved.wait(60000));
    QVERIFY2(documentIn(path) == after, "the next file is not the changed canvas");
}

// Whoever changes a shape or the scene, through the shape's own setters or Qt's item and scene
// calls, lets a save taking its document finish first: the file is the canvas as the save found
// it, and the document was whole before the change was made.
void TestWorkFence::directChangeDuringASaveLandsAfterItsDocument_data()
{
    QTest::addColumn<DirectChange>("change");
    QTest::newRow("position") << DirectChange::Position;
    QTest::newRow("width and height") << DirectChange::Size;
    QTest::newRow("rotation") << DirectChange::Rotation;
    QTest::newRow("text edited in its record") << DirectChange::Text;
    QTest::newRow("2-D code's content edited in its record") << DirectChange::CodeContent;
    QTest::newRow("layer") << DirectChange::Layer;
    QTest::newRow("marking values") << DirectChange::MarkValues;
    QTest::newRow("fill entry") << DirectChange::FillEntry;
    QTest::newRow("corner rounding set by name") << DirectChange::Rounding;
    QTest::newRow("shape added to the scene") << DirectChange::Added;
    QTest::newRow("shape taken off the scene") << DirectChange::Removed;
    QTest::newRow("shapes grouped") << DirectChange::Grouped;
    QTest::newRow("shape put into a group") << DirectChange::Reparented;
    QTest::newRow("Z value") << DirectChange::Restacked;
    QTest::newRow("group's keep cleared by name") << DirectChange::KeepCleared;
}

void TestWorkFence::directChangeDuringASaveLandsAfterItsDocument()
{
    QFETCH(DirectChange, change);
    addSquares(60); // written first, a shape a turn
    QSignalSpy added(m_core, &Gravcore::itemAdded);
    m_core->addTextToScene(QStringLiteral("AB"));
    m_core->addQRToScene(QStringLiteral("hello"));
    QCOMPARE(added.size(), 2);
    auto *text = dynamic_cast<GraphicsTextItem *>(added.at(0).first().value<QGraphicsItem *>());
    auto *code = dynamic_cast<GraphicsQRcode *>(added.at(1).first().value<QGraphicsItem *>());
    QVERIFY(text && code);
    const QList<QGraphicsItem *> late = addSquares(4); // written last
    auto *square = static_cast<GraphicsPLTShape *>(late.at(0));
    square->setKind(int(DrawShape::rectRound));
    square->setProperty("round", 0.2);
    GraphicsItemGroup *kept = GraphicsItemGroup::createGroup({late.at(2), late.at(3)});
    m_scene->addItem(kept);
    kept->setProperty("keep", true);
    m_scene->clearSelection();
    const QByteArray before = documentNow();
    const int sliceMs = std::exchange(CanvasDocument::sliceMs, 0);
    const auto restore = qScopeGuard([sliceMs] { CanvasDocument::sliceMs = sliceMs; });

    const auto make = [&] {
        switch (change) {
        case DirectChange::Position:
            square->setPos(square->pos() + QPointF(500, 0));
            break;
        case DirectChange::Size:
            square->setWidthHeght(square->width() * 2, square->height() * 3);
            break;
        case DirectChange::Rotation:
            square->setRotate(30);
            break;
        case DirectChange::Text:
            text->editPTextParam()->text = QStringLiteral("CHANGED");
            text->genItemByParam();
            break;
        case DirectChange::CodeContent:
            code->editCodeParam()->text = QStringLiteral("changed");
            code->genItemByParam();
            break;
        case DirectChange::Layer:
            square->setIndexlayer(QStringLiteral("3"));
            break;
        case DirectChange::MarkValues: {
            MARK_PARAM p = square->getBaseParam();
            p.speed = 777;
            square->setBaseParam(p);
            break;
        }
        case DirectChange::FillEntry: {
            fillParam dense = fillParam::newShapeDefault();
            dense.enableFill = true;
            dense.dist = 6;
            square->setFillEntry(0, dense);
            break;
        }
        case DirectChange::Rounding:
            square->setProperty("round", 0.45);
            break;
        case DirectChange::Added:
            m_scene->addItem(new GraphicsPLTShape(QString(), true, squarePath(70)));
            break;
        case DirectChange::Removed:
            m_scene->removeItem(square);
            delete square;
            break;
        case DirectChange::Grouped:
            m_scene->addItem(GraphicsItemGroup::createGroup({square, late.at(1)}));
            break;
        case DirectChange::Reparented:
            square->setParentItem(kept);
            break;
        case DirectChange::Restacked:
            square->setZValue(5);
            break;
        case DirectChange::KeepCleared:
            kept->setProperty("keep", false);
            break;
        }
    };
    bool wholeFirst = false;
    const QString path = saveChangingMidway(QStringLiteral("direct.pty"), [&] {
        make();
        wholeFirst = m_view->projectWork() != DrawView::ProjectWork::TakingSave;
    });
    QVERIFY2(!path.isEmpty(), "not saved with the change midway");
    QVERIFY2(documentNow() != before, "the change never reached the canvas");
    QVERIFY2(documentIn(path) == before, "the file is not the canvas the save found");
    QVERIFY2(wholeFirst, "the save was still taking its document after the change");
}

// A large job's shapes are copied over several turns of the event loop: an edit, a key or another
// job landing between them lets the copy finish first, so that the job is the canvas as it stood
// when the job was asked for.
void TestWorkFence::jobIsTheCanvasAsTheJobFoundIt_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::newRow("arrow key on the selection") << Edit::ArrowKey;
    QTest::newRow("every shape moved by a program") << Edit::MovedByProgram;
    QTest::newRow("speed set through the facade") << Edit::SpeedSet;
    QTest::newRow("selection deleted") << Edit::Deleted;
    QTest::newRow("new project") << Edit::NewProject;
    QTest::newRow("another job") << Edit::AnotherJob;
}

void TestWorkFence::jobIsTheCanvasAsTheJobFoundIt()
{
    QFETCH(Edit, edit);
    const QList<QGraphicsItem *> squares = addSquares(2000);
    m_core->selectObjects(squares, false);
    QVERIFY(!m_scene->selectedItems().isEmpty());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    QSignalSpy done(m_core, &Gravcore::genMDataFinish);
    const auto job = [&] {
        done.clear();
        m_core->genMarkData(s_genDataParam(), {}, false);
        return done.wait(60000) ? m_core->markResult : QByteArray();
    };
    const QByteArray atStart = job();
    QVERIFY(!atStart.isEmpty());

    // A copy of a few items a turn.
    const int sliceMs = std::exchange(GravcorePrivate::copySliceMs, 0);
    const auto restore = qScopeGuard([sliceMs] { GravcorePrivate::copySliceMs = sliceMs; });
    bool edited = false;
    QTimer::singleShot(0, this, [&] {
        edited = true;
        makeEdit(edit, squares);
    });
    done.clear();
    m_core->genMarkData(s_genDataParam(), {}, false);
    QVERIFY(done.wait(60000));
    QVERIFY(edited);
    const QByteArray during = m_core->markResult;
    QCOMPARE(during.size(), atStart.size());
    QVERIFY(during == atStart);
    // The edit reached the canvas: a job made now differs (the same one after another job).
    GravcorePrivate::copySliceMs = sliceMs;
    if (edit != Edit::NewProject) {
        const QByteArray after = job();
        QCOMPARE(after == atStart, edit == Edit::AnotherJob);
    }
}

// A shape deleted outright between the turns of a job's copy is left out; shapes given to the job
// from outside the scene are still copied after it.
void TestWorkFence::jobCopyLeavesOutOnlyWhatDied()
{
    QList<QGraphicsItem *> given = addSquares(1500);
    QGraphicsItem *doomed = given.last();
    std::vector<std::unique_ptr<GraphicsPLTShape>> outside;
    for (int i = 0; i < 200; ++i) {
        outside.push_back(std::make_unique<GraphicsPLTShape>(QString(), true, squarePath(60)));
        outside.back()->setKind(int(DrawShape::rect));
        outside.back()->setPos(300.0 + i * 50, 9000);
        given.append(outside.back().get());
    }
    QSignalSpy done(m_core, &Gravcore::genMDataFinish);
    const auto job = [&](const QList<QGraphicsItem *> &items) {
        done.clear();
        m_core->genMarkData(s_genDataParam(), items, true);
        return done.wait(60000) ? m_core->markResult : QByteArray();
    };
    QList<QGraphicsItem *> left = given;
    left.removeOne(doomed);

    const int sliceMs = std::exchange(GravcorePrivate::copySliceMs, 0);
    const auto restore = qScopeGuard([sliceMs] { GravcorePrivate::copySliceMs = sliceMs; });
    QTimer::singleShot(0, this, [&] {
        delete doomed;
        doomed = nullptr;
    });
    const QByteArray during = job(given);
    QVERIFY(!doomed);
    GravcorePrivate::copySliceMs = sliceMs;
    const QByteArray expected = job(left);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(during.size(), expected.size());
    QVERIFY(during == expected);
}

// At 91 % of an open the job held the shapes joined so far, while the canvas still showed the
// old drawing. Every job asked for while a project opens is refused with its reason.
void TestWorkFence::jobAskedForWhileAProjectOpensIsRefused()
{
    const QString path = savedProject(QStringLiteral("opening.pty"), 4000);
    QVERIFY(!path.isEmpty());
    addSquares(3); // the old drawing, shown until the project has joined

    QSignalSpy markFailed(m_core, &Gravcore::genMDataFailed);
    QSignalSpy previewFailed(m_core, &Gravcore::genPDataFailed);
    QSignalSpy markDone(m_core, &Gravcore::genMDataFinish);
    QSignalSpy previewDone(m_core, &Gravcore::genPDataFinish);
    int asked = 0;
    const auto ask = [&] {
        m_core->genMarkData(s_genDataParam(), {}, false);
        m_core->genPreviewProject(s_genDataParam(), {}, true);
        asked += 2;
    };
    connect(m_core, &Gravcore::projectProgress, this, [&](int percent) {
        if (percent < 100)
            ask();
    });
    QSignalSpy opened(m_core, &Gravcore::projectOpened);
    QVERIFY(m_core->openProject(path));
    ask();
    QVERIFY(opened.wait(60000));
    disconnect(m_core, &Gravcore::projectProgress, this, nullptr);
    QVERIFY(opened.first().first().toBool());
    QTRY_COMPARE(markFailed.count() + previewFailed.count(), asked);
    QVERIFY(asked > 2);
    QCOMPARE(markDone.count() + previewDone.count(), 0);
    QVERIFY2(markFailed.first().first().toString().contains(QStringLiteral("工程正在打开")),
             qPrintable(markFailed.first().first().toString()));
    QCOMPARE(m_core->lastGenerationError(), previewFailed.last().first().toString());

    // Once opened, the same request makes its job.
    m_core->genPreviewData(s_genDataParam(), {}, true);
    QVERIFY(previewDone.wait(60000));
}

// Clicks and keys on the canvas while a project joins acted on shapes not yet shown (and on rows
// of the old drawing); they are held until the project has opened.
void TestWorkFence::inputIsHeldWhileAProjectOpens()
{
    const QString path = savedProject(QStringLiteral("held.pty"), 20000);
    QVERIFY(!path.isEmpty());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    int keys = 0;
    connect(m_view, &DrawView::projectProgress, this, [&](int percent) {
        if (percent >= 100 || m_scene->items().isEmpty())
            return;
        // Whatever has joined so far is selected: the arrow key would move it.
        m_core->selectObjects(ProjectDocument::itemsToWrite(m_scene, {}).mid(0, 10), false);
        QTest::keyClick(m_view->viewport(), Qt::Key_Right);
        ++keys;
    });
    QSignalSpy opened(m_core, &Gravcore::projectOpened);
    QVERIFY(m_core->openProject(path));
    QTest::keyClick(m_view->viewport(), Qt::Key_Right);
    QVERIFY(opened.wait(60000));
    disconnect(m_view, &DrawView::projectProgress, this, nullptr);
    QVERIFY(opened.first().first().toBool());
    QVERIFY(keys > 0);
    QCOMPARE(m_stack->count(), 0);
    QVERIFY(!m_core->isProjectBusy());

    // A failed open lets input through again.
    QVERIFY(m_core->openProject(m_dir.filePath(QStringLiteral("missing.pty"))));
    QVERIFY(opened.wait(60000));
    QVERIFY(!opened.last().first().toBool());
    QVERIFY(!m_core->isProjectBusy());
    m_core->selectObjects(ProjectDocument::itemsToWrite(m_scene, {}), false);
    QTest::keyClick(m_view->viewport(), Qt::Key_Right);
    QCOMPARE(m_stack->count(), 1);
}

// A drawing import that finished while a project opened reported success, then the open cleared
// it. Imports and opens refuse each other, and an import lands on the canvas that is shown.
void TestWorkFence::importAndOpenRefuseEachOther_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("drawing") << QStringLiteral("dxf");
    QTest::newRow("vector file") << QStringLiteral("svg");
}

void TestWorkFence::importAndOpenRefuseEachOther()
{
    QFETCH(QString, kind);
    const QString file = m_dir.filePath(QStringLiteral("part.") + kind);
    writeFile(file, kind == QLatin1String("dxf") ? kDxfLine : kSvgSquare);
    const QString path = savedProject(QStringLiteral("import-") + kind + QStringLiteral(".pty"), 1000);
    QVERIFY(!path.isEmpty());

    // An import asked for while a project opens is refused; the project opens whole.
    QSignalSpy opened(m_core, &Gravcore::projectOpened);
    QSignalSpy imported(m_core, &Gravcore::importFinished);
    QVERIFY(m_core->openProject(path));
    QVERIFY(!startImport(kind, file));
    QVERIFY2(m_core->lastImportError().contains(QStringLiteral("工程正在打开")), qPrintable(m_core->lastImportError()));
    QVERIFY(opened.wait(60000));
    QVERIFY(opened.first().first().toBool());
    QCOMPARE(ProjectDocument::itemsToWrite(m_scene, {}).size(), 1000);
    QCOMPARE(imported.count(), 0);

    // An open asked for while an import runs is refused; the import lands on the canvas shown.
    QVERIFY2(startImport(kind, file), qPrintable(m_core->lastImportError()));
    QVERIFY(!m_core->openProject(path));
    QVERIFY2(m_core->lastProjectError().contains(QStringLiteral("文件正在导入")), qPrintable(m_core->lastProjectError()));
    QVERIFY(imported.wait(60000));
    QVERIFY2(imported.first().first().toBool(), qPrintable(imported.first().at(1).toString()));
    QCOMPARE(ProjectDocument::itemsToWrite(m_scene, {}).size(), 1001);
    QCOMPARE(opened.count(), 1);
    QVERIFY(m_core->openProject(path));
    QVERIFY(opened.wait(60000));
    QVERIFY(opened.last().first().toBool());
}

// The handler of a finished drawing import ended whatever the operator was drawing, and left the
// select tool armed.
void TestWorkFence::landingImportKeepsTheOperatorsDrawing()
{
    const QString file = m_dir.filePath(QStringLiteral("landing.dxf"));
    writeFile(file, kDxfLine);
    QSignalSpy imported(m_core, &Gravcore::importFinished);
    QVERIFY2(m_core->addDxfToScene(file), qPrintable(m_core->lastImportError()));

    m_core->addPLineToScene(false);
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    press.setScenePos(QPointF(1000, 1000));
    DrawTool::findTool(DrawShape::polyline)->mousePressEvent(&press, m_scene);
    const int drawing = int(m_scene->items().size());
    QVERIFY(drawing > 0);

    QVERIFY(imported.wait(60000));
    QVERIFY(imported.first().first().toBool());
    QCOMPARE(DrawTool::c_drawShape, DrawShape::polyline);
    QVERIFY(m_scene->items().size() > drawing); // the line in progress and the drawing
    QCOMPARE(ProjectDocument::itemsToWrite(m_scene, {}).size(), 2);
}

// Everything selected at once, then `what`: once the selection is whole (a read of it settles the
// gathering), or while its members are still joining the group, a few a turn. What the canvas,
// the history, the job, the file and the selection came out as.
QByteArray TestWorkFence::selectAllThen(const QString &project, Meanwhile what, bool midway)
{
    if (const QByteArray why = openShown(project); !why.isEmpty())
        return why;
    QList<QGraphicsItem *> objects = m_core->topLevelObjects();
    if (what == Meanwhile::Undo) {
        // One step to take back: the bottom square moved.
        m_core->setSelected(objects.first(), true);
        QTest::keyClick(m_view->viewport(), Qt::Key_Down);
        m_core->setSelected(nullptr, false);
    }
    std::reverse(objects.begin(), objects.end()); // as the object list gives them, top first
    const auto joined = [&] {
        qsizetype n = 0;
        for (QGraphicsItem *item : std::as_const(objects))
            n += item->parentItem() != nullptr;
        return n;
    };
    QByteArray out;
    QSignalSpy saved(m_core, &Gravcore::projectSaved);
    QSignalSpy jobDone(m_core, &Gravcore::genMDataFinish);
    const QString file = m_dir.filePath(QStringLiteral("meanwhile.pty"));
    const auto act = [&] {
        switch (what) {
        case Meanwhile::ArrowKey:
            QTest::keyClick(m_view->viewport(), Qt::Key_Right);
            break;
        case Meanwhile::CanvasClick:
            QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
            break;
        case Meanwhile::Undo:
            m_stack->undo();
            break;
        case Meanwhile::SpeedSet:
            m_core->editBaseParams(m_core->getGroupSingleItems(m_core->selectedItems().firstKey()),
                                   [](MARK_PARAM &p) { p.speed = 321; });
            break;
        case Meanwhile::Deleted:
            m_core->sceneItemDel();
            break;
        case Meanwhile::Job:
            m_core->genMarkData(s_genDataParam(), {}, false);
            break;
        case Meanwhile::Save:
            m_core->saveProject(file, {});
            break;
        case Meanwhile::SelectionRead: {
            const QMap<QGraphicsItem *, s_itemPropety> selected = m_core->selectedItems();
            out += "selected " + QByteArray::number(selected.size());
            if (!selected.isEmpty()) {
                const s_itemPropety &p = selected.first();
                out += " kind " + QByteArray::number(p.objType) + " keep " + QByteArray::number(p.keep) + " box "
                       + QByteArray::number(p.width) + " x " + QByteArray::number(p.height) + " members "
                       + QByteArray::number(m_core->getGroupItems(selected.firstKey()).size());
            }
            out += '\n';
            break;
        }
        case Meanwhile::NewProject:
            m_core->newProject();
            break;
        case Meanwhile::PlacedByFields:
            m_core->setItemXY(5000, 4000, true, true);
            break;
        case Meanwhile::CanvasSelectionCleared:
            m_scene->clearSelection();
            out += "left selected " + QByteArray::number(joined()) + '\n';
            break;
        case Meanwhile::TopLevelRead:
            break;
        }
    };
    const int sliceMs = std::exchange(DrawSceneModule::gatherSliceMs, 0);
    const auto restore = qScopeGuard([sliceMs] { DrawSceneModule::gatherSliceMs = sliceMs; });
    m_core->selectObjects(objects, true);
    if (!midway) {
        m_core->selectedItems(); // the selection is whole once read
        if (joined() != objects.size())
            return "not whole once read";
        act();
    } else {
        // Each turn joins a few members: the input lands once some have joined, not all.
        bool acted = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            const qsizetype n = joined();
            if (n > 0 && n < objects.size() && !std::exchange(acted, true)) {
                poll.stop();
                act();
            }
        });
        poll.start(0);
        if (!waitUntil([&] { return acted || joined() == objects.size(); }, 60000) || !acted)
            return "never landed midway";
    }
    // A key or a click waits for the gathering to end.
    if ((what == Meanwhile::ArrowKey || what == Meanwhile::CanvasClick) && !inputLanded())
        return "the input never landed";
    if (what == Meanwhile::Save && (!saved.wait(60000) || !saved.first().first().toBool()))
        return "not saved";
    if (what == Meanwhile::Job && !jobDone.wait(60000))
        return "no job";
    QCoreApplication::processEvents();
    out += documentNow();
    out += "\nhistory " + QByteArray::number(m_stack->count()) + ' ' + m_stack->undoText().toUtf8();
    if (what == Meanwhile::Save)
        out += "\nfile " + documentIn(file);
    if (what == Meanwhile::Job)
        out += "\njob " + m_core->markResult.toHex();
    return out;
}

// A selection of the whole top level gathers its members into its group over several turns of
// the event loop. A key, a click, an edit, a job, a save or a read of the selection arriving
// before they have all joined finds the selection whole: the outcome is the one of the same
// input after a gathering in one go.
void TestWorkFence::gatheringSelectionIsWholeForWhatComesMeanwhile_data()
{
    QTest::addColumn<Meanwhile>("what");
    QTest::newRow("arrow key on the canvas") << Meanwhile::ArrowKey;
    QTest::newRow("click on the canvas") << Meanwhile::CanvasClick;
    QTest::newRow("undo") << Meanwhile::Undo;
    QTest::newRow("speed set through the facade") << Meanwhile::SpeedSet;
    QTest::newRow("selection deleted") << Meanwhile::Deleted;
    QTest::newRow("job") << Meanwhile::Job;
    QTest::newRow("save") << Meanwhile::Save;
    QTest::newRow("selection read") << Meanwhile::SelectionRead;
    QTest::newRow("new project") << Meanwhile::NewProject;
    QTest::newRow("selection cleared through the canvas") << Meanwhile::CanvasSelectionCleared;
    QTest::newRow("selection placed by its fields") << Meanwhile::PlacedByFields;
}

void TestWorkFence::gatheringSelectionIsWholeForWhatComesMeanwhile()
{
    QFETCH(Meanwhile, what);
    // Squares of one size join in their stacking order, a few at a time.
    const qsizetype from = std::exchange(DrawSceneModule::slicedGatherFrom, 1000);
    const auto restore = qScopeGuard([from] { DrawSceneModule::slicedGatherFrom = from; });
    const QString project = savedProject(QStringLiteral("gather.pty"), 1500, 1);
    QVERIFY(!project.isEmpty());
    const QByteArray once = selectAllThen(project, what, false);
    m_core->newProject();
    m_stack->clear();
    const QByteArray midway = selectAllThen(project, what, true);
    QVERIFY2(once.size() > 100, once.constData());
    QCOMPARE(midway.size(), once.size());
    QVERIFY(midway == once);
    QVERIFY(!m_core->isProjectBusy());
}

QByteArray TestWorkFence::markJob()
{
    QSignalSpy done(m_core, &Gravcore::genMDataFinish);
    m_core->genMarkData(s_genDataParam(), {}, false);
    return done.wait(60000) ? m_core->markResult : QByteArray();
}

// A layer set on many shapes, then the edit: what the edit's job or save holds, then the canvas
// and its job once all has settled. Sliced, the refill takes a chunk a thread a turn.
QByteArray TestWorkFence::layerRoad(Edit edit, bool sliced)
{
    m_core->newProject();
    const QList<QGraphicsItem *> squares = addSquares(3000);
    if (edit == Edit::ArrowKey || edit == Edit::Deleted)
        m_core->selectObjects(squares, false);
    // A shape moved before the layer is set: undo puts it back where it was, with its new layer.
    if (edit == Edit::Undo) {
        m_core->selectObjects({squares.at(7)}, false);
        m_core->setItemXY(5000, 5000, true, true);
        m_scene->clearSelection();
    }
    const int sliceMs = std::exchange(GravcorePrivate::refillSliceMs, sliced ? 0 : 1000000);
    const auto restore = qScopeGuard([sliceMs] { GravcorePrivate::refillSliceMs = sliceMs; });
    fillParam hatch = fillParam::newShapeDefault();
    hatch.enableFill = true;
    hatch.dist = 10;
    hatch.angle = 45;
    hatch.fillLayer = QStringLiteral("3");
    m_core->setLayerOf(squares, [](MARK_PARAM &p) { p.speed = 432; }, hatch, 1);
    if (SceneStructure::writing() != sliced)
        return "the refill did not run as asked";
    // A shape deleted outright leaves the rest to the next turns (or the next job); another fill
    // is a refill of its own.
    const auto waited = [edit] {
        return !SceneStructure::writing() || edit == Edit::DeletedOutright || edit == Edit::FillSet;
    };
    QByteArray out;
    if (edit == Edit::AnotherJob) {
        QSignalSpy done(m_core, &Gravcore::genMDataFinish);
        m_core->genMarkData(s_genDataParam(), {}, false);
        if (!waited())
            return "the job did not wait for the refill";
        if (!done.wait(60000))
            return "no job";
        out = m_core->markResult;
    } else if (edit == Edit::Saved) {
        QSignalSpy saved(m_core, &Gravcore::projectSaved);
        const QString path = m_dir.filePath(QStringLiteral("refilled.pty"));
        if (!m_core->saveProject(path, {}))
            return "not saved";
        if (!waited())
            return "the save did not wait for the refill";
        if (!saved.wait(60000))
            return "not saved";
        out = documentIn(path);
    } else {
        makeEdit(edit, squares);
        // A key waits for the refill to end; an edit by the program lets it finish first.
        if (edit == Edit::ArrowKey && !inputLanded())
            return "the key never landed";
        if (!waited())
            return "the edit did not wait for the refill";
    }
    GravcorePrivate::refillSliceMs = sliceMs;
    out += markJob();
    out += documentNow();
    return out;
}

// A job, a save, input or an edit landing between the turns of a refill lets it finish first: it
// finds every shape with its new layer and fill, as it would after a refill made at once.
void TestWorkFence::workDuringARefillFindsEveryShapeRefilled_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::newRow("job") << Edit::AnotherJob;
    QTest::newRow("save") << Edit::Saved;
    QTest::newRow("arrow key on the selection") << Edit::ArrowKey;
    QTest::newRow("undo of the move before") << Edit::Undo;
    QTest::newRow("another fill on the same shapes") << Edit::FillSet;
    QTest::newRow("every shape moved by a program") << Edit::MovedByProgram;
    QTest::newRow("selection deleted") << Edit::Deleted;
    QTest::newRow("a shape deleted outright") << Edit::DeletedOutright;
}

void TestWorkFence::workDuringARefillFindsEveryShapeRefilled()
{
    QFETCH(Edit, edit);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    const QByteArray atOnce = layerRoad(edit, false);
    QVERIFY2(atOnce.size() > 1000, atOnce.constData());
    const QByteArray sliced = layerRoad(edit, true);
    QVERIFY2(sliced.size() > 1000, sliced.constData());
    QCOMPARE(sliced.size(), atOnce.size());
    QVERIFY(sliced == atOnce);
}

// The panels read the selection after a layer is set: they find its new values at once and leave
// the refill of the hatch to its turns (finishing it there made setting a layer one long stall).
void TestWorkFence::selectionReadsLeaveARefillToItsTurns()
{
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    const QList<QGraphicsItem *> squares = addSquares(3000);
    m_core->selectObjects(squares, false);
    QTRY_VERIFY_WITH_TIMEOUT(!SceneStructure::writing(), 60000);
    const int sliceMs = std::exchange(GravcorePrivate::refillSliceMs, 0);
    const auto restore = qScopeGuard([sliceMs] { GravcorePrivate::refillSliceMs = sliceMs; });
    fillParam hatch = fillParam::newShapeDefault();
    hatch.enableFill = true;
    hatch.dist = 10;
    m_core->setLayerOf(squares, [](MARK_PARAM &p) { p.speed = 432; }, hatch, 1);
    QVERIFY(SceneStructure::writing());
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_core->selectedItems();
    QVERIFY(!selected.isEmpty());
    for (const s_itemPropety &p : selected) {
        QCOMPARE(p.markParam.speed, 432.0);
        QCOMPARE(p.fill.dist, 10.0f);
    }
    QCOMPARE(m_core->getItemPropety(squares.last()).markParam.speed, 432.0);
    m_core->temporaryGroups();
    m_core->hasGraphicsItems();
    QVERIFY2(SceneStructure::writing(), "a reading of the selection finished the refill");
    QTRY_VERIFY_WITH_TIMEOUT(!SceneStructure::writing(), 60000);
}

// What a read of the selection finds: its kind, box and members.
QByteArray TestWorkFence::selectionNow() const
{
    const QMap<QGraphicsItem *, s_itemPropety> selected = m_core->selectedItems();
    QByteArray out = "selected " + QByteArray::number(selected.size());
    if (!selected.isEmpty()) {
        const s_itemPropety &p = selected.first();
        out += " kind " + QByteArray::number(p.objType) + " keep " + QByteArray::number(p.keep) + " at "
               + QByteArray::number(p.x) + ", " + QByteArray::number(p.y) + " box " + QByteArray::number(p.width) + " x "
               + QByteArray::number(p.height) + " members "
               + QByteArray::number(m_core->getGroupItems(selected.firstKey()).size());
    }
    return out + '\n';
}

// Everything selected, then the road to `edit` made whole, then the edit and `what`: at once
// after an edit made in one go, or, sliced, while the edit is still going on over its turns.
QByteArray TestWorkFence::openShown(const QString &project)
{
    QSignalSpy opened(m_core, &Gravcore::projectOpened);
    if (!m_core->openProject(project) || !opened.wait(60000) || !opened.first().first().toBool())
        return "not opened";
    m_view->show();
    if (!QTest::qWaitForWindowExposed(m_view))
        return "not shown";
    return {};
}

// What the canvas, the selection, the history, the file and one more undo came out as.
QByteArray TestWorkFence::largeEditThen(const QString &project, LargeEdit edit, Meanwhile what, bool sliced)
{
    if (const QByteArray why = openShown(project); !why.isEmpty())
        return why;
    const qsizetype from = std::exchange(ItemState::slicedRestoreFrom, sliced ? 200 : 1000000000);
    const int sliceMs = std::exchange(ItemState::restoreSliceMs, 0);
    const auto restore = qScopeGuard([from, sliceMs] {
        ItemState::slicedRestoreFrom = from;
        ItemState::restoreSliceMs = sliceMs;
    });
    QList<QGraphicsItem *> objects = m_core->topLevelObjects();
    std::reverse(objects.begin(), objects.end()); // as the object list gives them, top first
    m_core->selectObjects(objects, true);
    m_core->selectedItems(); // whole once read
    const bool pasting = edit == LargeEdit::Paste || edit == LargeEdit::UndoOfPaste || edit == LargeEdit::RedoOfPaste;
    QGraphicsItem *copied = nullptr;
    if (edit == LargeEdit::Copy) {
        copied = m_core->selectedItems().firstKey();
        m_core->itemCopy();
    } else if (pasting) {
        m_core->itemCopy();
        QGraphicsItem *group = m_core->selectedItems().firstKey();
        const auto paste = [&] { m_core->itemPaste(group); };
        if (edit != LargeEdit::Paste)
            paste();
        m_core->selectedItems();
        if (edit == LargeEdit::Paste)
            paste();
    } else if (edit == LargeEdit::Dissolve) {
        // As the panels follow the release: the selection's group, no longer selected, dissolves.
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        if (!m_scene->selectedItems().isEmpty())
            return "the click left a selection";
        m_core->sceneItemToGroup(false);
    } else {
        m_core->sceneItemDel();
    }
    if (edit == LargeEdit::UndoOfDelete || edit == LargeEdit::UndoOfPaste || edit == LargeEdit::RedoOfDelete
        || edit == LargeEdit::RedoOfPaste)
        m_stack->undo();
    if (edit == LargeEdit::RedoOfDelete || edit == LargeEdit::RedoOfPaste) {
        m_core->selectedItems();
        m_stack->redo();
    }
    if (SceneStructure::working() != sliced)
        return "the edit did not run as asked";
    QByteArray out;
    QSignalSpy saved(m_core, &Gravcore::projectSaved);
    QSignalSpy jobDone(m_core, &Gravcore::genMDataFinish);
    const QString file = m_dir.filePath(QStringLiteral("meanwhile.pty"));
    const auto act = [&] {
        switch (what) {
        case Meanwhile::ArrowKey:
            QTest::keyClick(m_view->viewport(), Qt::Key_Right);
            break;
        case Meanwhile::Undo:
            m_stack->undo();
            break;
        case Meanwhile::Save:
            m_core->saveProject(file, {});
            break;
        case Meanwhile::SelectionRead:
            out += selectionNow();
            // Nothing selected is in a dissolving group: reading what is selected leaves it to its turns.
            if (edit == LargeEdit::Dissolve && sliced && !SceneStructure::working())
                out += "the read of the selection finished the dissolve\n";
            break;
        case Meanwhile::TopLevelRead: {
            const QList<QGraphicsItem *> top = m_core->topLevelObjects();
            const auto inGroups = std::count_if(top.cbegin(), top.cend(), [](QGraphicsItem *item) {
                return item->parentItem() != nullptr;
            });
            out += "top level " + QByteArray::number(top.size()) + " in groups " + QByteArray::number(inGroups)
                   + " has shapes " + QByteArray::number(m_core->hasGraphicsItems()) + '\n';
            break;
        }
        case Meanwhile::Job:
            m_core->genMarkData(s_genDataParam(), {}, false);
            break;
        case Meanwhile::NewProject:
            m_core->newProject();
            break;
        case Meanwhile::CanvasClick:
            QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
            break;
        default:
            break;
        }
    };
    if (sliced) {
        // The input lands a few turns into the edit, before its end.
        int turns = 0;
        bool acted = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (SceneStructure::working() && ++turns == 3) {
                poll.stop();
                acted = true;
                act();
            }
        });
        poll.start(0);
        if (!waitUntil([&] { return acted || !SceneStructure::working(); }, 60000) || !acted)
            return "never landed midway";
    } else {
        act();
    }
    // A key or a click waits for the edit to end.
    if ((what == Meanwhile::ArrowKey || what == Meanwhile::CanvasClick) && !inputLanded())
        return "the input never landed";
    if (what == Meanwhile::Save && (!saved.wait(60000) || !saved.first().first().toBool()))
        return "not saved";
    if (what == Meanwhile::Job) {
        if (!jobDone.wait(60000))
            return "no job";
        out += "job " + m_core->markResult.toHex() + '\n';
    }
    // The copies as the clipboard holds them, pasted.
    // As the tool bar pastes: the copied group only while it is still the selection (the input
    // meanwhile may have dissolved it, or a new project deleted it).
    if (edit == LargeEdit::Copy) {
        const auto selection = m_core->selectedItems();
        m_core->itemPaste(!selection.isEmpty() && selection.firstKey() == copied ? copied : nullptr);
    }
    QCoreApplication::processEvents();
    // Read as a file or a job reads the canvas: what is under way ends first.
    const auto canvas = [this] {
        SceneStructure::beforeRead();
        return documentNow();
    };
    out += canvas();
    out += selectionNow();
    out += "\nhistory " + QByteArray::number(m_stack->count()) + ' ' + QByteArray::number(m_stack->index()) + ' '
           + m_stack->undoText().toUtf8();
    if (what == Meanwhile::Save)
        out += "\nfile " + documentIn(file);
    m_stack->undo();
    out += "\nundone " + canvas();
    return out;
}

// A delete, paste, undo or redo of many shapes takes them off or onto the canvas over several
// turns of the event loop, and a copy of them reads them over several. A key, a click on empty
// canvas (which waits and lands once the edit has ended), an undo, a save or a read of the
// selection arriving before the edit is whole finds it whole: the outcome is the one of the same
// input after the edit made in one go (for a copy, what its paste brings).
void TestWorkFence::largeEditIsWholeForWhatComesMeanwhile_data()
{
    QTest::addColumn<LargeEdit>("edit");
    QTest::addColumn<Meanwhile>("what");
    const std::pair<const char *, LargeEdit> edits[] = {{"delete", LargeEdit::Delete},
                                                        {"copy", LargeEdit::Copy},
                                                        {"paste", LargeEdit::Paste},
                                                        {"undo of a delete", LargeEdit::UndoOfDelete},
                                                        {"redo of a delete", LargeEdit::RedoOfDelete},
                                                        {"undo of a paste", LargeEdit::UndoOfPaste},
                                                        {"redo of a paste", LargeEdit::RedoOfPaste}};
    const std::pair<const char *, Meanwhile> inputs[] = {{"arrow key", Meanwhile::ArrowKey},
                                                         {"click on empty canvas", Meanwhile::CanvasClick},
                                                         {"undo", Meanwhile::Undo},
                                                         {"save", Meanwhile::Save},
                                                         {"selection read", Meanwhile::SelectionRead},
                                                         {"new project", Meanwhile::NewProject}};
    for (const auto &[editName, edit] : edits) {
        for (const auto &[inputName, what] : inputs)
            QTest::addRow("%s, then %s", editName, inputName) << edit << what;
    }
    // The group of a whole selection, cleared by a click on empty canvas, dissolves over turns.
    const std::pair<const char *, Meanwhile> dissolveInputs[] = {{"top level read", Meanwhile::TopLevelRead},
                                                                 {"job", Meanwhile::Job}};
    for (const auto &[inputName, what] : inputs)
        QTest::addRow("dissolve of a cleared selection, then %s", inputName) << LargeEdit::Dissolve << what;
    for (const auto &[inputName, what] : dissolveInputs)
        QTest::addRow("dissolve of a cleared selection, then %s", inputName) << LargeEdit::Dissolve << what;
}

void TestWorkFence::largeEditIsWholeForWhatComesMeanwhile()
{
    QFETCH(LargeEdit, edit);
    QFETCH(Meanwhile, what);
    // The whole known top level: squares of two sizes, in their stacking order.
    const qsizetype gatherFrom = std::exchange(DrawSceneModule::slicedGatherFrom, 1000000000);
    // A click on empty canvas is told by the canvas's own lookup, as on a large canvas.
    const qsizetype pressFrom = std::exchange(DrawScene::pressQueryFrom, 0);
    const auto restore = qScopeGuard([gatherFrom, pressFrom] {
        DrawSceneModule::slicedGatherFrom = gatherFrom;
        DrawScene::pressQueryFrom = pressFrom;
    });
    const QString project = savedProject(QStringLiteral("large.pty"), 600, 2);
    QVERIFY(!project.isEmpty());
    const QByteArray once = largeEditThen(project, edit, what, false);
    m_core->newProject();
    m_stack->clear();
    const QByteArray sliced = largeEditThen(project, edit, what, true);
    QVERIFY2(once.size() > 100, once.constData());
    QCOMPARE(sliced.size(), once.size());
    QVERIFY(sliced == once);
}

// The canvas closing while a large edit is under way (the window closed) ends the edit first:
// its steps read the editing module's records.
void TestWorkFence::largeEditUnderWayEndsWithTheCanvas_data()
{
    QTest::addColumn<bool>("paste");
    QTest::newRow("delete") << false;
    QTest::newRow("paste") << true;
}

void TestWorkFence::largeEditUnderWayEndsWithTheCanvas()
{
    QFETCH(bool, paste);
    const qsizetype from = std::exchange(ItemState::slicedRestoreFrom, 200);
    const int sliceMs = std::exchange(ItemState::restoreSliceMs, 0);
    const auto restore = qScopeGuard([from, sliceMs] {
        ItemState::slicedRestoreFrom = from;
        ItemState::restoreSliceMs = sliceMs;
    });
    const QList<QGraphicsItem *> squares = addSquares(600);
    m_core->selectObjects(squares, true);
    if (paste) {
        m_core->itemCopy();
        m_core->itemPaste(m_core->selectedItems().firstKey());
    } else {
        m_core->sceneItemDel();
    }
    QVERIFY(SceneStructure::working());
    delete m_core;
    m_core = nullptr;
    QVERIFY(!SceneStructure::working());
}

// The top level read from the scene itself (an emptied canvas, say) is as whole as an open's: after a
// large delete and its undo, selecting everything gathers over turns again instead of in one turn.
void TestWorkFence::selectingAllAfterALargeUndoGathersOverTurns()
{
    const qsizetype from = std::exchange(ItemState::slicedRestoreFrom, 200);
    const int sliceMs = std::exchange(ItemState::restoreSliceMs, 0);
    const qsizetype gatherFrom = std::exchange(DrawSceneModule::slicedGatherFrom, 200);
    const auto restore = qScopeGuard([from, sliceMs, gatherFrom] {
        ItemState::slicedRestoreFrom = from;
        ItemState::restoreSliceMs = sliceMs;
        DrawSceneModule::slicedGatherFrom = gatherFrom;
    });
    const QString project = savedProject(QStringLiteral("level.pty"), 600, 1);
    QVERIFY(!project.isEmpty());
    const QByteArray why = openShown(project);
    QVERIFY2(why.isEmpty(), why.constData());
    const QList<QGraphicsItem *> squares = m_core->topLevelObjects();
    QCOMPARE(squares.size(), 600);
    const auto whole = [] { return waitUntil([] { return !SceneStructure::working(); }, 60000); };
    const auto selectAll = [this] {
        QList<QGraphicsItem *> objects = m_core->topLevelObjects();
        std::reverse(objects.begin(), objects.end()); // as the object list gives them, top first
        m_core->selectObjects(objects, true);
    };
    selectAll();
    QVERIFY(whole());
    m_core->sceneItemDel();
    QVERIFY(whole());
    m_view->viewport()->repaint(); // the emptied canvas painted
    QVERIFY(m_core->topLevelObjects().isEmpty()); // and read as the object list reads it
    m_stack->undo();
    QVERIFY(whole());
    QCOMPARE(m_core->topLevelObjects(), squares);
    m_core->setSelected(nullptr, false); // as a click on one row leaves one selected, or none
    selectAll();
    QVERIFY(SceneStructure::writing());
    QVERIFY(whole());
    const auto selection = m_core->selectedItems();
    QCOMPARE(selection.size(), 1);
    QCOMPARE(m_core->getGroupItems(selection.firstKey()).size(), squares.size());
}

// Keys and clicks that come while a large edit runs over turns wait for its end, in the order they
// came, and then reach what they were for: a name typed into a field, or typed after a click that
// opens a dialog asking for it (a file name for a save, say), arrives whole in that dialog's field.
void TestWorkFence::inputDuringALargeEditWaitsAndLandsWhole_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::newRow("typed into a field") << false;
    QTest::newRow("typed after a click that opens a dialog") << true;
}

void TestWorkFence::inputDuringALargeEditWaitsAndLandsWhole()
{
    QFETCH(bool, dialog);
    const qsizetype from = std::exchange(ItemState::slicedRestoreFrom, 200);
    const int sliceMs = std::exchange(ItemState::restoreSliceMs, 0);
    const auto restore = qScopeGuard([from, sliceMs] {
        ItemState::slicedRestoreFrom = from;
        ItemState::restoreSliceMs = sliceMs;
    });
    QWidget window;
    auto *field = new QLineEdit(&window);
    auto *button = new QPushButton(QStringLiteral("Save as"), &window);
    button->move(0, 40);
    QString named; // what the dialog's field held when it closed
    connect(button, &QPushButton::clicked, &window, [&] {
        QDialog ask(&window);
        auto *name = new QLineEdit(&ask);
        name->setFocus();
        connect(name, &QLineEdit::textChanged, &ask, [&](const QString &text) {
            if (text.endsWith(QLatin1String(".pty")))
                ask.accept();
        });
        QTimer::singleShot(20000, &ask, &QDialog::reject); // keys that never come
        ask.exec();
        named = name->text();
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QList<QGraphicsItem *> squares = addSquares(600);
    m_core->selectObjects(squares, true);
    m_core->selectedItems(); // whole once read
    m_core->sceneItemDel();
    QVERIFY(SceneStructure::working());
    if (dialog)
        QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClicks(dialog ? static_cast<QWidget *>(button) : field, QStringLiteral("drawing7.pty"));
    // Nothing reached its receiver while the edit ran.
    QVERIFY(SceneStructure::working());
    QCOMPARE(field->text(), QString());
    QVERIFY(named.isEmpty());
    QVERIFY(inputLanded());
    QVERIFY(waitUntil([&] { return !dialog || !named.isEmpty(); }, 30000));
    QCOMPARE(dialog ? named : field->text(), QStringLiteral("drawing7.pty"));
    QCOMPARE(field->text(), dialog ? QString() : QStringLiteral("drawing7.pty"));
    QVERIFY(m_core->topLevelObjects().isEmpty()); // the edit went on to its end meanwhile
}

QTEST_MAIN(TestWorkFence)
// A large removal takes the items out of Qt's lists in an order of its own (by their addresses where
// those do not follow the stacking): whichever order the shapes were made in, an undo brings back the
// stacking order, the groups and the document as they were, a redo takes out everything again, and
// the undo of a paste leaves the canvas and the selection as before it.
void TestWorkFence::largeRemovalRoundTripsWhateverTheAddresses_data()
{
    QTest::addColumn<bool>("madeTopFirst");
    QTest::addColumn<bool>("paste");
    QTest::newRow("delete, made bottom first") << false << false;
    QTest::newRow("delete, made top first") << true << false;
    QTest::newRow("undo of a paste, made bottom first") << false << true;
    QTest::newRow("undo of a paste, made top first") << true << true;
}

void TestWorkFence::largeRemovalRoundTripsWhateverTheAddresses()
{
    QFETCH(bool, madeTopFirst);
    QFETCH(bool, paste);
    // Over turns, in slices of the usual length.
    const qsizetype from = std::exchange(ItemState::slicedRestoreFrom, 200);
    const auto restore = qScopeGuard([from] { ItemState::slicedRestoreFrom = from; });
    // More than a whole-scene repaint's worth; made top first, the higher the address the lower
    // in the stacking.
    QList<QGraphicsItem *> squares;
    for (int i = 0; i < 2500; ++i) {
        auto *shape = new GraphicsPLTShape(QString(), true, squarePath(80 + i % 5 * 10));
        shape->setKind(int(DrawShape::rect));
        shape->setPos(200.0 + (i % 60) * 300, 200.0 + (i / 60) * 250);
        squares.append(shape);
    }
    if (madeTopFirst)
        std::reverse(squares.begin(), squares.end());
    for (QGraphicsItem *square : std::as_const(squares))
        m_scene->addItem(square);
    m_core->selectObjects(squares.mid(100, 10), true);
    m_core->sceneItemToGroup(true);
    const QList<QGraphicsItem *> level = m_core->topLevelObjects();
    QCOMPARE(level.size(), 2491);
    QGraphicsItem *group = nullptr;
    for (QGraphicsItem *item : level)
        group = m_core->getGroupItems(item).size() == 10 ? item : group;
    QVERIFY(group);
    const QList<QGraphicsItem *> members = m_core->getGroupItems(group);
    m_core->setSelected(nullptr, false);
    const QByteArray document = documentNow();
    const auto whole = [] { return waitUntil([] { return !SceneStructure::working(); }, 60000); };
    const auto selectAll = [&] {
        QList<QGraphicsItem *> objects = m_core->topLevelObjects();
        std::reverse(objects.begin(), objects.end()); // as the object list gives them, top first
        m_core->selectObjects(objects, true);
        return whole();
    };
    // Shapes and groups of the scene outside a selection's group, and any empty item an edit
    // left behind (a carrier of its own).
    const auto shapesIn = [this] {
        const QList<QGraphicsItem *> all = m_scene->items();
        return std::count_if(all.cbegin(), all.cend(), [](QGraphicsItem *item) {
            return (ItemState::isShapeOrGroup(item) && !ItemState::isTemporaryGroup(item))
                   || (item->type() == QGraphicsRectItem::Type && (item->flags() & QGraphicsItem::ItemHasNoContents));
        });
    };
    const auto asBefore = [&]() -> QByteArray {
        if (m_core->topLevelObjects() != level)
            return "stacking order changed";
        if (m_core->getGroupItems(group) != members)
            return "group changed";
        if (documentNow() != document)
            return "document changed";
        // Nothing else is left in the scene: no carrier, no copy.
        qsizetype inGroups = 0;
        for (QGraphicsItem *item : level)
            inGroups += m_core->getGroupItems(item).size();
        const qsizetype shapes = shapesIn();
        if (shapes != level.size() + inGroups)
            return "the scene holds " + QByteArray::number(shapes) + " shapes and groups";
        return {};
    };
    QVERIFY(selectAll());
    if (paste) {
        m_core->itemCopy();
        m_core->itemPaste(m_core->selectedItems().firstKey());
        QVERIFY(whole());
        m_stack->undo();
        QVERIFY(whole());
        QCOMPARE(asBefore(), QByteArray());
        // The selection holds only what the canvas holds.
        for (QGraphicsItem *item : m_scene->selectedItems())
            QCOMPARE(item->scene(), m_scene);
        QCOMPARE(selectionNow(), QByteArray("selected 0\n"));
        return;
    }
    m_core->sceneItemDel();
    QVERIFY(whole());
    QVERIFY(m_core->topLevelObjects().isEmpty());
    QCOMPARE(shapesIn(), 0);
    m_stack->undo();
    QVERIFY(whole());
    QCOMPARE(asBefore(), QByteArray());
    m_stack->redo();
    QVERIFY(whole());
    QCOMPARE(shapesIn(), 0);
    m_stack->undo();
    QVERIFY(whole());
    QCOMPARE(asBefore(), QByteArray());
}

#include "tst_workfence.moc"
