/*
 * Drives the property bar against a real drawing core, checking which buttons it enables, what its
 * outline and array dialogs do to the scene and undo stack, how its row shrinks, and which focus
 * heights it sends. One core, view and undo stack serve the whole run, while each test row gets a
 * new project and a new bar. Shapes enter through the core, are selected by a helper that also
 * raises the selection signal, and the bar is then used through its buttons or methods. The
 * focusing tests also register a simulated board connection and a queue of drawn camera frames as
 * services, and these must be removed before the local objects behind them go away.
 */
#include "EventWait.h"
#include "BoardSimulator.h"
#include "CommonApi.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "LaserDotFrames.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "TopCommonWindows/ItemArrayDialog.h"
#include "TopCommonWindows/OutlineParamWidget.h"
#include "TopCommonWindows/TopPropertyBar.h"

#include <QApplication>
#include <QDialog>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

// Stands in for the vision window: hands out the frames a test queued, one per call.
class FrameSource : public QObject
{
    Q_OBJECT
public:
    // Both image methods take from this one queue, so whichever is called uses up a frame. An
    // empty queue yields a null QImage.
    QList<QImage> frames;
    // Counts camera openings, so a test can tell a measurement that was refused at the start from
    // one that ran.
    int opened = 0;
    Q_INVOKABLE void OpenCamera() { ++opened; }
    Q_INVOKABLE QImage ReturnOneFullImg() { return frames.isEmpty() ? QImage() : frames.takeFirst(); }
    Q_INVOKABLE QImage ReturnOneImg() { return frames.isEmpty() ? QImage() : frames.takeFirst(); }
};

class TestTopPropertyBar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonsFollowTheSelectedKind_data();
    void buttonsFollowTheSelectedKind();
    void outlineGoesToTheLightLayerOfItsShape_data();
    void outlineGoesToTheLightLayerOfItsShape();
    void outlineIgnoresShortListsAndEmptySelection();
    void outlineDialogEmitsItsChoicesAndLeavesNoPreview();
    void outlineDialogCancelAndCloseLeaveTheSceneAsItWas();
    void outlineDialogWithNothingSelectedEmitsNothing();
    void arrayDialogCancelLeavesTheShapeAndSaveIsOneUndoStep();
    void focusingSendsOnlyComputedHeights_data();
    void focusingSendsOnlyComputedHeights();
    void focusingNeedsTheCommandLink();
    void styleValuesFollowTheScreen_data();
    void styleValuesFollowTheScreen();
    void narrowRowKeepsEveryButtonOutOfTheOverflow_data();
    void narrowRowKeepsEveryButtonOutOfTheOverflow();

private:
    QGraphicsItem *added(const std::function<void()> &add);
    QGraphicsItem *polygon();
    void select(QGraphicsItem *item);
    QString states() const;
    int sceneItemCount() const;
    // Runs action while a modal dialog is expected; handle gets the dialog once it is shown.
    void whenModal(const std::function<void(QWidget *)> &handle);

    // The core and stack live for the whole run, so tests compare item and undo counts with a
    // value taken beforehand, not with zero.
    Gravcore *m_core = nullptr;
    QUndoStack *m_stack = nullptr;
    QGraphicsView *m_view = nullptr;
    // Rebuilt for every test row, which also drops any connection, style or dialog state that a
    // test changed.
    std::unique_ptr<TopPropertyBar> m_bar;
};

// Runs once, before the first init(), so both services are registered by the time a bar is
// constructed.
void TestTopPropertyBar::initTestCase()
{
    m_core = new Gravcore(this);
    m_view = m_core->CreateGraphicsView();
    m_stack = new QUndoStack(this);
    m_core->setUndoStack(m_stack);
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    ServiceManage::Register(new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this),
                            QStringLiteral("ConfigSettings"));
}

// QtTest calls this before every data row as well as every plain test, so no row sees shapes left
// by the one before.
void TestTopPropertyBar::init()
{
    m_core->newProject();
    m_bar = std::make_unique<TopPropertyBar>();
}

void TestTopPropertyBar::cleanup()
{
    m_bar.reset();
}

// Runs add and returns the item reported by the last itemAdded signal, or nullptr if none arrives
// within 5 seconds.
QGraphicsItem *TestTopPropertyBar::added(const std::function<void()> &add)
{
    // The spy must exist before add() runs, since a signal emitted during the call would otherwise
    // be missed. The wait is entered only when nothing has been caught yet.
    QSignalSpy spy(m_core, &Gravcore::itemAdded);
    add();
    if (spy.isEmpty())
        spy.wait(5000);
    return spy.isEmpty() ? nullptr : spy.last().first().value<QGraphicsItem *>();
}

QGraphicsItem *TestTopPropertyBar::polygon()
{
    QGraphicsItem *item = added([this] { m_core->addPolygonToScene(false, 4); });
    // The fixed 10 by 10 size is what the outline width check relies on.
    m_core->setItemWH(item, 10, 10);
    return item;
}

// Makes item the only selected one, or leaves nothing selected when it is null.
void TestTopPropertyBar::select(QGraphicsItem *item)
{
    m_core->setSelected(nullptr, false);
    if (item)
        item->setSelected(true);
    // Raised by hand so that listeners such as the bar refresh at once for the new selection,
    // including the empty one.
    emit m_core->itemSelected();
}

// Gives one digit per button in the order fill, array, outline, focus, with 1 for enabled. For
// example, "1101" means that only the outline button is disabled.
QString TestTopPropertyBar::states() const
{
    QString s;
    for (const char *name : {"FillBtn", "ArrayBtn", "OutlineBtn", "FocusBtn"})
        s += m_bar->findChild<QToolButton *>(QLatin1String(name))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// Counts everything in the graphics scene, so the outline dialog's temporary preview shows up here
// as one extra item.
int TestTopPropertyBar::sceneItemCount() const
{
    return m_view->scene()->items().size();
}

// Has to be called before the code that opens the dialog, because that code blocks until the
// dialog closes. The timer still fires inside the dialog's own event loop and passes the dialog to
// handle.
void TestTopPropertyBar::whenModal(const std::function<void(QWidget *)> &handle)
{
    auto *timer = new QTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [timer, handle] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // Stopped before handle runs, so a handler that spins the event loop cannot be entered
            // a second time. The timer serves one dialog only, so each expected dialog needs its
            // own call.
            timer->stop();
            timer->deleteLater();
            handle(modal);
        }
    });
    timer->start();
}

void TestTopPropertyBar::buttonsFollowTheSelectedKind_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("expected"); // fill, array, outline, focus
    QTest::newRow("nothing") << "none" << "0000";
    QTest::newRow("polygon") << "polygon" << "1111";
    QTest::newRow("polygon with 2 columns") << "polygon-array" << "1101";
    QTest::newRow("user group") << "group" << "0000";
    QTest::newRow("bitmap") << "image" << "0011";
    QTest::newRow("QR code") << "qr" << "1101";
    QTest::newRow("barcode") << "barcode" << "1101";
    QTest::newRow("TrueType text") << "text" << "1111";
    QTest::newRow("SHX text") << "text-shx" << "1101";
    QTest::newRow("TrueType text with 2 columns") << "text-array" << "1101";
}

void TestTopPropertyBar::buttonsFollowTheSelectedKind()
{
    QFETCH(QString, shape);
    QFETCH(QString, expected);
    QGraphicsItem *item = nullptr;
    // Turns a shape into an array of two columns and one row. The offsets are cleared so that none
    // from the earlier layout remain, and the read-back proves the core took the change before any
    // button is judged.
    const auto withColumns = [this](QGraphicsItem *i) {
        s_arrayParam a = m_core->getItemArrayParam(i);
        a.cols = 2;
        a.rows = 1;
        a.xOffset.clear();
        a.yOffset.clear();
        m_core->setItemArrayParam(i, a);
        QCOMPARE(m_core->getItemArrayParam(i).cols, 2);
    };
    if (shape.startsWith(QLatin1String("polygon"))) {
        item = polygon();
        if (shape.endsWith(QLatin1String("array")))
            withColumns(item);
    } else if (shape == QLatin1String("group")) {
        QGraphicsItem *a = polygon();
        QGraphicsItem *b = polygon();
        m_core->setSelected(nullptr, false);
        a->setSelected(true);
        b->setSelected(true);
        // Grouping replaces the two selected polygons with a single selected group, so the first
        // key of the selection is the item under test. The type check confirms that it really is a
        // group.
        m_core->sceneItemToGroup(true);
        item = m_core->selectedItems().firstKey();
        QCOMPARE(m_core->selectedItems().first().objType, 18);
    } else if (shape == QLatin1String("image")) {
        const QString path = TestEnvironment::root() + QStringLiteral("/dot.png");
        QImage img(20, 20, QImage::Format_RGB32);
        img.fill(Qt::black);
        QVERIFY(img.save(path));
        item = added([&] { m_core->addImgToScene(path); });
    } else if (shape == QLatin1String("qr")) {
        item = added([this] { m_core->addQRToScene(QStringLiteral("abc")); });
    } else if (shape == QLatin1String("barcode")) {
        item = added([this] { m_core->addBCToScene(QStringLiteral("12345")); });
    } else if (shape.startsWith(QLatin1String("text"))) {
        item = added([this] { m_core->addTextToScene(QStringLiteral("AB")); });
        if (shape == QLatin1String("text-shx")) {
            // The same text item is switched to type 0 for the SHX row. Its expected string
            // differs from the TrueType one only in the third digit, the outline button.
            s_textParam p = m_core->getTextParam(item);
            p.type = 0;
            m_core->setTextParam(item, p);
        }
        if (shape == QLatin1String("text-array"))
            withColumns(item);
    }
    // Only the "none" row may go on without an item. In the others a null here would quietly test
    // the empty selection instead.
    if (shape != QLatin1String("none"))
        QVERIFY(item);
    select(item);
    QCOMPARE(states(), expected);
    m_bar->show();
    // The focus button is enabled for some kinds yet stays hidden. The fill button is checked too
    // because children of a hidden window also report invisible, so without it the first check
    // could pass on a bar that never appeared.
    QVERIFY(!m_bar->findChild<QToolButton *>(QStringLiteral("FocusBtn"))->isVisible());
    QVERIFY(m_bar->findChild<QToolButton *>(QStringLiteral("FillBtn"))->isVisible());
}

void TestTopPropertyBar::outlineGoesToTheLightLayerOfItsShape_data()
{
    QTest::addColumn<int>("light");
    QTest::addColumn<int>("layer");
    QTest::addColumn<int>("outlineLight");
    QTest::newRow("blue light") << 0 << 259 << 0;
    QTest::newRow("red light") << 1 << 258 << 1;
    QTest::newRow("any other source counts as red") << 3 << 258 << 1;
}

// Calls the bar's slot directly with distance, corner, direction and spacing, then expects exactly
// one new item, which becomes the sole selection in place of its source shape.
void TestTopPropertyBar::outlineGoesToTheLightLayerOfItsShape()
{
    QFETCH(int, light);
    QFETCH(int, layer);
    QFETCH(int, outlineLight);
    QGraphicsItem *shape = polygon();
    MARK_PARAM m = m_core->getBaseParam(shape);
    m.light = light;
    m_core->setBaseParam(shape, m);
    select(shape);
    const int before = m_core->getGraphicsItems().size();
    QSignalSpy sent(m_bar.get(), &TopPropertyBar::sendOutObj);
    // Corner and direction arrive as doubles and are truncated.
    m_bar->setOutLine({1.0, 1.9, 1.9, 0.0});
    QCOMPARE(sent.size(), 1);
    QCOMPARE(m_core->getGraphicsItems().size(), before + 1);
    const auto selection = m_core->selectedItems();
    QCOMPARE(selection.size(), 1);
    QGraphicsItem *out = selection.firstKey();
    QVERIFY(out != shape);
    QCOMPARE(selection.first().layer, QString::number(layer));
    QCOMPARE(m_core->getBaseParam(out).light, outlineLight);
    // Rounded corners one millimetre outside a 10 mm square.
    QVERIFY(std::abs(selection.first().width - 12.0) < 0.05);
}

// Covers two separate reasons to refuse: a list with fewer than four values while a shape is
// selected, and a complete list while nothing is. Neither may add an item or emit the signal.
void TestTopPropertyBar::outlineIgnoresShortListsAndEmptySelection()
{
    QGraphicsItem *shape = polygon();
    QSignalSpy sent(m_bar.get(), &TopPropertyBar::sendOutObj);
    select(shape);
    const int before = m_core->getGraphicsItems().size();
    m_bar->setOutLine({1.0, 0.0, 1.0});
    m_bar->setOutLine({});
    select(nullptr);
    m_bar->setOutLine({1.0, 0.0, 1.0, 0.0});
    QCOMPARE(sent.size(), 0);
    QCOMPARE(m_core->getGraphicsItems().size(), before);
}

void TestTopPropertyBar::outlineDialogEmitsItsChoicesAndLeavesNoPreview()
{
    QGraphicsItem *shape = polygon();
    select(shape);
    const int before = sceneItemCount();
    OutlineParamWidget *dialog = m_bar->outlineWidget();
    QSignalSpy emitted(dialog, &OutlineParamWidget::sendOutLineParam);
    m_bar->findChild<QToolButton *>(QStringLiteral("OutlineBtn"))->click();
    QVERIFY(dialog->isVisible());
    // The preview is there as soon as the dialog opens, before any choice is made, which accounts
    // for the one extra scene item.
    QVERIFY(dialog->previewItem());
    QCOMPARE(sceneItemCount(), before + 1);
    auto *spacing = dialog->findChild<QLineEdit *>(QStringLiteral("OffsetLineEdit"));
    QCOMPARE(spacing->text(), QStringLiteral("0"));
    QVERIFY(!spacing->isEnabled());

    QLineEdit *distance = dialog->findChild<QLineEdit *>(QStringLiteral("IOBorderLineEdit"));
    // The whole text is selected so that typing replaces the preset distance instead of adding to
    // it.
    distance->selectAll();
    QTest::keyClicks(distance, QStringLiteral("2.5"));
    dialog->findChild<QRadioButton *>(QStringLiteral("RoundedAngleRB"))->click();
    QCOMPARE(sceneItemCount(), before + 1); // each change replaces the one preview
    // With the bar listening, OK also creates the real outline: disconnect to see the scene alone.
    disconnect(dialog, &OutlineParamWidget::sendOutLineParam, m_bar.get(), nullptr);
    dialog->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
    QCOMPARE(emitted.size(), 1);
    // The list holds distance, corner, direction and spacing: 2.5 as typed, 1 for rounded corners,
    // 1 for the untouched direction and 0 for the disabled spacing.
    QCOMPARE(emitted.first().first().value<QList<double>>(), (QList<double>{2.5, 1, 1, 0}));
    QCOMPARE(sceneItemCount(), before);
    QVERIFY(!dialog->isVisible());

    // Outer double with a typed spacing.
    m_bar->findChild<QToolButton *>(QStringLiteral("OutlineBtn"))->click();
    dialog->findChild<QRadioButton *>(QStringLiteral("ExternalDoubleRB_2"))->click();
    QVERIFY(spacing->isEnabled());
    // Nothing is selected first, so the accepted keys are added to the preset "0": the sign is
    // refused, ".5" gives "0.5", and the "x" is refused.
    QTest::keyClicks(spacing, QStringLiteral("-.5x")); // the validator keeps the sign and letters out
    QCOMPARE(spacing->text(), QStringLiteral("0.5"));
    dialog->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
    QCOMPARE(emitted.size(), 2);
    QCOMPARE(emitted.last().first().value<QList<double>>(), (QList<double>{1, 0, 3, 0.5}));
    QCOMPARE(sceneItemCount(), before);
}

// Checks both ways out without OK, the Cancel button and closing the window. Each must remove the
// preview and emit nothing.
void TestTopPropertyBar::outlineDialogCancelAndCloseLeaveTheSceneAsItWas()
{
    QGraphicsItem *shape = polygon();
    select(shape);
    const int before = sceneItemCount();
    OutlineParamWidget *dialog = m_bar->outlineWidget();
    QSignalSpy emitted(dialog, &OutlineParamWidget::sendOutLineParam);
    m_bar->findChild<QToolButton *>(QStringLiteral("OutlineBtn"))->click();
    dialog->findChild<QRadioButton *>(QStringLiteral("RightAngleRB"))->click();
    QCOMPARE(sceneItemCount(), before + 1);
    dialog->findChild<QPushButton *>(QStringLiteral("CancelBtn"))->click();
    QCOMPARE(sceneItemCount(), before);

    m_bar->findChild<QToolButton *>(QStringLiteral("OutlineBtn"))->click();
    QCOMPARE(sceneItemCount(), before + 1);
    dialog->close();
    QCOMPARE(sceneItemCount(), before);
    QCOMPARE(emitted.size(), 0);
}

void TestTopPropertyBar::outlineDialogWithNothingSelectedEmitsNothing()
{
    select(nullptr);
    OutlineParamWidget *dialog = m_bar->outlineWidget();
    QSignalSpy emitted(dialog, &OutlineParamWidget::sendOutLineParam);
    // Called directly because the outline button is disabled when nothing is selected, and click()
    // on a disabled button does nothing.
    m_bar->showOutlineWidget();
    QVERIFY(!dialog->isVisible());
    // Goes around the bar, which declined to show the dialog, to prove that OK on its own also
    // emits nothing without a selection.
    dialog->initWidget();
    dialog->findChild<QPushButton *>(QStringLiteral("OKBtn"))->click();
    QCOMPARE(emitted.size(), 0);
}

void TestTopPropertyBar::arrayDialogCancelLeavesTheShapeAndSaveIsOneUndoStep()
{
    QGraphicsItem *shape = polygon();
    select(shape);
    const int steps = m_stack->count();

    whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<ItemArrayDialog *>(modal);
        QVERIFY(dialog);
        dialog->findChild<QSpinBox *>(QStringLiteral("spinBox_ArrayCol"))->setValue(3);
        dialog->close();
    });
    // Blocks until the handler above has closed the dialog, so the checks that follow see the
    // final state. The 3 entered there must be dropped, leaving one column and no new undo entry.
    m_bar->setArray();
    QCOMPARE(m_core->getItemArrayParam(shape).cols, 1);
    QCOMPARE(m_stack->count(), steps);

    whenModal([](QWidget *modal) {
        auto *dialog = qobject_cast<ItemArrayDialog *>(modal);
        QVERIFY(dialog);
        dialog->findChild<QSpinBox *>(QStringLiteral("spinBox_ArrayCol"))->setValue(3);
        dialog->findChild<QPushButton *>(QStringLiteral("SaveBtn"))->click();
    });
    m_bar->findChild<QToolButton *>(QStringLiteral("ArrayBtn"))->click();
    QCOMPARE(m_core->getItemArrayParam(shape).cols, 3);
    // A single undo has to bring the columns from 3 back to 1. If saving had been split over
    // several steps, one undo would not be enough.
    m_stack->undo();
    QCOMPARE(m_core->getItemArrayParam(shape).cols, 1);
}

void TestTopPropertyBar::styleValuesFollowTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QList<int>>("values");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QList<int>{6, 15, 10, 3, 1};
    QTest::newRow("3840x2160") << QSize(3840, 2160) << QList<int>{12, 30, 20, 6, 2};
    // The values scale with the width here: 1280 / 1920 is 2/3, so 15 becomes 10, 10 becomes 6.67
    // and rounds to 7, and 1 becomes 0.67 and rounds to 1. The height ratio of 0.74 would have
    // given 11 instead of 10.
    QTest::newRow("1280x800") << QSize(1280, 800) << QList<int>{4, 10, 7, 2, 1};
}

void TestTopPropertyBar::styleValuesFollowTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QList<int>, values);
    QCOMPARE(TopPropertyBar::styleValues(screen.width(), screen.height()), values);
    m_bar->applyScale(1.0);
    QCOMPARE(m_bar->iconSize(), QSize(40, 14));
}

void TestTopPropertyBar::narrowRowKeepsEveryButtonOutOfTheOverflow_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("smallerFont");
    QTest::addColumn<bool>("picturesOnly");
    QTest::newRow("room for the full style") << 0 << false << false;
    QTest::newRow("a pixel short: tighter margins") << 1 << false << false;
    QTest::newRow("shorter than tight margins give: a smaller font") << 2 << true << false;
    // Narrower still, the last buttons fell behind an overflow that cannot open in the window's bar.
    QTest::newRow("shorter than the smallest font gives: pictures alone") << 3 << true << true;
}

// Measures the width the bar asks for in each of its styles, then offers it a width chosen from
// those measurements. This way the test does not depend on the fonts or pixel sizes of the
// machine.
void TestTopPropertyBar::narrowRowKeepsEveryButtonOutOfTheOverflow()
{
    QFETCH(int, step);
    QFETCH(bool, smallerFont);
    QFETCH(bool, picturesOnly);
    m_bar->applyScale(1.0);
    m_bar->show();
    auto *fill = m_bar->findChild<QToolButton *>(QStringLiteral("FillBtn"));
    // Captions wider than the icons, as in the longer languages.
    fill->setText(QStringLiteral("Remplissage"));
    m_bar->findChild<QToolButton *>(QStringLiteral("ArrayBtn"))->setText(QStringLiteral("Matrice"));
    m_bar->findChild<QToolButton *>(QStringLiteral("OutlineBtn"))->setText(QStringLiteral("Contour"));
    // Taken before any fitting, as the reference for both the shrinking and the return to full
    // style.
    const double points = fill->font().pointSizeF();
    const QSize icons = m_bar->iconSize();
    // The bar's wishes in its full style, with tight margins, and with its pictures alone.
    const int full = m_bar->sizeHint().width();
    m_bar->fitWidth(full - 1);
    const int tight = m_bar->sizeHint().width();
    // No style fits into one pixel, so this drives the bar to its last resort, pictures alone.
    m_bar->fitWidth(1);
    const int pictures = m_bar->sizeHint().width();
    // Zero lifts the limit and restores the full style, so every step starts from the same state.
    m_bar->fitWidth(0);
    // The steps below mean something only if the three widths really differ.
    QVERIFY(pictures < tight && tight < full);
    // For example, step 2 offers one pixel less than tight margins need, so the font must shrink,
    // while step 3 offers exactly the width of the pictures.
    const int room = QList<int>{full, full - 1, tight - 1, pictures}.at(step);
    m_bar->fitWidth(room);
    QVERIFY(m_bar->sizeHint().width() <= room);
    QCOMPARE(fill->font().pointSizeF() < points, smallerFont);
    QVERIFY(fill->font().pointSizeF() >= 8);
    QCOMPARE(fill->toolButtonStyle(), picturesOnly ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    // Alone, the picture is drawn larger than above a caption: a few pixels were hard to make out.
    QCOMPARE(m_bar->iconSize().height() > icons.height(), picturesOnly);
    // The caption has to stay available as a tooltip, since in the narrowest style it is no longer
    // drawn.
    QCOMPARE(fill->toolTip(), QStringLiteral("Remplissage"));
    m_bar->resize(room, m_bar->sizeHint().height());
    // The focus button is left out because it is hidden at any width. The retrying check gives the
    // layout time to react to the resize.
    for (const char *name : {"FillBtn", "ArrayBtn", "OutlineBtn"})
        QTRY_VERIFY2(m_bar->findChild<QToolButton *>(QLatin1String(name))->isVisible(), name);
    // A wide row again: the full style and font come back.
    m_bar->fitWidth(0);
    QCOMPARE(fill->font().pointSizeF(), points);
    QCOMPARE(fill->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    QCOMPARE(m_bar->iconSize(), icons);
    QCOMPARE(m_bar->sizeHint().width(), full);
}

// Red dot placed at (dx, dy) from the blue one; "none" leaves the red dot out, "coincident" puts a
// small red dot inside a blue ring.
QImage dotFrame(const QString &kind, QPoint offset)
{
    // The blue dot sits at the centre of the 640 by 480 frame. Image y grows downwards, so an
    // offset of (0, -80) puts the red dot above it.
    const cv::Point2f blue(320, 240);
    // A radius of -1 leaves a dot out, here the red one. The offset is used only for "dots".
    if (kind == QLatin1String("none"))
        return LaserDotFrames::frame(cv::Size(640, 480), {0, 0}, -1, blue, 12);
    if (kind == QLatin1String("coincident")) {
        cv::Mat bgr = LaserDotFrames::bgrFrame(cv::Size(640, 480), blue, 8, blue, -1);
        // The ring covers radii of about 13.5 to 18.5, clear of the red dot of radius 8, so both
        // colours remain visible around one centre. The colour is in BGR order, which makes it
        // blue.
        cv::circle(bgr, cv::Point(320, 240), 16, cv::Scalar(255, 60, 20), 5, cv::LINE_AA);
        // The deep copy gives the returned image its own pixels, independent of the local matrix
        // that is released on return.
        return LaserDotFrames::toImage(bgr).copy();
    }
    return LaserDotFrames::frame(cv::Size(640, 480), blue + cv::Point2f(float(offset.x()), float(offset.y())), 12,
                                 blue, 12);
}

void TestTopPropertyBar::focusingSendsOnlyComputedHeights_data()
{
    QTest::addColumn<double>("firstHeight");
    QTest::addColumn<QString>("firstKind");
    QTest::addColumn<QPoint>("firstOffset");
    QTest::addColumn<double>("secondHeight");
    QTest::addColumn<QPoint>("secondOffset");
    QTest::addColumn<QStringList>("sent");
    const QStringList none;
    // The numbers fit a first step of 20, so 35 becomes 15. That step cut the distance from 80 to
    // 40 pixels, or 0.5 per pixel, so the remaining 40 pixels need another 20, and 30 becomes 10.
    // With the red dot to the right the sign flips: 35.5 + 20 = 55.5.
    QTest::newRow("red above: step down, then onto coincidence")
        << 35.0 << "dots" << QPoint(0, -80) << 30.0 << QPoint(0, -40) << QStringList{"$FS=15", "$FS=10"};
    QTest::newRow("red right: step up") << 35.0 << "dots" << QPoint(80, 0) << 35.5 << QPoint(40, 0)
                                        << QStringList{"$FS=55", "$FS=55.5"};
    // 12.5 - 20 would be negative, so not even the first height goes out. In the later row the
    // first step is fine, but 15 - 20 fails in the second.
    QTest::newRow("first target below 0") << 12.5 << "dots" << QPoint(0, -80) << 30.0 << QPoint(0, -40) << none;
    // Coincident dots need no focusing: nothing is sent and no second step is armed.
    QTest::newRow("dots already coincide") << 35.0 << "coincident" << QPoint() << 30.0 << QPoint(0, -40) << none;
    QTest::newRow("one dot only") << 35.0 << "none" << QPoint() << 30.0 << QPoint(0, -40) << none;
    QTest::newRow("second target below 0")
        << 35.0 << "dots" << QPoint(0, -80) << 15.0 << QPoint(0, -40) << QStringList{"$FS=15"};
    // Equal distances give no height per pixel.
    QTest::newRow("second distance unchanged")
        << 35.0 << "dots" << QPoint(0, -80) << 30.0 << QPoint(0, -80) << QStringList{"$FS=15"};
}

// Plays a full two-step focusing run over a local connection and compares the height commands the
// simulated board receives with the expected list.
void TestTopPropertyBar::focusingSendsOnlyComputedHeights()
{
    QFETCH(double, firstHeight);
    QFETCH(QString, firstKind);
    QFETCH(QPoint, firstOffset);
    QFETCH(double, secondHeight);
    QFETCH(QPoint, secondOffset);
    QFETCH(QStringList, sent);

    BoardSimConfig config;
    config.address = QHostAddress(QHostAddress::LocalHost);
    // Port 0 lets the system pick free ports, so the actual telnet port has to be read from the
    // board once it has started.
    config.discoveryPort = config.dataPort = config.telnetPort = 0;
    BoardSimulator board(config);
    QVERIFY(board.start());
    ComNetwork net;
    net.setTelnetPort(board.telnetPort());
    net.connectTelnet(QHostAddress(QHostAddress::LocalHost));
    QVERIFY(waitUntil([&] { return net.isConnectedTelnet(); }, 5000));
    ServiceManage::Register(&net, QStringLiteral("ComNetwork"));
    FrameSource camera;
    ServiceManage::Register(static_cast<QObject *>(&camera), QStringLiteral("MainWindow"));
    // Declared after the objects it unregisters, so it runs before they are destroyed and the
    // registry never holds pointers to dead locals, even when a check returns early.
    const auto unregister = qScopeGuard([] {
        ServiceManage::Delete(QStringLiteral("ComNetwork"));
        ServiceManage::Delete(QStringLiteral("MainWindow"));
    });
    QStringList received;
    connect(&board, &BoardSimulator::commandReceived, this, [&](const QByteArray &line) {
        if (line.startsWith("$FS="))
            received << QString::fromUtf8(line);
    });
    // The measurement shows its result (or the failure box) modally: close whatever comes up.
    QTimer closer;
    // Keeps firing, unlike whenModal(), because the number of boxes differs from row to row and
    // any one left open would block the test.
    closer.setInterval(20);
    connect(&closer, &QTimer::timeout, this, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->done(QDialog::Accepted);
    });
    closer.start();

    // A report before any first step changes nothing.
    m_bar->SecondaryAutofocus();
    // The first frame serves the first measurement and the second one the follow-up, so their
    // order matters.
    camera.frames = {dotFrame(firstKind, firstOffset), dotFrame(QStringLiteral("dots"), secondOffset)};
    CommonApi::GlobaDevParam.insert(QStringLiteral("$M206"), firstHeight);
    m_bar->lightPointsOverlap();
    QCOMPARE(camera.opened, 1);
    // The height is stored as a number the first time and as text now, so both forms have to be
    // understood.
    CommonApi::GlobaDevParam.insert(QStringLiteral("$M206"), QString::number(secondHeight));
    m_bar->SecondaryAutofocus();
    m_bar->SecondaryAutofocus(); // one first step arms one second step
    if (sent.isEmpty())
        QTest::qWait(300);
    else
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), sent.size(), 5000);
    QTest::qWait(100);
    QCOMPARE(received.size(), sent.size());
    // The second height carries any sub-pixel error of the detector through the ratio.
    for (int i = 0; i < sent.size(); ++i) {
        QVERIFY(received[i].startsWith(QLatin1String("$FS=")));
        const double got = received[i].mid(4).toDouble();
        const double want = sent[i].mid(4).toDouble();
        // The first height is the reported one plus or minus a fixed step, so it must match
        // exactly. The second depends on measured distances and is allowed to be off by up to 0.2.
        QVERIFY2(std::abs(got - want) < (i == 0 ? 1e-9 : 0.2), qPrintable(received[i]));
    }
}

// With a usable frame queued but no connection, the measurement must stop before it touches the
// camera: it is not opened and the frame stays in the queue.
void TestTopPropertyBar::focusingNeedsTheCommandLink()
{
    FrameSource camera;
    ServiceManage::Register(static_cast<QObject *>(&camera), QStringLiteral("MainWindow"));
    const auto unregister = qScopeGuard([] { ServiceManage::Delete(QStringLiteral("MainWindow")); });
    ComNetwork net; // never connected
    ServiceManage::Register(&net, QStringLiteral("ComNetwork"));
    const auto unregisterNet = qScopeGuard([] { ServiceManage::Delete(QStringLiteral("ComNetwork")); });
    camera.frames = {dotFrame(QStringLiteral("dots"), QPoint(0, -40))};
    m_bar->lightPointsOverlap();
    QCOMPARE(camera.opened, 0);
    QCOMPARE(camera.frames.size(), 1);
}

// The moc output is included below because the classes with Q_OBJECT are defined in this source
// file and not in a header.
VARNEX_TEST_MAIN(TestTopPropertyBar)
#include "tst_toppropertybar.moc"
