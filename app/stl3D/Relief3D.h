#pragma once

#include "stl3D/ReliefJob.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class ComNetwork;
class Domain;
class Gravcore;
class LaserProgressDialog;
class MarkTipDialog;
class PluseFrequencyMap;
class QGraphicsItem;
class QGraphicsView;
class QTimer;
class QWheelEvent;
class Quick3DOperationBar;
class Ui_Relief3D;

// The 3D relief page: a picture in the image view or a model in the embedded 3D view, its sizes,
// border and marking parameters, preview and mark on the board, and the ".reliefproj" project.
// The job logic (project file, size rules, bordered snapshot, relief shape) is the page's
// ReliefJob; the page moves values between its controls, the views, the board and the job.
class Relief3D : public QWidget
{
    Q_OBJECT
public:
    explicit Relief3D(QWidget *parent = nullptr);
    ~Relief3D() override;

    void initWidget();
    void initLaserSource();
    void UpdateObjSize();
    void updateCrystalSize();
    void setQuick3DBarVisual(bool visible);
    void toggleMaximize();
    void applyScale(double factor);

    // Sources and projects without dialogs.
    bool loadImageReliefFile(const QString &path);
    // The view reads the model on the pool; then, when given, runs once the page shows it.
    void load3DReliefFile(const QString &path, const std::function<void()> &then = {});
    bool loadProject(const QString &path);
    // Loads as the open button does: the project field names the file only after a load.
    bool openProject(const QString &path);
    bool saveProject(const QString &path);
    QJsonObject collectParameters() const;
    void applyParameters(const QJsonObject &parameters);

    // Image view.
    void displayImageInGraphicsView(QGraphicsView *view, const QString &path,
                                    Qt::AspectRatioMode mode = Qt::KeepAspectRatio);
    void resetZoom();
    void applyZoom();
    double zoomFactor() const { return m_zoomFactor; }

    ReliefJob::Controls controls() const;
    static int scaleToSliderValue(double scale) { return ReliefJob::scaleToSliderValue(scale); }
    void SingleBlueLight();
    void initPulseSliderAndLineEdit();

    Ui_Relief3D *form() const { return ui; }
    Domain *domain() const { return m_domain; }
    Quick3DOperationBar *operationBar() const { return m_quickBar; }
    ReliefJob *job() const { return m_job; }
    bool sourceLoaded() const { return m_sourceLoaded; }
    int reliefType() const { return m_reliefType; }
    QByteArray markData() const { return m_markData; }
    void setMarkData(const QByteArray &data) { m_markData = data; }
    // Message boxes go here instead of a modal box while set (tests): title, text; the answer to a
    // question is the return value.
    void setMessageSink(std::function<bool(const QString &, const QString &)> sink) { m_messageSink = std::move(sink); }

signals:
    void SendResetTimeSignal();
    void sendMDataTip();

public slots:
    void updateSource();
    void modelmove(double offsetX, double offsetZ, double offsetY);
    void modelrotate(int direction, int angle);
    void onGraphicsViewWheel(QWheelEvent *event);
    void handleWheelEvent(QWheelEvent *event);
    void updatePulseRange();

    void on_openReliefFileBtn_2_clicked();
    void on_focusBtn_2_clicked();
    void on_previewBtn_2_clicked();
    void on_markBtn_2_clicked();
    void on_stopBtn_2_clicked();
    void on_upwardBtn_2_clicked();
    void on_downwardBtn_2_clicked();
    void on_openProjBtn_clicked();
    void on_saveProjBtn_clicked();
    void on_SaveAsProjBtn_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void show3DRelief(const std::function<void()> &then);
    void fitSidePanel();
    void init3DView();
    void initQuick3DOperationBar();
    void initSliderAndEditor();
    void initModelSizeSliderAndEditor();
    void initGenDataWidget();
    void initStyle();
    void initLineEdit();
    void connectControls();

    ReliefJob::Parameters collectValues() const;
    void applyValues(const ReliefJob::Parameters &p);
    void openSource(const QString &path);
    void onWidthEdited(bool width);
    void onModelSizeEdited();
    void onPulseSlider(int d);
    void onFrequencyText(const QString &text);
    bool mopaCase() const;
    void showSizes(double width, double height);
    void placeBar();

    void startPreview();
    void requestGeneration(bool preview);
    void onMarkDataFinish();
    void onModelPrepared(QGraphicsItem *item, const QString &error);
    void onSendFinish(int type);
    void onTelnet(const QString &line);
    bool sendMarkData(bool repeat);
    void startRetry();
    void cancelTransfer();
    void PopupMarkTipWidget();
    void PopupPreviewWidget();
    void sendZ(double sign);
public:
    // Opens a source as the file dialog would.
    void openSourceFile(const QString &path) { openSource(path); }

private:
    bool ask(const QString &title, const QString &text);
    void warn(const QString &title, const QString &text);

    double m_zoomFactor = 1.0;
    double m_minZoom = 0.1;
    double m_maxZoom = 5.0;
    Ui_Relief3D *ui = nullptr;
    ComNetwork *m_comNetwork = nullptr;
    Gravcore *m_gravcore = nullptr;
    MarkTipDialog *m_markTipDialog = nullptr;
    PluseFrequencyMap *m_pulseMap = nullptr;
    Domain *m_domain = nullptr;
    Quick3DOperationBar *m_quickBar = nullptr;
    LaserProgressDialog *m_genDataDialog = nullptr;
    ReliefJob *m_job = nullptr;
    bool m_sourceLoaded = false;
    bool m_markCommandSent = false;
    int m_isMarking = 0;
    int m_reliefType = 0;
    QString m_imagePath;
    QList<QGraphicsItem *> m_previewItems;
    QByteArray m_markData;
    double m_baseWidth = 0;
    double m_baseHeight = 0;
    QList<QPointer<QTimer>> m_retries;
    std::function<bool(const QString &, const QString &)> m_messageSink;
};
