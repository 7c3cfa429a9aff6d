/*
 * Drives the property bar that shows and edits position, size, angle and ratio lock of the
 * selected shape. One Gravcore, undo stack and settings object live for the whole run, while
 * init() starts a new project and builds a fresh bar for each test and data row. square() adds a
 * shape, and select() makes the selection and emits itemSelected to refresh the fields; tests then
 * type into them and read the shape back through record(). The global anchor number azimuth and
 * the decimal language outlive a test, so init() and cleanup() reset them.
 */
#include "ConfigSettings.h"
#include "DecimalInput.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "ProgramStyle.h"
#include "TopCommonWindows/ObjectPropertyWidget.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QUndoStack>
#include <QtTest>

#include <memory>

class TestObjectPropertyWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void anchorsShowTheirPointOfTheBox_data();
    void anchorsShowTheirPointOfTheBox();
    void typedPositionMovesTheCentreByTheAnchor();
    void numbersTakeTheLanguagesDecimalSeparator_data();
    void numbersTakeTheLanguagesDecimalSeparator();
    void shownSizeIsOneTheFieldTakes();
    void noiseNearZeroShowsAsZero();
    void sizeBelowTheSmallestStepIsIgnored_data();
    void sizeBelowTheSmallestStepIsIgnored();
    void lockKeepsTheRatio_data();
    void lockKeepsTheRatio();
    void lockWithAZeroSideChangesOnlyTheTypedSide();
    void checkingTheLockOnAGroupLocksEveryLeaf();
    void selectingALockedGroupLeavesItsLeavesAlone();
    void emptySelectionEmptiesAndDisablesTheFields();
    void typedAngleRotatesOnlyOnNumbers();
    void numberFieldsShowTheWidestNumberWhole_data();
    void numberFieldsShowTheWidestNumberWhole();
    void oneTypedEditIsOneUndoStep_data();
    void oneTypedEditIsOneUndoStep();
    void placedShapeIsTheSelectionTheFieldsShow_data();
    void placedShapeIsTheSelectionTheFieldsShow();

private:
    QGraphicsItem *square(double x, double y, double w, double h);
    void select(const QList<QGraphicsItem *> &items);
    QLineEdit *edit(const char *name) const { return m_bar->findChild<QLineEdit *>(QLatin1String(name)); }
    void typeSize(const char *name, const QString &text);
    // Returns a copy taken at the time of the call, so a test has to call it again after each
    // edit.
    s_itemPropety record(QGraphicsItem *item) const { return m_core->getItemPropety(item); }

    Gravcore *m_core = nullptr;
    QUndoStack *m_stack = nullptr;
    ConfigSettings *m_settings = nullptr;
    // Has no QObject parent and is owned here, so cleanup() can drop it between tests; the three
    // objects above are children of the test object and stay.
    std::unique_ptr<ObjectPropertyWidget> m_bar;
};

void TestObjectPropertyWidget::initTestCase()
{
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    m_stack = new QUndoStack(this);
    m_core->setUndoStack(m_stack);
    // Both services are registered here, once, so they are in place before init() builds the first
    // bar.
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    m_settings = new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this);
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));
}

void TestObjectPropertyWidget::init()
{
    m_core->newProject();
    // A test that clicks an anchor leaves its number here, for example 9. Without the reset before
    // the bar is built, the next test would not start from the centre it expects.
    azimuth = 5;
    m_bar = std::make_unique<ObjectPropertyWidget>();
    m_bar->followUndoStack(m_stack);
}

void TestObjectPropertyWidget::cleanup()
{
    m_bar.reset();
    // Tests that follow a language row expect numbers with a point again, such as 10.000.
    DecimalInput::setLanguage(0);
}

QGraphicsItem *TestObjectPropertyWidget::square(double x, double y, double w, double h)
{
    // The new item is taken from the first argument of itemAdded. The value() calls give a null
    // pointer if no signal came, where at() would be out of range.
    QSignalSpy spy(m_core, &Gravcore::itemAdded);
    m_core->addPolygonToScene(false, 4);
    QGraphicsItem *item = spy.value(0).value(0).value<QGraphicsItem *>();
    m_core->setItemWH(item, w, h);
    // x and y are the centre. It is set after the size, so this call settles the position whatever
    // the resize did to it.
    m_core->setItemXY(item, x, y, true, true, 0);
    return item;
}

void TestObjectPropertyWidget::select(const QList<QGraphicsItem *> &items)
{
    // A null item with false clears the selection, which also makes select({}) the way to get an
    // empty one.
    m_core->setSelected(nullptr, false);
    for (QGraphicsItem *i : items)
        i->setSelected(true);
    // Several items are turned into a group, so the bar is tested with a group and not with loose
    // shapes.
    if (items.size() > 1)
        m_core->sceneItemToGroup(false);
    // Sent last, once selection and grouping are complete, so the fields refresh from the final
    // state.
    emit m_core->itemSelected();
}

void TestObjectPropertyWidget::typeSize(const char *name, const QString &text)
{
    QLineEdit *e = edit(name);
    // setText() does not emit editingFinished and is not stopped by the validator, so the signal
    // is sent by hand as if the user had left the field.
    e->setText(text);
    emit e->editingFinished();
}

void TestObjectPropertyWidget::anchorsShowTheirPointOfTheBox_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("centre") << 5 << "10.000" << "20.000";
    // The box is 4 by 6 around (10, 20) and y grows downwards, so the top-left corner is 10 - 2 =
    // 8 and 20 - 3 = 17. The anchors count row by row, from 1 at the top left to 9 at the bottom
    // right.
    QTest::newRow("top-left") << 1 << "8.000" << "17.000";
    QTest::newRow("top-right") << 3 << "12.000" << "17.000";
    QTest::newRow("middle of the bottom") << 8 << "10.000" << "23.000";
    QTest::newRow("bottom-right") << 9 << "12.000" << "23.000";
}

void TestObjectPropertyWidget::anchorsShowTheirPointOfTheBox()
{
    QFETCH(int, anchor);
    select({square(10, 20, 4, 6)});
    m_bar->findChild<QRadioButton *>(QStringLiteral("radioButton_%1").arg(anchor))->click();
    QTEST(edit("XpLineEdit")->text(), "x");
    QTEST(edit("YpLineEdit")->text(), "y");
    QCOMPARE(azimuth, anchor);
    // A second ConfigSettings on the same file shows that the click stored the anchor in the
    // settings and not only in azimuth.
    QCOMPARE(ConfigSettings(m_settings->fileName()).Get(QStringLiteral("System"), QStringLiteral("azimuth")).toInt(),
             anchor);
}

void TestObjectPropertyWidget::typedPositionMovesTheCentreByTheAnchor()
{
    QGraphicsItem *item = square(10, 20, 4, 6);
    select({item});
    m_bar->findChild<QRadioButton *>(QStringLiteral("radioButton_9"))->click();
    // With the bottom-right anchor the typed number is the right edge: 0 less half the width of 4
    // puts the centre at -2. setText() alone is enough because position follows the text as it
    // changes, without waiting for editingFinished.
    edit("XpLineEdit")->setText(QStringLiteral("0"));
    QCOMPARE(record(item).x, -2.0);
    QCOMPARE(record(item).y, 20.0);
    // A lone sign and plain letters are no numbers and must leave the shape where it is.
    edit("YpLineEdit")->setText(QStringLiteral("-"));
    edit("YpLineEdit")->setText(QStringLiteral("abc"));
    QCOMPARE(record(item).y, 20.0);
    // Within 0.01 of the value the last refresh showed: nothing moves.
    edit("YpLineEdit")->setText(QStringLiteral("23.005"));
    QCOMPARE(record(item).y, 20.0);
    // The bottom edge at 13 less half the height of 6 gives a centre of 10.
    edit("YpLineEdit")->setText(QStringLiteral("13"));
    QCOMPARE(record(item).y, 10.0);
}

void TestObjectPropertyWidget::numbersTakeTheLanguagesDecimalSeparator_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("x");
    QTest::addColumn<double>("centre");
    QTest::addColumn<QString>("width");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shownX");
    QTest::addColumn<QString>("shownWidth");
    QTest::newRow("French comma") << 4 << "-20,5" << -20.5 << "12,5" << 12.5 << "-20,500" << "12,5";
    QTest::newRow("French point") << 4 << "-20.5" << -20.5 << "12.5" << 12.5 << "-20,500" << "12,5";
    QTest::newRow("German comma") << 6 << "-20,5" << -20.5 << "12,5" << 12.5 << "-20,500" << "12,5";
    QTest::newRow("Portuguese comma") << 2 << "40,25" << 40.25 << "18,44" << 18.44 << "40,250" << "18,44";
    QTest::newRow("English point") << 1 << "-20.5" << -20.5 << "12.5" << 12.5 << "-20.500" << "12.5";
    // The comma is no decimal point in English: X keeps the -20 typed before it, the width field
    // takes no comma key.
    QTest::newRow("English comma") << 1 << "-20,5" << -20.0 << "12,5" << 125.0 << "-20.000" << "125";
}

// "-20,5" typed in French put the shape at -20, and the width field refused the comma key.
void TestObjectPropertyWidget::numbersTakeTheLanguagesDecimalSeparator()
{
    QFETCH(int, language);
    QFETCH(QString, x);
    QFETCH(double, centre);
    QFETCH(QString, width);
    QFETCH(double, stored);
    QFETCH(QString, shownX);
    QFETCH(QString, shownWidth);
    DecimalInput::setLanguage(language);
    // init() built its bar before the language was set, so a new one is made under the row's
    // language.
    m_bar = std::make_unique<ObjectPropertyWidget>();
    m_bar->followUndoStack(m_stack);
    QGraphicsItem *item = square(10, 20, 4, 6);
    select({item});
    QLineEdit *xEdit = edit("XpLineEdit");
    xEdit->clear();
    // Keys are sent instead of setText() because they pass the validator one at a time, which the
    // rows with a refused comma depend on.
    QTest::keyClicks(xEdit, x);
    QCOMPARE(record(item).x, centre);
    QLineEdit *wEdit = edit("WidthlineEdit");
    wEdit->clear();
    QTest::keyClicks(wEdit, width);
    emit wEdit->editingFinished();
    // The width comes back with float precision. 18.44 has no exact binary form, so the expected
    // value has to go through float as well.
    QCOMPARE(record(item).width, double(float(stored)));
    // Selected again, the fields show the numbers in the language's form.
    select({});
    select({item});
    QCOMPARE(xEdit->text(), shownX);
    QCOMPARE(wEdit->text(), shownWidth);
}

// A size of more places than the field takes is shown as the field takes it: Return on it is an edit.
void TestObjectPropertyWidget::shownSizeIsOneTheFieldTakes()
{
    DecimalInput::setLanguage(6);
    m_bar = std::make_unique<ObjectPropertyWidget>();
    m_bar->followUndoStack(m_stack);
    QGraphicsItem *item = square(0, 0, 100.0 / 3, 4);
    select({item});
    QLineEdit *w = edit("WidthlineEdit");
    // 100 / 3 has more places than the two the field takes. QLineEdit sends editingFinished on
    // Return only if its validator accepts the text, so showing 33,333 would make Return do
    // nothing.
    QCOMPARE(w->text(), QStringLiteral("33,33"));
    QCOMPARE(edit("XpLineEdit")->text(), QStringLiteral("0,000"));
    QSignalSpy finished(w, &QLineEdit::editingFinished);
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(finished.size(), 1);
    // Return counts as an edit, so the width becomes the shown 33.33; the tolerance covers float
    // rounding.
    QVERIFY(std::abs(record(item).width - 33.33) < 1e-4);
}

void TestObjectPropertyWidget::noiseNearZeroShowsAsZero()
{
    select({square(0.004, -0.004, 4, 6)});
    // Three decimals could show 0.004 as it is, so near-zero values have to be taken as zero
    // before formatting, and the negative one must not show a minus sign.
    QCOMPARE(edit("XpLineEdit")->text(), QStringLiteral("0.000"));
    QCOMPARE(edit("YpLineEdit")->text(), QStringLiteral("0.000"));
}

void TestObjectPropertyWidget::sizeBelowTheSmallestStepIsIgnored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("width");
    QTest::newRow("0.02 ignored") << "0.02" << 4.0;
    // These two rows enclose the limit: 0.02 leaves the width at 4, while 0.03 is applied.
    QTest::newRow("0.03 applied") << "0.03" << 0.03;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("empty ignored") << "" << 4.0;
}

void TestObjectPropertyWidget::sizeBelowTheSmallestStepIsIgnored()
{
    QFETCH(QString, typed);
    QFETCH(double, width);
    QGraphicsItem *item = square(0, 0, 4, 6);
    // Unlocked, so the height must stay 6 whatever width is typed.
    m_core->setItemWHLock(item, false);
    select({item});
    typeSize("WidthlineEdit", typed);
    QVERIFY2(std::abs(record(item).width - width) < 1e-4, qPrintable(QString::number(record(item).width)));
    QCOMPARE(record(item).height, 6.0);
    // The validator keeps a third decimal and a sign out.
    QLineEdit *w = edit("WidthlineEdit");
    w->clear();
    QTest::keyClicks(w, QStringLiteral("-12.345"));
    QCOMPARE(w->text(), QStringLiteral("12.34"));
}

void TestObjectPropertyWidget::lockKeepsTheRatio_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("width, locked") << true << "WidthlineEdit" << QSizeF(20, 10);
    // Starting from 10 by 5, a height of 20 is a factor of 4, so the locked width becomes 40. In
    // the row above, a width of 20 doubles the height to 10.
    QTest::newRow("height, locked") << true << "HeightLineEdit" << QSizeF(40, 20);
    QTest::newRow("width, free") << false << "WidthlineEdit" << QSizeF(20, 5);
}

void TestObjectPropertyWidget::lockKeepsTheRatio()
{
    QFETCH(bool, locked);
    QFETCH(QString, field);
    QFETCH(QSizeF, size);
    QGraphicsItem *item = square(0, 0, 10, 5);
    m_core->setItemWHLock(item, locked);
    select({item});
    QCOMPARE(m_bar->findChild<QCheckBox *>(QStringLiteral("LockCheckBox"))->isChecked(), locked);
    // The temporary byte array lives until the end of this statement, so the pointer stays valid
    // during the call.
    typeSize(field.toLatin1().constData(), QStringLiteral("20"));
    QCOMPARE(QSizeF(record(item).width, record(item).height), size);
    // The other field has to follow as well as the shape. Sizes show no trailing zeros, hence 10
    // and not 10.00.
    if (locked && field == QLatin1String("WidthlineEdit"))
        QCOMPARE(edit("HeightLineEdit")->text(), QStringLiteral("10"));
}

void TestObjectPropertyWidget::lockWithAZeroSideChangesOnlyTheTypedSide()
{
    // A horizontal path has a height of 0, so a ratio taken from it would mean dividing by zero.
    // Typing a height must leave the width alone, and neither side may become infinite or NaN.
    QPainterPath line;
    line.moveTo(-250, 0);
    line.lineTo(250, 0);
    QGraphicsItem *item = m_core->addScenePathItem(line, true);
    QVERIFY(item);
    m_core->setItemWHLock(item, true);
    select({item});
    QCOMPARE(record(item).height, 0.0);
    const double width = record(item).width;
    typeSize("HeightLineEdit", QStringLiteral("5"));
    QCOMPARE(record(item).width, width);
    QVERIFY(std::isfinite(record(item).height));
    typeSize("WidthlineEdit", QStringLiteral("4"));
    QVERIFY(std::isfinite(record(item).width));
    QVERIFY(std::isfinite(record(item).height));
}

void TestObjectPropertyWidget::checkingTheLockOnAGroupLocksEveryLeaf()
{
    QGraphicsItem *a = square(-10, 0, 4, 4);
    QGraphicsItem *b = square(10, 0, 4, 4);
    select({a, b});
    // setChecked() emits the toggle signal, and the lock must then reach both leaves and not just
    // the first.
    m_bar->findChild<QCheckBox *>(QStringLiteral("LockCheckBox"))->setChecked(true);
    QVERIFY(record(a).lock);
    QVERIFY(record(b).lock);
}

// Showing a group whose first leaf was locked used to lock every other leaf, without undo.
void TestObjectPropertyWidget::selectingALockedGroupLeavesItsLeavesAlone()
{
    QGraphicsItem *a = square(-10, 0, 4, 4);
    QGraphicsItem *b = square(10, 0, 4, 4);
    m_core->setItemWHLock(a, true);
    m_core->setItemWHLock(b, false);
    select({a});
    select({b});
    // The group mixes a locked and an unlocked leaf. If the refresh set the check box the way a
    // user does, it would trigger the locking of the whole group and change b.
    select({a, b});
    QVERIFY(record(a).lock);
    QVERIFY(!record(b).lock);
    // This is the opposite direction: showing the unlocked b must not clear the lock of a.
    select({b});
    QVERIFY(record(a).lock);
}

void TestObjectPropertyWidget::emptySelectionEmptiesAndDisablesTheFields()
{
    QGraphicsItem *item = square(5, 5, 4, 4);
    // select() would refresh the fields before the rotation, so the steps are done by hand and
    // itemSelected is sent after the angle is set.
    m_core->setSelected(nullptr, false);
    item->setSelected(true);
    m_core->setItemRotate(30);
    emit m_core->itemSelected();
    auto *angle = m_bar->findChild<QDoubleSpinBox *>(QStringLiteral("AngleDoubleSpinBox"));
    QCOMPARE(angle->value(), 30.0);
    select({});
    for (const char *name : {"XpLineEdit", "YpLineEdit", "WidthlineEdit", "HeightLineEdit"}) {
        QVERIFY(edit(name)->text().isEmpty());
        QVERIFY(!edit(name)->isEnabled());
    }
    QCOMPARE(angle->value(), 0.0);
    QVERIFY(!angle->isEnabled());
    // Setting the spin box back to 0 must not count as an edit: the shape keeps its 30 degrees.
    QCOMPARE(record(item).rotate, 30.0);
}

void TestObjectPropertyWidget::typedAngleRotatesOnlyOnNumbers()
{
    QGraphicsItem *item = square(0, 0, 4, 4);
    select({item});
    // The slot is called directly with texts a user passes through on the way to a negative
    // number. They hold no number yet, so the shape must not turn.
    m_bar->on_AngleSpinBoxTextEdited(QStringLiteral("-"));
    m_bar->on_AngleSpinBoxTextEdited(QStringLiteral("-."));
    QCOMPARE(record(item).rotate, 0.0);
    m_bar->on_AngleSpinBoxTextEdited(QStringLiteral("45"));
    QCOMPARE(record(item).rotate, 45.0);
}

// The tests defined below this point run as well, because moc works from the slots declared in the
// class and not from where their bodies stand.
VARNEX_TEST_MAIN(TestObjectPropertyWidget)
#include "tst_objectpropertywidget.moc"

void TestObjectPropertyWidget::oneTypedEditIsOneUndoStep_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownBefore");
    QTest::addColumn<QString>("shownAfter");
    QTest::newRow("X") << "XpLineEdit" << "-110" << "10.000" << "-110.000";
    QTest::newRow("Y") << "YpLineEdit" << "-56.818" << "20.000" << "-56.818";
    QTest::newRow("angle") << "AngleDoubleSpinBox" << "-12.5" << "0.000" << "-12.500";
}

// Typing "-110" into X once left three undo steps (-1, -11, -110), and Undo left the typed
// value in the field.
void TestObjectPropertyWidget::oneTypedEditIsOneUndoStep()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QGraphicsItem *item = square(10, 20, 4, 6);
    select({item});
    // Keys go to the field (a spin box hands them to its edit); the text is read from the edit.
    QWidget *target = m_bar->findChild<QWidget *>(field);
    // X and Y are line edits themselves; the angle is a spin box, whose inner line edit is found
    // as its child.
    QLineEdit *e = qobject_cast<QLineEdit *>(target);
    if (!e)
        e = target->findChild<QLineEdit *>();
    QVERIFY(e);
    const auto shown = [&] { return e->text(); };
    QTEST(shown(), "shownBefore");
    // Creating and placing the shape may already have put steps on the stack, so the test counts
    // from here.
    const int steps = m_stack->count();
    e->selectAll();
    QTest::keyClicks(target, typed);
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(m_stack->count(), steps + 1);
    const s_itemPropety edited = record(item);
    // Without this check, an edit that did nothing to the shape would still pass the position and
    // angle comparisons after undo.
    QVERIFY(edited.x != 10.0 || edited.y != 20.0 || edited.rotate != 0.0);

    m_stack->undo();
    QCOMPARE(record(item).x, 10.0);
    QCOMPARE(record(item).y, 20.0);
    QCOMPARE(record(item).rotate, 0.0);
    QTEST(shown(), "shownBefore");
    m_stack->redo();
    QTEST(shown(), "shownAfter");

    // A second edit of the same field after the first one ended is a step of its own.
    e->selectAll();
    QTest::keyClicks(target, QStringLiteral("5"));
    QTest::keyClick(target, Qt::Key_Return);
    // Had the new edit merged into the finished one, the count would still be steps + 1, and the
    // undo below would go back past the first typed value.
    QCOMPARE(m_stack->count(), steps + 2);
    m_stack->undo();
    QTEST(shown(), "shownAfter");
}

void TestObjectPropertyWidget::numberFieldsShowTheWidestNumberWhole_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1920 wide") << 1.0;
    QTest::newRow("1366 wide") << 1366.0 / 1920.0;
}

// The fields were 61 pixels wide: X = -56.818 showed "6.818", a width of 47.3285 ".3285".
void TestObjectPropertyWidget::numberFieldsShowTheWidestNumberWhole()
{
    QFETCH(double, scale);
    // The program's own font and style sheet (its line edits have padding).
    const ProgramStyle style;
    m_bar->applyScale(scale);
    m_bar->show();
    for (const char *name : {"XpLineEdit", "YpLineEdit", "WidthlineEdit", "HeightLineEdit"}) {
        QLineEdit *e = edit(name);
        // The text is set only to be measured; with signals on, the bar would receive it as an
        // edit.
        const QSignalBlocker quiet(e);
        e->setText(QStringLiteral("-8888.888"));
        // As tall as the font needs: at 1366 wide the fields were 15 pixels high and cut the
        // digits' feet and the decimal point.
        QVERIFY2(e->height() >= e->sizeHint().height(),
                 qPrintable(QStringLiteral("%1: %2 high, needs %3").arg(name).arg(e->height()).arg(e->sizeHint().height())));
        // The room the style leaves for text, less the edit's own two pixels a side.
        QStyleOptionFrame opt;
        opt.initFrom(e);
        // initFrom() copies the widget's general state but not the frame width, which a style may
        // need to work out the contents rectangle.
        opt.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e);
        const int room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width() - 4
            - e->textMargins().left() - e->textMargins().right();
        QVERIFY2(e->fontMetrics().horizontalAdvance(e->text()) <= room, name);
    }
    auto *angle = m_bar->findChild<QDoubleSpinBox *>(QStringLiteral("AngleDoubleSpinBox"));
    angle->setValue(-360);
    QVERIFY(angle->width() >= angle->sizeHint().width());
}

void TestObjectPropertyWidget::placedShapeIsTheSelectionTheFieldsShow_data()
{
    QTest::addColumn<int>("corners");
    QTest::newRow("rectangle") << 4;
    QTest::newRow("pentagon") << 5;
    // Zero corners marks the row that adds a QR code instead of a polygon.
    QTest::newRow("QR code") << 0;
}

// A rectangle placed from the draw menu while another shape was selected kept the fields (and
// every other panel) on the old shape, and left the old one selected beside the new one.
void TestObjectPropertyWidget::placedShapeIsTheSelectionTheFieldsShow()
{
    QFETCH(int, corners);
    QGraphicsItem *old = square(-56.818, 20, 47.3285, 47.3285);
    select({old});
    QCOMPARE(edit("XpLineEdit")->text(), QStringLiteral("-56.818"));

    // The spies start after the old shape was added and selected, so what they count comes from
    // placing the new one.
    QSignalSpy added(m_core, &Gravcore::itemAdded);
    QSignalSpy selected(m_core, &Gravcore::itemSelected);
    if (corners > 0)
        m_core->addPolygonToScene(false, corners);
    else
        m_core->addQRToScene(QStringLiteral("HELLO"));
    QCOMPARE(added.count(), 1);
    auto *placed = added.value(0).value(0).value<QGraphicsItem *>();
    QVERIFY(placed);
    QVERIFY(placed->isSelected());
    QVERIFY(!old->isSelected());
    QVERIFY(selected.count() > 0);

    const s_itemPropety shown = record(placed);
    // Adding 0.0 turns a negative zero into a plain one, in line with the bar showing zero without
    // a minus sign.
    QCOMPARE(edit("XpLineEdit")->text(), QString::number(shown.x + 0.0, 'f', 3));
    // Sizes are shown with the two places their fields take.
    QVERIFY(std::abs(edit("WidthlineEdit")->text().toDouble() - shown.width) <= 0.005);
    // Rounding to two decimals changes a value by at most half of the last place, which is 0.005.
    QVERIFY(std::abs(edit("HeightLineEdit")->text().toDouble() - shown.height) <= 0.005);
}
