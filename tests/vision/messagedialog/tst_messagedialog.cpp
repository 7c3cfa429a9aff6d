/*
 * Tests the message dialog's buttons, text and signal, the shared style sheets and the English
 * translation. The dialogs are real widgets reached through form(), and the clicks are sent while
 * exec() is running. Without a translator the dialog shows its Chinese source texts, which the
 * first test expects, so the translation test removes its translator again when it is done.
 */
#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

#include "TestEnvironment.h"
#include "widgets/GeneralStyleSetting.h"
#include "widgets/MessageDialog.h"

class TestMessageDialog : public QObject
{
    Q_OBJECT

private slots:
    void buttonsFollowTheFlag_data();
    void buttonsFollowTheFlag();
    void confirmSignalsOnceAndCloses_data();
    void confirmSignalsOnceAndCloses();
    void messageTextChangesAtOnce();
    void styleSheetsStyleTheirWidgets();
    void englishTranslationCoversTheTexts();
};

void TestMessageDialog::buttonsFollowTheFlag_data()
{
    QTest::addColumn<bool>("showClose");
    QTest::newRow("confirm only") << false;
    QTest::newRow("confirm and cancel") << true;
}

void TestMessageDialog::buttonsFollowTheFlag()
{
    QFETCH(bool, showClose);
    MessageDialog dialog(nullptr, showClose, QString());
    // isVisible() is true just when the parents are shown as well, so the button checks need the
    // dialog on screen first.
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QString("提示"));
    QCOMPARE(dialog.form()->confirmBtn->text(), QString("确认"));
    QCOMPARE(dialog.form()->closeBtn->text(), QString("取消"));
    QVERIFY(dialog.form()->confirmBtn->isVisible());
    QCOMPARE(dialog.form()->closeBtn->isVisible(), showClose);
    QVERIFY(dialog.form()->tipLabel->text().isEmpty());
    // Flips the button while the dialog is open, so the choice made in the constructor is not
    // final.
    dialog.setCloseBtnVisible(!showClose);
    QCOMPARE(dialog.form()->closeBtn->isVisible(), !showClose);
}

void TestMessageDialog::confirmSignalsOnceAndCloses_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("确认") << true;
    QTest::newRow("取消") << false;
}

// Either button ends exec() rejected; only the signal tells confirmation apart.
void TestMessageDialog::confirmSignalsOnceAndCloses()
{
    QFETCH(bool, confirm);
    // Created on the heap and deleted by the test, because it is still queried after exec() has
    // returned.
    auto *dialog = new MessageDialog(nullptr, true, "模板图像为空");
    QSignalSpy confirmed(dialog, &MessageDialog::confirmBtnClicked);
    QPushButton *button = confirm ? dialog->form()->confirmBtn : dialog->form()->closeBtn;
    // Queued before exec(), which blocks, and run by its event loop. Without the click the dialog
    // would stay open and the test would hang.
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    // The return value is the same for both buttons, so callers have to listen to
    // confirmBtnClicked instead of testing it.
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    QCOMPARE(confirmed.count(), confirm ? 1 : 0);
    QVERIFY(!dialog->isVisible());
    delete dialog;
}

void TestMessageDialog::messageTextChangesAtOnce()
{
    MessageDialog dialog(nullptr, false, "first");
    dialog.show();
    QCOMPARE(dialog.form()->tipLabel->text(), QString("first"));
    // No events are processed between the two calls, so the label has to be set directly and not
    // by a queued update.
    dialog.setTipText("second");
    QCOMPARE(dialog.form()->tipLabel->text(), QString("second"));
    QVERIFY(dialog.form()->tipLabel->alignment() & Qt::AlignHCenter);
}

// Each sheet parses and gives its widget the documented colour.
void TestMessageDialog::styleSheetsStyleTheirWidgets()
{
    QPushButton action("a"), cancel("c");
    action.setStyleSheet(g_generalActionButtonStyle);
    cancel.setStyleSheet(g_generalCancelButtonStyle);
    action.resize(80, 30);
    cancel.resize(80, 30);
    // grab() renders the widget without showing it, so the explicit sizes above decide where the
    // pixels are.
    const QImage a = action.grab().toImage();
    const QImage c = cancel.grab().toImage();
    // Column 40 is the middle of the 80 px width and row 5 is near the top, clear of the caption
    // in the centre.
    QCOMPARE(a.pixelColor(40, 5), QColor("#158cc5"));
    QCOMPARE(c.pixelColor(40, 5), QColor("#ffffff"));
    // The remaining sheets are checked as text and not applied to a widget.
    QVERIFY(g_generalSliderStyle.contains("QSlider::handle:horizontal"));
    QVERIFY(g_generalLineEditStyle.startsWith("QLineEdit"));
    QVERIFY(g_generalWidgetBackground.contains("#ffffff"));
}

void TestMessageDialog::englishTranslationCoversTheTexts()
{
    QTranslator english;
    QVERIFY(english.load(VISION_ENGLISH_QM));
    // Must come before the dialog is built, since the texts are looked up during construction.
    QCoreApplication::installTranslator(&english);
    {
        // The inner block destroys the dialog before the translator is removed, so it gets no
        // language change while it is alive.
        MessageDialog dialog(nullptr, true, QString());
        QCOMPARE(dialog.windowTitle(), QString("Notice"));
        QCOMPARE(dialog.form()->confirmBtn->text(), QString("OK"));
        QCOMPARE(dialog.form()->closeBtn->text(), QString("Cancel"));
    }
    QCoreApplication::removeTranslator(&english);
}

VARNEX_TEST_MAIN(TestMessageDialog)
#include "tst_messagedialog.moc"
