/*
 * Builds the whole StelvinWidget and checks that signals of its vision window reach the camera
 * buttons and the canvas, without connecting anything itself. The widget is made once and shared,
 * so each test starts from the background and check box the previous one left.
 */
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "Gravcore.h"
#include "StelvinWidget.h"
#include "TestEnvironment.h"
#include "window/MainWindow.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

// The camera console as the main window wires it to the vision window.
class TestMarkCameraWiring : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void cameraReportsReachTheConsoleButtons();
    void frameButtonComesBackWhenTheFrameIsServed();
    void switchedOffBackgroundKeepsMatchPicturesOffTheCanvas();

private:
    // Comparing QImage values takes the pixel format into account, so the canvas picture is
    // brought to one format first.
    QImage shownBackground() const
    {
        return w->gravcore()->sceneBackground().convertToFormat(QImage::Format_ARGB32);
    }

    StelvinWidget *w = nullptr;
};

void TestMarkCameraWiring::initTestCase()
{
    w = new StelvinWidget;
}

void TestMarkCameraWiring::cleanupTestCase()
{
    delete w;
}

void TestMarkCameraWiring::cameraReportsReachTheConsoleButtons()
{
    Ui::MarkSettingsWidget *ui = w->markSettingsWidget()->form();
    // The signal is raised by hand in place of a camera, and its slots have run when emit returns,
    // so no wait is needed.
    emit w->visionWindow()->SendCameraConnectedStatus(true);
    QVERIFY(!ui->openCameraBtn->isEnabled());
    QVERIFY(ui->closeCameraBtn->isEnabled());
    emit w->visionWindow()->SendCameraConnectedStatus(false);
    QVERIFY(ui->openCameraBtn->isEnabled());
    QVERIFY(!ui->closeCameraBtn->isEnabled());
    QCOMPARE(shownBackground(), MarkSettingsWidget::blankBackground());
}

void TestMarkCameraWiring::frameButtonComesBackWhenTheFrameIsServed()
{
    // No camera: the vision window serves a null frame and reports it served.
    QPushButton *button = w->markSettingsWidget()->form()->CaputrueBtn;
    button->click();
    QVERIFY(!button->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 30000);
    // The null frame replaced the blank picture left by the test before, which shows that it was
    // really passed on.
    QVERIFY(w->gravcore()->sceneBackground().isNull());
}

void TestMarkCameraWiring::switchedOffBackgroundKeepsMatchPicturesOffTheCanvas()
{
    QImage picture(64, 48, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    QCheckBox *box = w->markSettingsWidget()->form()->checkBox_CancelBackgroundImage;
    box->setChecked(true);
    // Dropped while the box is checked, so the canvas stays blank.
    emit w->visionWindow()->SendResultImg(picture);
    QCOMPARE(shownBackground(), MarkSettingsWidget::blankBackground());
    box->setChecked(false);
    emit w->visionWindow()->SendResultImg(picture);
    // On the square field the 64 x 48 picture sits at the top of a square one, unscaled.
    QCOMPARE(w->gravcore()->sceneBackground().size(), QSize(64, 64));
    QCOMPARE(QColor(w->gravcore()->sceneBackground().pixel(10, 10)), QColor(Qt::darkCyan));
    // Row 60 lies below the 48 rows of the picture and is therefore transparent.
    QCOMPARE(qAlpha(w->gravcore()->sceneBackground().pixel(10, 60)), 0);
}

VARNEX_TEST_MAIN(TestMarkCameraWiring)
#include "tst_markcamerawiring.moc"
