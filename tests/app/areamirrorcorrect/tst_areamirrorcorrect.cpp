/*
 * Drives the AreaMirrorCorrect page against a simulated board and checks what the operator sees,
 * which lines reach the board, and what ends up in the global parameter map. Each test fills
 * CommonApi::GlobaDevParam and the "fm" status first, then builds its own page, because the page
 * takes its starting state from those globals. Edits and clicks then go through the page's command
 * queue, and the checks wait for the board's replies, since a written value belongs in the map
 * only after its confirmation. The link is shared by the whole run, so init() and cleanup() reset
 * the map, lens, language and connection around each data row. Message boxes are answered by a
 * timer-driven helper, which lets a blocking box be handled from inside the click that raised it.
 */
#include "EventWait.h"
#include "ProgramStyle.h"
#include "CommonApi.h"
#include "DecimalInput.h"
#include "DeviceInfo/AreaMirrorCorrect.h"
#include "DeviceInfo/DeviceValueRefusal.h"
#include "DeviceInfo/CalMirrorRotia.h"
#include "DeviceInfo/ConfirmedCommandQueue.h"
#include "OperatorTyping.h"
#include "SimulatedBoardLink.h"
#include "TestEnvironment.h"
#include "WindowPlacement.h"
#include "window/MainWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QTranslator>
#include <QScopeGuard>
#include <QGraphicsItem>
#include "records/MARK_PARAM.h"
#include <QtTest>

#include <functional>

namespace {

// Answers every message box the page raises while it lives, keeping their texts.
class BoxAnswerer
{
public:
    // A modal box blocks its caller in a nested event loop, so the test cannot answer it with its
    // next statement. The timer keeps firing inside that loop and presses the button from there.
    // Tests where no box may appear use the same helper and check that its list stayed empty.
    explicit BoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Yes)
        : m_answer(answer)
    {
        // The lambda captures this, and the connection ends with m_timer, which is a member, so no
        // poll can arrive after the helper is gone.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(10);
    }

    // Runs when a box with text starting so is up, before it is answered.
    void onBox(const QString &start, std::function<void()> action) { m_actions.insert(start, std::move(action)); }

    // Texts in the order the boxes came up, one entry per box, so tests can check both the wording
    // and how many boxes an action raised.
    QStringList texts;

private:
    // Looks at the active modal widget only, so a box shown without modality is left alone and has
    // to be found and closed by the test itself.
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || m_busy)
            return;
        // An action may spin the event loop while the box is still open, and the timer fires again
        // in there. Without this flag the same box would be recorded twice and clicked away before
        // the action had finished.
        m_busy = true;
        texts << box->text();
        // Keys are compared as prefixes, so a long or variable tail of the text does not matter.
        // If two keys fit the same box, both actions run, in key order.
        for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
            if (box->text().startsWith(it.key()))
                it.value()();
        }
        QAbstractButton *button = box->button(m_answer);
        // A plain notice may lack the requested button, for example Yes on a box that only offers
        // OK. Its first button is pressed instead, or the box would block the test.
        if (!button)
            button = box->buttons().value(0);
        button->click();
        m_busy = false;
    }

    // Button pressed on each box that has it; one helper gives the same answer to a question and
    // to the notice that follows.
    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
    QMap<QString, std::function<void()>> m_actions;
    bool m_busy = false;
};

// Connected, with every reply the login caused already read, so no stray "ok" is taken for a
// confirmation of the write under test.
bool quiet(SimulatedBoardLink &link)
{
    // The spy must exist before the query goes out, or a fast reply could be missed. The query is
    // sent after the login's lines, so once its "FM:" answer has been read, the replies to those
    // earlier lines have been read too. Returns false if no such answer comes in time.
    QSignalSpy replies(link.net, &ComNetwork::readTelnet);
    link.net->sendTelnet("?\n");
    return waitUntil(
        [&] {
            return std::any_of(replies.cbegin(), replies.cend(),
                               [](const QList<QVariant> &a) { return a.at(0).toString().contains("FM:"); });
        },
        5000);
}

// The query is sent only if the connection succeeded. Tests that build a page afterwards often
// call quiet() again, because the page sends a login of its own through its queue.
bool connectQuiet(SimulatedBoardLink &link, const BoardSimConfig &config = BoardSimConfig())
{
    return link.connect(config) && quiet(link);
}

// Laser-source bits of the board as the facade reads them.
void setSources(Gravcore *core, int laty, int fun0)
{
    // The map holds text, so the bits are stored as decimal numbers: 0x101 becomes "257". The core
    // gets the finished map afterwards and must be given it again after a change, which is why
    // both keys are set first.
    CommonApi::GlobaDevParam.insert("$LATY", QString::number(laty));
    CommonApi::GlobaDevParam.insert("$FUN0", QString::number(fun0));
    core->setGlobaDevParam(CommonApi::GlobaDevParam);
}

} // namespace

// QtTest runs the private slots in the order they are declared, and calls init() and cleanup()
// around each data row, even when the row fails. State that has to be reset between rows therefore
// belongs in those two, not at the end of a test.
class TestAreaMirrorCorrect : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sourcesDecideTabsAndTestRows_data();
    void sourcesDecideTabsAndTestRows();
    void flagsAndFieldsFollowTheMap_data();
    void flagsAndFieldsFollowTheMap();
    void pageFollowsTheBoardsLens();
    void circleGoesToTheMarkPanel();
    void fieldsKeepTheirNumberForms_data();
    void fieldsKeepTheirNumberForms();

    void editedWorkingRangeEntersTheMapOnceConfirmed();
    void refusedFieldIsToldAndLeftOutOfTheMap();
    void workingRangeOutOfRangeIsRefusedBeforeSending();
    void focusLossSendsOnlyThePagesOwnFields();
    void typedDecimalCommaGoesOnceAsAPoint_data();
    void typedDecimalCommaGoesOnceAsAPoint();
    void axisBoxesSendTheirBits();
    void visualCorrectionFollowsTheBoard();
    void testColumnShowsEveryCaptionWhole_data();
    void testColumnShowsEveryCaptionWhole();
    void lensSwitchTellsTheBoardBeforeTheSuccessBox();
    void lensSwitchWithoutLinkChangesNothing();
    void figuresAndStopWithoutLinkTellTheOperator();
    void figureDuringAWriteWaitsBehindIt();
    void figureValuePastItsBoundSendsNothing_data();
    void figureValuePastItsBoundSendsNothing();
    void controlStateImportIsAppliedWholeOrNotAtAll();
    void stopReachesTheBoardAsOneRealtimeByte();
    void globalImportAsksThenMergesConfirmedValues_data();
    void globalImportAsksThenMergesConfirmedValues();
    void ratioDialogScalesTheFieldAndSendsIt();
    void visionWindowChoicesAndCorrectionReachTheBoard();
    void cleanupTestCase();

private:
    // One link for the whole run; a test that needs a board connects it itself, and the others run
    // with the link down.
    SimulatedBoardLink m_link;
    // Created once in initTestCase() and deleted in cleanupTestCase(). Tests emit its signals to
    // play the part of the camera window.
    MainWindow *m_vision = nullptr;
    // Collects the camera window's prompts and messages from the two handlers, across the whole
    // run.
    QStringList m_visionMessages;
};

void TestAreaMirrorCorrect::initTestCase()
{
    m_link.registerServices(this);
    // Both handlers only store the text and return, so a prompt from the camera window does not
    // wait for an operator. They capture this, which outlives the window.
    MainWindow::setPromptHandler([this](const QString &t) { m_visionMessages << t; });
    MainWindow::setMessageHandler([this](int, const QString &, const QString &t) { m_visionMessages << t; });
    // The check answers true whatever hardware the machine has, so the camera path can be entered
    // without a camera.
    MainWindow::setCameraOpenCheck([] { return true; });
    m_vision = new MainWindow;
    // The window is registered under its name as a service; the last test relies on the page
    // reacting to signals of exactly this instance.
    ServiceManage::Register(m_vision, QStringLiteral("MainWindow"));
}

void TestAreaMirrorCorrect::cleanupTestCase() { delete m_vision; }

void TestAreaMirrorCorrect::init()
{
    // The parameter map is global and would otherwise carry the values confirmed in one test into
    // the page of the next. Lens index 0, the first lens, is the starting point of each row.
    CommonApi::GlobaDevParam.clear();
    CommonApi::GlobaDevStatus.insert("fm", 0);
}

void TestAreaMirrorCorrect::cleanup()
{
    // Undoes the language chosen by the decimal comma test. This has to stand here rather than in
    // that test, because a failed check leaves the test function at once.
    DecimalInput::setLanguage(0);
    m_link.disconnect();
    CommonApi::GlobaDevStatus.remove("fm");
}

void TestAreaMirrorCorrect::sourcesDecideTabsAndTestRows_data()
{
    QTest::addColumn<int>("laty");
    QTest::addColumn<int>("fun0");
    QTest::addColumn<int>("tab");  // shown on lens 1
    QTest::addColumn<QString>("caption0");
    QTest::addColumn<QString>("caption1");
    // -1 hides no tab: the check compares each tab index with this value, and none of 0 to 2
    // equals it.
    QTest::addColumn<int>("hiddenTab");
    // Expected source type of the selected tab; -1 stands for a tab without a laser source to test
    // with, such as the guide light.
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("pulseRow");
    QTest::addColumn<bool>("frequencyRow");
    QTest::addColumn<QString>("lens0");
    // laser-source bits: 0x1 fibre, 0x100 blue, 0x2 MOPA, 0x200 CO2, 0x4 UV, 0x400 source 5
    QTest::newRow("fibre and blue") << 0x101 << 0x40 << 0 << "光纤" << "蓝光" << -1 << 1 << false << true << "场镜1";
    // 0x102 is 0x100 for blue plus 0x2 for MOPA. The three rows with this value differ only in the
    // selected tab, and show that the pulse and frequency rows follow the tab and not just the
    // fitted sources.
    QTest::newRow("MOPA and blue") << 0x102 << 0x40 << 0 << "MOPA" << "蓝光" << -1 << 2 << true << true << "场镜1";
    QTest::newRow("MOPA, blue tab") << 0x102 << 0x40 << 1 << "MOPA" << "蓝光" << -1 << 0 << false << false << "场镜1";
    QTest::newRow("MOPA, guide light") << 0x102 << 0x40 << 2 << "MOPA" << "蓝光" << -1 << -1 << false << false << "场镜1";
    // Without the blue source the second tab disappears, and the first lens button gets a caption
    // of its own. The next row adds blue, 0x104, and both effects are gone.
    QTest::newRow("UV alone, two lenses") << 0x4 << 0x40 << 0 << "UV" << "蓝光" << 1 << 4 << false << true << "平面场镜";
    QTest::newRow("UV and blue") << 0x104 << 0x40 << 0 << "UV" << "蓝光" << -1 << 4 << false << true << "场镜1";
    // With no source for the first tab, that tab is hidden and the page is used from the second.
    // The cleared 0x40 bit also hides the lens button, although its caption is still checked.
    QTest::newRow("CO2 alone") << 0x200 << 0 << 1 << "光纤" << "CO₂" << 0 << 3 << false << false << "场镜1";
    QTest::newRow("source 5 alone") << 0x400 << 0 << 1 << "光纤" << "蓝光" << 0 << -1 << false << false << "场镜1";
    QTest::newRow("none") << 0 << 0 << 1 << "光纤" << "蓝光" << 0 << -1 << false << false << "场镜1";
}

void TestAreaMirrorCorrect::sourcesDecideTabsAndTestRows()
{
    QFETCH(int, laty);
    QFETCH(int, fun0);
    QFETCH(int, tab);
    QFETCH(QString, caption0);
    QFETCH(QString, caption1);
    QFETCH(int, hiddenTab);
    // Pointer power as the board reports it. It must show up on the guide-light tab only, in place
    // of the form's own 50.
    CommonApi::GlobaDevParam.insert("$L300", "12");
    setSources(m_link.core, laty, fun0);
    AreaMirrorCorrect page(0, nullptr);
    // Two tab widgets of the page describe the same sources, so captions and hidden tabs have to
    // agree in both.
    for (const char *name : {"tabWidget", "tabWidget_3"}) {
        auto *tabs = page.findChild<QTabWidget *>(name);
        QCOMPARE(tabs->tabText(0), caption0);
        QCOMPARE(tabs->tabText(1), caption1);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(tabs->isTabVisible(i), i != hiddenTab);
    }
    // Qt emits no change signal when the tab is already the current one. Where the page opens on
    // the wanted tab, the checks below see the state its constructor set up.
    page.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(tab);
    QFETCH(int, source);
    QCOMPARE(page.getCurrentSourceType(), source);
    QFETCH(bool, pulseRow);
    QFETCH(bool, frequencyRow);
    // The page is not shown in this test, so isVisible() would be false for each child. isHidden()
    // reports whether the widget itself was hidden, which is what is asked here.
    QCOMPARE(!page.findChild<QLineEdit *>("line_pluse")->isHidden(), pulseRow);
    QCOMPARE(!page.findChild<QLabel *>("label_34")->isHidden(), pulseRow);
    QCOMPARE(!page.findChild<QLineEdit *>("line_frequence")->isHidden(), frequencyRow);
    QFETCH(QString, lens0);
    auto *lensButton = page.findChild<QRadioButton *>("rdScanMirror0");
    QCOMPARE(lensButton->text(), lens0);
    // Bit 0x40 of "$FUN0" decides whether the lens choice is offered: the button is hidden exactly
    // when the bit is clear.
    QCOMPARE(lensButton->isHidden(), !(fun0 & 0x40));
    // The guide-light tab shows the board's own pointer settings, read-only.
    auto *power = page.findChild<QLineEdit *>("line_power");
    QCOMPARE(power->isEnabled(), tab != 2);
    QCOMPARE(power->text(), tab == 2 ? QString("12") : QString("50"));
}

void TestAreaMirrorCorrect::flagsAndFieldsFollowTheMap_data()
{
    QTest::addColumn<QString>("cf00");
    QTest::addColumn<QString>("axes");
    QTest::addColumn<int>("fm");
    QTest::addColumn<bool>("visual");
    QTest::addColumn<bool>("swap");
    QTest::addColumn<bool>("xReversed");
    QTest::addColumn<bool>("yReversed");
    // "$CF00" is a set of bits: 1 swaps the axes, 2 turns the camera correction on for lens 1, 4
    // for lens 2. "$3" holds the axis directions: 1 reverses X, 2 reverses Y. Here 2 with lens
    // index 0 means lens 1 is corrected and the axes are not swapped.
    QTest::newRow("lens 1 corrected") << "2" << "0" << 0 << true << false << false << false;
    QTest::newRow("lens 2 not corrected") << "2" << "2" << 1 << false << false << false << true;
    // 5 is 4 + 1: correction for lens 2 plus the swap. The following row keeps the 5 but selects
    // lens 1, whose bit 2 is clear, so the correction shows as off there.
    QTest::newRow("swap, lens 2 corrected") << "5" << "1" << 1 << true << true << true << false;
    QTest::newRow("swap, lens 1 not corrected") << "5" << "3" << 0 << false << true << true << true;
    QTest::newRow("absent") << "" << "" << 0 << false << false << false << false;
}

void TestAreaMirrorCorrect::flagsAndFieldsFollowTheMap()
{
    QFETCH(QString, cf00);
    QFETCH(QString, axes);
    QFETCH(int, fm);
    QFETCH(bool, visual);
    // An empty column leaves the key out of the map altogether. The "absent" row thus tests a
    // missing key, not one holding empty text.
    if (!cf00.isEmpty())
        CommonApi::GlobaDevParam.insert("$CF00", cf00);
    if (!axes.isEmpty())
        CommonApi::GlobaDevParam.insert("$3", axes);
    CommonApi::GlobaDevParam.insert("$FM01", "110");
    CommonApi::GlobaDevParam.insert("$CF07", "1");
    // The status entry and the constructor argument get the same index, because the correction
    // flag is read for the lens in use.
    CommonApi::GlobaDevStatus.insert("fm", fm);
    AreaMirrorCorrect page(fm, nullptr);
    QCOMPARE(page.findChild<QCheckBox *>("checkBox_VisualCorrection")->isChecked(), visual);
    QCOMPARE(page.findChild<QLabel *>("label_VisualCorTip")->text(), visual ? QString("使能") : QString("未使能"));
    QFETCH(bool, swap);
    QCOMPARE(page.findChild<QCheckBox *>("cb_CF00")->isChecked(), swap);
    QFETCH(bool, xReversed);
    QFETCH(bool, yReversed);
    QCOMPARE(page.findChild<QCheckBox *>("cb_XReverse")->isChecked(), xReversed);
    QCOMPARE(page.findChild<QCheckBox *>("cb_YReverse")->isChecked(), yReversed);
    // Manual terms are locked while the camera correction is in force.
    QCOMPARE(page.findChild<QLineEdit *>("line_CF01")->isEnabled(), !visual);
    // line_CF26 is locked along with line_CF01 although they are terms of different lenses: the
    // lock does not depend on which lens is shown. The ratio in line_CF07 stays open for editing
    // either way.
    QCOMPARE(page.findChild<QLineEdit *>("line_CF26")->isEnabled(), !visual);
    QCOMPARE(page.findChild<QLineEdit *>("line_CF07")->isEnabled(), true);
    QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), fm);
    // Fields are filled with a fixed number of decimals: "110" shows as 110.000 for the range, "1"
    // as 1.000000 for the ratio. "$OF26" is not in the map at all and shows as 0.000.
    QCOMPARE(page.findChild<QLineEdit *>("line_FM01")->text(), QString("110.000"));
    QCOMPARE(page.findChild<QLineEdit *>("line_CF07")->text(), QString("1.000000"));
    QCOMPARE(page.findChild<QLineEdit *>("line_OF26")->text(), QString("0.000"));
}

void TestAreaMirrorCorrect::pageFollowsTheBoardsLens()
{
    // Both a fibre and a blue source are set, and bit 0x40 makes the page offer the lens choice.
    setSources(m_link.core, 0x101, 0x40);
    {
        // A lens index the page does not know: no lens page can be edited and no button is set.
        AreaMirrorCorrect page(2, nullptr);
        QVERIFY(!page.findChild<QStackedWidget *>("stackedWidget")->isEnabled());
        QVERIFY(!page.findChild<QRadioButton *>("rdScanMirror0")->isChecked());
        QVERIFY(!page.findChild<QRadioButton *>("rdScanMirror1")->isChecked());
    }
    AreaMirrorCorrect page(0, nullptr);
    // The page was built for lens 1, and now the globals change behind it, as after a switch made
    // elsewhere. "4" carries only the correction bit of lens 2, so the box may end up checked only
    // if the page looks at the new lens.
    CommonApi::GlobaDevStatus.insert("fm", 1);
    CommonApi::GlobaDevParam.insert("$CF00", "4");
    BoxAnswerer boxes;  // no question: the board already switched
    // These two calls make the page read the globals again. Setting the radio button from code
    // must not start the operator's switch with its question, hence the check for an empty text
    // list.
    page.updateCorrectShow();
    page.judgeIsVisCorMirror();
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 1);
    QVERIFY(page.findChild<QRadioButton *>("rdScanMirror1")->isChecked());
    QVERIFY(page.findChild<QCheckBox *>("checkBox_VisualCorrection")->isChecked());
}

void TestAreaMirrorCorrect::circleGoesToTheMarkPanel()
{
    AreaMirrorCorrect page(0, nullptr);
    QSignalSpy circle(&page, &AreaMirrorCorrect::sendConsecutiveMarkCircle);
    // The circle is built from these fields at the click, so they have to be filled first.
    page.findChild<QLineEdit *>("line_size")->setText("20");
    page.findChild<QLineEdit *>("line_speed")->setText("500");
    const int before = int(m_link.core->getGraphicsItems().size());
    page.findChild<QPushButton *>("CircleBtn")->click();
    QCOMPARE(circle.size(), 1);
    // The signal hands over a bare pointer to an item that belongs to no scene. Nobody else frees
    // it here, so the test deletes it at the end.
    auto *shape = circle.first().first().value<QGraphicsItem *>();
    QVERIFY(shape);
    const QRectF box = shape->shape().boundingRect();
    // A size of 20 gives a box of 1000 scene units, that is 50 units for each 1 typed. The margin
    // of 2 allows for the outline of the curve.
    QVERIFY(qAbs(box.width() - 1000) < 2 && qAbs(box.height() - 1000) < 2);
    QVERIFY(!shape->scene());
    QCOMPARE(m_link.core->getBaseParam(shape).speed, 500.0);
    QCOMPARE(int(m_link.core->getGraphicsItems().size()), before);  // not placed on the canvas
    // A circle of size zero is not sent: the count stays at the one signal from the first click.
    page.findChild<QLineEdit *>("line_size")->setText("0");
    page.findChild<QPushButton *>("CircleBtn")->click();
    QCOMPARE(circle.size(), 1);
    delete shape;
}

void TestAreaMirrorCorrect::fieldsKeepTheirNumberForms_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");
    // Ratios and focal distances take no sign, offsets do. The form belongs to the kind of field,
    // which is why both lenses' offsets are listed.
    QTest::newRow("ratio refuses a sign") << "line_CF07" << "-1" << false;
    QTest::newRow("offset takes a sign") << "line_OF00" << "-0.5" << true;
    QTest::newRow("lens 2 offset takes a sign") << "line_OF25" << "-3" << true;
    QTest::newRow("range: three decimals") << "line_FM01" << "1.2345" << false;
    // An unfinished number is not acceptable, though the operator may still be on the way to a
    // valid one such as 12.5.
    QTest::newRow("range: trailing point waits for its digits") << "line_FM11" << "12." << false;
    QTest::newRow("pincushion: six decimals") << "line_CF01" << "1.234567" << true;
    QTest::newRow("pincushion: seven decimals") << "line_CF01" << "1.2345678" << false;
    QTest::newRow("focal distance refuses a sign") << "line_OF06" << "-160" << false;
    // Exponent notation would be a valid number to many parsers, so the refusal has to come from
    // the field's own validator.
    QTest::newRow("no letters") << "line_CF21" << "1e5" << false;
    // Field text becomes the right-hand side of a "key=value" line, so a further "=" must not get
    // in.
    QTest::newRow("no assignment") << "line_CF02" << "1=2" << false;
}

void TestAreaMirrorCorrect::fieldsKeepTheirNumberForms()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, acceptable);
    AreaMirrorCorrect page(0, nullptr);
    auto *edit = page.findChild<QLineEdit *>(field);
    QVERIFY(edit && edit->validator());
    int pos = 0;
    // Only Acceptable counts as a pass; Invalid and Intermediate both give false. validate() takes
    // its arguments by reference, so it needs a variable for the cursor position even though the
    // result is not used.
    QCOMPARE(edit->validator()->validate(text, pos) == QValidator::Acceptable, acceptable);
    // With input methods off, no composed text can enter the field.
    QVERIFY(!edit->testAttribute(Qt::WA_InputMethodEnabled));
}

void TestAreaMirrorCorrect::editedWorkingRangeEntersTheMapOnceConfirmed()
{
    BoardSimConfig config;
    // The delay keeps the page's login unanswered while the edit below is made, which is the
    // overlap this test is about.
    config.replyDelayMs = 150;
    QVERIFY(connectQuiet(m_link, config));
    AreaMirrorCorrect page(0, nullptr);
    // Edited while the page's login is still unanswered: the login's "ok" must not confirm it.
    auto *range = page.findChild<QLineEdit *>("line_FM01");
    range->setText("120");
    // setText() does not emit editingFinished, so the signal is emitted by hand to stand for
    // Return or loss of focus.
    emit range->editingFinished();
    // Checked before the event loop runs again: the edit is queued, but the map must not claim a
    // value the board has not confirmed.
    QVERIFY(!CommonApi::GlobaDevParam.value("$FM02").toString().startsWith("120"));
    QTRY_VERIFY(!page.commandQueue()->isSending());
    const QList<QByteArray> sent = m_link.received("$FM");
    // The working range goes out as two lines in a fixed order, "$FM02" before "$FM01".
    QCOMPARE(sent, (QList<QByteArray>{"$FM02=120", "$FM01=120"}));
    QCOMPARE(CommonApi::GlobaDevParam.value("$FM01").toString(), QString("120"));
    // A confirmed "$FM01" also sets "$130" in the map, without a line of its own among the "$FM"
    // ones.
    QCOMPARE(CommonApi::GlobaDevParam.value("$130").toString(), QString("120"));
    QCOMPARE(m_link.board->parameters().value("$FM01"), QString("120"));
    // Focus loss repeats the edit; the same lines are not queued twice while they wait.
    range->setText("130");
    emit range->editingFinished();
    emit range->editingFinished();
    QTRY_VERIFY(!page.commandQueue()->isSending());
    // Two signals for the same 130 lead to a single line, because the first one is still waiting
    // in the queue when the second arrives.
    QCOMPARE(m_link.received("$FM01=130").size(), 1);
}

void TestAreaMirrorCorrect::refusedFieldIsToldAndLeftOutOfTheMap()
{
    BoardSimConfig config;
    // The simulated board rejects writes to this key, so the refusal comes as a reply and not from
    // a check inside the page.
    config.refuseKeys.insert("$CF02");
    QVERIFY(connectQuiet(m_link, config));
    CommonApi::GlobaDevParam.insert("$CF02", "0.5");
    AreaMirrorCorrect page(0, nullptr);
    page.show();
    BoxAnswerer boxes;
    auto *edit = page.findChild<QLineEdit *>("line_CF02");
    edit->setText("0.75");
    emit edit->editingFinished();
    // The box appears only after the board's reply has come back, so the test has to wait for it.
    // Its text names the key, which tells the operator which of several fields was turned down.
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().contains("$CF02"));
    // The map keeps the old 0.5, the value still in force on the board; the queue must also end
    // its run and not stay waiting.
    QCOMPARE(CommonApi::GlobaDevParam.value("$CF02").toString(), QString("0.5"));
    QVERIFY(!page.commandQueue()->isSending());
}

// 1,000,000,000 mm went out as "$FM01" and "$FM02" at once.
void TestAreaMirrorCorrect::workingRangeOutOfRangeIsRefusedBeforeSending()
{
    QVERIFY(connectQuiet(m_link));
    CommonApi::GlobaDevParam.insert("$FM01", "110");
    AreaMirrorCorrect page(0, nullptr);
    page.show();
    auto *range = page.findChild<QLineEdit *>("line_FM01");
    range->setText("1000000000");
    emit range->editingFinished();
    // Found by object name straight after the signal: the page checks the value itself, with no
    // reply from the board needed. The box does not block, so the test can read it and has to
    // close it later.
    auto *box = page.findChild<QMessageBox *>(QLatin1String(DeviceValueRefusal::kObjectName));
    QVERIFY(box && box->isVisible());
    // The text gives the key, the typed value and the limit of 2000, so the operator can correct
    // the entry without a manual.
    QVERIFY2(box->text().contains("$FM01") && box->text().contains("1000000000") && box->text().contains("2000"),
             qPrintable(box->text()));
    // The refused text is replaced by the map's 110 in the field's own form with three decimals.
    QCOMPARE(range->text(), QString("110.000"));
    QTRY_VERIFY(!page.commandQueue()->isSending()); // the page's login

    // Nor does a write or a command of any other sender leave with it.
    box->close();
    BoxAnswerer boxes;
    QSignalSpy failed(page.commandQueue(), &ConfirmedCommandQueue::failed);
    // The same bound holds one level below the page. The whole batch is dropped, start() returns
    // false, and failed names the first line that broke the bound, here "$FM02".
    QVERIFY(!page.commandQueue()->start({"$FM02=5000\n", "$FM01=5000\n"}));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.first().first().toString(), QString("$FM02"));
    // The text is there without waiting, so start() came back only after its box had been
    // answered.
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains("5000"), qPrintable(boxes.texts.first()));
    // Sent past the queue straight to the network object, a value below the range is stopped as
    // well.
    m_link.net->sendTelnet("$FM01=-1\n");
    // Lines need time to travel. Without letting the link settle, the check for nothing received
    // would pass even if a line were still on its way.
    QVERIFY(m_link.settle() && m_link.settle());
    QVERIFY(m_link.received("$FM").isEmpty());
    QCOMPARE(CommonApi::GlobaDevParam.value("$FM01").toString(), QString("110"));
}

void TestAreaMirrorCorrect::focusLossSendsOnlyThePagesOwnFields()
{
    QVERIFY(connectQuiet(m_link));
    AreaMirrorCorrect page(0, nullptr);
    QVERIFY(quiet(m_link));
    QLineEdit foreign;
    QSignalSpy foreignFinished(&foreign, &QLineEdit::editingFinished);
    // The page listens to focus changes of the whole application. It must not finish the editing
    // of a field that belongs to another window, so the foreign spy has to stay at zero.
    emit qApp->focusChanged(&foreign, nullptr);
    QCOMPARE(foreignFinished.size(), 0);

    auto *offset = page.findChild<QLineEdit *>("line_OF01");
    offset->setText("0.125");
    // Arguments are the widget losing the focus and the one gaining it. Leaving one of the page's
    // own fields commits its text, exactly once, as the list of received lines shows.
    emit qApp->focusChanged(offset, &foreign);
    QTRY_COMPARE(CommonApi::GlobaDevParam.value("$OF01").toString(), QString("0.125"));
    QCOMPARE(m_link.received("$OF01="), QList<QByteArray>{"$OF01=0.125"});
}

void TestAreaMirrorCorrect::typedDecimalCommaGoesOnceAsAPoint_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    // Used as a prefix. "$FM0" catches both lines of the working range, so an extra or repeated
    // one would show up in the comparison.
    QTest::addColumn<QByteArray>("sent"); // what reaches the board, start of the lines
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::newRow("de pincushion") << 6 << "line_CF01" << "0,0125" << QByteArray("$CF01=")
                                   << QList<QByteArray>{"$CF01=0.0125"};
    QTest::newRow("pt working range") << 2 << "line_FM01" << "110,5" << QByteArray("$FM0")
                                      << QList<QByteArray>{"$FM02=110.5", "$FM01=110.5"};
    QTest::newRow("fr ratio") << 4 << "line_CF09" << "1,02" << QByteArray("$CF09=") << QList<QByteArray>{"$CF09=1.02"};
    QTest::newRow("it offset") << 7 << "line_OF01" << "-0,5" << QByteArray("$OF01=") << QList<QByteArray>{"$OF01=-0.5"};
    // A point stays valid in a language that writes decimals with a comma.
    QTest::newRow("es point") << 3 << "line_CF02" << "0.75" << QByteArray("$CF02=") << QList<QByteArray>{"$CF02=0.75"};
}

void TestAreaMirrorCorrect::typedDecimalCommaGoesOnceAsAPoint()
{
    // "0,0125" went out as "$CF01=00125" and "110,5" sized the field to 1105 mm, each once on
    // Return and again when the field lost the focus.
    QFETCH(int, language);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QByteArray, sent);
    QFETCH(QList<QByteArray>, lines);
    // Set before the page and its fields exist, so they are built under this language; cleanup()
    // returns to 0.
    DecimalInput::setLanguage(language);
    QVERIFY(connectQuiet(m_link));
    AreaMirrorCorrect page(0, nullptr);
    page.show();
    QVERIFY(quiet(m_link));
    auto *edit = page.findChild<QLineEdit *>(field);
    // Takes the focus when the edited field is left. Its own text is not changed, so it must send
    // nothing, which is checked further down.
    auto *next = page.findChild<QLineEdit *>("line_CF12");
    QVERIFY(edit && next);
    QVERIFY(typeAndLeave(edit, next, typed));
    QTRY_VERIFY(!page.commandQueue()->isSending());
    QVERIFY(m_link.settle());
    QCOMPARE(m_link.received(sent), lines);
    QVERIFY(m_link.received("$CF12=").isEmpty());
    // The last expected line is split at its "=" and compared with what the board stored. For
    // "$FM01=110.5" the sign is at index 5, giving "$FM01" as the key and "110.5" as the value.
    const QByteArray last = lines.last();
    QCOMPARE(m_link.board->parameters().value(QString::fromLatin1(last.left(last.indexOf('=')))),
             QString::fromLatin1(last.mid(last.indexOf('=') + 1)));
}

void TestAreaMirrorCorrect::axisBoxesSendTheirBits()
{
    QVERIFY(connectQuiet(m_link));
    // 6 is both lens correction bits without the swap. The swap box may change only bit 1, so the
    // value must go to 7 and later back to 6.
    CommonApi::GlobaDevParam.insert("$CF00", "6");
    AreaMirrorCorrect page(0, nullptr);
    auto *swap = page.findChild<QCheckBox *>("cb_CF00");
    auto *x = page.findChild<QCheckBox *>("cb_XReverse");
    auto *y = page.findChild<QCheckBox *>("cb_YReverse");
    swap->click();
    QTRY_COMPARE(CommonApi::GlobaDevParam.value("$CF00").toString(), QString("7"));
    // There is no wait between these two clicks. The second line still has to carry both bits, 1 +
    // 2 = 3, so it must build on the first click even before its reply is in.
    x->click();
    y->click();
    QTRY_VERIFY(!page.commandQueue()->isSending());
    QCOMPARE(m_link.received("$3="), (QList<QByteArray>{"$3=1", "$3=3"}));
    swap->click();
    QTRY_COMPARE(CommonApi::GlobaDevParam.value("$CF00").toString(), QString("6"));

    // The vision window's choices take the same road.
    m_link.disconnect();
    CommonApi::GlobaDevParam.insert("$CF00", "6");
    swap->click();  // link down: the box returns to the map's state
    QVERIFY(!swap->isChecked());
}

void TestAreaMirrorCorrect::visualCorrectionFollowsTheBoard()
{
    // 3 is the swap bit plus the correction of lens 1, so the box starts checked for lens index 0.
    CommonApi::GlobaDevParam.insert("$CF00", "3");
    CommonApi::GlobaDevStatus.insert("fm", 0);
    {
        // Link down: told, and the box with its label return to the map's state without sending.
        AreaMirrorCorrect page(0, nullptr);
        auto *box = page.findChild<QCheckBox *>("checkBox_VisualCorrection");
        QVERIFY(box->isChecked());
        BoxAnswerer boxes;
        // click() toggles the box at once and returns after the notice is answered, so the state
        // compared below is the one the page restored.
        box->click();
        QCOMPARE(boxes.texts, QStringList{"激光器未连接，请检查后重试!"});
        QVERIFY(box->isChecked());
        QCOMPARE(page.findChild<QLabel *>("label_VisualCorTip")->text(), QString("使能"));
        QVERIFY(!page.findChild<QLineEdit *>("line_CF01")->isEnabled());
    }
    QVERIFY(connectQuiet(m_link));
    // 7 has all three bits set: swap, lens 1 and lens 2. Working on lens 2 must leave the other
    // two as they are.
    CommonApi::GlobaDevParam.insert("$CF00", "7");
    CommonApi::GlobaDevStatus.insert("fm", 1);
    AreaMirrorCorrect page(1, nullptr);
    QSignalSpy reset(&page, &AreaMirrorCorrect::resetCorXYCoefficient);
    auto *box = page.findChild<QCheckBox *>("checkBox_VisualCorrection");
    box->click();  // off for lens 2: bit 2 cleared, the others kept
    // Turning the correction off also resets the coefficients, and that must wait until the board
    // has confirmed, since a refused write would otherwise lose them.
    QCOMPARE(reset.size(), 0);  // not before the board confirmed
    QTRY_COMPARE(reset.size(), 1);
    // 7 without bit 4 is 3.
    QCOMPARE(m_link.received("$CF00="), QList<QByteArray>{"$CF00=3"});
    QCOMPARE(CommonApi::GlobaDevParam.value("$CF00").toString(), QString("3"));
    QVERIFY(page.findChild<QLineEdit *>("line_CF21")->isEnabled());
    // Turning it back on restores 7 but resets nothing, so the signal count stays at one.
    box->click();
    QTRY_COMPARE(CommonApi::GlobaDevParam.value("$CF00").toString(), QString("7"));
    QCOMPARE(reset.size(), 1);
}

void TestAreaMirrorCorrect::testColumnShowsEveryCaptionWhole_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

// With a board connected and no camera, "振镜矫正" joins the test column after its width was
// fixed and the style sheet made every caption wider: "mm/s" read "mı", "Galvo correcti".
void TestAreaMirrorCorrect::testColumnShowsEveryCaptionWhole()
{
    QFETCH(bool, english);
    // The program's own font and style: the captions' widths depend on them.
    const ProgramStyle style;
    // Lives until the end of the function; a QTranslator removes itself from the application when
    // destroyed, so the Chinese captions are back for later tests.
    QTranslator translator;
    if (english) {
        QVERIFY(translator.load(QStringLiteral(":/image/Language/Language_en.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    QVERIFY(connectQuiet(m_link));
    CommonApi::GlobaDevParam.insert("$FUN0", "0");
    // The main window opens it as its child: the window's style reaches the page only when it is
    // shown, after the form had fixed the test column's width.
    // It opens centred on the main window, as the program places every window that has an owner,
    // and stays so once grown, inside the screen.
    WindowPlacement placement;
    // Installed before the first window is shown, because the filter can only place a window whose
    // show event it sees.
    qApp->installEventFilter(&placement);
    QWidget window;
    window.setStyleSheet(QStringLiteral("QWidget { font-size: 18px; }"));
    const QRect screen = window.screen()->availableGeometry();
    // Smaller than the screen by 40 pixels at the sides and 30 at top and bottom, so the centre
    // differs from a mere maximised window's only if the work area is respected.
    window.setGeometry(screen.adjusted(40, 30, -40, -30));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *page = new AreaMirrorCorrect(0, &window);
    // The flag turns a child into a window of its own while it keeps its owner. The owner on the
    // stack also deletes it, so the page is not freed here.
    page->setWindowFlag(Qt::Window);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // The style takes effect on showing and the page then asks for a new width. Measuring before
    // these events are handled would see the old size.
    QCoreApplication::processEvents(); // the width the shown style asks for
    qApp->removeEventFilter(&placement);
    const QRect centred = WindowPlacement::centredOn(window.frameGeometry(), page->size(), screen);
    // Two pixels of total offset are allowed for rounding when centring.
    QVERIFY2((page->pos() - centred.topLeft()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("at %1,%2, centred %3,%4").arg(page->x()).arg(page->y()).arg(centred.x()).arg(centred.y())));
    auto *galvo = page->findChild<QPushButton *>("MirrorCorrectionBtn");
    QVERIFY(galvo && galvo->isVisible());
    // Nothing of the test column may run past the right edge of its scroll area, nor be cut itself.
    auto *scroll = page->findChild<QScrollArea *>();
    QVERIFY(scroll);
    QWidget *viewport = scroll->viewport();
    for (QWidget *w : scroll->widget()->findChildren<QWidget *>()) {
        // Only visible direct children of the scrolled widget are measured; parts inside them use
        // coordinates of their own parent.
        if (!w->isVisibleTo(page) || w->parentWidget() != scroll->widget())
            continue;
        // Position of the widget's last pixel column in the viewport. A widget at x 10 and 100
        // wide ends at 109, so the viewport has to be at least 110 wide.
        const int right = w->mapTo(viewport, QPoint(w->width() - 1, 0)).x();
        QVERIFY2(right < viewport->width(), qPrintable(w->objectName()));
        // Fitting in the column is not enough: the caption may still be cut inside its button, so
        // the text width is measured in the button's own font.
        if (auto *b = qobject_cast<QPushButton *>(w))
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) <= b->contentsRect().width(), qPrintable(b->text()));
        if (auto *l = qobject_cast<QLabel *>(w))
            QVERIFY2(l->width() >= l->minimumSizeHint().width(), qPrintable(l->text()));
    }
}

void TestAreaMirrorCorrect::lensSwitchTellsTheBoardBeforeTheSuccessBox()
{
    QVERIFY(connectQuiet(m_link));
    setSources(m_link.core, 0x101, 0x40);
    CommonApi::GlobaDevParam.insert("$FM11", "175.5");
    AreaMirrorCorrect page(0, nullptr);
    QVERIFY(quiet(m_link));
    // Drops the lines of both logins, so the positions compared later refer to this switch alone.
    m_link.lines.clear();
    auto *lens2 = page.findChild<QRadioButton *>("rdScanMirror1");
    auto *lens1 = page.findChild<QRadioButton *>("rdScanMirror0");

    {
        // Scoped so that this helper is gone before the accepting one starts; two of them alive
        // together would both answer the next question.
        BoxAnswerer refuse(QMessageBox::No);
        lens2->click();
        QCOMPARE(refuse.texts.size(), 1);
    }
    // The click had already moved the selection to lens 2, so declining has to move it back, with
    // nothing sent.
    QVERIFY(lens1->isChecked());
    QVERIFY(m_link.settle());
    QVERIFY(m_link.received("$FM").isEmpty());

    bool sentBeforeBox = false;
    BoxAnswerer accept;
    // Runs while the success box is still open. The wait keeps the event loop going, so the test
    // can tell whether the switch and the status query reach the board before the operator closes
    // the box.
    accept.onBox("设置成功", [&] {
        sentBeforeBox = waitUntil([&] { return m_link.lines.contains("$FM=1") && m_link.lines.contains("?"); }, 30000);
    });
    lens2->click();
    QVERIFY(sentBeforeBox);
    // The question and the success notice.
    QCOMPARE(accept.texts.size(), 2);
    // The last "?" is used because earlier status queries may also be in the list; at least one
    // must come after the switch.
    QVERIFY(m_link.lines.indexOf("$FM=1") < m_link.lines.lastIndexOf("?"));
    QCOMPARE(CommonApi::GlobaDevStatus.value("fm").toInt(), 1);
    QCOMPARE(CommonApi::GlobaDevParam.value("$HW05").toInt(), 1);
    // The key has to be stored with a single "$"; a doubled one would be a second entry that
    // readers of "$HW05" do not find.
    QVERIFY(!CommonApi::GlobaDevParam.contains("$$HW05"));
    QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 1);
    // The board itself now reports the second lens.
    QSignalSpy replies(m_link.net, &ComNetwork::readTelnet);
    m_link.net->sendTelnet("?\n");
    QTRY_VERIFY(std::any_of(replies.cbegin(), replies.cend(),
                            [](const QList<QVariant> &a) { return a.at(0).toString().contains("FM:1"); }));
}

void TestAreaMirrorCorrect::lensSwitchWithoutLinkChangesNothing()
{
    setSources(m_link.core, 0x101, 0x40);
    AreaMirrorCorrect page(0, nullptr);
    BoxAnswerer boxes;
    page.findChild<QRadioButton *>("rdScanMirror1")->click();
    // The question comes first and is answered with Yes; only then is the missing link reported.
    // The button, the lens page and the globals must all return to lens 1.
    QCOMPARE(boxes.texts.size(), 2);
    QCOMPARE(boxes.texts.last(), QString("激光器未连接，请检查后重试!"));
    QVERIFY(page.findChild<QRadioButton *>("rdScanMirror0")->isChecked());
    QCOMPARE(page.findChild<QStackedWidget *>("stackedWidget")->currentIndex(), 0);
    QCOMPARE(CommonApi::GlobaDevStatus.value("fm").toInt(), 0);
    QVERIFY(!CommonApi::GlobaDevParam.contains("$HW05"));
}

void TestAreaMirrorCorrect::figuresAndStopWithoutLinkTellTheOperator()
{
    AreaMirrorCorrect page(0, nullptr);
    BoxAnswerer boxes;
    for (const char *button : {"btnSend0Rect", "btnSend0Text", "btnSend0Dot", "btnStop"})
        page.findChild<QPushButton *>(button)->click();
    // Four clicks, four identical notices: this constructor makes a list of four copies.
    QCOMPARE(boxes.texts, QStringList(4, "激光器未连接，请检查后重试!"));
}

void TestAreaMirrorCorrect::figureValuePastItsBoundSendsNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    // The refusal has to name the field as the operator sees it, with its unit, followed by the
    // typed value.
    QTest::addColumn<QString>("named");
    // 1e9 mm/s went out as a feed of 1e9 x 60 wrapped past 32 bits; the dot held its light 49 days.
    QTest::newRow("square speed") << "btnSend0Rect" << "line_speed" << "1000000000" << "速度(mm/s)为1000000000";
    QTest::newRow("text frequency") << "btnSend0Text" << "line_frequence" << "10000000" << "频率(kHz)为10000000";
    // 4294967295 is the largest unsigned 32-bit number, so it still converts without overflow and
    // only a bound on the field can stop it.
    QTest::newRow("dot time") << "btnSend0Dot" << "lineEdit_ExposureTime" << "4294967295" << "延时(ms)为4294967295";
}

void TestAreaMirrorCorrect::figureValuePastItsBoundSendsNothing()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    QVERIFY(connectQuiet(m_link));
    AreaMirrorCorrect page(0, nullptr);
    page.show();
    QTRY_VERIFY(!page.commandQueue()->isSending()); // the page's login
    page.findChild<QLineEdit *>(field)->setText(typed);
    page.findChild<QPushButton *>(button)->click();
    auto *box = page.findChild<QMessageBox *>(QLatin1String(DeviceValueRefusal::kObjectName));
    QVERIFY(box && box->isVisible());
    QVERIFY2(box->text().contains(named), qPrintable(box->text()));
    QVERIFY(m_link.settle());
    // Lines of a figure's program start with "G", so an empty list means that no part of the
    // figure was sent.
    QCOMPARE(m_link.received("G"), QList<QByteArray>());
    box->close();

    // Within its bound the figure goes.
    page.findChild<QLineEdit *>(field)->setText(QStringLiteral("20"));
    page.findChild<QPushButton *>(button)->click();
    QVERIFY(m_link.settle());
    QVERIFY(!m_link.received("G").isEmpty());
}

void TestAreaMirrorCorrect::figureDuringAWriteWaitsBehindIt()
{
    BoardSimConfig config;
    // Slow replies keep the login running, so the two edits and the figure all pile up behind it.
    config.replyDelayMs = 100;
    QVERIFY(connectQuiet(m_link, config));
    AreaMirrorCorrect page(0, nullptr);
    QVERIFY(page.commandQueue()->isSending());  // the login
    auto *offset = page.findChild<QLineEdit *>("line_OF00");
    offset->setText("0.5");
    emit offset->editingFinished();
    // Clicked between the two edits; it must keep that place and neither overtake the first write
    // nor let the second pass it.
    page.findChild<QPushButton *>("btnSend0Rect")->click();
    auto *second = page.findChild<QLineEdit *>("line_OF01");
    second->setText("-0.25");
    emit second->editingFinished();
    QTRY_VERIFY_WITH_TIMEOUT(!page.commandQueue()->isSending(), 15000);
    // Each value confirmed by its own reply: both are on the board and in the map.
    QCOMPARE(m_link.board->parameters().value("$OF01"), QString("-0.25"));
    QCOMPARE(CommonApi::GlobaDevParam.value("$OF00").toString(), QString("0.5"));
    QCOMPARE(CommonApi::GlobaDevParam.value("$OF01").toString(), QString("-0.25"));
    // A missing line gives -1, which the check below rejects before the loop uses the positions.
    const qsizetype first = m_link.lines.indexOf("$OF00=0.5");
    const qsizetype last = m_link.lines.indexOf("$OF01=-0.25");
    QVERIFY(first >= 0 && last > first);
    // Looks for at least one program line strictly between the two writes, which proves the order
    // on the wire: first offset, figure, second offset.
    bool programBetween = false;
    for (qsizetype i = first + 1; i < last; ++i)
        programBetween = programBetween || m_link.lines.at(i).startsWith("G");
    QVERIFY(programBetween);
}

void TestAreaMirrorCorrect::controlStateImportIsAppliedWholeOrNotAtAll()
{
    QVERIFY(connectQuiet(m_link));
    AreaMirrorCorrect page(0, nullptr);
    QVERIFY(quiet(m_link));
    // True only if the whole text was written. The file is closed when the lambda returns, so the
    // page reads complete contents.
    const auto writeFile = [](const QString &path, const QByteArray &text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    };
    const QString path = TestEnvironment::root() + "/states.ini";
    // Holds good entries along with a line without "=" and a lens choice. Neither of these two
    // stops the import; they are passed over.
    const QByteArray good = "# Control States Export\nEDIT:line_OF00=-0.5\nCHECK:useFileCheckBox=1\n"
                            "RADIO:rdScanMirror1=1\nbroken line\nEDIT:line_CF09=1.5\n";
    {
        // A refused value is listed and nothing of the file is applied or sent.
        QVERIFY(writeFile(path, good + "EDIT:line_CF07=-1\nEDIT:line_FM01=1.2345\n"));
        BoxAnswerer boxes;
        QVERIFY(!page.importCorrectionFile(path));
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().contains("line_CF07=-1") && boxes.texts.first().contains("line_FM01=1.2345"));
        QVERIFY(m_link.settle());
        // The valid "$OF00" entry stands before the bad ones. Its absence proves that the file is
        // checked in full before a value is applied.
        QVERIFY(m_link.received("$OF00").isEmpty());
        QVERIFY(!page.findChild<QCheckBox *>("useFileCheckBox")->isChecked());
    }
    QVERIFY(writeFile(path, good));
    QVERIFY(page.importCorrectionFile(path));
    QTRY_VERIFY(!page.commandQueue()->isSending());
    QCOMPARE(CommonApi::GlobaDevParam.value("$OF00").toString(), QString("-0.5"));
    QCOMPARE(CommonApi::GlobaDevParam.value("$CF09").toString(), QString("1.5"));
    // This button is enabled by the imported check box, so the import has to trigger what a click
    // on the box would.
    QVERIFY(page.findChild<QPushButton *>("useFileBtn1")->isEnabled());
    QVERIFY(page.findChild<QRadioButton *>("rdScanMirror0")->isChecked());  // lens choices are not applied

    // The export reads back through the same grammar.
    const QString out = TestEnvironment::root() + "/states-out.ini";
    QVERIFY(page.exportCorrectionFile(out));
    QFile back(out);
    QVERIFY(back.open(QIODevice::ReadOnly));
    const QByteArray text = back.readAll();
    QVERIFY(text.startsWith("# Control States Export\n"));
    // The leading line break in the pattern makes sure the entry starts a line of its own.
    QVERIFY(text.contains("\nEDIT:line_OF00=-0.5\n"));
    QVERIFY(text.contains("\nCHECK:useFileCheckBox=1\n"));
    QVERIFY(text.contains("\nRADIO:rdScanMirror0=1\n"));
}

void TestAreaMirrorCorrect::stopReachesTheBoardAsOneRealtimeByte()
{
    QVERIFY(connectQuiet(m_link));
    AreaMirrorCorrect page(0, nullptr);
    // Realtime bytes are reported by the board apart from ordinary lines, so they are counted on
    // its own signal.
    QSignalSpy realtime(m_link.board.get(), &BoardSimulator::realtimeReceived);
    page.findChild<QPushButton *>("btnStop")->click();
    QTRY_COMPARE(realtime.size(), 1);
    QCOMPARE(realtime.first().first().value<char>(), '\x18');
    QVERIFY(m_link.settle());
    // Still one after the link has settled, so no repeat follows.
    QCOMPARE(realtime.size(), 1);
}

void TestAreaMirrorCorrect::globalImportAsksThenMergesConfirmedValues_data()
{
    QTest::addColumn<int>("members");
    QTest::addColumn<QString>("extra");  // one more member, as JSON text
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("sent");
    // The file needs at least 80 members: 80 are taken, 79 are turned down even if the operator
    // says Yes.
    QTest::newRow("confirmed") << 80 << "" << int(QMessageBox::Yes) << true;
    QTest::newRow("declined") << 80 << "" << int(QMessageBox::No) << false;
    QTest::newRow("79 members") << 79 << "" << int(QMessageBox::Yes) << false;
    // A null member is skipped while the other 80 still go out.
    QTest::newRow("null skipped") << 80 << "\"$NULL1\": null" << int(QMessageBox::Yes) << true;
    // The doubled backslash leaves a JSON escape that decodes to a line break inside the key.
    // Written as a line it would turn into two, so the file is refused as a whole.
    QTest::newRow("hostile key") << 80 << "\"$CF01\\n$3\": \"1\"" << int(QMessageBox::Yes) << false;
    QTest::newRow("control character") << 80 << "\"$CF03\": \"1\\u0007\"" << int(QMessageBox::Yes) << false;
    // Only plain values can be written after a "=", so an array refuses the file too.
    QTest::newRow("nested value") << 80 << "\"$CF04\": [1]" << int(QMessageBox::Yes) << false;
}

void TestAreaMirrorCorrect::globalImportAsksThenMergesConfirmedValues()
{
    QFETCH(int, members);
    QFETCH(QString, extra);
    QFETCH(int, answer);
    QFETCH(bool, sent);
    QVERIFY(connectQuiet(m_link));
    CommonApi::GlobaDevParam.insert("$KEEP1", "kept");
    AreaMirrorCorrect page(0, nullptr);
    page.show();
    QVERIFY(quiet(m_link));
    m_link.lines.clear();

    QStringList body;
    // Makes "$G000", "$G001" and so on, each with half its index as the value, so "$G003" holds
    // "1.5". The common prefix lets the received lines be counted.
    for (int i = 0; i < members; ++i)
        body << QString("\"$G%1\": \"%2\"").arg(i, 3, 10, QChar('0')).arg(i * 0.5);
    if (!extra.isEmpty())
        body << extra;
    const QString path = TestEnvironment::root() + "/global.cfg";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(("{" + body.join(",\n") + "}").toUtf8());
    // Closed before the import, so buffered text is on disk when the page opens the file.
    file.close();

    BoxAnswerer boxes{QMessageBox::StandardButton(answer)};
    const bool started = page.importGlobalFile(path);
    QCOMPARE(started, sent);
    if (sent) {
        // The closing notice appears only after the last line has been confirmed; one reply per
        // line for 80 lines explains the long limit.
        QTRY_VERIFY_WITH_TIMEOUT(boxes.texts.contains("全局参数已导入!"), 15000);
        QCOMPARE(m_link.received("$G").size(), members);
        QCOMPARE(CommonApi::GlobaDevParam.value("$G003").toString(), QString("1.5"));
        // The import merges into the map: keys that are not in the file keep their value.
        QCOMPARE(CommonApi::GlobaDevParam.value("$KEEP1").toString(), QString("kept"));
        QVERIFY(!CommonApi::GlobaDevParam.contains("$NULL1"));
    } else {
        // Waits for lines that might still be under way before checking that none came.
        QVERIFY(m_link.settle());
        QVERIFY(m_link.received("$G").isEmpty());
        QVERIFY(!CommonApi::GlobaDevParam.contains("$G003"));
    }
}

void TestAreaMirrorCorrect::ratioDialogScalesTheFieldAndSendsIt()
{
    QVERIFY(connectQuiet(m_link));
    CommonApi::GlobaDevParam.insert("$CF07", "1");
    AreaMirrorCorrect page(0, nullptr);
    QVERIFY(quiet(m_link));
    page.findChild<QPushButton *>("btnRotiaX0")->click();
    CalMirrorRotia *dialog = nullptr;
    // The dialog does not block, so the click has returned while it is open and it can be found
    // among the top-level widgets.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<CalMirrorRotia *>(w); d && d->isVisible())
            dialog = d;
    }
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("红光横向方向校正比例"));
    QCOMPARE(dialog->findChild<QLineEdit *>("line_theory")->text(), QString("80"));
    dialog->findChild<QLineEdit *>("line_actual")->setText("79.5");
    // Becomes null when the dialog is destroyed, which lets the last check confirm that it frees
    // itself after being accepted.
    QPointer<CalMirrorRotia> guard(dialog);
    dialog->findChild<QPushButton *>("pushButton_accept")->click();
    // The old value is multiplied by theory over actual: 1 x 80 / 79.5 = 1.006289..., shown with
    // six significant digits as 1.00629. The field changes at once, the map only after the board's
    // reply.
    QCOMPARE(page.findChild<QLineEdit *>("line_CF07")->text(), QString("1.00629"));
    QTRY_COMPARE(CommonApi::GlobaDevParam.value("$CF07").toString(), QString("1.00629"));
    QCOMPARE(m_link.received("$CF07="), QList<QByteArray>{"$CF07=1.00629"});
    QTRY_VERIFY(!guard);
}

void TestAreaMirrorCorrect::visionWindowChoicesAndCorrectionReachTheBoard()
{
    QVERIFY(connectQuiet(m_link));
    CommonApi::GlobaDevParam.insert("$CF00", "6");
    CommonApi::GlobaDevParam.insert("$3", "0");
    AreaMirrorCorrect page(0, nullptr);
    QVERIFY(quiet(m_link));

    // The camera wizard's mirror choices go to the board like the page's own boxes.
    emit m_vision->SendMirrorXY(true);
    // 6 + 1 = 7: the swap bit joins the two correction bits. The wizard's Y choice below sets bit
    // 2 of "$3", so 0 becomes 2.
    QTRY_COMPARE(CommonApi::GlobaDevParam.value("$CF00").toString(), QString("7"));
    QVERIFY(page.findChild<QCheckBox *>("cb_CF00")->isChecked());
    emit m_vision->SendMirrorY(true);
    QTRY_COMPARE(CommonApi::GlobaDevParam.value("$3").toString(), QString("2"));
    QVERIFY(page.findChild<QCheckBox *>("cb_YReverse")->isChecked());

    // Camera correction: the pointer light leaves the view first, then the wizard comes up.
    page.findChild<QPushButton *>("NinePointsBtn")->click();
    QTRY_VERIFY(!m_link.received("$VO=1").isEmpty());
    QTRY_VERIFY(!page.commandQueue()->isSending());
    // The pointer light switch is a momentary command and must not be kept in the map as a
    // parameter.
    QVERIFY(!CommonApi::GlobaDevParam.contains("$VO"));
    const auto windows = QApplication::topLevelWidgets();
    QVERIFY(std::any_of(windows.cbegin(), windows.cend(), [](QWidget *w) {
        // The window is recognised by its class name from the meta-object, so its header is not
        // needed here.
        return w->isVisible() && QByteArray(w->metaObject()->className()) == "CameraMirrorCorrection";
    }));

    // Stored results: the light returns, then the correction block goes out one confirmed line at a time.
    emit m_vision->SendWriteCPSignal();
    QTRY_VERIFY_WITH_TIMEOUT(!page.commandQueue()->isSending(), 10000);
    const qsizetype back = m_link.lines.indexOf("$VO=0");
    QVERIFY(back >= 0);
    QVERIFY(m_link.received("$VC0").size() >= 17);
    QVERIFY(back < m_link.lines.indexOf(m_link.received("$VC0").first()));
    // Coefficients are sent with 17 decimals, and the map keeps the text in exactly that form.
    QCOMPARE(CommonApi::GlobaDevParam.value("$VC001").toString(), QString("1.00000000000000000"));
    // The wizard is a window of its own and would stay open after this test. The page is left out
    // because it is a local object that ends with the function.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != &page && w->isVisible())
            w->close();
    }
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated
// meta-object code has to be included after it.
VARNEX_TEST_MAIN(TestAreaMirrorCorrect)
#include "tst_areamirrorcorrect.moc"
