/*
 * Checks a channel-and-threshold picker on tiny synthetic pictures whose plane values can be
 * worked out by hand. The tests build an AdvancedWidget, work its controls through form(), and
 * read the outcome from ReturnShowMat (the binarised preview) and ReturnResult (accepted flag,
 * channel, threshold). Prompts go to a handler that init() installs and cleanup() removes, so they
 * collect in m_prompts instead of needing an operator. Slots ending in _data feed rows to the test
 * of the same name.
 */
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <opencv2/imgproc.hpp>

#include "TestEnvironment.h"
#include "roi/AdvancedWidget.h"
#include "widgets/VisionPrompt.h"

namespace {

// Three vertical stripes: pure red, pure green, pure blue (B, G, R order).
cv::Mat stripes()
{
    // The stripes are three columns wide, so columns 1, 4 and 7 lie in the middle of red, green
    // and blue; the tests sample exactly those.
    cv::Mat m(6, 9, CV_8UC3);
    m.colRange(0, 3).setTo(cv::Scalar(0, 0, 255));
    m.colRange(3, 6).setTo(cv::Scalar(0, 255, 0));
    m.colRange(6, 9).setTo(cv::Scalar(255, 0, 0));
    return m;
}

} // namespace

class TestAdvancedWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void channelPlanesTable_data();
    void channelPlanesTable();
    void thresholdEditsClampAndRestore_data();
    void thresholdEditsClampAndRestore();
    void sliderDragPreviewsOnceOnRelease();
    void resultsReportChannelAndThreshold();
    void greyAndEmptyPicturesAreHandled();

private:
    QStringList m_prompts;
};

void TestAdvancedWidget::init()
{
    m_prompts.clear();
    // The lambda writes through this, so it must not outlive the test object; cleanup() replaces
    // it after each test or data row.
    VisionPrompt::setHandler([this](const QString &t) { m_prompts << t; });
}

void TestAdvancedWidget::cleanup()
{
    VisionPrompt::setHandler({});
}

void TestAdvancedWidget::channelPlanesTable_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QList<int>>("values"); // at the red, green and blue stripes
    QTest::newRow("R") << 0 << "R" << QList<int>{255, 0, 0};
    QTest::newRow("G") << 1 << "G" << QList<int>{0, 255, 0};
    QTest::newRow("B") << 2 << "B" << QList<int>{0, 0, 255};
    // OpenCV stores 8-bit hue as half degrees: green at 120 degrees becomes 60 and blue at 240
    // becomes 120.
    QTest::newRow("H: hues 0, 60, 120") << 3 << "H" << QList<int>{0, 60, 120};
    QTest::newRow("S") << 4 << "S" << QList<int>{255, 255, 255};
    QTest::newRow("V") << 5 << "V" << QList<int>{255, 255, 255};
}

void TestAdvancedWidget::channelPlanesTable()
{
    QFETCH(int, channel);
    QFETCH(QString, letter);
    QFETCH(QList<int>, values);
    AdvancedWidget w(nullptr, stripes(), channel, 128);
    const cv::Mat plane = w.GetCorresChannelMat(stripes());
    QCOMPARE(w.channelLetter(), letter);
    QCOMPARE(int(plane.at<uchar>(0, 1)), values[0]);
    QCOMPARE(int(plane.at<uchar>(0, 4)), values[1]);
    QCOMPARE(int(plane.at<uchar>(0, 7)), values[2]);

    // The preview is the plane binarised: a pixel equal to the threshold is black.
    QSignalSpy shown(&w, &AdvancedWidget::ReturnShowMat);
    // 60 is chosen to hit equality in the hue row: hues 0 and 60 turn black, 120 turns white.
    w.SetThresholdValue(60);
    w.refreshBinaryImage();
    QVERIFY(!shown.isEmpty());
    const cv::Mat binary = shown.last().at(0).value<cv::Mat>();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(int(binary.at<uchar>(0, 1 + 3 * i)), values[i] > 60 ? 255 : 0);
}

void TestAdvancedWidget::thresholdEditsClampAndRestore_data()
{
    QTest::addColumn<QString>("typed");
    // setText() does not emit editingFinished, so this flag separates what happens while typing
    // from what happens on leaving the field.
    QTest::addColumn<bool>("finish");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("shown");
    QTest::newRow("300 moves the slider to 255") << "300" << false << 255 << "255";
    QTest::newRow("300 finished stores 255") << "300" << true << 255 << "255";
    QTest::newRow("cleared text puts the threshold back") << "" << false << 128 << "128";
    QTest::newRow("zero") << "0" << true << 0 << "0";
}

void TestAdvancedWidget::thresholdEditsClampAndRestore()
{
    QFETCH(QString, typed);
    QFETCH(bool, finish);
    QFETCH(int, slider);
    QFETCH(QString, shown);
    AdvancedWidget w(nullptr, stripes(), 0, 128);
    // setText() bypasses the validator, so out-of-range text such as "300" reaches the widget's
    // own clamping.
    w.form()->lineEdit_gray->setText(typed);
    if (finish)
        emit w.form()->lineEdit_gray->editingFinished();
    QCOMPARE(w.form()->graySlider->value(), slider);
    QCOMPARE(w.form()->lineEdit_gray->text(), shown);
    QCOMPARE(w.thresholdValue(), slider);
    // The validator refuses leading zeros.
    int pos = 0;
    QString lead = QStringLiteral("017");
    QCOMPARE(w.form()->lineEdit_gray->validator()->validate(lead, pos), QValidator::Invalid);
}

void TestAdvancedWidget::sliderDragPreviewsOnceOnRelease()
{
    AdvancedWidget w(nullptr, stripes(), 0, 128);
    QSignalSpy shown(&w, &AdvancedWidget::ReturnShowMat);
    QSlider *s = w.form()->graySlider;
    // While the slider is held down, value changes update the text but must not emit a preview;
    // the release emits one for the final value, 20.
    s->setSliderDown(true);
    s->setValue(10);
    s->setValue(20);
    QCOMPARE(w.form()->lineEdit_gray->text(), QString("20"));
    QCOMPARE(shown.count(), 0);
    s->setSliderDown(false); // emits sliderReleased
    QCOMPARE(shown.count(), 1);
    QCOMPARE(w.thresholdValue(), 20);
}

void TestAdvancedWidget::resultsReportChannelAndThreshold()
{
    // Deleted by hand at the end, which relies on neither OK nor cancel destroying the widget.
    auto *w = new AdvancedWidget(nullptr, stripes(), 0, 128);
    QSignalSpy result(w, &AdvancedWidget::ReturnResult);
    w->form()->HueRBtn->click();
    w->form()->lineEdit_gray->setText("77");
    w->form()->OKBtn->click();
    QCOMPARE(result.count(), 1);
    QCOMPARE(result.at(0).at(0).toBool(), true);
    QCOMPARE(result.at(0).at(1).toInt(), 3);
    QCOMPARE(result.at(0).at(2).toInt(), 77);
    w->show();
    w->form()->CancleBtn->click();
    QCOMPARE(result.count(), 2);
    // Cancelling reports false with zeros, not the channel 3 and threshold 77 that are still set
    // in the controls.
    QCOMPARE(result.at(1), (QList<QVariant>{false, 0, 0}));
    delete w;
}

void TestAdvancedWidget::greyAndEmptyPicturesAreHandled()
{
    // A grey picture is expanded to colour: its planes all equal the grey level, hue 0.
    cv::Mat grey(5, 5, CV_8UC1, cv::Scalar(90));
    AdvancedWidget g(nullptr, grey, 5, 50);
    QSignalSpy shown(&g, &AdvancedWidget::ReturnShowMat);
    g.refreshBinaryImage();
    QCOMPARE(shown.count(), 1);
    // Channel 5 is V, which equals the grey level: 90 is above 50, so all 5 x 5 = 25 pixels are
    // white.
    QCOMPARE(cv::countNonZero(shown.at(0).at(0).value<cv::Mat>()), 25);
    QVERIFY(g.GetCorresChannelMat(grey).empty()); // a one-channel argument has no planes to pick
    QVERIFY(m_prompts.isEmpty());

    // No picture: a channel click keeps the channel and says so.
    AdvancedWidget e(nullptr, cv::Mat(), 0, 128);
    e.form()->GreenRBtn->click();
    QCOMPARE(m_prompts, QStringList{"还未截取模版图像"});
    // The index moves from 0 to 1, the green button's, although there is no picture to take a
    // plane from.
    QCOMPARE(e.channel(), 1);
    // An index outside 0..5 keeps the checked button.
    e.SetCannel(9);
    // The index is stored as given; it is the radio buttons that ignore a value they have no
    // button for.
    QCOMPARE(e.channel(), 9);
    QVERIFY(e.form()->GreenRBtn->isChecked());
}

// The .moc include below is needed because the Q_OBJECT class is declared in a source file, not a
// header.
VARNEX_TEST_MAIN(TestAdvancedWidget)
#include "tst_advancedwidget.moc"
