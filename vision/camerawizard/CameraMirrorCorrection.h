#pragma once

#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include <opencv2/core.hpp>

#include "OkulonExport.h"
#include "camerawizard/CharucoCornerDetector.h"

class CalibrationImageCapturer;
class ConfigSettings;
class ICalibrator;
class MessageDialog;
class NinePointsCorrection;
class VideoThread;
class VisualCorrection;
class ImageViewer;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QStackedWidget;

// Form of the camera-to-galvo wizard.
class Ui_CameraMirrorCorrection
{
public:
    QPushButton *cameraCorrectionBtn, *redLightBtn, *frameCorrectionBtn;
    QLabel *label, *label_3, *label_5, *label_6, *label_9, *label_10, *label_11, *label_12, *label_4;
    QSlider *ExposureSlider, *FillLightSlider;
    QLineEdit *lineEdit_Exposure;
    QCheckBox *checkBox_Enable, *checkBox_Open;
    QPushButton *FocusBtn;
    QSpinBox *spinBox_power, *spinBox_speed;
    QFrame *frame, *line;
    ImageViewer *imageView;
    QLabel *labelHint;
    QStackedWidget *stackedWidget;
    QWidget *page0, *page1, *page2, *page3, *page4, *page5;
    QPushButton *correctCameraBtn, *ManualCorBtn, *VisualCorBtn;
    QPushButton *PreviousPageBtn, *calibrationCameraBtn;
    QLabel *label_7, *label_8;
    QLineEdit *lineEdit;
    QPushButton *sendNineCircle, *grab4Dot, *correct9CirrcesBtn, *AutoCorrectionBtn;
    QPushButton *CorrectFinishBtn, *PerspectiveTransformationBtn, *skipCameraBtn, *visionCorrectionBtn;

    void setupUi(QWidget *wizard);
    void retranslateUi(QWidget *wizard);
};

// The wizard "相机矫正": camera calibration from twelve ChArUco shots, work-area correction from one
// board image and the nine-circle galvo correction, or the visual correction window it owns.
// GUI thread only; board detection, calibrations and circle searches run on pool tasks.
class OKULON_EXPORT CameraMirrorCorrection : public QWidget
{
    Q_OBJECT
public:
    explicit CameraMirrorCorrection(const QString &calibFilePath, QWidget *parent = nullptr);
    ~CameraMirrorCorrection() override;

    Q_INVOKABLE void InitCamera();
    Q_INVOKABLE void setFieldSize(int size);
    Q_INVOKABLE void SetPhysicalLength(double length);
    Q_INVOKABLE void updateExposurevalue();
    Q_INVOKABLE void setLightStatus(bool enable, bool open);
    QString getDebugImageSaveDir() const;
    void CreateCalibrateDir();
    bool ReadCorrectResult();
    cv::Mat getInstantFrame() const { return m_frame; }
    void setCameraReadyStaus();
    void InitWidget();
    void updateParamControlerVisible();
    static QImage generatePositionHint(int index);
    // Tied to the exposure edit's editingFinished (no signal of the form carries its name).
    void on_lineEdit_Exposure_finished();

    // What reading "reprojection_error" back from a calibration file came to.
    enum class ErrorRead { Read, Missing, Unopened, Failed };
    static ErrorRead readReprojectionError(const QString &path, double &error, QString *exceptionText = nullptr);

    Ui_CameraMirrorCorrection *form() const { return ui; }
    VisualCorrection *visualCorrection() const { return m_visualCorrection; }
    bool isCalibrating() const { return m_isCalibrating.load(); }
    CalibrationImageCapturer &capturer() const { return *m_capturer; }
    // The four lists of the last ChArUco detection.
    CharucoDetection lastDetection() const;
    // The frame the work-area step runs on: the capture thread's current frame by default.
    using FrameProvider = std::function<cv::Mat()>;
    void setFrameProvider(FrameProvider provider) { m_frameProvider = std::move(provider); }
    MessageDialog *waitDialog() const { return m_waitDialog; }
    // The calibrator of the calibration step (a ChArUco calibrator of 8 × 8, 25.0 by default).
    void setCalibrator(std::shared_ptr<ICalibrator> calibrator) { m_calibrator = std::move(calibrator); }

signals:
    void sendRNinePointSignal(int source, int power, int speed);
    void sendRectSignal(int source, double range);
    void sendComplateSignal();
    void updateTextHint();
    void calCorrectionParam();
    void calCorrectionFinish();
    void sendFinishSignal();
    void sendFilpLightValue(int value);
    void sendLightEnable(bool symbol);
    void sendLightOpen(bool symbol);
    void sendFocus();
    void sendTestRectAngle(int FieldSize, bool symbol);
    void TestGrid(int FieldSize, int type);
    void sendStandardRectAngle(QPainterPath path);
    void sendFinishVisCor(bool visCor);
    void sendClearParams();
    void sendDirectionCoefficient(std::vector<double> cB_x, std::vector<double> cB_y);
    void sendParams(std::vector<double> cB_x, std::vector<double> cB_y);
    // The end of each background job (detection, calibration, correction) on the GUI thread.
    void backgroundWorkFinished();

public slots:
    void updateFrame(const cv::Mat &frame);
    void dealFrame(cv::Mat frame);

    void on_correctCameraBtn_clicked();
    void on_calibrationCameraBtn_clicked();
    void on_PreviousPageBtn_clicked();
    void on_ManualCorBtn_clicked();
    void on_VisualCorBtn_clicked();
    void on_skipCameraBtn_clicked();
    void on_visionCorrectionBtn_clicked();
    void on_CorrectFinishBtn_clicked();
    void on_PerspectiveTransformationBtn_clicked();
    void on_sendNineCircle_clicked();
    void on_grab4Dot_clicked();
    void on_correct9CirrcesBtn_clicked();
    void on_AutoCorrectionBtn_clicked();
    void on_ExposureSlider_sliderReleased();
    void on_lineEdit_Exposure_textChanged(const QString &text);
    void on_FillLightSlider_sliderReleased();
    void on_checkBox_Enable_stateChanged(int state);
    void on_checkBox_Open_stateChanged(int state);
    void on_FocusBtn_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    struct ShotResult
    {
        bool found = false;
        CharucoDetection detection;
        cv::Mat raw;
        cv::Mat labelled;
        QImage view; // the labelled shot as the live view shows it
    };
    struct CalibrationResult
    {
        bool ok = false;
        bool empty = false;
    };

    // The live view's picture of a frame fitted into `box`: scaled and turned to RGB; any thread.
    static QImage liveImage(const cv::Mat &frame, QSize box);
    void showLiveImage(const QImage &image);
    void startCalibrationStep();
    void requestShot();
    void onShotDetected(ShotResult result);
    void dealCalibrator(const ShotResult &shot);
    void onCalibrationDone(CalibrationResult result);
    void showProgressHint();
    void showWaitPrompt();
    void showCalibrationResult();
    void correctedLiveView();
    void showPage(int index);
    void setHint(const char *prefix, const char *message);
    void updateSpinBoxBtnIcon(QSpinBox *box);
    void connectRelays();
    void nineCircleSucceeded(bool manual);
    void nineCircleFailed();
    // Runs work on a pool task while the window waits with its controls disabled.
    template <typename T> T runAndWait(std::function<T()> work);
    static QString systemSettingsPath();

    Ui_CameraMirrorCorrection *ui = nullptr;
    VideoThread *m_videoThread = nullptr;
    QLabel *m_labelHint = nullptr;
    cv::Mat m_frame;
    QString m_calibFilePath;
    std::atomic_bool m_isCalibrating{false};
    int m_exposure = 0;
    NinePointsCorrection *m_nineCorrection = nullptr;
    ConfigSettings *m_settings = nullptr;
    MessageDialog *m_waitDialog = nullptr;
    std::shared_ptr<CalibrationImageCapturer> m_capturer;
    std::shared_ptr<ICalibrator> m_calibrator;
    cv::Mat m_workAreaMatrix;
    cv::Rect2d m_workAreaRect;
    VisualCorrection *m_visualCorrection = nullptr;
    std::vector<std::vector<cv::Point2f>> m_markerCorners;
    std::vector<int> m_markerIds;
    std::vector<cv::Point2f> m_charucoCorners;
    std::vector<int> m_charucoIds;
    FrameProvider m_frameProvider;
    bool m_calibrationRunning = false;
    int m_pendingDetections = 0;
};
