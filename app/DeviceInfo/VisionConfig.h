#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;
class MainWindow;

// Shows the corrected camera picture for the vision setup page.
class ImagePreviewWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ImagePreviewWindow(QWidget *parent = nullptr);
    void setImage(const QImage &image);
    void setImage(const QPixmap &pixmap);
    void updateCameraStatus(bool connected);

    QLabel *imageLabel() const { return m_label; }
    QPushButton *openButton() const { return m_openButton; }

signals:
    void openCamera();
    void refreshRequested();

private:
    QLabel *m_label = nullptr;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_refreshButton = nullptr;
};

// The page's controls, named as the page's slots expect.
struct Ui_VisionConfig
{
    QComboBox *comboBox = nullptr;
    QComboBox *comboBox_ImageResolution = nullptr;
    QSlider *CameraExposureSilder = nullptr;
    QLineEdit *lineEdit_Exposure = nullptr;
    QPushButton *ImgPreViewBtn = nullptr;
    QSlider *horizontalSlider = nullptr;
    QCheckBox *cblighting = nullptr;
    QCheckBox *cblightopen = nullptr;
    QLabel *labelTestLight = nullptr;
    QLabel *labelTestLightOn = nullptr;
    void setupUi(QWidget *page);
};

// Camera setup: camera choice (following cameras plugged in and out), capture size, exposure,
// fill light and a preview of the corrected picture. Drives the vision window; captures nothing.
class VisionConfig : public QWidget
{
    Q_OBJECT
public:
    explicit VisionConfig(QWidget *parent = nullptr);
    ~VisionConfig() override;

    static void getPreferredCameraId();
    static void ensureMacCameraPermission(QWidget *parent, std::function<void()> action);
    static QString extractCameraShortId(const QString &id);
    // Capture size the board's parameters ask for (5000 x 5000 unless the lens has its own).
    static QSize boardImageSize();

    void handleExposureChange(int value);
    Ui_VisionConfig *form() const { return ui; }
    ImagePreviewWindow *previewWindow() const { return m_previewWindow; }
    int lastExposure() const { return m_lastExposure; }

public slots:
    void refreshCameraList();

signals:
    void sendCameraExposureValue(int value);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private slots:
    void on_comboBox_currentIndexChanged(int index);
    void on_comboBox_ImageResolution_currentIndexChanged(int index);
    void on_CameraExposureSilder_sliderReleased();
    void on_lineEdit_Exposure_textChanged(const QString &text);
    void on_ImgPreViewBtn_clicked();
    void on_cblighting_clicked(bool checked);
    void on_cblightopen_clicked(bool checked);

private:
    // Connected to the edit's editingFinished by hand (no signal of that name to match).
    void on_lineEdit_Exposure_finished();
    void pollCameras();
    void sendLightLevel(int level);
    void onPreviewRefresh();
    void storeSetting(const QString &key, const QVariant &value);

    Ui_VisionConfig *ui = nullptr;
    ImagePreviewWindow *m_previewWindow = nullptr;
    int m_lastExposure = 0;
    QTimer *m_hotplugTimer = nullptr;
    // The vision window seen at construction; it may die first when both share a parent.
    QPointer<MainWindow> m_visionWindow;
    QStringList m_knownCameraIds;
    bool m_lightSliderPressed = false;
};
