#pragma once

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QMutex>
#include <QPainterPath>
#include <QReadWriteLock>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <opencv2/core.hpp>

#include "OkulonExport.h"
#include "Pattern_Matching/MatchTypes.h"
#include "roi/ROIGraphicsView.h"

class ConfigParameter;
class ConfigSettings;
class EdgeTemplateMatcher;
class MatchThread;
class QThread;
class NinePointsCorrection;
class QFutureWatcherBase;
class QLabel;
class QLineEdit;
class QRegularExpressionValidator;
class USBCameraWidget;
class Ui_MainWindow;
class VideoThread;
namespace template_matching {
class PatternMatcher;
}

// The vision library's window and the application's one way into it: camera, corrected pictures,
// calibration relays, template training, template files and one-shot matching.
class OKULON_EXPORT MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Interface to the application.
    void SetFieldMirrorSize(int size);
    void SetPhysicalLength(double length);
    bool SetTemplateMat();
    QImage ReturnOneImg();
    QImage ReturnOneFullImg();
    void BulkPadding();
    void setTargetUniqueId(QString id);
    void OpenCamera();
    void CloseCamera();
    void SetLightStatus(bool enable, bool open);
    void setMirrorParams(bool xy, bool x, bool y);
    void setXYScale(double x, double y);
    void applyViewOffset(double dx, double dy, double scale);
    void OpenCorrectionWidget();
    void OpenMirrorCorrectionWidget();

    // Conveyor marking: the worker finds the parts not reported after the previous belt step.
    bool startMarkingProcess();
    void stopMotor();
    void UpdatePipeline(PipelineStatus status);
    void SetMotorStep(double distance);
    void SetpipelineMoveSymbol(bool direction);
    void InitSource(QList<int> sources);
    MatchThread *matchThread() const { return m_matchThread; }
    bool frameForwarding() const { return m_frameForwarding; }
    bool sourceFlags(int which) const { return which == 0 ? m_sourceFirst : m_sourceSecond; }
    // Test hook: decides whether the camera counts as open in startMarkingProcess (empty: the
    // camera panel's own answer).
    static void setCameraOpenCheck(std::function<bool()> check);
    // Replaces the library's modal prompt for programs outside the library (tests, tools).
    static void setPromptHandler(std::function<void(const QString &text)> handler);

    cv::Mat currentImage() const { return m_currentFrame; }
    void setCurrentImage(const cv::Mat &image) { m_currentFrame = image; }
    void ResetCamera() { m_currentFrame = cv::Mat(); }
    QImage createEmptyImage() { return QImage(); }

    cv::Mat GetCorresChannelMat(cv::Mat image);
    void ProcessPoints(std::vector<template_matching::MatchResult> hits);
    MatchResult GetModelPos();
    cv::Mat autoMask(const cv::Mat &image);
    cv::Mat adaptiveMaskFromGray(const cv::Mat &gray);
    void updateAutoMaskPreview();
    void showImageOnLabel(const cv::Mat &image, QLabel *label);

    // Hooks of the correction windows built beside this one: the window relays the wizard's and
    // the mirror dialog's signals (connected by signature) and calls their operations by name.
    void attachCorrectionWizard(QObject *wizard);
    void attachMirrorParamWidget(QObject *dialog);

    // The locks every user of the matchers takes: shared for PatternMatcher::match, exclusive for
    // its setters; exclusive for every call on the edge matcher.
    QReadWriteLock *matcherLock() { return &m_matcherLock; }
    QMutex *edgeMatcherLock() { return &m_edgeLock; }

    // Modal notices and file choosers, replaceable for tests and tools (empty restores the dialogs).
    using MessageHandler = std::function<void(int icon, const QString &title, const QString &text)>;
    using FileHandler = std::function<QString(bool save, const QString &caption, const QString &initial)>;
    static void setMessageHandler(MessageHandler handler);
    static void setFileHandler(FileHandler handler);

    // Test and tool access to the training state.
    Ui_MainWindow *form() const { return ui; }
    ROIGraphicsView *regionView() const;
    bool isTrained() const { return m_trained; }
    int matchMethod() const { return m_matchMethod; }
    double matchScore() const { return m_matchScore; }
    int matchNumber() const { return m_matchNumber; }
    double iouThreshold() const { return m_iouThreshold; }
    double maxDefectRatio() const { return m_maxDefectRatio; }
    bool graySymbol() const { return m_graySymbol; }
    int channel() const { return m_channel; }
    int thresholdValue() const { return m_thresholdValue; }
    const cv::Mat &mask() const { return m_mask; }
    void setMask(const cv::Mat &mask) { m_mask = mask.clone(); }
    const cv::Mat &sourceImage() const { return m_sourceImage; }
    void setSourceImage(const cv::Mat &image);
    ROIGraphicsView::ROIDef templateRoi() const { return m_templateRoi; }
    QString templatePath() const { return m_templatePath; }
    // Which setTemplate of the pyramid matcher the last NCC training used: 0 none, 1 picture,
    // 2 picture and mask; and whether its picture was binarised.
    int lastTemplateCall() const { return m_lastTemplateCall; }
    bool lastTemplateBinary() const { return m_lastTemplateBinary; }
    template_matching::PatternMatcher *patternMatcher() const { return m_matcher.get(); }
    // The longest time the GUI thread waited for one pool task since the last reset, in ms.
    bool saveTemplateFile(const QString &path);
    bool readTemplateFile(const QString &path);

public slots:
    void updateCameraParams();
    void updateCameraExposure(int value);
    void updateCameraImageSize(int width, int height);
    void onReceiveThreadResult(cv::Mat resultMat);
    void onReceiveMatchResult(std::vector<template_matching::MatchResult> matchResult);
    void onReceiveOpenMotor();

signals:
    void SendRNinePoints(int source, int power, int speed);
    void SendRect(int source, int value);
    void SendTestRect(int size, bool symbol);
    void TestGrid(int FieldSize, int type);
    void SendStandardRect(QPainterPath path);
    void sendFinishVisCor(bool visCor);
    void sendDirectionCoefficient(std::vector<double> cB_x, std::vector<double> cB_y);
    void sendClearParams();
    void sendParams(std::vector<double> cB_x, std::vector<double> cB_y);
    void SendEnableLight(bool symbol);
    void SendOpenLight(bool symbol);
    void SendFocusSignal();
    void SendFlipLight(int value);
    void SendWriteCPSignal();
    void SendCorrectSuccess();
    void SendMirrorXY(bool Checked);
    void SendMirrorX(bool Checked);
    void SendMirrorY(bool Checked);
    void SendCameraConnectedStatus(bool available);
    void SendEnabledSignal();
    void windowHidden();
    void SendVisionStartSignal();
    void SendMatchResult(std::vector<MatchResult> process_result);
    void SendOpenMotorSignal();
    void SendResultImg(QImage img);
    void SendResultMat(cv::Mat mat);
    void SendSearchMat(cv::Mat mat);
    void SendModelPos(MatchResult ModelPos);
    void SendSaveModelSignal(QString FilePath, MatchResult ModelPos);
    void SendReadModelSignal(QString FilePath);
    void SendText();
    void SendR81Points();
    void SendCorrectImg(QImage img);

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    // Relays of the correction wizard and the mirror dialog.
    void onRedCorrection(int source, int power, int speed);
    void onRectSignal(int source, double range);
    void onCalibrateSuccess();
    void ReceiveWriteCameraParams();
    void ReceiveFlipLightValue(int value);
    void onSendCorrectionImg(cv::Mat image);
    void onMarkTestImg(int size);

    void on_actionCamera_triggered();
    void on_drawRoi_clicked();
    void on_pushButton_clicked();
    void on_getImageBtn_clicked();
    void on_AdvancedBtn_clicked();
    void on_saveSourceAndMode_clicked();
    void on_ManualCorMaskBtn_clicked();
    void on_comboBox_matchingMethod_currentIndexChanged(int index);
    void on_matchingMethodCB_currentIndexChanged(int index);
    void on_checkBox_stateChanged(int state);
    void on_checkBox_AutomaticMasking_stateChanged(int state);
    void on_lineEdit_Num_textChanged(const QString &text);
    void on_lineEdit_Score_textChanged(const QString &text);
    void on_lineEdit_iouThreshold_editingFinished();
    void on_lineEdit_defectRatio_editingFinished();
    void on_trainModel_clicked();
    void on_SaveModel_clicked();
    void on_ReadModelBtn_clicked();
    void on_Execute_clicked();
    void on_EdgeMatchBtn_clicked();
    void on_ViewBestEdgePointsBtn_clicked();

private:
    void initWidget();
    void initMatcher();
    void InitThread();
    void initConveyorWorker();
    void finishConveyorWorker();
    void InitStatusBar();
    void InitConfigSetting();

    static FileHandler fileHandler();
    void prompt(const QString &text);
    void message(int icon, const QString &title, const QString &text);
    // Runs f on the global pool while the GUI thread waits in a local event loop with the window's
    // buttons disabled.
    template <typename T, typename F>
    T awaitPool(F f);
    void setBusy(bool busy);
    cv::Mat correctedFrame(const cv::Mat &frame, bool crop);
    void onTemplateChanged();
    void applyParameters();
    void finishBulk(const cv::Mat &canvas, const QImage &image);
    void drawBulkHits(cv::Mat &canvas, const std::vector<template_matching::MatchResult> &hits, int method);
    static cv::Mat channelPlane(const cv::Mat &image, bool grey, int channel, QString *name);
    static QImage resultImage(const cv::Mat &resultMat);
    VideoThread *videoThread() const;
    // The settings a pool task matches with, copied on the GUI thread when the task starts.
    struct MatchSettings
    {
        int method = 0;
        bool grey = true;
        int threshold = 128;
        double score = 0.85;
        int count = 20;
        double iou = 0.2;
        double defect = 0.05;
        QSize edgeTemplate;
    };
    MatchSettings matchSettings() const;
    std::vector<template_matching::MatchResult> runMatch(const cv::Mat &picture, const MatchSettings &settings);

    Ui_MainWindow *ui;
    ConfigSettings *m_config = nullptr;
    // What this window registered and owns, taken back from the registry as it goes.
    ConfigSettings *m_ownConfig = nullptr;
    QObject *m_ownVisualCorrection = nullptr;
    QString m_visionIniPath;
    QString m_systemIniPath;
    QString m_cameraParamsPath;
    QObject *m_cameraCorrection = nullptr; // the correction wizard, once attached
    ConfigParameter *m_configParameter = nullptr;
    QLabel *m_coordinateLabel = nullptr;
    QLabel *m_grayLabel = nullptr;
    QLabel *m_sizeLabel = nullptr;
    USBCameraWidget *m_cameraWidget = nullptr;
    std::unique_ptr<NinePointsCorrection> m_ninePoints;
    VideoThread *m_videoThread = nullptr;
    std::unique_ptr<template_matching::PatternMatcher> m_matcher;
    template_matching::MatcherParam m_matcherParam;
    std::vector<template_matching::MatchResult> m_matchResults;
    bool m_trained = false;
    bool m_frameForwarding = false;
    int m_matchNumber = 20;
    double m_matchScore = 0.85;
    double m_iouThreshold = 0.2;
    int m_thresholdValue = 128;
    double m_maxDefectRatio = 0.05;
    bool m_graySymbol = true;
    int m_channel = 0;
    QString m_channelName;
    QString m_templatePath;
    std::vector<MatchResult> m_processResults;
    cv::Mat m_currentFrame;
    QObject *m_mirrorParamWidget = nullptr; // the mirror dialog, once attached
    QRegularExpressionValidator *m_iouValidator = nullptr;
    QRegularExpressionValidator *m_defectValidator = nullptr;
    int m_roiType = 0;
    int m_matchMethod = 0;
    bool m_autoMaskEnabled = false;
    cv::Mat m_mask;
    cv::Mat m_maskSource;
    std::unique_ptr<EdgeTemplateMatcher> m_edgeMatcher;
    QSize m_edgeTemplateSize{-1, -1};
    cv::Mat m_sourceImage;
    cv::Mat m_trainImage;
    ROIGraphicsView::ROIDef m_templateRoi;
    QString m_lastSavePath;
    QString m_lastReadPath;

    QReadWriteLock m_matcherLock;
    QMutex m_edgeLock;
    bool m_bulkRunning = false;
    QFutureWatcherBase *m_bulkWatcher = nullptr;
    QImage m_preparedResult;
    bool m_hasPreparedResult = false;
    int m_busy = 0;
    int m_lastTemplateCall = 0;
    bool m_lastTemplateBinary = false;

    void forwardFrame(const cv::Mat &frame);
    void syncWorkerSettings();
    // Hands the matcher parameters to the matcher under its lock.
    void pushMatcherParam();
    // A percentage edit read back as a fraction, the edit rewritten as whole percent; an edit
    // without a number shows current again and gives nullopt.
    std::optional<double> takePercentEdit(QLineEdit *edit, double current);
    QThread *m_workerThread = nullptr;
    MatchThread *m_matchThread = nullptr;
    bool m_sourceFirst = false;
    bool m_sourceSecond = false;
    // Set while a forwarded frame waits in the worker's queue: a slow match never piles frames up.
    std::shared_ptr<std::atomic<bool>> m_framePending;
    cv::Mat m_forwarded; // the last frame forwarded to the worker, its memory reused
};
