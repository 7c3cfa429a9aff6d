#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <opencv2/core.hpp>

class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QVBoxLayout;
class VideoThread;

// Form of the camera panel.
class Ui_USBCameraWidget
{
public:
    QLabel *labelScreen = nullptr;
    QLabel *labelCurrentStatus = nullptr;
    QLabel *labelHint = nullptr;
    QPushButton *StartGrabBtn = nullptr;
    QPushButton *StopGrabBtn = nullptr;
    QPushButton *GrabImgBtn = nullptr;
    QGroupBox *groupBox = nullptr;
    QLabel *label = nullptr;
    QSlider *SliderExposure = nullptr;
    QLineEdit *lineEditExposure = nullptr;
    QLabel *label_2 = nullptr;
    QSlider *SliderGain = nullptr;
    QLineEdit *lineEditGain = nullptr;
    QLabel *label_3 = nullptr;
    QSlider *SliderFrame = nullptr;
    QLineEdit *lineEditFrame = nullptr;
    QLabel *label_4 = nullptr;
    QLineEdit *lineEdit = nullptr;

    void setupUi(QWidget *widget);
    void retranslateUi(QWidget *widget);
};

// Writes a single-channel 64-bit float matrix to the log, one line per row.
void debugMat(const QString &name, const cv::Mat &matrix);

// The camera panel: shows the capture state, starts the capture thread, saves numbered frames to
// "images", and relays every raw frame (sendImgSignal). It keeps the latest frame; the picture is
// converted only when something needs it (the screen while shown, a save, a caller asking for it).
class USBCameraWidget : public QWidget
{
    Q_OBJECT
public:
    enum CameraStatus {
        CameraReady = 0,
        CameraUnavailable = 1,
        CameraSuspended = 2,
        CameraDisconnected = 3,
        CameraRunning = 4,
        CameraCalibrating = 5
    };
    Q_ENUM(CameraStatus)

    explicit USBCameraWidget(const QString &cameraParamsPath, QWidget *parent = nullptr);
    ~USBCameraWidget() override;

    void InitCamera(QString cameraParamsPath);
    void updateCameraState(CameraStatus status);
    void OpenCamera();
    void CloseCamera();
    bool isCameraOpened();
    bool isCameraConnect();
    bool connectCamera(int, bool);
    QImage getInstantFrame();
    cv::Mat getOneImage();
    cv::Mat ReadOneFrameImage();
    QImage ReturnOneImage();
    // The path of the saved file, empty when nothing was written.
    QString saveOneImg(QImage image);
    void CreateCalibrateDir();
    void flushScreen(QColor color);

    static QImage cvMatToQImage(const cv::Mat &mat);
    static cv::Mat QImageTocvMat(const QImage &image);

    bool grabState() const { return m_grabbing; }
    int savedImageCount() const { return m_savedCount; }
    Ui_USBCameraWidget *form() const { return ui; }

public slots:
    void onStartGrabCamera();
    void onStopGrabCamera();
    void onStartCalibration();
    void onCloseCamera();
    void updateFrame(const cv::Mat &frame);
    void ReceiveCalibraionSuccess();
    void onChangedExposure();
    void onChangedGain();
    void onChangedFrame();
    void on_lineEditExposure_textChanged(const QString &text);
    void on_lineEditGain_textChanged(const QString &text);
    void on_lineEditFrame_textChanged(const QString &text);
    void on_GrabImgBtn_clicked();

signals:
    void sendImgSignal(cv::Mat frame);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    const QImage &latestImage();
    void showOnScreen();
    static void editToSlider(QSlider *slider, const QString &text);

    Ui_USBCameraWidget *ui;
    VideoThread *m_thread = nullptr;
    cv::Mat m_latestMat;
    QImage m_latestImage;
    bool m_imageStale = false;
    QString m_cameraParamsPath;
    bool m_grabbing = false;
    int m_savedCount = 0;
};
