/*
 * Drives the object property bar through its named widgets and checks what reaches the shape
 * records held by the Gravcore facade, and what the pages show of them. The facade, undo stack,
 * network object and settings are made once and registered by name before a bar is built; after
 * that every test row starts from an empty project, reset globals and a new bar. The usual path is
 * to add a shape, prepare its record with a setter, announce the selection so that the bar fills
 * its page, edit a widget and read the record back. Some tests follow the data further: they
 * render the scene for a decoder, read the device words of a generated job, or compare saved
 * project documents. Shape kinds are plain numbers shared by the row tables, the adding helper and
 * the bar's page choice.
 */
#include "CommonApi.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "Globals.h"
#include "Gravcore.h"
#include "GeneralWidget/ComboWidth.h"
#include "PrivateProertyBar/ObjPrivatePropertyBar.h"
#include "PrivateProertyBar/TextElementsWidget.h"
#include "PrivateProertyBar/VariableTextWidget.h"
#include "ServiceManage.h"
#include "TopCommonWindows/MarkColoursWidget.h"
#include "zint/BarCode.h"
#include "TestEnvironment.h"
#include "ProjectDocumentReader.h"
#include "DeviceWordDecoder.h"
#include "DecimalInput.h"
#ifdef HAVE_ZXING
#include "CodeDecoding.h"
#include "MarkedCodeReader.h"
#endif

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsItem>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopeGuard>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QUndoStack>
#include <QtTest>

#include <qrencode.h>

#include <limits>
#include <memory>

#include <zint.h>

namespace {
// Every stored field of the records the pages fill, as one comparable text.
QString dump(const s_textAdditional &c)
{
    // Each single arg() fills the lowest placeholder still left, so the calls must keep the order
    // of the numbers. The two-string form fills %3 and %4 together.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
        .arg(c.type)
        .arg(c.size)
        .arg(c.fontpath, c.fontzhpath)
        .arg(c.width_ratio)
        .arg(c.col_margin)
        .arg(c.enableText)
        .arg(c.x_offset)
        .arg(c.y_offset);
}
// Flattens a composed text into one line. Each map in textList holds an element's kind as key and
// its text as value, and serialList is keyed by the element's position in textList. A fixed text
// "A" followed by the serial number 0007 with current value 7 gives "0:A,1:0007,s1=7". Of a serial
// number only the current value is taken, so a change to its other settings does not show here.
QString rulesText(const s_textRule &r)
{
    QStringList parts;
    for (const QMap<int, QString> &e : r.textList)
        for (auto it = e.cbegin(); it != e.cend(); ++it)
            parts << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
    for (auto it = r.serialList.cbegin(); it != r.serialList.cend(); ++it)
        parts << QStringLiteral("s%1=%2").arg(it.key()).arg(it->current);
    return parts.join(QLatin1Char(','));
}
// Two records count as equal when these texts are equal, so a field left out of the list can
// change without a test noticing. A double passes through QString::number with six significant
// digits, and a smaller difference is lost.
QString dump(const s_textParam &p)
{
    return QStringList{p.text, QString::number(p.type), QString::number(p.size), p.fontpath, p.fontzhpath,
                       QString::number(p.row_margin), QString::number(p.col_margin), QString::number(p.direction),
                       QString::number(p.arcenable), QString::number(p.arcreverse), QString::number(p.arcradius),
                       QString::number(p.arcstart), QString::number(p.arcrange), QString::number(p.bTBAlign),
                       QString::number(p.bItalic), QString::number(p.bBold), QString::number(p.width),
                       QString::number(p.height), rulesText(p.rules)}
        .join(QLatin1Char('|'));
}
// The caption settings are appended through the dump() overload for s_textAdditional, so a change
// to the caption alone also makes two codes differ.
QString dump(const qrCodeParam &p)
{
    return QStringList{p.text, QString::number(p.type), QString::number(p.version), QString::number(p.level),
                       QString::number(p.LRWidth), QString::number(p.TBWidth), QString::number(p.reverse),
                       QString::number(p.bGS1), QString::number(p.bothWhite), dump(p.textParam)}
        .join(QLatin1Char('|'));
}
QString dump(const s_barCodeParam &p)
{
    return QStringList{p.text, QString::number(p.type), QString::number(p.bartype), QString::number(p.LRWidth),
                       QString::number(p.TBWidth), QString::number(p.reverse), QString::number(p.bothWhite),
                       dump(p.textParam)}
        .join(QLatin1Char('|'));
}
// The device words of a mark job of the given items, read back from the facade's buffer.
QList<DeviceWordDecoder::Entry> markJobEntries(Gravcore *core, QGraphicsItem *item)
{
    // The spy must exist before the job is started, because the finish signal is what tells that
    // markResult is complete. wait() turns the event loop for up to 60 seconds, and on a timeout
    // the list returned is empty.
    QSignalSpy done(core, &Gravcore::genMDataFinish);
    core->genMarkData(s_genDataParam(), {item}, false);
    if (!done.wait(60000))
        return {};
    const QByteArray buffer = core->markResult;
    QList<quint64> words;
    // The words start after the head of kHeadSize bytes, eight bytes each with the lowest byte
    // first. The test at + 8 <= size leaves out a tail shorter than one word: 20 bytes after the
    // head give two words and the last four bytes are not read. A buffer no longer than the head
    // gives no words.
    for (qsizetype at = Gravcore::kHeadSize; at + 8 <= buffer.size(); at += 8)
        words.append(qFromLittleEndian<quint64>(buffer.constData() + at));
    return DeviceWordDecoder::decode(words);
}
} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// supplies the rows for the slot it is named after, and init() and cleanup() run around every row.
// A new test has to be declared among the slots to run at all, while the helpers stay outside them
// so that they are not taken for tests.
class TestObjPrivatePropertyBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void selectingAnObjectLeavesItsRecordUntouched_data();
    void selectingAnObjectLeavesItsRecordUntouched();
    void pagesAreChosenByKind_data();
    void pagesAreChosenByKind();
    void textPageShowsTheStoredValues();
    void typedTextValuesAreStoredInSceneUnits_data();
    void typedTextValuesAreStoredInSceneUnits();
    void typingRegeneratesOncePerKeystroke();
    void onlyTheDefaultFontFileIsStoredAsItsKey_data();
    void onlyTheDefaultFontFileIsStoredAsItsKey();
    void unlistedOutlineFontFallsBackToTheFirst();
    void newTextKeepsItsFontThroughSelectionSaveAndReopen();
    void showingTheCaptionOfANewCodeUsesTheFirstSingleLineFont_data();
    void showingTheCaptionOfANewCodeUsesTheFirstSingleLineFont();
    void barcodeTypeStoresIndexAndSymbology_data();
    void barcodeTypeStoresIndexAndSymbology();
    void addedBarcodeShowsItsSymbology();
    void listedSymbologiesDecodeAsTheirName_data();
    void listedSymbologiesDecodeAsTheirName();
    void everyListedNumberIsZintsSymbologyOfThatName();
    void switchingTheCodeKindResetsVersionAndLevel();
    void codeSetThroughThePageDecodesToTheTypedContent();
    void contentNeedingALargerSymbolShowsItsVersion_data();
    void contentNeedingALargerSymbolShowsItsVersion();
    void barcodeThatCannotBeDrawnSaysWhyAndItsTypeChangeUndoes();
    void qrCodeStaysReadableAfterEachPageEdit_data();
    void qrCodeStaysReadableAfterEachPageEdit();
    void editsWithNothingSelectedWriteNothing();
    void contrastIsWrittenOnceOnRelease();
    void stepDepthFollowsTheDeviceStepSize_data();
    void stepDepthFollowsTheDeviceStepSize();
    void layeringEngravesTheBitmapAsGreyRelief();
    void imageModeKeepsOnlyThePatternsItOffers_data();
    void imageModeKeepsOnlyThePatternsItOffers();
    void layerCountsKeepTheirValueForNoNumber_data();
    void layerCountsKeepTheirValueForNoNumber();
    void rollerMarkingStoresTheAtkinsonMode();
    void delayIsKeptInRange_data();
    void delayIsKeptInRange();
    void delayFieldShowsTheDelayInForceWhenLeft_data();
    void delayFieldShowsTheDelayInForceWhenLeft();
    void hideButtonTogglesAndSavesTheState();
    void lowBarScrollsToTheLowestFieldOfItsPage_data();
    void lowBarScrollsToTheLowestFieldOfItsPage();
    void boardFinishRefreshesTheShownText_data();
    void boardFinishRefreshesTheShownText();
    void repeatedScalingDoesNotCompound();
    void barWidthIgnoresNonPositiveWidths();
    void barWidensUntilItsBoxesHoldTheirItems();
    void typingKeepsAPlainTextsElementInStep();
    void editDuringASaveLandsAfterItsDocument_data();
    void editDuringASaveLandsAfterItsDocument();
    void elementAddedThroughTheDialogReachesShapeAndTextBox();
    void variableTextListFollowsTheSwitch();
    void markingModeResetsTheBitmapFillLayer_data();
    void markingModeResetsTheBitmapFillLayer();
    void configureHandsTheColourImageToTheColourWindow();
    void pageCaptionsFollowTheForm_data();
    void pageCaptionsFollowTheForm();

private:
    QGraphicsItem *add(int kind);
    // The delay field of the delay shape selected, showing its 250 ms; null when it does not.
    QLineEdit *delayShown(QGraphicsItem *delay);
    void select(QGraphicsItem *item);
    // Finds a widget of the current bar by object name. qFatal ends the whole program when there
    // is none, so callers use the result without a null check. The pointer belongs to the bar and
    // dies with it: a test that builds its own bar must look its widgets up again afterwards.
    // findChild returns one match, so a name used on two pages needs a search from a narrower
    // parent.
    template <typename T> T *child(const char *name) const
    {
        T *w = m_bar->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no %s", name);
        return w;
    }

    // These two are children of the test object and live through all tests. What one test leaves
    // in them is still there for the next unless init() resets it.
    Gravcore *m_core = nullptr;
    ComNetwork *m_net = nullptr;
    // Built anew for every row, and sometimes once more inside a test that needs another starting
    // state.
    std::unique_ptr<ObjPrivatePropertyBar> m_bar;
    // The grey picture written once by initTestCase() and loaded by add(12).
    QString m_bitmapPath;
};

void TestObjPrivatePropertyBar::initTestCase()
{
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    // Made a child of the test object, which is how the undo test later finds it with findChild().
    auto *stack = new QUndoStack(this);
    m_core->setUndoStack(stack);
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    ServiceManage::Register(stack, QStringLiteral("QUndoStack"));
    m_net = new ComNetwork(this);
    ServiceManage::Register(m_net, QStringLiteral("ComNetwork"));
    // The hide button test fetches this same object by its registered name to see what the bar has
    // written, so the name given here has to stay the same as the one used there.
    auto *settings = new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this);
    ServiceManage::Register(settings, QStringLiteral("ConfigSettings"));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    m_bitmapPath = TestEnvironment::root() + QStringLiteral("/picture.png");
    QVERIFY(picture.save(m_bitmapPath));
}

// mode, img_mode and the device parameter map are globals that tests overwrite, so they are put
// back before the bar is built and can read them. autoPopupPrivateWidget is not among them: a test
// that depends on it sets it and then builds its own bar.
void TestObjPrivatePropertyBar::init()
{
    m_core->newProject();
    mode = QStringLiteral("平面标刻");
    img_mode = 0;
    CommonApi::GlobaDevParam.clear();
    m_bar = std::make_unique<ObjPrivatePropertyBar>();
}

// The bar goes before the next init() empties the project. Otherwise the old bar would still be
// listening while the shapes it shows are being removed.
void TestObjPrivatePropertyBar::cleanup()
{
    m_bar.reset();
}

// Adds one shape of the given kind with fixed content and returns it, or null for a kind without a
// case or when nothing was announced. Tests rely on the content given here: "Varnex" for a text,
// "hello" for a QR code, "12345" for a barcode and 250 ms for a delay. The facade keeps the shape,
// so the caller must not delete it.
QGraphicsItem *TestObjPrivatePropertyBar::add(int kind)
{
    QSignalSpy spy(m_core, &Gravcore::itemAdded);
    switch (kind) {
    case 4:
        m_core->addRectRoundToScene();
        break;
    case 9:
        m_core->addTextToScene(QStringLiteral("Varnex"));
        break;
    case 10:
        m_core->addQRToScene(QStringLiteral("hello"));
        break;
    case 11:
        m_core->addBCToScene(QStringLiteral("12345"));
        break;
    case 12:
        m_core->addImgToScene(m_bitmapPath);
        break;
    case 15:
        m_core->addDelayToScene(250);
        break;
    default:
        break;
    }
    // The spy is read at once without turning the event loop, so itemAdded has to be emitted
    // before the add call returns. The shape is the signal's first argument.
    return spy.isEmpty() ? nullptr : spy.last().value(0).value<QGraphicsItem *>();
}

// Makes item the only selected shape and tells the bar, which then refills its page. The signal is
// emitted by hand so that the bar refills even when the same shape was selected before, as after a
// record has been changed through a setter. With null the selection is left empty and still
// announced.
void TestObjPrivatePropertyBar::select(QGraphicsItem *item)
{
    m_core->setSelected(nullptr, false);
    if (item)
        item->setSelected(true);
    emit m_core->itemSelected();
}

void TestObjPrivatePropertyBar::selectingAnObjectLeavesItsRecordUntouched_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("text") << 9;
    QTest::newRow("QR code") << 10;
    QTest::newRow("barcode") << 11;
    QTest::newRow("bitmap") << 12;
    QTest::newRow("delay") << 15;
}

// Gives each kind a record that would not survive a round trip through the page's widgets, then
// fills the page and compares the record before and after. Any handler that reacts to the filling
// as if the operator had edited something shows up as a difference.
void TestObjPrivatePropertyBar::selectingAnObjectLeavesItsRecordUntouched()
{
    QFETCH(int, kind);
    QGraphicsItem *item = add(kind);
    QVERIFY(item);
    // Values a refill would rewrite if it wrote: odd contrast, brightness, fill angle, border, style.
    if (kind == 9) {
        s_textParam p = m_core->getTextParam(item);
        p.fontpath = QStringLiteral("DejaVuSans.ttf");
        // The page shows 149 / 50 = 2.98 as 2, so a size written back from the page would be 2 *
        // 50 = 100 and no longer 149.
        p.size = 149;
        p.bItalic = p.bBold = true;
        p.arcradius = 777;
        // A composition: the variable-text lists rebuild their rows from it and must not write.
        p.rules.textList = {{{0, QStringLiteral("A")}}, {{1, QStringLiteral("0007")}}};
        // Key 1 below is the position in textList of the serial element 0007, so the list and the
        // serial map describe the same composition.
        s_serialNumber serial;
        serial.current = 7;
        p.rules.serialList.insert(1, serial);
        m_core->setTextParam(item, p);
    } else if (kind == 11) {
        s_barCodeParam p = m_core->getBCParam(item);
        p.reverse = true;
        p.LRWidth = 33;
        m_core->setBCParam(item, p);
    } else if (kind == 10) {
        qrCodeParam p = m_core->getQRParam(item);
        p.version = 4;
        p.level = 2;
        m_core->setQRParam(item, p);
    } else if (kind == 12) {
        s_imageParam p = m_core->getImgParam(item);
        // The slider works in whole hundredths, so writing back what it can show would turn 1.234
        // into 1.23.
        p.constrast = 1.234;
        p.brightness = -17;
        p.imgMode = 3;
        p.stepDeep = 7;
        m_core->setImgParam(item, p);
    }
    // select() is not used here because it would announce the selection right away. The snapshots
    // below have to be taken first, and the signal is emitted after them.
    m_core->setSelected(nullptr, false);
    item->setSelected(true);

    // The same function reads the record before and after the page is filled, so both texts are
    // built in the same way. A bitmap gives an empty text because its record is compared as a
    // whole with operator== further down.
    const auto before = [&]() -> QString {
        switch (kind) {
        case 9:
            return dump(m_core->getTextParam(item));
        case 10:
            return dump(m_core->getQRParam(item));
        case 11:
            return dump(m_core->getBCParam(item));
        case 4:
            // Seventeen digits are enough to tell any two doubles apart, where the default six
            // would hide a small rewrite.
            return QString::number(m_core->getRectRoundRatio(item), 'g', 17);
        case 15:
            return QString::number(m_core->getDelay(item));
        default:
            return QString();
        }
    };
    const QString textBefore = before();
    const s_imageParam imageBefore = m_core->getImgParam(item);
    const auto fillsBefore = m_core->getFillParam();

    // Both steps are checked together: the signal makes the bar take over the new selection, and
    // getObjTypeToShow() brings up the page for the kind. Either of them could set off an edit
    // handler.
    emit m_core->itemSelected();
    QVERIFY(m_bar->getObjTypeToShow(kind));

    QCOMPARE(before(), textBefore);
    QVERIFY(m_core->getImgParam(item) == imageBefore);
    const auto fillsAfter = m_core->getFillParam();
    QCOMPARE(fillsAfter.size(), fillsBefore.size());
    for (int i = 0; i < fillsAfter.size(); ++i) {
        QCOMPARE(fillsAfter.at(i).angle, fillsBefore.at(i).angle);
        QCOMPARE(fillsAfter.at(i).index, fillsBefore.at(i).index);
    }
}

void TestObjPrivatePropertyBar::pagesAreChosenByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("titleLabel");
    QTest::addColumn<QString>("title");
    QTest::newRow("text") << 9 << true << 0 << "ObjTypeLabel" << "文本属性";
    QTest::newRow("rounded rectangle") << 4 << true << 1 << "ObjTypeLabel_2" << "圆角矩形属性";
    QTest::newRow("bitmap") << 12 << true << 2 << "ObjTypeLabel_3" << "图片属性";
    // Kinds 10 and 11 share page 3, so the title is what tells the operator which of the two is
    // selected.
    QTest::newRow("2-D code") << 10 << true << 3 << "ObjTypeLabel_4" << "二维码属性";
    QTest::newRow("barcode") << 11 << true << 3 << "ObjTypeLabel_4" << "条形码属性";
    QTest::newRow("delay") << 15 << true << 4 << "ObjTypeLabel_6" << "延时器属性";
    QTest::newRow("colour image") << 20 << true << 5 << "ObjTypeLabel_5" << "彩图属性";
    QTest::newRow("group keeps the page") << 18 << false << 4 << "" << "";
    QTest::newRow("3D shape keeps the page") << 19 << false << 4 << "" << "";
}

void TestObjPrivatePropertyBar::pagesAreChosenByKind()
{
    QFETCH(int, kind);
    QFETCH(bool, listed);
    QFETCH(int, page);
    QFETCH(QString, titleLabel);
    QFETCH(QString, title);
    // Starts from the delay page, number 4, so that a kind without a page can be seen to leave it
    // alone. Kinds 18 and 19 return false and the index must still be 4.
    m_bar->getObjTypeToShow(15);
    QCOMPARE(m_bar->getObjTypeToShow(kind), listed);
    QCOMPARE(child<QStackedWidget>("stackedWidget")->currentIndex(), page);
    if (listed)
        QCOMPARE(m_bar->findChild<QLabel *>(titleLabel)->text(), title);
    // A barcode has no version or error correction level, so the two lists that the shared page
    // keeps for 2-D codes must be out of sight.
    if (kind == 11) {
        QVERIFY(child<QComboBox>("CodeVersionCB")->isHidden());
        QVERIFY(child<QComboBox>("CodeLevelCB")->isHidden());
    }
}

void TestObjPrivatePropertyBar::textPageShowsTheStoredValues()
{
    QGraphicsItem *item = add(9);
    s_textParam p = m_core->getTextParam(item);
    // Lengths are stored in scene units, fifty for each unit shown: 600 is shown as 12 and the row
    // margin 25 as 0.5.
    p.size = 600;
    p.row_margin = 25;
    p.bItalic = p.bBold = true;
    p.fontpath = QStringLiteral("DejaVuSans");
    m_core->setTextParam(item, p);
    select(item);
    QCOMPARE(child<QComboBox>("FontSizeComboBox")->currentText(), QStringLiteral("12"));
    QCOMPARE(child<QLineEdit>("TextRowSpacingLineEdit")->text(), QStringLiteral("0.5"));
    QCOMPARE(child<QComboBox>("TextStylesComboBox")->currentIndex(), 1);
    // A listed name missing its ending selects the listed file without touching the object.
    QCOMPARE(child<QComboBox>("FontComboBox")->currentText(), QStringLiteral("DejaVuSans.ttf"));
    // The record still holds the name without its ending. Showing it must not turn it into the
    // listed file name, although the box displays that one.
    QCOMPARE(QFileInfo(m_core->getTextParam(item).fontpath).fileName(), QStringLiteral("DejaVuSans"));

    // A size outside the list shows as its number rather than the last size shown.
    p = m_core->getTextParam(item);
    p.size = 149;
    m_core->setTextParam(item, p);
    select(item);
    QCOMPARE(child<QComboBox>("FontSizeComboBox")->currentText(), QStringLiteral("2"));
}

void TestObjPrivatePropertyBar::typedTextValuesAreStoredInSceneUnits_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::newRow("size 6") << "FontSizeComboBox" << "6" << 300.0;
    // The typed size is multiplied by 50 and cut to a whole number: 2.345 * 50 = 117.25 is stored
    // as 117. Text that is no number is stored as 0. The arc radius is converted in the same way,
    // 10 becoming 500, while the two angles are stored as typed.
    QTest::newRow("size truncated") << "FontSizeComboBox" << "2.345" << 117.0;
    QTest::newRow("size no number") << "FontSizeComboBox" << "abc" << 0.0;
    QTest::newRow("arc radius") << "lineEdit_ArcRadius" << "10" << 500.0;
    QTest::newRow("start angle unconverted") << "StartAngleLineEdit" << "10" << 10.0;
    QTest::newRow("angle range unconverted") << "AngleRangeLineEdit" << "90" << 90.0;
}

void TestObjPrivatePropertyBar::typedTextValuesAreStoredInSceneUnits()
{
    QFETCH(QString, widget);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QGraphicsItem *item = add(9);
    select(item);
    m_bar->getObjTypeToShow(9);
    // The size box is an editable list, so its text is set directly. The other fields are plain
    // line edits and get real key presses.
    if (widget == QLatin1String("FontSizeComboBox")) {
        child<QComboBox>("FontSizeComboBox")->setEditText(typed);
        QCOMPARE(double(m_core->getTextParam(item).size), stored);
        return;
    }
    auto *edit = m_bar->findChild<QLineEdit *>(widget);
    // A disabled line edit takes no key presses, so the field is enabled first whatever state the
    // page left it in. It is also cleared, or the typed digits would be added to the number
    // already shown.
    edit->setEnabled(true);
    edit->setVisible(true);
    edit->clear();
    edit->setFocus();
    QTest::keyClicks(edit, typed);
    const s_textParam p = m_core->getTextParam(item);
    const double actual = widget == QLatin1String("lineEdit_ArcRadius")    ? p.arcradius
                          : widget == QLatin1String("StartAngleLineEdit") ? p.arcstart
                                                                           : p.arcrange;
    QCOMPARE(actual, stored);
}

void TestObjPrivatePropertyBar::typingRegeneratesOncePerKeystroke()
{
    QGraphicsItem *item = add(9);
    select(item);
    auto *edit = child<QTextEdit>("textEdit");
    QSignalSpy sent(m_bar.get(), &ObjPrivatePropertyBar::sendTextContent);
    // Selecting fills the box without writing.
    QCOMPARE(edit->toPlainText(), QStringLiteral("Varnex"));
    QCOMPARE(sent.size(), 0);
    // The cursor goes to the end first, because keys typed at the start would give "ABVarnex".
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, QStringLiteral("AB"));
    // Two keys must give exactly two signals. A handler that also reacted to its own update of the
    // box would send more.
    QCOMPARE(sent.size(), 2);
    QCOMPARE(m_core->getTextParam(item).text, QStringLiteral("VarnexAB"));
}

void TestObjPrivatePropertyBar::onlyTheDefaultFontFileIsStoredAsItsKey_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("stored");
    QTest::newRow("the default file") << "arial.ttf" << "arial";
    QTest::newRow("bold face keeps its name") << "arialbd.ttf" << "arialbd.ttf";
    QTest::newRow("case differs") << "Arial.ttf" << "Arial.ttf";
}

// Only the exact name "arial.ttf" is shortened to the key "arial". A longer name that begins with
// it, or one that differs in case, is stored unchanged.
void TestObjPrivatePropertyBar::onlyTheDefaultFontFileIsStoredAsItsKey()
{
    QFETCH(QString, chosen);
    QFETCH(QString, stored);
    QGraphicsItem *item = add(9);
    select(item);
    auto *box = child<QComboBox>("FontComboBox");
    // The file need not be in the font list for this test, so its name is added as a new last
    // entry. Choosing that entry is sure to be a change of index, and without a change the box
    // would emit nothing.
    box->addItem(chosen);
    box->setCurrentIndex(box->count() - 1);
    // The shape resolves the stored name against its font folder.
    QCOMPARE(QFileInfo(m_core->getTextParam(item).fontpath).fileName(), stored);
    // Type 1 stands for an outline font. Single-line fonts such as the .shx files have type 0.
    QCOMPARE(m_core->getTextParam(item).type, 1);
}

// Here selecting a text does write: a font the page cannot offer is replaced in the record by the
// first listed one, so that box and record agree. Without any listed font there is nothing to fall
// back to and the test is skipped.
void TestObjPrivatePropertyBar::unlistedOutlineFontFallsBackToTheFirst()
{
    auto *box = child<QComboBox>("FontComboBox");
    if (box->count() == 0)
        QSKIP("no outline fonts beside the test program");
    QGraphicsItem *item = add(9);
    s_textParam p = m_core->getTextParam(item);
    p.type = 1;
    p.fontpath = QStringLiteral("nosuchfont.ttf");
    m_core->setTextParam(item, p);
    select(item);
    QCOMPARE(QFileInfo(m_core->getTextParam(item).fontpath).fileName(), box->itemText(0));
    QCOMPARE(box->currentIndex(), 0);
}

// The drawing toolbar names the font of every new text "arial"; the build ships a file under it.
void TestObjPrivatePropertyBar::newTextKeepsItsFontThroughSelectionSaveAndReopen()
{
    auto *box = child<QComboBox>("FontComboBox");
    QVERIFY(box->findText(QStringLiteral("arial.ttf")) >= 0);
    QGraphicsItem *item = add(9);
    s_textParam p = m_core->getTextParam(item);
    p.fontpath = QStringLiteral("arial");
    m_core->setTextParam(item, p);
    // The setter was given the bare name "arial". Read back, it is the full path the shape
    // resolved it to, and that path is the reference for all later comparisons.
    const QString fontFile = m_core->getTextParam(item).fontpath;
    const int size = m_core->getTextParam(item).size;
    QVERIFY2(QFileInfo(fontFile).isFile(), qPrintable(fontFile));
    // Loading the file and asking for its family shows which typeface really lies behind the name.
    // A file that merely exists under that name would not be enough.
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(fontFile));
    QCOMPARE(families.value(0), QStringLiteral("Liberation Sans"));
    const QRectF drawn = item->boundingRect();

    // Selects a text and checks that neither its font, its size nor its drawn extent has moved. It
    // is used on the new text and again on the one read from the file, which is a different
    // object.
    const auto shown = [&](QGraphicsItem *text) {
        select(text);
        QCOMPARE(box->currentText(), QStringLiteral("arial.ttf"));
        QCOMPARE(m_core->getTextParam(text).fontpath, fontFile);
        QCOMPARE(m_core->getTextParam(text).size, size);
        QCOMPARE(text->boundingRect(), drawn);
    };
    shown(item);

    const QString path = TestEnvironment::root() + QStringLiteral("/arial-text.pty");
    QSignalSpy saved(m_core, &Gravcore::projectSaved);
    // Saving goes on after the call returns, so the spy is set up first and the result is awaited.
    // The signal's first argument tells whether the save succeeded.
    QVERIFY(m_core->saveProject(path, {}));
    QVERIFY(saved.wait(60000));
    QVERIFY(saved.first().first().toBool());
    // Empties the canvas, so the single shape counted after opening can only come from the file.
    // The pointer item must not be used from here on.
    m_core->newProject();
    QSignalSpy opened(m_core, &Gravcore::projectOpened);
    QVERIFY(m_core->openProject(path));
    QVERIFY(opened.wait(60000));
    QVERIFY(opened.first().first().toBool());
    QCOMPARE(m_core->getGraphicsItems().size(), 1);
    shown(m_core->getGraphicsItems().first());
}

void TestObjPrivatePropertyBar::showingTheCaptionOfANewCodeUsesTheFirstSingleLineFont_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("barcode") << 11;
    QTest::newRow("QR code") << 10;
}

void TestObjPrivatePropertyBar::showingTheCaptionOfANewCodeUsesTheFirstSingleLineFont()
{
    QFETCH(int, kind);
    auto *fonts = child<QComboBox>("CodeShx1CB");
    // With more than one font in the list, ending up at the first entry is a choice that can be
    // told from the only possibility.
    QVERIFY(fonts->count() > 1);
    QCOMPARE(fonts->itemText(0), QStringLiteral("futural.shx"));
    QGraphicsItem *item = add(kind);
    // Reads the record afresh on every call and returns a copy, so each check below sees the state
    // after the latest step.
    const auto caption = [&]() -> s_textAdditional {
        return kind == 10 ? m_core->getQRParam(item).textParam : m_core->getBCParam(item).textParam;
    };
    // As the drawing toolbar leaves a new code.
    if (kind == 10) {
        qrCodeParam p = m_core->getQRParam(item);
        p.textParam.fontpath = QStringLiteral("arial");
        m_core->setQRParam(item, p);
    } else {
        s_barCodeParam p = m_core->getBCParam(item);
        p.textParam.fontpath = QStringLiteral("arial");
        m_core->setBCParam(item, p);
    }
    select(item);
    QCOMPARE(caption().type, 0);
    QCOMPARE(fonts->currentIndex(), 0);
    // Switching the caption on is the step that replaces the unusable "arial" by the first
    // single-line font. Until then the list shows that font but the record has not been given it.
    child<QCheckBox>("ShowTextCB")->setChecked(true);
    QVERIFY(caption().enableText);
    QCOMPARE(QFileInfo(caption().fontpath).fileName(), QStringLiteral("futural.shx"));
    // The caption is built, as high as its size.
    QVERIFY(caption().width > 0);
    QVERIFY2(qAbs(caption().height - caption().size) < 1e-6, qPrintable(QString::number(caption().height)));
}

void TestObjPrivatePropertyBar::barcodeTypeStoresIndexAndSymbology_data()
{
    QTest::addColumn<QString>("shown");
    // type is the entry's position in the page's list of seven, while bartype is the number zint
    // knows the symbology by. AZTEC is the last entry, 6, and zint's number 92. Both have to be
    // stored together.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("bartype");
    QTest::newRow("GS1-128") << "UCC/EAN 128/GS1-128" << 2 << 16;
    QTest::newRow("Aztec") << "AZTEC" << 6 << 92;
    QTest::newRow("Code 93") << "CODE93" << 4 << 25;
}

void TestObjPrivatePropertyBar::barcodeTypeStoresIndexAndSymbology()
{
    QFETCH(QString, shown);
    QFETCH(int, type);
    QFETCH(int, bartype);
    QGraphicsItem *item = add(11);
    select(item);
    auto *box = child<QComboBox>("CodeTypeCB");
    QCOMPARE(box->count(), 7);
    box->setCurrentIndex(box->findText(shown));
    QCOMPARE(m_core->getBCParam(item).type, type);
    QCOMPARE(m_core->getBCParam(item).bartype, bartype);
    // Shown again, the stored entry is the current one.
    select(item);
    QCOMPARE(box->currentText(), shown);
    // Each list entry carries the symbology number as its data, which ties the shown name to
    // bartype without depending on the order of the entries.
    QCOMPARE(box->currentData().toInt(), bartype);
}

void TestObjPrivatePropertyBar::addedBarcodeShowsItsSymbology()
{
    // The library adds Code 128 with entry position 0, which is CODE39 on the page.
    QGraphicsItem *item = add(11);
    QCOMPARE(m_core->getBCParam(item).bartype, int(BarCode::CODE128));
    select(item);
    auto *box = child<QComboBox>("CodeTypeCB");
    // The page has to find its entry by bartype. Going by the stored position 0 would show CODE39
    // for a barcode that is drawn as Code 128.
    QCOMPARE(box->currentText(), QStringLiteral("CODE128"));
    QCOMPARE(box->currentData().toInt(), int(BarCode::CODE128));
    // Showing it writes nothing back.
    QCOMPARE(m_core->getBCParam(item).bartype, int(BarCode::CODE128));
}

void TestObjPrivatePropertyBar::listedSymbologiesDecodeAsTheirName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");
    // What the decoder returns, which is often more than was typed. For EANX the twelve digits
    // weighted 1 and 3 in turn add up to 17 + 66 = 83, so the check digit 7 brings the sum to 90
    // and is appended. The start and stop letters of CODABAR are dropped, and the square brackets
    // typed around the RSS_EXP identifiers come back as round ones.
    QTest::addColumn<QString>("decoded");
    // Every listed symbology ZXing reads; the decoded texts carry the symbologies' own check digits.
    const QList<QStringList> rows{
        {"C25INTER", "12345678", "ITF", "12345678"},
        {"CODE39", "CODE39", "Code39", "CODE39"},
        {"EXCODE39", "EXT39", "Code39", "EXT39"},
        {"EANX", "590123412345", "EAN-13", "5901234123457"},
        {"EAN128", "[01]09501101530003", "Code128", "0109501101530003"},
        {"CODABAR", "A123456B", "Codabar", "123456"},
        {"CODE128", "Varnex", "Code128", "Varnex"},
        {"DPLEIT", "1234567890123", "ITF", "12345678901236"},
        {"DPIDENT", "12345678901", "ITF", "123456789016"},
        {"CODE93", "CODE93", "Code93", "CODE93"},
        {"RSS14", "1234567890123", "DataBar", "12345678901231"},
        {"RSS_EXP", "[01]98898765432106[3202]012345[15]991231", "DataBarExpanded", "(01)98898765432106(3202)012345(15)991231"},
        {"UPCA", "01234567890", "UPC-A", "012345678905"},
        {"UPCE", "0123456", "UPC-E", "01234565"},
        {"LOGMARS", "LOGMARS", "Code39", "LOGMARS"},
        {"PZN", "123456", "Code39", "-01234562"},
        {"PDF417", "Varnex", "PDF417", "Varnex"},
        {"PDF417TRUNC", "Varnex", "PDF417", "Varnex"},
        {"QRCODE", "Varnex", "QRCode", "Varnex"},
        {"CODE128B", "Varnex", "Code128", "Varnex"},
        {"ISBNX", "9780306406157", "EAN-13", "9780306406157"},
        {"DATAMATRIX", "Varnex", "DataMatrix", "Varnex"},
        {"ITF14", "1234567890123", "ITF", "12345678901231"},
        {"NVE18", "12345678901234567", "Code128", "00123456789012345675"},
        {"RSS14STACK", "1234567890123", "DataBar", "12345678901231"},
        {"RSS14STACK_OMNI", "1234567890123", "DataBar", "12345678901231"},
        {"RSS_EXPSTACK", "[01]98898765432106[3202]012345[15]991231", "DataBarExpanded",
         "(01)98898765432106(3202)012345(15)991231"},
        {"AZTEC", "Varnex", "Aztec", "Varnex"},
        {"MICROQR", "Varnex", "MicroQRCode", "Varnex"},
        {"CODE32", "12345678", "Code39", "3PRM8N"},
    };
    for (const QStringList &r : rows)
        QTest::newRow(qPrintable(r[0])) << r[0] << r[1] << r[2] << r[3];
}

// "ITF14" was drawn as EAN-14 (72): the page's numbers must be the ones zint draws under each name.
void TestObjPrivatePropertyBar::listedSymbologiesDecodeAsTheirName()
{
#ifndef HAVE_ZXING
    QSKIP("ZXing is not installed");
#else
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, format);
    QFETCH(QString, decoded);
    // The number is looked up by name in the list the page itself uses, so the test follows that
    // list. It stays -1, and the check below fails, when the name is not listed.
    int bartype = -1;
    for (const auto &[value, listed] : barcodeTypeList())
        if (listed == name)
            bartype = value;
    QVERIFY2(bartype > 0, qPrintable(name));
    QGraphicsItem *item = add(11);
    s_barCodeParam p = m_core->getBCParam(item);
    p.text = text;
    p.bartype = bartype;
    p.bothWhite = 0; // full-width bars: the symbology is under test, not the spot compensation
    m_core->setBCParam(item, p);
    // What the canvas shows, five pixels a module, read back by an independent decoder.
    m_core->setSelected(nullptr, false);
    // The shape was deselected just above, so whatever the canvas draws for a selection stays out
    // of the picture.
    const QRectF area = item->sceneBoundingRect();
    // A module is 16 scene units wide here, so 5 / 16 makes it exactly five pixels. A scale that
    // gave broken pixel widths would blur the bars.
    const double scale = 5.0 / 16.0;
    // Eighty pixels are 16 modules of white on every side. A decoder needs such a margin to find
    // where the symbol begins and ends.
    const int quiet = 80;
    QImage picture(QSize(int(area.width() * scale) + 2 * quiet, int(area.height() * scale) + 2 * quiet),
                   QImage::Format_Grayscale8);
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the image is handed to the decoder, as painting
        // has to be finished before the pixels are read.
        QPainter painter(&picture);
        item->scene()->render(&painter, QRectF(quiet, quiet, area.width() * scale, area.height() * scale), area);
    }
    const auto result = CodeDecoding::decode(picture);
    // An unreadable picture is kept under the name of its row, so that a failure can be looked at
    // afterwards.
    if (!result.valid)
        picture.save(TestEnvironment::root() + QStringLiteral("/%1.png").arg(name));
    QVERIFY2(result.valid, qPrintable(name));
    QCOMPARE(result.format, format);
    QCOMPARE(result.text, decoded);
#endif
}

// zint's own name for every listed number: the listed name or the one zint now gives that symbology.
void TestObjPrivatePropertyBar::everyListedNumberIsZintsSymbologyOfThatName()
{
    // Maps a listed name to the one zint uses for the same symbology. A name that is not in the
    // table must be the same in both, which the fallback in renamed.value(name, name) expresses.
    const QHash<QString, QString> renamed{
        {"C25MATRIX", "C25STANDARD"},     {"EAN128", "GS1_128"},           {"RSS14", "DBAR_OMN"},
        {"RSS_LTD", "DBAR_LTD"},          {"RSS_EXP", "DBAR_EXP"},         {"PDF417TRUNC", "PDF417COMP"},
        {"RSS14STACK", "DBAR_STK"},       {"RSS14STACK_OMNI", "DBAR_OMNSTK"}, {"RSS_EXPSTACK", "DBAR_EXPSTK"},
        {"ONECODE", "USPS_IMAIL"},        {"EAN128_CC", "GS1_128_CC"},     {"RSS14_CC", "DBAR_OMN_CC"},
        {"RSS_LTD_CC", "DBAR_LTD_CC"},    {"RSS_EXP_CC", "DBAR_EXP_CC"},   {"RSS14STACK_CC", "DBAR_STK_CC"},
        {"RSS14_OMNI_CC", "DBAR_OMNSTK_CC"}, {"RSS_EXPSTACK_CC", "DBAR_EXPSTK_CC"},
    };
    const QList<QPair<int, QString>> list = barcodeTypeList();
    // Pins the number of entries, so one added or dropped by mistake fails here even when all
    // remaining names match.
    QCOMPARE(list.size(), 71);
    for (const auto &[value, name] : list) {
        if (name == QLatin1String("ITALYPOST")) {
            // zint has no such symbology: the number must not be one zint draws as something else.
            QVERIFY(!ZBarcode_ValidID(value));
            continue;
        }
        // zint writes the name into a buffer supplied by the caller and returns 0 for a number it
        // knows. For the listed name EAN128 the expected text is "BARCODE_GS1_128".
        char zintName[32] = {};
        QCOMPARE(ZBarcode_BarcodeName(value, zintName), 0);
        QCOMPARE(QString::fromLatin1(zintName), QStringLiteral("BARCODE_") + renamed.value(name, name));
    }
}

void TestObjPrivatePropertyBar::switchingTheCodeKindResetsVersionAndLevel()
{
    QGraphicsItem *item = add(10);
    qrCodeParam p = m_core->getQRParam(item);
    // Version 5 and level 3 are both away from the values the change of kind sets, so the reset
    // can be seen.
    p.version = 5;
    p.level = 3;
    m_core->setQRParam(item, p);
    select(item);
    m_bar->getObjTypeToShow(10);
    auto *kind = child<QComboBox>("CodeTypeCB");
    auto *version = child<QComboBox>("CodeVersionCB");
    auto *level = child<QComboBox>("CodeLevelCB");
    QCOMPARE(version->currentText(), QStringLiteral("V5(37 x 37)"));

    // Changing the kind gives the lists other contents, so the old values would mean something
    // else or nothing. Version 5 becomes 1 and level 3 becomes 0.
    kind->setCurrentIndex(2); // Micro QR has no level H
    QCOMPARE(m_core->getQRParam(item).version, 1);
    QCOMPARE(m_core->getQRParam(item).level, 0);
    QCOMPARE(level->count(), 3);
    QVERIFY(version->isHidden());

    kind->setCurrentIndex(1); // Data Matrix
    QCOMPARE(version->itemText(0), QStringLiteral("Auto"));
    QVERIFY(!version->isHidden());
    // For Data Matrix the same two record fields hold the chosen size and the GS1 choice. The
    // entries are found by their text, as their order differs from the QR versions.
    version->setCurrentIndex(version->findText(QStringLiteral("16*48")));
    level->setCurrentIndex(level->findText(QStringLiteral("GS1")));
    QCOMPARE(m_core->getQRParam(item).version, 7);
    QCOMPARE(m_core->getQRParam(item).level, 1);
}

void TestObjPrivatePropertyBar::codeSetThroughThePageDecodesToTheTypedContent()
{
#ifndef HAVE_ZXING
    QSKIP("ZXing is not installed");
#else
    QGraphicsItem *item = add(10);
    select(item);
    m_bar->getObjTypeToShow(10);
    // The list begins with version 1, so entry 2 is version 3, as checked below.
    child<QComboBox>("CodeVersionCB")->setCurrentIndex(2);
    auto *edit = child<QTextEdit>("CodeTextEdit");
    edit->setPlainText(QStringLiteral("Varnex 42"));
    QCOMPARE(m_core->getQRParam(item).version, 3);
    // What the canvas shows, read back by an independent decoder.
    m_core->setSelected(nullptr, false);
    const QRectF area = item->sceneBoundingRect();
    QImage picture(QSize(800, 800), QImage::Format_Grayscale8);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        // The scene is rendered into the middle of the picture, leaving 100 white pixels on each
        // side. render() keeps the aspect ratio by default, so the modules stay square.
        item->scene()->render(&painter, QRectF(100, 100, 600, 600), area);
    }
    const auto decoded = CodeDecoding::decode(picture);
    if (!decoded.valid)
        picture.save(TestEnvironment::root() + QStringLiteral("/code.png"));
    QVERIFY(decoded.valid);
    QCOMPARE(decoded.text, QStringLiteral("Varnex 42"));
#endif
}

void TestObjPrivatePropertyBar::contentNeedingALargerSymbolShowsItsVersion_data()
{
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("content");
    QTest::newRow("fits the chosen version") << 3 << "Varnex";
    // These 46 characters are encoded as bytes, far more than the 17 a version 1 symbol can hold
    // even at its lowest level, so the encoder has to go higher.
    QTest::newRow("needs more than version 1") << 1 << "https://example.org/parts/0042/serial/ABCDEFGH";
    QTest::newRow("needs more than version 2") << 2 << QString(120, QLatin1Char('7'));
}

// The page kept "V1(21 x 21)" after the content had forced a larger symbol; then the record kept
// the larger version after the content fitted the chosen one again.
void TestObjPrivatePropertyBar::contentNeedingALargerSymbolShowsItsVersion()
{
    // Follows one code through content that may be too large, a new selection and short content
    // again. Two numbers are kept apart: the version the operator chose, which stays in the
    // record, and the version actually drawn, which the list displays.
    QFETCH(int, chosen);
    QFETCH(QString, content);
    QGraphicsItem *item = add(10);
    select(item);
    m_bar->getObjTypeToShow(10);
    auto *version = child<QComboBox>("CodeVersionCB");
    version->setCurrentIndex(chosen - 1);
    child<QTextEdit>("CodeTextEdit")->setPlainText(content);
    // The version the encoder itself draws for this content, level and minimum version.
    const QByteArray data = content.toUtf8();
    // The result belongs to the caller and may be null, for example when the content fits no
    // version. Its version is copied out before QRcode_free().
    QRcode *code = QRcode_encodeString(data.constData(), chosen, QRecLevel(m_core->getQRParam(item).level), QR_MODE_8, 1);
    QVERIFY(code);
    const int drawn = code->version;
    QRcode_free(code);
    // The record keeps the operator's choice; the list shows the symbol drawn.
    QCOMPARE(m_core->getQRParam(item).version, chosen);
    QCOMPARE(m_core->getQRDrawnVersion(item), drawn);
    // A QR symbol has 17 + 4 * version modules on a side: version 3 shows as "V3(29 x 29)". One
    // arg() call fills both places marked %2.
    QCOMPARE(version->currentText(), QStringLiteral("V%1(%2 x %2)").arg(drawn).arg(17 + 4 * drawn));
    // Showing the code again shows the same.
    select(item);
    QCOMPARE(version->currentText(), QStringLiteral("V%1(%2 x %2)").arg(drawn).arg(17 + 4 * drawn));
    // Content that fits the chosen version again is drawn with it.
    child<QTextEdit>("CodeTextEdit")->setPlainText(QStringLiteral("hi"));
    QCOMPARE(m_core->getQRDrawnVersion(item), chosen);
    QCOMPARE(version->currentText(), QStringLiteral("V%1(%2 x %2)").arg(chosen).arg(17 + 4 * chosen));
}

// A symbology that cannot encode the content made the barcode vanish without a word, and the
// type change could not be undone.
void TestObjPrivatePropertyBar::barcodeThatCannotBeDrawnSaysWhyAndItsTypeChangeUndoes()
{
    QUndoStack *stack = findChild<QUndoStack *>();
    QVERIFY(stack);
    QGraphicsItem *item = add(11);
    select(item);
    m_bar->getObjTypeToShow(11);
    auto *why = child<QLabel>("CodeErrorLabel");
    QVERIFY2(why->isHidden(), qPrintable(why->text()));
    // Code 128 can carry letters and a hyphen, but EAN takes digits. The same content is therefore
    // fine now and impossible after the change of type.
    child<QTextEdit>("CodeTextEdit")->setPlainText(QStringLiteral("ABC-42"));
    QVERIFY(why->isHidden());
    const QRectF drawn = item->boundingRect();
    // Counted after the content edit, so that the change of type alone accounts for the one
    // further step expected below.
    const int steps = stack->count();

    auto *type = child<QComboBox>("CodeTypeCB");
    // Has to be set before the change that triggers the warning. Qt Test also fails the test when
    // the announced message does not appear, so this checks that the warning is given.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot encode"));
    type->setCurrentIndex(type->findData(int(BarCode::EANX)));
    QCOMPARE(m_core->getBCParam(item).bartype, int(BarCode::EANX));
    QVERIFY(!why->isHidden());
    QCOMPARE(why->text(), m_core->getCodeError(item));
    QVERIFY(why->text().contains(QStringLiteral("ABC-42")));
    // Still there to be seen, chosen and mended: a frame about the size it had.
    QVERIFY(item->boundingRect().width() > drawn.width() / 4);
    QVERIFY(item->boundingRect().height() > drawn.height() / 4);
    QCOMPARE(stack->count(), steps + 1);

    // The bar is not told to select again: after undo and redo the label and the type list must
    // follow the record on their own.
    stack->undo();
    QCOMPARE(m_core->getBCParam(item).bartype, int(BarCode::CODE128));
    QCOMPARE(m_core->getBCParam(item).text, QStringLiteral("ABC-42"));
    QVERIFY(m_core->getCodeError(item).isEmpty());
    QCOMPARE(item->boundingRect(), drawn);
    QVERIFY(why->isHidden());
    QCOMPARE(type->currentData().toInt(), int(BarCode::CODE128));
    stack->redo();
    QCOMPARE(m_core->getBCParam(item).bartype, int(BarCode::EANX));
    QVERIFY(!why->isHidden());
}

void TestObjPrivatePropertyBar::qrCodeStaysReadableAfterEachPageEdit_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("content");
    // Only the content row types something new. The other three change the symbol around the text
    // that add(10) put in, so "hello" must still be read.
    for (const char *edit : {"content", "level", "version", "caption"})
        QTest::newRow(edit) << QString::fromLatin1(edit) << (QLatin1String(edit) == "content" ? "Varnex 42" : "hello");
}

// What the job marks after each edit of the 2-D code page, read by an independent decoder.
void TestObjPrivatePropertyBar::qrCodeStaysReadableAfterEachPageEdit()
{
#ifdef HAVE_ZXING
    QFETCH(QString, edit);
    QFETCH(QString, content);
    // The mark job is generated from the device parameters, so they are set before the edit and
    // the job.
    m_core->setGlobaDevParam({{"$130", 100}, {"$CF07", 1}, {"$CF08", 1}, {"$L101", 5000}, {"$L105", 100}});
    QGraphicsItem *item = add(10);
    select(item);
    m_bar->getObjTypeToShow(10);
    if (edit == QLatin1String("content"))
        child<QTextEdit>("CodeTextEdit")->setPlainText(content);
    else if (edit == QLatin1String("level"))
        child<QComboBox>("CodeLevelCB")->setCurrentIndex(3);
    else if (edit == QLatin1String("version"))
        child<QComboBox>("CodeVersionCB")->setCurrentIndex(3);
    else
        child<QCheckBox>("ShowTextCB")->setChecked(true);
    const MarkedCodeReader::Reading r = MarkedCodeReader::readGenerated(m_core, {item});
    // Checked first, so that a job without strokes is told apart from one whose code cannot be
    // read.
    QVERIFY(r.strokes > 0);
    QVERIFY2(r.code.valid, "the marked code does not read");
    QCOMPARE(r.code.text, content);
#else
    QSKIP("ZXing is not installed");
#endif
}

// With nothing selected the pages keep showing the last object's values and their widgets still
// work. An edit then must not reach the object that was selected before, so its whole record is
// compared.
void TestObjPrivatePropertyBar::editsWithNothingSelectedWriteNothing()
{
    QGraphicsItem *text = add(9);
    select(text);
    const QString before = dump(m_core->getTextParam(text));
    select(nullptr);
    child<QComboBox>("FontSizeComboBox")->setEditText(QStringLiteral("42"));
    child<QTextEdit>("textEdit")->setPlainText(QStringLiteral("changed"));
    child<QCheckBox>("CircularTextCheckBox")->setChecked(true);
    child<QComboBox>("CodeTypeCB")->setCurrentIndex(0);
    QCOMPARE(dump(m_core->getTextParam(text)), before);
}

void TestObjPrivatePropertyBar::contrastIsWrittenOnceOnRelease()
{
    QGraphicsItem *item = add(12);
    QVERIFY(item);
    select(item);
    auto *slider = child<QSlider>("alphaSlider");
    auto *field = child<QLineEdit>("alphaLineEdit");
    QCOMPARE(slider->value(), 100);
    QCOMPARE(field->text(), QStringLiteral("100"));

    // setValue() does not emit sliderPressed or sliderReleased, so the two ends of a drag are
    // signalled by hand around it.
    emit slider->sliderPressed();
    slider->setValue(120);
    slider->setValue(150);
    QCOMPARE(field->text(), QStringLiteral("150"));
    // During the drag the number follows the slider but the record keeps its old contrast. The
    // final 150 is written on release as 150 / 100 = 1.5, so the image is not set again for every
    // position passed.
    QCOMPARE(m_core->getImgParam(item).constrast, 1.0);
    emit slider->sliderReleased();
    QCOMPARE(m_core->getImgParam(item).constrast, 1.5);

    // Out-of-range typing is clamped and shown clamped.
    auto *brightness = child<QLineEdit>("deltaLineEdit");
    brightness->setText(QStringLiteral("250"));
    emit brightness->editingFinished();
    QCOMPARE(brightness->text(), QStringLiteral("200"));
    QCOMPARE(m_core->getImgParam(item).brightness, 100);
}

void TestObjPrivatePropertyBar::stepDepthFollowsTheDeviceStepSize_data()
{
    QTest::addColumn<double>("m201");
    QTest::addColumn<double>("m207");
    QTest::addColumn<int>("stepDeep");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    // The depth in millimetres is stored as pulses, depth * $M207 / $M201: 0.1 * 1000 / 5 = 20,
    // and with 3200 it is 64. The display goes the other way, 20 * 5 / 1000 = 0.1. When either
    // value is 0 no conversion is possible, and the field shows 0 and stores 0.
    QTest::newRow("5 per 1000") << 5.0 << 1000.0 << 20 << "0.1" << "0.1" << 20;
    QTest::newRow("5 per 3200") << 5.0 << 3200.0 << 0 << "0" << "0.1" << 64;
    QTest::newRow("no step size") << 5.0 << 0.0 << 20 << "0" << "0.3" << 0;
    QTest::newRow("no lead") << 0.0 << 3200.0 << 20 << "0" << "0.3" << 0;
    // A depth of -1 mm was stored as -640 pulses and reached the board as a Z move of 2^31.
    QTest::newRow("negative depth") << 5.0 << 3200.0 << 64 << "0.1" << "-1" << 0;
    QTest::newRow("no number") << 5.0 << 3200.0 << 64 << "0.1" << "x" << 64;
}

void TestObjPrivatePropertyBar::stepDepthFollowsTheDeviceStepSize()
{
    QFETCH(double, m201);
    QFETCH(double, m207);
    QFETCH(int, stepDeep);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    // The parameters must be in place before the selection, as the page needs them to turn the
    // stored pulses into the depth it shows.
    CommonApi::GlobaDevParam.insert(QStringLiteral("$M201"), m201);
    CommonApi::GlobaDevParam.insert(QStringLiteral("$M207"), m207);
    QGraphicsItem *item = add(12);
    s_imageParam p = m_core->getImgParam(item);
    p.stepDeep = stepDeep;
    m_core->setImgParam(item, p);
    select(item);
    auto *field = child<QLineEdit>("lineEdit_StepNumber");
    QCOMPARE(field->text(), shown);
    field->setText(typed);
    emit field->editingFinished();
    QCOMPARE(m_core->getImgParam(item).stepDeep, stored);
}

// Layering a bitmap in its default dot mode only stored the flag: the job stayed one dithered pass.
void TestObjPrivatePropertyBar::layeringEngravesTheBitmapAsGreyRelief()
{
    using Dec = DeviceWordDecoder;
    // The grey value rises from 0 in the first column to 63 * 4 = 252 in the last, so different
    // parts of the picture need different numbers of layers.
    QImage ramp(64, 32, QImage::Format_RGB32);
    for (int x = 0; x < ramp.width(); ++x)
        for (int y = 0; y < ramp.height(); ++y)
            ramp.setPixel(x, y, qRgb(x * 4, x * 4, x * 4));
    const QString file = TestEnvironment::root() + QStringLiteral("/ramp.png");
    QVERIFY(ramp.save(file));
    const QMap<QString, QVariant> device{{"$130", 100}, {"$CF07", 1}, {"$CF08", 1}, {"$L101", 5000},
                                         {"$L105", 100}, {"$M201", 5}, {"$M207", 3200}};
    // The values go both to the global map, from which the page converts the depth, and to the
    // facade that generates the job.
    CommonApi::GlobaDevParam = device;
    m_core->setGlobaDevParam(device);
    // add(12) would load the plain grey picture, so this test adds its own file and catches the
    // shape with its own spy.
    QSignalSpy added(m_core, &Gravcore::itemAdded);
    m_core->addImgToScene(file);
    QVERIFY(!added.isEmpty());
    auto *item = added.last().value(0).value<QGraphicsItem *>();
    fillParam fill = m_core->getItemPropety(item).fill;
    // Pattern 3, a line distance of 9 and filling switched on all differ from what layering sets,
    // so each rewritten value can be seen below.
    fill.index = 3;
    fill.enableFill = true;
    fill.dist = 9;
    m_core->setFillParam(item, fill, true, 1);
    s_imageParam ip = m_core->getImgParam(item);
    ip.imgMode = 1;
    ip.laminationSize = 16;
    m_core->setImgParam(item, ip);
    select(item);
    auto *depth = child<QLineEdit>("lineEdit_StepNumber");
    depth->setText(QStringLiteral("0.1"));
    emit depth->editingFinished();
    // The reference case: a depth alone, without layering, puts no Z step into the job.
    QVERIFY(Dec::ofKind(markJobEntries(m_core, item), Dec::Kind::ZStep).isEmpty());

    QSignalSpy modes(m_bar.get(), &ObjPrivatePropertyBar::sendModeChanged);
    auto *layering = child<QCheckBox>("EnableLayeringCheckBox");
    layering->setChecked(true);
    QCOMPARE(m_core->getImgParam(item).bLamination, true);
    QCOMPARE(m_core->getImgParam(item).imgMode, 0);
    QCOMPARE(child<QComboBox>("ImgModeComboBox")->currentIndex(), 0);
    QVERIFY(!modes.isEmpty());
    QCOMPARE(modes.first().first().toBool(), true);
    QCOMPARE(layering->text(), QStringLiteral("启用"));
    QVERIFY(!child<QComboBox>("comboBox_layeringCount")->isHidden());
    // Grey mode offers two scans: the optimised pattern falls back to one-way, scan settings rewritten.
    QCOMPARE(child<QComboBox>("FillModeComboBox")->count(), 2);
    const fillParam scan = m_core->getItemPropety(item).fill;
    QCOMPARE(scan.index, 0);
    QCOMPARE(scan.dist, 2.0f);
    QCOMPARE(scan.enableFill, false);
    QCOMPARE(scan.enableOutline, true);

    const QList<Dec::Entry> z = Dec::ofKind(markJobEntries(m_core, item), Dec::Kind::ZStep);
    QVERIFY(z.size() >= 3);
    // The low 32 bits hold the pulses, with the top bit set on the way to the next layer. The
    // depth of 0.1 typed above is 0.1 * 3200 / 5 = 64 pulses. The last step has that bit clear and
    // covers all the steps before it: with five entries it is 4 * 64 = 256, which brings the axis
    // back to where it began.
    QCOMPARE(z.first().payload & 0xFFFFFFFFu, quint64(64) | 0x80000000u);
    QCOMPARE(z.last().payload & 0xFFFFFFFFu, quint64(64) * quint64(z.size() - 1));

    modes.clear();
    // Switching layering off does not bring the dot mode back: the bitmap stays in grey mode, and
    // the signal is sent once.
    layering->setChecked(false);
    QCOMPARE(m_core->getImgParam(item).bLamination, false);
    QCOMPARE(m_core->getImgParam(item).imgMode, 0);
    QCOMPARE(modes.size(), 1);
    QCOMPARE(modes.first().first().toBool(), false);
    QCOMPARE(layering->text(), QStringLiteral("禁用"));
    QVERIFY(child<QComboBox>("comboBox_layeringCount")->isHidden());
}

void TestObjPrivatePropertyBar::imageModeKeepsOnlyThePatternsItOffers_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("patterns");
    QTest::addColumn<int>("stored");
    // Grey and dot mode offer two patterns, black and white offers five. A stored pattern is kept
    // when its number is below that count and otherwise becomes 0: pattern 3 of two falls back to
    // 0, while pattern 4 of five stays.
    QTest::newRow("grey drops optimised two-way") << 3 << 0 << 2 << 0;
    QTest::newRow("dots drop bow") << 2 << 1 << 2 << 0;
    QTest::newRow("grey keeps two-way") << 1 << 0 << 2 << 1;
    QTest::newRow("black and white keeps bow") << 4 << 2 << 5 << 4;
}

void TestObjPrivatePropertyBar::imageModeKeepsOnlyThePatternsItOffers()
{
    QFETCH(int, pattern);
    QFETCH(int, chosen);
    QFETCH(int, patterns);
    QFETCH(int, stored);
    QGraphicsItem *item = add(12);
    fillParam fill = m_core->getItemPropety(item).fill;
    fill.index = pattern;
    m_core->setFillParam(item, fill, true, 1);
    s_imageParam ip = m_core->getImgParam(item);
    // Starts from mode 3, which no row chooses. Every choice is then a real change of index,
    // without which the box would emit nothing.
    ip.imgMode = 3;
    m_core->setImgParam(item, ip);
    select(item);
    child<QComboBox>("ImgModeComboBox")->setCurrentIndex(chosen);
    QCOMPARE(m_core->getImgParam(item).imgMode, chosen);
    QCOMPARE(child<QComboBox>("FillModeComboBox")->count(), patterns);
    QCOMPARE(child<QComboBox>("FillModeComboBox")->currentIndex(), stored);
    QCOMPARE(m_core->getItemPropety(item).fill.index, stored);
}

void TestObjPrivatePropertyBar::layerCountsKeepTheirValueForNoNumber_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    // The number of passes is raised to at least 1, so 0 is stored as 1. Text that is no number
    // leaves the earlier 5 in place, for the passes and for the angle.
    QTest::newRow("passes 0") << "lineEdit_LaMination_Times" << "0" << 1;
    QTest::newRow("passes 1") << "lineEdit_LaMination_Times" << "1" << 1;
    QTest::newRow("passes 3") << "lineEdit_LaMination_Times" << "3" << 3;
    QTest::newRow("passes x") << "lineEdit_LaMination_Times" << "x" << 5;
    QTest::newRow("angle 15") << "lineEdit_StepAngle" << "15" << 15;
    QTest::newRow("angle x") << "lineEdit_StepAngle" << "x" << 5;
}

void TestObjPrivatePropertyBar::layerCountsKeepTheirValueForNoNumber()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QGraphicsItem *item = add(12);
    s_imageParam ip = m_core->getImgParam(item);
    ip.laminationTimes = 5;
    ip.stepAngle = 5;
    m_core->setImgParam(item, ip);
    select(item);
    // Setting the text is enough here, as these two fields are stored on a change of text and do
    // not wait for the end of editing as the depth field does.
    m_bar->findChild<QLineEdit *>(field)->setText(typed);
    const s_imageParam after = m_core->getImgParam(item);
    QCOMPARE(field.endsWith(QLatin1String("Times")) ? after.laminationTimes : after.stepAngle, stored);
}

void TestObjPrivatePropertyBar::rollerMarkingStoresTheAtkinsonMode()
{
    QGraphicsItem *item = add(12);
    s_imageParam p = m_core->getImgParam(item);
    p.imgMode = 3;
    m_core->setImgParam(item, p);
    select(item);
    auto *modes = child<QComboBox>("ImgModeComboBox");
    QCOMPARE(modes->currentText(), QStringLiteral("网点(Floyd)"));

    // The bar looks at the global marking mode when a bitmap is selected, so the shape is selected
    // again to make the change take effect.
    mode = QStringLiteral("滚轴标刻");
    select(item);
    QCOMPARE(modes->count(), 1);
    QCOMPARE(modes->currentText(), QStringLiteral("网点(Atkinson)"));
    // The stored number is not the position in the list: the one remaining entry stands at
    // position 0 but means mode 1. The selection itself writes it, because mode 3 is no longer on
    // offer.
    QCOMPARE(m_core->getImgParam(item).imgMode, 1);
}

QLineEdit *TestObjPrivatePropertyBar::delayShown(QGraphicsItem *delay)
{
    // Callers start from a page known to show 250, so a result of 250 later means that the input
    // was refused.
    select(delay);
    if (!m_bar->getObjTypeToShow(15))
        return nullptr;
    auto *field = child<QLineEdit>("DelayTimeLineEdit");
    return field && field->text() == QLatin1String("250") ? field : nullptr;
}

void TestObjPrivatePropertyBar::delayIsKeptInRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<quint32>("stored");
    QTest::newRow("plain") << "1500" << 1500u;
    // Rounded as the field rounds it when left.
    QTest::newRow("fraction rounded") << "12.7" << 13u;
    // A day is 24 * 60 * 60 * 1000 = 86400000 ms. This is the largest delay taken, and one more is
    // refused as a whole and not cut down to the limit.
    QTest::newRow("a day") << "86400000" << 86400000u;
    // Each of these once set 0 or the 31-bit top: the delay stays as it was.
    QTest::newRow("negative") << "-5" << 250u;
    QTest::newRow("past a day") << "86400001" << 250u;
    QTest::newRow("beyond 31 bits") << "99999999999" << 250u;
    QTest::newRow("no number") << "abc" << 250u;
    QTest::newRow("cleared") << "" << 250u;
}

void TestObjPrivatePropertyBar::delayIsKeptInRange()
{
    QFETCH(QString, typed);
    QFETCH(quint32, stored);
    QGraphicsItem *item = add(15);
    QVERIFY(item);
    QLineEdit *field = delayShown(item);
    QVERIFY(field);
    // Emitting the signal directly takes the text past the field's validator, so this tests the
    // range check of the handler itself.
    emit field->textEdited(typed);
    QCOMPARE(m_core->getDelay(item), stored);
    // Typed, only a whole number of milliseconds up to a day gets into the field.
    int at = 0;
    QString text = typed;
    // The validator is asked separately, since it decides what can be typed at all. validate() may
    // change its arguments, which is why text is a copy.
    const bool whole = field->validator()->validate(text, at) == QValidator::Acceptable;
    // A stored value other than 250 means that the handler took the text. The validator must
    // accept the same texts except those with a decimal point: 12.7 is rounded to 13 by the
    // handler, but it is not a whole number.
    QCOMPARE(whole, stored != 250u && !typed.contains(QLatin1Char('.')));
}

void TestObjPrivatePropertyBar::delayFieldShowsTheDelayInForceWhenLeft_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<quint32>("stored");
    QTest::newRow("plain") << "1500" << 1500u;
    // Left showing 251 while 250 was in force, and empty while the delay stayed 250.
    QTest::newRow("decimal") << QStringLiteral("250") + DecimalInput::separator() + QLatin1Char('6') << 251u;
    QTest::newRow("cleared") << "" << 250u;
    // The last digit is refused as typed: the day's top is not passed.
    QTest::newRow("past a day") << "86400001" << 8640000u;
}

// Typed key by key as the operator types, then left: the field shows the delay the shape holds.
void TestObjPrivatePropertyBar::delayFieldShowsTheDelayInForceWhenLeft()
{
    QFETCH(QString, typed);
    QFETCH(quint32, stored);
    QGraphicsItem *item = add(15);
    QVERIFY(item);
    QLineEdit *field = delayShown(item);
    QVERIFY(field);
    // Selecting all and deleting by key empties the field the way an operator would, so the
    // field's own handling of typed input runs from the start.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, typed);
    // The event is sent straight to the field, so the test does not depend on its window being
    // active or having the focus.
    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &left);
    QCOMPARE(m_core->getDelay(item), stored);
    QCOMPARE(field->text(), QString::number(stored));
}

void TestObjPrivatePropertyBar::hideButtonTogglesAndSavesTheState()
{
    // The bar takes its folded or unfolded state from this global when it is built, so it is set
    // first and the bar from init() is replaced.
    autoPopupPrivateWidget = true;
    m_bar = std::make_unique<ObjPrivatePropertyBar>();
    m_bar->resize(300, 600);
    auto *pages = child<QStackedWidget>("stackedWidget");
    auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    child<QPushButton>("HideBtn")->click();
    QVERIFY(pages->isHidden());
    QCOMPARE(settings->Get(QStringLiteral("System"), QStringLiteral("autoPopupPrivateWidget")).toBool(), false);
    // Folding must not lose the width: the bar still reports 300 while its pages are hidden, and
    // the second click brings it back to exactly that.
    QCOMPARE(m_bar->getObjPrivateBarWidth(), 300);
    child<QPushButton>("HideBtn")->click();
    QVERIFY(!pages->isHidden());
    QCOMPARE(settings->Get(QStringLiteral("System"), QStringLiteral("autoPopupPrivateWidget")).toBool(), true);
    QCOMPARE(m_bar->width(), 300);
}

void TestObjPrivatePropertyBar::lowBarScrollsToTheLowestFieldOfItsPage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("lowest");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("text with its element list") << 9 << "AdvancedBtn" << true;
    // Shown after the tall text page: a short page must not scroll as far as the tallest.
    QTest::newRow("delay after the text page") << 15 << "DelayTimeLineEdit" << false;
}

void TestObjPrivatePropertyBar::lowBarScrollsToTheLowestFieldOfItsPage()
{
    QFETCH(int, kind);
    QFETCH(QString, lowest);
    QFETCH(bool, scrolls);
    autoPopupPrivateWidget = true;
    m_bar = std::make_unique<ObjPrivatePropertyBar>();
    // A height of 420 is too low for the text page with its element list open, but enough for the
    // short delay page.
    m_bar->resize(300, 420);
    m_bar->show();
    QGraphicsItem *text = add(9);
    QVERIFY(text);
    select(text);
    QVERIFY(m_bar->getObjTypeToShow(9));
    // The list is opened in every row, so that the delay row is reached from the tallest state of
    // the text page.
    child<QCheckBox>("EnableTextCheckBox")->setChecked(true);
    if (kind != 9) {
        QGraphicsItem *item = add(kind);
        QVERIFY(item);
        select(item);
        QVERIFY(m_bar->getObjTypeToShow(kind));
    }
    auto *area = child<QScrollArea>("pageScroll");
    // The text page's own element list (the code page has one too).
    QWidget *page = kind == 9 ? static_cast<QWidget *>(m_bar->textVariableList()) : m_bar.get();
    auto *field = page->findChild<QWidget *>(lowest);
    QVERIFY(field);
    // Layout and visibility settle in the event loop after show(), so both conditions are polled
    // and not tested once.
    QTRY_VERIFY(field->isVisible());
    QTRY_COMPARE(area->verticalScrollBar()->maximum() > 0, scrolls);
    QVERIFY(m_bar->rect().contains(area->geometry()));
    area->ensureWidgetVisible(field, 0, 0);
    // The field's rectangle in the coordinates of the visible part of the page. After scrolling it
    // must lie wholly inside, as a field cut at its lower edge could not be used properly.
    const QRect shown(field->mapTo(area->viewport(), QPoint()), field->size());
    QVERIFY2(area->viewport()->rect().contains(shown), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(lowest).arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
}

void TestObjPrivatePropertyBar::boardFinishRefreshesTheShownText_data()
{
    QTest::addColumn<bool>("autoUpdateOn");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("refreshed");
    // The line is compared with exact case, so "mark finish" leaves the page alone.
    QTest::newRow("finish with auto update") << true << "Mark Finish" << true;
    QTest::newRow("auto update off") << false << "Mark Finish" << false;
    QTest::newRow("lower case") << true << "mark finish" << false;
}

void TestObjPrivatePropertyBar::boardFinishRefreshesTheShownText()
{
    QFETCH(bool, autoUpdateOn);
    QFETCH(QString, line);
    QFETCH(bool, refreshed);
    // A global that outlives the test. It is put back before the comparison, because a failing
    // QCOMPARE leaves the function at once.
    const bool saved = autoUpdate;
    autoUpdate = autoUpdateOn;
    QGraphicsItem *item = add(9);
    select(item);
    // The record changes behind the page's back, as a serial number does after marking.
    s_textParam p = m_core->getTextParam(item);
    p.text = QStringLiteral("0044");
    m_core->setTextParam(item, p);
    // Stands in for a line received from the board. The page reacts within the emit, so nothing
    // has to be waited for.
    emit m_net->readTelnet(line);
    autoUpdate = saved;
    QCOMPARE(child<QTextEdit>("textEdit")->toPlainText(), refreshed ? QStringLiteral("0044") : QStringLiteral("Varnex"));
}

void TestObjPrivatePropertyBar::repeatedScalingDoesNotCompound()
{
    auto *button = child<QPushButton>("pushButton");
    const int base = button->property("baseMinHeight").toInt();
    QCOMPARE(base, 31);
    // The factor is applied to the height recorded in baseMinHeight and not to the present one.
    // Scaling twice by 2 therefore gives 31 * 2 = 62 both times, where a compounding scale would
    // reach 124.
    m_bar->applyScale(2.0);
    m_bar->applyScale(2.0);
    QCOMPARE(button->minimumHeight(), 62);
    m_bar->applyScale(1.0);
    QCOMPARE(button->minimumHeight(), 31);

    // The element dialog of the variable-text list scales from its own recorded sizes too.
    auto *ok = m_bar->textVariableList()->elementsWidget()->findChild<QPushButton *>(QStringLiteral("OKBtn"));
    QCOMPARE(ok->property("baseMinHeight").toInt(), 41);
    m_bar->applyScale(1.5);
    m_bar->applyScale(1.5);
    // 41 * 1.5 = 61.5 is cut to 61.
    QCOMPARE(ok->minimumHeight(), 61);
    m_bar->applyScale(1.0);
    QCOMPARE(ok->minimumHeight(), 41);
}

// A width of 0 or less is ignored both in the remembered width and on the widget, so the last good
// value of 320 stays in force.
void TestObjPrivatePropertyBar::barWidthIgnoresNonPositiveWidths()
{
    m_bar->updateObjPrivateBarWidth(320);
    m_bar->updateObjPrivateBarWidth(0);
    m_bar->updateObjPrivateBarWidth(-4);
    QCOMPARE(m_bar->getObjPrivateBarWidth(), 320);
    QCOMPARE(m_bar->width(), 320);
}

// At 1366 x 768 the text page's alignment, the bitmap page's fill modes and a text's two
// shapes files were cut in the longer languages: the bar keeps its width and squeezed them.
void TestObjPrivatePropertyBar::barWidensUntilItsBoxesHoldTheirItems()
{
    autoPopupPrivateWidget = true;
    m_bar = std::make_unique<ObjPrivatePropertyBar>(); // unfolded
    // The bar may grow to half the width of its parent, so it is given one of known size: 900
    // pixels allow up to 450. The guard below is declared later and therefore runs before the
    // canvas is destroyed.
    QWidget canvas;
    canvas.resize(900, 600);
    m_bar->setParent(&canvas);
    // The bar is the fixture's: the canvas must not delete it, whatever fails.
    const auto giveBack = qScopeGuard([this] { m_bar->setParent(nullptr); });
    const int design = m_bar->width();
    auto *alignment = child<QComboBox>("AlignmentComboBox");
    // Lengthened before the page is shown, so that showing it has to measure an item the design
    // width cannot hold.
    alignment->setItemText(0, QStringLiteral("Aligner le texte sur le bord gauche"));
    select(add(9));
    canvas.show();
    m_bar->show();
    m_bar->getObjTypeToShow(9);
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    QTRY_VERIFY(m_bar->width() > design);
    QVERIFY(alignment->width() >= ComboWidth::forItems(alignment));
    QVERIFY(m_bar->width() <= canvas.width() / 2);
    QCOMPARE(m_bar->getObjPrivateBarWidth(), m_bar->width());
    // Short items again: the page gives the room back.
    alignment->setItemText(0, QStringLiteral("Gauche"));
    // The boxes are measured when a page is shown, so the same page is asked for again after the
    // item has become short.
    m_bar->getObjTypeToShow(9);
    QTRY_COMPARE(m_bar->width(), design);
}

// A text without variable parts still has one fixed element in its rules, with kind 0. It must
// follow the typing, or the composition would later bring back the old text.
void TestObjPrivatePropertyBar::typingKeepsAPlainTextsElementInStep()
{
    QGraphicsItem *item = add(9);
    select(item);
    auto *edit = child<QTextEdit>("textEdit");
    edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(edit, QStringLiteral("7"));
    const s_textRule rules = m_core->getTextParam(item).rules;
    QCOMPARE(rules.textList.size(), 1);
    QCOMPARE(rules.textList.first(), (QMap<int, QString>{{0, QStringLiteral("Varnex7")}}));
}

// A content set by a program (a variable-text pick, a device reply: setPlainText runs the page's
// handler as typing does) or a list choice while a save was taking its document: the page wrote
// into the shape's own record before its setter let the save finish, and the file held the new
// values with the old layout. The file is the canvas as the save found it, and the edit is on the
// canvas after it, whole: the next save writes it.
void TestObjPrivatePropertyBar::editDuringASaveLandsAfterItsDocument_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("text content set by a program") << 9 << "textEdit" << QVariant(QStringLiteral("EDITED"));
    QTest::newRow("text style") << 9 << "TextStylesComboBox" << QVariant(1);
    QTest::newRow("2-D code content set by a program") << 10 << "CodeTextEdit" << QVariant(QStringLiteral("EDITED"));
    QTest::newRow("2-D code kind") << 10 << "CodeTypeCB" << QVariant(1);
    QTest::newRow("2-D code version") << 10 << "CodeVersionCB" << QVariant(4);
    QTest::newRow("2-D code level") << 10 << "CodeLevelCB" << QVariant(2);
    QTest::newRow("barcode content set by a program") << 11 << "CodeTextEdit" << QVariant(QStringLiteral("67890"));
}

void TestObjPrivatePropertyBar::editDuringASaveLandsAfterItsDocument()
{
    // Saves once to learn what the untouched canvas looks like, then starts a second save and
    // edits a shape while it runs. The second file must equal the first, and a third must differ.
    QFETCH(int, kind);
    QFETCH(QString, control);
    QFETCH(QVariant, value);
    // Shapes below the edited one are written before it.
    for (int i = 0; i < 3; ++i)
        QVERIFY(add(11));
    QGraphicsItem *item = add(kind);
    QVERIFY(item);
    select(item);
    QSignalSpy saved(m_core, &Gravcore::projectSaved);
    // Saves under the given name and returns the path, or an empty string when the save did not
    // start, did not finish in time or failed. The spy is cleared first, so first() is the result
    // of this save and not an earlier one.
    const auto save = [&](const QString &name) {
        const QString path = TestEnvironment::root() + QLatin1Char('/') + name;
        saved.clear();
        const bool started = m_core->saveProject(path, {});
        return started && saved.wait(60000) && saved.first().first().toBool() ? path : QString();
    };
    const QString beforePath = save(QStringLiteral("before-edit.pty"));
    QVERIFY(!beforePath.isEmpty());
    const QByteArray before = documentIn(beforePath);
    QVERIFY(!before.isEmpty());

    const QString path = TestEnvironment::root() + QStringLiteral("/during-edit.pty");
    saved.clear();
    QVERIFY(m_core->saveProject(path, {}));
    // The save has begun taking its document, shape by shape between turns of the event loop.
    QVERIFY(m_core->isProjectBusy());
    // The edit happens without turning the event loop in between, so the save cannot get ahead
    // before the handler runs.
    QWidget *widget = m_bar->findChild<QWidget *>(control);
    QVERIFY(widget);
    if (auto *edit = qobject_cast<QTextEdit *>(widget))
        edit->setPlainText(value.toString());
    else if (auto *box = qobject_cast<QComboBox *>(widget))
        box->setCurrentIndex(value.toInt());
    QVERIFY(saved.wait(60000));
    QVERIFY(saved.first().first().toBool());
    // A byte comparison works because saving the same canvas twice gives the same document. Any
    // trace of the edit, in the values or in the layout, makes them differ.
    QVERIFY2(documentIn(path) == before, "the file is not the canvas the save found");

    // Without this last save, an edit that was simply lost would pass the test.
    const QString afterPath = save(QStringLiteral("after-edit.pty"));
    QVERIFY(!afterPath.isEmpty());
    QVERIFY2(documentIn(afterPath) != before, "the edit never reached the shape");
}

void TestObjPrivatePropertyBar::elementAddedThroughTheDialogReachesShapeAndTextBox()
{
    QGraphicsItem *item = add(9);
    select(item);
    child<QCheckBox>("EnableTextCheckBox")->setChecked(true);
    VariableTextWidget *list = m_bar->textVariableList();
    QVERIFY(!list->isHidden());
    // click() returns while the dialog is still open, so the test can go on to operate its
    // buttons.
    list->findChild<QPushButton *>(QStringLiteral("AddBtn"))->click();
    TextElementsWidget *dialog = list->elementsWidget();
    QVERIFY(dialog->isVisible());
    dialog->findChild<QRadioButton *>(QStringLiteral("SerialNumberRBtn"))->click();
    dialog->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
    QVERIFY(!dialog->isVisible());

    const s_textParam p = m_core->getTextParam(item);
    // Kind 1 marks a serial number, and the 0 in serialList is its position among the elements.
    // Four digits give the text "0000" and an end value of 9999.
    QCOMPARE(p.rules.textList, (QList<QMap<int, QString>>{{{1, QStringLiteral("0000")}}}));
    QCOMPARE(p.rules.serialList.keys(), QList<int>{0});
    QCOMPARE(p.rules.serialList.value(0).end, 9999);
    QCOMPARE(child<QTextEdit>("textEdit")->toPlainText(), QStringLiteral("0000"));
    QCOMPARE(list->findChild<QListWidget *>(QStringLiteral("listWidget"))->count(), 1);

    // A fixed text after it: the composed preview reaches the box.
    list->findChild<QPushButton *>(QStringLiteral("AddBtn"))->click();
    // No element kind is chosen this time, as the dialog offers a fixed text to begin with.
    dialog->findChild<QLineEdit *>(QStringLiteral("TextLineEdit"))->setText(QStringLiteral("-A"));
    dialog->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
    QCOMPARE(child<QTextEdit>("textEdit")->toPlainText(), QStringLiteral("0000-A"));
    QCOMPARE(m_core->getTextParam(item).rules.textList.size(), 2);
}

void TestObjPrivatePropertyBar::variableTextListFollowsTheSwitch()
{
    QGraphicsItem *text = add(9);
    QGraphicsItem *code = add(10);
    // Only the text is given variable content. The code selected later must show its list closed,
    // so the switch has to come from each shape's own record and not carry over from the other
    // page.
    m_core->setVarText(text, true);
    select(text);
    QVERIFY(!m_bar->textVariableList()->isHidden());
    child<QCheckBox>("EnableTextCheckBox")->setChecked(false);
    QVERIFY(m_bar->textVariableList()->isHidden());
    select(code);
    QVERIFY(m_bar->codeVariableList()->isHidden());
    child<QCheckBox>("EnableTextCheckBox2")->setChecked(true);
    QVERIFY(!m_bar->codeVariableList()->isHidden());
    // With variable content the elements make up the text, so the box for typing it directly is
    // locked.
    QVERIFY(!child<QTextEdit>("CodeTextEdit")->isEnabled());
}

void TestObjPrivatePropertyBar::markingModeResetsTheBitmapFillLayer_data()
{
    QTest::addColumn<QString>("markingMode");
    QTest::addColumn<bool>("outline");
    QTest::newRow("flat") << QStringLiteral("平面标刻") << true;
    QTest::newRow("wide format") << QStringLiteral("扩幅标刻") << false;
}

void TestObjPrivatePropertyBar::markingModeResetsTheBitmapFillLayer()
{
    QFETCH(QString, markingMode);
    QFETCH(bool, outline);
    QGraphicsItem *item = add(12);
    fillParam fill = m_core->getItemPropety(item).fill;
    fill.type = 3;
    // Starts from the opposite of the expected value, and from a type other than 0, so both must
    // be written for the row to pass. The angle of 33 shows that the rest of the layer is left
    // alone.
    fill.enableOutline = !outline;
    fill.angle = 33;
    m_core->setFillParam(item, fill, true, 1);
    select(item);
    // Changed after the selection, so the page has not yet reacted to it. The call below is what
    // applies the new marking mode to the bitmap.
    mode = markingMode;
    m_bar->onHideImgFrame();
    const fillParam after = m_core->getItemPropety(item).fill;
    QCOMPARE(after.type, 0);
    QCOMPARE(after.enableOutline, outline);
    QCOMPARE(after.angle, 33.0);
}

void TestObjPrivatePropertyBar::configureHandsTheColourImageToTheColourWindow()
{
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(10, 10, 40, 40, Qt::red);
    painter.fillRect(70, 20, 40, 50, Qt::blue);
    // The painter has to let go of the picture before it is saved.
    painter.end();
    const QString file = TestEnvironment::root() + QStringLiteral("/colours.png");
    QVERIFY(picture.save(file));
    auto colours = std::make_unique<MarkColoursWidget>();
    ServiceManage::Register(colours.get(), QStringLiteral("MarkColoursWidget"));
    QGraphicsItem *image = m_core->addCImgToScene(file);
    QVERIFY(image);
    select(image);

    // Nothing happens for another kind of object.
    QGraphicsItem *text = add(9);
    select(text);
    child<QPushButton>("configurationBtn")->click();
    QVERIFY(!colours->isVisible());

    select(image);
    child<QLineEdit>("lineEdit_ColorBlendingDegree")->setText(QStringLiteral("6.5"));
    child<QPushButton>("configurationBtn")->click();
    QCOMPARE(colours->blendingDegree(), 6.5);
    QVERIFY(colours->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!colours->isExtracting(), 20000);
    // The red and the blue patch on white must give at least one contour each. The window is
    // already visible while it extracts, so the count is read after that has ended.
    QVERIFY(colours->contourCount() >= 2);
    colours->hide();
    ServiceManage::Delete(QStringLiteral("MarkColoursWidget"));
}

void TestObjPrivatePropertyBar::pageCaptionsFollowTheForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("item"); // -1: the widget's own text
    QTest::addColumn<QString>("text");
    QTest::newRow("invert") << "checkBox" << -1 << "图像反色";
    QTest::newRow("transparency") << "checkBox_bKeepTransparency" << -1 << "PNG透明区域不处理";
    QTest::newRow("vertical scan") << "AngleComboBox" << 0 << "竖向扫描";
    QTest::newRow("horizontal scan") << "AngleComboBox" << 1 << "横向扫描";
    QTest::newRow("layer count") << "label_89" << -1 << "分层数";
    QTest::newRow("to vector") << "pushButton" << -1 << "图片转矢量图";
    QTest::newRow("rounding") << "label_5" << -1 << "圆角程度";
}

void TestObjPrivatePropertyBar::pageCaptionsFollowTheForm()
{
    QFETCH(QString, name);
    QFETCH(int, item);
    QFETCH(QString, text);
    QWidget *w = m_bar->findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    if (item < 0)
        QCOMPARE(w->property("text").toString(), text);
    else
        QCOMPARE(qobject_cast<QComboBox *>(w)->itemText(item), text);
}

// The generated moc code is included after the class, because a class with Q_OBJECT defined in a
// source file has no header to be processed from.
VARNEX_TEST_MAIN(TestObjPrivatePropertyBar)
#include "tst_objprivatepropertybar.moc"
