/*
 * Runs the fill dialog against one real Gravcore and compares what the dialog shows, and what OK
 * stores, with the fill entries of the selected item. The core lives for the whole run, while
 * project, mark mode, device parameters and dialog are renewed before each test row. A typical
 * test puts an item in the scene, selects it, lets the dialog refresh, edits widgets found by
 * object name, clicks OK and reads the entry back from the core. Lengths are shown in millimetres
 * but stored in scene units, 50 to the millimetre, so expected values differ by that factor. Later
 * tests cover QR codes, bitmaps and the saved parameter file.
 */
#include "CommonApi.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "LayerIni.h"
#include "MarkedCodeReader.h"
#include "TestEnvironment.h"
#include "TopCommonWindows/FillWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QUndoStack>
#include <QtTest>

#include <memory>

class TestFillWidget : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before everything else; init() and cleanup() run around each test,
    // and around each row of a test with data.
    void initTestCase();
    void init();
    void cleanup();

    void fieldsShowTheFirstFillEntryInMillimetres_data();
    void fieldsShowTheFirstFillEntryInMillimetres();
    void markModeForcesTheAngle_data();
    void markModeForcesTheAngle();
    void outlineEntryIsShownAsOutline();
    void okKeepsEveryFieldTheDialogDoesNotShow();
    void okAppliesTypedSpacingInSceneUnits();
    void zeroOrEmptySpacingIsRefusedWithTheBox_data();
    void zeroOrEmptySpacingIsRefusedWithTheBox();
    void qrCodeOnALightLayerStopsUsingLayerParameters_data();
    void qrCodeOnALightLayerStopsUsingLayerParameters();
    void qrCodeStaysReadableAfterOk_data();
    void qrCodeStaysReadableAfterOk();
    void bitmapInDitherModeOffersTwoFillModes();
    void validatorKeepsSignsAndExtraDecimalsOut();
    void savedEntriesGoUnderEachItemsFirstColourNumber();
    void escapeCancelsFromAnyField();

private:
    QGraphicsItem *polygon(const fillParam &fill);
    // The list may be empty, in which case value(0) returns a default-constructed entry instead of
    // reading out of range.
    fillParam firstFill() const { return m_core->getFillParam().value(0); }
    // Looks the field up by object name, so renaming a widget in the dialog breaks these tests. An
    // unknown name gives null, which the callers do not check.
    QLineEdit *edit(const char *name) const { return m_dialog->findChild<QLineEdit *>(QLatin1String(name)); }
    void clickOk();

    Gravcore *m_core = nullptr;
    // Replaced for each row, so text typed in one row cannot reach the next.
    std::unique_ptr<FillWidget> m_dialog;
};

void TestFillWidget::initTestCase()
{
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    m_core->setUndoStack(new QUndoStack(this));
    // Registered by name before init() builds the first dialog, which gets no core through its
    // constructor.
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
}

void TestFillWidget::init()
{
    // The core, mode and GlobaDevParam outlive a row, so they are reset here before the new dialog
    // is made. A roller mode left over would force the angle in later tests.
    m_core->newProject();
    mode = QString();
    CommonApi::GlobaDevParam.clear();
    m_dialog = std::make_unique<FillWidget>();
}

void TestFillWidget::cleanup()
{
    m_dialog.reset();
}

// A selected 10 mm square with the given first fill entry; the dialog has refreshed from it.
QGraphicsItem *TestFillWidget::polygon(const fillParam &fill)
{
    // The spy has to exist before the shape is added, because the new item is taken from the
    // itemAdded signal and not from a return value.
    QSignalSpy spy(m_core, &Gravcore::itemAdded);
    m_core->addPolygonToScene(false, 4);
    QGraphicsItem *item = spy.value(0).value(0).value<QGraphicsItem *>();
    m_core->setItemWH(item, 10, 10);
    // The entry is stored before the item is selected, so the refresh below already finds it.
    m_core->setFillParam(item, fill, true, 1);
    m_core->setSelected(nullptr, false);
    item->setSelected(true);
    emit m_core->itemSelected();
    // The list of modes is refreshed first, then the values, which include the index to select in
    // that list.
    m_dialog->updateComboBox();
    m_dialog->updateFillParam();
    return item;
}

// Escape did nothing in the dialog; it cancels as the Cancel button does, whichever field has focus.
void TestFillWidget::escapeCancelsFromAnyField()
{
    fillParam fill;
    // 5 scene units show as 0.100. The typed 9 changes the text only, and the stored value must
    // still be 5 after Escape.
    fill.dist = 5;
    polygon(fill);
    m_dialog->show();
    auto *spacing = m_dialog->findChild<QLineEdit *>(QStringLiteral("FillSpaceLineEdit"));
    QVERIFY(spacing);
    spacing->setFocus();
    QTest::keyClicks(spacing, QStringLiteral("9"));
    QTest::keyClick(spacing, Qt::Key_Escape);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_core->getFillParam().value(0).dist, 5.0f);
}

// click() runs the connected slots before it returns, so callers can check the result on the next
// line. If OK opens a modal box, the call blocks until that box is closed.
void TestFillWidget::clickOk()
{
    m_dialog->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
}

void TestFillWidget::fieldsShowTheFirstFillEntryInMillimetres_data()
{
    QTest::addColumn<float>("dist");
    QTest::addColumn<double>("indent");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<QString>("indentText");
    QTest::addColumn<QString>("angleText");
    // At 50 units per millimetre, 5 becomes 0.100 and 10 becomes 0.20. Spacing shows three
    // decimals and indentation two, while the angle drops trailing zeros.
    QTest::newRow("small values") << 5.0f << 10.0 << 45.0 << 3 << "0.100" << "0.20" << "45";
    QTest::newRow("fractional angle") << 125.0f << 0.0 << 12.5 << 0 << "2.500" << "0.00" << "12.5";
}

void TestFillWidget::fieldsShowTheFirstFillEntryInMillimetres()
{
    QFETCH(float, dist);
    QFETCH(double, indent);
    QFETCH(double, angle);
    QFETCH(int, index);
    fillParam f = fillParam::newShapeDefault();
    f.enableFill = true;
    f.enableOutline = false;
    f.dist = dist;
    f.indent = indent;
    f.angle = angle;
    f.index = index;
    polygon(f);
    QTEST(edit("FillSpaceLineEdit")->text(), "spacing");
    QTEST(edit("IndentationLineEdit")->text(), "indentText");
    QTEST(edit("AngleLineEdit")->text(), "angleText");
    auto *modes = m_dialog->findChild<QComboBox *>(QStringLiteral("FillModeComboBox"));
    // A polygon offers all five modes; compare the bitmap test below, where two remain.
    QCOMPARE(modes->count(), 5);
    QCOMPARE(modes->currentIndex(), index);
}

void TestFillWidget::markModeForcesTheAngle_data()
{
    QTest::addColumn<QString>("markMode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<bool>("english"); // the program runs in English
    QTest::newRow("roller, bit 2") << "滚轴标刻" << "$M301" << 2 << "90" << false;
    QTest::newRow("roller, bit 1") << "滚轴标刻" << "$M301" << 1 << "0" << false;
    QTest::newRow("roller, no parameter") << "滚轴标刻" << "" << 0 << "0" << false;
    // 3 is 1 + 2 and the width extension's 6 is 4 + 2. Both contain 2, and 90 is expected in each,
    // so another bit being set as well does not turn the result to 0.
    QTest::newRow("gripper, bits 3") << "夹爪标刻" << "$M401" << 3 << "90" << false;
    QTest::newRow("width extension") << "扩幅标刻" << "$M501" << 6 << "90" << false;
    QTest::newRow("flat keeps the stored angle") << "平面标刻" << "$M301" << 2 << "45" << false;
    // Regression: in English the mode never matched, so roller and gripper kept the stored angle.
    QTest::newRow("roller, English") << "滚轴标刻" << "$M301" << 2 << "90" << true;
    QTest::newRow("gripper, English") << "夹爪标刻" << "$M401" << 3 << "90" << true;
    QTest::newRow("flat, English") << "平面标刻" << "$M301" << 2 << "45" << true;
}

void TestFillWidget::markModeForcesTheAngle()
{
    QFETCH(QString, markMode);
    QFETCH(QString, key);
    QFETCH(int, bits);
    QFETCH(bool, english);
    // Local on purpose: a QTranslator removes itself from the application when destroyed, so rows
    // after an English one run without it.
    QTranslator translator;
    if (english) {
        QVERIFY(translator.load(QStringLiteral(":/image/Language/Language_en.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    // The mode is held by its key, whatever the language its name is shown in.
    mode = markMode;
    // With an empty key nothing is inserted, which tests a parameter that is absent rather than
    // one holding 0. Mode and parameter must be in place before polygon() refreshes the dialog.
    if (!key.isEmpty())
        CommonApi::GlobaDevParam.insert(key, bits);
    fillParam f = fillParam::newShapeDefault();
    // 45 is neither of the forced angles 0 and 90, so the text shows whether the stored value was
    // replaced.
    f.angle = 45;
    polygon(f);
    QTEST(edit("AngleLineEdit")->text(), "angle");
}

void TestFillWidget::outlineEntryIsShownAsOutline()
{
    fillParam f = fillParam::newShapeDefault();
    // The opposite pair to the other tests: outline on, fill off. After OK both flags must come
    // back unchanged and not swapped.
    f.enableFill = false;
    f.enableOutline = true;
    polygon(f);
    QVERIFY(m_dialog->findChild<QCheckBox *>(QStringLiteral("OutLineCheckBox"))->isChecked());
    QVERIFY(!m_dialog->findChild<QCheckBox *>(QStringLiteral("EnableFillCheckBox"))->isChecked());
    clickOk();
    QCOMPARE(firstFill().enableOutline, true);
    QCOMPARE(firstFill().enableFill, false);
}

void TestFillWidget::okKeepsEveryFieldTheDialogDoesNotShow()
{
    fillParam f = fillParam::newShapeDefault();
    f.enableFill = true;
    f.enableOutline = false;
    // The shown values survive the trip through text: 5 becomes 0.100 and again 5, 10 becomes 0.20
    // and again 10.
    f.dist = 5;
    f.indent = 10;
    f.angle = 30;
    f.index = 2;
    // From here on the fields have no widget in the dialog. OK must carry them over from the
    // stored entry; one built afresh from the widgets would lose them. The four numbers differ so
    // that a mix-up shows.
    f.enbaleindentOutline = true;
    f.useCustom = true;
    f.speed = 777;
    f.power = 55;
    f.freq = 66;
    f.pulse = 88;
    polygon(f);
    m_dialog->show();
    clickOk();
    QVERIFY(!m_dialog->isVisible());
    const fillParam after = firstFill();
    QCOMPARE(after.enableFill, true);
    QCOMPARE(after.enableOutline, false);
    QCOMPARE(after.type, 0);
    QCOMPARE(after.dist, 5.0f);
    QCOMPARE(after.indent, 10.0);
    QCOMPARE(after.angle, 30.0);
    QCOMPARE(after.index, 2);
    QCOMPARE(after.enbaleindentOutline, true);
    QCOMPARE(after.useCustom, true);
    QCOMPARE(after.speed, 777.0);
    QCOMPARE(after.power, 55.0);
    QCOMPARE(after.freq, 66.0);
    QCOMPARE(after.pulse, 88.0);
}

void TestFillWidget::okAppliesTypedSpacingInSceneUnits()
{
    polygon(fillParam::newShapeDefault());
    QLineEdit *spacing = edit("FillSpaceLineEdit");
    // The field already shows the default spacing, so the typed digits would otherwise be mixed
    // with it. Key clicks pass through the validator as real typing does.
    spacing->clear();
    QTest::keyClicks(spacing, QStringLiteral("0.05"));
    clickOk();
    // 0.05 mm times 50 is 2.5 scene units.
    QCOMPARE(firstFill().dist, 2.5f);
}

void TestFillWidget::zeroOrEmptySpacingIsRefusedWithTheBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("zero") << "0";
    QTest::newRow("empty") << "";
}

void TestFillWidget::zeroOrEmptySpacingIsRefusedWithTheBox()
{
    QFETCH(QString, typed);
    polygon(fillParam::newShapeDefault());
    const fillParam before = firstFill();
    m_dialog->show();
    // setText() bypasses the validator, so the check made by OK is what meets the value.
    edit("FillSpaceLineEdit")->setText(typed);
    QString shown;
    // Has to be armed before the click, because clickOk() does not return while the box is open;
    // the timer fires in the box's own event loop. The lambda may hold shown by reference since
    // this function is still running then. If no box appears, shown stays empty and the comparison
    // fails.
    QTimer::singleShot(50, this, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->windowTitle() + QLatin1Char('|') + box->text();
            box->buttons().first()->click();
        }
    });
    clickOk();
    QCOMPARE(shown, QStringLiteral("提示|填充线间距不能为 0 或负数！"));
    // A refusal leaves the dialog open for correction and the stored spacing as it was.
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(firstFill().dist, before.dist);
}

void TestFillWidget::qrCodeOnALightLayerStopsUsingLayerParameters_data()
{
    QTest::addColumn<int>("layer");
    QTest::addColumn<bool>("useLayer");
    // Layers 258 and 259 must end with useLayer off, an ordinary pen with it on.
    QTest::newRow("red light") << 258 << false;
    QTest::newRow("blue light") << 259 << false;
    QTest::newRow("pen 2") << 2 << true;
}

void TestFillWidget::qrCodeOnALightLayerStopsUsingLayerParameters()
{
    QFETCH(int, layer);
    QFETCH(bool, useLayer);
    QSignalSpy spy(m_core, &Gravcore::itemAdded);
    m_core->addQRToScene(QStringLiteral("abc"));
    QGraphicsItem *qr = spy.value(0).value(0).value<QGraphicsItem *>();
    QVERIFY(qr);
    m_core->setIndexLayer(qr, layer);
    // Starts from the opposite of the expected flag, so OK has to change it in every row; a dialog
    // that left it alone would fail.
    m_core->setUseLayer(qr, !useLayer);
    m_core->setSelected(nullptr, false);
    qr->setSelected(true);
    emit m_core->itemSelected();
    clickOk();
    QCOMPARE(m_core->getItemPropety(qr).useLayer, useLayer);
    // The layer itself must not move; the core reports it as text.
    QCOMPARE(m_core->getItemPropety(qr).layer, QString::number(layer));
}

void TestFillWidget::qrCodeStaysReadableAfterOk_data()
{
    QTest::addColumn<bool>("outline");
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<QString>("angle");
    QTest::addColumn<int>("fillMode");
    // An empty text or -1 means that the widget is left untouched, so this row clicks OK on the
    // values exactly as shown.
    QTest::newRow("as shown") << false << "" << "" << -1;
    QTest::newRow("outline box") << true << "" << "" << -1;
    QTest::newRow("45 degrees, two ways") << false << "0.05" << "45" << 1;
    QTest::newRow("bow, 0.08 mm") << false << "0.08" << "90" << 2;
}

// OK wrote the dialog's line-fill type into the code's first fill record, which a 2-D code reads
// as its module style: the marked code became 224 outlined squares without hatch, unreadable.
void TestFillWidget::qrCodeStaysReadableAfterOk()
{
    QFETCH(bool, outline);
    QFETCH(QString, spacing);
    QFETCH(QString, angle);
    QFETCH(int, fillMode);
    m_core->setGlobaDevParam({{"$130", 100}, {"$CF07", 1}, {"$CF08", 1}, {"$L101", 5000}, {"$L105", 100}});
    QSignalSpy spy(m_core, &Gravcore::itemAdded);
    m_core->addQRToScene(QStringLiteral("abc"));
    QGraphicsItem *qr = spy.value(0).value(0).value<QGraphicsItem *>();
    QVERIFY(qr);
    m_core->setSelected(nullptr, false);
    qr->setSelected(true);
    emit m_core->itemSelected();
    m_dialog->updateComboBox();
    m_dialog->updateFillParam();
    // Read once before any edit: if the code is readable here and not after OK, the dialog's write
    // is what spoiled it.
    QCOMPARE(MarkedCodeReader::readGenerated(m_core, {qr}).code.text, QStringLiteral("abc"));

    if (outline)
        m_dialog->findChild<QCheckBox *>(QStringLiteral("OutLineCheckBox"))->setChecked(true);
    if (!spacing.isEmpty())
        edit("FillSpaceLineEdit")->setText(spacing);
    if (!angle.isEmpty())
        edit("AngleLineEdit")->setText(angle);
    if (fillMode >= 0)
        m_dialog->findChild<QComboBox *>(QStringLiteral("FillModeComboBox"))->setCurrentIndex(fillMode);
    clickOk();
    const MarkedCodeReader::Reading after = MarkedCodeReader::readGenerated(m_core, {qr});
    // Checked first so that an empty marking result is told apart from strokes that do not form a
    // readable code.
    QVERIFY(after.strokes > 0);
    QVERIFY2(after.code.valid, "the marked code does not read");
    QCOMPARE(after.code.text, QStringLiteral("abc"));
}

void TestFillWidget::bitmapInDitherModeOffersTwoFillModes()
{
    const QString path = TestEnvironment::root() + QStringLiteral("/fill.png");
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(Qt::gray);
    QVERIFY(img.save(path));
    QSignalSpy spy(m_core, &Gravcore::itemAdded);
    QGraphicsItem *image = m_core->addImgToScene(path);
    QVERIFY(image);
    // Read, changed and written back, so the other image settings keep their values.
    s_imageParam p = m_core->getImgParam(image);
    p.imgMode = 1;
    m_core->setImgParam(image, p);
    fillParam f = m_core->getFillParam().value(0, fillParam::newShapeDefault());
    // Index 3 is valid among five modes but not among the two offered here, so the box has to fall
    // back to 0.
    f.index = 3;
    m_core->setFillParam(image, f, true, 1);
    m_core->setSelected(nullptr, false);
    image->setSelected(true);
    // updateFillParam() is not called in this test, so the selection checked below is the one left
    // by updateComboBox().
    m_dialog->updateComboBox();
    auto *modes = m_dialog->findChild<QComboBox *>(QStringLiteral("FillModeComboBox"));
    QCOMPARE(modes->count(), 2);
    QCOMPARE(modes->currentIndex(), 0);
}

void TestFillWidget::validatorKeepsSignsAndExtraDecimalsOut()
{
    for (const char *name : {"FillSpaceLineEdit", "AngleLineEdit", "IndentationLineEdit"}) {
        QLineEdit *e = edit(name);
        e->clear();
        // Typed key by key: the minus is dropped, 1.234 is accepted, then 5 and 6 exceed three
        // decimals and the letter is refused. The indentation field also accepts three decimals
        // although it displays stored values with two.
        QTest::keyClicks(e, QStringLiteral("-1.23456a"));
        QCOMPARE(e->text(), QStringLiteral("1.234"));
    }
}

VARNEX_TEST_MAIN(TestFillWidget)

// Every item was written to group "Index_0", each save overwriting the one before.
void TestFillWidget::savedEntriesGoUnderEachItemsFirstColourNumber()
{
    // Without python3 at this path the test is reported as skipped, not failed.
    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        QSKIP("python3 is not installed");
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString picturePath = TestEnvironment::root() + QStringLiteral("/colours.png");
    QVERIFY(picture.save(picturePath));
    // Adds a colour image with the given colour numbers and fill entries and leaves it as the
    // selected item, which is the one saveFillParam() then writes.
    const auto colourImage = [&](const QList<int> &numbers, const QList<fillParam> &fills) {
        QGraphicsItem *item = m_core->addCImgToScene(picturePath);
        m_core->setCIMGParam(item, numbers);
        m_core->setFillParams(item, fills);
        m_core->setSelected(nullptr, false);
        item->setSelected(true);
        return item;
    };
    // The two entries differ in both spacing and angle, so a group written from the wrong item or
    // the wrong entry is noticed.
    fillParam wide;
    wide.dist = 20;
    wide.angle = 45;
    fillParam narrow;
    narrow.dist = 3;
    narrow.angle = 90;

    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                         + QStringLiteral("/MarkConfig/OutLineParam.ini");
    // A file left from an earlier save could hold extra groups, and the exact list of groups
    // checked below would then fail.
    QFile::remove(path);
    // The first number names the group: {12, 3} goes to Index_12, and no Index_3 may appear.
    colourImage({12, 3}, {wide, narrow, narrow});
    m_dialog->saveFillParam();
    colourImage({7}, {narrow}); // a shape keeps three entries: the missing ones copy the first
    m_dialog->saveFillParam();
    // An item without colour numbers has no group to go to: nothing is written for it.
    polygon(wide);
    // Announced before the save that triggers it; the test fails if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no colour number"));
    m_dialog->saveFillParam();

    const QJsonObject sections = readIniSections(path);
    // QJsonObject returns its keys sorted as text, so Index_12 comes before Index_7. The exact
    // list also shows that the second save kept the first group and that the polygon added none.
    QCOMPARE(QStringList(sections.keys()), (QStringList{QStringLiteral("Index_12"), QStringLiteral("Index_7")}));
    const QJsonObject first = sections.value(QStringLiteral("Index_12")).toObject();
    const QJsonObject second = sections.value(QStringLiteral("Index_7")).toObject();
    QCOMPARE(first.value(QStringLiteral("Fill\\Count")).toString(), QStringLiteral("3"));
    // The file holds scene units, not millimetres: 20 is written as it is, where the dialog would
    // show 0.400.
    QCOMPARE(first.value(QStringLiteral("Fill\\Param_0\\dist")).toString(), QStringLiteral("20"));
    QCOMPARE(first.value(QStringLiteral("Fill\\Param_0\\angle")).toString(), QStringLiteral("45"));
    QCOMPARE(second.value(QStringLiteral("Fill\\Count")).toString(), QStringLiteral("3"));
    QCOMPARE(second.value(QStringLiteral("Fill\\Param_0\\dist")).toString(), QStringLiteral("3"));
    // Two items saved one after the other must keep separate identifiers.
    QVERIFY(first.value(QStringLiteral("ItemID")) != second.value(QStringLiteral("ItemID")));
    // Only entry number 0 is written, whatever the count.
    for (const QString &key : first.keys())
        QVERIFY2(!key.startsWith(QLatin1String("Fill\\Param_")) || key.startsWith(QLatin1String("Fill\\Param_0\\")),
                 qPrintable(key));
}

#include "tst_fillwidget.moc"
