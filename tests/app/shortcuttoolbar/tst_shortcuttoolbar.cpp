/*
 * Drives ShortcutToolbar against a real Gravcore scene and undo stack, and checks button states,
 * commands, project files and scaling. The scene, stack and settings are created once and
 * registered with ServiceManage; init empties the scene and builds a new toolbar for each test or
 * data row. The helpers add shapes, select them and send the selection notice that the toolbar
 * follows, and states() turns the result into a string of flags. Tests that raise modal boxes or
 * progress windows answer them from timers or signal handlers, since the click that opened them
 * has not returned yet.
 */
#include "ConfigSettings.h"
#include "DrawingImport.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "FileDialogLook.h"
#include "TestEnvironment.h"
#include "TopCommonWindows/ShortcutToolbar.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QDir>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include "CommonPropertyBar/LaserProgressDialog.h"
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {
using Items = QList<QGraphicsItem *>;

// Edges of an item in the scene's millimetres, with top as the smaller y. The alignment checks
// compare these edges and the centres derived from them.
struct Box
{
    double left, top, right, bottom;
    double cx() const { return (left + right) / 2; }
    double cy() const { return (top + bottom) / 2; }
};

// Coordinates less than 0.01 apart count as equal, since moved items come back with rounding:
// 4.995 matches 5, while 4.98 does not.
bool same(double a, double b)
{
    return std::abs(a - b) < 0.01;
}
} // namespace

class TestShortcutToolbar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithOnlyApplicableButtonsEnabled();
    void openStartsInAFolderThatExists_data();
    void openStartsInAFolderThatExists();
    void buttonsFollowSelection_data();
    void buttonsFollowSelection();
    void undoAndRedoButtonsFollowTheStack();
    void refreshAfterUndoLeavesDistributionButtonsAlone();
    void alignmentEntriesReachTheFacadeWithTheirCodes_data();
    void alignmentEntriesReachTheFacadeWithTheirCodes();
    void commandsWithoutSelectionLeaveTheSceneAlone();
    void pasteUsesOnlyAStillLiveCopiedGroup();
    void saveFollowsTheProjectFile();
    void newProjectAsksBeforeDroppingUnsavedWork_data();
    void newProjectAsksBeforeDroppingUnsavedWork();
    void manualUpdateOnlyForVariableShapesOrNothing();
    void openReportsEachFailureAndAnnouncesSuccess_data();
    void openReportsEachFailureAndAnnouncesSuccess();
    void openShowsItsProgressUntilTheProjectIsThere();
    void openCanBeCancelledLeavingTheProjectThatWasOpen_data();
    void openCanBeCancelledLeavingTheProjectThatWasOpen();
    void scalingSetsFontsIconsAndLimits_data();
    void scalingSetsFontsIconsAndLimits();
    void narrowScreenKeepsLabelsWhole_data();
    void narrowScreenKeepsLabelsWhole();
    void labelsSetAfterFittingAreTakenWhole();

private:
    QGraphicsItem *polygon(double x, double y, double size);
    QGraphicsItem *added(const std::function<void()> &add);
    void select(const Items &items);
    Box box(QGraphicsItem *item) const;
    QString states() const;

    // Shared by the tests; init empties it with newProject instead of creating a new one.
    // Connections from it to the test object therefore outlive a test unless they are cut.
    Gravcore *m_core = nullptr;
    QUndoStack *m_stack = nullptr;
    // Built anew for each test or data row, so button states, the project chooser and scaled fonts
    // do not carry over.
    std::unique_ptr<ShortcutToolbar> m_bar;
};

void TestShortcutToolbar::initTestCase()
{
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    m_stack = new QUndoStack(this);
    m_core->setUndoStack(m_stack);
    // The services are registered before init builds the first toolbar, so that a lookup by these
    // names already succeeds while the toolbar is being constructed.
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    ServiceManage::Register(m_stack, QStringLiteral("QUndoStack"));
    ServiceManage::Register(new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this),
                            QStringLiteral("ConfigSettings"));
}

void TestShortcutToolbar::init()
{
    m_core->newProject();
    m_bar = std::make_unique<ShortcutToolbar>();
    m_bar->show();
}

void TestShortcutToolbar::cleanup()
{
    // Destroying the toolbar also ends the connections made from its signals to the test object,
    // whose lambdas refer to locals of the finished test.
    m_bar.reset();
}

void TestShortcutToolbar::openStartsInAFolderThatExists_data()
{
    QTest::addColumn<bool>("documents");
    QTest::newRow("documents folder") << true;
    QTest::newRow("no documents folder") << false;
}

// The open dialog shows a folder that exists and offers no file name; without a documents folder
// it was the home folder with "Documents" as the name.
void TestShortcutToolbar::openStartsInAFolderThatExists()
{
    QFETCH(bool, documents);
    const QString folder = QDir::homePath() + QStringLiteral("/Documents");
    QDir(folder).removeRecursively();
    if (documents)
        QVERIFY(QDir().mkpath(folder));
    m_bar->setProjectChooser(nullptr);
    FileDialogLook look;
    // The look object has to exist before this call: it records the folder and the file name that
    // the dialog starts with. With the chooser set to null above, openPro shows the dialog instead
    // of asking a callback.
    m_bar->openPro();
    QCOMPARE(look.folder, documents ? folder : QDir::homePath());
    QCOMPARE(look.offered, QString());
    QDir(folder).removeRecursively();
}

QGraphicsItem *TestShortcutToolbar::added(const std::function<void()> &add)
{
    // The spy is set up before the command runs, so an item announced during the call is caught as
    // well as one that comes later. If nothing has arrived, it waits up to 5 seconds and then
    // returns null. When several items were announced, the last one is returned.
    QSignalSpy spy(m_core, &Gravcore::itemAdded);
    add();
    if (spy.isEmpty())
        spy.wait(5000);
    return spy.isEmpty() ? nullptr : spy.last().first().value<QGraphicsItem *>();
}

// A square polygon (a cropping shape) of the given side, centred at (x, y) mm.
QGraphicsItem *TestShortcutToolbar::polygon(double x, double y, double size)
{
    QGraphicsItem *item = added([this] { m_core->addPolygonToScene(false, 4); });
    m_core->setItemWH(item, size, size);
    // Position is set after size, so the centre asked for holds for the final size, whatever
    // resizing does to the place.
    m_core->setItemXY(item, x, y, true, true, 0);
    return item;
}

// Several items are selected as the canvas selects them: gathered in a temporary group.
void TestShortcutToolbar::select(const Items &items)
{
    // The previous selection is cleared first, which also dissolves a temporary group left from
    // it. An empty list stops at that and just sends the notice.
    m_core->setSelected(nullptr, false);
    for (QGraphicsItem *i : items)
        i->setSelected(true);
    if (items.size() > 1)
        m_core->sceneItemToGroup(false);
    // The notice goes out after grouping, so the toolbar judges the finished selection and not the
    // single items on their way into the group.
    emit m_core->itemSelected();
}

Box TestShortcutToolbar::box(QGraphicsItem *item) const
{
    // The position reported is the item's centre. A square of side 10 at (0, 5) gives left -5, top
    // 0, right 5 and bottom 10.
    const s_itemPropety p = m_core->getItemPropety(item);
    return {p.x - p.width / 2, p.y - p.height / 2, p.x + p.width / 2, p.y + p.height / 2};
}

// Group, ungroup, combine, split, crop, vertical and horizontal distribution buttons, then the
// four distribution actions, as 0/1 flags.
QString TestShortcutToolbar::states() const
{
    // As an example, "1010011 1111" means that group, combine and both distribution buttons are
    // enabled, together with the four distribution actions. Failures then show the whole state at
    // once instead of a single flag.
    QString s;
    for (QToolButton *b : {m_bar->GroupBtn, m_bar->DisGroupBtn, m_bar->CombineBtn, m_bar->DisCombineBtn, m_bar->CropImgBtn,
                           m_bar->VDistributeBtn, m_bar->HDistributeBtn})
        s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    s += QLatin1Char(' ');
    for (QAction *a : {m_bar->VIntervalAction, m_bar->VCenterAction, m_bar->HIntervalAction, m_bar->HCenterAction})
        s += a->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

void TestShortcutToolbar::startsWithOnlyApplicableButtonsEnabled()
{
    QCOMPARE(states(), QStringLiteral("0000000 0000"));
    // Undo was enabled on a fresh, empty canvas: nothing to undo.
    QVERIFY(!m_stack->canUndo());
    QVERIFY(!m_bar->UndoBtn->isEnabled());
    QVERIFY(!m_bar->RedoBtn->isEnabled());
    // These buttons are enabled although nothing is selected. Their commands have to cope with
    // that themselves, which commandsWithoutSelectionLeaveTheSceneAlone checks for copy, paste,
    // delete, centre, align and mirror.
    for (QToolButton *b : {m_bar->CopyBtn, m_bar->PasteBtn, m_bar->DeleteBtn, m_bar->CenterBtn, m_bar->AlignBtn,
                           m_bar->MirrorBtn, m_bar->ManualUpdateBtn, m_bar->NewBtn, m_bar->OpenBtn, m_bar->SaveBtn})
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    for (QAction *a : {m_bar->HMirrorAction, m_bar->VMirrorAction, m_bar->TopAliAction})
        QVERIFY(a->isEnabled());
}

void TestShortcutToolbar::buttonsFollowSelection_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing (distribution entries keep their state)") << "none" << "0000000 1111";
    QTest::newRow("one polygon") << "polygon" << "0000000 0000";
    QTest::newRow("imported drawing") << "dxf" << "0001000 0000";
    QTest::newRow("vector shape") << "vector" << "0001000 0000";
    QTest::newRow("two polygons") << "polygon2" << "1010000 0000";
    QTest::newRow("polygon and text") << "polygon+text" << "1010000 0000";
    // Distribution needs at least three items, because with two there is just one gap and nothing
    // to even out.
    QTest::newRow("three polygons") << "polygon3" << "1010011 1111";
    // The fifth flag is cropping: an image together with a polygon sets it, while an image
    // together with text does not.
    QTest::newRow("image and polygon") << "image+polygon" << "1000100 0000";
    QTest::newRow("image and text") << "image+text" << "1000000 0000";
    // A delay among the items clears the seven buttons. The four actions keep the 1s they had from
    // the busy state, the same result as for an empty selection.
    QTest::newRow("three with a delay") << "polygon2+delay" << "0000000 1111";
    QTest::newRow("kept group") << "kept" << "0100000 0000";
    QTest::newRow("after grouping") << "cmd:group" << "0100000 0000";
    QTest::newRow("after ungrouping") << "cmd:ungroup" << "1010000 0000";
    QTest::newRow("after combining") << "cmd:combine" << "0001000 0000";
}

void TestShortcutToolbar::buttonsFollowSelection()
{
    QFETCH(QString, scene);
    QFETCH(QString, expected);
    // Start from a busy state so every flag has to be set by the selection.
    select({polygon(-20, 0, 5), polygon(0, 0, 5), polygon(20, 0, 5)});
    QCOMPARE(states(), QStringLiteral("1010011 1111"));
    // Emptying the scene leaves the four actions enabled, which is why the rows for no selection
    // and for the delay can end in 1111.
    m_core->newProject();

    if (scene == QLatin1String("none")) {
        select({});
    } else if (scene == QLatin1String("polygon")) {
        select({polygon(0, 0, 10)});
    } else if (scene == QLatin1String("dxf")) {
        const QString path = TestEnvironment::sourcePath(QStringLiteral("fuzz/dxf/corpus/lines-arcs.dxf"));
        QGraphicsItem *dxf = added([&] { importDrawing(*m_core, path); });
        QVERIFY2(dxf, qPrintable(m_core->lastImportError()));
        QCOMPARE(m_core->getItemPropety(dxf).objType, 13);
        select({dxf});
    } else if (scene == QLatin1String("vector")) {
        QPainterPath path;
        path.addEllipse(QPointF(0, 0), 100, 50);
        select({m_core->addScenePathItem(path, true)});
    } else if (scene == QLatin1String("polygon2")) {
        select({polygon(-10, 0, 5), polygon(10, 0, 5)});
    } else if (scene == QLatin1String("polygon+text")) {
        QGraphicsItem *text = added([this] { m_core->addTextToScene(QStringLiteral("AB")); });
        QCOMPARE(m_core->getItemPropety(text).objType, 9);
        select({polygon(-10, 0, 5), text});
    } else if (scene.startsWith(QLatin1String("image+"))) {
        const QString path = TestEnvironment::root() + QStringLiteral("/crop.png");
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        QVERIFY(picture.save(path));
        QGraphicsItem *image = added([&] { m_core->addImgToScene(path); });
        QCOMPARE(m_core->getItemPropety(image).objType, 12);
        // The partner of the image is made after it, so both image rows share the picture and
        // differ in this one item.
        QGraphicsItem *other = scene.endsWith(QLatin1String("text"))
            ? added([this] { m_core->addTextToScene(QStringLiteral("AB")); })
            : polygon(10, 0, 5);
        select({image, other});
    } else if (scene == QLatin1String("polygon3")) {
        select({polygon(-10, 0, 5), polygon(0, 0, 5), polygon(10, 0, 5)});
    } else if (scene == QLatin1String("polygon2+delay")) {
        QGraphicsItem *delay = added([this] { m_core->addDelayToScene(100); });
        QCOMPARE(m_core->getItemPropety(delay).objType, 15);
        select({polygon(-10, 0, 5), polygon(10, 0, 5), delay});
    } else if (scene == QLatin1String("kept")) {
        select({polygon(-10, 0, 5), polygon(10, 0, 5)});
        m_core->sceneItemToGroup(true);
        // The keys are copied into a list before select() clears the selection they came from. The
        // kept group is then selected as a single item, so no temporary group is put around it.
        select(m_core->selectedItems().keys());
    } else if (scene == QLatin1String("cmd:group")) {
        select({polygon(-10, 0, 5), polygon(10, 0, 5)});
        // No select() follows the click in this branch, so the command itself has to bring the
        // buttons up to date.
        m_bar->GroupBtn->click();
    } else if (scene == QLatin1String("cmd:ungroup")) {
        select({polygon(-10, 0, 5), polygon(10, 0, 5)});
        m_core->sceneItemToGroup(true);
        // Grouping was done through the core, so the notice is sent by hand to enable the ungroup
        // button. A click on a disabled button does nothing, hence the check before clicking.
        emit m_core->itemSelected();
        QVERIFY(m_bar->DisGroupBtn->isEnabled());
        m_bar->DisGroupBtn->click();
    } else if (scene == QLatin1String("cmd:combine")) {
        select({polygon(-10, 0, 5), polygon(10, 0, 5)});
        m_bar->CombineBtn->click();
        QCOMPARE(m_core->getGraphicsItems().size(), 1);
    }
    QCOMPARE(states(), expected);
}

void TestShortcutToolbar::undoAndRedoButtonsFollowTheStack()
{
    QGraphicsItem *a = polygon(-10, 0, 5);
    QVERIFY(m_bar->UndoBtn->isEnabled());
    select({a});
    m_bar->CenterBtn->click();
    QSignalSpy undone(m_bar.get(), &ShortcutToolbar::sendUndoSignal);
    // Adding, sizing, placing and centring the polygon can take several undo steps, so the loop
    // goes on until the button itself reports that the stack is used up. The scene must then be
    // empty.
    while (m_bar->UndoBtn->isEnabled())
        m_bar->UndoBtn->click();
    QVERIFY(undone.count() >= 1);
    QVERIFY(m_core->getGraphicsItems().isEmpty());
    QVERIFY(m_bar->RedoBtn->isEnabled());
    QSignalSpy redone(m_bar.get(), &ShortcutToolbar::sendRedoSignal);
    m_bar->RedoBtn->click();
    QCOMPARE(redone.count(), 1);
    // One redo restores just the first step, which is enough to bring the polygon back and to
    // enable undo again.
    QCOMPARE(m_core->getGraphicsItems().size(), 1);
    QVERIFY(m_bar->UndoBtn->isEnabled());
}

void TestShortcutToolbar::refreshAfterUndoLeavesDistributionButtonsAlone()
{
    const Items three = {polygon(-10, 0, 5), polygon(0, 0, 5), polygon(10, 0, 5)};
    select({three[0]});
    QCOMPARE(states(), QStringLiteral("0000000 0000"));
    // The object list's refresh sees three shapes selected together (as after an undo), with no
    // selection notice of its own in between.
    {
        // Blocks the core's signals until the end of this scope, so the toolbar still shows the
        // state for one polygon when updateBtnEnabled is called directly.
        const QSignalBlocker quiet(m_core);
        m_core->setSelected(nullptr, false);
        for (QGraphicsItem *i : three)
            i->setSelected(true);
        m_core->sceneItemToGroup(false);
    }
    m_bar->updateBtnEnabled();
    // A selection notice for three polygons would give "1010011 1111". The direct refresh sets
    // group, combine and the four actions but leaves the two distribution buttons at the 0 they
    // had before.
    QCOMPARE(states(), QStringLiteral("1010000 1111"));
}

void TestShortcutToolbar::alignmentEntriesReachTheFacadeWithTheirCodes_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("code");
    // A code is also the index of the matching rule in the list that holds() returns. Code 4
    // belongs to no entry here, so that place in the list is a fixed false.
    QTest::newRow("top") << "TopAliAction" << 0;
    QTest::newRow("bottom") << "BottomAliAction" << 1;
    QTest::newRow("left") << "LeftAliAction" << 2;
    QTest::newRow("right") << "RightAliAction" << 3;
    QTest::newRow("horizontal centre line") << "HorizonAliAction" << 5;
    QTest::newRow("vertical centre line") << "VerticalAliAction" << 6;
    QTest::newRow("horizontal gaps") << "HIntervalAction" << 7;
    QTest::newRow("vertical gaps") << "VIntervalAction" << 8;
    QTest::newRow("horizontal centres") << "HCenterAction" << 9;
    QTest::newRow("vertical centres") << "VCenterAction" << 10;
}

void TestShortcutToolbar::alignmentEntriesReachTheFacadeWithTheirCodes()
{
    QFETCH(QString, action);
    QFETCH(int, code);
    // Sizes and places chosen so that no edge, centre, gap or centre spacing agrees at the start.
    const Items items = {polygon(-20, -10, 4), polygon(0, 5, 10), polygon(25, 0, 6)};
    select(items);
    // The rows carry names and not pointers, because the data function runs once, before init has
    // built the toolbar that a row will use.
    QAction *entry = nullptr;
    const QList<std::pair<QString, QAction *>> named = {
        {QStringLiteral("TopAliAction"), m_bar->TopAliAction},       {QStringLiteral("BottomAliAction"), m_bar->BottomAliAction},
        {QStringLiteral("LeftAliAction"), m_bar->LeftAliAction},     {QStringLiteral("RightAliAction"), m_bar->RightAliAction},
        {QStringLiteral("HorizonAliAction"), m_bar->HorizonAliAction}, {QStringLiteral("VerticalAliAction"), m_bar->VerticalAliAction},
        {QStringLiteral("HIntervalAction"), m_bar->HIntervalAction}, {QStringLiteral("VIntervalAction"), m_bar->VIntervalAction},
        {QStringLiteral("HCenterAction"), m_bar->HCenterAction},     {QStringLiteral("VCenterAction"), m_bar->VCenterAction}};
    for (const auto &[name, a] : named)
        if (name == action)
            entry = a;
    // Catches a name in the rows that matches no action, and an entry still disabled after
    // selecting three items; triggering a disabled action would do nothing.
    QVERIFY(entry && entry->isEnabled());
    const auto holds = [this, &items]() {
        QList<Box> b;
        for (QGraphicsItem *i : items)
            b << box(i);
        // Gaps and centre steps are measured between neighbours, so copies are sorted by centre
        // along each axis. The order can differ between the axes: here the third polygon is last
        // from left to right but in the middle from top to bottom.
        auto byX = b, byY = b;
        std::sort(byX.begin(), byX.end(), [](const Box &p, const Box &q) { return p.cx() < q.cx(); });
        std::sort(byY.begin(), byY.end(), [](const Box &p, const Box &q) { return p.cy() < q.cy(); });
        // Takes a plain function pointer, which the lambdas below convert to because they capture
        // nothing. Comparing with the first box is enough to show that the items agree.
        const auto allSame = [&b](double (*f)(const Box &)) {
            return std::all_of(b.begin(), b.end(), [&](const Box &x) { return same(f(x), f(b[0])); });
        };
        return QList<bool>{
            allSame([](const Box &x) { return x.top; }),
            allSame([](const Box &x) { return x.bottom; }),
            allSame([](const Box &x) { return x.left; }),
            allSame([](const Box &x) { return x.right; }),
            false,
            allSame([](const Box &x) { return x.cy(); }),
            allSame([](const Box &x) { return x.cx(); }),
            same(byX[1].left - byX[0].right, byX[2].left - byX[1].right),
            same(byY[1].top - byY[0].bottom, byY[2].top - byY[1].bottom),
            same(byX[1].cx() - byX[0].cx(), byX[2].cx() - byX[1].cx()),
            same(byY[1].cy() - byY[0].cy(), byY[2].cy() - byY[1].cy()),
        };
    };
    // At the start the horizontal gaps are 13 and 17 and the centre steps 20 and 25. Vertically
    // the gaps are 5 and -3, an overlap, and the steps 10 and 5. A rule that holds after the
    // trigger was therefore brought about by it.
    QCOMPARE(holds(), QList<bool>(11, false));
    const int steps = m_stack->count();
    entry->trigger();
    // One alignment has to be one undo step, however many items it moves.
    QCOMPARE(m_stack->count(), steps + 1);
    QVERIFY(holds().at(code));
}

void TestShortcutToolbar::commandsWithoutSelectionLeaveTheSceneAlone()
{
    const Items items = {polygon(-20, -10, 4), polygon(0, 5, 8)};
    select({});
    const int steps = m_stack->count();
    QSignalSpy deleted(m_bar.get(), &ShortcutToolbar::sendDeleteItem);
    QSignalSpy grouped(m_bar.get(), &ShortcutToolbar::sendGroup);
    for (QAction *a : {m_bar->TopAliAction, m_bar->BottomAliAction, m_bar->LeftAliAction, m_bar->RightAliAction,
                       m_bar->HorizonAliAction, m_bar->VerticalAliAction, m_bar->HMirrorAction, m_bar->VMirrorAction})
        a->trigger();
    // These are called directly as member functions, since triggering a disabled action or
    // clicking a disabled button would do nothing and so prove nothing. Copy comes before paste,
    // so paste runs after a copy that found nothing selected.
    for (auto slot : {&ShortcutToolbar::HorizontalIntervalDistribute, &ShortcutToolbar::VerticalIntervalDistribute,
                      &ShortcutToolbar::HorizontalCenterDistribute, &ShortcutToolbar::VerticalCenteDistribute,
                      &ShortcutToolbar::center, &ShortcutToolbar::Group, &ShortcutToolbar::disGroup,
                      &ShortcutToolbar::combine, &ShortcutToolbar::deleteObj, &ShortcutToolbar::copy,
                      &ShortcutToolbar::paste})
        (m_bar.get()->*slot)();
    QCOMPARE(m_stack->count(), steps);
    QCOMPARE(deleted.count(), 0);
    QCOMPARE(grouped.count(), 0);
    QCOMPARE(m_core->getGraphicsItems().size(), items.size());
}

void TestShortcutToolbar::pasteUsesOnlyAStillLiveCopiedGroup()
{
    const Items items = {polygon(-20, -10, 4), polygon(0, 5, 8)};
    QSignalSpy pasted(m_bar.get(), &ShortcutToolbar::pasteSignal);
    select(items);
    m_bar->CopyBtn->click();
    m_bar->PasteBtn->click();
    QCOMPARE(pasted.count(), 1);
    QCOMPARE(m_core->getGraphicsItems().size(), 4);

    // The copied selection group is dissolved by the new selection; paste must not use it.
    select(items);
    m_bar->CopyBtn->click();
    select({});
    // Selecting one item and then none makes sure that the temporary group that was copied is gone
    // by the time of the paste.
    select({items[0]});
    select({});
    m_bar->PasteBtn->click();
    QCOMPARE(pasted.count(), 2);
    // The scene held four items before this paste, so six means that both polygons were pasted
    // again even though their group no longer exists.
    QCOMPARE(m_core->getGraphicsItems().size(), 6);
}

void TestShortcutToolbar::saveFollowsTheProjectFile()
{
    QSignalSpy asked(m_bar.get(), &ShortcutToolbar::sendsaveProject);
    QSignalSpy saved(m_bar.get(), &ShortcutToolbar::sendfsaveProject);
    m_bar->SaveBtn->click();
    m_bar->SaveAsBtn->click();
    // Without a project file, Save has nowhere to write and asks for a name just as Save As does,
    // hence two requests and no direct save.
    QCOMPARE(asked.count(), 2);
    QCOMPARE(saved.count(), 0);

    const QString file = TestEnvironment::root() + QStringLiteral("/saved.pty");
    QGraphicsItem *item = polygon(0, 0, 5);
    QSignalSpy done(m_core, &Gravcore::projectSaved);
    QVERIFY(m_core->saveProject(file, {item}));
    // Saving ends with a signal after saveProject has returned. The project file is looked at once
    // the signal has reported success; from then on Save sends the known path, while Save As still
    // asks.
    QVERIFY(done.wait(10000));
    QVERIFY(done.first().first().toBool());
    m_bar->SaveBtn->click();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.first().first().toString(), m_core->getProjectFile());
    m_bar->SaveAsBtn->click();
    QCOMPARE(asked.count(), 3);
}

void TestShortcutToolbar::newProjectAsksBeforeDroppingUnsavedWork_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("discard") << int(QMessageBox::Discard) << true;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
}

void TestShortcutToolbar::newProjectAsksBeforeDroppingUnsavedWork()
{
    QFETCH(int, answer);
    QFETCH(bool, cleared);
    polygon(0, 0, 5);
    QVERIFY(!m_stack->isClean());
    QSignalSpy renewed(m_bar.get(), &ShortcutToolbar::sendnewProject);
    QString asked;
    // The question keeps click() from returning, so its answer has to be scheduled first; the
    // timer fires inside the box's own event loop. The text is stored to prove that a box was
    // really shown.
    QTimer::singleShot(50, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            asked = box->text();
            box->done(answer);
        }
    });
    m_bar->NewBtn->click();
    QVERIFY(!asked.isEmpty());
    QCOMPARE(m_core->getGraphicsItems().isEmpty(), cleared);
    QCOMPARE(renewed.count(), cleared ? 1 : 0);

    // Nothing unsaved: no question.
    m_core->newProject();
    // The single-shot timer is used up by now, so a question here would find nobody to answer it.
    // The count rises by one in both rows: from 1 to 2 after discarding, from 0 to 1 after
    // cancelling.
    m_bar->NewBtn->click();
    QCOMPARE(renewed.count(), cleared ? 2 : 1);
}

void TestShortcutToolbar::manualUpdateOnlyForVariableShapesOrNothing()
{
    QSignalSpy refreshed(m_bar.get(), &ShortcutToolbar::sendVariableList);
    QGraphicsItem *shape = polygon(0, 0, 5);
    QGraphicsItem *text = added([this] { m_core->addTextToScene(QStringLiteral("AB")); });
    select({shape});
    m_bar->ManualUpdateBtn->click();
    QCOMPARE(refreshed.count(), 0);
    select({text});
    m_bar->ManualUpdateBtn->click();
    QCOMPARE(refreshed.count(), 1);
    select({});
    m_bar->ManualUpdateBtn->click();
    // The counts add up across the three clicks: the polygon adds nothing, the text one refresh,
    // and the empty selection another.
    QCOMPARE(refreshed.count(), 2);
}

void TestShortcutToolbar::openReportsEachFailureAndAnnouncesSuccess_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("importing");
    QTest::addColumn<QString>("message");
    // A message is the box's title and text joined by a bar, and an empty one means that no box
    // may appear. An empty file name makes the chooser answer as if the user had cancelled.
    QTest::newRow("cancelled") << QString() << false << QString();
    // The reader's reason, "%1" the test's folder.
    QTest::newRow("corrupted") << "broken.pty" << false
                               << "工程打开失败|工程无法打开：\n\n%1/broken.pty is not a project file: it announces "
                                  "1852797984 entries in 13 bytes.";
    // Refused before the file was read: the reason, not a damaged file.
    QTest::newRow("refused while a file is imported") << "good.pty" << true
                                                      << "工程打开失败|文件正在导入，导入完成后才能打开工程";
    QTest::newRow("valid") << "good.pty" << false << QString();
    // Refused for a value: the message says which element, attribute and range, as the log does.
    QTest::newRow("a value out of range")
        << "outofrange.pty" << false
        << "工程打开失败|工程无法打开：\n\nLine 2: the \"rect\" element could not be read: The rect element cannot be "
           "loaded: its attribute POWER_MAX is 900, outside 0 to 100.";
    // One message names what the project held that could not be built; the rest is opened.
    QTest::newRow("with an element of no known kind")
        << "leftout.pty" << false << "打开工程|工程已打开，以下无法载入的内容已跳过：\n“mystery”元素：2 个";
}

void TestShortcutToolbar::openReportsEachFailureAndAnnouncesSuccess()
{
    QFETCH(QString, file);
    QFETCH(bool, importing);
    QFETCH(QString, message);
    const QString dir = TestEnvironment::root();
    const QString good = dir + QStringLiteral("/good.pty");
    {
        QSignalSpy done(m_core, &Gravcore::projectSaved);
        QVERIFY(m_core->saveProject(good, {polygon(0, 0, 5), polygon(10, 0, 5)}));
        QVERIFY(done.wait(10000));
    }
    QFile broken(dir + QStringLiteral("/broken.pty"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // A project file starts with its number of entries as four big-endian bytes. Here these are
    // the characters "not " (0x6E6F7420), which read as 1852797984, and the whole text has 13
    // bytes; both numbers appear in the expected message.
    broken.write("not a project");
    broken.close();
    {
        // A container of one document, as the project writer packs it.
        const QByteArray document = "<?xml version=\"1.0\"?>\n<canvas width=\"5000\" height=\"5000\">"
                                    "<rect/><mystery/><polygon/><mystery><rect/></mystery></canvas>";
        // Writes the highest byte first, so 11 becomes 0, 0, 0, 11. The explicit length of 4 keeps
        // the zero bytes, at which a plain C string would end.
        const auto be32 = [](qint32 v) {
            const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
            return QByteArray(b, 4);
        };
        QFile leftOut(dir + QStringLiteral("/leftout.pty"));
        QVERIFY(leftOut.open(QIODevice::WriteOnly));
        // The layout is the number of entries, the length of the name, the name, the length of the
        // document and the document. The 11 has to match "leftout.prj", as the 14 below matches
        // "outofrange.prj".
        leftOut.write(be32(1) + be32(11) + "leftout.prj" + be32(qint32(document.size())) + document);
        const QByteArray bad = "<?xml version=\"1.0\"?>\n<canvas width=\"5000\" height=\"5000\">"
                               "<rect POWER_MAX=\"900\"/></canvas>";
        QFile outOfRange(dir + QStringLiteral("/outofrange.pty"));
        QVERIFY(outOfRange.open(QIODevice::WriteOnly));
        outOfRange.write(be32(1) + be32(14) + "outofrange.prj" + be32(qint32(bad.size())) + bad);
    }
    // Removes the polygons used for the good file. Nothing unsaved is left to ask about, and
    // shapes counted later can only come from the opened file.
    m_core->newProject();

    // Both signals write into one list, so their order is checked too: the path has to be
    // announced before the project.
    QStringList order;
    connect(m_bar.get(), &ShortcutToolbar::sendoPrjName, this, [&](const QString &path) { order << path; });
    connect(m_bar.get(), &ShortcutToolbar::sendopenProject, this, [&] { order << QStringLiteral("open"); });
    QString filter;
    m_bar->setProjectChooser([&](QWidget *, const QString &, const QString &, const QString &offered) {
        filter = offered;
        return file.isEmpty() ? QString() : dir + QLatin1Char('/') + file;
    });
    QStringList boxes;
    // A timer owned here: it cannot fire after the test has returned.
    QTimer answer;
    // The timer repeats because more than one box can appear during a single open.
    answer.setInterval(50);
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxes << box->windowTitle() + QLatin1Char('|') + box->text();
            box->done(QMessageBox::Ok);
        }
    });
    answer.start();
    QSignalSpy imported(m_core, &Gravcore::importFinished);
    if (importing) {
        const QString svg = dir + QStringLiteral("/part.svg");
        QFile part(svg);
        QVERIFY(part.open(QIODevice::WriteOnly));
        part.write("<svg width=\"100\" height=\"100\"><rect width=\"50\" height=\"50\"/></svg>");
        part.close();
        // The import is started but not waited for, so it is still pending when the open button is
        // clicked below.
        QVERIFY(m_core->importVectorFile(svg));
    }
    m_bar->OpenBtn->click();
    answer.stop();
    // The import may already have ended while the refusal box ran its event loop, so the count is
    // checked before waiting. Letting it finish here keeps it from running on into the next row.
    if (importing)
        QVERIFY(imported.count() == 1 || imported.wait(20000));
    QCOMPARE(filter, QStringLiteral("Project File (*.pty)"));

    // The facade may add a warning of its own before ours; ours is the last one.
    QCOMPARE(boxes.isEmpty() ? QString() : boxes.last(), message.contains(QLatin1String("%1")) ? message.arg(dir) : message);
    if (file == QLatin1String("leftout.pty")) {
        QCOMPARE(order, QStringList({dir + QLatin1Char('/') + file, QStringLiteral("open")}));
        // The rect and the polygon directly under the canvas are loaded. The rect inside the
        // second unknown element is skipped with its parent, so there are two shapes and not
        // three.
        QCOMPARE(m_core->getGraphicsItems().size(), 2);
    } else if (file == QLatin1String("good.pty") && !importing) {
        QCOMPARE(order, QStringList({good, QStringLiteral("open")}));
        QCOMPARE(m_core->getGraphicsItems().size(), 2);
        auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
        QCOMPARE(settings->Get(QStringLiteral("System"), QStringLiteral("LastProjectName")).toString(),
                 QStringLiteral("good.pty"));
    } else {
        // An open that was cancelled, refused or failed announces neither a path nor a project.
        QVERIFY(order.isEmpty());
    }
}

// A project that took twenty seconds to open showed nothing, and the clicks meanwhile were lost.
void TestShortcutToolbar::openShowsItsProgressUntilTheProjectIsThere()
{
    const QString path = TestEnvironment::root() + QStringLiteral("/progress.pty");
    {
        QSignalSpy done(m_core, &Gravcore::projectSaved);
        QVERIFY(m_core->saveProject(path, {polygon(0, 0, 5), polygon(10, 0, 5)}));
        QVERIFY(done.wait(10000));
    }
    m_core->newProject();
    m_bar->setProjectChooser([&](QWidget *, const QString &, const QString &, const QString &) { return path; });
    QStringList seen;
    // Notes the progress text, or "none" when the window is missing, hidden or not modal at that
    // moment. It also runs on projectOpened, so the window has to last until the project is there
    // and not just until the final percentage.
    const auto look = [&] {
        auto *dialog = m_bar->window()->findChild<LaserProgressDialog *>(QStringLiteral("openProgress"));
        seen << (dialog && dialog->isVisible() && dialog->isModal() ? dialog->progressText() : QStringLiteral("none"));
    };
    connect(m_core, &Gravcore::projectProgress, this, look);
    connect(m_core, &Gravcore::projectOpened, this, look);
    QTimer answer;
    answer.setInterval(50);
    connect(&answer, &QTimer::timeout, this, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->done(QMessageBox::Ok);
    });
    answer.start();
    m_bar->OpenBtn->click();
    // The click may return before the project is loaded, so this keeps processing events until
    // both shapes exist or 20 seconds have passed.
    QTRY_COMPARE_WITH_TIMEOUT(m_core->getGraphicsItems().size(), 2, 20000);
    answer.stop();
    // The core outlives this test and the look lambda refers to its locals, so the connections
    // have to be cut before returning.
    disconnect(m_core, nullptr, this, nullptr);
    // Without this check, an open that sent no signals at all would pass the next one, since an
    // empty list contains no "none".
    QVERIFY(!seen.isEmpty());
    QVERIFY2(!seen.contains(QStringLiteral("none")), qPrintable(seen.join(QLatin1Char(' '))));
    QTRY_VERIFY(!m_bar->window()->findChild<LaserProgressDialog *>(QStringLiteral("openProgress")));
}

void TestShortcutToolbar::openCanBeCancelledLeavingTheProjectThatWasOpen_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("title bar's close") << 2;
}

// An open could not be stopped: its window had no Cancel and ignored Escape and its close button,
// and its bar was a marquee beside the percentage.
void TestShortcutToolbar::openCanBeCancelledLeavingTheProjectThatWasOpen()
{
    QFETCH(int, how);
    const QString previous = TestEnvironment::root() + QStringLiteral("/previous.pty");
    {
        QSignalSpy done(m_core, &Gravcore::projectSaved);
        QVERIFY(m_core->saveProject(previous, {polygon(0, 0, 5), polygon(10, 0, 5)}));
        QVERIFY(done.wait(10000));
        // A project has to be open first, so that there is something for the cancelled open to
        // leave untouched.
        QSignalSpy opened(m_core, &Gravcore::projectOpened);
        QVERIFY(m_core->openProject(previous));
        QVERIFY(opened.wait(10000));
    }
    // Keeps the item pointers themselves. Comparing them after the cancelled open shows that the
    // very same items are still in the scene, not equal ones loaded again.
    const QList<QGraphicsItem *> before = m_core->getGraphicsItems();
    QCOMPARE(before.size(), 2);
    const QString large = TestEnvironment::root() + QStringLiteral("/large.pty");
    const QByteArray document = "<?xml version=\"1.0\"?>\n<!DOCTYPE Laser>\n<canvas width=\"5000\" height=\"5000\">"
                                + QByteArray("<rect x=\"1\"/>").repeated(5000) + "</canvas>";
    {
        // The container by its byte layout: one entry, the document.
        QFile f(large);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // QDataStream writes integers in big-endian order by default, as the container needs. The
        // name and the document go out with writeRawData, which adds no length of its own; the
        // lengths are written separately, 9 being that of "large.prj".
        QDataStream out(&f);
        out << qint32(1) << qint32(9);
        out.writeRawData("large.prj", 9);
        out << qint32(document.size());
        out.writeRawData(document.constData(), int(document.size()));
    }
    m_bar->setProjectChooser([&](QWidget *, const QString &, const QString &, const QString &) { return large; });

    // Cancelling is the user's own choice, so no message may follow. A box that appears is closed
    // to keep the test from hanging, and recorded so that the check at the end fails.
    QStringList boxes;
    QTimer answer;
    answer.setInterval(50);
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->done(QMessageBox::Ok);
        }
    });
    answer.start();
    // Set on the first progress notice that finds the window, so the cancel is sent once even if
    // more notices follow.
    bool asked = false;
    bool followed = false;
    connect(m_core, &Gravcore::projectProgress, this, [&] {
        auto *dialog = m_bar->window()->findChild<LaserProgressDialog *>(QStringLiteral("openProgress"));
        if (asked || !dialog)
            return;
        asked = true;
        QProgressBar *bar = dialog->progressBar();
        // Noted before cancelling, while the window is surely there, and checked after the open
        // has ended, because a failed check in here would leave just the lambda. A maximum of 100
        // rules out a marquee, whose range is empty, and the text has to match the bar, such as
        // "37%" at 37.
        followed = dialog->cancelButton()->isVisible() && bar->maximum() == 100
                   && dialog->progressText() == QString::number(bar->value()) + QLatin1Char('%');
        // The three ways out have to end alike, so the checks below do not depend on the row.
        if (how == 0)
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        else if (how == 1)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
    });
    QSignalSpy opened(m_core, &Gravcore::projectOpened);
    m_bar->OpenBtn->click();
    // The result may arrive during the click or after it, so the count is looked at before
    // waiting; waiting alone would miss a signal that has already come.
    QVERIFY(opened.count() == 1 || opened.wait(20000));
    answer.stop();
    // The handler refers to locals of this function, and the open further down would call it
    // again.
    disconnect(m_core, &Gravcore::projectProgress, this, nullptr);
    QVERIFY(asked);
    QVERIFY(followed);
    QCOMPARE(opened.first().first().toBool(), false);
    // A cancelled open and a failed one both report false; this flag tells them apart.
    QVERIFY(m_core->lastOpenCancelled());
    QCOMPARE(m_core->getGraphicsItems(), before);
    QCOMPARE(m_core->getProjectFile(), QFileInfo(previous).canonicalFilePath());
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('|'))));
    QTRY_VERIFY(!m_bar->window()->findChild<LaserProgressDialog *>(QStringLiteral("openProgress")));
    // The next open asked for is not taken for a cancelled one, whether it starts or not.
    QSignalSpy next(m_core, &Gravcore::projectOpened);
    // If the open starts, it has to end before the test does, or it would run on into the next
    // row. If it is refused, no signal is due, and the flag must be cleared all the same.
    if (m_core->openProject(previous))
        QVERIFY(next.wait(10000));
    QVERIFY(!m_core->lastOpenCancelled());
}

void TestShortcutToolbar::scalingSetsFontsIconsAndLimits_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("points");
    QTest::addColumn<QSize>("icon");
    QTest::newRow("1.0") << 1.0 << 12 << QSize(40, 24);
    // The design is 12 points and 40x24 icons. At 0.6 the font would be 7.2 points and is raised
    // to 10, while the icon has no such floor: 24 by 14.4, cut to 14.
    QTest::newRow("0.6 floors at 10 points") << 0.6 << 10 << QSize(24, 14);
    QTest::newRow("1.5") << 1.5 << 18 << QSize(60, 36);
}

void TestShortcutToolbar::scalingSetsFontsIconsAndLimits()
{
    QFETCH(double, factor);
    QFETCH(int, points);
    QFETCH(QSize, icon);
    // Fixes the designed font size, so the expected points do not depend on the font the button
    // started with.
    m_bar->CopyBtn->setProperty("baseFontSize", 12);
    m_bar->applyScale(factor);
    QCOMPARE(m_bar->CopyBtn->font().pointSize(), points);
    QCOMPARE(m_bar->GroupBtn->iconSize(), icon);
    // Scaling must not put a width limit on the button, as that could cut off its label.
    QCOMPARE(m_bar->CopyBtn->maximumWidth(), QWIDGETSIZE_MAX);
}

namespace {
// Collects the tool buttons at any depth below the bar. It asks isHidden and not isVisible, so a
// button is left out because it was hidden itself and not because a window around it is not shown.
QList<QToolButton *> rowButtons(ShortcutToolbar *bar)
{
    QList<QToolButton *> shown;
    for (QToolButton *b : bar->findChildren<QToolButton *>())
        if (!b->isHidden())
            shown << b;
    return shown;
}
} // namespace

void TestShortcutToolbar::narrowScreenKeepsLabelsWhole_data()
{
    // Twenty buttons at 12 points on a 1920-pixel screen: the label decides which steps are needed.
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<bool>("shrunk");
    QTest::addColumn<bool>("fits");
    QTest::newRow("short labels as they are") << QStringLiteral("Go") << false << false << true;
    QTest::newRow("several words on two lines") << QStringLiteral("Move it left") << true << false << true;
    // Wrapping comes before shrinking: the font is made smaller when two lines are still too wide,
    // and not below 8 points. The next row's label has no space to break at, so it goes straight
    // to the smaller font and still does not fit.
    QTest::newRow("two lines and a smaller font") << QStringLiteral("Horizontally distribute") << true << true << true;
    QTest::newRow("one long word stops at the floor") << QStringLiteral("Incomprehensibilities") << false << true
                                                      << false;
}

void TestShortcutToolbar::narrowScreenKeepsLabelsWhole()
{
    QFETCH(QString, label);
    QFETCH(bool, wrapped);
    QFETCH(bool, shrunk);
    QFETCH(bool, fits);
    const QList<QToolButton *> buttons = rowButtons(m_bar.get());
    // The rows are chosen for this number of buttons: 1920 pixels leave 96 for each on average.
    // Another button in the bar would change which steps a label needs.
    QCOMPARE(buttons.size(), 20);
    for (QToolButton *b : buttons) {
        b->setProperty("baseFontSize", 12);
        b->setText(label);
    }
    m_bar->applyScale(1.0);
    for (QToolButton *b : buttons) {
        QCOMPARE(b->text().contains(QLatin1Char('\n')), wrapped);
        // A line break may only take the place of a space, so turning it back has to give the
        // original label with nothing cut or shortened. The replacement works on a copy and leaves
        // the button as it is.
        QCOMPARE(b->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), label);
        QCOMPARE(b->font().pointSizeF() < 12, shrunk);
        QVERIFY(b->font().pointSizeF() >= 8);
    }
    // The bar's wish is what a screen-wide tool bar grants: every button gets its whole label.
    QCOMPARE(m_bar->sizeHint().width() <= m_bar->maximumWidth(), fits);
}

void TestShortcutToolbar::labelsSetAfterFittingAreTakenWhole()
{
    // The first fitting leaves the buttons with wrapped text and a smaller font. The second has to
    // start from the new text and the designed size, not from what the first one stored or left
    // behind.
    const QList<QToolButton *> buttons = rowButtons(m_bar.get());
    for (QToolButton *b : buttons) {
        b->setProperty("baseFontSize", 12);
        b->setText(QStringLiteral("Horizontally distribute"));
    }
    m_bar->applyScale(1.0);
    QVERIFY(buttons.first()->text().contains(QLatin1Char('\n')));
    for (QToolButton *b : buttons)
        b->setText(QStringLiteral("Go"));
    m_bar->applyScale(1.0);
    for (QToolButton *b : buttons) {
        QCOMPARE(b->text(), QStringLiteral("Go"));
        // Back at the full 12 points: the shrinking done for the long labels must not stay once
        // short ones fit.
        QCOMPARE(b->font().pointSizeF(), 12.0);
    }
}

VARNEX_TEST_MAIN(TestShortcutToolbar)
#include "tst_shortcuttoolbar.moc"
