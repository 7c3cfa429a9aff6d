#include "BoardSimulator.h"
#include "CommonApi.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/DeviceValueRefusal.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Globals.h"
#include "Gravcore.h"
#include "EmbosaWrapper.h"
#include "BoxAnswerer.h"
#include "ModelFileFixtures.h"
#include "ModelOpenWait.h"
#include "ReliefSim.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "stl3D/Quick3DOperationBar.h"
#include "stl3D/ReliefServicePage.h"
#include "stl3D/stl3DModelWidget.h"
#include "stl3D/stl3DModelWidgetForm.h"
#include "CommonPropertyBar/LaserProgressDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QScrollArea>
#include <QScrollBar>
#include "AppStyle.h"
#include <QtTest>

#include <memory>

// The inner-engraving page offscreen: its lists, couplings, ranges, model sizes, preview frame and
// the commands its buttons send.
class TestStl3DModelWidget : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test; init() and cleanup() run around each test
    // function and, where there is a _data twin, around each of its rows.
    void initTestCase();
    void init();
    void cleanup();

    void laserSourcesFollowDeviceMask_data();
    void laserSourcesFollowDeviceMask();
    void slidersAndEditsStayInStep_data();
    void slidersAndEditsStayInStep();
    void densityBoxesHaveRangesAndTooltips();
    void previewAndMarkNeedAModel();
    void openingAModelSizesCrystalAndResetsScale();
    void unreadableModelLeavesPageUnchanged();
    void sizeEditScalesAllThreeAxes();
    void sizeEditWithoutModelIsIgnored();
    void previewFrameFollowsBarDirection_data();
    void previewFrameFollowsBarDirection();
    void zButtonsSendParsedNumbers_data();
    void zButtonsSendParsedNumbers();
    void doubleClickNearTopTogglesMaximise_data();
    void doubleClickNearTopTogglesMaximise();
    void barShowsWithPageOnlyAfterAModel();
    void markButtonRunsModelToBoardAndTipDialog();
    void modelScaledPastItsCrystalAsksBeforeMarking();
    void servicePageSignsInThroughTheFacade();
    void controlsFitThePanelInEveryLanguage_data();
    void controlsFitThePanelInEveryLanguage();

private:
    QString cubeFile(double x, double y, double z);

    Gravcore *m_core = nullptr;
    ComNetwork *m_net = nullptr;
    ConfigSettings *m_settings = nullptr;
    MarkTipDialog *m_tip = nullptr;
    std::unique_ptr<stl3DModelWidget> m_page;
    // Borrowed from m_page and dead once that page is destroyed, so a test that replaces m_page
    // has to fetch it again through form().
    Ui_stl3DModelWidget *ui = nullptr;
    // Holds the STL boxes and the relief client's file. Its path is also the folder
    // openingAModelSizesCrystalAndResetsScale() expects to find stored after a model is opened.
    QTemporaryDir m_dir;
    // Filled by the sink that init() sets on the page, and emptied there before each run.
    QStringList m_messages;
    ReliefSim m_service;
};

void TestStl3DModelWidget::initTestCase()
{
    // The services are registered here so that they exist before init() builds the first page.
    // They then live through the whole run, so a test that opens a connection or shows the tip
    // dialog has to undo that itself.
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    m_net = new ComNetwork(this);
    ServiceManage::Register(m_net, QStringLiteral("ComNetwork"));
    m_settings = new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this);
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));
    m_tip = new MarkTipDialog(nullptr, true, QStringLiteral("标刻中"));
    ServiceManage::Register(m_tip, QStringLiteral("MarkTipDialog"));
    // The page takes the process's relief-service facade, made from this file on first use.
    QVERIFY(m_service.listen());
    m_service.addAccount(QStringLiteral("wang"), QStringLiteral("pw"));
    const QString config = m_dir.filePath(QStringLiteral("relief.ini"));
    QVERIFY(m_service.writeClientConfig(config));
    // This has to be set before the first page exists, since the facade reads its file once, on
    // first use.
    qputenv("EMBOSA_CONFIG", config.toLocal8Bit());
}

void TestStl3DModelWidget::init()
{
    CommonApi::GlobaDevParam.clear();
    CommonApi::GlobalDevInfo = dev_info();
    // The core is handed its parameters separately from the CommonApi map, so both are emptied;
    // otherwise the light-source mask of one row could reach the next.
    m_core->setGlobaDevParam({});
    stl3DMode = false;
    m_messages.clear();
    m_page = std::make_unique<stl3DModelWidget>();
    m_page->setMessageSink([this](const QString &m) { m_messages << m; });
    ui = m_page->form();
}

void TestStl3DModelWidget::cleanup()
{
    m_page.reset();
    stl3DMode = false;
}

// Writes a box with one corner at the origin as binary STL and returns its path. The sizes form
// the name, so cubeFile(10, 20, 30) gives box_10_20_30.stl, and asking for the same sizes again
// writes the same file.
QString TestStl3DModelWidget::cubeFile(double x, double y, double z)
{
    const QString path = m_dir.filePath(QStringLiteral("box_%1_%2_%3.stl").arg(x).arg(y).arg(z));
    ModelFileFixtures::writeFile(
        path, ModelFileFixtures::binaryStl(ModelFileFixtures::boxTriangles({0, 0, 0}, QVector3D(x, y, z))));
    return path;
}

// Each row gives a "$LATY" mask, the entries expected in the list and the item data of each entry,
// where -1 stands for an entry without data. "no device" and "mask 0" expect the same two texts
// but differ in data: a missing key gives 1 and 0, a present zero gives none.
void TestStl3DModelWidget::laserSourcesFollowDeviceMask_data()
{
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("lights");
    QTest::newRow("no device") << QVariantMap() << QStringList{"光纤", "蓝光"} << QList<int>{1, 0};
    // Light-kind 1 sources first, each pass in the facade's order.
    QTest::newRow("fibre, MOPA, blue, CO2") << QVariantMap{{"$LATY", 0x1 | 0x2 | 0x100 | 0x200}}
                                            << QStringList{"光纤", "MOPA", "蓝光", "CO2(二氧化碳)"}
                                            << QList<int>{1, 1, 0, 0};
    QTest::newRow("UV1, source 5 and UV") << QVariantMap{{"$LATY", 0x800 | 0x400 | 0x4}}
                                          << QStringList{"UV(紫外)", "光源5", "UV1(紫外)"} << QList<int>{1, 0, 0};
    // No source at all: the two defaults without item data.
    QTest::newRow("mask 0") << QVariantMap{{"$LATY", 0}} << QStringList{"光纤", "蓝光"} << QList<int>{-1, -1};
}

void TestStl3DModelWidget::laserSourcesFollowDeviceMask()
{
    QFETCH(QVariantMap, params);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, lights);
    QMap<QString, QVariant> dev;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        dev.insert(it.key(), it.value());
    m_core->setGlobaDevParam(dev);
    // Refilling the list must be silent: a currentIndexChanged during the refill would look like
    // the operator choosing another source.
    QSignalSpy changed(ui->comboBox_LayserSource, &QComboBox::currentIndexChanged);
    // init() built the page on empty parameters, so the list has to be filled explicitly once the
    // core holds the row's map.
    m_page->initLaserSource();
    QCOMPARE(changed.size(), 0);
    QStringList seen;
    QList<int> seenLights;
    for (int i = 0; i < ui->comboBox_LayserSource->count(); ++i) {
        seen << ui->comboBox_LayserSource->itemText(i);
        const QVariant data = ui->comboBox_LayserSource->itemData(i);
        // toInt() on an invalid QVariant gives 0, which is also a real light kind here, so missing
        // data is turned into -1 to keep the two apart.
        seenLights << (data.isValid() ? data.toInt() : -1);
    }
    QCOMPARE(seen, texts);
    QCOMPARE(seenLights, lights);
    QCOMPARE(ui->comboBox_LayserSource->currentIndex(), 0);
    QCOMPARE(ui->comboBox_LayserSource->maxVisibleItems(), 6);
}

// Numbers are cut to a whole number and held within the slider's range, and the edit is rewritten
// to match: 2500 becomes 2000, 12.9 becomes 12 and -5 becomes 0. Text that is no number stays as
// typed, with the slider at 120.
void TestStl3DModelWidget::slidersAndEditsStayInStep_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("shown");
    QTest::newRow("frequency above range") << "lineEdit_frequency" << "2500" << 2000 << "2000";
    QTest::newRow("power with decimals") << "lineEdit_power" << "12.9" << 12 << "12";
    QTest::newRow("power below range") << "lineEdit_power" << "-5" << 0 << "0";
    QTest::newRow("dot delay letters") << "lineEdit_dotDelay" << "abc" << 120 << "abc";
}

void TestStl3DModelWidget::slidersAndEditsStayInStep()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(int, slider);
    QFETCH(QString, shown);
    auto *line = m_page->findChild<QLineEdit *>(edit);
    // Any name other than the first two falls through to the dot delay slider, so a row for
    // another edit needs its own branch here.
    QSlider *s = edit == QLatin1String("lineEdit_frequency") ? ui->frequency_Slider
                 : edit == QLatin1String("lineEdit_power")   ? ui->power_Slider
                                                             : ui->dotDelay_Slider;
    // As pasted: the whole text edited at once.
    line->setText(typed);
    // setText() does not emit textEdited, which Qt keeps for changes made by the user, so the
    // signal is raised by hand.
    emit line->textEdited(typed);
    QCOMPARE(s->value(), slider);
    QCOMPARE(line->text(), shown);
    // And the other way: the slider rewrites its edit.
    s->setValue(s->minimum() + 1);
    // QSlider reports a value only when it changes. One above the minimum is a change even after
    // the row that ended at the bottom of the range, so the edit must have been rewritten.
    QCOMPARE(line->text(), QString::number(s->minimum() + 1));
}

void TestStl3DModelWidget::densityBoxesHaveRangesAndTooltips()
{
    // The limits are half and one and a half times the default. For the first box 3238.669922 x
    // 0.5 = 1619.334961 and x 1.5 = 4858.004883; the tooltip gives these with four decimals, while
    // the box itself keeps two, hence 1619.33 and 4858.0.
    QCOMPARE(ui->doubleSpinBox_stlDensity->value(), 3238.67);
    QCOMPARE(ui->doubleSpinBox_objDensity->value(), 4488.21);
    QCOMPARE(ui->doubleSpinBox_objSparse->value(), 738.46);
    QCOMPARE(ui->doubleSpinBox_stlDensity->minimum(), 1619.33);
    QCOMPARE(ui->doubleSpinBox_stlDensity->maximum(), 4858.0);
    QCOMPARE(ui->doubleSpinBox_objSparse->minimum(), 369.23);
    QCOMPARE(ui->doubleSpinBox_objSparse->maximum(), 1107.69);
    QCOMPARE(ui->doubleSpinBox_stlDensity->toolTip(),
             QStringLiteral("无纹理模型稠密度\n范围: 1619.3350 ~ 4858.0049\n默认值: 3238.669922"));
    QVERIFY(ui->doubleSpinBox_objDensity->toolTip().startsWith(QStringLiteral("有纹理模型稠密度\n范围: 2244.")));
    // Smaller numbers get more decimals, so that a value such as 0.00005 does not round to zero in
    // its box.
    QCOMPARE(stl3DModelWidget::calculateDecimals(32.3867f), 2);
    QCOMPARE(stl3DModelWidget::calculateDecimals(0.5f), 3);
    QCOMPARE(stl3DModelWidget::calculateDecimals(0.00005f), 7);
    // NaN fails every ordered comparison, so its result depends on how the branches are laid out;
    // it must come out as 7, like the tiny value above.
    QCOMPARE(stl3DModelWidget::calculateDecimals(std::nanf("")), 7);

    QVERIFY(modelShown(m_page->domain(), [&] { m_page->openModelFile(cubeFile(5, 5, 5)); }));
    // Opening a model changes the value from 4488.21 to 4488.2, so the default checked at the top
    // of this test holds only until then.
    QCOMPARE(ui->doubleSpinBox_objDensity->value(), 4488.2);
}

// Without a model both buttons do nothing, and do it silently. That differs from a loaded model
// without a board, where modelScaledPastItsCrystalAsksBeforeMarking() expects one message.
void TestStl3DModelWidget::previewAndMarkNeedAModel()
{
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D");
    QSignalSpy progress(m_page->job(), &Engrave3DJob::progressOpened);
    ui->previewBtn->click();
    ui->markBtn->click();
    QVERIFY(!stl3DMode);
    QCOMPARE(progress.size(), 0);
    QVERIFY(m_messages.isEmpty());
}

void TestStl3DModelWidget::openingAModelSizesCrystalAndResetsScale()
{
    // Moved away from 1 first, so that the 1.0 checked after opening proves a reset and not just
    // an untouched default.
    ui->doubleSpinBox_ScaleModel->setValue(3);
    QVERIFY(modelShown(m_page->domain(), [&] { m_page->openModelFile(cubeFile(10, 20, 30)); }));
    QVERIFY(m_page->modelLoaded());
    QCOMPARE(ui->doubleSpinBox_ScaleModel->value(), 1.0);
    const QVector3D size = m_page->domain()->getModelSize(1.0f);
    QVERIFY(size.x() > 0 && size.y() > 0 && size.z() > 0);
    // The crystal takes the size of the model as opened.
    // modelScaledPastItsCrystalAsksBeforeMarking() relies on this: at scale 1 a model just fits.
    QCOMPARE(ui->doubleSpinBox_CrystalXSize->value(), ui->doubleSpinBox_ModelXSize->value());
    QCOMPARE(ui->doubleSpinBox_CrystalYSize->value(), ui->doubleSpinBox_ModelYSize->value());
    QCOMPARE(ui->doubleSpinBox_CrystalZSize->value(), ui->doubleSpinBox_ModelZSize->value());
    // What is remembered is the folder of the opened file, not the file's own path.
    QCOMPARE(m_settings->Get("System", "Engraving3D").toString(), m_dir.path());
    QCOMPARE(m_page->operationBar()->ReturnDirection(), 3);
}

void TestStl3DModelWidget::unreadableModelLeavesPageUnchanged()
{
    QVERIFY(modelShown(m_page->domain(), [&] { m_page->openModelFile(cubeFile(4, 4, 4)); }));
    const QString before = ui->lineEdit_ReliefFile->text();
    // A successful open sets the scale back to 1, so a 2 that survives shows that the failed open
    // never reached that step.
    ui->doubleSpinBox_ScaleModel->setValue(2);
    const QString broken = m_dir.filePath(QStringLiteral("broken.stl"));
    ModelFileFixtures::writeFile(broken, "solid x\n facet normal nonsense\n");
    // The view reports the failure in its own message box.
    BoxAnswerer answer;
    // The answerer has to exist before this call, because the failure box comes up during the
    // open; one recorded text means the operator is told exactly once.
    QVERIFY(!modelShown(m_page->domain(), [&] { m_page->openModelFile(broken); }));
    QCOMPARE(answer.texts.size(), 1);
    QCOMPARE(ui->lineEdit_ReliefFile->text(), before);
    QCOMPARE(ui->doubleSpinBox_ScaleModel->value(), 2.0);
}

// The new X size divided by the unscaled X size becomes the common scale, and Y and Z follow from
// it. Doubling X therefore gives scale 2 and doubles the other two.
void TestStl3DModelWidget::sizeEditScalesAllThreeAxes()
{
    QVERIFY(modelShown(m_page->domain(), [&] { m_page->openModelFile(cubeFile(10, 20, 30)); }));
    const QVector3D unscaled = m_page->domain()->getModelSize(1.0f);
    ui->doubleSpinBox_ModelXSize->setValue(2 * unscaled.x());
    // setValue() does not emit editingFinished, so the end of the edit is signalled by hand.
    emit ui->doubleSpinBox_ModelXSize->editingFinished();
    QVERIFY(std::fabs(ui->doubleSpinBox_ScaleModel->value() - 2.0) < 1e-3);
    // The size boxes round to their decimals, so the sizes are compared more loosely than the
    // scale.
    QVERIFY(std::fabs(ui->doubleSpinBox_ModelYSize->value() - 2 * unscaled.y()) < 1e-2);
    QVERIFY(std::fabs(ui->doubleSpinBox_ModelZSize->value() - 2 * unscaled.z()) < 1e-2);
}

// With no model there is no unscaled size to divide by, so the typed 50 is put back to 0 and the
// scale stays at 1.
void TestStl3DModelWidget::sizeEditWithoutModelIsIgnored()
{
    ui->doubleSpinBox_ModelYSize->setValue(50);
    emit ui->doubleSpinBox_ModelYSize->editingFinished();
    QCOMPARE(ui->doubleSpinBox_ScaleModel->value(), 1.0);
    QCOMPARE(ui->doubleSpinBox_ModelYSize->value(), 0.0);
}

// The width and height columns are indices into a QVector3D: 0 is X, 1 is Y and 2 is Z. The front
// view is thus X wide and Z high, the right view Z wide and Y high, and the top view X wide and Y
// high.
void TestStl3DModelWidget::previewFrameFollowsBarDirection_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("width");  // in units of the model's X, Y or Z extent x 50 x scale
    QTest::addColumn<int>("height");
    QTest::newRow("front") << 2 << 0 << 2;
    QTest::newRow("right") << 4 << 2 << 1;
    QTest::newRow("top") << 5 << 0 << 1;
}

void TestStl3DModelWidget::previewFrameFollowsBarDirection()
{
    QFETCH(int, view);
    QFETCH(int, width);
    QFETCH(int, height);
    QVERIFY(modelShown(m_page->domain(), [&] { m_page->openModelFile(cubeFile(10, 20, 30)); }));
    ui->doubleSpinBox_ScaleModel->setValue(2);
    // Three different offsets, so that the frame's origin shows which axis each view took.
    ui->doubleSpinBox_skewX->setValue(1);
    ui->doubleSpinBox_skewY->setValue(2);
    ui->doubleSpinBox_skewZ->setValue(3);
    m_page->operationBar()->setViewDirection(view);
    const QVector3D extent = m_page->domain()->getModelSize(1.0f);
    const auto frame = m_page->previewFrame();
    // The factor 100 is 50 units per unit of extent times the scale of 2 set above; the extent
    // itself is read at scale 1 so that the scale counts once.
    QVERIFY(std::fabs(frame.rect.width() - 100 * extent[width]) < 1e-3);
    QVERIFY(std::fabs(frame.rect.height() - 100 * extent[height]) < 1e-3);
    // The horizontal offset keeps its sign and the vertical one is negated. With offsets 1, 2, 3
    // the right view starts at (Z, -Y) = (3, -2), the front at (X, -Z) = (1, -3) and the top at
    // (X, -Y) = (1, -2).
    const QPointF origin = view == 4 ? QPointF(3, -2) : (view == 2 ? QPointF(1, -3) : QPointF(1, -2));
    QCOMPARE(frame.rect.topLeft(), origin);
}

void TestStl3DModelWidget::zButtonsSendParsedNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QByteArray>("sent");
    // The down button negates the typed number and the up button sends it as it is, so 0.5 down
    // goes out as -0.5.
    QTest::newRow("down 0.5") << "0.5" << false << QByteArray("$FS2=-0.5");
    QTest::newRow("up 2") << "2" << true << QByteArray("$FS2=2");
    // The text must be a number as a whole. Sending its leading 1, or the raw text, would let a
    // second command ride along behind the semicolon.
    QTest::newRow("not a number") << "1;$M206=3" << true << QByteArray();
    // Went out rounded to six digits ("$FS2=12345.7").
    QTest::newRow("as typed") << "12345.67" << true << QByteArray("$FS2=12345.67");
    // Past the axis' coordinates: told in the window, nothing sent.
    QTest::newRow("past the axis") << "1234567" << false << QByteArray();
}

void TestStl3DModelWidget::zButtonsSendParsedNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, up);
    QFETCH(QByteArray, sent);
    BoardSimConfig config;
    config.requireLogin = false;
    BoardSimulator board(config);
    QVERIFY(board.start());
    // The simulator's port is known only after start(), and it has to be set before connecting.
    m_net->setTelnetPort(board.telnetPort());
    m_net->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    QTRY_VERIFY(m_net->isConnectedTelnet());
    QList<QByteArray> lines;
    connect(&board, &BoardSimulator::commandReceived, this, [&](const QByteArray &l) { lines << l; });
    ui->lineEdit_ZaxisHeight->setText(text);
    (up ? ui->upwardBtn : ui->downwardBtn)->click();
    // A marker sent down the same connection after the click. Once the board has read it, anything
    // the click sent has been read too, so an empty list proves that nothing went out without
    // waiting a fixed time.
    m_net->sendTelnet("?\n");
    QTRY_VERIFY(lines.contains("?"));
    lines.removeAll("?");
    QCOMPARE(lines, sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{sent});
    auto *refusal = m_page->findChild<QMessageBox *>(QLatin1String(DeviceValueRefusal::kObjectName));
    // Only the number beyond the axis brings up the refusal window; the text that is no number is
    // dropped without one.
    QCOMPARE(refusal != nullptr, text == QLatin1String("1234567"));
    if (refusal) {
        QVERIFY2(refusal->text().contains(QStringLiteral("$FS2")), qPrintable(refusal->text()));
        delete refusal;
    }
    // The network object outlives this test but the board does not, so the connection is closed
    // while the board still exists.
    m_net->DestroyTelnet();
}

// The strip that reacts reaches down to y = 50 inclusive, so 50 and 51 pin its edge. The last row
// lies well inside it and fails on the button alone.
void TestStl3DModelWidget::doubleClickNearTopTogglesMaximise_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("y 50") << 50 << Qt::LeftButton << true;
    QTest::newRow("y 51") << 51 << Qt::LeftButton << false;
    QTest::newRow("right button") << 10 << Qt::RightButton << false;
}

void TestStl3DModelWidget::doubleClickNearTopTogglesMaximise()
{
    QFETCH(int, y);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, toggles);
    m_page->setWindowModality(Qt::NonModal);
    // Starting from a normal window makes isMaximized() afterwards equal to whether the click
    // toggled.
    m_page->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // The event is built and sent directly, so y is exactly the position within the page, whatever
    // the platform does with real mouse input.
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(700, y), m_page->mapToGlobal(QPointF(700, y)), button,
                      button, Qt::NoModifier);
    QApplication::sendEvent(m_page.get(), &event);
    QTRY_COMPARE(m_page->isMaximized(), toggles);
}

// The bar's visibility is tied to both the page and the model. It stays hidden when an empty page
// is shown, comes up with the page once a model is loaded, and goes away with it on close together
// with its move widget.
void TestStl3DModelWidget::barShowsWithPageOnlyAfterAModel()
{
    m_page->setWindowModality(Qt::NonModal);
    m_page->show();
    QVERIFY(!m_page->operationBar()->isVisible());
    m_page->close();
    QVERIFY(modelShown(m_page->domain(), [&] { m_page->openModelFile(cubeFile(5, 5, 5)); }));
    m_page->show();
    QVERIFY(m_page->operationBar()->isVisible());
    m_page->close();
    QVERIFY(!m_page->operationBar()->isVisible());
    QVERIFY(!m_page->operationBar()->moveWidget()->isVisible());
}

// Follows one marking from click to finish: the mode flag and progress dialog come up at once, the
// job's data goes to the board, and the tip dialog then replaces the progress dialog. The flag
// drops again when the page is done.
void TestStl3DModelWidget::markButtonRunsModelToBoardAndTipDialog()
{
    BoardSimConfig config;
    config.requireLogin = false;
    config.model = QStringLiteral("KQ-D");
    BoardSimulator board(config);
    QVERIFY(board.start());
    // Mode and both ports are set before connecting, since data and commands travel over two
    // separate connections.
    m_net->setMode(ComNetwork::MODE_NETWORK);
    m_net->setDataPort(board.dataPort());
    m_net->setTelnetPort(board.telnetPort());
    m_net->connectDevice(QHostAddress(QHostAddress::LocalHost));
    m_net->connectTelnet(QHostAddress(QHostAddress::LocalHost));
    QTRY_VERIFY(m_net->isConnected() && m_net->isConnectedTelnet());
    const QMap<QString, QString> dump = board.parameters();
    for (auto it = dump.cbegin(); it != dump.cend(); ++it)
        CommonApi::GlobaDevParam.insert(it.key(), it.value());
    // Written after the board's dump so that these two values win over the board's own, and before
    // the core is given the finished map below.
    CommonApi::GlobaDevParam[QStringLiteral("$M212")] = 0.1;
    CommonApi::GlobaDevParam[QStringLiteral("$M213")] = 20;
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D");
    m_core->setGlobaDevParam(CommonApi::GlobaDevParam);
    QList<QByteArray> lines;
    connect(&board, &BoardSimulator::commandReceived, this, [&](const QByteArray &l) { lines << l; });
    QSignalSpy reset(m_page.get(), &stl3DModelWidget::SendResetTimeSignal);

    QVERIFY(modelShown(m_page->domain(), [&] { m_page->openModelFile(cubeFile(2, 2, 1)); }));
    ui->markBtn->click();
    QVERIFY(stl3DMode);
    QVERIFY(m_page->progressDialog()->isVisible());
    // The whole job, from model to finished transfer, runs between the click and this point, so
    // the wait is far longer than the five seconds QTRY_VERIFY allows.
    QTRY_VERIFY_WITH_TIMEOUT(m_tip->isVisible(), 60000);
    QCOMPARE(m_tip->tipText(), QStringLiteral("正在标刻..."));
    QCOMPARE(reset.size(), 1);
    QVERIFY(!m_page->progressDialog()->isVisible());
    QCOMPARE(board.lastTransferType(), 2u);
    // The board must have received exactly the bytes the job holds, so nothing is lost or altered
    // on the way.
    QCOMPARE(board.lastTransfer(), m_page->job()->markData());
    QTRY_VERIFY(!stl3DMode);
    QTRY_COMPARE(lines.count("$SM"), 1); // the board reads it after the page is done
    // The tip dialog is shared by the whole run, so it is closed here and not left open for the
    // next test.
    m_tip->HardCloseDialog();
    m_net->DestroyConnection();
    m_net->DestroyTelnet();
}

// A model scaled past its crystal went to the board without a word.
void TestStl3DModelWidget::modelScaledPastItsCrystalAsksBeforeMarking()
{
    QStringList asked;
    bool answer = false;
    // Both locals are captured by reference, so setting answer to true further down changes the
    // reply without a new sink.
    m_page->setQuestionSink([&](const QString &text) {
        asked << text;
        return answer;
    });
    QSignalSpy progress(m_page->job(), &Engrave3DJob::progressOpened);
    QVERIFY(modelShown(m_page->domain(), [&] { m_page->openModelFile(cubeFile(20, 20, 12)); }));
    // At its own size it fits the crystal the page gave it.
    ui->markBtn->click();
    QVERIFY(asked.isEmpty());
    QCOMPARE(m_messages.size(), 1); // refused: no board, so nothing is sent anyway
    // Emptied so that the next check sees only what the second click causes.
    m_messages.clear();

    // The crystal keeps the size it got on opening, so each side of the model is now one and a
    // half times its crystal side.
    ui->doubleSpinBox_ScaleModel->setValue(1.5);
    ui->markBtn->click();
    QCOMPARE(asked.size(), 1);
    // A "no" ends the request quietly: no message, no progress dialog and no change of mode.
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(progress.size(), 0);
    QVERIFY(!stl3DMode);

    answer = true; // marked anyway: the request goes on (and is refused for want of a board)
    ui->markBtn->click();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(m_messages.size(), 1);
}

void TestStl3DModelWidget::servicePageSignsInThroughTheFacade()
{
    // The service page is the second page, reachable only through the hidden image button.
    QCOMPARE(ui->stackedWidget->count(), 2);
    QCOMPARE(ui->stackedWidget->currentIndex(), 0);
    // isHidden() reads the button's own flag, so it means something even though the page has not
    // been shown yet; isVisible() would be false for every control here.
    QVERIFY(ui->ImgToRefileBtn->isHidden());
    QVERIFY(ui->stackedWidget->widget(1)->isAncestorOf(m_page->servicePage()));
    // One set of service controls, and the form's names lead to it.
    const QList<QLineEdit *> accounts = m_page->findChildren<QLineEdit *>(QStringLiteral("m_accountEdit"));
    QCOMPARE(accounts.size(), 1);
    QCOMPARE(ui->m_accountEdit, accounts.first());
    QVERIFY(m_page->servicePage()->isAncestorOf(ui->m_logTextEdit));
    QVERIFY(!ui->groupBox_loginGroup->isHidden());
    // isVisibleTo() asks whether the group would show if page_2 did, which leaves out the stack
    // that still displays its first page.
    QVERIFY(!ui->orderGroup->isVisibleTo(ui->page_2));
    QVERIFY(!ui->m_logoutBtn->isEnabled());

    // click() works on a hidden button as long as it is enabled.
    ui->ImgToRefileBtn->click();
    QCOMPARE(ui->stackedWidget->currentIndex(), 1);
    m_page->show();
    // One facade serves the whole process and becomes ready in its own time, so the sign-in has to
    // wait for it. The account used is the one initTestCase() added to the simulated service.
    EmbosaWrapper *facade = EmbosaWrapper::instance();
    QTRY_VERIFY_WITH_TIMEOUT(facade->isReady(), 10000);
    ui->m_accountEdit->setText(QStringLiteral("wang"));
    ui->m_pwdEdit->setText(QStringLiteral("pw"));
    ui->m_loginBtn->click();
    QTRY_VERIFY_WITH_TIMEOUT(ui->orderGroup->isVisibleTo(ui->page_2), 10000);
    QVERIFY(ui->groupBox_loginGroup->isHidden());
    QVERIFY(ui->m_logoutBtn->isEnabled());
    // The panels' messages reach the operator through the page's own message box.
    QVERIFY(m_messages.contains(QStringLiteral("登录成功!")));
    QVERIFY(ui->m_logTextEdit->toPlainText().contains(QStringLiteral("=== 登录成功 ===")));

    // Besides checking the way back, this leaves the shared facade signed out.
    ui->m_logoutBtn->click();
    QTRY_VERIFY_WITH_TIMEOUT(!ui->groupBox_loginGroup->isHidden(), 10000);
    QVERIFY(!ui->orderGroup->isVisibleTo(ui->page_2));
    ui->Engraving3DBtn->click();
    QCOMPARE(ui->stackedWidget->currentIndex(), 0);
}

void TestStl3DModelWidget::controlsFitThePanelInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // Each code is also the last part of a translation resource's name, so "it" loads
    // Language_it.qm.
    for (const char *l : {"en", "pt", "es", "fr", "jp", "de", "it"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

// In Italian the panel's controls were wider than the panel: the file button and "Giù" could be
// reached only by scrolling sideways.
void TestStl3DModelWidget::controlsFitThePanelInEveryLanguage()
{
    QFETCH(QString, language);
    // The program's own font and style: the widths to fit are those the operator sees.
    applyApplicationStyle(qApp);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/image/Language/Language_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    // init() built its page before the translator was installed, so a new one is made to get the
    // translated texts. The old page dies in this assignment, and ui must not be used until it is
    // fetched again below.
    m_page = std::make_unique<stl3DModelWidget>();
    m_page->setWindowModality(Qt::NonModal);
    m_page->resize(1366, 768);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    ui = m_page->form();
    QScrollArea *panel = ui->scrollArea;
    QTRY_VERIFY(panel->viewport()->width() > 0);
    // Delivers layout requests still waiting in the queue, so that the positions measured next are
    // final.
    QCoreApplication::sendPostedEvents();
    // A maximum of 0 means the content is no wider than the viewport and there is nothing to
    // scroll sideways.
    QCOMPARE(panel->horizontalScrollBar()->maximum(), 0);
    for (QWidget *w : std::initializer_list<QWidget *>{ui->openReliefFileBtn, ui->downwardBtn, ui->upwardBtn,
                                                       ui->doubleSpinBox_skewZ, ui->stopBtn}) {
        // Each control's rectangle is moved into viewport coordinates and must lie wholly inside,
        // vertically as well, so that a clipped edge counts as a failure.
        const QRect at(w->mapTo(panel->viewport(), QPoint()), w->size());
        QVERIFY2(panel->viewport()->rect().contains(at), qPrintable(w->objectName()));
    }
    // Taken out again so that the page init() builds for the next row starts untranslated.
    QCoreApplication::removeTranslator(&translator);
}

VARNEX_TEST_MAIN(TestStl3DModelWidget)
#include "tst_stl3dmodelwidget.moc"
