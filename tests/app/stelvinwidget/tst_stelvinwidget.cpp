/*
 * Runs one main window through a whole session under Qt Test and checks what the operator would
 * see: settings, menus, canvas, panels and closing. main prepares the test environment and the
 * application, initTestCase builds the window, and the last case deletes it. The cases share that
 * window, its canvas, its undo stack and the settings files, and nothing resets them in between,
 * so the order of the slots is part of the test. Modal boxes would stop a case, so BoxAnswer
 * clicks them from a timer. Results that arrive through the event loop are awaited with signal
 * spies or QTRY macros.
 */
#include "EventWait.h"
#include "BoardSimulator.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "Globals.h"
#include "Gravcore.h"
#include "LaserApplication.h"
#include "ServiceManage.h"
#include "StelvinWidget.h"
#include "TestEnvironment.h"
#include "Translations.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "CommonPropertyBar/CustomListWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "TopCommonWindows/ImgRCLibrary.h"
#include "window/MainWindow.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "DecimalInput.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "GeneralWidget/MaterialDepot/MaterialDepotWidget.h"
#include "GeneralWidget/ZoomInAndOutWidget.h"
#include "TopCommonWindows/ShortcutToolbar.h"
#include "WindowPlacement.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileOpenEvent>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUndoStack>
#include <QTextEdit>
#include <QLineEdit>
#include <QtTest>

#include <cmath>
#include <optional>

namespace {
// Debug lines of the window, collected so a test can see what reached the importer.
QStringList g_messages;
// qInstallMessageHandler takes a plain function, so the lines go into a global list rather than a
// captured one. While this handler is installed nothing is passed on to the previous one, so a
// case has to put the old handler back or later output is lost from the log.
void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages.append(message);
}

// Answers the next modal message box with the button and keeps its text.
class BoxAnswer : public QObject
{
public:
    // Build it before the call that opens the box: the box runs its own event loop, and the timer
    // started here has to be ticking by then. Text and title may be null when a case does not need
    // them; otherwise they must outlive this object, because the timer writes through the
    // pointers.
    BoxAnswer(QMessageBox::StandardButton button, QString *text = nullptr, QString *title = nullptr)
        : m_button(button)
        , m_text(text)
        , m_title(title)
    {
        // The box does not exist yet when the timer starts, so it is polled for every 10 ms.
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Other modal dialogs, and boxes without the wanted button, are left alone. That lets
            // two of these objects run side by side, one waiting for Yes and one for OK, without
            // taking each other's box.
            if (!box || !box->button(m_button))
                return;
            // Read before the click, because the click closes the box and the caller may destroy
            // it straight away.
            if (m_text)
                *m_text = box->text();
            if (m_title)
                *m_title = box->windowTitle();
            ++m_answered;
            box->button(m_button)->click();
            // By default one box is answered and then the timer stops. A second box would stay
            // open until something else answers it, so cases that expect several call
            // keepAnswering first.
            if (m_once)
                m_timer.stop();
        });
        m_timer.start();
    }
    int answered() const { return m_answered; }
    void keepAnswering() { m_once = false; }

private:
    QTimer m_timer;
    QMessageBox::StandardButton m_button;
    QString *m_text;
    QString *m_title;
    int m_answered = 0;
    bool m_once = true;
};

// Opens the settings file anew instead of asking the window, so the comparison is with what was
// stored. A missing entry gives an empty list.
QStringList recentList()
{
    ConfigSettings s(systemSettingsPath());
    return s.Get(QStringLiteral("Project"), QStringLiteral("recentFileList")).toStringList();
}

// Adds a 500 x 500 square to whatever is on the canvas and saves the whole scene, so a second call
// without newProject in between stores the first square as well. Returns the path, or an empty
// string when the save is refused, fails or takes longer than 10 seconds.
QString writeProject(Gravcore *lib, const QString &name)
{
    const QString path = TestEnvironment::root() + QLatin1Char('/') + name;
    QPainterPath square;
    square.addRect(0, 0, 500, 500);
    lib->addScenePathItem(square, true);
    // saveProject starts the work and projectSaved reports the outcome, with success as its first
    // argument. wait counts signals from the moment it is called, so this relies on the signal
    // coming from the event loop and not from inside saveProject.
    QSignalSpy saved(lib, &Gravcore::projectSaved);
    if (!lib->saveProject(path, lib->getGraphicsItems()) || !saved.wait(10000) || !saved.first().at(0).toBool())
        return QString();
    return path;
}
} // namespace

// Qt Test runs the private slots in the order they are declared here, after initTestCase. There is
// no per-case init or cleanup, so a case that changes a setting, the window size or the selection
// has to put it back when a later one depends on it. Insert new cases with that in mind.
class TestStelvinWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Has to stay ahead of the cases that open further pages, since it compares the complete list
    // of registered names.
    void registryKeysComeInConstructionOrder();
    void freshProfileHoldsTheDefaults();
    void partialSettingsFileIsRepairedAndRead();
    void garbageSettingsFileGivesTheDefaults();
    void shortenPathKeepsTheEnds_data();
    void shortenPathKeepsTheEnds();
    void recentListDedupesAndCaps();
    void emptyRecentListHidesItsSeparator();
    void missingRecentProjectWarnsAndChangesNothing();
    void recentProjectOpensWithoutReordering();
    void fileOpenRequestOpensTheProject();
    void fileOpenRequestsBeforeTheLoopKeepTheLast();
    void unreadableProjectFromTheSystemStaysOutOfTheList();
    void editActionsFollowTheSelection_data();
    void editActionsFollowTheSelection();
    void selectionKindsOpenThePrivatePages();
    void zoomWidgetPlacement_data();
    void zoomWidgetPlacement();
    void wheelOverAControlScrollsItsPanelUntilTheControlHasFocus();
    void jobButtonRowFollowsAutoSend();
    void pauseButtonFollowsTheMarkPanel();
    void gridToggleStoresAndShows();
    void drops_data();
    void drops();
    // Depends on no earlier case having shown the window, and leaves it visible for the cases that
    // follow.
    void firstShowSeedsTheSplitterFile();
    void middleButtonPansTheCanvas();
    void sidePanelHandlesClampTheirWidths();
    void libraryToggleAndOutsideClick();
    void reliefMenuOpensTheWindowsReliefPage();
    void undoActionsFollowTheStack();
    void codeContentSizeReachesThePositionBar();
    void textContentSizeReachesThePositionBar();
    void privatePageButtonsCanBeReachedOnASmallScreen();
    void collapsedPrivateBarGivesTheCanvasBack();
    void jobRefusalKeepsTheCanvasInPlaceAndLeavesWithNew();
    void privateBarLeavesTheNewObjectInSight();
    void privateBarLeavesTheResizedObjectInSight();
    void menuPagesOpenAsWindowsOfTheirOwn();
    void changeLanguage_data();
    void changeLanguage();
    void visionWindowHiddenCentresTheBlueLight();
    void refusedSplitterStateLeavesTheLayout();
    void fileMenuKeys_data();
    void fileMenuKeys();
    void ctrlSSavesTheProject();
    void newProjectLeavesNothingSelectedInTheStatusBar();
    void tracedPictureLiesOverThePictureSelectedInTheList();
    void closeAsksAboutUnboundMaterials();
    void closeAsksAboutUnsavedWork();
    void saveChosenOnCloseClosesTheWindowWhenSaved();
    void largeEditsShowOneStateAfterEveryStep_data();
    void largeEditsShowOneStateAfterEveryStep();
    // Stays last: the window is gone after it.
    void windowIsDestroyedCleanly();

private:
    // The cast holds because main makes a LaserApplication the application object.
    LaserApplication *app() const { return static_cast<LaserApplication *>(QCoreApplication::instance()); }
    // A text added on the canvas (null when none was).
    QGraphicsItem *addedText(const QString &text);
    // The private bar with its drag handle, and an item, in canvas pixels.
    QRect privateBarOnCanvas() const;
    // mapFromScene gives a polygon, since a view may rotate or shear; its bounding rectangle is
    // what can be compared with the bar.
    QRect onCanvas(const QGraphicsItem *item) const { return w->view()->mapFromScene(item->sceneBoundingRect()).boundingRect(); }
    // Built in initTestCase without a parent, deleted and set to null by the last case.
    StelvinWidget *w = nullptr;
};

// Picks the new item up from itemAdded. The link is cut right after the call, so the signal has to
// arrive while addTextToScene is still running; otherwise the result is null. If several items
// were announced, the last one would be returned.
QGraphicsItem *TestStelvinWidget::addedText(const QString &text)
{
    QGraphicsItem *added = nullptr;
    // The lambda holds a reference to a local variable, so the connection must not outlive this
    // function.
    const auto link = connect(w->gravcore(), &Gravcore::itemAdded, this, [&added](QGraphicsItem *item) { added = item; });
    w->gravcore()->addTextToScene(text);
    disconnect(link);
    return added;
}

// The handle's position is mapped from the view to its viewport, so the rectangle is in the same
// coordinates as onCanvas and the two can be tested for overlap. Handle and bar are taken as one
// block with the handle on the left: a handle 5 wide and a bar 300 wide give 305. This is only
// right while the two touch, which privateBarLeavesTheNewObjectInSight checks separately.
QRect TestStelvinWidget::privateBarOnCanvas() const
{
    const QWidget *handle = w->findChild<QWidget *>(QStringLiteral("m_dragHandle"));
    const ObjPrivatePropertyBar *bar = w->privatePropertyBar();
    return QRect(w->view()->viewport()->mapFrom(w->view(), handle->pos()), QSize(handle->width() + bar->width(), bar->height()));
}

void TestStelvinWidget::initTestCase()
{
    // Comes before the window is built, because texts translated in a constructor keep the
    // language that was installed at that moment.
    applyTranslation(app());
    w = new StelvinWidget;
    // Gives the application the window that file open requests are handed to; the cases that send
    // QFileOpenEvent rely on it.
    app()->setWidget(w);
}

void TestStelvinWidget::registryKeysComeInConstructionOrder()
{
    // Names and order are compared as a whole, so a service added, dropped or moved in the
    // window's construction needs the same change here. ConfigSettings stands in the list twice on
    // purpose.
    const QStringList expected{
        "Gravcore", "QGraphicsView", "QUndoStack", "ComNetwork", "MarkTipDialog", "MainWindow", "ConfigSettings",
        "QTimer", "ConnectDevicesWidget", "ConfigSettings", "PluseFrequencyMap", "ObjListWidget",
        "MaterialParWidget", "MarkSettingsWidget", "SystemSettingWidget", "PowerMapping", "Stl3dModel", "Relief3D",
        "MaterialDepotWidget", "MarkColoursWidget", "FillWidget", "m_dragHandle"};
    QCOMPARE(ServiceManage::Names(), expected);
    // With two entries under one name, the lookup has to return the window's own settings object.
    // A name nobody registered gives null.
    QCOMPARE(ServiceManage::Get("ConfigSettings"), static_cast<void *>(w->settings()));
    QVERIFY(!ServiceManage::Get("MatchManage"));
}

// Has to run before a case writes settings, because it compares the complete System section: an
// extra key fails as well as a missing one.
void TestStelvinWidget::freshProfileHoldsTheDefaults()
{
    // Read back by an independent INI reader, with case-sensitive keys.
    QProcess python;
    // Python's own parser reads the file, so a mistake shared by the writer and reader in the
    // program cannot hide itself. Interpolation is off so that a percent sign is plain text, and
    // optionxform keeps the case of the keys. After -c, the settings path is sys.argv[1].
    python.start("python3", {"-c",
                             "import configparser,json,sys\n"
                             "c=configparser.ConfigParser(interpolation=None);c.optionxform=str\n"
                             "c.read(sys.argv[1],encoding='utf-8');print(json.dumps(dict(c['System'])))",
                             systemSettingsPath()});
    QVERIFY(python.waitForFinished(10000));
    const QJsonObject got = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    // An INI file has no types, so numbers and switches are compared as text, for example "10" and
    // "false".
    const QJsonObject expected{{"redOutline", "false"},       {"autoUpdate", "false"},
                               {"autoSendNoMark", "false"},   {"RLContinuousMode", "false"},
                               {"autoPopupPrivateWidget", "true"}, {"autoSend", "true"},
                               {"continuousMarking", "false"}, {"mode", "平面标刻"},
                               {"cycle", "1"},                {"Roller_diameter", "10"},
                               {"diameter", "66"},            {"Grid", "false"},
                               {"CrossLine", "false"},        {"azimuth", "5"},
                               {"MaterialPreviewReversed", "false"}, {"preSingleLineMode", "false"},
                               {"currentLanguage", "0"},
                               // the connection panel's own keys on first start
                               {"GlobalParam", "@Variant(\\0\\0\\0\\b\\0\\0\\0\\0)"},
                               {"SceneSize", "-1"},           {"connectMode", "0"},
                               // the vision window's capture thread: its software exposure
                               {"CameraExposure", "-3"},
                               // the relief-service account panel of the 3D page
                               {"m_isrememberAP", "false"}};
    QCOMPARE(got, expected);
    // The same defaults must have reached the global variables, not just the file.
    QVERIFY(autoSend);
    QVERIFY(autoPopupPrivateWidget);
    QCOMPARE(mode, QStringLiteral("平面标刻"));
}

// A file that exists but lacks keys is treated differently from one that is missing. Some absent
// keys are written back with their defaults, such as Roller_diameter with 10, while others stay
// absent and their globals take the empty value of their type. autoSend therefore ends up false
// here, although a fresh profile gives true.
void TestStelvinWidget::partialSettingsFileIsRepairedAndRead()
{
    QFile::remove(systemSettingsPath());
    {
        // The inner block matters: QSettings writes its changes at the latest when it is
        // destroyed, so it has to go before InitSystem reads the file.
        QSettings s(systemSettingsPath(), QSettings::IniFormat);
        s.setValue("System/redOutline", true);
    }
    w->InitSystem();
    ConfigSettings s(systemSettingsPath());
    QCOMPARE(s.Get("System", "Roller_diameter").toDouble(), 10.0);
    QCOMPARE(s.Get("System", "preSingleLineMode").toString(), QStringLiteral("false"));
    // The absent key is not filled in, and the three checks after redOutline show what its
    // neighbours read as: false, 0 and an empty string.
    QVERIFY(!s.hasKey("System/autoSend"));
    QVERIFY(redOutline);
    QVERIFY(!autoSend);
    QCOMPARE(cycle, 0);
    QCOMPARE(mode, QString());

    // With no file at all the full defaults come back, which also returns the globals to the state
    // the next cases expect.
    QFile::remove(systemSettingsPath());
    w->InitSystem();
    QVERIFY(autoSend);
    QCOMPARE(cycle, 1);
}

// Bytes that do not form a valid section must not half succeed: the broken autoSend line must not
// be read as false, and the numbers must come out as the defaults 5 and 66.
void TestStelvinWidget::garbageSettingsFileGivesTheDefaults()
{
    QFile f(systemSettingsPath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("\x01\x02[System\nautoSend=\xff\xfe\n===\n[[[\n");
    f.close();
    w->InitSystem();
    QVERIFY(autoSend);
    QVERIFY(autoPopupPrivateWidget);
    QCOMPARE(azimuth, 5);
    QCOMPARE(diameter, 66.0);
    // Replaces the damaged file with a fresh one for the following cases.
    QFile::remove(systemSettingsPath());
    w->InitSystem();
}

// The limit is 60 characters. A path of that length is shown as it is, and one character more
// shortens it.
void TestStelvinWidget::shortenPathKeepsTheEnds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("shown");
    const QString sixty = "/home/operator/laser-jobs/2026/customer-orders/abc/plate.pty";
    QTest::newRow("60 characters") << sixty << sixty;
    // Dropped from the middle is "er-jobs/2026/customer-orders". The kept tail starts at a slash,
    // so the last folder and the file name stay readable.
    QTest::newRow("61 characters") << "/home/operator/laser-jobs/2026/customer-orders/abcd/plate.pty"
                                   << "/home/operator/las.../abcd/plate.pty";
    // The path has 5 + 20 + 1 + 44 = 70 characters. Four are kept from the start and seven of the
    // twenty x before the name, which gives 4 + 3 + 8 + 44 = 59 with the dots.
    QTest::newRow("tail without a slash") << "/srv/" + QString(20, 'x') + "/" + QString(40, 'f') + ".pty"
                                          << "/srv...xxxxxxx/" + QString(40, 'f') + ".pty";
    // The name alone has 56 + 4 = 60 characters. It is kept whole and the folder goes entirely, so
    // with the dots the result is 63 characters and longer than the limit.
    QTest::newRow("name of 60 characters") << "/jobs/" + QString(56, 'n') + ".pty" << "..." + QString(56, 'n') + ".pty";
}

void TestStelvinWidget::shortenPathKeepsTheEnds()
{
    QFETCH(QString, path);
    QFETCH(QString, shown);
    QCOMPARE(w->shortenPath(path), shown);
}

void TestStelvinWidget::recentListDedupesAndCaps()
{
    // Seven saves into a list of six: the newest comes first and p1 drops off the end. The paths
    // are made up, so recording a save must not depend on the file being there.
    for (int i = 1; i <= 7; ++i)
        w->onSaveProject(QStringLiteral("/jobs/p%1.pty").arg(i));
    QCOMPARE(recentList(), QStringList({"/jobs/p7.pty", "/jobs/p6.pty", "/jobs/p5.pty", "/jobs/p4.pty",
                                        "/jobs/p3.pty", "/jobs/p2.pty"}));
    // Saving a path that is already listed moves it to the front instead of adding it twice, so
    // the list keeps its six entries.
    w->onSaveProject("/jobs/p4.pty");
    QCOMPARE(recentList(), QStringList({"/jobs/p4.pty", "/jobs/p7.pty", "/jobs/p6.pty", "/jobs/p5.pty",
                                        "/jobs/p3.pty", "/jobs/p2.pty"}));
    // The text carries a digit as keyboard mnemonic, counted from 1, and may be shortened; the
    // full path is in the action's data, which is what opening has to use.
    const QList<QAction *> actions = w->recentFileActions();
    QCOMPARE(actions.size(), 6);
    QCOMPARE(actions.first()->text(), QStringLiteral("&1 /jobs/p4.pty"));
    QCOMPARE(actions.last()->text(), QStringLiteral("&6 /jobs/p2.pty"));
    QCOMPARE(actions.first()->data().toString(), QStringLiteral("/jobs/p4.pty"));
    QVERIFY(w->recentFileSeparator()->isVisible());
    QCOMPARE(w->currentFile(), QStringLiteral("/jobs/p4.pty"));
}

void TestStelvinWidget::emptyRecentListHidesItsSeparator()
{
    // The list is written straight to the settings, so the menu has to be told to read it again.
    w->settings()->Set("Project", "recentFileList", QStringList());
    w->updateRecentFileActions();
    QVERIFY(!w->recentFileSeparator()->isVisible());
    // The actions stay in existence with an empty list and are hidden instead of deleted.
    for (QAction *a : w->recentFileActions())
        QVERIFY(!a->isVisible());
}

// A path that cannot be read brings a warning and nothing more: the entry keeps its place in the
// list, so a project on a drive that is away for the moment is not forgotten.
void TestStelvinWidget::missingRecentProjectWarnsAndChangesNothing()
{
    const QStringList before{"/nowhere/gone.pty", "/jobs/p1.pty"};
    w->settings()->Set("Project", "recentFileList", before);
    w->updateRecentFileActions();
    QString text;
    BoxAnswer answer(QMessageBox::Ok, &text);
    w->recentFileActions().first()->trigger();
    // Checked straight after trigger, so the box has to be modal and finished before trigger
    // returns.
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(text, QStringLiteral("无法读取工程"));
    QCOMPARE(recentList(), before);
}

// Opening from the recent menu leaves both the order of the list and currentFile as they were. A
// request from the system does change them, as fileOpenRequestOpensTheProject shows.
void TestStelvinWidget::recentProjectOpensWithoutReordering()
{
    const QString first = writeProject(w->gravcore(), QStringLiteral("recent-a.pty"));
    const QString second = writeProject(w->gravcore(), QStringLiteral("recent-b.pty"));
    w->settings()->Set("Project", "recentFileList", QStringList{first, second});
    w->updateRecentFileActions();
    const QString current = w->currentFile();
    QSignalSpy reopened(w, &StelvinWidget::openRecentPrjSiganl);
    // Empties the canvas, so that objects found on it afterwards must come from the file.
    w->gravcore()->newProject();
    w->recentFileActions().at(1)->trigger();
    QTRY_COMPARE(reopened.size(), 1);
    QTRY_VERIFY(!w->gravcore()->getGraphicsItems().isEmpty());
    QCOMPARE(recentList(), QStringList({first, second}));
    QCOMPARE(w->currentFile(), current);
}

void TestStelvinWidget::fileOpenRequestOpensTheProject()
{
    w->settings()->Set("Project", "recentFileList", QStringList{"/jobs/p1.pty"});
    const QString path = writeProject(w->gravcore(), QStringLiteral("handed.pty"));
    QVERIFY(!path.isEmpty());
    QSignalSpy shown(w->gravcore(), &Gravcore::itemSelected);
    // postEvent takes ownership and deletes the event later, so it must be on the heap. The events
    // further on go through sendEvent, which does not take them over, and can live on the stack.
    QCoreApplication::postEvent(app(), new QFileOpenEvent(path));
    QTRY_COMPARE(w->currentFile(), path);
    // Unlike an entry picked from the recent menu, a file handed over by the system goes to the
    // front of the list.
    QCOMPARE(recentList(), QStringList({path, "/jobs/p1.pty"}));
    QTRY_VERIFY(!w->gravcore()->getGraphicsItems().isEmpty());

    // An empty request is taken and ignored.
    QFileOpenEvent empty(QString{});
    // The true result means the application handled the event, although there was no path to
    // remember.
    QVERIFY(QCoreApplication::sendEvent(app(), &empty));
    QVERIFY(app()->pendingFile().isEmpty());
}

void TestStelvinWidget::fileOpenRequestsBeforeTheLoopKeepTheLast()
{
    const QString first = writeProject(w->gravcore(), QStringLiteral("first.pty"));
    const QString second = writeProject(w->gravcore(), QStringLiteral("second.pty"));
    QFileOpenEvent a(first);
    // The second path is sent with backslashes and has to come out of pendingFile with forward
    // slashes.
    QFileOpenEvent b(QString(second).replace('/', '\\'));
    // Both events are delivered before the event loop runs again. The application holds one
    // pending path, so the second replaces the first.
    QCoreApplication::sendEvent(app(), &a);
    QCoreApplication::sendEvent(app(), &b);
    QCOMPARE(app()->pendingFile(), second);
    g_messages.clear();
    {
        const QtMessageHandler old = qInstallMessageHandler(collect);
        // A failing QTRY macro returns from the function, so the old handler is put back by a
        // guard and not by a plain call at the end.
        const auto restore = qScopeGuard([old] { qInstallMessageHandler(old); });
        // Each request is taken up by the event loop: the first opens the last file, the second
        // finds nothing left.
        QTRY_VERIFY_WITH_TIMEOUT(
            w->currentFile() == second && !g_messages.filter("pending file is EMPTY").isEmpty(), 30000);
    }
    QCOMPARE(recentList().first(), second);
    // Exactly one empty turn: the two requests gave two turns of work for one remaining file.
    QCOMPARE(g_messages.filter("pending file is EMPTY").size(), 1);
}

void TestStelvinWidget::unreadableProjectFromTheSystemStaysOutOfTheList()
{
    const QStringList before = recentList();
    const QString current = w->currentFile();
    QString text;
    BoxAnswer answer(QMessageBox::Ok, &text);
    w->DoubleClickedPrj(TestEnvironment::root() + "/missing.pty");
    // For a missing file the warning is already answered when the call returns, so the text can be
    // compared directly.
    QCOMPARE(text, QStringLiteral("无法读取工程"));

    // A file that can be read but is no project: the loader refuses it.
    QFile junk(TestEnvironment::root() + "/junk.pty");
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a project");
    junk.close();
    // The first BoxAnswer has stopped after its one box, so the two do not compete for the next
    // one although they share the string.
    BoxAnswer second(QMessageBox::Ok, &text);
    // Without this the text of the first warning would satisfy the check below before the second
    // box had opened.
    text.clear();
    w->DoubleClickedPrj(junk.fileName());
    // An existing file is refused later, by the loader, so this one has to be waited for.
    QTRY_COMPARE(text, QStringLiteral("无法读取工程"));
    QCOMPARE(recentList(), before);
    QCOMPARE(w->currentFile(), current);
}

// The columns are the arguments of editActionStates. For kind 18, keep tells a group the user made
// from a passing multi-selection, and member is the kind of its members, with -1 for none. The
// order of the six states must match the list built in editActionsFollowTheSelection.
void TestStelvinWidget::editActionsFollowTheSelection_data()
{
    using O = std::optional<bool>;
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("member");
    QTest::addColumn<QList<int>>("states"); // group, ungroup, combine, split, array, fill: 0 off, 1 on, -1 unchanged
    Q_UNUSED(O());
    QTest::newRow("none") << false << 0 << false << -1 << QList<int>{0, 0, 0, 0, 0, 0};
    QTest::newRow("bitmap") << true << 12 << false << -1 << QList<int>{0, 0, 0, 0, 0, 1};
    QTest::newRow("vector path") << true << 14 << false << -1 << QList<int>{0, 0, 0, 1, 1, 1};
    QTest::newRow("user group") << true << 18 << true << 3 << QList<int>{0, 1, 0, 0, 0, 0};
    QTest::newRow("multi-selection of bitmaps") << true << 18 << false << 12 << QList<int>{1, 0, 0, 0, 0, 0};
    // The -1 entries stand for actions the function leaves undecided, so ungroup and split keep
    // whatever state they had before.
    QTest::newRow("multi-selection") << true << 18 << false << 3 << QList<int>{1, -1, 1, -1, 0, 0};
    QTest::newRow("empty multi-selection") << true << 18 << false << -1 << QList<int>{1, -1, 1, -1, 0, 0};
    QTest::newRow("other kind") << true << 3 << false << -1 << QList<int>{0, 0, 0, 0, 1, 1};
}

// editActionStates is a static function of its arguments, so the table can be checked without
// building selections. An optional without a value means the action is left as it is; one with a
// value switches it on or off.
void TestStelvinWidget::editActionsFollowTheSelection()
{
    QFETCH(bool, selected);
    QFETCH(int, kind);
    QFETCH(bool, keep);
    QFETCH(int, member);
    QFETCH(QList<int>, states);
    const StelvinWidget::EditActionStates s = StelvinWidget::editActionStates(selected, kind, keep, member);
    const QList<std::optional<bool>> got{s.group, s.ungroup, s.combine, s.split, s.array, s.fill};
    for (int i = 0; i < 6; ++i) {
        if (states.at(i) < 0)
            QVERIFY2(!got.at(i).has_value(), qPrintable(QString::number(i)));
        else
            QCOMPARE(got.at(i), std::optional<bool>(states.at(i) == 1));
    }
}

void TestStelvinWidget::selectionKindsOpenThePrivatePages()
{
    // First the plain table of kinds, then the same rule through real objects: a delay is kind 15
    // and opens the bar, a vector path is kind 14 and closes it again.
    for (int kind : {4, 9, 10, 11, 12, 15, 19, 20})
        QVERIFY(StelvinWidget::kindOpensPrivatePage(kind));
    for (int kind : {0, 3, 5, 13, 14, 18})
        QVERIFY(!StelvinWidget::kindOpensPrivatePage(kind));

    Gravcore *lib = w->gravcore();
    const int before = lib->getGraphicsItems().size();
    lib->addDelayToScene(100);
    QCOMPARE(lib->getGraphicsItems().size(), before + 1);
    QGraphicsItem *delay = lib->getGraphicsItems().last();
    QCOMPARE(lib->getItemPropety(delay).objType, 15);
    lib->setSelected(delay, true);
    QVERIFY(w->privateBarShown());
    // Visibility is asked relative to the view because the window itself has not been shown by the
    // cases up to here; isVisible would be false for a child of a hidden window.
    QVERIFY(w->privatePropertyBar()->isVisibleTo(w->view()));
    QCOMPARE(w->statusBar()->findChild<QLabel *>("selectionStatus")->text(), QStringLiteral("对象被选取"));

    QPainterPath square;
    square.addRect(0, 0, 500, 500);
    QGraphicsItem *vector = lib->addScenePathItem(square, true);
    QCOMPARE(lib->getItemPropety(vector).objType, 14);
    lib->setSelected(vector, true);
    QVERIFY(!w->privateBarShown());
    QVERIFY(!w->privatePropertyBar()->isVisibleTo(w->view()));
    // The menu actions must agree with the "vector path" row of the table: split and array on,
    // group off.
    QVERIFY(w->formAction("SeparateAction")->isEnabled());
    QVERIFY(w->formAction("Arrayaction")->isEnabled());
    QVERIFY(!w->formAction("GroupAction")->isEnabled());

    lib->setSelected(vector, false);
    QCOMPARE(w->statusBar()->findChild<QLabel *>("selectionStatus")->text(), QStringLiteral("没有对象被选取"));
    QVERIFY(!w->formAction("FillAction")->isEnabled());
}

// The rows fit one rule: x is 130 or, if less, the window width minus the widget width, and y is
// the window height minus the widget height minus 80, neither below 0. So 300 - 200 gives 100, 150
// - 200 gives 0, 1020 - 32 - 80 gives 908 and 100 - 32 - 80 gives 0.
void TestStelvinWidget::zoomWidgetPlacement_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("zoom");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("room enough") << QSize(1920, 1020) << QSize(200, 32) << QPoint(130, 908);
    QTest::newRow("narrow") << QSize(300, 1020) << QSize(200, 32) << QPoint(100, 908);
    QTest::newRow("narrower than the widget") << QSize(150, 1020) << QSize(200, 32) << QPoint(0, 908);
    QTest::newRow("low") << QSize(1920, 100) << QSize(200, 32) << QPoint(130, 0);
}

void TestStelvinWidget::zoomWidgetPlacement()
{
    QFETCH(QSize, window);
    QFETCH(QSize, zoom);
    QFETCH(QPoint, at);
    QCOMPARE(StelvinWidget::zoomWidgetPosition(window, zoom), at);
}

// Only the mark panel's combo boxes and sliders were guarded: the wheel over the bitmap page's fill
// mode changed it while the operator scrolled the page.
void TestStelvinWidget::wheelOverAControlScrollsItsPanelUntilTheControlHasFocus()
{
    // Sends one wheel notch downwards: 120 eighths of a degree, negative for down. The event goes
    // straight to the target, so the pointer does not have to be there, while event filters still
    // see it.
    const auto wheelDown = [](QWidget *target) {
        QWheelEvent down(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &down);
    };
    // The box is added long after the window was built, so the guard has to cover controls that
    // are made later too. Unguarded, the notch would move it from index 1 to 2, as the last box of
    // this case shows.
    auto *combo = new QComboBox(w->markSettingsWidget());
    combo->addItems({"a", "b", "c"});
    combo->setCurrentIndex(1);
    wheelDown(combo);
    QCOMPARE(combo->currentIndex(), 1);
    QTabBar *tabs = w->panelTabs()->tabBar();
    const int tab = tabs->currentIndex();
    wheelDown(tabs);
    QCOMPARE(tabs->currentIndex(), tab);
    delete combo;

    // The private bar's pages scroll; their controls are made with the bar.
    ObjPrivatePropertyBar *bar = w->privatePropertyBar();
    auto *fillMode = bar->findChild<QComboBox *>(QStringLiteral("FillModeComboBox"));
    auto *page = bar->findChild<QScrollArea *>(QStringLiteral("pageScroll"));
    QVERIFY(fillMode && page);
    // Known entries replace the page's own, with room below index 0 for the wheel to go if the
    // guard failed.
    fillMode->clear();
    fillMode->addItems({"one way", "two way", "contour"});
    fillMode->setCurrentIndex(0);
    bar->show();
    // A height of 120 forces the page to scroll; without a scroll range the check that the page
    // moved would have nothing to show.
    page->resize(page->width(), 120);
    page->verticalScrollBar()->setValue(0);
    QTRY_VERIFY(page->verticalScrollBar()->maximum() > 0);
    wheelDown(fillMode);
    QCOMPARE(fillMode->currentIndex(), 0);
    QVERIFY(page->verticalScrollBar()->value() > 0);
    // A combo box takes focus from the wheel by default. StrongFocus leaves click and Tab, so that
    // passing over the control does not give it the focus that would let it take the wheel.
    QCOMPARE(fillMode->focusPolicy(), Qt::StrongFocus);
    bar->hide();

    // Any scrolled panel of the program: a spin box passed over scrolls it, one clicked into
    // takes the wheel.
    QScrollArea area;
    // Made without a parent because setWidget hands it to the scroll area, which deletes it.
    auto *content = new QWidget;
    content->setMinimumHeight(2000);
    auto *spin = new QSpinBox(content);
    spin->setRange(0, 100);
    spin->setValue(50);
    area.setWidget(content);
    area.resize(200, 150);
    area.show();
    // Keyboard focus exists only in the active window, so hasFocus below would not become true
    // without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&area));
    // Another control takes the focus first; otherwise the spin box might hold it from the start
    // and change its value rightly.
    auto *elsewhere = new QLineEdit(content);
    elsewhere->move(0, 60);
    elsewhere->show();
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());
    wheelDown(spin);
    QCOMPARE(spin->value(), 50);
    QVERIFY(area.verticalScrollBar()->value() > 0);
    spin->setFocus();
    QTRY_VERIFY(spin->hasFocus());
    wheelDown(spin);
    // One notch with the default step of 1: 50 becomes 49.
    QCOMPARE(spin->value(), 49);

    // A combo box outside any scrolled panel still follows the wheel.
    QComboBox other;
    other.addItems({"a", "b", "c"});
    other.setCurrentIndex(1);
    wheelDown(&other);
    QCOMPARE(other.currentIndex(), 2);
}

void TestStelvinWidget::jobButtonRowFollowsAutoSend()
{
    QGridLayout *grid = w->jobButtonGrid();
    // Gives row, column, column span and visibility as numbers, so a button's whole placement is
    // compared at once. Visibility is relative to the parent, since the window may be hidden.
    auto place = [grid](const char *name) {
        QWidget *b = grid->parentWidget()->findChild<QPushButton *>(name);
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(b), &row, &column, &rowSpan, &columnSpan);
        return QList<int>{row, column, columnSpan, b->isVisibleTo(grid->parentWidget()) ? 1 : 0};
    };
    // With automatic sending the row shows two buttons of two columns each; without it four of one
    // column fill the same four columns. For the hidden buttons just the visibility is checked, as
    // their place does not matter.
    w->onUpdateBtn(true);
    QCOMPARE(place("SendPreviewBtn"), QList<int>({0, 0, 2, 1}));
    QCOMPARE(place("SendLaserDateBtn"), QList<int>({0, 2, 2, 1}));
    QCOMPARE(place("PreviewBtn").last(), 0);
    QCOMPARE(place("StartWorkBtn").last(), 0);
    w->onUpdateBtn(false);
    QCOMPARE(place("PreviewBtn"), QList<int>({0, 0, 1, 1}));
    QCOMPARE(place("SendPreviewBtn"), QList<int>({0, 1, 1, 1}));
    QCOMPARE(place("StartWorkBtn"), QList<int>({0, 2, 1, 1}));
    QCOMPARE(place("SendLaserDateBtn"), QList<int>({0, 3, 1, 1}));
    QCOMPARE(place("PauseBtn"), QList<int>({1, 0, 2, 1}));
    QCOMPARE(place("StopBtn"), QList<int>({1, 2, 2, 1}));
    // Puts the row back to what the current setting asks for.
    w->onUpdateBtn(autoSend);
}

void TestStelvinWidget::pauseButtonFollowsTheMarkPanel()
{
    // The tip dialog has a "PauseBtn" of its own: take the job button.
    auto *pause = w->jobButtonGrid()->parentWidget()->findChild<QPushButton *>("PauseBtn");
    MarkSettingsWidget *mark = w->markSettingsWidget();
    emit mark->sendpauseStr(MarkSettingsWidget::tr("恢复"));
    QCOMPARE(pause->text(), QStringLiteral("恢复"));
    QVERIFY(pause->styleSheet().contains("background-color:#158cc5"));
    // An empty text is passed over: the label keeps what it had and does not go blank.
    emit mark->sendpauseStr(QString());
    QCOMPARE(pause->text(), QStringLiteral("恢复"));
    emit mark->sendpauseStr(MarkSettingsWidget::tr("暂停"));
    QCOMPARE(pause->text(), QStringLiteral("暂停"));
    QVERIFY(pause->styleSheet().contains("background-color:white"));
}

void TestStelvinWidget::gridToggleStoresAndShows()
{
    auto *gridLabel = w->statusBar()->findChild<QLabel *>("gridStatus");
    // Starts from the grid switched off, the default of a fresh profile. Each toggle has to arrive
    // in three places: the global, the status label and the settings file, which is read through a
    // new QSettings.
    QVERIFY(!Grid);
    w->formAction("DisplayGridAction")->trigger();
    QVERIFY(Grid);
    QCOMPARE(gridLabel->text(), QStringLiteral("网格: 开"));
    QCOMPARE(QSettings(systemSettingsPath(), QSettings::IniFormat).value("System/Grid").toBool(), true);
    w->formAction("DisplayGridAction")->trigger();
    QVERIFY(!Grid);
    QCOMPARE(gridLabel->text(), QStringLiteral("网格: 关"));
    QCOMPARE(QSettings(systemSettingsPath(), QSettings::IniFormat).value("System/Grid").toBool(), false);
}

void TestStelvinWidget::drops_data()
{
    QTest::addColumn<QStringList>("names");     // files made in the test folder ("/" ends a folder)
    QTest::addColumn<QStringList>("remote");    // URLs that are not local files
    QTest::addColumn<QStringList>("imported");  // what reaches the importer, in order
    QTest::newRow("uppercase PNG") << QStringList{"PLATE.PNG"} << QStringList{} << QStringList{"PLATE.PNG"};
    // A project dropped on the window is not an image import, so nothing reaches the importer and
    // the drag is not accepted.
    QTest::newRow("project") << QStringList{"job.pty"} << QStringList{} << QStringList{};
    QTest::newRow("remote image") << QStringList{} << QStringList{"https://example.com/a.png"} << QStringList{};
    // The folder bears an image's name, so the suffix alone must not decide.
    QTest::newRow("folder") << QStringList{"shots.png/"} << QStringList{} << QStringList{};
    // The text file is passed over, and the images keep the order in which they were dropped, not
    // an alphabetical one.
    QTest::newRow("two images in order") << QStringList{"b.jpg", "a.svg", "notes.txt"} << QStringList{}
                                         << QStringList{"b.jpg", "a.svg"};
}

void TestStelvinWidget::drops()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, remote);
    QFETCH(QStringList, imported);
    const QString folder = TestEnvironment::root() + "/drops/" + QTest::currentDataTag();
    QDir().mkpath(folder);
    QList<QUrl> urls;
    for (const QString &name : names) {
        const QString path = folder + '/' + name;
        if (name.endsWith('/')) {
            QDir().mkpath(path);
        } else {
            // Files are created empty: the case looks at which names are handed to the importer,
            // not at what becomes of them.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // cleanPath takes off the trailing slash of a folder, so its URL looks just like that of
        // an image file.
        urls.append(QUrl::fromLocalFile(QDir::cleanPath(path)));
    }
    for (const QString &url : remote)
        urls.append(QUrl(url));
    QMimeData data;
    data.setUrls(urls);

    g_messages.clear();
    const QtMessageHandler old = qInstallMessageHandler(collect);
    QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &enter);
    QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The enter event goes to the window but the drop to the canvas viewport, the widget under the
    // pointer, so both places have to cooperate.
    QCoreApplication::sendEvent(w->view()->viewport(), &drop);
    qInstallMessageHandler(old);

    QStringList got;
    for (const QString &line : std::as_const(g_messages)) {
        // The path stands in quotes in the debug line, and section takes what lies between the
        // first two. A line ending in "/x/PLATE.PNG" in quotes gives PLATE.PNG. Changing the
        // wording of that line in the program breaks this case.
        if (line.startsWith("处理文件:"))
            got.append(QFileInfo(line.section('"', 1, 1)).fileName());
    }
    QCOMPARE(got, imported);
    // A drag is accepted just when at least one of its files would be imported.
    QCOMPARE(enter.isAccepted(), !imported.isEmpty());
}

void TestStelvinWidget::firstShowSeedsTheSplitterFile()
{
    const QString path = markConfigPath("SplitterState.ini");
    QVERIFY(QSettings(path, QSettings::IniFormat).value("CenterSplitter/State").toByteArray().isEmpty());
    w->resize(1200, 800);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTRY_VERIFY(!QSettings(path, QSettings::IniFormat).value("CenterSplitter/State").toByteArray().isEmpty());
    // restoreState returns false for data that is not a splitter state, so a plain splitter with
    // two panes proves that the stored bytes are usable.
    QSplitter probe;
    probe.addWidget(new QWidget);
    probe.addWidget(new QWidget);
    QVERIFY(probe.restoreState(QSettings(path, QSettings::IniFormat).value("CenterSplitter/State").toByteArray()));
}

void TestStelvinWidget::middleButtonPansTheCanvas()
{
    QGraphicsView *view = w->view();
    // Enlarged so that the scroll bars have a range. They are then set to the middle, so that
    // neither end stops the 30 and 20 pixels of the drag.
    view->scale(4, 4);
    QTest::qWait(20);
    QScrollBar *h = view->horizontalScrollBar();
    QScrollBar *v = view->verticalScrollBar();
    h->setValue((h->minimum() + h->maximum()) / 2);
    v->setValue((v->minimum() + v->maximum()) / 2);
    const int h0 = h->value();
    const int v0 = v->value();
    QWidget *port = view->viewport();
    QTest::mousePress(port, Qt::MiddleButton, Qt::NoModifier, QPoint(200, 200));
    QCOMPARE(port->cursor().shape(), Qt::ClosedHandCursor);
    // Built by hand because a move during a drag must name the held button in its buttons
    // argument, while the button that caused the event is none.
    QMouseEvent move(QEvent::MouseMove, QPointF(170, 180), port->mapToGlobal(QPointF(170, 180)), Qt::NoButton,
                     Qt::MiddleButton, Qt::NoModifier);
    QCoreApplication::sendEvent(port, &move);
    // The canvas follows the hand: the pointer goes from 200 to 170, so the scroll value grows by
    // 30, and vertically from 200 to 180 gives 20.
    QCOMPARE(h->value(), h0 + 30);
    QCOMPARE(v->value(), v0 + 20);
    QTest::mouseRelease(port, Qt::MiddleButton, Qt::NoModifier, QPoint(170, 180));
    QCOMPARE(port->cursor().shape(), Qt::ArrowCursor);
    view->resetTransform();
}

void TestStelvinWidget::sidePanelHandlesClampTheirWidths()
{
    Gravcore *lib = w->gravcore();
    lib->addDelayToScene(50);
    lib->setSelected(lib->getGraphicsItems().last(), true);
    QVERIFY(w->privateBarShown());
    // Both side panels may take at most half the canvas.
    const int half = w->view()->width() / 2;
    QWidget *handle = w->dragHandle();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(2, 10));
    // Far beyond the limit on purpose: dragging left widens the private bar, which has to stop at
    // half the canvas.
    QTest::mouseMove(handle, QPoint(2 - 5000, 10));
    QCOMPARE(w->privatePropertyBar()->width(), half);
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(2 - 5000, 10));
    // The width is kept for the next showing.
    QCOMPARE(w->privatePropertyBar()->getObjPrivateBarWidth(), half);
    lib->setSelected(nullptr, false);

    w->showResLibraryWidget();
    QWidget *libraryHandle = w->libraryHandle();
    QTest::mousePress(libraryHandle, Qt::LeftButton, Qt::NoModifier, QPoint(2, 10));
    // The library grows the other way, to the right. It is stopped at half the canvas and, when
    // dragged back, at no less than 200.
    QTest::mouseMove(libraryHandle, QPoint(2 + 5000, 10));
    QCOMPARE(w->imgRCLibrary()->width(), half);
    QTest::mouseMove(libraryHandle, QPoint(2 - 5000, 10));
    QCOMPARE(w->imgRCLibrary()->width(), 200);
    QTest::mouseRelease(libraryHandle, Qt::LeftButton, Qt::NoModifier, QPoint(2, 10));
    w->hideResLibraryWidget();
}

void TestStelvinWidget::libraryToggleAndOutsideClick()
{
    DrawToolBar *tools = w->drawToolBar();
    QVERIFY(!w->libraryShown());
    // The same signal opens and closes the library. The zoom widget makes way while the library is
    // open and returns with it closed.
    emit tools->showResLibrary();
    QVERIFY(w->libraryShown());
    QVERIFY(w->imgRCLibrary()->isVisible());
    QVERIFY(!w->zoomWidget()->isVisible());
    emit tools->showResLibrary();
    QVERIFY(!w->libraryShown());
    QVERIFY(!w->libraryHandle()->isVisible());

    emit tools->showResLibrary();
    // Emitted by hand in place of a real click elsewhere; it closes the library just as a second
    // press of the button does.
    emit w->imgRCLibrary()->clickedOutside();
    QVERIFY(!w->libraryShown());
    QVERIFY(!w->imgRCLibrary()->isVisible());
    QVERIFY(w->zoomWidget()->isVisible());
}

// The toolbar reaches the relief page the window built and registered, not a stand-in.
void TestStelvinWidget::reliefMenuOpensTheWindowsReliefPage()
{
    auto *relief = static_cast<QWidget *>(ServiceManage::Get(QStringLiteral("Relief3D")));
    QVERIFY(relief);
    QVERIFY(!relief->isVisible());
    // value(1) gives null instead of failing hard if the menu has fewer than two entries, so the
    // next check can report it.
    QAction *threeD = w->drawToolBar()->reliefMenu()->actions().value(1);
    QVERIFY(threeD);
    threeD->trigger();
    QVERIFY(relief->isVisible());
    QVERIFY(relief->isWindow());
    QVERIFY(relief->windowState() & Qt::WindowMaximized);
    relief->close();
    QVERIFY(!relief->isVisible());
}

void TestStelvinWidget::undoActionsFollowTheStack()
{
    QUndoStack *stack = w->undoStack();
    // Drops the history but not the objects, so one undo can take back just the square added
    // below.
    stack->clear();
    QVERIFY(!w->formAction("UndoAction")->isEnabled());
    const int before = w->gravcore()->getGraphicsItems().size();
    QPainterPath square;
    square.addRect(0, 0, 500, 500);
    w->gravcore()->addScenePathItem(square, true);
    QVERIFY(stack->canUndo());
    QVERIFY(w->formAction("UndoAction")->isEnabled());
    w->formAction("UndoAction")->trigger();
    QCOMPARE(w->gravcore()->getGraphicsItems().size(), before);
    QVERIFY(w->formAction("redoAction")->isEnabled());
    w->formAction("redoAction")->trigger();
    QCOMPARE(w->gravcore()->getGraphicsItems().size(), before + 1);
}

// The position bar kept 20 x 20 mm after the content had forced a larger QR symbol.
void TestStelvinWidget::codeContentSizeReachesThePositionBar()
{
    Gravcore *lib = w->gravcore();
    QGraphicsItem *code = nullptr;
    const auto link = connect(lib, &Gravcore::itemAdded, this, [&code](QGraphicsItem *added) { code = added; });
    lib->addQRToScene(QStringLiteral("V1"));
    disconnect(link);
    QVERIFY(code);
    lib->setSelected(code, true);
    // Brings up the page for this kind, so that the text typed below goes through the editor that
    // belongs to the selected code.
    w->privatePropertyBar()->getObjTypeToShow(10);
    auto *width = w->findChild<QLineEdit *>(QStringLiteral("WidthlineEdit"));
    const QString small = width->text();
    // The field shows two decimals, so it may differ from the true width by half of the last
    // place, 0.005.
    QVERIFY(std::abs(small.toDouble() - (lib->getItemPropety(code).width)) <= 0.005); // two places shown
    w->privatePropertyBar()->findChild<QTextEdit *>(QStringLiteral("CodeTextEdit"))
        ->setPlainText(QStringLiteral("https://example.org/parts/0042/serial/ABCDEFGH"));
    // Longer content needs a larger symbol. The field has to follow while the object stays
    // selected, without a new selection in between.
    QVERIFY(lib->getItemPropety(code).width > small.toDouble());
    QVERIFY(std::abs(width->text().toDouble() - (lib->getItemPropety(code).width)) <= 0.005); // two places shown
    lib->setSelected(nullptr, false);
}

// The size fields kept a text's old width and height until it was selected again.
void TestStelvinWidget::textContentSizeReachesThePositionBar()
{
    Gravcore *lib = w->gravcore();
    QGraphicsItem *text = nullptr;
    const auto link = connect(lib, &Gravcore::itemAdded, this, [&text](QGraphicsItem *added) { text = added; });
    lib->addTextToScene(QStringLiteral("AB"));
    disconnect(link);
    QVERIFY(text);
    lib->setSelected(text, true);
    w->privatePropertyBar()->getObjTypeToShow(9);
    auto *width = w->findChild<QLineEdit *>(QStringLiteral("WidthlineEdit"));
    auto *height = w->findChild<QLineEdit *>(QStringLiteral("HeightLineEdit"));
    QVERIFY(width && height);
    const double before = lib->getItemPropety(text).width;
    QVERIFY(std::abs(width->text().toDouble() - (before)) <= 0.005); // two places shown
    // In the window's tool bar the fields were squeezed to 15 pixels, the digits' feet and the
    // decimal point cut off.
    for (const char *name : {"XpLineEdit", "YpLineEdit", "WidthlineEdit", "HeightLineEdit"}) {
        auto *e = w->findChild<QLineEdit *>(QLatin1String(name));
        // A line edit lower than its own size hint cuts the digits, so the fields are checked
        // inside the real tool bar and not on their own.
        QVERIFY2(e->height() >= e->sizeHint().height(), name);
    }
    w->privatePropertyBar()->findChild<QTextEdit *>(QStringLiteral("textEdit"))->setPlainText(QStringLiteral("ABCDEFGH"));
    QVERIFY(lib->getItemPropety(text).width > before);
    QVERIFY(std::abs(width->text().toDouble() - (lib->getItemPropety(text).width)) <= 0.005); // two places shown
    QVERIFY(std::abs(height->text().toDouble() - (lib->getItemPropety(text).height)) <= 0.005); // two places shown
    lib->sceneItemDel();
}

// At 1366 x 768 the text page with variable text reached below the canvas: "换行", "修改", "阵列"
// and "高级" could not be seen or clicked.
void TestStelvinWidget::privatePageButtonsCanBeReachedOnASmallScreen()
{
    const QSize before = w->size();
    w->resize(1366, 738);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    Gravcore *lib = w->gravcore();
    QGraphicsItem *text = nullptr;
    const auto link = connect(lib, &Gravcore::itemAdded, this, [&text](QGraphicsItem *added) { text = added; });
    lib->addTextToScene(QStringLiteral("HELLO"));
    disconnect(link);
    QVERIFY(text);
    lib->setSelected(text, true);
    ObjPrivatePropertyBar *bar = w->privatePropertyBar();
    bar->getObjTypeToShow(9);
    QVERIFY(w->privateBarShown());
    // Switches on the variable text controls, which make the page too tall for the canvas.
    bar->findChild<QCheckBox *>(QStringLiteral("EnableTextCheckBox"))->setChecked(true);
    // Lets pending layout work finish, since the geometry is read directly below.
    w->repaint();
    QCoreApplication::processEvents();

    const QRect canvas = w->view()->rect();
    QVERIFY2(bar->geometry().bottom() <= canvas.bottom() + 1, "the bar reaches below the canvas");
    auto *scroll = bar->findChild<QScrollArea *>();
    QVERIFY(scroll);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    for (const char *name : {"AddBtn", "LineWrappingBtn", "ModificationBtn", "arrayBtn", "AdvancedBtn"}) {
        // The text page and the code page each hold a list; the text page's is the one on show.
        QPushButton *button = nullptr;
        for (QPushButton *b : bar->findChildren<QPushButton *>(QLatin1String(name)))
            if (b->isVisibleTo(bar))
                button = b;
        QVERIFY2(button, name);
        scroll->ensureWidgetVisible(button);
        QCoreApplication::processEvents();
        // The button is checked twice, against the canvas and against the scroll area's viewport.
        // A button can lie within the canvas and still be cut off by the edge of the scrolled
        // page.
        const QRect shown(button->mapTo(w->view(), QPoint(0, 0)), button->size());
        QVERIFY2(canvas.contains(shown), name);
        QVERIFY2(scroll->viewport()->rect().contains(QRect(button->mapTo(scroll->viewport(), QPoint(0, 0)),
                                                           button->size())),
                 name);
        // Fitting on the page must not be bought by squeezing the buttons. One whose maximum
        // height is below its size hint only has to reach that maximum.
        QVERIFY2(button->height() >= std::min(button->maximumHeight(), button->minimumSizeHint().height()), name);
    }
    bar->findChild<QCheckBox *>(QStringLiteral("EnableTextCheckBox"))->setChecked(false);
    lib->setSelected(nullptr, false);
    w->resize(before);
}

// Collapsing the pages used to leave the bar at full height, a blank panel over the canvas.
// A long refusal wrapped onto five lines of the header and pushed the canvas 40 px down; it stayed
// through New.
void TestStelvinWidget::jobRefusalKeepsTheCanvasInPlaceAndLeavesWithNew()
{
    const QSize before = w->size();
    // The size is restored through a guard, because a failing check leaves the function early and
    // the next cases would start with the wrong window.
    const auto restore = qScopeGuard([this, before] { w->resize(before); });
    w->resize(1366, 738);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCoreApplication::processEvents();
    const int canvasTop = w->view()->mapTo(w, QPoint(0, 0)).y();
    ConnectDevicesWidget *header = w->connectDevicesWidget();
    const QString line = header->connectionLine()->text();
    QString reason = QStringLiteral("第1个对象（多边形，位于 0.00, 0.00 mm）的标刻速度(mm/s)为0，须大于 0 且不超过 900000，无法加工");
    // Three copies in a row, long enough to wrap over several lines if the header let it.
    reason = reason + QLatin1Char(' ') + reason + QLatin1Char(' ') + reason;
    emit w->gravcore()->genMDataFailed(reason);
    QCoreApplication::processEvents();
    QCOMPARE(w->view()->mapTo(w, QPoint(0, 0)).y(), canvasTop);
    QCOMPARE(header->refusalShown(), reason);
    // The full reason is in the tool tip, escaped because it is shown as rich text; a raw angle
    // bracket would be taken for a tag.
    QVERIFY(header->connectionLine()->toolTip().contains(reason.toHtmlEscaped()));

    auto *newButton = w->findChild<QAbstractButton *>(QStringLiteral("NewBtn"));
    QVERIFY(newButton);
    BoxAnswer discard(QMessageBox::Discard); // unsaved work of earlier cases
    QTest::mouseClick(newButton, Qt::LeftButton);
    QVERIFY(header->refusalShown().isEmpty());
    // The connection line has to return to its earlier text, so the refusal may cover it for a
    // while but must not replace it.
    QCOMPARE(header->connectionLine()->text(), line);
}

void TestStelvinWidget::collapsedPrivateBarGivesTheCanvasBack()
{
    const QSize before = w->size();
    w->resize(1366, 738);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    Gravcore *lib = w->gravcore();
    lib->addDelayToScene(100);
    QGraphicsItem *delay = lib->getGraphicsItems().last();
    lib->setSelected(delay, true);
    QVERIFY(w->privateBarShown());
    ObjPrivatePropertyBar *bar = w->privatePropertyBar();
    auto *hide = bar->findChild<QPushButton *>(QStringLiteral("HideBtn"));
    QVERIFY(hide);
    // The hide button also flips this global, so the case needs it on at the start. The second
    // click turns it on again, which privateBarLeavesTheNewObjectInSight requires.
    QVERIFY(autoPopupPrivateWidget);
    w->repaint();
    QCoreApplication::processEvents();
    const int expanded = bar->height();
    QVERIFY(expanded > w->view()->height() / 2);

    QTest::mouseClick(hide, Qt::LeftButton);
    QVERIFY(!autoPopupPrivateWidget);
    // Collapsed, the bar may be little more than its button: with a button 24 pixels high the
    // limit is 3 * 24 + 20 = 92.
    QTRY_VERIFY(bar->height() < 3 * hide->height() + 20);
    QVERIFY(hide->isVisibleTo(w));
    // The button must stay inside the small bar, or the operator could not open the pages again.
    QVERIFY(bar->geometry().contains(QRect(hide->mapTo(w->view(), QPoint(0, 0)), hide->size())));
    QVERIFY(!hide->icon().isNull());

    QTest::mouseClick(hide, Qt::LeftButton);
    QVERIFY(autoPopupPrivateWidget);
    QTRY_COMPARE(bar->height(), expanded);
    lib->sceneItemDel();
    w->resize(before);
}

// The text page opened over the new text in the middle of the canvas; when the bar widened itself
// for a long font name, its drag handle stayed behind, a grey band across the page's labels.
void TestStelvinWidget::privateBarLeavesTheNewObjectInSight()
{
    const QSize before = w->size();
    w->resize(1366, 738);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(autoPopupPrivateWidget);
    Gravcore *lib = w->gravcore();
    lib->sceneOriginal(); // earlier cases zoomed in
    // A line long enough to reach from the middle of the canvas under the bar.
    QGraphicsItem *text = addedText(QStringLiteral("LOT 2026-12-28 SERIAL 000042 LINE A-B-C-D-E-F"));
    QVERIFY(text);
    ObjPrivatePropertyBar *bar = w->privatePropertyBar();
    auto *handle = w->findChild<QWidget *>(QStringLiteral("m_dragHandle"));
    QVERIFY(handle);
    const auto barOnCanvas = [this] { return privateBarOnCanvas(); };
    const auto textOnCanvas = [this, text] { return onCanvas(text); };
    // QRect::right is the last pixel inside, x + width - 1, hence the + 1: a handle at 700 with
    // width 5 ends at 704 and the bar must start at 705.
    const auto besideEachOther = [&] { return handle->geometry().right() + 1 == bar->x() && handle->y() == bar->y(); };
    lib->setSelected(text, true);
    QVERIFY(w->privateBarShown());
    // The scrolling may come a turn of the event loop later, so the overlap is allowed to vanish
    // with a delay.
    QTRY_VERIFY(!textOnCanvas().intersects(barOnCanvas()));
    // Being clear of the bar is not enough: the text could have been pushed out on the other side.
    QVERIFY(w->view()->viewport()->rect().contains(textOnCanvas()));
    QVERIFY(besideEachOther());

    auto *fonts = bar->findChild<QComboBox *>(QStringLiteral("FontComboBox"));
    QVERIFY(fonts && fonts->isVisibleTo(bar));
    // An invented entry, there for the length of its name alone; it is removed again at the end.
    fonts->addItem(QStringLiteral("a-font-file-whose-name-asks-for-a-much-wider-page.ttf"));
    fonts->setCurrentIndex(fonts->count() - 1);
    const int narrow = bar->width();
    // Widening moves the bar's left edge. The handle has to move with it, and the text has to be
    // brought clear once more.
    bar->fitPageWidth();
    QVERIFY(bar->width() > narrow);
    QVERIFY(besideEachOther());
    QTRY_VERIFY(!textOnCanvas().intersects(barOnCanvas()));
    fonts->removeItem(fonts->count() - 1);
    lib->sceneItemDel();
    w->resize(before);
}

// A new text was scrolled clear of the private bar; one made larger on its page (a bigger font)
// was left half under it.
void TestStelvinWidget::privateBarLeavesTheResizedObjectInSight()
{
    const QSize before = w->size();
    w->resize(1366, 738);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    Gravcore *lib = w->gravcore();
    lib->sceneOriginal();
    QGraphicsItem *text = addedText(QStringLiteral("LOT 42"));
    QVERIFY(text);
    lib->setSelected(text, true);
    QVERIFY(w->privateBarShown());
    ObjPrivatePropertyBar *bar = w->privatePropertyBar();
    const auto barOnCanvas = [this] { return privateBarOnCanvas(); };
    const auto textOnCanvas = [this, text] { return onCanvas(text); };
    QTRY_VERIFY(!textOnCanvas().intersects(barOnCanvas()));

    // Font sizes growing by a quarter until it reaches under the bar (it still fits beside it).
    auto *sizes = bar->findChild<QComboBox *>(QStringLiteral("FontSizeComboBox"));
    QVERIFY(sizes);
    double size = DecimalInput::toDouble(sizes->currentText());
    QVERIFY(size > 0);
    // No events are processed between the steps, so the overlap can be seen before the window
    // scrolls the text clear. The 40 steps are an upper bound: 1.25 to the power of 40 is about
    // 7500 times the first size.
    for (int step = 0; step < 40 && !textOnCanvas().intersects(barOnCanvas()); ++step) {
        size *= 1.25;
        sizes->setCurrentText(DecimalInput::display(size, 1));
    }
    QVERIFY2(textOnCanvas().intersects(barOnCanvas()), "the window leaves no room for the case");
    // Makes sure the text could fit beside the bar with 40 pixels to spare, as otherwise the wait
    // below would ask for something impossible.
    QVERIFY(textOnCanvas().width() < barOnCanvas().left() - 40);
    QTRY_VERIFY(!textOnCanvas().intersects(barOnCanvas()));
    QVERIFY(w->view()->viewport()->rect().contains(textOnCanvas()));
    lib->sceneItemDel();
    w->resize(before);
}

void TestStelvinWidget::menuPagesOpenAsWindowsOfTheirOwn()
{
    const QStringList pages{"DeviceInformationWidget", "AreaMirrorCorrect", "LaserSources", "PortWidget",
                            "MaterialMatrixProcessWidget"};
    const QStringList actions{"actionDeviceInformation", "actioncorrection", "actionLaser", "actionport",
                              "MaterialTestingAction"};
    // The two lists run in parallel: the action at one index has to open the page at the same
    // index.
    for (int i = 0; i < pages.size(); ++i) {
        w->formAction(actions.at(i))->trigger();
        QWidget *page = w->findChild<QWidget *>(pages.at(i));
        QVERIFY2(page, qPrintable(pages.at(i)));
        // The pages are found as children of the main window and still have to be windows of their
        // own.
        QVERIFY(page->isWindow());
        QVERIFY(page->isVisible());
        // On the screen when it fits there, whatever the centring asked (the laser page ran past
        // a 768 px screen).
        const QRect area = page->screen()->availableGeometry();
        if (page->frameGeometry().width() <= area.width() && page->frameGeometry().height() <= area.height())
            QVERIFY2(area.contains(page->frameGeometry()), qPrintable(pages.at(i)));
        if (pages.at(i) == QLatin1String("LaserSources")) {
            // Centred on the main window as far as the screen lets it, its frame counted.
            const QRect outer = w->frameGeometry(), inner = w->geometry();
            const QRect wanted = WindowPlacement::centredOn(
                outer, page->size(), page->screen()->availableGeometry(),
                QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom()));
            QVERIFY(qAbs(page->frameGeometry().left() - wanted.left()) <= 2);
            QVERIFY(qAbs(page->frameGeometry().top() - wanted.top()) <= 2);
        }
        page->close();
    }
    // The material test window is gone; a late progress text for it is ignored.
    QTRY_VERIFY(!w->findChild<QWidget *>("MaterialMatrixProcessWidget"));
    // The signal is emitted with its receiver's window already gone, so a connection that still
    // reached for that window would show here.
    emit w->connectDevicesWidget()->sendProgressDialogSignal(QStringLiteral("50%"));
    QTRY_VERIFY(!w->findChild<QWidget *>("AreaMirrorCorrect"));
    // Closed hubs and port pages do not pile up behind the main window.
    QTRY_VERIFY(!w->findChild<QWidget *>("DeviceInformationWidget"));
    QTRY_VERIFY(!w->findChild<QWidget *>("PortWidget"));
}

void TestStelvinWidget::changeLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("splitterKept");
    // The rows depend on each other, since the stored language carries over from one to the next.
    // Picking the current language asks nothing; No gives one box and changes nothing; Yes gives
    // the question and then an information box, stores 5 and drops the centre splitter's state.
    // The last row finds 5 already stored.
    QTest::newRow("same language") << 0 << int(QMessageBox::Yes) << 0 << 0 << true;
    QTest::newRow("answered No") << 5 << int(QMessageBox::No) << 1 << 0 << true;
    QTest::newRow("answered Yes") << 5 << int(QMessageBox::Yes) << 2 << 5 << false;
    QTest::newRow("same again") << 5 << int(QMessageBox::Yes) << 0 << 5 << false;
}

void TestStelvinWidget::changeLanguage()
{
    QFETCH(int, language);
    QFETCH(int, answer);
    QFETCH(int, boxes);
    QFETCH(int, stored);
    QFETCH(bool, splitterKept);
    if (QTest::currentDataTag() == QLatin1String("same language")) {
        // Makes sure there is a stored state, or the splitterKept column would have nothing to
        // tell.
        w->saveSplitterState();
        // The languages run from 0 to 7, so 8 is the first value outside and has to give an empty
        // name.
        QCOMPARE(w->languageName(StelvinWidget::Language(8)), QString());
        QCOMPARE(w->languageName(StelvinWidget::Japanese), QStringLiteral("日本語"));
    }
    QString text;
    BoxAnswer boxAnswer(QMessageBox::StandardButton(answer), &text);
    boxAnswer.keepAnswering();
    // The information box after Yes has only OK.
    BoxAnswer okAnswer(QMessageBox::Ok);
    okAnswer.keepAnswering();
    // Picked from the Language menu, as the operator does.
    static const char *const actions[] = {"actionChinese", "actionEnglise", "actionPortugal", "actionSpain",
                                          "actionFrench",  "actionJapanese", "actionGerman",  "actionItalian"};
    QAction *picked = w->findChild<QAction *>(QLatin1String(actions[language]));
    QVERIFY(picked);
    picked->trigger();
    // Both answerers keep going, so an unexpected further box with a matching button raises the
    // sum instead of blocking the case.
    QCOMPARE(boxAnswer.answered() + okAnswer.answered(), boxes);
    // The check mark sits on the stored language only, also after No.
    for (int index = 0; index < 8; ++index) {
        QAction *action = w->findChild<QAction *>(QLatin1String(actions[index]));
        QVERIFY(action && action->isCheckable());
        QCOMPARE(action->isChecked(), index == stored);
    }
    if (boxes > 0)
        QVERIFY(text.contains(QStringLiteral("日本語")));
    QCOMPARE(QSettings(systemSettingsPath(), QSettings::IniFormat).value("System/currentLanguage").toInt(), stored);
    QSettings splitter(markConfigPath("SplitterState.ini"), QSettings::IniFormat);
    QCOMPARE(splitter.contains("CenterSplitter/State"), splitterKept);
    // Only the centre splitter's state goes with a change of language; the right one stays.
    QVERIFY(splitter.contains("RightSplitter/State"));
}

void TestStelvinWidget::visionWindowHiddenCentresTheBlueLight()
{
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get("ComNetwork"));
    // Down: nothing is sent and nothing fails.
    emit w->visionWindow()->windowHidden();

    // The simulated board listens on this machine and asks for no login, so the command can be
    // looked for as soon as the connection stands.
    BoardSimConfig config;
    config.address = QHostAddress(QHostAddress::LocalHost);
    config.requireLogin = false;
    BoardSimulator board(config);
    QVERIFY(board.start());
    QSignalSpy commands(&board, &BoardSimulator::commandReceived);
    net->setTelnetPort(board.telnetPort());
    net->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    QTRY_VERIFY(net->isConnectedTelnet());
    // The connection panel talks to the board as well (identity, dumps, login): look for the line.
    const auto sentCentre = [&] {
        // The commands are searched for the one line, because their number and order depend on
        // what else is talking to the board.
        for (const QList<QVariant> &c : commands)
            if (c.first().toByteArray() == "$VO=0")
                return true;
        return false;
    };
    // Gives the connection time to send its own lines first, so the command found later must come
    // from the signal and not from connecting.
    QTest::qWait(100);
    QVERIFY(!sentCentre());
    emit w->visionWindow()->windowHidden();
    QTRY_VERIFY(sentCentre());
    // Closed before the simulator, a local object, goes at the end of the function.
    net->DestroyTelnet();
}

void TestStelvinWidget::refusedSplitterStateLeavesTheLayout()
{
    const QList<int> before = w->centerSplitter()->sizes();
    {
        QSettings s(markConfigPath("SplitterState.ini"), QSettings::IniFormat);
        // Two kinds of bad value: bytes that are no splitter state, and a number where bytes
        // belong. Writing the centre key also brings back the entry that the language change had
        // removed.
        s.setValue("CenterSplitter/State", QByteArray("garbage that is no splitter state"));
        s.setValue("RightSplitter/State", 42);
    }
    w->loadSplitterState();
    QCOMPARE(w->centerSplitter()->sizes(), before);
}

// A material made in the materials tab with no library open was lost on quit without a question.
void TestStelvinWidget::closeAsksAboutUnboundMaterials()
{
    auto *depot = static_cast<MaterialDepotWidget *>(ServiceManage::Get("MaterialDepotWidget"));
    QVERIFY(depot);
    QVERIFY(depot->currentLibraryPath().isEmpty());
    QStringList asked;
    int answer = 2; // "取消"
    // Stands in for the depot's own question box: the title is recorded and the index of the
    // button is returned. It reads answer by reference, so changing that variable later changes
    // the next reply.
    depot->questionSink = [&](const QString &title, const QString &, const QStringList &) {
        asked << title;
        return answer;
    };
    // Declared after the variables the lambda refers to, so it is destroyed first and the depot is
    // never left with references to locals that are gone.
    const auto forget = qScopeGuard([depot] { depot->questionSink = nullptr; });
    depot->CreateFromLayerBtn->click();
    depot->lineEdit_MaterialName->setText(QStringLiteral("Brass"));
    depot->checkBox_NoThickness->setChecked(false);
    depot->doubleSpinBox_Thickness->setValue(1.5);
    depot->lineEdit_Describe->setText(QStringLiteral("mark"));
    depot->OKBtn->click();
    QVERIFY(depot->isDirty());

    BoxAnswer discard(QMessageBox::Discard); // the canvas's own question, if it has unsaved work
    discard.keepAnswering();
    QVERIFY(!w->close());
    // Cancelling keeps the window open, and the question was put once.
    QCOMPARE(asked, QStringList{QStringLiteral("保存更改")});
    QVERIFY(w->isVisible());
    answer = 1; // "丢弃"
    QVERIFY(w->close());
    QCOMPARE(asked.size(), 2);
    // The cases that follow need the window on screen again.
    w->show();
    depot->newLibrary(); // "否": the tree goes, and no later close asks about it
    QVERIFY(!depot->isDirty());
}

void TestStelvinWidget::fileMenuKeys_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("keys");
    QTest::newRow("new") << "NewAction" << "Ctrl+N";
    QTest::newRow("open") << "OpenAction" << "Ctrl+O";
    QTest::newRow("save") << "SaveAction" << "Ctrl+S";
    QTest::newRow("save as") << "SaveAsAction" << "Ctrl+Shift+S";
    QTest::newRow("exit") << "exitAction" << "Ctrl+Q";
}

// The File menu had no keys at all.
void TestStelvinWidget::fileMenuKeys()
{
    QFETCH(QString, action);
    QFETCH(QString, keys);
    auto *a = w->findChild<QAction *>(action);
    QVERIFY(a);
    QCOMPARE(a->shortcut(), QKeySequence(keys));
    // Nothing else in the main window answers the same keys (dialogs have keys of their own).
    const auto inMainWindow = [this](QObject *o) {
        auto *widget = qobject_cast<QWidget *>(o->parent());
        return widget && widget->window() == w;
    };
    int owners = 0;
    for (QAction *other : w->findChildren<QAction *>())
        owners += inMainWindow(other) && other->shortcuts().contains(QKeySequence(keys));
    for (QShortcut *other : w->findChildren<QShortcut *>())
        owners += inMainWindow(other) && other->key() == QKeySequence(keys);
    QCOMPARE(owners, 1);
}

// Ctrl+S did nothing: it saves the project under its file.
void TestStelvinWidget::ctrlSSavesTheProject()
{
    w->gravcore()->newProject();
    const QString path = writeProject(w->gravcore(), QStringLiteral("keys.pty"));
    QVERIFY(!path.isEmpty());
    QSignalSpy opened(w->gravcore(), &Gravcore::projectOpened);
    BoxAnswer discard(QMessageBox::Discard);
    // Opening the saved file gives the project a path, so that saving has somewhere to write
    // without asking.
    w->DoubleClickedPrj(path);
    QVERIFY(opened.wait(10000));
    QPainterPath square;
    square.addRect(0, 0, 200, 200);
    w->gravcore()->addScenePathItem(square, true);
    QVERIFY(w->gravcore()->isProjectModified());
    w->show();
    w->activateWindow();
    // Shortcuts are looked up for the active window, so a key sent earlier could go unanswered.
    QTRY_COMPARE(QApplication::activeWindow(), w);
    QSignalSpy saved(w->gravcore(), &Gravcore::projectSaved);
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(saved.wait(10000));
    QVERIFY(saved.first().at(0).toBool());
    QVERIFY(!w->gravcore()->isProjectModified());
}

// After New the status bar still said an object was selected.
void TestStelvinWidget::newProjectLeavesNothingSelectedInTheStatusBar()
{
    const auto statusSays = [this](const char *text) {
        // The wanted text is translated in the window's own context, so the comparison works in
        // whichever language is installed.
        const QString wanted = QCoreApplication::translate("StelvinWidget", text);
        for (QLabel *label : w->statusBar()->findChildren<QLabel *>()) {
            if (label->text() == wanted)
                return true;
        }
        return false;
    };
    QPainterPath square;
    square.addRect(0, 0, 200, 200);
    QGraphicsItem *item = w->gravcore()->addScenePathItem(square, true);
    QVERIFY(item);
    item->setSelected(true);
    // Selecting the item directly does not go through the library's setSelected, so the signal the
    // status bar listens to is sent by hand.
    emit w->gravcore()->itemSelected();
    QVERIFY(statusSays("对象被选取"));
    auto *bar = w->findChild<ShortcutToolbar *>();
    QVERIFY(bar);
    BoxAnswer discard(QMessageBox::Discard);
    bar->newPro();
    QTRY_VERIFY(statusSays("没有对象被选取"));
}

// "Image to vector" put the traced path at the work area's centre at the file's pixel size, and
// the list kept the picture's row highlighted.
void TestStelvinWidget::tracedPictureLiesOverThePictureSelectedInTheList()
{
    Gravcore *lib = w->gravcore();
    lib->newProject();
    // A dark picture with a light margin of one tenth: its outline is the dark part.
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The painter is a temporary and ends with this statement, so the picture is finished before
    // it is saved. Margins of 20 and 15 pixels leave a dark area of 160 x 120.
    QPainter(&picture).fillRect(QRect(20, 15, 160, 120), Qt::black);
    const QString file = TestEnvironment::root() + QStringLiteral("/traced.png");
    QVERIFY(picture.save(file));
    QGraphicsItem *pic = lib->addImgToScene(file);
    QVERIFY(pic);
    // 200 pixels over 30 mm make 0.15 mm a pixel, so the outline should measure 160 * 0.15 = 24 by
    // 120 * 0.15 = 18.
    lib->setItemWH(pic, 30, 22.5);
    lib->setItemXY(pic, 70, 12, true, true, 0);
    lib->setSelected(nullptr, false);
    pic->setSelected(true);
    emit lib->itemSelected();
    const s_itemPropety shown = lib->getItemPropety(pic);
    QVERIFY(qAbs(shown.width - 30) < 0.01);

    QPushButton *button = nullptr;
    // Several buttons share this object name, so the right one is told by its translated text.
    for (QPushButton *b : w->privatePropertyBar()->findChildren<QPushButton *>(QStringLiteral("pushButton"))) {
        if (b->text() == QCoreApplication::translate("ObjPrivatePropertyBar", "图片转矢量图"))
            button = b;
    }
    QVERIFY(button);
    button->click();
    const QList<QGraphicsItem *> selected = lib->selectedItems().keys();
    QCOMPARE(selected.size(), 1);
    QGraphicsItem *traced = selected.first();
    // The selection has to pass from the picture to the new path; the object list follows a little
    // later, hence the wait at the end.
    QVERIFY(traced != pic);
    const s_itemPropety outline = lib->getItemPropety(traced);
    // Four fifths of the picture, about its centre (within a pixel of the trace, 0.15 mm).
    QVERIFY2(qAbs(outline.x - shown.x) < 0.2 && qAbs(outline.y - shown.y) < 0.2,
             qPrintable(QStringLiteral("%1, %2 against %3, %4").arg(outline.x).arg(outline.y).arg(shown.x).arg(shown.y)));
    QVERIFY2(qAbs(outline.width - 24) < 0.3 && qAbs(outline.height - 18) < 0.3,
             qPrintable(QStringLiteral("%1 x %2").arg(outline.width).arg(outline.height)));
    auto *list = w->findChild<ObjListWidget *>();
    QVERIFY(list);
    QTRY_COMPARE(list->getSelectedItem(), QList<QGraphicsItem *>{traced});
}

void TestStelvinWidget::closeAsksAboutUnsavedWork()
{
    w->gravcore()->newProject();
    QPainterPath square;
    square.addRect(0, 0, 500, 500);
    w->gravcore()->addScenePathItem(square, true);
    {
        // Asked as New asks, naming the untitled project (it was the canvas view's "MDI" box).
        QString text, title;
        BoxAnswer cancel(QMessageBox::Cancel, &text, &title);
        // close returns false when the window refuses, which is what Cancel has to bring about.
        QVERIFY(!w->close());
        QCOMPARE(cancel.answered(), 1);
        QVERIFY(w->isVisible());
        // Title and text are taken from the tool bar's translations, so the question on closing
        // stays the same as the one New asks.
        QCOMPARE(title, QCoreApplication::translate("ShortcutToolbar", "提示"));
        QCOMPARE(text, QCoreApplication::translate("ShortcutToolbar", "工程“%1”已修改，是否保存？")
                           .arg(QCoreApplication::translate("ShortcutToolbar", "未命名工程")));
    }
    BoxAnswer discard(QMessageBox::Discard);
    QVERIFY(w->close());
    QCOMPARE(discard.answered(), 1);
    // Closing saved the splitters, since a state was stored before.
    QVERIFY(!QSettings(markConfigPath("SplitterState.ini"), QSettings::IniFormat)
                 .value("CenterSplitter/State")
                 .toByteArray()
                 .isEmpty());
}

// Choosing Save on close used to close the canvas view itself once the save was done, and left
// the window open.
void TestStelvinWidget::saveChosenOnCloseClosesTheWindowWhenSaved()
{
    const QString path = writeProject(w->gravcore(), QStringLiteral("closing.pty"));
    QVERIFY(!path.isEmpty());
    QSignalSpy opened(w->gravcore(), &Gravcore::projectOpened);
    QVERIFY(w->gravcore()->openProject(path));
    QVERIFY(opened.wait(10000));
    w->show();
    QPainterPath square;
    square.addRect(0, 0, 300, 300);
    w->gravcore()->addScenePathItem(square, true);
    QGraphicsView *canvas = w->gravcore()->CreateGraphicsView();

    QString asked;
    BoxAnswer save(QMessageBox::Save, &asked);
    QSignalSpy saved(w->gravcore(), &Gravcore::projectSaved);
    // Refused at first even though Save was chosen: the save is still running, and the window
    // closes by itself once projectSaved has reported success.
    QVERIFY(!w->close());
    QCOMPARE(save.answered(), 1);
    QVERIFY2(asked.contains(QStringLiteral("“closing.pty”")), qPrintable(asked));
    QVERIFY(saved.wait(10000));
    QVERIFY(saved.first().at(0).toBool());
    QTRY_VERIFY(!w->isVisible());
    // isHidden tells whether the canvas itself was hidden. isVisible would be false in any case
    // here, as its window is closed.
    QVERIFY(!canvas->isHidden());
}

void TestStelvinWidget::largeEditsShowOneStateAfterEveryStep_data()
{
    QTest::addColumn<int>("count");
    // The small count is meant to finish within one call, the large one to be spread over several
    // turns of the event loop; the checks are the same for both.
    QTest::newRow("few, in one go") << 40;
    QTest::newRow("many, over turns") << 8000;
}

// Selecting by a rubber band or by Ctrl+A on the canvas, then deleting, pasting, undoing and redoing
// through the tool bar: once each step has ended, the canvas, the object list and the position bar
// tell of one selection (the rows of the selected objects and no other, the fields the selection's
// box, or empty with nothing selected) and no emptied selection is left on the canvas.
void TestStelvinWidget::largeEditsShowOneStateAfterEveryStep()
{
    QFETCH(int, count);
    Gravcore *lib = w->gravcore();
    lib->newProject();
    w->undoStack()->clear();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *rows = static_cast<ObjListWidget *>(ServiceManage::Get(QStringLiteral("ObjListWidget")));
    QVERIFY(rows);
    // The squares form a grid that is nearly as high as wide: 40 objects give 7 columns, 8000 give
    // 90. With 7 columns, number 8 lies in column 1 of row 1, at 40, 40, and gaps of 10 keep
    // neighbours apart.
    const int side = int(std::ceil(std::sqrt(double(count))));
    for (int i = 0; i < count; ++i) {
        QPainterPath square;
        square.addRect((i % side) * 40, (i / side) * 40, 30, 30);
        lib->addScenePathItem(square, true);
    }
    // The squares' own steps are dropped, so each undo below meets the edit made just before it.
    w->undoStack()->clear();
    lib->setSelected(nullptr, false);
    QRectF drawn;
    for (QGraphicsItem *item : lib->topLevelObjects())
        drawn |= item->sceneBoundingRect();
    rows->onOpenProject();
    // The list may be filled over several turns, so its count is compared after filling has ended.
    QVERIFY(waitUntil([&] { return !rows->filling(); }, 60000));
    QCOMPARE(rows->listWidget()->count(), count);

    QGraphicsView *view = w->view();
    // Waits for two things, the callback that marks the end of the edits and no work left under
    // way, for at most 60 seconds. Without it a check could look at a large edit that is half
    // done.
    const auto ended = [] {
        bool done = false;
        Gravcore::afterEdits(qApp, [&done] { done = true; });
        return waitUntil([&] { return done && !Gravcore::workUnderWay(); }, 60000);
    };
    // Draws a rubber band with real mouse events. The extra width on the right serves the last
    // band, which has to take in the pasted copies as well and expects twice the count.
    const auto band = [&] {
        // From an empty corner of the canvas over every square.
        QWidget *port = view->viewport();
        const QPoint from = view->mapFromScene(drawn.topLeft() - QPointF(500, 500));
        const QPoint to = view->mapFromScene(drawn.bottomRight() + QPointF(side * 40 + 500, 500));
        QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, from);
        // Moves in quarters of the way, so the band grows as under a hand; the fourth step ends
        // exactly at the release point.
        for (int i = 1; i <= 4; ++i) {
            const QPoint at = from + (to - from) * i / 4;
            QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(port, &move);
        }
        QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, to);
    };
    // QVERIFY2 inside a lambda returns from the lambda, not from the case. The same goes for check
    // below.
    const auto click = [&](const char *name) {
        auto *button = w->findChild<QAbstractButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        button->click();
    };
    // Objects on the canvas, a selection's group counted by its members.
    const auto onCanvas = [lib] {
        qsizetype n = lib->topLevelObjects().size();
        for (QGraphicsItem *group : lib->temporaryGroups())
            n += lib->getGroupItems(group).size() - 1;
        return n;
    };
    auto *width = w->findChild<QLineEdit *>(QStringLiteral("WidthlineEdit"));
    auto *height = w->findChild<QLineEdit *>(QStringLiteral("HeightLineEdit"));
    QVERIFY(width && height);
    // Objects the canvas has selected, the rows selected, the fields: one state.
    const auto agree = [&](const char *step, qsizetype expected) -> QByteArray {
        const QList<QGraphicsItem *> groups = lib->temporaryGroups();
        const auto selected = lib->selectedItems();
        qsizetype objects = selected.size();
        for (QGraphicsItem *group : groups)
            objects = lib->getGroupItems(group).size();
        QByteArray why;
        if (objects != expected)
            why += " canvas " + QByteArray::number(objects);
        if (!groups.isEmpty() && objects == 0)
            why += " an emptied selection group";
        if (rows->listWidget()->selectedItems().size() != objects)
            why += " rows " + QByteArray::number(rows->listWidget()->selectedItems().size());
        // The fields must show the selection's box with six significant digits, or nothing at all.
        // Inside this lambda the name w is that text and hides the window.
        const QString w = selected.isEmpty() ? QString() : QString::number(selected.first().width, 'g', 6);
        const QString h = selected.isEmpty() ? QString() : QString::number(selected.first().height, 'g', 6);
        if (width->text() != w || height->text() != h)
            why += " fields " + (width->text() + " x " + height->text()).toUtf8() + " for " + (w + " x " + h).toUtf8();
        return why.isEmpty() ? QByteArray() : step + why;
    };
    const auto check = [&](const char *step, qsizetype expected) {
        QVERIFY2(ended(), step);
        const QByteArray why = agree(step, expected);
        QVERIFY2(why.isEmpty(), why.constData());
    };
    band();
    check("band", count);
    click("DeleteBtn");
    check("delete", 0);
    click("UndoBtn");
    // The objects are back on the canvas but not selected again, hence 0 selected while the count
    // on the canvas is full.
    check("undo of the delete", 0);
    QCOMPARE(onCanvas(), count);
    click("RedoBtn");
    check("redo of the delete", 0);
    QCOMPARE(onCanvas(), 0);
    click("UndoBtn");
    check("undo of the redo", 0);
    // Ctrl+A is meant for the canvas, so the canvas gets the focus before the key is sent.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    check("Ctrl+A on the canvas", count);
    click("CopyBtn");
    check("copy", count);
    click("PasteBtn");
    // The copies are selected and the originals are not, so the selection is count while the
    // canvas holds twice as many.
    check("paste", count);
    QCOMPARE(onCanvas(), 2 * count);
    click("UndoBtn");
    check("undo of the paste", 0);
    QCOMPARE(onCanvas(), count);
    click("RedoBtn");
    check("redo of the paste", 0);
    QCOMPARE(onCanvas(), 2 * count);
    band();
    check("band over both", 2 * count);
    // A tap on empty canvas clears the selection at once, whatever of its group's dissolve is left.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->mapFromScene(drawn.topLeft() - QPointF(500, 500)));
    // Asked without waiting for the end of the work: the operator must see an empty selection at
    // once, even if a large group is still being taken apart. The check after it waits and then
    // expects the same.
    const QByteArray tapped = agree("tap, at once", 0);
    QVERIFY2(tapped.isEmpty(), tapped.constData());
    check("tap", 0);
    // The plain number of top-level objects, without the correction for groups, so it also shows
    // that the group has been fully dissolved.
    QCOMPARE(lib->topLevelObjects().size(), 2 * count);
    QVERIFY(lib->temporaryGroups().isEmpty());
    lib->newProject();
    w->undoStack()->clear();
}

void TestStelvinWidget::windowIsDestroyedCleanly()
{
    // Destroying the window once crashed: its wheel-guard bookkeeping outlived it.
    delete w;
    // Cleared so that nothing can reach the deleted window through it. The application object
    // belongs to main and is still there for the last check.
    w = nullptr;
    QVERIFY(app()->pendingFile().isEmpty());
}

int main(int argc, char *argv[])
{
    // Comes before the application is made, so that the prepared folders are in place for whatever
    // LaserApplication reads or writes while starting.
    TestEnvironment::prepare();
    LaserApplication app(argc, argv);
    // Text is laid out at 96 dpi whatever the screen reports, which keeps the pixel checks
    // comparable. It has to be set before initTestCase builds the window.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestStelvinWidget tc;
    // The result is the number of failed cases, passed on as the exit code: 0 means success. tc is
    // declared after the application and so is destroyed before it.
    const int result = QTest::qExec(&tc, argc, argv);
    return result;
}

#include "tst_stelvinwidget.moc"
