/*
 * Exercises the dialog that edits four circle-detection parameters: sliders and text edits must
 * settle on odd numbers inside their range, and pressing OK must hand the values to a
 * CircleDetector. The tests act on the widgets through form() and then compare slider, edit and
 * member, which have to agree after a change.
 */
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

#include "TestEnvironment.h"
#include "viscorrection/CircleDetector.h"
#include "viscorrection/VisCorAdvanceParamWidget.h"

class TestVisCorAdvanceParamWidget : public QObject
{
    Q_OBJECT
private slots:
    void ensureOddKeepsValuesOddAndInRange_data();
    void ensureOddKeepsValuesOddAndInRange();
    void slidersOnlyStopOnOddValues();
    void okSendsTheValuesToTheDetector();
    void unparsableEditFallsBackToTheSlider();
};

void TestVisCorAdvanceParamWidget::ensureOddKeepsValuesOddAndInRange_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("result");
    QTest::newRow("below the range") << 2 << 3 << 51 << 3;
    QTest::newRow("above the range") << 60 << 3 << 51 << 51;
    QTest::newRow("just above") << 52 << 3 << 51 << 51;
    // An even value inside the range drops to the odd number below, 20 to 19. At an even minimum
    // that would leave the range, so 4 with minimum 4 goes up to 5 instead.
    QTest::newRow("even inside") << 20 << 3 << 51 << 19;
    QTest::newRow("even minimum") << 4 << 4 << 51 << 5;
}

void TestVisCorAdvanceParamWidget::ensureOddKeepsValuesOddAndInRange()
{
    QFETCH(int, value);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, result);
    QCOMPARE(VisCorAdvanceParamWidget::ensureOdd(value, min, max), result);
}

void TestVisCorAdvanceParamWidget::slidersOnlyStopOnOddValues()
{
    VisCorAdvanceParamWidget dialog;
    Ui_VisCorAdvanceParamWidget *ui = dialog.form();
    ui->BlockSize_Slider->setValue(20);
    QCOMPARE(ui->BlockSize_Slider->value(), 19);
    QCOMPARE(ui->lineEdit_BlockSize->text(), QString("19"));
    QCOMPARE(dialog.m_blockSize, 19);
    QSet<int> seen;
    // Even positions fall back to the odd one below, so the nine values from 3 to 11 leave five
    // distinct stops.
    for (int v = 3; v <= 11; ++v) {
        ui->morph_close_Slider->setValue(v);
        seen.insert(ui->morph_close_Slider->value());
    }
    QCOMPARE(seen, (QSet<int> {3, 5, 7, 9, 11}));
}

void TestVisCorAdvanceParamWidget::okSendsTheValuesToTheDetector()
{
    VisCorAdvanceParamWidget dialog;
    CircleDetector detector;
    connect(&dialog, &VisCorAdvanceParamWidget::sendParam, &detector, &CircleDetector::onAdvancedParamReceived);
    QSignalSpy sent(&dialog, &VisCorAdvanceParamWidget::sendParam);
    dialog.show();
    QTest::mouseClick(dialog.form()->OKBtn, Qt::LeftButton);
    QCOMPARE(sent.size(), 1);
    // The arguments are block, blur, open and close size, in that order.
    QCOMPARE(sent.first(), (QVariantList {19, 11, 21, 3}));
    QVERIFY(!dialog.isVisible());

    dialog.form()->BlurSize_Slider->setValue(16);
    dialog.form()->morph_open_Slider->setValue(8);
    QTest::mouseClick(dialog.form()->OKBtn, Qt::LeftButton);
    QCOMPARE(detector.m_blurSize, 15);
    QCOMPARE(detector.m_openSize, 7);
    QCOMPARE(detector.m_blockSize, 19);
    QCOMPARE(detector.m_closeSize, 3);
}

void TestVisCorAdvanceParamWidget::unparsableEditFallsBackToTheSlider()
{
    VisCorAdvanceParamWidget dialog;
    QLineEdit *edit = dialog.form()->lineEdit_BlurSize;
    // Without the validator, text that is no number can reach the handler; setText() does not emit
    // editingFinished(), so the signal is raised by hand.
    edit->setValidator(nullptr);
    edit->setText("abc");
    emit edit->editingFinished();
    QCOMPARE(edit->text(), QString("11"));
    edit->setText("14");
    emit edit->editingFinished();
    QCOMPARE(dialog.form()->BlurSize_Slider->value(), 13);
    QCOMPARE(dialog.m_blurSize, 13);
}

VARNEX_TEST_MAIN(TestVisCorAdvanceParamWidget)
#include "tst_viscoradvanceparamwidget.moc"
