/*
 * Drives the shared dialogs and small widgets with simulated mouse and key input and checks their
 * texts, visibility, results and signals. Buttons and labels are mostly found by object name, so
 * renaming one in a dialog breaks the lookup here. Dialogs that block in their own event loop are
 * operated through whenModal(), which must be called before the blocking call. Each test builds
 * its own widgets and the class keeps no state, so the tests do not depend on each other.
 */
#include "CenterNoFocusDelegate.h"
#include "DisclaimerDialog.h"
#include "GeneralSettingWidget.h"
#include "GeneralTitleWidget.h"
#include "ItemClickWidget.h"
#include "LeftClickMenu.h"
#include "MessageboxDialog.h"
#include "ShxDrawWidget.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>

namespace {
// Runs `act` on the first modal dialog once its event loop is up.
void whenModal(std::function<void(QWidget *)> act)
{
    // The zero timer cannot fire until an event loop runs, and the next one to run is the loop of
    // the dialog opened after this call. The action is captured by value because this function has
    // returned by then.
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        // Without an active modal window the failure is recorded and the action is skipped; the
        // return leaves the lambda only.
        QVERIFY(modal);
        act(modal);
    });
}
} // namespace

class TestCommonDialogs : public QObject
{
    Q_OBJECT
private slots:
    void messageBoxButtonsFollowType_data();
    void messageBoxButtonsFollowType();
    void messageBoxResults_data();
    void messageBoxResults();
    void messageBoxWithParentIsItsOwnWindow();
    void messageBoxShowsTheWholeQuestion_data();
    void messageBoxShowsTheWholeQuestion();
    void messageBoxIconFallsBackToNothing_data();
    void messageBoxIconFallsBackToNothing();
    void titleBarFollowsWindowTitleWhileHidden();
    void titleBarMaximisePropertyFollowsState();
    void titleBarDoubleClickTogglesWithHiddenButton();
    void inputDialogReturnActsAsOk_data();
    void inputDialogReturnActsAsOk();
    void inputDialogCancelEmitsNothing();
    void inputDialogSelectsOnlyNonEmptyText();
    void disclaimerAgreesOnlyOnAgree_data();
    void disclaimerAgreesOnlyOnAgree();
    void delegateCentresWithoutFocus();
    void itemRowReportsDataAndTintsLabel();
    void leftClickMenuIgnoresRightRelease();
    void outlinePreviewWithEmptyPathIsWhite();
};

void TestCommonDialogs::messageBoxButtonsFollowType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("cancelShown");
    QTest::newRow("confirm") << 0 << false;
    QTest::newRow("confirm-cancel") << 1 << true;
    // Type 5 lies outside the tested enum values and must look like the plain confirm box, without
    // a cancel button. The column is an int so that such a value can be cast.
    QTest::newRow("out of range") << 5 << false;
}

void TestCommonDialogs::messageBoxButtonsFollowType()
{
    QFETCH(int, type);
    QFETCH(bool, cancelShown);
    MessageboxDialog box(nullptr, MSG_TYPE(type));
    // isVisible() is false for every child of a window that is not shown, so without this the rows
    // expecting no cancel button would pass for the wrong reason.
    box.show();
    auto *confirm = box.findChild<QPushButton *>(QStringLiteral("ConfirmBtn"));
    auto *cancel = box.findChild<QPushButton *>(QStringLiteral("CloseBtn"));
    QVERIFY(confirm && cancel);
    QCOMPARE(confirm->text(), QStringLiteral("确定"));
    QCOMPARE(cancel->isVisible(), cancelShown);
    if (cancelShown)
        QCOMPARE(cancel->text(), QStringLiteral("取消"));
    QCOMPARE(box.windowTitle(), QStringLiteral("Brivane"));
    // No tip type was passed, so the icon label has to stay hidden.
    QVERIFY(!box.findChild<QLabel *>(QStringLiteral("IconLabel"))->isVisible());
    QCOMPARE(box.windowModality(), Qt::ApplicationModal);
}

void TestCommonDialogs::messageBoxResults_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("confirm") << "ConfirmBtn" << 1;
    // Cancel returns 2 and Escape returns 0, so a caller can tell a pressed cancel button from a
    // dismissed box. Testing the result for non-zero would count cancel as a yes.
    QTest::newRow("cancel") << "CloseBtn" << 2;
    QTest::newRow("escape") << "escape" << 0;
}

void TestCommonDialogs::messageBoxResults()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    MessageboxDialog box;
    box.setTips(QStringLiteral("保存？"));
    // Queued ahead of exec(), which does not return until the action has closed the box.
    whenModal([how](QWidget *modal) {
        // The row text is either this keyword or the object name of the button to click.
        if (how == QLatin1String("escape"))
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            QTest::mouseClick(modal->findChild<QPushButton *>(how), Qt::LeftButton);
    });
    QCOMPARE(box.exec(), result);
    QVERIFY(!box.isVisible());
}

void TestCommonDialogs::messageBoxWithParentIsItsOwnWindow()
{
    // With the close-button hint alone a parented box lost its window type and was drawn inside the parent.
    QWidget parent;
    MessageboxDialog box(&parent, MSG_CONFIRM);
    QVERIFY(box.isWindow());
    QVERIFY(box.windowFlags() & Qt::WindowCloseButtonHint);
    // The hint combines the minimise and maximise bits, so this fails if either one is set.
    QVERIFY(!(box.windowFlags() & Qt::WindowMinMaxButtonsHint));
}

void TestCommonDialogs::messageBoxShowsTheWholeQuestion_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("oneLine");
    QTest::newRow("short") << QStringLiteral("Diese Beschreibung löschen?") << true;
    QTest::newRow("longer than the box") << QStringLiteral("Diese Beschreibung und alle ihre Einträge werden "
                                                           "endgültig gelöscht. Wirklich fortfahren?")
                                         << false;
}

void TestCommonDialogs::messageBoxShowsTheWholeQuestion()
{
    // The question shows whole: on one line where the box holds it, on more lines beyond.
    QFETCH(QString, question);
    QFETCH(bool, oneLine);
    MessageboxDialog box(nullptr, MSG_CONFIRM_CANCEL);
    box.setTips(question);
    box.show();
    auto *tip = box.findChild<QLabel *>(QStringLiteral("TipLabel"));
    // Forces the pending layout to run now, so that the label has its final size when it is
    // measured.
    box.layout()->activate();
    // Measures the text wrapped at the label's real width. The height of 1 << 20, about a million
    // pixels, stands for no limit, so the result is the height the whole question needs.
    const QRect need = tip->fontMetrics().boundingRect(QRect(0, 0, tip->contentsRect().width(), 1 << 20),
                                                       Qt::TextWordWrap, question);
    // Word wrap does not split a single long word, so the width needs a check of its own.
    QVERIFY(need.width() <= tip->contentsRect().width());
    QVERIFY(need.height() <= tip->contentsRect().height());
    // One line is no taller than the line spacing and two lines are, which turns the height into a
    // yes or no for the oneLine column.
    QCOMPARE(need.height() <= tip->fontMetrics().lineSpacing(), oneLine);
}

void TestCommonDialogs::messageBoxIconFallsBackToNothing_data()
{
    QTest::addColumn<int>("tip");
    QTest::addColumn<bool>("hasIcon");
    QTest::newRow("success") << 0 << true;
    QTest::newRow("failure") << 1 << true;
    QTest::newRow("warning") << 2 << true;
    QTest::newRow("info") << 3 << true;
    // Values past either end of the known range must give no pixmap at all, not a wrong one.
    QTest::newRow("out of range") << 9 << false;
    QTest::newRow("negative") << -1 << false;
}

void TestCommonDialogs::messageBoxIconFallsBackToNothing()
{
    QFETCH(int, tip);
    QFETCH(bool, hasIcon);
    MessageboxDialog box(nullptr, MSG_CONFIRM, MSG_TIP_TYPE(tip));
    // The pixmap can be read without showing the box, since it is set during construction.
    const QPixmap icon = box.findChild<QLabel *>(QStringLiteral("IconLabel"))->pixmap();
    QCOMPARE(!icon.isNull(), hasIcon);
    if (hasIcon)
        QVERIFY(icon.width() <= 50 && icon.height() <= 50);
}

void TestCommonDialogs::titleBarFollowsWindowTitleWhileHidden()
{
    QDialog dialog;
    dialog.setWindowFlags(Qt::FramelessWindowHint | Qt::Dialog);
    auto *bar = new GeneralTitleWidget(&dialog);
    bar->clearIcon(true);
    // The bar learns of changes to the window by filtering its events, so without this the label
    // would not follow the title.
    dialog.installEventFilter(bar);
    auto *layout = new QVBoxLayout(&dialog);
    layout->setMenuBar(bar);
    // The dialog is not shown, so isVisible() would be false in any case. isVisibleTo() asks
    // whether the label would appear along with the dialog, and so detects that it was hidden
    // itself.
    QVERIFY(!bar->titleLabel()->isVisibleTo(&dialog));
    QCOMPARE(bar->titleLabel()->text(), QStringLiteral("PellixMark"));

    // The bar takes the title-change event: the window sees none.
    struct Counter : QObject
    {
        int titleChanges = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            // The comparison adds 1 for a title change and 0 for any other event. Returning false
            // passes the event on, so counting does not alter what the dialog receives.
            titleChanges += e->type() == QEvent::WindowTitleChange;
            return false;
        }
    } counter;
    // Installed while the bar is still in place, the counter would run first and see the event
    // before the bar could stop it. Removing and reinstalling the bar puts it in front, and the
    // count stays 0 only if the bar consumes the event.
    dialog.installEventFilter(&counter);
    dialog.removeEventFilter(bar);
    dialog.installEventFilter(bar); // last installed runs first
    dialog.setWindowTitle(QStringLiteral("阵列"));
    QCOMPARE(bar->titleLabel()->text(), QStringLiteral("阵列"));
    QCOMPARE(counter.titleChanges, 0);
}

void TestCommonDialogs::titleBarMaximisePropertyFollowsState()
{
    QWidget window;
    auto *bar = new GeneralTitleWidget(&window);
    window.installEventFilter(bar);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(bar->maximizeButton(), Qt::LeftButton);
    // The window system may apply the new state later, so this check and the ones on the button
    // property poll instead of looking once.
    QTRY_VERIFY(window.isMaximized());
    // The property and the tooltip name what the next click will do, not the present state: a
    // maximised window offers restore.
    QTRY_COMPARE(bar->maximizeButton()->property("maximizeProperty").toString(), QStringLiteral("restore"));
    QCOMPARE(bar->maximizeButton()->toolTip(), QStringLiteral("向下还原"));
    QTest::mouseClick(bar->maximizeButton(), Qt::LeftButton);
    QTRY_VERIFY(!window.isMaximized());
    QTRY_COMPARE(bar->maximizeButton()->property("maximizeProperty").toString(), QStringLiteral("maximize"));
    QCOMPARE(bar->maximizeButton()->toolTip(), QStringLiteral("最大化"));
}

void TestCommonDialogs::titleBarDoubleClickTogglesWithHiddenButton()
{
    QWidget window;
    auto *bar = new GeneralTitleWidget(&window);
    // Hiding the button must not switch off the double click, which is the other way to maximise.
    bar->clearMaxButton(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseDClick(bar, Qt::LeftButton);
    QTRY_VERIFY(window.isMaximized());
    QTest::mouseDClick(bar, Qt::LeftButton);
    QTRY_VERIFY(!window.isMaximized());
}

void TestCommonDialogs::inputDialogReturnActsAsOk_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("viaReturn");
    // The spaces around the name are part of the expected result: the text is sent as typed,
    // without trimming. The empty row likewise expects a signal with an empty string, so receivers
    // have to deal with both.
    QTest::newRow("return") << " 名称 " << true;
    QTest::newRow("ok button") << "abc" << false;
    QTest::newRow("empty") << "" << true;
}

void TestCommonDialogs::inputDialogReturnActsAsOk()
{
    QFETCH(QString, typed);
    QFETCH(bool, viaReturn);
    GeneralSettingWidget input(QStringLiteral("重命名"), QStringLiteral("名称："));
    QCOMPARE(input.windowTitle(), QStringLiteral("重命名"));
    QCOMPARE(input.windowModality(), Qt::ApplicationModal);
    input.show();
    QVERIFY(QTest::qWaitForWindowExposed(&input));
    QSignalSpy sent(&input, &GeneralSettingWidget::sendContent);
    // Closed before the signal goes out: the receiver may open the next window.
    bool visibleAtEmit = true;
    // The slot runs during the emission, so it records whether the window was still open at that
    // moment. The flag starts as true, so it also fails the test if the slot is not reached.
    connect(&input, &GeneralSettingWidget::sendContent, &input, [&] { visibleAtEmit = input.isVisible(); });
    input.lineEdit()->setText(typed);
    if (viaReturn)
        QTest::keyClick(input.lineEdit(), Qt::Key_Return);
    else
        QTest::mouseClick(input.findChild<QPushButton *>(QStringLiteral("OKBtn")), Qt::LeftButton);
    // Exactly one signal: Return can reach both the line edit and a default button, and handling
    // it in both places would send the text twice.
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0).at(0).toString(), typed);
    QVERIFY(!visibleAtEmit);
}

void TestCommonDialogs::inputDialogCancelEmitsNothing()
{
    GeneralSettingWidget input(QStringLiteral("t"), QStringLiteral("l"));
    input.show();
    QSignalSpy sent(&input, &GeneralSettingWidget::sendContent);
    // With text in the field, the silence that follows shows that cancel discards what was typed.
    input.lineEdit()->setText(QStringLiteral("x"));
    QTest::mouseClick(input.findChild<QPushButton *>(QStringLiteral("CancelBtn")), Qt::LeftButton);
    QCOMPARE(sent.count(), 0);
    QVERIFY(!input.isVisible());
}

void TestCommonDialogs::inputDialogSelectsOnlyNonEmptyText()
{
    GeneralSettingWidget input(QStringLiteral("t"), QStringLiteral("l"));
    input.show();
    // A widget has focus only while its window is active, so waiting for the window to be exposed
    // would not be enough for the hasFocus() checks.
    QVERIFY(QTest::qWaitForWindowActive(&input));
    input.SetLineEditContent(QStringLiteral("图层1"));
    QCOMPARE(input.lineEdit()->selectedText(), QStringLiteral("图层1"));
    QVERIFY(input.lineEdit()->hasFocus());
    // With nothing to select the field must still take focus, ready for typing.
    input.SetLineEditContent(QString());
    QVERIFY(!input.lineEdit()->hasSelectedText());
    QVERIFY(input.lineEdit()->hasFocus());
}

void TestCommonDialogs::disclaimerAgreesOnlyOnAgree_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("agreed");
    QTest::newRow("agree") << "agreeButton" << true;
    QTest::newRow("refuse") << "refuseButton" << false;
    // Return must not trigger the agree button by default; only a deliberate click on it counts as
    // consent.
    QTest::newRow("return") << "return" << false;
    QTest::newRow("close") << "close" << false;
}

void TestCommonDialogs::disclaimerAgreesOnlyOnAgree()
{
    QFETCH(QString, how);
    QFETCH(bool, agreed);
    whenModal([how](QWidget *modal) {
        QCOMPARE(modal->windowTitle(), QStringLiteral("免责声明"));
        if (how == QLatin1String("return"))
            QTest::keyClick(modal, Qt::Key_Return);
        else if (how == QLatin1String("close"))
            modal->close();
        else
            QTest::mouseClick(modal->findChild<QPushButton *>(how), Qt::LeftButton);
    });
    // Blocks until the queued action has ended the dialog, so the action has to be set up first.
    QCOMPARE(DisclaimerDialog::askUser(), agreed);
}

void TestCommonDialogs::delegateCentresWithoutFocus()
{
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("1064")));
    // initStyleOption() is protected, so a derived type is needed to call it and hand the result
    // out.
    struct Probe : CenterNoFocusDelegate
    {
        QStyleOptionViewItem styled(const QModelIndex &index) const
        {
            QStyleOptionViewItem option;
            // Set beforehand so that the check below proves the delegate removes the flag; a fresh
            // option would not have it anyway.
            option.state |= QStyle::State_HasFocus;
            initStyleOption(&option, index);
            return option;
        }
    } delegate;
    const QStyleOptionViewItem option = delegate.styled(model.index(0, 0));
    QCOMPARE(option.displayAlignment, Qt::AlignCenter);
    QVERIFY(!(option.state & QStyle::State_HasFocus));
    // The text still comes from the model, so the delegate adjusts the standard option and does
    // not replace it.
    QCOMPARE(option.text, QStringLiteral("1064"));
}

void TestCommonDialogs::itemRowReportsDataAndTintsLabel()
{
    ItemClickWidget row;
    auto *label = new QLabel(QStringLiteral("红"), &row);
    row.setLabel(label);
    row.setData({{QStringLiteral("index"), 2}, {QStringLiteral("color"), QStringLiteral("#ff0000")}});
    QSignalSpy clicked(&row, &ItemClickWidget::itemClicked);
    row.resize(100, 45);
    row.show();
    // A press alone is enough, with no release, and the right button counts as well as the left.
    QTest::mousePress(&row, Qt::RightButton);
    QCOMPARE(clicked.count(), 1);
    using Data = QMap<QString, QVariant>;
    // The whole map given to setData() travels in the signal, so a receiver can identify the row
    // from the argument alone.
    QCOMPARE(clicked.at(0).at(0).value<Data>().value(QStringLiteral("index")).toInt(), 2);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // Sent directly, so the result does not depend on where the real cursor is. The label turns
    // white on entering and black on leaving; the colour entry in the row's data plays no part in
    // this.
    QApplication::sendEvent(&row, &enter);
    QCOMPARE(label->styleSheet(), QStringLiteral("color: #ffffff;"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&row, &leave);
    QCOMPARE(label->styleSheet(), QStringLiteral("color: #000000;"));
}

void TestCommonDialogs::leftClickMenuIgnoresRightRelease()
{
    LeftClickMenu menu;
    QAction *entry = menu.addAction(QStringLiteral("删除"));
    QSignalSpy triggered(entry, &QAction::triggered);
    menu.popup(QPoint(100, 100));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    const QPoint at = menu.actionGeometry(entry).center();
    // Moving onto the entry makes it the current action, so the right release that follows would
    // trigger it in an ordinary QMenu.
    QTest::mouseMove(&menu, at);
    QTest::mouseRelease(&menu, Qt::RightButton, {}, at);
    QCOMPARE(triggered.count(), 0);
    // The same spot with the left button does trigger, which shows that the earlier silence came
    // from the button and not from a missed position. The menu also has to have stayed usable
    // after the right release.
    QTest::mouseClick(&menu, Qt::LeftButton, {}, at);
    QCOMPARE(triggered.count(), 1);
}

void TestCommonDialogs::outlinePreviewWithEmptyPathIsWhite()
{
    ShxDrawWidget preview;
    preview.resize(60, 40);
    // grab() renders the widget without showing it on screen.
    QImage empty = preview.grab().toImage();
    QCOMPARE(empty.pixelColor(0, 0), QColor(Qt::white));
    // The opposite corner, the last pixel of the 60 by 40 area, so the background is known to
    // reach the far edges too.
    QCOMPARE(empty.pixelColor(59, 39), QColor(Qt::white));
    // A y-up outline: a point above the origin lands above (2/3 h) on screen.
    QPainterPath path;
    // Covers x from -5 to 5 and y from 5 to 10, wholly above the origin in y-up coordinates.
    path.addRect(-5, 5, 10, 5);
    preview.setPath(path);
    const QImage drawn = preview.grab().toImage();
    // Origin at (30, 26): the left edge x = -5 is at column 25, rows 16..21; inside stays white.
    QVERIFY(drawn.pixelColor(25, 18) != QColor(Qt::white));
    // Column 30 is the middle of the rectangle: only the outline is drawn, with no fill.
    QCOMPARE(drawn.pixelColor(30, 18), QColor(Qt::white));
    // Row 30 is below the origin at row 26, where a path with only positive y values must leave no
    // mark.
    QCOMPARE(drawn.pixelColor(25, 30), QColor(Qt::white));
}

QTEST_MAIN(TestCommonDialogs)
#include "tst_commondialogs.moc"
