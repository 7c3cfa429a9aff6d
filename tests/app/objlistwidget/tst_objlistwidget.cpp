/*
 * Drives the object list panel through real mouse, key and drop events and checks that its rows,
 * the canvas selection, the remembered order LastObjList and the light commands on the link agree.
 * The core, undo stack, network and settings are made once and shared; each test gets an emptied
 * canvas and a new panel, and a board simulator only when it asks for one. A test usually draws
 * squares, lets the panel make rows from them, acts on a row or on the core, then calls the panel
 * handler that belongs to that edit, because many edits on the core do not reach the rows by
 * themselves. Saving, large fills and large edits end in later turns of the event loop, so their
 * results are read only after a wait.
 */
#include "EventWait.h"
#include "BoardSimulator.h"
#include "CommonApi.h"
#include "CommonPropertyBar/CustomListWidget.h"
#include "CommonPropertyBar/LaserProgressDialog.h"
#include "CommonPropertyBar/LayerFile.h"
#include "CommonPropertyBar/ObjListRows.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "GeneralSettingWidget.h"
#include "Globals.h"
#include "Gravcore.h"
#include "LayerIni.h"
#include "ServiceManage.h"
#include "FileDialogLook.h"
#include "TestEnvironment.h"
#include "editing/ItemState.h"
#include "CommonPropertyBar/MaterialParWidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QUndoStack>
#include <QTranslator>
#include <QtTest>

#include <memory>

using namespace ObjListRows;

namespace {
using Items = QList<QGraphicsItem *>;

// Drop events reach a view only inside a running drag: tests hand them to the handler directly.
struct DropTarget : CustomListWidget
{
    using CustomListWidget::dropEvent;
};

// Hands the list a move drop at a viewport point. The rows to move must have been clicked
// beforehand, because the drop itself does not name them.
void dropAt(CustomListWidget *list, const QPoint &at)
{
    QMimeData mime;
    // The payload has the item view format but no bytes, so a handler that decoded rows from it
    // would find nothing to move. The rows can come only from what the list kept from the clicks.
    mime.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
    QDropEvent drop(QPointF(at), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Through a member pointer: the list is not a DropTarget, so no cast to one.
    void (CustomListWidget::*handler)(QDropEvent *) = &DropTarget::dropEvent;
    (list->*handler)(&drop);
    // QVERIFY returns from this helper alone. A refused drop marks the test as failed, yet the
    // caller goes on to its own comparisons.
    QVERIFY(drop.isAccepted());
}

// Answers the next modal dialog: a file dialog with the path, a message box by remembering its text.
struct ModalAnswer
{
    // An empty path means cancel: the file dialog is rejected. With a path, the file is selected
    // and the dialog accepted.
    QString path;
    // One entry for each message box, as "title|text", so a single startsWith can check both the
    // title and the beginning of the text.
    QStringList messages;
    // Has to be called before the code that opens the dialog. A modal dialog blocks its caller,
    // and the timer then fires inside the dialog's own event loop. The lambda holds this object,
    // which must live until the dialog has been answered.
    void arm()
    {
        QTimer::singleShot(50, [this] { answer(); });
    }
    // Answers one dialog for each arm() and then stops. A modal widget of another kind, or none
    // yet, leads to a new look 20 ms later.
    void answer()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(w)) {
            if (path.isEmpty()) {
                dialog->reject();
            } else {
                dialog->selectFile(path);
                // accept() is protected in QFileDialog, so it is called by name through the meta
                // object. The file has to be selected first, since accepting takes the current
                // choice.
                QMetaObject::invokeMethod(dialog, "accept");
            }
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            messages << box->windowTitle() + QLatin1Char('|') + box->text();
            box->done(QMessageBox::Ok);
            return;
        }
        // The dialog may take longer than the first 50 ms to appear, so the look is repeated
        // instead of giving up.
        QTimer::singleShot(20, [this] { answer(); });
    }
};
} // namespace

// Qt Test runs the private slots in their declared order, with init() before and cleanup() after
// each data row. A slot ending in _data supplies the rows for the slot of the same name. Helpers
// and state sit in the plain private section so that they are not run as tests.
class TestObjListWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void saveAsStartsInAFolderThatExists_data();
    void saveAsStartsInAFolderThatExists();

    // selection
    void clickSelectsOneObjectAndCtrlClickWrapsATemporaryGroup();
    void ctrlClickOnTheOnlySelectedRowEmptiesTheScene();
    void delayNeverSharesASelection_data();
    void delayNeverSharesASelection();
    void sceneSelectionSelectsTheRows();
    void rowColoursFollowTheSelection();
    void listedKindsReachIntoKeptGroups();
    void valuesSetOverARowAreTheOnesRead();
    void pressOnOneOfSeveralSelectedRowsKeepsThemUntilRelease();
    // light
    void lightCommandFollowsTheSelection_data();
    void lightCommandFollowsTheSelection();
    void selectAllSendsTheFirstRowsLight_data();
    void selectAllSendsTheFirstRowsLight();
    void lightSourceOfTheSelection();
    // rebuilds
    void openRowsTakeTheKindAndLightOfEachRecord();
    void openRowsOfManyObjectsAreTheirRecords();
    void largeOpenFillsOverTurnsAndFinishesBeforeAChangeOrALook_data();
    void largeOpenFillsOverTurnsAndFinishesBeforeAChangeOrALook();
    void saveAskedWhileTheRowsAreMadeSavesTheCanvasAsAsked_data();
    void saveAskedWhileTheRowsAreMadeSavesTheCanvasAsAsked();
    void groupRowSourcesSurviveOpenUndoAndRedo();
    void undoRedoKeepsTheRememberedOrder();
    void newProjectForgetsTheRememberedOrder();
    void rebuildAndRemovalDropKeptRowPointers();
    void rowsGoWithTheCanvasTheyShow_data();
    void rowsGoWithTheCanvasTheyShow();
    // reordering
    void dropReordersRowsAndRememberedOrder_data();
    void dropReordersRowsAndRememberedOrder();
    void dropAfterARowWasDeletedMovesByIdentity();
    void menuMovesGatherTheSelectionAndLeaveTheRememberedOrder_data();
    void menuMovesGatherTheSelectionAndLeaveTheRememberedOrder();
    void rowNumberReorderRefusesInvalidTargets();
    void dragStartsOnlyFromFivePixelsAndEdgesStartTheScrollTimer_data();
    void dragStartsOnlyFromFivePixelsAndEdgesStartTheScrollTimer();
    void wheelScrollsByTheRawDeltaWhileDragging();
    void autoScrollStepsNearTheEdgesWhileTheButtonIsHeld();
    // lists for others
    void savedOrderIsTheRowOrder();
    void objectListsOpenPermanentGroups();
    // saving
    void saveAsStoresTheNameOnlyAfterASuccessfulSave();
    void nameTypedWithoutSuffixSavesAProjectThatReopens();
    void saveAsFailuresKeepThePreviousProject_data();
    void saveAsFailuresKeepThePreviousProject();
    // editing follow-ups
    void deletingTheLastShapeReportsAnEmptyScene();
    void groupingGivesTheGroupRowItsSource_data();
    void groupingGivesTheGroupRowItsSource();
    void ungroupGivesEveryMemberARow();
    void combineRowTakesTheLightOfTheTopmostRow_data();
    void combineRowTakesTheLightOfTheTopmostRow();
    void splitPiecesTakeTheObjectsRow();
    void splitOfAShapeWithOneOutlineKeepsItsRow();
    void pasteAddsRowsForThePastedObjects();
    void pasteOfManySelectsTheirRowsAndTellsTheLightOnce();
    void largeEditsGoOnOverTurnsAndTheRowsFollow_data();
    void largeEditsGoOnOverTurnsAndTheRowsFollow();
    void renameStoresTheNameInTheRow();
    void renameTooLongIsCutWholeAndTold();
    void saveShowsItsProgressUntilItEnds();
    void namesAndPlacesSurviveAnUndoneDelete();
    void namesAreSavedWithTheirObjects();
    void deleteUndoneRedoneAndUndoneKeepsItsRow_data();
    void deleteUndoneRedoneAndUndoneKeepsItsRow();
    void pastedCopiesKeepTheirNames_data();
    void pastedCopiesKeepTheirNames();
    // layer files
    void layerFileSetsFillAndMarkingValues_data();
    void layerFileSetsFillAndMarkingValues();
    void layerSourceSetsLightAndCommand_data();
    void layerSourceSetsLightAndCommand();
    void hostileLayerFilesChangeNothing_data();
    void hostileLayerFilesChangeNothing();

private:
    // Takes one light value for each square and returns the squares in creation order, which the
    // tests use as A, B, C and so on.
    Items build(const QList<int> &lights);
    QGraphicsItem *addSquare(int light);
    QGraphicsItem *group(const Items &items, bool keep);
    void connectBoard();
    void clickRow(int row, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // Borrowed from the panel. init() replaces the panel, so neither this pointer nor a row taken
    // from it may be kept from one test to the next.
    CustomListWidget *list() const { return m_panel->listWidget(); }
    Items rowObjects() const;
    QList<int> rowSources() const;
    Items sceneSelection() const;
    QSet<QGraphicsItem *> selectionSet() const
    {
        const Items s = sceneSelection();
        return QSet<QGraphicsItem *>(s.cbegin(), s.cend());
    }
    QList<QByteArray> lightCommands() const;
    bool settle();
    QList<double> savedWidths(const QString &path, QJsonArray *raw = nullptr);

    // The core, the stack, the network, the settings and the layer panel live for the whole run.
    // What a test changes in them has to be put back by init().
    Gravcore *m_core = nullptr;
    QUndoStack *m_stack = nullptr;
    ComNetwork *m_net = nullptr;
    ConfigSettings *m_settings = nullptr;
    MaterialParWidget *m_layers = nullptr;
    // Owned here so that init() and cleanup() decide when the panel goes: before the link is
    // closed and before the simulator is destroyed.
    std::unique_ptr<ObjListWidget> m_panel;
    std::unique_ptr<BoardSimulator> m_board;
    // The lines the simulator reported, in order of arrival. init() empties the list, and
    // connectBoard() adds to it through a signal.
    QList<QByteArray> m_commands;
    // Squares drawn since init(). It sets the side of the next one, so the third square of a test
    // is 300 wide.
    int m_added = 0;
};

// Builds the shared objects once. Each is registered under its name before init() makes the first
// panel, and the graphics view exists before shapes are added.
void TestObjListWidget::initTestCase()
{
    TestEnvironment::threadedPool();
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    m_stack = new QUndoStack(this);
    m_core->setUndoStack(m_stack);
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    ServiceManage::Register(m_stack, QStringLiteral("QUndoStack"));
    m_net = new ComNetwork;
    ServiceManage::Register(m_net, QStringLiteral("ComNetwork"));
    // The settings file lies under the test root, so the project names the save tests store go
    // there.
    m_settings = new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this);
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));
    m_layers = new MaterialParWidget;
    ServiceManage::Register(m_layers, QStringLiteral("MaterialParWidget"));
}

// Brings the shared state back to a known start. The old panel goes first, so it does not react
// while the link closes and the canvas is replaced. The new panel comes last and meets an empty
// canvas and an empty remembered order.
void TestObjListWidget::init()
{
    m_panel.reset();
    // The link is closed before its simulator is destroyed. cleanup() keeps the same order.
    m_net->DestroyTelnet();
    m_net->setMode(ComNetwork::MODE_NETWORK);
    m_board.reset();
    m_commands.clear();
    CommonApi::GlobalDevInfo = dev_info();
    // MarkTimes, LastObjList and GlobalDevInfo are globals that some tests change: one sets
    // MarkTimes to 4 and a device model. Without the reset the next test would start with those
    // values.
    MarkTimes = 1;
    m_core->newProject();
    LastObjList.clear();
    m_added = 0;
    // Layer files written by an earlier test would otherwise still be found by name.
    QDir(LayerFile::folder()).removeRecursively();
    m_panel = std::make_unique<ObjListWidget>();
    m_panel->resize(320, 400);
    m_panel->show();
    // The tests click at pixel positions taken from the rows' rectangles, so the window must be on
    // screen and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.get()));
}

void TestObjListWidget::cleanup()
{
    // A test that stops at a failed check can leave a message box open. It is closed here so that
    // it does not become the active modal window of a later test.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w))
            box->done(0);
    m_panel.reset();
    m_net->DestroyTelnet();
    m_board.reset();
}

// Squares of growing size (100, 200, ... scene units), so a saved shape is known by its width.
QGraphicsItem *TestObjListWidget::addSquare(int light)
{
    QPainterPath path;
    // The counter is raised before it is used, so the first square is 100 wide and the fourth 400.
    // A saved project can then be matched to its squares by width alone.
    const double side = 100.0 * ++m_added;
    path.addRect(0, 0, side, side);
    QGraphicsItem *item = m_core->addScenePathItem(path, true);
    // The parameters are read, changed and written back, so only the light differs from what the
    // core gave the new shape.
    MARK_PARAM param = m_core->getBaseParam(item);
    param.light = light;
    m_core->setBaseParam(item, param);
    return item;
}

// Draws the squares, clears the selection that drawing may have left, and has the panel remake its
// rows as after opening a project. Squares already on the canvas stay: a call with two lights
// followed by one with three gives five rows.
Items TestObjListWidget::build(const QList<int> &lights)
{
    Items items;
    for (int light : lights)
        items << addSquare(light);
    m_core->setSelected(nullptr, false);
    m_panel->onOpenProject();
    return items;
}

// Groups the items on the canvas and returns the group, which is left selected, or null when
// nothing is selected afterwards. keep = true makes a permanent group, false a temporary one that
// only carries a multiple selection. The rows are not updated: the caller invokes onGroupObj() or
// onOpenProject() when it needs them.
QGraphicsItem *TestObjListWidget::group(const Items &items, bool keep)
{
    m_core->setSelected(nullptr, false);
    for (QGraphicsItem *i : items)
        i->setSelected(true);
    m_core->sceneItemToGroup(keep);
    const auto sel = m_core->selectedItems();
    return sel.isEmpty() ? nullptr : sel.firstKey();
}

// Starts a simulator and waits until the link is up. Tests that count commands call it late, after
// build() or group(), so that commands from the preparation do not mix with those under test.
void TestObjListWidget::connectBoard()
{
    BoardSimConfig config;
    config.requireLogin = false;
    m_board = std::make_unique<BoardSimulator>(config);
    // Connected before the simulator starts, so no line can arrive unrecorded.
    connect(m_board.get(), &BoardSimulator::commandReceived, this, [this](const QByteArray &line) { m_commands << line; });
    QVERIFY(m_board->start());
    // The port is asked for after start(), and the network has to know it before it connects.
    m_net->setTelnetPort(m_board->telnetPort());
    m_net->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    QTRY_VERIFY(m_net->isConnectedTelnet());
}

// Sends a real click to the viewport, so the list's own press and release handling runs. The
// rectangle is taken anew on each call, because moves, drops and scrolling shift the rows.
void TestObjListWidget::clickRow(int row, Qt::KeyboardModifiers mods)
{
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, mods, list()->visualItemRect(list()->item(row)).center());
}

Items TestObjListWidget::rowObjects() const
{
    Items out;
    for (int r = 0; r < list()->count(); ++r)
        out << objectOf(list()->item(r));
    return out;
}

// In the rows 0 stands for blue, 1 for another light and 2 for a group that mixes both. An
// object's light of 3 therefore shows up here as 1.
QList<int> TestObjListWidget::rowSources() const
{
    QList<int> out;
    for (int r = 0; r < list()->count(); ++r)
        out << sourceOf(list()->item(r));
    return out;
}

// Returns what the user sees as selected. Several selected shapes are held by the core as one
// temporary group, and this opens it into its members. A permanent group is an object of its own
// and comes back as itself.
Items TestObjListWidget::sceneSelection() const
{
    const auto sel = m_core->selectedItems();
    if (sel.isEmpty())
        return {};
    const s_itemPropety &p = sel.first();
    // Kind 18 is a group, and keep tells a permanent one from a temporary one. Both conditions are
    // needed: without the second, a selected permanent group would be reported as its members.
    if (p.objType == 18 && !p.keep)
        return m_core->getGroupItems(sel.firstKey());
    return {sel.firstKey()};
}

// Everything sent before now has reached the board once a later status request has (nothing to
// wait for without a link).
bool TestObjListWidget::settle()
{
    if (!m_board || !m_net->isConnectedTelnet())
        return true;
    // Counting is needed because an earlier call leaves its own "?" in the list. Only a count
    // above the one taken before sending shows that the new request has arrived.
    const qsizetype before = m_commands.count("?");
    m_net->sendTelnet("?\n");
    return waitUntil([&] { return m_commands.count("?") > before; }, 30000);
}

// Picks the light commands out of the other traffic. The number sent is not the light value: an
// object with light 0 gives "$DL=1", one with light 1 or 3 gives "$DL=0".
QList<QByteArray> TestObjListWidget::lightCommands() const
{
    QList<QByteArray> out;
    for (const QByteArray &c : m_commands)
        if (c.startsWith("$DL"))
            out << c;
    return out;
}

// ---- selection ----------------------------------------------------------------------------------

void TestObjListWidget::clickSelectsOneObjectAndCtrlClickWrapsATemporaryGroup()
{
    // Three squares of the same light, so only the selection can change between the steps.
    const Items items = build({1, 1, 1});
    clickRow(0);
    QCOMPARE(sceneSelection(), Items{items[0]});
    clickRow(2, Qt::ControlModifier);
    const auto sel = m_core->selectedItems();
    // The canvas holds two selected shapes as one item: a group of kind 18 that is not kept. The
    // rows still show the two shapes, not a group row.
    QCOMPARE(sel.first().objType, 18);
    QVERIFY(!sel.first().keep);
    QCOMPARE(selectionSet(),
             (QSet<QGraphicsItem *>{items[0], items[2]}));
    QCOMPARE(list()->selectedItems().size(), 2);
    QVERIFY(list()->item(0)->isSelected() && list()->item(2)->isSelected());

    // Ctrl+click on one of two: the other stays selected alone, no group left.
    clickRow(0, Qt::ControlModifier);
    QCOMPARE(sceneSelection(), Items{items[2]});
    // Kind 14 is a single path shape. Seeing it again proves that the temporary group was
    // dissolved and not kept around one member.
    QCOMPARE(m_core->selectedItems().first().objType, 14);

    // Shift means nothing of its own: only the clicked row ends selected.
    clickRow(1, Qt::ControlModifier);
    clickRow(0, Qt::ShiftModifier);
    QCOMPARE(sceneSelection(), Items{items[0]});
    QCOMPARE(list()->selectedItems(), QList<QListWidgetItem *>{list()->item(0)});
    // Wrapping and unwrapping must not leave group items behind: three squares went in and three
    // objects remain.
    QCOMPARE(m_core->allGraphicsItems().size(), 3);
}

// Ctrl+click on the single selected row takes it out, which leaves the empty set. Canvas and list
// both have to end with nothing selected, with no temporary group around nothing.
void TestObjListWidget::ctrlClickOnTheOnlySelectedRowEmptiesTheScene()
{
    build({1, 0});
    clickRow(1);
    QCOMPARE(sceneSelection().size(), 1);
    clickRow(1, Qt::ControlModifier);
    QVERIFY(m_core->selectedItems().isEmpty());
    QVERIFY(list()->selectedItems().isEmpty());
}

void TestObjListWidget::delayNeverSharesASelection_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("two shapes") << 2;
    // The second size runs the same clicks on a list long enough for its rows to be read on the
    // thread pool, where the rule about the delay must hold as well.
    QTest::newRow("many shapes, rows read on the pool") << 2500;
}

// A delay row can be selected only by itself. The steps try to mix it with shapes in three ways:
// Ctrl+click on the delay, Ctrl+click on a shape while the delay is selected, and select all.
void TestObjListWidget::delayNeverSharesASelection()
{
    QFETCH(int, count);
    Items shapes;
    if (count == 2) {
        shapes = build({1, 1});
    } else {
        QPainterPath square;
        square.addRect(0, 0, 50, 50);
        // The large case adds bare shapes without setting lights, as only their number matters
        // here.
        for (int k = 0; k < count; ++k)
            shapes << m_core->addScenePathItem(square, true);
    }
    // Added after the shapes, so the delay has the last row, at index count: row 2 behind two
    // shapes. Its kind is 15.
    m_core->addDelayToScene(100);
    m_core->setSelected(nullptr, false);
    m_panel->onOpenProject();
    QCOMPARE(list()->count(), count + 1);
    const int delayRow = count;
    QCOMPARE(list()->item(delayRow)->data(KindRole).toInt(), 15);
    QGraphicsItem *delay = objectOf(list()->item(delayRow));

    clickRow(0);
    clickRow(delayRow, Qt::ControlModifier);
    // Ctrl+click on the delay changes nothing: the shape selected before stays selected alone.
    QCOMPARE(sceneSelection(), Items{shapes[0]});
    QVERIFY(!list()->item(delayRow)->isSelected());

    clickRow(delayRow);
    QCOMPARE(sceneSelection(), Items{delay});
    clickRow(1, Qt::ControlModifier);
    // The other way round, the shape replaces the delay instead of joining it.
    QCOMPARE(sceneSelection(), Items{shapes[1]});
    QVERIFY(!list()->item(delayRow)->isSelected());

    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_A, Qt::ControlModifier);
    // Select all takes the shapes and leaves the delay out, both on the canvas and in the rows, so
    // the number of selected rows is count and not count + 1.
    QCOMPARE(selectionSet(), QSet<QGraphicsItem *>(shapes.cbegin(), shapes.cend()));
    QVERIFY(!list()->item(delayRow)->isSelected());
    QCOMPARE(list()->selectedItems().size(), count);
    // The colour is stored with each row and not left to the view's selection painting, so it is
    // checked row by row.
    for (QListWidgetItem *row : list()->selectedItems())
        QCOMPARE(row->background().color(), QColor(21, 140, 197));
    QVERIFY(list()->item(delayRow)->background().color() != QColor(21, 140, 197));
}

// The direction opposite to a click: the selection changes on the canvas and the rows must follow.
// The spy is made after build(), so it counts only the signal caused by this one selection.
void TestObjListWidget::sceneSelectionSelectsTheRows()
{
    const Items items = build({1, 0, 1});
    QSignalSpy light(m_panel.get(), &ObjListWidget::sendSourceLight);
    m_core->setSelected(items[1], true);
    QCOMPARE(list()->selectedItems(), QList<QListWidgetItem *>{list()->item(1)});
    QCOMPARE(light.size(), 1);
    QCOMPARE(light.first().at(0).toInt(), 0);
    QCOMPARE(light.first().at(1).value<QGraphicsItem *>(), items[1]);

    group({items[0], items[2]}, false);
    // The signal is sent by hand so that the list reads the finished temporary group once more,
    // after the intermediate selections that group() made.
    emit m_core->itemSelected();
    QVERIFY(list()->item(0)->isSelected() && list()->item(2)->isSelected());

    m_core->setSelected(nullptr, false);
    QVERIFY(list()->selectedItems().isEmpty());
}

// A press on an already selected row may be the start of a drag of the whole selection, so it must
// not reduce the selection yet. A release without a drag shows that it was a plain click, and only
// then does that row stay selected alone.
void TestObjListWidget::pressOnOneOfSeveralSelectedRowsKeepsThemUntilRelease()
{
    const Items items = build({1, 1, 1});
    clickRow(0);
    clickRow(1, Qt::ControlModifier);
    const QPoint at = list()->visualItemRect(list()->item(1)).center();
    QTest::mousePress(list()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(list()->selectedItems().size(), 2);
    QCOMPARE(list()->dragItems().size(), 2);
    QTest::mouseRelease(list()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(list()->selectedItems(), QList<QListWidgetItem *>{list()->item(1)});
    QCOMPARE(sceneSelection(), Items{items[1]});
    QCOMPARE(m_core->allGraphicsItems().size(), 3);
}

// ---- light --------------------------------------------------------------------------------------

void TestObjListWidget::lightCommandFollowsTheSelection_data()
{
    QTest::addColumn<QList<int>>("lights");
    QTest::addColumn<QList<int>>("clicks");  // rows; later ones with Ctrl
    QTest::addColumn<bool>("linkUp");
    QTest::addColumn<QByteArray>("last");
    QTest::newRow("blue object") << QList<int>{0} << QList<int>{0} << true << QByteArray("$DL=1");
    QTest::newRow("red object") << QList<int>{1} << QList<int>{0} << true << QByteArray("$DL=0");
    QTest::newRow("other red value") << QList<int>{3} << QList<int>{0} << true << QByteArray("$DL=0");
    QTest::newRow("group of blue rows") << QList<int>{0, 0} << QList<int>{0, 1} << true << QByteArray("$DL=1");
    // An empty expected value means that no light command may have been sent.
    QTest::newRow("link down") << QList<int>{0} << QList<int>{0} << false << QByteArray();
}

void TestObjListWidget::lightCommandFollowsTheSelection()
{
    QFETCH(QList<int>, lights);
    QFETCH(QList<int>, clicks);
    QFETCH(bool, linkUp);
    QFETCH(QByteArray, last);
    // The link has to be up before the clicks, since a command sent without a link does not reach
    // the simulator. The "link down" row makes no simulator at all.
    if (linkUp)
        connectBoard();
    build(lights);
    for (int i = 0; i < clicks.size(); ++i)
        clickRow(clicks[i], i ? Qt::ControlModifier : Qt::NoModifier);
    // Waiting for the later status request proves that the commands sent before it have arrived,
    // so the last one in the list really is the last.
    QVERIFY(settle());
    if (last.isEmpty()) {
        QVERIFY(lightCommands().isEmpty());
        return;
    }
    QVERIFY(!lightCommands().isEmpty());
    // With two clicks the first one may already have sent a command. Only the state after the
    // final click counts.
    QCOMPARE(lightCommands().last(), last);
}

void TestObjListWidget::selectAllSendsTheFirstRowsLight_data()
{
    QTest::addColumn<QList<int>>("sources");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("blue first") << QList<int>{0, 1} << QByteArray("$DL=1");
    QTest::newRow("red first") << QList<int>{1, 0} << QByteArray("$DL=0");
    // A row that mixes both lights counts as not blue, so it sends "$DL=0" even when the row after
    // it is blue.
    QTest::newRow("red and blue first") << QList<int>{2, 0} << QByteArray("$DL=0");
}

// Selected rows are blue with white text, the others white with black text. After select all, the
// click on row 1 must also put rows 0 and 2 back, so deselected rows are repainted as well as
// selected ones.
void TestObjListWidget::rowColoursFollowTheSelection()
{
    build({1, 1, 1});
    const auto background = [&](int r) { return list()->item(r)->data(Qt::BackgroundRole).value<QBrush>().color(); };
    const auto foreground = [&](int r) { return list()->item(r)->data(Qt::ForegroundRole).value<QBrush>().color(); };
    const QColor selected(21, 140, 197);
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_A, Qt::ControlModifier);
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(background(r), selected);
        QCOMPARE(foreground(r), QColor(Qt::white));
    }
    clickRow(1);
    QCOMPARE(background(1), selected);
    for (int r : {0, 2}) {
        QCOMPARE(background(r), QColor(Qt::white));
        QCOMPARE(foreground(r), QColor(Qt::black));
    }
    // A copy of a row is the same kind of row, with its object and look.
    const std::unique_ptr<QListWidgetItem> copy(list()->item(1)->clone());
    QCOMPARE(copy->type(), list()->item(1)->type());
    QCOMPARE(objectOf(copy.get()), objectOf(list()->item(1)));
    QCOMPARE(copy->data(Qt::BackgroundRole).value<QBrush>().color(), selected);
}

// A row reads its object and kind without data() unless a value was set over them: then the value
// set is the one read, on the row and on its copy, as on a plain row.
void TestObjListWidget::valuesSetOverARowAreTheOnesRead()
{
    // These items are in no scene, as the row only stores their addresses. They are declared
    // before the rows, so they outlive them.
    QGraphicsRectItem a, b;
    // The arguments are object, kind and source. Until something is set over them, objectOf() and
    // kindOf() give back these values.
    const std::unique_ptr<QListWidgetItem> row(makeRow(&a, 3, 1));
    QCOMPARE(objectOf(row.get()), &a);
    QCOMPARE(kindOf(row.get()), 3);
    row->setData(ObjectRole, QVariant::fromValue<QGraphicsItem *>(&b));
    row->setData(KindRole, 18);
    QCOMPARE(objectOf(row.get()), &b);
    QCOMPARE(kindOf(row.get()), 18);
    // The copy has to carry the values that were set, not those the row was made with: it must
    // give b and 18, not a and 3.
    const std::unique_ptr<QListWidgetItem> copy(row->clone());
    QCOMPARE(objectOf(copy.get()), &b);
    QCOMPARE(kindOf(copy.get()), 18);
    // A plain QListWidgetItem was not made by makeRow(), so both readers have to find the values
    // under their roles.
    QListWidgetItem plain;
    plain.setData(ObjectRole, QVariant::fromValue<QGraphicsItem *>(&a));
    plain.setData(KindRole, 5);
    QCOMPARE(objectOf(&plain), &a);
    QCOMPARE(kindOf(&plain), 5);
}

// listsKind() also looks at the members of a permanent group. After grouping, the list has a
// single row of kind 18, yet the kind of the squares inside must still be reported. Kind 20 stands
// for one that is absent throughout.
void TestObjListWidget::listedKindsReachIntoKeptGroups()
{
    const Items items = build({1, 1});
    // The kind is asked of the core before grouping, while the square still has a row of its own.
    const int square = m_core->itemKind(items[0]);
    QVERIFY(m_panel->listsKind(square));
    QVERIFY(!m_panel->listsKind(20));
    group(items, true);
    m_panel->onGroupObj({});
    QCOMPARE(list()->count(), 1);
    QVERIFY(m_panel->listsKind(18));     // the group's row
    QVERIFY(m_panel->listsKind(square)); // its members
    QVERIFY(!m_panel->listsKind(20));
}

void TestObjListWidget::selectAllSendsTheFirstRowsLight()
{
    QFETCH(QList<int>, sources);
    QFETCH(QByteArray, command);
    connectBoard();
    build({1, 1});
    // Both objects have light 1 and only the rows are changed. "$DL=1" in the "blue first" case
    // can therefore come only from the first row's source, not from an object's light.
    for (int r = 0; r < sources.size(); ++r)
        list()->item(r)->setData(SourceRole, sources[r]);
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_A, Qt::ControlModifier);
    QTRY_VERIFY(lightCommands().contains(command));
    QCOMPARE(list()->selectedItems().size(), 2);
}

// Walks through what getLightSource() answers without a selection, for a temporary group without
// and with selected rows, and then what onSourceLight() may change. The steps build on each other,
// so their order matters.
void TestObjListWidget::lightSourceOfTheSelection()
{
    const Items items = build({0, 1});
    // With nothing selected the answer is 1, even though the first square is blue.
    QCOMPARE(m_panel->getLightSource(), 1);

    // A temporary group with no selected row.
    group(items, false);
    // The canvas keeps the temporary group while the list shows nothing selected, so no row can
    // decide the light and the answer is -1.
    list()->clearSelection();
    connectBoard();
    m_panel->updateScreenSource();
    QCOMPARE(m_panel->getLightSource(), -1);
    // The whole list is compared, so exactly one command may have been sent. The simulator was
    // connected after the grouping to keep earlier commands out of it.
    QTRY_COMPARE(lightCommands(), QList<QByteArray>{"$DL=0"});

    // Its topmost selected row decides and is reported.
    list()->item(0)->setSelected(true);
    list()->item(1)->setSelected(true);
    QSignalSpy light(m_panel.get(), &ObjListWidget::sendSourceLight);
    // The getter itself also emits sendSourceLight with the deciding row's object, which is why
    // one signal is expected right after this single call.
    QCOMPARE(m_panel->getLightSource(), 0);
    QCOMPARE(light.size(), 1);
    QCOMPARE(light.first().at(1).value<QGraphicsItem *>(), items[0]);

    // The mark panel switches the light of the selected rows; a permanent group's row keeps its value.
    m_panel->onSourceLight(1);
    QCOMPARE(rowSources(), (QList<int>{1, 1}));
    // Once the temporary group is gone and one shape is selected, switching to 0 must touch the
    // first row only: {1, 1} becomes {0, 1}.
    m_core->selectedUnGroup();
    m_core->setSelected(items[0], true);
    m_panel->onSourceLight(0);
    QCOMPARE(rowSources(), (QList<int>{0, 1}));
    QGraphicsItem *kept = group(items, true);
    m_panel->onGroupObj({});
    const int before = sourceOf(list()->item(0));
    m_core->setSelected(kept, true);
    // Sends a value that differs from the present one, 1 for 0 and 0 otherwise. A change that
    // wrongly got through to the group's row would then be visible.
    m_panel->onSourceLight(before == 0 ? 1 : 0);
    QCOMPARE(sourceOf(list()->item(0)), before);
}

// ---- rebuilds -----------------------------------------------------------------------------------

// Rows of an opened project are made without the full records: the records are the oracle.
void TestObjListWidget::openRowsTakeTheKindAndLightOfEachRecord()
{
    const Items s = build({0, 3, 1, 0, 1});
    // The members have lights 0 and 1, so this group's row must show 2. Light 3 on the second
    // square must show 1, and the delay added next shows 1 as well. That gives {0, 1, 1, 2, 1} for
    // the five rows.
    group({s[3], s[4]}, true);
    m_core->addDelayToScene(200);
    m_core->setSelected(nullptr, false);
    m_panel->onOpenProject();
    const auto records = m_core->allGraphicsItems();
    QCOMPARE(list()->count(), records.size());
    for (int r = 0; r < list()->count(); ++r) {
        const s_itemPropety &p = records.at(r).first();
        QCOMPARE(objectOf(list()->item(r)), records.at(r).firstKey());
        QCOMPARE(list()->item(r)->data(KindRole).toInt(), p.objType);
    }
    QCOMPARE(rowSources(), (QList<int>{0, 1, 1, 2, 1}));
    // The filled list is laid out: one row height apart, and the last row reachable by a click.
    const QRect first = list()->visualItemRect(list()->item(0));
    const QRect last = list()->visualItemRect(list()->item(4));
    QVERIFY(first.height() > 0);
    // From the top of row 0 to the top of row 4 there are four row heights. Rows that had not been
    // laid out would share a position or have no height.
    QCOMPARE(last.top() - first.top(), 4 * first.height());
    QCOMPARE(list()->itemAt(last.center()), list()->item(4));
}

// Enough shapes for the pool to make their rows: each row still stands for its own record, in
// the scene's order, with a group's mixed light among them.
void TestObjListWidget::openRowsOfManyObjectsAreTheirRecords()
{
    constexpr int kCount = 2500;
    QPainterPath square;
    square.addRect(0, 0, 50, 50);
    Items shapes;
    for (int k = 0; k < kCount; ++k) {
        QGraphicsItem *item = m_core->addScenePathItem(square, true);
        MARK_PARAM param = m_core->getBaseParam(item);
        // The lights run 0, 1, 2, 0, 1, 2 and so on, so neighbouring rows differ and a row matched
        // to the wrong record is noticed.
        param.light = k % 3 == 0 ? 0 : k % 3;
        m_core->setBaseParam(item, param);
        shapes << item;
    }
    group({shapes[1200], shapes[1201]}, true); // lights 0 and 1
    m_core->setSelected(nullptr, false);
    m_panel->onOpenProject();
    const auto records = m_core->allGraphicsItems();
    QCOMPARE(list()->count(), records.size());
    // Two shapes became one group: 2500 - 2 + 1 = 2499.
    QCOMPARE(records.size(), kCount - 1);
    int groups = 0;
    for (int r = 0; r < list()->count(); ++r) {
        const s_itemPropety &p = records.at(r).first();
        QCOMPARE(objectOf(list()->item(r)), records.at(r).firstKey());
        QCOMPARE(list()->item(r)->data(KindRole).toInt(), p.objType);
        if (p.objType == 18) {
            ++groups;
            QCOMPARE(sourceOf(list()->item(r)), 2);
        } else {
            // A light other than 0 gives source 1, so the shapes with light 2 show 1. Source 2 is
            // left to the mixed group.
            QCOMPARE(sourceOf(list()->item(r)), p.markParam.light == 0 ? 0 : 1);
        }
    }
    QCOMPARE(groups, 1);
}

void TestObjListWidget::largeOpenFillsOverTurnsAndFinishesBeforeAChangeOrALook_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("turns") << 0;
    QTest::newRow("scene change") << 1;
    QTest::newRow("list read") << 2;
    QTest::newRow("key on the list") << 3;
    QTest::newRow("new project") << 4;
    QTest::newRow("selection on the canvas") << 5;
}

// A large project is not listed at once: onOpenProject() returns with the list empty and filling()
// true. Each way either lets the rows come over turns, forces them to be finished, or drops them.
// Apart from the two cases that return early, the rows must then match the canvas records one by
// one.
void TestObjListWidget::largeOpenFillsOverTurnsAndFinishesBeforeAChangeOrALook()
{
    QFETCH(int, way);
    // Rows over several pool chunks, a project far smaller than the default sliced from.
    const int count = 3000;
    // The fill is sliced from two objects on, so 3000 shapes are enough to see it.
    m_panel->setSlicedFillFrom(2);
    QPainterPath square;
    square.addRect(0, 0, 5, 5);
    Items shapes;
    for (int k = 0; k < count; ++k)
        shapes << m_core->addScenePathItem(square, true);
    m_core->setSelected(nullptr, false);
    m_panel->onOpenProject();
    QVERIFY(m_panel->filling());
    QCOMPARE(list()->count(), 0);
    switch (way) {
    case 0:
        // Nothing but the event loop runs here, so the fill has to end by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!m_panel->filling(), 60000);
        break;
    case 1:
        // A change of the scene, one the list is not told of, finds the list filled as the scene
        // stood before it.
        m_core->removeSceneItem(shapes.at(7));
        QVERIFY(!m_panel->filling());
        QCOMPARE(list()->count(), count);
        return;
    case 2:
        // Reading the list through the panel must finish the fill first; otherwise the caller
        // would get a partial list.
        QCOMPARE(m_panel->getListObj().size(), count);
        break;
    case 3:
        QTest::keyClick(list(), Qt::Key_Down);
        break;
    case 4:
        // The pending fill must be dropped here and not finished, because its shapes leave with
        // the old canvas.
        m_core->newProject();
        m_panel->onNewProject();
        QVERIFY(!m_panel->filling());
        QCOMPARE(list()->count(), 0);
        return;
    case 5:
        // The rows take the canvas's selection once they are in, without being made in its turn.
        m_core->setSelected(shapes.at(5), true);
        // A selection on the canvas does not force the rows to be finished. It is applied once
        // they exist, so one row ends selected: the one for the sixth shape.
        QVERIFY(m_panel->filling());
        QVERIFY(waitUntil([&] { return !m_panel->filling(); }));
        QCOMPARE(list()->selectedItems().size(), 1);
        QCOMPARE(objectOf(list()->selectedItems().first()), shapes.at(5));
        break;
    }
    QVERIFY(!m_panel->filling());
    const auto records = m_core->allGraphicsItems();
    QCOMPARE(list()->count(), count);
    QCOMPARE(records.size(), count);
    for (int r = 0; r < list()->count(); ++r) {
        QCOMPARE(objectOf(list()->item(r)), records.at(r).firstKey());
        QCOMPARE(list()->item(r)->data(KindRole).toInt(), records.at(r).first().objType);
    }
    // The remembered order has to be complete after a sliced fill too, because later undo steps
    // arrange the rows by it.
    QCOMPARE(LastObjList, rowObjects());
}

void TestObjListWidget::saveAskedWhileTheRowsAreMadeSavesTheCanvasAsAsked_data()
{
    QTest::addColumn<int>("then");
    QTest::newRow("nothing") << 0;
    QTest::newRow("a change of the scene") << 1;
    QTest::newRow("a new project") << 2;
}

// A save asked for while a large list is still being made waits for the rows (the list is not
// finished in the asking turn) and writes every object in the rows' order; what comes after it
// lands after the save's document.
void TestObjListWidget::saveAskedWhileTheRowsAreMadeSavesTheCanvasAsAsked()
{
    if (!havePython())
        QSKIP("python3 reads the saved project");
    QFETCH(int, then);
    const int count = 3000;
    m_panel->setSlicedFillFrom(2);
    Items shapes;
    for (int k = 0; k < count; ++k) {
        QPainterPath square;
        // Widths repeat from 5 to 11. The shape at index 7 has width 5 + 7 % 7 = 5, so changing it
        // to 40 shows as a different width in the second save.
        square.addRect(0, 0, 5 + k % 7, 5);
        shapes << m_core->addScenePathItem(square, true);
    }
    m_core->setSelected(nullptr, false);
    m_panel->onOpenProject();
    QVERIFY(m_panel->filling());
    const QString path = TestEnvironment::root() + QStringLiteral("/asked.pty");
    QFile::remove(path);
    QSignalSpy saved(m_core, &Gravcore::projectSaved);
    m_panel->onFSaveProject(path);
    // Still filling right after the request: the save waits for the rows instead of finishing them
    // in this turn.
    QVERIFY(m_panel->filling());
    // The change and the new project come after the request but before the file is written. The
    // first file must nevertheless show the canvas as it was when the save was asked for.
    if (then == 1)
        m_core->setItemWH(shapes.at(7), 40, 5);
    if (then == 2)
        m_core->newProject();
    QVERIFY(waitUntil([&] { return !saved.isEmpty(); }));
    QVERIFY(saved.first().at(0).toBool());
    const QList<double> asked = savedWidths(path);
    // savedWidths() returns an empty list when the file cannot be read, so this check also catches
    // a broken save.
    QCOMPARE(asked.size(), count);
    if (then == 2)
        return;
    // The same list saved again once all has settled: the rows' order, with the change made since.
    const QString again = TestEnvironment::root() + QStringLiteral("/again.pty");
    m_panel->onFSaveProject(again);
    QVERIFY(waitUntil([&] { return saved.size() == 2; }));
    QVERIFY(saved.last().at(0).toBool());
    const QList<double> settled = savedWidths(again);
    QCOMPARE(settled.size(), count);
    qsizetype changed = 0;
    for (qsizetype i = 0; i < count; ++i)
        changed += asked.at(i) != settled.at(i);
    // The case number is also the expected count: 0 differences when nothing followed the save, 1
    // after the change. The new project case has returned already.
    QCOMPARE(changed, qsizetype(then));
}

// A group's source is worked out from its members: lights {0, 0} give 0, {0, 3} give 2 and {1, 1}
// give 1. The same values must come out whether the rows are made by an open, an undo or a redo.
void TestObjListWidget::groupRowSourcesSurviveOpenUndoAndRedo()
{
    const Items s = build({0, 0, 0, 3, 1, 1});
    group({s[0], s[1]}, true);
    group({s[2], s[3]}, true);
    group({s[4], s[5]}, true);
    m_core->setSelected(nullptr, false);
    m_panel->onOpenProject();
    QCOMPARE(rowSources(), (QList<int>{0, 2, 1}));
    QCOMPARE(LastObjList, rowObjects());

    m_stack->undo();
    m_panel->onUndo();
    // Undo takes back only the last grouping, so its two members return as rows of their own with
    // source 1 behind the two remaining groups.
    QCOMPARE(rowSources(), (QList<int>{0, 2, 1, 1}));
    m_stack->redo();
    m_panel->onRedo();
    QCOMPARE(rowSources(), (QList<int>{0, 2, 1}));
    for (int r = 0; r < list()->count(); ++r)
        QCOMPARE(list()->item(r)->data(KindRole).toInt(), 18);
}

// LastObjList is the order that rebuilt rows follow. After undo and redo the rows must keep the
// arrangement C, A, B instead of falling back to the canvas order, and the redone shape goes to
// the end.
void TestObjListWidget::undoRedoKeepsTheRememberedOrder()
{
    const Items items = build({1, 1, 1});
    clickRow(2);
    // The menu move changes the rows only. That is why the remembered order has to be changed
    // separately in the next step.
    list()->MovetoTheFirstOne();
    // A drop would have reordered LastObjList: do it the way a drop does.
    CustomListWidget::reorderLastObjListByObject({items[2]}, items[0]);
    QCOMPARE(rowObjects(), (Items{items[2], items[0], items[1]}));

    QGraphicsItem *added = addSquare(0);
    // The new shape gets its row through the panel, with kind, name, source and object. Undo then
    // has a row to remove and redo one to bring back.
    m_panel->InsertCustemItem(14, QString(), 0, added);
    m_core->setSelected(nullptr, false);
    m_stack->undo();
    m_panel->onUndo();
    QCOMPARE(rowObjects(), (Items{items[2], items[0], items[1]}));
    m_stack->redo();
    m_panel->onRedo();
    QCOMPARE(rowObjects(), (Items{items[2], items[0], items[1], added}));
    QCOMPARE(LastObjList, rowObjects());
}

void TestObjListWidget::newProjectForgetsTheRememberedOrder()
{
    build({1, 1});
    QCOMPARE(LastObjList.size(), 2);
    m_core->newProject();
    // The panel is told as well, as after a new project from the menu. Rows and remembered order
    // must both be empty, since both held pointers to shapes of the old canvas.
    m_panel->onNewProject();
    QCOMPARE(list()->count(), 0);
    QVERIFY(LastObjList.isEmpty());
}

// The list keeps bare pointers to the rows being dragged and to the row being renamed. Deleting a
// row or rebuilding the list has to clear them, or the next drop or rename would use a row that no
// longer exists.
void TestObjListWidget::rebuildAndRemovalDropKeptRowPointers()
{
    build({1, 1, 1});
    clickRow(0);
    clickRow(1, Qt::ControlModifier);
    QCOMPARE(list()->dragItems().size(), 2);
    QListWidgetItem *row1 = list()->item(1);
    // Removing a row drops it from the drag rows and from the rename target.
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, list()->visualItemRect(row1).center());
    // takeItem() hands the row over to the caller, so it has to be deleted here.
    delete list()->takeItem(1);
    QCOMPARE(list()->dragItems(), QList<QListWidgetItem *>{list()->item(0)});
    QCOMPARE(list()->renameTarget(), nullptr);
    m_panel->onOpenProject();
    QVERIFY(list()->dragItems().isEmpty());
    // The double click opened a rename dialog that belongs to the list and is not modal for the
    // test. It is closed so that it does not stay open.
    for (auto *dialog : list()->findChildren<GeneralSettingWidget *>())
        dialog->close();
}

void TestObjListWidget::rowsGoWithTheCanvasTheyShow_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("new project") << false;
    QTest::newRow("open replacing the canvas") << true;
}

// The items of a replaced canvas die with it (those the history held too): their rows and the
// remembered order go before them, whoever asked for the new canvas and whether or not the list
// is told of the open once it has ended.
void TestObjListWidget::rowsGoWithTheCanvasTheyShow()
{
    QFETCH(bool, open);
    const QString path = TestEnvironment::root() + QStringLiteral("/replacing.pty");
    build({1, 0});
    QSignalSpy saved(m_core, &Gravcore::projectSaved);
    QVERIFY(m_core->saveProject(path, m_panel->getListItmes()));
    QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 20000);
    QVERIFY(saved.first().at(0).toBool());
    // Adds to the two squares already there, which makes five rows, while the saved file holds two
    // shapes.
    build({1, 0, 1});
    QCOMPARE(list()->count(), 5);
    // One shape only the history holds: its row has gone, the remembered order still names it.
    clickRow(4);
    m_panel->onDeleteObj(m_core->selectedItems().firstKey());
    QCOMPARE(list()->count(), 4);
    QCOMPARE(LastObjList.size(), 5);

    // -1 means that the signal has not come. It cannot be confused with 0, the count that is
    // expected.
    qsizetype rowsWhenOpened = -1;
    if (open) {
        QSignalSpy opened(m_core, &Gravcore::projectOpened);
        // The rows are counted inside the signal, because the old ones must be gone by the time
        // the open ends and not just some time after it. The connection works once, as the lambda
        // writes to a local variable.
        connect(
            m_core, &Gravcore::projectOpened, this, [&] { rowsWhenOpened = list()->count(); }, Qt::SingleShotConnection);
        QVERIFY(m_core->openProject(path));
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 20000);
        QVERIFY(opened.first().at(0).toBool());
        QCOMPARE(rowsWhenOpened, 0);
    } else {
        m_core->newProject();
    }
    QCOMPARE(list()->count(), 0);
    QVERIFY(LastObjList.isEmpty());
    QVERIFY(!m_panel->filling());
    // A rebuild (an undo's, say) and what reads the rows meet the new canvas's shapes only.
    m_panel->updateObjList();
    QCOMPARE(rowObjects(), m_core->topLevelObjects());
    // After the open, the two shapes from the file; after a new project, none. A pointer left over
    // from the old five would show up as an extra row.
    QCOMPARE(rowObjects().size(), open ? 2 : 0);
    for (int r = 0; r < list()->count(); ++r)
        QCOMPARE(m_core->getItemPropety(objectOf(list()->item(r))).objType, kindOf(list()->item(r)));
}

// ---- reordering ---------------------------------------------------------------------------------

void TestObjListWidget::dropReordersRowsAndRememberedOrder_data()
{
    QTest::addColumn<QList<int>>("dragged");
    QTest::addColumn<int>("onto");      // row under the drop, -1 below the last row
    QTest::addColumn<bool>("lowerHalf");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("B,D on C's upper half") << QList<int>{1, 3} << 2 << false << QList<int>{0, 1, 3, 2, 4};
    QTest::newRow("B,D on E's lower half") << QList<int>{1, 3} << 4 << true << QList<int>{0, 2, 4, 1, 3};
    QTest::newRow("B,D on D's upper half") << QList<int>{1, 3} << 3 << false << QList<int>{0, 2, 1, 3, 4};
    QTest::newRow("E on A's upper half") << QList<int>{4} << 0 << false << QList<int>{4, 0, 1, 2, 3};
    QTest::newRow("A below the last row") << QList<int>{0} << -1 << false << QList<int>{1, 2, 3, 4, 0};
}

void TestObjListWidget::dropReordersRowsAndRememberedOrder()
{
    QFETCH(QList<int>, dragged);
    QFETCH(int, onto);
    QFETCH(bool, lowerHalf);
    QFETCH(QList<int>, order);
    const Items items = build({1, 1, 1, 1, 1});
    for (int i = 0; i < dragged.size(); ++i)
        clickRow(dragged[i], i ? Qt::ControlModifier : Qt::NoModifier);
    QPoint at;
    if (onto < 0) {
        const QRect last = list()->visualItemRect(list()->item(4));
        // 20 px under the last row there is no item, which has to count as the end of the list.
        at = QPoint(last.center().x(), last.bottom() + 20);
    } else {
        const QRect r = list()->visualItemRect(list()->item(onto));
        // Two pixels inside the edge: clearly in the wanted half and still on the same row.
        at = QPoint(r.center().x(), lowerHalf ? r.bottom() - 2 : r.top() + 2);
    }
    dropAt(list(), at);

    Items expected;
    for (int i : order)
        expected << items[i];
    QCOMPARE(rowObjects(), expected);
    // A drop changes the remembered order along with the rows, unlike the menu moves tested
    // further down.
    QCOMPARE(LastObjList, expected);
    QCOMPARE(list()->selectedItems().size(), dragged.size());
    for (QListWidgetItem *row : list()->selectedItems())
        QVERIFY(dragged.contains(items.indexOf(objectOf(row))));
    // The scene is not reordered.
    QCOMPARE(m_core->getGraphicsItems().size(), 5);
    // The order of the rows is separate from the canvas, so its first object is still the first
    // square drawn.
    QCOMPARE(m_core->getGraphicsItems().first(), items[0]);
}

void TestObjListWidget::dropAfterARowWasDeletedMovesByIdentity()
{
    // Dropping by row numbers moved the wrong entries once a row had gone from the list only.
    const Items items = build({1, 1, 1, 1, 1});
    clickRow(2);
    list()->DeleteObj();
    QCOMPARE(LastObjList.size(), 5);
    clickRow(0);
    const QRect r = list()->visualItemRect(list()->item(3));
    dropAt(list(), QPoint(r.center().x(), r.top() + 2));
    QCOMPARE(rowObjects(), (Items{items[1], items[3], items[0], items[4]}));
    QCOMPARE(LastObjList, (Items{items[1], items[2], items[3], items[0], items[4]}));

    // Nothing is undone on the stack; the call only rebuilds the rows from the remembered order.
    // The deleted C is still named there and must not get a row.
    m_panel->onUndo();
    QCOMPARE(rowObjects(), (Items{items[1], items[3], items[0], items[4]}));
}

// The selected rows are gathered into one block that moves by one place. B and D up start at row
// 0, above A. B and D down end behind E, the row after the lower of the two. A and C up cannot go
// higher, so they are only gathered. D and E down are already at the end and stay.
void TestObjListWidget::menuMovesGatherTheSelectionAndLeaveTheRememberedOrder_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("B down") << "MoveDownwards" << QList<int>{1} << QList<int>{0, 2, 1, 3, 4};
    QTest::newRow("B,D up") << "MoveUpwards" << QList<int>{1, 3} << QList<int>{1, 3, 0, 2, 4};
    QTest::newRow("B,D down") << "MoveDownwards" << QList<int>{1, 3} << QList<int>{0, 2, 4, 1, 3};
    QTest::newRow("A,C up") << "MoveUpwards" << QList<int>{0, 2} << QList<int>{0, 2, 1, 3, 4};
    QTest::newRow("D,E down") << "MoveDownwards" << QList<int>{3, 4} << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("A,C to the last") << "MovetoTheLastOne" << QList<int>{0, 2} << QList<int>{1, 3, 4, 0, 2};
    QTest::newRow("D,E to the first") << "MovetoTheFirstOne" << QList<int>{3, 4} << QList<int>{3, 4, 0, 1, 2};
    QTest::newRow("nothing selected") << "MoveUpwards" << QList<int>{} << QList<int>{0, 1, 2, 3, 4};
}

void TestObjListWidget::menuMovesGatherTheSelectionAndLeaveTheRememberedOrder()
{
    QFETCH(QString, move);
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, order);
    const Items items = build({1, 1, 1, 1, 1});
    for (int i = 0; i < selected.size(); ++i)
        clickRow(selected[i], i ? Qt::ControlModifier : Qt::NoModifier);
    // Calls the slot by the name in the data row. A misspelt or missing slot returns false and
    // fails here instead of passing as a move that did nothing.
    QVERIFY(QMetaObject::invokeMethod(list(), move.toLatin1().constData()));
    Items expected;
    for (int i : order)
        expected << items[i];
    QCOMPARE(rowObjects(), expected);
    // The remembered order still is the creation order: only a drop changes it.
    QCOMPARE(LastObjList, items);
    QCOMPARE(list()->selectedItems().size(), selected.size());
}

void TestObjListWidget::rowNumberReorderRefusesInvalidTargets()
{
    const Items items = build({1, 1, 1, 1, 1});
    // Rows 1 and 3 go before row 2. Without them 0, 2, 4 remain, and the target drops from 2 to 1
    // because one moved row was above it, which gives 0, 1, 3, 2, 4.
    CustomListWidget::reorderLastObjList({1, 3}, 2);
    QCOMPARE(LastObjList, (Items{items[0], items[1], items[3], items[2], items[4]}));
    const Items before = LastObjList;
    // With five entries a target may be at most 5. A target of 6, the source rows 5 and -1, and an
    // empty list of rows must each leave the order as it is.
    CustomListWidget::reorderLastObjList({1}, 6);
    CustomListWidget::reorderLastObjList({5}, 0);
    CustomListWidget::reorderLastObjList({-1}, 0);
    CustomListWidget::reorderLastObjList({}, 0);
    QCOMPARE(LastObjList, before);

    const QRect r = list()->visualItemRect(list()->item(1));
    // The top pixel of row 1 gives 1, and the middle already counts as the lower half and gives 2.
    // Without an item under the point the answer is the number of rows, 5.
    QCOMPARE(list()->calculateTargetRow(QPoint(5, r.top()), list()->item(1)), 1);
    QCOMPARE(list()->calculateTargetRow(QPoint(5, (r.top() + r.bottom()) / 2), list()->item(1)), 2);
    QCOMPARE(list()->calculateTargetRow(QPoint(5, 1000), nullptr), 5);
}

// A drag begins when the horizontal and vertical distances add up to at least 5, and the scroll
// timer starts when the pointer is then less than 10 px from the top. 3 + 2 = 5 is enough, 4 + 0
// is not. The first two cases both move 3 + 5 = 8 and differ only in ending at 9 or at 10.
void TestObjListWidget::dragStartsOnlyFromFivePixelsAndEdgesStartTheScrollTimer_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<bool>("timer");
    // Pressed on empty space (nothing to drag), so no drag runs and only the timer rule shows.
    QTest::newRow("9 px below the top edge") << QPoint(40, 14) << QPoint(43, 9) << true;
    QTest::newRow("10 px below the top edge") << QPoint(40, 15) << QPoint(43, 10) << false;
    QTest::newRow("4 across is not a drag") << QPoint(40, 5) << QPoint(44, 5) << false;
    QTest::newRow("3 across 2 down is") << QPoint(40, 5) << QPoint(43, 7) << true;
}

void TestObjListWidget::dragStartsOnlyFromFivePixelsAndEdgesStartTheScrollTimer()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, move);
    QFETCH(bool, timer);
    // No rows: every point is empty space. Points are list coordinates; the viewport sits inside the frame.
    const QPoint offset = list()->viewport()->mapTo(list(), QPoint(0, 0));
    QTest::mousePress(list()->viewport(), Qt::LeftButton, Qt::NoModifier, press - offset);
    QVERIFY(list()->isDragging());
    // The event is built by hand so that it says a button is held without a button having caused
    // it, as in a real drag.
    QMouseEvent moveEvent(QEvent::MouseMove, QPointF(move - offset), list()->viewport()->mapToGlobal(QPointF(move - offset)),
                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list()->viewport(), &moveEvent);
    QCOMPARE(list()->autoScrollTimer()->isActive(), timer);
    QTest::mouseRelease(list()->viewport(), Qt::LeftButton, Qt::NoModifier, move - offset);
    QVERIFY(!list()->autoScrollTimer()->isActive());
    QVERIFY(!list()->isDragging());
}

// While the button is held, the wheel moves the bar by the raw angle delta of 120 units instead of
// the usual number of lines, so a wheel turn during a drag scrolls by an exact amount.
void TestObjListWidget::wheelScrollsByTheRawDeltaWhileDragging()
{
    QList<int> lights(200, 1);
    build(lights);
    // The bar has to count pixels here; with one unit for each row, 1000 would be beyond the end
    // of 200 rows.
    list()->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QScrollBar *bar = list()->verticalScrollBar();
    bar->setValue(1000);
    // 1000 / 27 + 2 gives row 39, so the press lands on a row and starts the dragging state.
    const QPoint at = list()->visualItemRect(list()->item(bar->value() / 27 + 2)).center();
    QTest::mousePress(list()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    const int before = bar->value();
    QWheelEvent wheel(QPointF(at), list()->viewport()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120), Qt::LeftButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list()->viewport(), &wheel);
    QCOMPARE(bar->value(), before - 120);
    QTest::mouseRelease(list()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// Calls the timer's slot directly instead of waiting for ticks. Each call reads the real cursor
// position and scrolls by one unit near the top or bottom edge, as long as the button is held.
void TestObjListWidget::autoScrollStepsNearTheEdgesWhileTheButtonIsHeld()
{
    build(QList<int>(60, 1));
    // Forces the layout, because the scroll bar has no range to move in before the rows are
    // measured.
    list()->doItemsLayout();
    QCoreApplication::processEvents();
    QScrollBar *bar = list()->verticalScrollBar();
    QVERIFY(bar->maximum() > 20);
    bar->setValue(10);
    const QPoint at = list()->visualItemRect(list()->item(bar->value() + 2)).center();
    QTest::mousePress(list()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCursor::setPos(list()->mapToGlobal(QPoint(40, 9)));
    // Some platforms do not let a program place the cursor. The slot would then read another
    // position and the values below would mean nothing.
    if (list()->mapFromGlobal(QCursor::pos()) != QPoint(40, 9))
        QSKIP("the platform does not move the cursor");
    list()->onAutoScrollTimeout();
    // At 9 px from the top the bar steps from 10 to 9. At 10 px, just outside the edge zone, it
    // stays at 9. At 5 px from the bottom it goes back to 10.
    QCOMPARE(bar->value(), 9);
    QCursor::setPos(list()->mapToGlobal(QPoint(40, 10)));
    list()->onAutoScrollTimeout();
    QCOMPARE(bar->value(), 9);
    QCursor::setPos(list()->mapToGlobal(QPoint(40, list()->height() - 5)));
    list()->onAutoScrollTimeout();
    QCOMPARE(bar->value(), 10);
    // At the bottom the last row is fully visible: the timer stops instead of scrolling.
    bar->setValue(bar->maximum());
    // The timer is started by hand so that the test can see the slot stop it.
    list()->autoScrollTimer()->start();
    list()->onAutoScrollTimeout();
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(!list()->autoScrollTimer()->isActive());
    QTest::mouseRelease(list()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // Released: a tick only stops the timer.
    list()->autoScrollTimer()->start();
    const int value = bar->value();
    // The cursor is in the top zone again, so the unchanged bar is due to the released button and
    // not to the position.
    QCursor::setPos(list()->mapToGlobal(QPoint(40, 2)));
    list()->onAutoScrollTimeout();
    QCOMPARE(bar->value(), value);
    QVERIFY(!list()->autoScrollTimer()->isActive());
}

// ---- lists for others ---------------------------------------------------------------------------

QList<double> TestObjListWidget::savedWidths(const QString &path, QJsonArray *raw)
{
    // Runs a Python helper that prints the project's objects as a JSON array and takes the width
    // of each entry. A timeout or an error code gives an empty list and leaves raw untouched, so
    // callers compare the size first.
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {TestEnvironment::sourcePath(QStringLiteral("support/pty_prj.py")), path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QJsonArray top = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    if (raw)
        *raw = top;
    QList<double> widths;
    for (const QJsonValue &v : top)
        widths << v.toObject().value("width").toString().toDouble();
    return widths;
}

// The saver wrote the scene's stacking order, so a reordered list was lost on saving.
void TestObjListWidget::savedOrderIsTheRowOrder()
{
    if (!havePython())
        QSKIP("python3 reads the saved project");
    const Items items = build({1, 1, 1, 1});
    // Rows: D, B, C, A; B and C selected together as a temporary group.
    clickRow(3);
    list()->MovetoTheFirstOne();
    clickRow(1);
    list()->MovetoTheLastOne();
    QCOMPARE(rowObjects(), (Items{items[3], items[1], items[2], items[0]}));
    clickRow(1);
    clickRow(2, Qt::ControlModifier);
    QCOMPARE(m_core->selectedItems().first().objType, 18);

    const QString path = TestEnvironment::root() + QStringLiteral("/order.pty");
    QSignalSpy saved(m_core, &Gravcore::projectSaved);
    QSignalSpy named(m_panel.get(), &ObjListWidget::sendProjectName);
    m_panel->onFSaveProject(path);
    QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 20000);
    QVERIFY(saved.first().at(0).toBool());
    QCOMPARE(named.size(), 1);

    QJsonArray raw;
    const QList<double> widths = savedWidths(path, &raw);
    // D (400), then the temporary group once with B and C inside it, then A (100).
    QCOMPARE(widths.size(), 3);
    QCOMPARE(widths.at(0), 400.0);
    QCOMPARE(widths.at(2), 100.0);
    const QJsonObject group = raw.at(1).toObject();
    QCOMPARE(group.value("tag").toString(), QStringLiteral("group"));
    // "0" marks the group as temporary: it was there only because B and C were selected when the
    // file was saved.
    QCOMPARE(group.value("keep").toString(), QStringLiteral("0"));
    // A set, because the order inside the temporary group is not part of what is tested.
    QSet<QString> inside;
    for (const QJsonValue &c : group.value("children").toArray())
        inside.insert(c.toObject().value("width").toString());
    QCOMPARE(inside, (QSet<QString>{"200", "300"}));
}

// Some lists given to other parts open a permanent group into its members and others keep it
// whole: getAllItems() and getSelectedItem() open it, getListObj() does not. Row order is kept in
// each case, so the group's members stand where its row is.
void TestObjListWidget::objectListsOpenPermanentGroups()
{
    const Items s = build({1, 1, 1});
    QGraphicsItem *g = group({s[0], s[1]}, true);
    m_core->setSelected(nullptr, false);
    m_panel->onOpenProject();
    QCOMPARE(rowObjects(), (Items{s[2], g}));
    QVERIFY(m_panel->getSelectedItem().isEmpty());
    QCOMPARE(m_panel->getFirstSelectedObj(), nullptr);
    const Items members = m_core->getGroupSingleItems(g);
    QCOMPARE(QSet<QGraphicsItem *>(members.cbegin(), members.cend()), (QSet<QGraphicsItem *>{s[0], s[1]}));
    // The single shape has row 0, so it comes before the members of the group in row 1.
    QCOMPARE(m_panel->getAllItems(), Items{s[2]} + members);
    QCOMPARE(m_panel->getListObj(), (Items{s[2], g}));
    list()->item(1)->setSelected(true);
    QCOMPARE(m_panel->getSelectedItem(), members);
    // For a selected group the first object is its first member. Once the row above is selected
    // too, the topmost row decides and the single shape is returned.
    QCOMPARE(m_panel->getFirstSelectedObj(), members.first());
    list()->item(0)->setSelected(true);
    QCOMPARE(m_panel->getFirstSelectedObj(), s[2]);
    QCOMPARE(m_panel->getSelectedItem(), Items{s[2]} + members);
}

// ---- saving -------------------------------------------------------------------------------------

void TestObjListWidget::saveAsStoresTheNameOnlyAfterASuccessfulSave()
{
    // The target folder does not exist yet and must be made on the way. The name is announced and
    // stored only when the save reports success, so directly after the call no name signal may
    // have been sent.
    build({1});
    const QString path = TestEnvironment::root() + QStringLiteral("/new/folder/job.pty");
    QSignalSpy named(m_panel.get(), &ObjListWidget::sendProjectName);
    QSignalSpy saved(m_core, &Gravcore::projectSaved);
    m_panel->saveProjectAs(path);
    QCOMPARE(named.size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 20000);
    QVERIFY(saved.first().at(0).toBool());
    QCOMPARE(named.size(), 1);
    QCOMPARE(named.first().at(0).toString(), path);
    QCOMPARE(m_settings->Get("System", "LastProjectName").toString(), QStringLiteral("job.pty"));
    QVERIFY(QFileInfo(path).size() > 0);

    // Saving again over it: the existing project is not emptied by the writability test.
    const qint64 size = QFileInfo(path).size();
    m_panel->saveProjectAs(path);
    // Read directly after the call, before the second save has reported its end: the old project
    // must still have its full size, so testing for write access must not empty it.
    QCOMPARE(QFileInfo(path).size(), size);
    QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 2, 20000);
    QCOMPARE(named.size(), 2);

    // Cancelled dialog: nothing happens.
    ModalAnswer cancel;
    cancel.arm();
    // The empty path makes the helper reject the dialog. The two earlier names stay the only ones
    // announced.
    m_panel->onSaveProject();
    QCOMPARE(named.size(), 2);
}

void TestObjListWidget::saveAsStartsInAFolderThatExists_data()
{
    QTest::addColumn<bool>("documents");
    QTest::newRow("documents folder") << true;
    QTest::newRow("no documents folder") << false;
}

// The save dialog shows a folder that exists and offers no file name; without a documents folder
// it was the home folder with "Documents" as the name.
void TestObjListWidget::saveAsStartsInAFolderThatExists()
{
    QFETCH(bool, documents);
    const QString folder = QDir::homePath() + QStringLiteral("/Documents");
    QDir(folder).removeRecursively();
    if (documents)
        QVERIFY(QDir().mkpath(folder));
    // Made before the dialog is asked for, since it records the folder and the file name with
    // which the dialog comes up.
    FileDialogLook look;
    m_panel->onSaveProject();
    QCOMPARE(look.folder, documents ? folder : QDir::homePath());
    QCOMPARE(look.offered, QString());
    QDir(folder).removeRecursively();
}

// A name typed without ".pty" gave a file that the open dialog does not list and the loader refused.
void TestObjListWidget::nameTypedWithoutSuffixSavesAProjectThatReopens()
{
    build({1, 0});
    const QString typed = TestEnvironment::root() + QStringLiteral("/typed/job");
    QSignalSpy named(m_panel.get(), &ObjListWidget::sendProjectName);
    QSignalSpy saved(m_core, &Gravcore::projectSaved);
    m_panel->saveProjectAs(typed);
    QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 20000);
    QVERIFY(saved.first().at(0).toBool());
    const QString path = typed + QStringLiteral(".pty");
    QCOMPARE(named.first().at(0).toString(), path);
    QVERIFY(QFileInfo(path).size() > 0);
    // The project must exist under the completed name alone, with no second file under the name as
    // typed.
    QVERIFY(!QFileInfo::exists(typed));
    QCOMPARE(m_settings->Get("System", "LastProjectName").toString(), QStringLiteral("job.pty"));

    // The canvas is emptied first, so the two shapes counted at the end can only come from the
    // file.
    m_core->newProject();
    QSignalSpy opened(m_core, &Gravcore::projectOpened);
    QVERIFY(m_core->openProject(path));
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 20000);
    QVERIFY(opened.first().at(0).toBool());
    QCOMPARE(m_core->getGraphicsItems().size(), 2);
}

// The expected text is the title and the beginning of the message, joined by "|" as ModalAnswer
// stores them. Only the beginning is compared, because the path that follows in the second kind
// depends on the test folder.
void TestObjListWidget::saveAsFailuresKeepThePreviousProject_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("message");
    QTest::newRow("folder cannot be made") << "under a file" << false << QStringLiteral("保存失败|无法创建目标目录。");
    QTest::newRow("path is a folder") << "folder" << false << QStringLiteral("保存失败|无法写入文件：");
    // Both boxes used to stay Chinese in every language.
    QTest::newRow("folder cannot be made, English") << "under a file" << true
                                                    << QStringLiteral("Save failed|Cannot create the target folder.");
    QTest::newRow("path is a folder, English") << "folder" << true << QStringLiteral("Save failed|Cannot write the file:");
}

void TestObjListWidget::saveAsFailuresKeepThePreviousProject()
{
    QFETCH(QString, kind);
    QFETCH(bool, english);
    QFETCH(QString, message);
    QTranslator translator;
    if (english) {
        QVERIFY(translator.load(QStringLiteral(":/image/Language/Language_en.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    // A failed check returns from the test at once. The guard still removes the translator then,
    // and as it is declared after the translator it runs before the translator is destroyed.
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    build({1});
    m_settings->Set("System", "LastProjectName", "previous.pty");
    // A plain file stands where a folder would be needed, so "blocker/sub" cannot be made. In the
    // other case a folder already has the project's own name, so it cannot be opened for writing.
    const QString blocker = TestEnvironment::root() + QStringLiteral("/blocker");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep");
    file.close();
    const QString path = kind == "folder" ? TestEnvironment::root() + QStringLiteral("/adir.pty")
                                          : blocker + QStringLiteral("/sub/job.pty");
    if (kind == "folder")
        QVERIFY(QDir().mkpath(path));
    QSignalSpy named(m_panel.get(), &ObjListWidget::sendProjectName);
    ModalAnswer answer;
    // Armed before the save, because the message box may block inside saveProjectAs() until it is
    // answered.
    answer.arm();
    m_panel->saveProjectAs(path);
    QTRY_COMPARE(answer.messages.size(), 1);
    QVERIFY2(answer.messages.first().startsWith(message), qPrintable(answer.messages.first()));
    QCOMPARE(named.size(), 0);
    // A failed save must leave the stored name, the name signal and the file that stood in the way
    // as they were.
    QCOMPARE(m_settings->Get("System", "LastProjectName").toString(), QStringLiteral("previous.pty"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep"));
}

// ---- editing follow-ups -------------------------------------------------------------------------

void TestObjListWidget::deletingTheLastShapeReportsAnEmptyScene()
{
    const Items items = build({1, 1});
    QSignalSpy empty(m_panel.get(), &ObjListWidget::sendDelateAll);
    clickRow(0);
    // One square remains, so the signal for an empty scene must not come yet; it is due exactly
    // once, after the second delete.
    m_panel->onDeleteObj(items[0]);
    QCOMPARE(rowObjects(), Items{items[1]});
    QCOMPARE(empty.size(), 0);
    m_core->setSelected(items[1], true);
    // The object's own row goes even when no row shows it selected.
    list()->clearSelection();
    m_panel->onDeleteObj(items[1]);
    QCOMPARE(list()->count(), 0);
    QCOMPARE(empty.size(), 1);
}

// Members with different lights give 2, and so does a row that already shows 2. Otherwise the
// topmost row's source decides, even against the objects: two red shapes with row sources {0, 1}
// give 0.
void TestObjListWidget::groupingGivesTheGroupRowItsSource_data()
{
    QTest::addColumn<QList<int>>("lights");
    QTest::addColumn<QList<int>>("rowSources");
    QTest::addColumn<int>("expected");
    QTest::newRow("blue and red") << QList<int>{0, 1} << QList<int>{0, 1} << 2;
    QTest::newRow("red and red: topmost row") << QList<int>{1, 1} << QList<int>{1, 0} << 1;
    QTest::newRow("red and red: topmost row blue") << QList<int>{1, 1} << QList<int>{0, 1} << 0;
    QTest::newRow("a row already both") << QList<int>{1, 1} << QList<int>{1, 2} << 2;
    QTest::newRow("blue and blue") << QList<int>{0, 0} << QList<int>{0, 0} << 0;
}

void TestObjListWidget::groupingGivesTheGroupRowItsSource()
{
    QFETCH(QList<int>, lights);
    QFETCH(QList<int>, rowSources);
    QFETCH(int, expected);
    // A third square stays outside the group. It shows that the group's row goes behind the
    // remaining rows and that only the grouped rows are removed.
    const Items items = build(lights + QList<int>{1});
    // Only the first two rows are changed, after build(), so that the sources of the rows can
    // differ from the lights of the objects.
    for (int r = 0; r < rowSources.size(); ++r)
        list()->item(r)->setData(SourceRole, rowSources[r]);
    QGraphicsItem *g = group({items[0], items[1]}, true);
    m_panel->onGroupObj({});
    QCOMPARE(rowObjects(), (Items{items[2], g}));
    QCOMPARE(sourceOf(list()->item(1)), expected);
    QCOMPARE(m_panel->lightSource(), expected);
    QVERIFY(list()->item(1)->isSelected());
    QCOMPARE(list()->item(1)->data(KindRole).toInt(), 18);
}

void TestObjListWidget::ungroupGivesEveryMemberARow()
{
    const Items s = build({0, 1, 1});
    QGraphicsItem *g = group({s[0], s[1]}, true);
    m_core->setSelected(nullptr, false);
    m_panel->onOpenProject();
    m_core->setSelected(g, true);
    // The core takes the group apart first. The panel then gets the old group pointer to find the
    // row it has to replace.
    m_core->sceneItemUnGroup();
    m_panel->onDisGroupObj(g);
    const Items rows = rowObjects();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.first(), s[2]);
    // The order of the two members is left open; only the shape that was never grouped has a fixed
    // place, in row 0.
    QCOMPARE(QSet<QGraphicsItem *>(rows.cbegin() + 1, rows.cend()), (QSet<QGraphicsItem *>{s[0], s[1]}));
    QCOMPARE(list()->selectedItems().size(), 2);
    QCOMPARE(selectionSet(), (QSet<QGraphicsItem *>{s[0], s[1]}));
    QCOMPARE(sourceOf(list()->item(rows.indexOf(s[0]))), 0);
}

void TestObjListWidget::combineRowTakesTheLightOfTheTopmostRow_data()
{
    QTest::addColumn<QList<int>>("lights");
    QTest::addColumn<int>("light");
    QTest::newRow("blue and red: topmost") << QList<int>{0, 1} << 0;
    QTest::newRow("red and blue: topmost") << QList<int>{1, 0} << 1;
    QTest::newRow("blue and blue") << QList<int>{0, 0} << 0;
    QTest::newRow("red values 1 and 3") << QList<int>{1, 3} << 1;
}

void TestObjListWidget::combineRowTakesTheLightOfTheTopmostRow()
{
    QFETCH(QList<int>, lights);
    QFETCH(int, light);
    const Items items = build(lights + QList<int>{1});
    QSignalSpy update(m_panel.get(), &ObjListWidget::sendUpdateMarkWidget);
    group({items[0], items[1]}, false);
    // The temporary group remains selected on the canvas while no row is. The light must then
    // still come from the topmost of the combined rows.
    list()->clearSelection();
    m_core->sceneItemToComile();
    // Combining leaves the new object selected, which is how the test gets hold of it.
    QGraphicsItem *combined = m_core->selectedItems().firstKey();
    m_panel->onCombineObj({});
    QCOMPARE(rowObjects(), (Items{items[2], combined}));
    QCOMPARE(m_core->getBaseParam(combined).light, light);
    QCOMPARE(sourceOf(list()->item(1)), light);
    // No selected row: the combined object goes to the default layer.
    QCOMPARE(m_core->getItemPropety(combined).layer, QStringLiteral("258"));
    QCOMPARE(update.size(), 1);
}

void TestObjListWidget::splitPiecesTakeTheObjectsRow()
{
    Items items = build({1, 1, 1, 1, 1});
    QPainterPath three;
    for (int i = 0; i < 3; ++i)
        three.addRect(i * 300, 0, 200, 200);
    QGraphicsItem *combined = m_core->addScenePathItem(three, true);
    m_core->setSelected(nullptr, false);
    m_panel->onOpenProject();
    list()->MovetoTheLastOne();
    clickRow(5);
    QCOMPARE(sceneSelection(), Items{combined});
    // Move it to row 4.
    list()->MoveUpwards();
    QCOMPARE(objectOf(list()->item(4)), combined);
    m_core->setSelected(combined, true);
    m_panel->onDisCombineObj();
    // Five squares and three pieces make eight rows. The pieces take rows 4 to 6 and push the last
    // square to row 7.
    QCOMPARE(list()->count(), 8);
    QCOMPARE(objectOf(list()->item(0)), items[0]);
    QCOMPARE(objectOf(list()->item(7)), items[4]);
    QSet<QGraphicsItem *> pieces;
    for (int r = 4; r <= 6; ++r) {
        QCOMPARE(list()->item(r)->data(KindRole).toInt(), 14);
        QVERIFY(list()->item(r)->isSelected());
        pieces.insert(objectOf(list()->item(r)));
    }
    QVERIFY(!pieces.contains(combined));
    QCOMPARE(selectionSet(), pieces);
    QCOMPARE(m_core->selectedItems().first().objType, 18);
}

// There is nothing to split in a square with a single outline, so the same object must keep its
// row instead of being replaced by a copy.
void TestObjListWidget::splitOfAShapeWithOneOutlineKeepsItsRow()
{
    const Items items = build({1, 1});
    m_core->setSelected(items[1], true);
    m_panel->onDisCombineObj();
    QCOMPARE(rowObjects(), items);
}

// A single pasted object gets an unselected row, while several pasted together get selected rows.
// In both cases the rows are added at the end and take the light of the object they were copied
// from.
void TestObjListWidget::pasteAddsRowsForThePastedObjects()
{
    const Items items = build({0, 1});
    m_core->setSelected(items[0], true);
    m_core->itemCopy();
    m_core->itemPaste(nullptr);
    m_panel->onPasteObj();
    QCOMPARE(list()->count(), 3);
    QGraphicsItem *single = objectOf(list()->item(2));
    QVERIFY(!items.contains(single));
    QCOMPARE(sourceOf(list()->item(2)), 0);
    QVERIFY(!list()->item(2)->isSelected());

    group(items, false);
    m_core->itemCopy();
    m_core->itemPaste(nullptr);
    m_panel->onPasteObj();
    QCOMPARE(list()->count(), 5);
    QCOMPARE(list()->selectedItems().size(), 2);
    QList<int> pasted{sourceOf(list()->item(3)), sourceOf(list()->item(4))};
    // Sorted, because the order of the two pasted rows is not fixed; what counts is that one is
    // blue and one is not.
    std::sort(pasted.begin(), pasted.end());
    QCOMPARE(pasted, (QList<int>{0, 1}));
    for (int r = 0; r < 3; ++r)
        QVERIFY(!list()->item(r)->isSelected());
}

// Pasted row by row, the selection model merged once a row and the board got a light command for
// each pasted object.
void TestObjListWidget::pasteOfManySelectsTheirRowsAndTellsTheLightOnce()
{
    QList<int> lights;
    for (int i = 0; i < 60; ++i)
        lights << i % 2;
    const Items items = build(lights);
    connectBoard();
    group(items, false);
    m_core->itemCopy();
    m_core->itemPaste(nullptr);
    // Commands caused by grouping, copying and pasting on the canvas must arrive before the count
    // is taken, or they would be charged to onPasteObj().
    QVERIFY(settle());
    const qsizetype sentBefore = lightCommands().size();
    m_panel->onPasteObj();
    QVERIFY(settle());
    QCOMPARE(list()->count(), 120);
    for (int r = 0; r < list()->count(); ++r)
        QCOMPARE(list()->item(r)->isSelected(), r >= 60);
    // Rows 0 to 59 are the originals, so row 60 is the first pasted one and the topmost selected
    // row.
    QCOMPARE(list()->firstSelectedRow(), list()->item(60));
    QCOMPARE(lightCommands().size(), sentBefore + 1);
}

void TestObjListWidget::largeEditsGoOnOverTurnsAndTheRowsFollow_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("overTurns");
    QTest::newRow("few, in one go") << 60 << false;
    // The second size is the very number of objects from which edits are split over turns, so the
    // boundary itself is tested.
    QTest::newRow("many, over turns") << int(ItemState::slicedRestoreFrom) << true;
}

// A large delete, paste, undo or redo goes on over turns of the event loop: the list and the panels
// that follow it wait for its end instead of reading the canvas (which would finish it in one go),
// and the rows are then those the same edits give a few objects made in one go.
void TestObjListWidget::largeEditsGoOnOverTurnsAndTheRowsFollow()
{
    QFETCH(int, count);
    QFETCH(bool, overTurns);
    // 16 lets the list fill over turns as well. 1 << 30 is far above 60, so the small case fills
    // in one go.
    m_panel->setSlicedFillFrom(overTurns ? 16 : 1 << 30);
    QList<int> lights;
    for (int i = 0; i < count; ++i)
        lights << i % 2;
    const Items items = build(lights);
    QSignalSpy empty(m_panel.get(), &ObjListWidget::sendDelateAll);
    // Right after the call the edit is under way exactly when it goes over turns; the step ends
    // once the edit has ended and the rows are in the list.
    const auto step = [&](const std::function<void()> &edit) {
        edit();
        bool ended = false;
        Gravcore::afterEdits(this, [&ended] { ended = true; });
        // afterEdits() runs its callback at once when no edit is under way. ended is therefore
        // true here for the small case and false for the large one, and equality with overTurns
        // means the edit ran the wrong way.
        if (ended == overTurns)
            return false;
        // The callback writes to the local variable ended, so the step has to wait for it. It also
        // waits for the fill, because the rows may come after the edit has ended.
        return waitUntil([&] { return ended && !m_panel->filling(); }, 30000);
    };
    const auto deleteSelection = [&] {
        const auto sel = m_core->selectedItems();
        m_panel->onDeleteObj(sel.firstKey());
    };
    const auto undo = [&] {
        m_stack->undo();
        m_panel->onUndo();
    };
    const auto redo = [&] {
        m_stack->redo();
        m_panel->onRedo();
    };

    // A temporary group selects the squares together, so one delete takes them out as a single
    // step of the history.
    group(items, false);
    QVERIFY(step(deleteSelection));
    QCOMPARE(list()->count(), 0);
    QCOMPARE(empty.size(), 1);
    QVERIFY(step(undo));
    QCOMPARE(rowObjects(), items);
    QVERIFY(step(redo));
    QCOMPARE(list()->count(), 0);
    // The rows the redo took out come back to their places with their objects.
    QVERIFY(step(undo));
    QCOMPARE(rowObjects(), items);
    QCOMPARE(LastObjList, rowObjects());
    // The order before the paste; later steps compare the first half of the list with it.
    const Items restored = rowObjects();

    group(items, false);
    m_core->itemCopy();
    QVERIFY(step([&] {
        m_core->itemPaste(nullptr);
        m_panel->onPasteObj();
    }));
    QCOMPARE(list()->count(), 2 * count);
    QCOMPARE(rowObjects().mid(0, count), restored);
    const Items pasted = rowObjects().mid(count);
    QCOMPARE(QSet<QGraphicsItem *>(pasted.cbegin(), pasted.cend()), selectionSet());
    for (int r = 0; r < list()->count(); ++r)
        QCOMPARE(list()->item(r)->isSelected(), r >= count);
    QVERIFY(step(undo));
    QCOMPARE(rowObjects(), restored);
    QVERIFY(step(redo));
    QCOMPARE(rowObjects().mid(0, count), restored);
    QCOMPARE(rowObjects().size(), 2 * count);
    // Still one signal: redoing the delete emptied the canvas again but did not report an empty
    // scene a second time.
    QCOMPARE(empty.size(), 1);
}

void TestObjListWidget::renameStoresTheNameInTheRow()
{
    build({1, 1});
    clickRow(1);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, list()->visualItemRect(list()->item(1)).center());
    auto dialogs = list()->findChildren<GeneralSettingWidget *>();
    // The double click makes row 1 the rename target and opens the dialog as a child of the list.
    // The last child found is the one just opened.
    QVERIFY(!dialogs.isEmpty());
    auto *edit = dialogs.last()->findChild<QLineEdit *>();
    QVERIFY(edit);
    const QString name(300, QLatin1Char('n'));
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(list()->item(1)->data(NameRole).toString(), name);
    QVERIFY(list()->item(0)->data(NameRole).toString().isEmpty());
    // The target is still row 1 after the dialog, so a name given directly to the panel replaces
    // the one typed before.
    m_panel->onItemName(QStringLiteral("板"));
    QCOMPARE(list()->item(1)->data(NameRole).toString(), QStringLiteral("板"));
}

// A name past 1,024 UTF-16 units is cut before the character that straddles the cut, and the
// operator is told.
void TestObjListWidget::renameTooLongIsCutWholeAndTold()
{
    build({1});
    clickRow(0);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, list()->visualItemRect(list()->item(0)).center());
    auto dialogs = list()->findChildren<GeneralSettingWidget *>();
    QVERIFY(!dialogs.isEmpty());
    auto *edit = dialogs.last()->findChild<QLineEdit *>();
    QVERIFY(edit);
    const QString kept(1023, QLatin1Char('n'));
    // The emoji takes two UTF-16 units, numbers 1024 and 1025. A cut at 1024 would keep half of
    // it, so the name has to end after the 1023 letters.
    edit->setText(kept + QStringLiteral("\U0001F600 more"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(list()->item(0)->data(NameRole).toString(), kept);
    // The shortened name must reach the object as well as the row, since rebuilt rows take their
    // names from the objects.
    QCOMPARE(Gravcore::itemName(objectOf(list()->item(0))), kept);
    const auto boxes = list()->findChildren<QMessageBox *>();
    QVERIFY(!boxes.isEmpty());
    QVERIFY2(boxes.last()->text().contains(QStringLiteral("1024")), qPrintable(boxes.last()->text()));
    boxes.last()->done(QMessageBox::Ok);
}

// A save of a large project held the window with nothing shown: it shows its progress, the bar
// following the percentage, and leaves the canvas to the operator.
void TestObjListWidget::saveShowsItsProgressUntilItEnds()
{
    build({1, 1, 1});
    const QString path = TestEnvironment::root() + QStringLiteral("/progress.pty");
    QStringList seen;
    // Each progress signal notes whether the window is right at that moment: visible, not modal,
    // with a bar up to 100 and a text equal to the bar's value, such as "40%". The lambda writes
    // to a local list, so it is disconnected before the test ends.
    connect(m_core, &Gravcore::projectProgress, this, [&] {
        auto *window = m_panel->window()->findChild<LaserProgressDialog *>(QStringLiteral("saveProgress"));
        seen << (window && window->isVisible() && !window->isModal() && window->progressBar()->maximum() == 100
                         && window->progressText() == QString::number(window->progressBar()->value()) + QLatin1Char('%')
                     ? QStringLiteral("shown")
                     : QStringLiteral("none"));
    });
    QSignalSpy saved(m_core, &Gravcore::projectSaved);
    m_panel->onFSaveProject(path);
    // A short save may already be over before the wait begins, and waiting would then run until
    // the timeout.
    QVERIFY(saved.size() == 1 || saved.wait(60000));
    disconnect(m_core, &Gravcore::projectProgress, this, nullptr);
    QVERIFY(saved.first().at(0).toBool());
    // Without at least one progress signal the next check would pass on an empty list.
    QVERIFY(!seen.isEmpty());
    QVERIFY2(!seen.contains(QStringLiteral("none")), qPrintable(seen.join(QLatin1Char(' '))));
    QTRY_VERIFY(!m_panel->window()->findChild<LaserProgressDialog *>(QStringLiteral("saveProgress")));
}

// Any undo rebuilt the rows without their names, and an undone delete on a canvas that had never
// been rebuilt put the rows back in the scene's order.
void TestObjListWidget::namesAndPlacesSurviveAnUndoneDelete()
{
    Items items;
    for (int i = 0; i < 4; ++i) {
        items << addSquare(1);
        // The rows are added one by one, as when shapes are drawn, and the list is never rebuilt
        // before the delete. The remembered order must be complete from these calls alone.
        m_panel->InsertCustemItem(14, QString(), 1, items.last());
    }
    m_core->setSelected(nullptr, false);
    // A to the bottom by a drop: B, C, D, A.
    clickRow(0);
    const QRect last = list()->visualItemRect(list()->item(3));
    dropAt(list(), QPoint(last.center().x(), last.bottom() + 20));
    const Items dropped{items[1], items[2], items[3], items[0]};
    QCOMPARE(rowObjects(), dropped);
    clickRow(0);
    m_panel->onItemName(QStringLiteral("Bord"));
    clickRow(3);
    m_panel->onItemName(QStringLiteral("Ancre"));

    clickRow(1);
    // Row 1 is C in the dropped order B, C, D, A. The undo has to put it back between B and D, not
    // where the canvas has it.
    list()->DeleteObj();
    QCOMPARE(rowObjects(), (Items{items[1], items[3], items[0]}));
    m_core->setSelected(nullptr, false);
    m_stack->undo();
    m_panel->onUndo();
    QCOMPARE(rowObjects(), dropped);
    const auto names = [this] {
        QStringList out;
        for (int r = 0; r < list()->count(); ++r)
            out << list()->item(r)->data(NameRole).toString();
        return out;
    };
    // "Bord" belongs to B in row 0 and "Ancre" to A in row 3. The names must follow their objects
    // through the undo, not their row numbers.
    QCOMPARE(names(), (QStringList{"Bord", "", "", "Ancre"}));
    m_stack->redo();
    m_panel->onRedo();
    QCOMPARE(rowObjects(), (Items{items[1], items[3], items[0]}));
    QCOMPARE(names(), (QStringList{"Bord", "", "Ancre"}));
    // Rows rebuilt from the scene (in its order) find the names on their objects.
    m_panel->onOpenProject();
    QStringList byObject;
    // Looked up by object, because the rebuild puts the rows in canvas order again.
    for (QGraphicsItem *o : {items[0], items[1], items[3]})
        byObject << list()->item(int(rowObjects().indexOf(o)))->data(NameRole).toString();
    QCOMPARE(byObject, (QStringList{"Ancre", "Bord", ""}));
}

// A delete undone, redone and undone again brings the object back to its row and its place in the
// stacking, as the first undo does.
void TestObjListWidget::deleteUndoneRedoneAndUndoneKeepsItsRow_data()
{
    QTest::addColumn<bool>("all");
    QTest::newRow("one row") << false;
    QTest::newRow("every row, in an order of their own") << true;
}

void TestObjListWidget::deleteUndoneRedoneAndUndoneKeepsItsRow()
{
    QFETCH(bool, all);
    const Items items = build({1, 1, 1, 1});
    // The stacking before the delete. Rows and stacking are compared separately, since in the
    // second case their orders differ.
    const Items stacked = m_core->topLevelObjects();
    Items rows = items;
    Items after = {items[0], items[2], items[3]};
    if (all) {
        // The rows' order differs from the canvas's.
        clickRow(2);
        list()->MovetoTheFirstOne();
        // The menu move leaves the remembered order alone, so it is brought into line here as a
        // drop would do it: C before A, which gives C, A, B, D in both lists.
        CustomListWidget::reorderLastObjListByObject({items[2]}, items[0]);
        rows = {items[2], items[0], items[1], items[3]};
        QCOMPARE(rowObjects(), rows);
        after.clear();
        list()->setFocus();
        QTest::keyClick(list(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(list()->selectedItems().size(), 4);
    } else {
        clickRow(1);
    }
    list()->DeleteObj();
    QCOMPARE(rowObjects(), after);
    // The first round undoes, compares and redoes, the second undoes again. The place remembered
    // for an object therefore has to survive the redo and not only the original delete.
    for (int round = 0; round < 2; ++round) {
        m_core->setSelected(nullptr, false);
        m_stack->undo();
        m_panel->onUndo();
        QCOMPARE(rowObjects(), rows);
        QCOMPARE(LastObjList, rows);
        QCOMPARE(m_core->topLevelObjects(), stacked);
        if (round == 0) {
            m_stack->redo();
            m_panel->onRedo();
            QCOMPARE(rowObjects(), after);
        }
    }
}

void TestObjListWidget::pastedCopiesKeepTheirNames_data()
{
    QTest::addColumn<bool>("several");
    QTest::newRow("one object") << false;
    QTest::newRow("a selection of several") << true;
}

// A copy of a named object pasted carries the name, in its row and on the canvas.
void TestObjListWidget::pastedCopiesKeepTheirNames()
{
    QFETCH(bool, several);
    const Items items = build({0, 1});
    clickRow(0);
    m_panel->onItemName(QStringLiteral("Bord"));
    m_core->setSelected(nullptr, false);
    if (several)
        group(items, false);
    else
        m_core->setSelected(items[0], true);
    m_core->itemCopy();
    m_core->itemPaste(nullptr);
    m_panel->onPasteObj();
    QCOMPARE(list()->count(), several ? 4 : 3);
    QStringList onCanvas, inRows;
    // Rows 0 and 1 are the originals, so the pasted copies start at row 2.
    for (int r = 2; r < list()->count(); ++r) {
        QVERIFY(!items.contains(objectOf(list()->item(r))));
        onCanvas << Gravcore::itemName(objectOf(list()->item(r)));
        inRows << list()->item(r)->data(NameRole).toString();
    }
    onCanvas.sort();
    inRows.sort();
    // Both lists were sorted, so the empty name of the unnamed copy comes before "Bord".
    const QStringList expected = several ? QStringList{QString(), QStringLiteral("Bord")} : QStringList{QStringLiteral("Bord")};
    QCOMPARE(onCanvas, expected);
    QCOMPARE(inRows, expected);
}

void TestObjListWidget::namesAreSavedWithTheirObjects()
{
    if (!havePython())
        QSKIP("python3 reads the saved project");
    const Items items = build({1, 1, 1, 0});
    QGraphicsItem *kept = group({items[2], items[3]}, true);
    QVERIFY(kept);
    m_panel->onOpenProject();
    // Quotes, angle brackets and an ampersand are special characters in markup. The name has to
    // come back from the file exactly as typed.
    const QString typed = QStringLiteral("Plaque <\"1\"> & gravure");
    clickRow(0);
    m_panel->onItemName(typed);
    // The group's row is looked up instead of assumed, because grouping moved it behind the
    // remaining squares.
    const int groupRow = int(rowObjects().indexOf(kept));
    QVERIFY(groupRow >= 0);
    clickRow(groupRow);
    m_panel->onItemName(QStringLiteral("Gruppo"));

    const QString path = TestEnvironment::root() + QStringLiteral("/names.pty");
    QSignalSpy saved(m_core, &Gravcore::projectSaved);
    m_panel->onFSaveProject(path);
    QTRY_COMPARE_WITH_TIMEOUT(saved.size(), 1, 20000);
    QVERIFY(saved.first().at(0).toBool());
    QJsonArray raw;
    savedWidths(path, &raw);
    QStringList written;
    for (const QJsonValue &v : std::as_const(raw))
        written << v.toObject().value("name").toString();
    QCOMPARE(written, (QStringList{typed, "", "Gruppo"}));
    // An unnamed object writes no attribute at all.
    QVERIFY(raw.at(1).toObject().value("name").isNull());

    m_core->newProject();
    m_panel->onNewProject();
    QSignalSpy opened(m_core, &Gravcore::projectOpened);
    QVERIFY(m_core->openProject(path));
    QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 1, 20000);
    QVERIFY(opened.first().at(0).toBool());
    // The rows are made from the opened file, so names that match the written ones have passed
    // through both saving and loading.
    m_panel->onOpenProject();
    QStringList shown;
    for (int r = 0; r < list()->count(); ++r)
        shown << list()->item(r)->data(NameRole).toString();
    QCOMPARE(shown, written);
}

// ---- layer files --------------------------------------------------------------------------------

void TestObjListWidget::layerFileSetsFillAndMarkingValues_data()
{
    QTest::addColumn<QVariantMap>("file");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("fill");
    QTest::addColumn<double>("dist");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("repeat");
    QTest::addColumn<double>("power");
    // The layer's FillSpace of 0.05 is expected as a distance of 2.5. In the line layer the same
    // fill keys are present but unused, so distance and angle stay at 2 and 90. The power is taken
    // over in both.
    const QVariantMap fillLayer{{"SerialNumber", 0}, {"Type", 1}, {"EnableFill", "true"}, {"FillSpace", "0.05"},
                                {"FillAngle", "45"}, {"PowerSpeed", "25.75"}, {"NumberMachining", "2.5"}};
    QVariantMap lineLayer = fillLayer;
    lineLayer["Type"] = 0;
    QTest::newRow("fill layer") << fillLayer << "" << true << 2.5 << 45.0 << 1.0 << 25.75;
    QTest::newRow("line layer ignores fill keys") << lineLayer << "" << false << 2.0 << 90.0 << 1.0 << 25.75;
    // The repeat count depends on the device model. This one takes NumberMachining, where 2.5
    // becomes 3; the next takes the global MarkTimes, set to 4 in the test; with no model it stays
    // 1.
    QTest::newRow("KQ-D takes the pass count") << fillLayer << "KQ-D" << true << 2.5 << 45.0 << 3.0 << 25.75;
    QTest::newRow("KQ-L takes the mark count") << fillLayer << "KQ-L" << true << 2.5 << 45.0 << 4.0 << 25.75;
}

void TestObjListWidget::layerFileSetsFillAndMarkingValues()
{
    QFETCH(QVariantMap, file);
    QFETCH(QString, model);
    QFETCH(bool, fill);
    QFETCH(double, dist);
    QFETCH(double, angle);
    QFETCH(double, repeat);
    QFETCH(double, power);
    if (!havePython())
        QSKIP("python3 writes the layer files");
    const Items items = build({1});
    // init() removed the layer folder, so it has to exist again before a file can be written into
    // it.
    QVERIFY(LayerFile::ensureFolder());
    QVERIFY(writeLayerIni(LayerFile::filePath("wood"), file));
    CommonApi::GlobalDevInfo.devModel = model;
    MarkTimes = 4;
    m_panel->SetSelectedObjParams(QStringLiteral("wood"), items[0]);
    const s_itemPropety p = m_core->getItemPropety(items[0]);
    QCOMPARE(p.fill.enableFill, fill);
    // The outline stays on for both kinds of layer, whether or not the layer fills.
    QVERIFY(p.fill.enableOutline);
    QCOMPARE(double(p.fill.dist), dist);
    QCOMPARE(p.fill.angle, angle);
    QCOMPARE(p.fill.index, 0);
    QVERIFY(p.useLayer);
    QCOMPARE(p.markParam.repeat, repeat);
    QCOMPARE(p.markParam.powerMin, power);
}

// Sources 0, 3 and 5 give light 0 and "$DL=1"; 1, 2 and 4 give light 1 and "$DL=0". Source 7
// belongs to neither set: the object keeps its light and nothing is sent.
void TestObjListWidget::layerSourceSetsLightAndCommand_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("light");
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("0 blue") << 0 << 0 << QByteArray("$DL=1");
    QTest::newRow("1 fibre") << 1 << 1 << QByteArray("$DL=0");
    QTest::newRow("2 MOPA") << 2 << 1 << QByteArray("$DL=0");
    QTest::newRow("3 blue") << 3 << 0 << QByteArray("$DL=1");
    QTest::newRow("4 red") << 4 << 1 << QByteArray("$DL=0");
    QTest::newRow("5 blue") << 5 << 0 << QByteArray("$DL=1");
    QTest::newRow("7 sends nothing") << 7 << 0 << QByteArray();
}

void TestObjListWidget::layerSourceSetsLightAndCommand()
{
    QFETCH(int, source);
    QFETCH(int, light);
    QFETCH(QByteArray, command);
    if (!havePython())
        QSKIP("python3 writes the layer files");
    // For source 0 the square starts with light 1, so ending at 0 is a real change. The other
    // sources start from 0, which for source 7 means that the light was left alone.
    const Items items = build({source == 0 ? 1 : 0});
    connectBoard();
    QVERIFY(LayerFile::ensureFolder());
    QVERIFY(writeLayerIni(LayerFile::filePath("pen"), {{"SerialNumber", 1}, {"Source", source}}));
    m_panel->SetSelectedObjParams(QStringLiteral("pen"), items[0]);
    QCOMPARE(m_core->getBaseParam(items[0]).light, light);
    QVERIFY(settle());
    // The full list is compared: one command for a known source, none for 7. settle() makes the
    // empty case meaningful, because a late command would have arrived by then.
    QCOMPARE(lightCommands(), command.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{command});
}

void TestObjListWidget::hostileLayerFilesChangeNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantMap>("file");
    // The serial number is usable here but the values are not: words, "nan", a number beyond the
    // range of a double and a negative pulse width. Each of them must leave its parameter as it
    // was.
    QTest::newRow("word values") << "bad" << QVariantMap{{"SerialNumber", 1}, {"CodingSpeed", "abc"}, {"PowerSpeed", "nan"},
                                                         {"Frequence", "1e400"}, {"PulseWidth", "-3"}, {"Source", "x"}};
    QTest::newRow("no serial number") << "noserial" << QVariantMap{{"CodingSpeed", "5"}, {"Type", 1}};
    // This file and the one before it hold a valid speed, so an unchanged speed shows that the
    // file was refused for its serial number and not for its values.
    QTest::newRow("serial number 300") << "big" << QVariantMap{{"SerialNumber", 300}, {"CodingSpeed", "5"}};
    QTest::newRow("path name") << "../../evil" << QVariantMap{{"SerialNumber", 1}, {"CodingSpeed", "5"}};
    QTest::newRow("empty name") << "" << QVariantMap{{"SerialNumber", 1}, {"CodingSpeed", "5"}};
}

void TestObjListWidget::hostileLayerFilesChangeNothing()
{
    QFETCH(QString, name);
    QFETCH(QVariantMap, file);
    if (!havePython())
        QSKIP("python3 writes the layer files");
    const Items items = build({1});
    QVERIFY(LayerFile::ensureFolder());
    // The file is written where the name would point, even outside the folder.
    const QString path = LayerFile::folder() + QLatin1Char('/') + (name.isEmpty() ? QStringLiteral("x") : name) + ".ini";
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(writeLayerIni(path, file));
    // The parameters before the call are the reference, so the test does not depend on the core's
    // defaults.
    MARK_PARAM before = m_core->getBaseParam(items[0]);
    m_panel->SetSelectedObjParams(name, items[0]);
    const MARK_PARAM after = m_core->getBaseParam(items[0]);
    QCOMPARE(after.speed, before.speed);
    QCOMPARE(after.powerMin, before.powerMin);
    QCOMPARE(after.freq, before.freq);
    QCOMPARE(after.pluse, before.pluse);
    QCOMPARE(after.light, before.light);
    // The file "bad" has a usable serial number, so whether its layer gets attached is left open
    // and only the values count. With the other names the object must not be tied to a layer at
    // all.
    if (name != "bad")
        QVERIFY(!m_core->getItemPropety(items[0]).useLayer);
}

VARNEX_TEST_MAIN(TestObjListWidget)
#include "tst_objlistwidget.moc"
