/*
 * The tests operate the material test window through its real controls and check the shapes,
 * settings, preset files and device traffic that result. `initTestCase` builds long-lived services
 * once, `init` resets the global device state before each test, and `newWindow` publishes the
 * wanted light sources before it creates a window. Tests that need a device call `connectBoard`,
 * which links the services to a `BoardSimulator` and logs what arrives there with its time.
 * `connectBoard` comes before `newWindow`, because the window is built from the device parameters
 * present at that moment. Expected captions are the Chinese source texts unless a test installs a
 * translator.
 */
#include "EventWait.h"
#include "BoardSimulator.h"
#include "CommonApi.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "Device/FileTransfer.h"
#include "DeviceWordDecoder.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Globals.h"
#include "Gravcore.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LaserTool/MaterialTest/MarerialCutPreviewWindow.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"
#include "LaserTool/MaterialTest/MaterialPresetFiles.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTranslator>
#include <QUndoStack>
#include <QtEndian>
#include <QtTest>

#include <memory>
#include <set>

namespace {
// Turns a list of source codes into the value stored under "$LATY". The bits are combined with OR,
// so {1, 2} gives 0x1 | 0x2 = 0x3. An empty list gives 0, and a code missing from the table adds
// nothing.
int laserMask(const QList<int> &codes)
{
    static const QMap<int, int> bits{{1, 0x1}, {0, 0x100}, {2, 0x2}, {3, 0x200}, {4, 0x4}, {5, 0x400}, {7, 0x800}};
    int mask = 0;
    for (int code : codes)
        mask |= bits.value(code);
    return mask;
}

// Returns the entries in display order, headings and blank entries included, so tests can check
// position and content in one comparison.
QStringList texts(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Answers every message box that opens, with the button of the given caption (else its default),
// and keeps title and text.
class BoxAnswerer : public QObject
{
public:
    // Polls every 10 ms. A modal message box blocks the code that opened it, but its own event
    // loop still delivers timer events, so the click arrives while the test is waiting inside the
    // call.
    explicit BoxAnswerer(const QString &button = QString())
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this, button] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible()) {
                    seen << box->windowTitle() + QLatin1Char('|') + box->text();
                    // The default button is the fallback if no caption matches or none was given.
                    // A box without a default button is closed through `done(0)`, so that the test
                    // does not hang on it.
                    QAbstractButton *chosen = box->defaultButton();
                    for (QAbstractButton *b : box->buttons())
                        if (!button.isEmpty() && b->text() == button)
                            chosen = b;
                    if (chosen)
                        chosen->click();
                    else
                        box->done(0);
                }
        });
        m_timer.start();
    }
    // One "title|text" entry per box found. An empty list after an action shows that no box was
    // answered during it.
    QStringList seen;

private:
    QTimer m_timer;
};

// Reads the file with a parser that shares no code with QSettings. Switching off interpolation
// keeps "%" in names and values, and the changed `optionxform` keeps the letter case of the keys.
// A timeout or a failing script gives an empty object, so the comparisons that follow fail on
// missing values.
QJsonObject iniSections(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import configparser,json,sys\n"
                            "c=configparser.ConfigParser(interpolation=None)\n"
                            "c.optionxform=str\n"
                            "c.read(sys.argv[1],encoding='utf-8')\n"
                            "print(json.dumps({s:dict(c[s]) for s in c.sections()}))"),
             path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}
} // namespace

// The services in the raw pointers live for the whole run, while window and board belong to a
// single test. State that a test leaves in the services or in the `CommonApi` globals reaches the
// next test unless `init` or `cleanup` resets it.
class TestMaterialMatrixProcessWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void freshWindowVariesSpeedByPower();
    void parameterListsFollowTheLightSource_data();
    void parameterListsFollowTheLightSource();
    void theChangedAxisKeepsItsChoiceTheOtherYields_data();
    void theChangedAxisKeepsItsChoiceTheOtherYields();
    void sourceChangeKeepsOrResetsTheAxes();
    void arrowsTurnGreyAtTheRangeEnds();
    void cellsGetTheirGradientValues();
    void intervalAxisWritesEachCellsFill();
    void builtinPresetsApplyTheirValues();
    void userPresetsListInBaseNameOrderAndApply();
    void invalidAxisIndicesAreCorrected();
    void savedPresetReadsBackWithConfigparser();
    void deletingAUserPresetRemovesItsFile();
    void importedNamesMergeSorted();
    void progressDialogFollowsTheLink();
    void frameAndStartRefuseWithoutAUsableBoard_data();
    void frameAndStartRefuseWithoutAUsableBoard();
    void startMarksDistinctCellsOnAKqLBoard();
    void frameSendsAPreviewAndPauseStopDriveTheBoard();
    void kqDBoardGetsTheJobListThroughTheMarkPanelSignals();
    void newerRunCancelsTheOlderPendingRequest();
    void generationWithoutDataHidesTheDialogAndSaysWhy();
    void translatedInterfaceKeepsListsAndGradients();
    void closeButtonSpeaksTheLanguage_data();
    void closeButtonSpeaksTheLanguage();
    void eachPreviewClickOpensOneMoreWindow();
    void kqDBoardMarksTheMatrixThroughTheMarkPanel();
    void nextRunReplacesTheEarlierRunsShapes();
    void captionsCarryTheirNames_data();
    void captionsCarryTheirNames();

private:
    MaterialMatrixProcessWidget *newWindow(const QList<int> &codes = {});
    // Finds a control by its object name. A wrong name ends the program with that name in the
    // message, so callers can use the result without a null check.
    template<typename T>
    T *child(const char *name) const
    {
        T *w = m_window->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no child %s", name);
        return w;
    }
    void connectBoard(const QString &model);
    void writePreset(const QString &file, const QString &shown, int v, int h);

    Gravcore *m_core = nullptr;
    ComNetwork *m_net = nullptr;
    ConfigSettings *m_settings = nullptr;
    MarkTipDialog *m_tip = nullptr;
    ConnectDevicesWidget *m_dev = nullptr;
    std::unique_ptr<MaterialMatrixProcessWidget> m_window;
    std::unique_ptr<BoardSimulator> m_board;
    // Log of what the board received: "cmd:" plus the line, "rt:" plus the character code, or
    // "frame:" plus the transfer type. Its index matches that of `m_eventMs`, so both lists must
    // be appended to and cleared together.
    QList<QByteArray> m_events;
    // Started at the end of `connectBoard`. Times in `m_eventMs` and a time taken in a test are
    // comparable because both come from this clock.
    QElapsedTimer m_clock;
    QList<qint64> m_eventMs;
};

// Runs once before the first test. The objects are registered by name, and the windows are created
// later, when all the names exist. Nothing is registered again between tests, so the same
// instances serve all of them.
void TestMaterialMatrixProcessWidget::initTestCase()
{
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    auto *stack = new QUndoStack(this);
    m_core->setUndoStack(stack);
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    ServiceManage::Register(stack, QStringLiteral("QUndoStack"));
    m_net = new ComNetwork(this);
    ServiceManage::Register(m_net, QStringLiteral("ComNetwork"));
    m_settings = new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this);
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));
    m_tip = new MarkTipDialog(nullptr, true, QStringLiteral("标刻中"));
    ServiceManage::Register(m_tip, QStringLiteral("MarkTipDialog"));
    m_dev = new ConnectDevicesWidget;
    ServiceManage::Register(m_dev, QStringLiteral("ConnectDevicesWidget"));
    auto *list = new ObjListWidget;
    ServiceManage::Register(list, QStringLiteral("ObjListWidget"));
}

// Runs before each test function and also before each data row. Deleting the preset folder keeps
// presets of an earlier test out of the next window's list, and the flags and the pending request
// are cleared so that no earlier Start or Frame seems to be still open.
void TestMaterialMatrixProcessWidget::init()
{
    QDir(MaterialPresetFiles::presetFolder()).removeRecursively();
    CommonApi::GlobaDevParam.clear();
    CommonApi::GlobaDevStatus.clear();
    CommonApi::GlobalDevInfo = dev_info();
    materialTest = stlRelief = matrixPaused = false;
    MaterialPreviewReversed = false;
    m_dev->m_pendingRequest = 0;
    m_events.clear();
    m_eventMs.clear();
}

// The window goes first, while the board and the link it may talk to still exist. The link is
// closed after that, so the next test begins disconnected.
void TestMaterialMatrixProcessWidget::cleanup()
{
    m_window.reset();
    m_board.reset();
    m_net->DestroyConnection();
    m_net->DestroyTelnet();
}

// Replaces the current window with a new one whose light sources are the given codes. Without
// codes the mask is 0. The returned pointer is owned by `m_window` and becomes invalid with the
// next call.
MaterialMatrixProcessWidget *TestMaterialMatrixProcessWidget::newWindow(const QList<int> &codes)
{
    // The old window is destroyed before the globals change, so at no time do two windows react to
    // the same service signals.
    m_window.reset();
    // The board's dump (when connected) with the light sources of the test.
    CommonApi::GlobaDevParam[QStringLiteral("$LATY")] = laserMask(codes);
    // Passes the changed map on to the core as well, before the window is constructed, so that
    // both places hold the same light sources.
    m_core->setGlobaDevParam(CommonApi::GlobaDevParam);
    m_window = std::make_unique<MaterialMatrixProcessWidget>();
    // As the main window forwards the link's texts.
    connect(m_dev, &ConnectDevicesWidget::sendProgressDialogSignal, m_window.get(),
            &MaterialMatrixProcessWidget::updateProgressDialogShow);
    return m_window.get();
}

// Pins the defaults that other tests build on: rows vary speed from 600 to 3000, columns vary
// power from 10 to 100, in a grid of 10 by 10.
void TestMaterialMatrixProcessWidget::freshWindowVariesSpeedByPower()
{
    newWindow();
    QCOMPARE(child<QComboBox>("comboBox_vParameter")->currentText(), QStringLiteral("速度"));
    QCOMPARE(child<QComboBox>("comboBox_hParameter")->currentText(), QStringLiteral("功率"));
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_vMinValue")->value(), 600.0);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_vMaxValue")->value(), 3000.0);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_hMinValue")->value(), 10.0);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_hMaxValue")->value(), 100.0);
    QCOMPARE(child<QSpinBox>("spinBox_vNum")->value(), 10);
    QCOMPARE(child<QSpinBox>("spinBox_hNum")->value(), 10);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_vHeight")->value(), 5.0);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_hXCenter")->value(), 0.0);
    const QComboBox *presets = child<QComboBox>("comboBox_preinstall");
    // The positions matter elsewhere: 0 is the blank entry, 1 and 6 are headings, 2 to 5 are the
    // built-in presets, and user presets begin at 7.
    QCOMPARE(texts(presets), (QStringList{"", "-----内置预设-----", "CO₂ - Cut test", "CO₂ - Engrave test",
                                          "Diode - Cut test", "Diode - Engrave test", "-----用户预设-----"}));
    QCOMPARE(presets->currentIndex(), 0);
    auto *model = qobject_cast<QStandardItemModel *>(presets->model());
    QVERIFY(!(model->item(1)->flags() & Qt::ItemIsEnabled) && !(model->item(6)->flags() & Qt::ItemIsSelectable));
    QVERIFY(QFileInfo(MaterialPresetFiles::presetFolder()).isDir());
}

// The number is how many names of the full list of six are offered, counted from the front. Code 2
// gets all six, codes 1 and 4 lose the last one, and the others end after the passes.
void TestMaterialMatrixProcessWidget::parameterListsFollowTheLightSource_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("count");
    QTest::newRow("MOPA") << QList<int>{2} << 6;
    QTest::newRow("fibre") << QList<int>{1} << 5;
    QTest::newRow("UV") << QList<int>{4} << 5;
    QTest::newRow("blue") << QList<int>{0} << 4;
    QTest::newRow("CO2") << QList<int>{3} << 4;
    QTest::newRow("source 5") << QList<int>{5} << 4;
    QTest::newRow("UV1") << QList<int>{7} << 4;
    QTest::newRow("none") << QList<int>{} << 4;
}

void TestMaterialMatrixProcessWidget::parameterListsFollowTheLightSource()
{
    QFETCH(QList<int>, codes);
    QFETCH(int, count);
    // The row without codes starts with source 2 and its six parameters. Emptying the source box
    // then has to shorten the lists to four, which shows that the update really ran.
    newWindow(codes.isEmpty() ? QList<int>{2} : codes);
    if (codes.isEmpty()) {
        // No source at all reads as code 0.
        m_window->cuttingSettings()->findChild<QComboBox *>("comboBox_MaterialSource")->clear();
        m_window->onMaterialSourceUpdated();
    }
    const QStringList all{"速度", "功率", "间隔", "通过次数", "频率", "Q脉冲宽度"};
    QCOMPARE(texts(child<QComboBox>("comboBox_vParameter")), all.mid(0, count));
    QCOMPARE(texts(child<QComboBox>("comboBox_hParameter")), all.mid(0, count));
}

// A new window has speed on the rows and power on the columns. If an axis picks what the other one
// holds, the other moves to a neighbouring entry: rows taking power send the columns on to the
// interval with its range 0.01 to 2.
void TestMaterialMatrixProcessWidget::theChangedAxisKeepsItsChoiceTheOtherYields_data()
{
    QTest::addColumn<QString>("axis");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("vText");
    QTest::addColumn<QString>("hText");
    QTest::addColumn<QList<double>>("ranges"); // vMin, vMax, hMin, hMax
    QTest::newRow("rows take the columns' power") << "v" << "功率" << "功率" << "间隔"
                                                  << QList<double>{10, 100, 0.01, 2};
    QTest::newRow("columns take the rows' speed") << "h" << "速度" << "功率" << "速度"
                                                  << QList<double>{10, 100, 600, 3000};
    QTest::newRow("rows take frequency") << "v" << "频率" << "频率" << "功率" << QList<double>{30, 100, 10, 100};
    QTest::newRow("rows take passes") << "v" << "通过次数" << "通过次数" << "功率" << QList<double>{1, 100, 10, 100};
}

void TestMaterialMatrixProcessWidget::theChangedAxisKeepsItsChoiceTheOtherYields()
{
    QFETCH(QString, axis);
    QFETCH(QString, choice);
    QFETCH(QString, vText);
    QFETCH(QString, hText);
    QFETCH(QList<double>, ranges);
    newWindow({2});
    // In each of the rows the vertical parameter changes, so this typed number must give way to
    // the new parameter's minimum.
    child<QDoubleSpinBox>("doubleSpinBox_vMinValue")->setValue(1234); // typed values are replaced
    QComboBox *box = child<QComboBox>(axis == "v" ? "comboBox_vParameter" : "comboBox_hParameter");
    box->setCurrentIndex(box->findText(choice));
    QCOMPARE(child<QComboBox>("comboBox_vParameter")->currentText(), vText);
    QCOMPARE(child<QComboBox>("comboBox_hParameter")->currentText(), hText);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_vMinValue")->value(), ranges[0]);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_vMaxValue")->value(), ranges[1]);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_hMinValue")->value(), ranges[2]);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_hMaxValue")->value(), ranges[3]);
    if (choice == "频率")
        QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_vMinValue")->suffix(), QStringLiteral("kHz"));
    // The last entry sends the other axis to the one before it.
    QComboBox *v = child<QComboBox>("comboBox_vParameter");
    QComboBox *h = child<QComboBox>("comboBox_hParameter");
    // Both axes end on the last entry. There is no entry behind index 5 to move to, so the columns
    // step back to 4.
    h->setCurrentIndex(5);
    v->setCurrentIndex(5);
    QCOMPARE(h->currentIndex(), 4);
}

// Changes the source twice in one window: first to a shorter parameter list, which takes one
// axis's choice away, then to a longer one, which must leave choices and typed values alone.
void TestMaterialMatrixProcessWidget::sourceChangeKeepsOrResetsTheAxes()
{
    // Both sources are offered from the start, so the switch needs no new window. They are
    // selected by their code with `findData`, which does not depend on their order in the box.
    newWindow({1, 2});
    QComboBox *source = m_window->cuttingSettings()->findChild<QComboBox *>("comboBox_MaterialSource");
    QComboBox *v = child<QComboBox>("comboBox_vParameter");
    QComboBox *h = child<QComboBox>("comboBox_hParameter");
    source->setCurrentIndex(source->findData(2));
    m_window->onMaterialSourceUpdated();
    QCOMPARE(v->count(), 6);
    v->setCurrentIndex(5); // Q pulse width
    h->setCurrentIndex(0); // speed
    // MOPA to fibre: the rows lose their parameter, fall back to speed and push the columns to power.
    source->setCurrentIndex(source->findData(1));
    m_window->onMaterialSourceUpdated();
    QCOMPARE(v->currentText(), QStringLiteral("速度"));
    QCOMPARE(h->currentText(), QStringLiteral("功率"));
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_vMinValue")->value(), 600.0);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_hMaxValue")->value(), 100.0);
    // Fibre to MOPA with power 20..80 by frequency 20..60: both kept with their values.
    v->setCurrentIndex(1);
    // Selecting power for the rows has just pushed the columns away from power, so they are set
    // second. The four numbers come last, because a change of parameter would replace them with
    // the defaults.
    h->setCurrentIndex(4);
    child<QDoubleSpinBox>("doubleSpinBox_vMinValue")->setValue(20);
    child<QDoubleSpinBox>("doubleSpinBox_vMaxValue")->setValue(80);
    child<QDoubleSpinBox>("doubleSpinBox_hMinValue")->setValue(20);
    child<QDoubleSpinBox>("doubleSpinBox_hMaxValue")->setValue(60);
    source->setCurrentIndex(source->findData(2));
    m_window->onMaterialSourceUpdated();
    QCOMPARE(v->currentText(), QStringLiteral("功率"));
    QCOMPARE(h->currentText(), QStringLiteral("频率"));
    QCOMPARE((QList<double>{child<QDoubleSpinBox>("doubleSpinBox_vMinValue")->value(),
                            child<QDoubleSpinBox>("doubleSpinBox_vMaxValue")->value(),
                            child<QDoubleSpinBox>("doubleSpinBox_hMinValue")->value(),
                            child<QDoubleSpinBox>("doubleSpinBox_hMaxValue")->value()}),
             (QList<double>{20, 80, 20, 60}));
}

// The arrow state is kept in the dynamic properties "upIcon" and "downIcon". At one end of the
// range only the arrow pointing outwards is disabled; the one leading back stays normal.
void TestMaterialMatrixProcessWidget::arrowsTurnGreyAtTheRangeEnds()
{
    newWindow();
    QDoubleSpinBox *minBox = child<QDoubleSpinBox>("doubleSpinBox_hMinValue");
    minBox->setValue(minBox->minimum());
    QCOMPARE(minBox->property("downIcon").toString(), QStringLiteral("disabled"));
    QCOMPARE(minBox->property("upIcon").toString(), QStringLiteral("normal"));
    QDoubleSpinBox *maxBox = child<QDoubleSpinBox>("doubleSpinBox_hMaxValue");
    QCOMPARE(maxBox->property("upIcon").toString(), QStringLiteral("disabled")); // 100 is the top
    maxBox->setValue(50);
    QCOMPARE(maxBox->property("upIcon").toString(), QStringLiteral("normal"));
    QCOMPARE(maxBox->property("downIcon").toString(), QStringLiteral("normal"));
}

// Builds 4 rows by 10 columns and writes the parameters onto the cells. The cells are stored row
// by row, so `i / 10` is the row and `i % 10` the column.
void TestMaterialMatrixProcessWidget::cellsGetTheirGradientValues()
{
    newWindow();
    QComboBox *v = child<QComboBox>("comboBox_vParameter");
    v->setCurrentIndex(3); // passes 1..2 over 4 rows
    child<QSpinBox>("spinBox_vNum")->setValue(4);
    child<QDoubleSpinBox>("doubleSpinBox_vMinValue")->setValue(1);
    child<QDoubleSpinBox>("doubleSpinBox_vMaxValue")->setValue(2);
    child<QSpinBox>("spinBox_hNum")->setValue(10); // power 10..100
    child<QCheckBox>("checkBox_EnableText")->setChecked(true);
    m_window->GetWorkGraphicsItems();
    QCOMPARE(m_window->cellItems().size(), 40);
    // Taken before the setters run, to show later that the power gradient changes `powerMin` and
    // leaves `powerMax` as it was.
    const double maxBefore = m_core->getBaseParam(m_window->cellItems().first()).powerMax;
    const double speed = m_window->cuttingSettings()->getSpeed(0);
    m_window->setPasses();
    m_window->setPower();
    m_window->setSpeed();
    for (int i = 0; i < 40; ++i) {
        const MARK_PARAM p = m_core->getBaseParam(m_window->cellItems().at(i));
        // From 1 to 2 over four rows the steps are 1, 1.33, 1.67 and 2. Passes are whole numbers,
        // so rounding gives 1, 1, 2, 2.
        QCOMPARE(p.repeat, double(QList<int>{1, 1, 2, 2}.at(i / 10)));
        // From 10 to 100 over ten columns the step is 90 / 9 = 10, so column 0 gets 10 and column
        // 9 gets 100.
        QCOMPARE(p.powerMin, 10.0 * (i % 10 + 1));
        QCOMPARE(p.powerMax, maxBefore);
        QCOMPARE(p.speed, speed); // on neither axis: the material set's value
    }
    // The captions take their power from settings index 1, while the cells use index 0 for values
    // that no axis varies. The gradient must not reach the captions.
    const double textPower = m_window->cuttingSettings()->getPower(1);
    QVERIFY(!m_window->textItems().isEmpty());
    for (QGraphicsItem *text : m_window->textItems())
        QCOMPARE(m_core->getBaseParam(text).powerMin, textPower);
}

// Three rows vary the fill distance and two columns vary the power. The same window is checked in
// line mode first and then in fill mode, since the interval has an effect only on filled cells.
void TestMaterialMatrixProcessWidget::intervalAxisWritesEachCellsFill()
{
    newWindow();
    child<QComboBox>("comboBox_vParameter")->setCurrentIndex(2);
    child<QSpinBox>("spinBox_vNum")->setValue(3);
    child<QSpinBox>("spinBox_hNum")->setValue(2);
    child<QDoubleSpinBox>("doubleSpinBox_vMinValue")->setValue(0.05);
    child<QDoubleSpinBox>("doubleSpinBox_vMaxValue")->setValue(0.25);
    // Line mode: no fill is written.
    m_window->cuttingSettings()->setLineMode(1, 0);
    m_window->GetWorkGraphicsItems();
    // Read after the build and before `setInternal`, so that the comparison isolates what this one
    // call does.
    const fillParam before = m_core->getItemPropety(m_window->cellItems().first()).fill;
    m_window->setInternal();
    QCOMPARE(m_core->getItemPropety(m_window->cellItems().first()).fill.dist, before.dist);
    m_window->cuttingSettings()->setFillMode(0, 0.04, 0, 0, 1);
    m_window->GetWorkGraphicsItems();
    m_window->setInternal();
    for (int i = 0; i < 6; ++i) {
        const fillParam f = m_core->getItemPropety(m_window->cellItems().at(i)).fill;
        // The rows get 0.05, 0.15 and 0.25. The stored distance is 50 times that, so 2.5, 7.5 and
        // 12.5, with `i / 2` as the row in a grid of two columns.
        QCOMPARE(f.dist, float((0.05 + 0.1 * (i / 2)) * 50));
        QCOMPARE(f.speed, 1000.0);
        QCOMPARE(f.power, 30.0);
        QCOMPARE(f.freq, 40.0);
        QCOMPARE(f.pulse, 200.0);
        QCOMPARE(f.fillLayer, QStringLiteral("1"));
    }
}

void TestMaterialMatrixProcessWidget::builtinPresetsApplyTheirValues()
{
    newWindow();
    QComboBox *presets = child<QComboBox>("comboBox_preinstall");
    // The edge option and the row count are moved away from the values the preset carries, so the
    // checks below cannot pass on defaults.
    child<QCheckBox>("checkBox_EnableEdge")->setChecked(true);
    child<QSpinBox>("spinBox_vNum")->setValue(3);
    presets->setCurrentIndex(presets->findText("Diode - Engrave test"));
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_vMinValue")->value(), 1200.0);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_vMaxValue")->value(), 12000.0);
    QCOMPARE(child<QComboBox>("comboBox_hParameter")->currentText(), QStringLiteral("功率"));
    QCOMPARE(child<QSpinBox>("spinBox_vNum")->value(), 10);
    QVERIFY(!child<QCheckBox>("checkBox_EnableEdge")->isChecked());
    // An engrave preset switches both settings, cells and captions, to fill. The cut preset
    // selected afterwards has to switch the cells back to line mode with a single pass.
    QVERIFY(m_window->cuttingSettings()->GetFillState(0) && m_window->cuttingSettings()->GetFillState(1));
    QCOMPARE(m_window->cuttingSettings()->getFillParams(0).fillSpace, 0.04);
    presets->setCurrentIndex(presets->findText("CO₂ - Cut test"));
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_vMinValue")->value(), 300.0);
    QVERIFY(!m_window->cuttingSettings()->GetFillState(0));
    QCOMPARE(m_window->cuttingSettings()->getPassTimes(0), 1);
    // The blank entry sets the speed range back.
    presets->setCurrentIndex(0);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_vMinValue")->value(), 600.0);
}

// Writes a preset file with the same key writer that the program uses. An empty `shown` produces a
// file without a display name, so the window has to derive the entry's text from the file name.
void TestMaterialMatrixProcessWidget::writePreset(const QString &file, const QString &shown, int v, int h)
{
    MaterialPresetFiles::ensurePresetFolder();
    QSettings s(MaterialPresetFiles::presetFolder() + "/" + file, QSettings::IniFormat);
    MaterialPresetFiles::PresetValues values;
    values.displayName = shown;
    // The order is number of rows or columns, parameter index, minimum, maximum and cell size.
    // With `v` = 1 this means 4 rows varying power from 20 to 40, each 6 high.
    values.vertical = {4, v, 20, 40, 6, 0};
    values.horizontal = {3, h, 700, 900, 7, 0};
    MaterialPresetFiles::writeWindowKeys(s, values);
    // Removed after writing, because `writeWindowKeys` takes the display name from the values. The
    // settings object writes the file when it goes out of scope at the end of the function.
    if (shown.isEmpty())
        s.remove("General/DisplayName");
}

void TestMaterialMatrixProcessWidget::userPresetsListInBaseNameOrderAndApply()
{
    writePreset("b.ini", "b", 1, 0);
    writePreset("A.ini", "A", 1, 0);
    writePreset("C.ini", "C", 1, 0);
    writePreset("Oak (Jan 5, 09-07-30).ini", "", 1, 0);
    newWindow();
    QComboBox *presets = child<QComboBox>("comboBox_preinstall");
    // The order is case-sensitive, so capital letters come before "b". In the name without a
    // stored display text the time 09-07-30 is shown as 09:07:30.
    QCOMPARE(texts(presets).mid(7), (QStringList{"A", "C", "Oak (Jan 5, 09:07:30)", "b"}));
    // An entry of a file without its display name applies that file.
    presets->setCurrentIndex(9);
    QCOMPARE(presets->currentText(), QStringLiteral("Oak (Jan 5, 09:07:30)"));
    // The file holds index 1 for the rows and 0 for the columns, the reverse of a new window.
    // Applying it must not trigger the rule that moves one axis away from the other's choice and
    // so spoil one of them.
    QCOMPARE(child<QComboBox>("comboBox_vParameter")->currentText(), QStringLiteral("功率"));
    QCOMPARE(child<QComboBox>("comboBox_hParameter")->currentText(), QStringLiteral("速度"));
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_vMinValue")->value(), 20.0);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_hMaxValue")->value(), 900.0);
    QCOMPARE(child<QSpinBox>("spinBox_vNum")->value(), 4);
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_hWidth")->value(), 7.0);
    // A file gone since the list was built takes its entry with it.
    QVERIFY(QFile::remove(MaterialPresetFiles::presetFolder() + "/C.ini"));
    // The expected warning has to be announced before the action that causes it. Qt Test fails the
    // test if an announced message does not appear.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("预设文件不存在，移除项："));
    // Index 8 is "C", the second user entry after "A" at 7.
    presets->setCurrentIndex(8);
    QVERIFY(!texts(presets).contains("C"));
}

// Covers two kinds of unusable pairs: indices outside the list, and the same parameter on both
// axes. 7 and 7 become power by speed; 0 and 0 keep the rows on speed and move the columns to
// power.
void TestMaterialMatrixProcessWidget::invalidAxisIndicesAreCorrected()
{
    writePreset("bad.ini", "bad", 7, 7);
    writePreset("same.ini", "same", 0, 0);
    newWindow();
    QComboBox *presets = child<QComboBox>("comboBox_preinstall");
    // Both axes report their own correction, so both warnings must be announced before the preset
    // is chosen.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("垂直参数索引 7 无效，自动修正"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("水平参数索引 7 无效，自动修正"));
    presets->setCurrentIndex(presets->findText("bad"));
    QCOMPARE(child<QComboBox>("comboBox_vParameter")->currentIndex(), 1);
    QCOMPARE(child<QComboBox>("comboBox_hParameter")->currentIndex(), 0);
    presets->setCurrentIndex(presets->findText("same"));
    QCOMPARE(child<QComboBox>("comboBox_vParameter")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>("comboBox_hParameter")->currentIndex(), 1);
    // Values outside the chosen parameters' ranges are clamped: 700 km/s... of power is 100.
    QCOMPARE(child<QDoubleSpinBox>("doubleSpinBox_hMinValue")->value(), 100.0);
}

// Saves from the window and reads the file with Python's parser, so the file has to be valid INI
// and not just something QSettings understands.
void TestMaterialMatrixProcessWidget::savedPresetReadsBackWithConfigparser()
{
    // Without the interpreter `iniSections` would return an empty object and each comparison would
    // fail, so the test is skipped instead.
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        QSKIP("python3 reads the preset file");
    newWindow();
    QComboBox *presets = child<QComboBox>("comboBox_preinstall");
    child<QSpinBox>("spinBox_vNum")->setValue(4);
    child<QCheckBox>("checkBox_EnableText")->setChecked(true);
    QVERIFY(m_window->savePresetAs("12:30 test"));
    // A colon is replaced by a hyphen in the file name, while the display name inside the file
    // keeps it.
    const QString path = MaterialPresetFiles::presetFolder() + "/12-30 test.ini";
    const QJsonObject ini = iniSections(path);
    // QSettings writes a group called General as [%General], because [General] is its section for
    // keys without a group. That is why the display name and EnableText are looked up in different
    // sections.
    QCOMPARE(ini.value("%General").toObject().value("DisplayName").toString(), QStringLiteral("12:30 test"));
    QCOMPARE(ini.value("Vertical").toObject().value("Num").toString(), QStringLiteral("4"));
    QCOMPARE(ini.value("General").toObject().value("EnableText").toString(), QStringLiteral("true"));
    // Fixes the number of stored cutting keys, so a key lost or added in saving is noticed here.
    QCOMPARE(ini.value("CuttingSettings").toObject().size(), 38);
    QCOMPARE(presets->currentText(), QStringLiteral("12:30 test"));
    const int count = presets->count();
    // Saving again under the same name overwrites and chooses the same entry.
    child<QSpinBox>("spinBox_vNum")->setValue(6);
    QVERIFY(m_window->savePresetAs("12:30 test"));
    QCOMPARE(presets->count(), count);
    QCOMPARE(iniSections(path).value("Vertical").toObject().value("Num").toString(), QStringLiteral("6"));
    // Blank names write nothing.
    QVERIFY(m_window->savePresetAs("   "));
    QCOMPARE(QDir(MaterialPresetFiles::presetFolder()).entryList(QDir::Files).size(), 1);
    // A folder that cannot take the file says so and lists nothing new.
    QDir(MaterialPresetFiles::presetFolder()).mkdir("blocked.ini");
    // A folder now occupies the path of the preset file, so it cannot be opened for writing. The
    // failure opens a message box while `savePresetAs` runs, and without this object the call
    // would wait for a user.
    BoxAnswerer answer;
    QVERIFY(!m_window->savePresetAs("blocked"));
    QCOMPARE(presets->count(), count);
    QVERIFY(!answer.seen.isEmpty());
}

// Three cases in order: a built-in preset, a question answered with no, and one answered with yes.
// Only the last may remove the file and the entry.
void TestMaterialMatrixProcessWidget::deletingAUserPresetRemovesItsFile()
{
    writePreset("Oak.ini", "Oak", 0, 1);
    newWindow();
    QComboBox *presets = child<QComboBox>("comboBox_preinstall");
    presets->setCurrentIndex(presets->findText("CO₂ - Cut test"));
    {
        // The first two answerers have their own blocks, so each timer is gone before the next one
        // starts. Two running at once would click different buttons on the same box.
        BoxAnswerer answer(QStringLiteral("是"));
        QTest::mouseClick(child<QPushButton>("DeletePresetBtn"), Qt::LeftButton);
        QVERIFY(answer.seen.isEmpty()); // built-ins are kept without a question
    }
    presets->setCurrentIndex(presets->findText("Oak"));
    {
        BoxAnswerer answer(QStringLiteral("否"));
        QTest::mouseClick(child<QPushButton>("DeletePresetBtn"), Qt::LeftButton);
        QCOMPARE(answer.seen, QStringList{"删除材料测试预设|您确定要删除预设 Oak 吗？"});
    }
    QVERIFY(QFile::exists(MaterialPresetFiles::presetFolder() + "/Oak.ini"));
    BoxAnswerer answer(QStringLiteral("是"));
    QTest::mouseClick(child<QPushButton>("DeletePresetBtn"), Qt::LeftButton);
    QVERIFY(!QFile::exists(MaterialPresetFiles::presetFolder() + "/Oak.ini"));
    QVERIFY(!texts(presets).contains("Oak"));
    // With its entry gone the box falls back to the blank first entry and does not select the
    // neighbouring preset.
    QCOMPARE(presets->currentIndex(), 0);
}

void TestMaterialMatrixProcessWidget::importedNamesMergeSorted()
{
    writePreset("C.ini", "C", 0, 1);
    writePreset("A.ini", "A", 0, 1);
    writePreset("b.ini", "b", 0, 1);
    newWindow();
    QComboBox *presets = child<QComboBox>("comboBox_preinstall");
    // "A" and "b" are taken out of the box while their files remain, which stands for files that
    // were copied in after the list was built. "C" stays and must not be listed twice by the
    // merge.
    presets->removeItem(presets->findText("A"));
    presets->removeItem(presets->findText("b"));
    m_window->mergeImportedPresets({"b", "A", "C"}, TestEnvironment::root());
    QCOMPARE(texts(presets).mid(6), (QStringList{"-----用户预设-----", "A", "C", "b"}));
    // The merge also stores the folder of the import in the settings under System/MaterialTesting.
    QCOMPARE(m_settings->Get("System", "MaterialTesting").toString(), TestEnvironment::root());
}

// Sends the texts and signals of the link by hand, without a board, and follows the percent label
// and the visibility of the dialog.
void TestMaterialMatrixProcessWidget::progressDialogFollowsTheLink()
{
    newWindow();
    // Generating data and sending it are separate steps with separate signals, and both write to
    // the same label. The later value simply replaces the earlier one, even if it is lower.
    emit m_core->genMDataProgress(37);
    QCOMPARE(m_window->progressPercentLabel()->text(), QStringLiteral("37%"));
    emit m_net->updateProgress(12);
    QCOMPARE(m_window->progressPercentLabel()->text(), QStringLiteral("12%"));
    m_window->PopupGenDataWidget("x");
    // The same "sending" text is treated differently per model: with KQ-D2 the dialog stays open,
    // with KQ-LM further down it is hidden.
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D2");
    m_window->updateProgressDialogShow(QStringLiteral("发送激光数据"));
    QVERIFY(m_window->progressDialog()->isVisible());
    emit m_net->sendFinish(2); // before any Start of this window: stays
    QVERIFY(m_window->progressDialog()->isVisible());
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-LM");
    // A failure text must remain readable, so it becomes the title and the dialog stays open even
    // for the model that hides it while sending.
    m_window->updateProgressDialogShow(QStringLiteral("数据发送失败"));
    QCOMPARE(m_window->progressDialog()->windowTitle(), QStringLiteral("数据发送失败"));
    QVERIFY(m_window->progressDialog()->isVisible());
    m_window->updateProgressDialogShow(QStringLiteral("发送激光数据"));
    QVERIFY(!m_window->progressDialog()->isVisible());
    m_window->PopupGenDataWidget("x");
    // Cancel has to clear this global flag as well as hide the dialog. If it stayed set, later
    // work would still see the cancelled job as active.
    stlRelief = true;
    m_window->progressCancelButton()->click();
    QVERIFY(!m_window->progressDialog()->isVisible());
    QVERIFY(!stlRelief);
}

// Three reasons for a refusal: a connected board in alarm, a connected board of an unsupported
// model, and no board at all. Alarm and missing board give the same text, and the unsupported
// model is named in the message.
void TestMaterialMatrixProcessWidget::frameAndStartRefuseWithoutAUsableBoard_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("text");
    QTest::newRow("alarm") << "KQ-L" << "Alarm" << "请先连接设备";
    QTest::newRow("unknown model") << "XY-9" << "Idle" << "不支持的设备型号：XY-9";
    QTest::newRow("not connected") << "" << "" << "请先连接设备";
}

// Clicks Start and then Frame, and expects one message from each and no trace of a begun job.
void TestMaterialMatrixProcessWidget::frameAndStartRefuseWithoutAUsableBoard()
{
    QFETCH(QString, model);
    QFETCH(QString, status);
    QFETCH(QString, text);
    if (!model.isEmpty())
        connectBoard(model == "XY-9" ? QStringLiteral("KQ-L") : model);
    // The row with the unknown model connects as KQ-L and is renamed here. This has to come after
    // `connectBoard`, which waits until the reported model matches the one asked for.
    CommonApi::GlobalDevInfo.devModel = model;
    CommonApi::GlobaDevStatus[QStringLiteral("status")] = status;
    newWindow();
    BoxAnswerer answer;
    QTest::mouseClick(child<QPushButton>("StartBtn"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("BorderBtn"), Qt::LeftButton);
    QCOMPARE(answer.seen, (QStringList{"开始失败|" + text, "走边框失败|" + text}));
    // No layout window, no waiting request and no flag: the check has to come before any shapes
    // are built, so that a refused click changes nothing.
    QVERIFY(!m_window->previewWindow());
    QVERIFY(!m_window->requestPending());
    QVERIFY(!materialTest);
}

// Starts a simulated board and connects the services to it through the device panel, as a user
// would. It returns when both connections are up and the parameters have arrived, so a window made
// afterwards sees them. The board is replaced on each call, and its signal connections end with
// it.
void TestMaterialMatrixProcessWidget::connectBoard(const QString &model)
{
    BoardSimConfig config;
    config.model = model;
    config.requireLogin = false;
    config.jobDurationMs = 400;
    m_board = std::make_unique<BoardSimulator>(config);
    QVERIFY(m_board->start());
    m_net->setMode(ComNetwork::MODE_NETWORK);
    // Ports and discovery address are taken from the running simulator, so they must be set after
    // `start()`.
    m_net->setDataPort(m_board->dataPort());
    m_net->setTelnetPort(m_board->telnetPort());
    m_net->setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), m_board->discoveryPort());
    m_dev->methodCombo()->setCurrentIndex(1);
    // The device list is filled by discovery, which takes a while. Connecting before the entry is
    // there would have no device to connect to.
    QTRY_COMPARE(m_dev->deviceCombo()->count(), 1);
    m_dev->connectButton()->click();
    QTRY_VERIFY(m_net->isConnected());
    QTRY_VERIFY(m_net->isConnectedTelnet());
    QTRY_VERIFY(CommonApi::GlobalDevInfo.devModel.contains(model));
    QTRY_VERIFY(CommonApi::GlobaDevParam.contains(QStringLiteral("$SIL03"))); // the dump is in
    // The clock and the log start only when the link is ready, so the exchange during connecting
    // does not appear in `m_events`.
    m_clock.start();
    connect(m_board.get(), &BoardSimulator::commandReceived, this, [this](const QByteArray &line) {
        m_events << "cmd:" + line;
        m_eventMs << m_clock.elapsed();
    });
    connect(m_board.get(), &BoardSimulator::realtimeReceived, this, [this](char c) {
        m_events << "rt:" + QByteArray::number(int(c));
        m_eventMs << m_clock.elapsed();
    });
    connect(m_board.get(), &BoardSimulator::frameReceived, this, [this](uint32_t type, uint32_t index) {
        // A transfer consists of many frames. Logging just the one with index 0 gives one entry
        // per transfer, at the time it begins.
        if (index == 0) {
            m_events << "frame:" + QByteArray::number(type);
            m_eventMs << m_clock.elapsed();
        }
    });
}

// Marks a grid of 3 by 4 and decodes the words the board received. It checks the order and delay
// of the messages, and that the gradients survive into the device data.
void TestMaterialMatrixProcessWidget::startMarksDistinctCellsOnAKqLBoard()
{
    connectBoard(QStringLiteral("KQ-L"));
    newWindow({1}); // a fibre source: the power is written into the marks
    child<QSpinBox>("spinBox_vNum")->setValue(3);
    child<QSpinBox>("spinBox_hNum")->setValue(4);
    // Created before the click, so that a transfer that finishes quickly is still caught.
    QSignalSpy done(m_board.get(), &BoardSimulator::transferReceived);
    const qint64 clicked = m_clock.elapsed();
    QTest::mouseClick(child<QPushButton>("StartBtn"), Qt::LeftButton);
    QVERIFY(m_window->progressDialog()->isVisible());
    QVERIFY(m_window->progressCancelButton()->isVisible());
    // Start leaves request 2 pending in the device panel, and Frame leaves 1, as the next test
    // shows.
    QCOMPARE(m_dev->m_pendingRequest, 2);
    QVERIFY(done.wait(20000));
    QCOMPARE(done.at(0).at(0).toUInt(), 0u);
    // The announcement reaches the board first, the job 300 ms after the click.
    const qsizetype announce = m_events.indexOf("cmd:$SM=0,0");
    const qsizetype job = m_events.indexOf("frame:0");
    QVERIFY(announce >= 0 && job > announce);
    QVERIFY2(m_eventMs.at(job) - clicked >= 300, qPrintable(QString::number(m_eventMs.at(job) - clicked)));
    QTRY_VERIFY(!m_window->progressDialog()->isVisible());

    // A mark project carries no head: words from the start, the 8-byte tail at the end.
    const QByteArray body = m_board->lastTransfer().chopped(8);
    QList<quint64> words;
    // Reads complete words of 8 bytes in little-endian order; the loop condition keeps the last
    // read within the data.
    for (qsizetype at = 0; at + 8 <= body.size(); at += 8)
        words << qFromLittleEndian<quint64>(body.constData() + at);
    // A set of pairs counts different cells, while the two single sets count the values per axis.
    // If the gradients were swapped or written to the wrong cells, the three sizes 12, 3 and 4
    // would no longer fit together.
    std::set<std::pair<quint64, int>> pairs;
    std::set<quint64> speeds;
    std::set<int> powers;
    // The box around all strokes. Only its ratio of width to height is used, so the device's unit
    // does not matter: 4 * 5 + 3 * 1.5 = 24.5 by 3 * 5 + 2 * 1.5 = 18, which is about 1.36.
    QRectF extent;
    for (const auto &s : DeviceWordDecoder::strokes(DeviceWordDecoder::decode(words))) {
        // Strokes of zero length have no extent and draw no line, and their values would add pairs
        // that belong to no cell.
        if (s.from == s.to)
            continue;
        pairs.insert({s.speed, s.power});
        speeds.insert(s.speed);
        powers.insert(s.power);
        extent |= QRectF(s.from, s.to).normalized();
    }
    // Rows vary the speed, columns the power: every cell its own pair.
    QCOMPARE(int(pairs.size()), 12);
    QCOMPARE(int(speeds.size()), 3);
    QCOMPARE(int(powers.size()), 4);
    // The marks span the grid: 4 columns of 5 mm and 3 gaps by 3 rows and 2 gaps.
    QVERIFY2(qAbs(extent.width() / extent.height() - 24.5 / 18.0) < 0.03,
             qPrintable(QString::number(extent.width() / extent.height())));
}

// Follows one session on a KQ-LM board: Frame, mark from the dialog, pause, resume and stop. The
// state is read from the simulator, so the commands must really have reached it.
void TestMaterialMatrixProcessWidget::frameSendsAPreviewAndPauseStopDriveTheBoard()
{
    connectBoard(QStringLiteral("KQ-LM"));
    newWindow();
    QSignalSpy done(m_board.get(), &BoardSimulator::transferReceived);
    QTest::mouseClick(child<QPushButton>("BorderBtn"), Qt::LeftButton);
    // Frame sets this flag so that a later mark request from the shared dialog is taken as meant
    // for the matrix. The request uses the flag up, which the last part of the test relies on.
    QVERIFY(materialTest);
    QCOMPARE(m_dev->m_pendingRequest, 1);
    QVERIFY(done.wait(20000));
    QCOMPARE(done.at(0).at(0).toUInt(), 1u);
    QVERIFY(m_events.indexOf("cmd:$SF=0,0") < m_events.indexOf("frame:1"));
    QTRY_COMPARE(m_board->state(), QStringLiteral("Frame"));
    // The marking dialog's mark request now marks the matrix: stop first, then Start.
    done.clear();
    emit m_tip->markSignal();
    QVERIFY(!materialTest);
    // Character 24 is a realtime command and must arrive before the new job, since the board is
    // still framing.
    QTRY_VERIFY(m_events.contains("rt:24"));
    QVERIFY(done.wait(20000));
    QCOMPARE(done.at(0).at(0).toUInt(), 0u);
    QTRY_COMPARE(m_board->state(), QStringLiteral("Run"));
    QPushButton *pause = child<QPushButton>("PauseBtn");
    // One button does both: the first click pauses and changes its caption to "恢复", the second
    // resumes and sets it back to "暂停".
    QTest::mouseClick(pause, Qt::LeftButton);
    QTRY_COMPARE(m_board->state(), QStringLiteral("Hold"));
    QCOMPARE(pause->text(), QStringLiteral("恢复"));
    QTest::mouseClick(pause, Qt::LeftButton);
    QTRY_COMPARE(m_board->state(), QStringLiteral("Run"));
    QCOMPARE(pause->text(), QStringLiteral("暂停"));
    QTest::mouseClick(child<QPushButton>("StopBtn"), Qt::LeftButton);
    QTRY_COMPARE(m_board->state(), QStringLiteral("Idle"));
    // Without a Frame before it, the mark request is not the matrix's.
    const int transfers = m_board->transfersReceived();
    emit m_tip->markSignal();
    // Start hands over its job 300 ms after the click, so half a second is enough for an unwanted
    // one to show up in the count.
    QTest::qWait(500);
    QCOMPARE(m_board->transfersReceived(), transfers);
}

// On this family the window does not send by itself but emits the list of shapes for another
// panel. No panel is connected here, so the spies see exactly what would be handed over.
void TestMaterialMatrixProcessWidget::kqDBoardGetsTheJobListThroughTheMarkPanelSignals()
{
    connectBoard(QStringLiteral("KQ-Dx"));
    newWindow();
    child<QSpinBox>("spinBox_vNum")->setValue(2);
    child<QSpinBox>("spinBox_hNum")->setValue(2);
    child<QCheckBox>("checkBox_EnableText")->setChecked(true);
    child<QCheckBox>("checkBox_EnableEdge")->setChecked(true);
    QSignalSpy frame(m_window.get(), &MaterialMatrixProcessWidget::SendFrameSignal);
    QSignalSpy mark(m_window.get(), &MaterialMatrixProcessWidget::SendMarkSignal);
    QTest::mouseClick(child<QPushButton>("BorderBtn"), Qt::LeftButton);
    QCOMPARE(frame.size(), 1);
    QTest::mouseClick(child<QPushButton>("StartBtn"), Qt::LeftButton);
    QCOMPARE(mark.size(), 1);
    // Text items, then the cells, then the edge.
    const auto items = mark.at(0).at(0).value<QList<QGraphicsItem *>>();
    // The captions come first, so the 2 by 2 cells begin at the number of text items. The order in
    // the list is the order in which the parts are handed over.
    QCOMPARE(items.mid(m_window->textItems().size(), 4), m_window->cellItems());
    QCOMPARE(items.first(), m_window->textItems().first());
    QCOMPARE(items.last(), m_window->edgeItem());
    // The announcing commands and the delayed request belong to the other families, so neither may
    // appear here.
    QVERIFY(!m_events.contains("cmd:$SM=0,0") && !m_events.contains("cmd:$SF=0,0")); // not for this family
    QVERIFY(!m_window->requestPending());
    // After a Start the same signal closes the dialog, whereas in the progress test above, without
    // a Start, it leaves the dialog open.
    emit m_net->sendFinish(2);
    QVERIFY(!m_window->progressDialog()->isVisible());
}

void TestMaterialMatrixProcessWidget::newerRunCancelsTheOlderPendingRequest()
{
    // A second Frame before the first one's delayed request must not hand freed shapes to the facade.
    connectBoard(QStringLiteral("KQ-L"));
    newWindow();
    // Counts finished previews at the core, so it shows how many requests were really carried out,
    // not how often the button was pressed.
    QSignalSpy previews(m_core, &Gravcore::genPDataFinish);
    QTest::mouseClick(child<QPushButton>("BorderBtn"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("BorderBtn"), Qt::LeftButton);
    QVERIFY(m_window->requestPending());
    QVERIFY(previews.wait(20000));
    // Waits well past the delay of the second click. A first request that was not cancelled would
    // have produced another preview by then.
    QTest::qWait(600);
    QCOMPARE(previews.size(), 1);
    // Closing the window while a request waits drops it.
    QTest::mouseClick(child<QPushButton>("BorderBtn"), Qt::LeftButton);
    m_window.reset();
    QTest::qWait(600);
    QCOMPARE(previews.size(), 1);
}

// Emits the failure signal by hand after a real Start, because the window has to react to a
// refusal only while its own request is running. The real generation goes on in the background and
// is waited for at the end.
void TestMaterialMatrixProcessWidget::generationWithoutDataHidesTheDialogAndSaysWhy()
{
    connectBoard(QStringLiteral("KQ-L"));
    newWindow();
    QSignalSpy generated(m_core, &Gravcore::genMDataFinish);
    QTest::mouseClick(child<QPushButton>("StartBtn"), Qt::LeftButton);
    QVERIFY(m_window->progressDialog()->isVisible());
    // The request has just been made; its generation reports a refusal.
    QVERIFY(waitUntil([this] { return !m_window->requestPending(); }, 30000));
    // Must exist before the signal is sent: the message box opens inside the `emit`, and the next
    // line runs only after it has been answered.
    BoxAnswerer answer;
    emit m_core->genMDataFailed(QStringLiteral("job too large"));
    QCOMPARE(answer.seen, QStringList{"提示|job too large"});
    QVERIFY(!m_window->progressDialog()->isVisible());
    // Another page's failure later is not this window's to report.
    emit m_core->genMDataFailed(QStringLiteral("other"));
    QCOMPARE(answer.seen.size(), 1);
    // The real generation ends within this test: ending after it with the link down, its job was kept
    // for the reconnect and sent during a later test, whose own transfers it then held up.
    QTRY_COMPARE_WITH_TIMEOUT(generated.size(), 1, 60000);
    QTRY_VERIFY_WITH_TIMEOUT(m_net->transfer()->isIdle(), 60000);
}

void TestMaterialMatrixProcessWidget::closeButtonSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("caption");
    QTest::newRow("de") << "de" << QStringLiteral("Schließen");
    QTest::newRow("pt") << "pt" << QStringLiteral("Fechar");
}

// The button read "Close" in every language.
void TestMaterialMatrixProcessWidget::closeButtonSpeaksTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, caption);
    QTranslator language;
    QVERIFY(language.load(QStringLiteral(":/image/Language/Language_%1.qm").arg(code)));
    QCoreApplication::installTranslator(&language);
    // Removes the translator even if the comparison below leaves the function early. The guard is
    // declared after `language`, so it runs before the translator is destroyed.
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&language); });
    // The window is created after the translator has been installed, because its texts are fetched
    // while it is built.
    newWindow({1});
    QCOMPARE(child<QPushButton>("CloseBtn")->text(), caption);
}

// Parameter names are shown and looked up as translated texts. The test makes sure that lists,
// headings, preset merging and gradients still work if none of the source texts are on display.
void TestMaterialMatrixProcessWidget::translatedInterfaceKeepsListsAndGradients()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/image/Language/Language_en.qm")));
    QCoreApplication::installTranslator(&english);
    writePreset("C.ini", "C", 0, 1);
    newWindow({1});
    QComboBox *presets = child<QComboBox>("comboBox_preinstall");
    QCOMPARE(presets->itemText(6), QStringLiteral("-----User presets-----"));
    QCOMPARE(presets->itemText(7), QStringLiteral("C"));
    m_window->mergeImportedPresets({"A"}, TestEnvironment::root());
    QCOMPARE(texts(presets).mid(6), (QStringList{"-----User presets-----", "A", "C"}));
    QCOMPARE(texts(child<QComboBox>("comboBox_vParameter")),
             (QStringList{"Speed", "Power", "Interval", "Passes", "Frequency"}));
    // Gradients and fixed values still find their parameters by the translated names.
    child<QSpinBox>("spinBox_vNum")->setValue(2);
    child<QSpinBox>("spinBox_hNum")->setValue(2);
    // With 2 by 2 cells and neither captions nor edge the list holds just the cells. Item 0 has
    // the lower end of both axes (600 and 10), item 3 the upper end of both (3000 and 100).
    const QList<QGraphicsItem *> items = m_window->buildJob(true);
    QCOMPARE(items.size(), 4);
    QCOMPARE(m_core->getBaseParam(items.at(3)).speed, 3000.0);
    QCOMPARE(m_core->getBaseParam(items.at(3)).powerMin, 100.0);
    QCOMPARE(m_core->getBaseParam(items.at(0)).speed, 600.0);
    QCOMPARE(m_core->getBaseParam(items.at(0)).powerMin, 10.0);
    QCoreApplication::removeTranslator(&english);
}

void TestMaterialMatrixProcessWidget::eachPreviewClickOpensOneMoreWindow()
{
    newWindow();
    m_window->show();
    // Counts preview windows that are children of the tested window and visible, so a closed or
    // hidden one does not count.
    auto shown = [this] {
        int n = 0;
        for (MarerialCutPreviewWindow *w : m_window->findChildren<MarerialCutPreviewWindow *>())
            n += w->isVisible();
        return n;
    };
    QTest::mouseClick(child<QPushButton>("PreviewBtn"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("PreviewBtn"), Qt::LeftButton);
    QCOMPARE(shown(), 2);
    // A preview writes no parameters and keeps no job shapes.
    QVERIFY(!m_window->previewWindow());
    QVERIFY(m_window->cellItems().isEmpty());
}

// Connects the real mark panel to the window and follows a Start down to the words on the board.
// The transfers must be of type 7 and then type 2, in that order.
void TestMaterialMatrixProcessWidget::kqDBoardMarksTheMatrixThroughTheMarkPanel()
{
    autoSend = true;
    connectBoard(QStringLiteral("KQ-D"));
    auto panel = std::make_unique<MarkSettingsWidget>();
    newWindow({1});
    // As the main window wires them.
    connect(m_window.get(), &MaterialMatrixProcessWidget::SendMarkSignal, panel.get(),
            &MarkSettingsWidget::onMaterialMark);
    connect(m_window.get(), &MaterialMatrixProcessWidget::SendFrameSignal, panel.get(),
            &MarkSettingsWidget::onMaterialFrame);
    child<QSpinBox>("spinBox_vNum")->setValue(2);
    child<QSpinBox>("spinBox_hNum")->setValue(3);
    QList<int> transfers;
    connect(m_board.get(), &BoardSimulator::transferReceived, this,
            [&transfers](uint32_t type, const QByteArray &) { transfers << int(type); });
    BoxAnswerer answer;
    QTest::mouseClick(child<QPushButton>("StartBtn"), Qt::LeftButton);
    // The outline project first, then the mark data of the kept shapes.
    QTRY_COMPARE_WITH_TIMEOUT(transfers, (QList<int>{7, 2}), 20000);
    // Unlike the KQ-L job, this transfer begins with a head. It has to be cut off first, or its
    // bytes would be decoded as words.
    const QByteArray body = m_board->lastTransfer().mid(Gravcore::kHeadSize);
    QList<quint64> words;
    for (qsizetype at = 0; at + 8 <= body.size(); at += 8)
        words << qFromLittleEndian<quint64>(body.constData() + at);
    std::set<std::pair<quint64, int>> pairs;
    for (const auto &s : DeviceWordDecoder::strokes(DeviceWordDecoder::decode(words)))
        if (s.from != s.to)
            pairs.insert({s.speed, s.power});
    // 2 rows by 3 columns give 6 cells, each with its own pair of speed and power.
    QCOMPARE(int(pairs.size()), 6);
    QTRY_VERIFY(!m_window->progressDialog()->isVisible());
    ServiceManage::Delete(QStringLiteral("MaterialParWidget"));
}

void TestMaterialMatrixProcessWidget::captionsCarryTheirNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("preset") << "label" << "预设";
    QTest::newRow("rows") << "label_2" << "垂直/行";
    QTest::newRow("columns") << "label_3" << "水平/列";
    QTest::newRow("laser") << "label_4" << "激光";
    QTest::newRow("title") << "label_17" << "标题";
}

// Looks only at direct children of the window, so a label with the same object name inside an
// embedded widget is not taken by mistake.
void TestMaterialMatrixProcessWidget::captionsCarryTheirNames()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    newWindow();
    auto *label = m_window->findChild<QLabel *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY2(label, qPrintable(name));
    QCOMPARE(label->text(), text);
}

// The generated code included below covers the whole class, so a test function may be defined
// after this point as long as its slot is declared in the class.
VARNEX_TEST_MAIN(TestMaterialMatrixProcessWidget)
#include "tst_materialmatrixprocesswidget.moc"

void TestMaterialMatrixProcessWidget::nextRunReplacesTheEarlierRunsShapes()
{
    // The hidden layout window outlives a run: its scene must hold only the newest run's shapes.
    newWindow();
    child<QCheckBox>("checkBox_EnableText")->setChecked(true);
    child<QCheckBox>("checkBox_EnableEdge")->setChecked(true);
    // Just the number of these items is used later. The shapes themselves are replaced by the
    // second build, so the pointers in this list must not be followed after it.
    const QList<QGraphicsItem *> first = m_window->buildJob(true);
    QGraphicsScene *scene = m_window->previewWindow()->scene();
    // Counts items without a parent. Parts nested inside a shape are left out, so the number does
    // not depend on how a caption or cell is put together.
    auto shapes = [scene] {
        int n = 0;
        for (const QGraphicsItem *item : scene->items())
            n += !item->parentItem();
        return n;
    };
    const int perRun = shapes();
    // The scene holds more than the returned list, so the two counts cannot be compared directly.
    // The test compares their growth from one run to the next.
    QVERIFY(perRun > first.size());
    // One more column makes the second run differ from the first, so that an unchanged scene
    // cannot pass for a renewed one.
    child<QSpinBox>("spinBox_hNum")->setValue(child<QSpinBox>("spinBox_hNum")->value() + 1);
    const QList<QGraphicsItem *> second = m_window->buildJob(true);
    QCOMPARE(m_window->previewWindow()->scene(), scene);
    // The scene may grow only by as many items as the list did. Shapes left over from the first
    // run would add about another `perRun` to the count.
    QCOMPARE(shapes(), perRun + int(second.size() - first.size()));
    for (QGraphicsItem *item : second)
        QCOMPARE(item->scene(), scene);
}
