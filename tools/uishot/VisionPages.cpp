/*
 * Builds the camera and vision windows with made-up content, so that their pictures need no
 * hardware. Each builder creates its window, feeds it a drawn image or a simulated camera where it
 * needs one, stores the picture in run.shot and returns true. pages() ties the window names to the
 * builders; one builder can serve several names and tell them apart by run.name. Most windows are
 * locals and are gone when their builder returns, so the picture has to be taken before that.
 */
#include "VisionPages.h"

#include "camera/USBCameraWidget.h"
#include "camerawizard/CameraMirrorCorrection.h"
#include "capture/VideoThread.h"
#include "PageRun.h"
#include "ServiceManage.h"
#include "StelvinWidget.h"
#include "viscorrection/MirrorParamWidget.h"
#include "viscorrection/VisCorAdvanceParamWidget.h"
#include "viscorrection/VisualCorrection.h"
#include "widgets/MessageDialog.h"
#include "window/MainWindow.h"

#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStackedWidget>

#include <opencv2/aruco/charuco.hpp>
#include <opencv2/imgproc.hpp>

namespace {

// viscorrection-picks, viscorrection-pure, viscorrection-detect
bool visualCorrectionModes(PageRun &run)
{
    // The window as each opening and method shows it, with a still of a marked 3×3 pattern.
    VisualCorrection correction(&run.window);
    correction.PureMirrorCorrection(run.name == QLatin1String("viscorrection-pure"));
    if (run.name == QLatin1String("viscorrection-detect"))
        correction.findChild<QRadioButton *>(QStringLiteral("visDetectRBtn"))->click();
    correction.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->setCurrentIndex(1);
    QImage still(1600, 1200, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    still.fill(QColor(205, 205, 200));
    {
        // The inner block ends the painter before the image is handed to the viewer.
        QPainter painter(&still);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 40, 40));
        // The column is i % 3 and the row i / 3: dot 5 lies at (1200, 600). The centres run from
        // (400, 200) to (1200, 1000), inside the 1600×1200 still.
        for (int i = 0; i < 9; ++i)
            painter.drawEllipse(QPointF(400 + 400 * (i % 3), 200 + 400 * (i / 3)), 30, 30);
    }
    correction.show();
    PageRun::settle(100);
    correction.imageViewer()->setImage(still);
    if (run.name == QLatin1String("viscorrection-picks"))
        for (int i = 0; i < 4; ++i) {
            // The same formula as for the dots, so the picks aim at the first four centres: three
            // in the top row, then (400, 600). The conversion comes after the window is shown and
            // the image set, as the event needs viewer coordinates.
            const QPointF at = correction.imageViewer()->imageToWindow(QPointF(400 + 400 * (i % 3), 200 + 400 * (i / 3)));
            QMouseEvent click(QEvent::MouseButtonDblClick, at, correction.imageViewer()->mapToGlobal(at),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            // sendEvent() delivers at once, so the event may live on the stack and each pick is
            // handled before the next.
            QCoreApplication::sendEvent(correction.imageViewer(), &click);
        }
    run.shot = run.take(&correction);
    return true;
}

// mirrorparam
bool mirrorParam(PageRun &run)
{
    MirrorParamWidget dialog(&run.window);
    dialog.show();
    PageRun::settle(100);
    dialog.setDisplayImg();
    run.shot = run.take(&dialog);
    return true;
}

// cameramirrorcorrection
bool cameraWizard(PageRun &run)
{
    // The wizard on each of its six pages, a ChArUco board in the live view; page 0 is the
    // main picture, the others are written beside it with the suffix "-pageN".
    cv::Mat drawn, frame;
    // Six by nine squares on 600×900 pixels without a margin make each square 100 pixels wide and
    // each marker 80, from the ratio 0.02 to 0.025.
    cv::aruco::CharucoBoard::create(6, 9, 0.025f, 0.02f,
                                    cv::aruco::getPredefinedDictionary(cv::aruco::DICT_APRILTAG_36h11))
        ->draw(cv::Size(600, 900), drawn, 0, 1);
    cv::Mat canvas(1080, 1440, CV_8UC1, cv::Scalar(235));
    // Centred: (1440 - 600) / 2 = 420 and (1080 - 900) / 2 = 90. Size and type must equal those of
    // the board, or copyTo() would allocate a new matrix for the temporary and leave the canvas
    // blank.
    drawn.copyTo(canvas(cv::Rect(420, 90, 600, 900)));
    cv::cvtColor(canvas, frame, cv::COLOR_GRAY2BGR);
    CameraMirrorCorrection wizard(QString(), &run.window);
    // Without --size the run's size is invalid and the fixed one applies.
    wizard.resize(run.size.isValid() ? run.size : QSize(1056, 693));
    wizard.show();
    PageRun::settle(200);
    wizard.dealFrame(frame);
    // Both parts are looked up in the wizard's own context, so the hint follows the language of
    // the run.
    wizard.form()->labelHint->setText(CameraMirrorCorrection::tr("操作提示：")
                                      + CameraMirrorCorrection::tr("相机标定成功，根据实际需要选择手动矫正或视觉矫正"));
    run.shot = run.take(&wizard);
    for (int page = 1; page <= 5; ++page) {
        // The wizard is not reset between pages: each step starts from the state the one before
        // left, so the order of the cases matters. The handlers are called directly, without a
        // click on their buttons.
        switch (page) {
        case 1: wizard.on_correctCameraBtn_clicked(); break;
        case 2:
            wizard.on_ManualCorBtn_clicked();
            wizard.on_grab4Dot_clicked();
            break;
        case 3:
            wizard.form()->stackedWidget->setCurrentIndex(3);
            wizard.updateParamControlerVisible();
            break;
        case 4: wizard.on_skipCameraBtn_clicked(); break;
        default: wizard.on_VisualCorBtn_clicked(); break;
        }
        // The frame is handed over again after each change of page, before the window settles and
        // is grabbed.
        wizard.dealFrame(frame);
        PageRun::settle(200);
        run.save(run.grab(&wizard), QStringLiteral("-page%1").arg(page));
    }
    wizard.close();
    return true;
}

// vision
bool visionTraining(PageRun &run)
{
    // The template-training window with a picture of parts and a drawn region.
    MainWindow vision;
    // Qt applies a change of modality only when a window is next shown, so it is set before the
    // picture is taken.
    vision.setWindowModality(Qt::NonModal);
    cv::Mat picture(540, 720, CV_8UC3, cv::Scalar(70, 60, 50));
    for (int i = 0; i < 3; ++i) {
        // The centres are (150, 170), (370, 290) and (590, 170), the middle part standing lower.
        const cv::Point c(150 + 220 * i, 170 + 120 * (i % 2));
        cv::rectangle(picture, cv::Rect(c.x - 60, c.y - 40, 120, 80), cv::Scalar(200, 200, 210), cv::FILLED);
        cv::circle(picture, c + cv::Point(25, -10), 14, cv::Scalar(40, 40, 160), cv::FILLED);
        cv::putText(picture, "F", c + cv::Point(-45, 25), cv::FONT_HERSHEY_SIMPLEX, 1.2, cv::Scalar(30, 30, 30), 3);
    }
    vision.setSourceImage(picture);
    // The region runs from (80, 120) to (220, 220), which leaves 10 pixels around the first part,
    // drawn from (90, 130) to (210, 210). If a part is moved, the region has to move with it.
    vision.regionView()->addROI({0, QRectF(80, 120, 140, 100)});
    vision.regionView()->regionItems().first()->setSelected(true);
    emit vision.regionView()->templateChanged();
    run.shot = run.take(&vision);
    return true;
}

// visionmessage
bool visionMessage(PageRun &run)
{
    MessageDialog box(&run.window, true, QStringLiteral("Template saved: /home/user/templates/part.lmt"));
    run.shot = run.take(&box);
    return true;
}

// usbcamera
bool usbCamera(PageRun &run)
{
    // The camera panel running on a synthetic camera, frames arriving.
    QImage picture(1280, 960, QImage::Format_RGB888);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 1280, 960);
    gradient.setColorAt(0, QColor(40, 60, 90));
    gradient.setColorAt(1, QColor(180, 190, 200));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QPen(Qt::white, 6));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            painter.drawEllipse(QPointF(340 + 300 * i, 180 + 300 * j), 60, 60);
    // The painter has to end before the picture is saved.
    painter.end();
    const QString source = run.profile.filePath(QStringLiteral("camera.png"));
    picture.save(source);
    // The first field is the id that setTargetUniqueId() asks for below, so the two must stay
    // alike. The variable stays set for the rest of the process; --check-all therefore puts this
    // window at the end of its run or in a process of its own.
    qputenv("VARNEX_TEST_CAMERAS", "uishot|Synthetic camera|" + source.toUtf8() + "|30");
    auto *thread = new VideoThread(run.profile.filePath(QStringLiteral("camera_params.yml")));
    thread->setTargetUniqueId(QStringLiteral("uishot"));
    thread->setExposureTime(0);
    ServiceManage::Register(thread, QStringLiteral("VideoThread"));
    USBCameraWidget panel{run.profile.filePath(QStringLiteral("camera_params.yml"))};
    panel.OpenCamera();
    panel.form()->SliderExposure->setValue(-200);
    run.shot = run.take(&panel);
    PageRun::settle(400);
    // Replaces the picture from take() with one grabbed 400 ms later, when frames have had time to
    // arrive.
    run.shot = run.grab(&panel);
    panel.hide();
    delete thread;
    return true;
}
} // namespace

// Called while globals are initialised, before main() creates the application, so the table must
// not build widgets. Its order does not matter, as uishot.cpp sorts by kPageOrder; a name missing
// there gets index -1 and comes first.
QList<PageEntry> VisionPages::pages()
{
    return {
        {QStringLiteral("visionmessage"), visionMessage},
        {QStringLiteral("viscoradvanceparam"), shownDialog<VisCorAdvanceParamWidget>},
        {QStringLiteral("usbcamera"), usbCamera},
        {QStringLiteral("viscorrection"), shownDialog<VisualCorrection>},
        {QStringLiteral("viscorrection-picks"), visualCorrectionModes},
        {QStringLiteral("viscorrection-pure"), visualCorrectionModes},
        {QStringLiteral("viscorrection-detect"), visualCorrectionModes},
        {QStringLiteral("mirrorparam"), mirrorParam},
        {QStringLiteral("cameramirrorcorrection"), cameraWizard},
        {QStringLiteral("vision"), visionTraining},
    };
}
