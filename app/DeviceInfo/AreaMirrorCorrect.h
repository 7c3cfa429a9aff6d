#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "DeviceInfo/TestPatterns.h"

class ComNetwork;
class ConfirmedCommandQueue;
class MainWindow;
class QGraphicsItem;
class QLineEdit;
class Ui_AreaMirrorCorrect;

// Field-lens correction page: per-lens galvo correction fields, axes, lens switch, test figures,
// correction files and the camera correction exchange. Every assignment it makes goes through
// one stop-and-wait queue and enters the device map only when the board confirmed it.
class AreaMirrorCorrect : public QWidget
{
    Q_OBJECT
public:
    AreaMirrorCorrect(int lens, QWidget *parent);
    ~AreaMirrorCorrect() override;

    // Board to the local camera and correction files of the active lens.
    void readAllCorrectParams();
    // The local camera and correction files to the board. Commands in `before` go first,
    // confirmed like the rest but not kept in the device map.
    void writeCameraParams(const QStringList &before = QStringList());

    // Laser-source code of the tab in view, -1 for the guide light or none.
    int getCurrentSourceType();

    // The file steps behind the dialogs; true when the file was taken or written.
    bool importCorrectionFile(const QString &path);
    bool exportCorrectionFile(const QString &path);
    bool exportGlobalFile(const QString &path);
    // Checks, asks for confirmation and queues the file's values; false when refused.
    bool importGlobalFile(const QString &path);

    ConfirmedCommandQueue *commandQueue() const { return m_queue; }

signals:
    void sendConsecutiveMarkCircle(QGraphicsItem *item);
    void resetCorXYCoefficient();

public slots:
    void onFocusChanged(QWidget *old, QWidget *now);
    void updateCorrectShow();
    void judgeIsVisCorMirror();
    void onReceiveWirteCP();

    void on_ReadCameraParamBtn_clicked();
    void on_WriteCameraParamBtn_clicked();
    void on_line_pluse_editingFinished();
    void lineEditClicked();
    void on_cb_CF00_clicked(bool checked);
    void on_cb_XReverse_clicked(bool checked);
    void on_cb_YReverse_clicked(bool checked);
    void on_rdScanMirror0_clicked(bool checked);
    void on_rdScanMirror1_clicked(bool checked);
    void on_btnStop_clicked();
    void on_tabWidget_currentChanged(int index);
    void on_tabWidget_3_currentChanged(int index);
    void on_btnSend0Rect_clicked();
    void on_btnSend0Text_clicked();
    void on_btnSend0Dot_clicked();
    void on_CircleBtn_clicked();
    void on_useFileCheckBox_stateChanged(int state);
    void on_useFileBtn1_clicked();
    void on_useFileBtn2_clicked();
    void on_exportGlobalBtn_clicked();
    void on_importGlobalBtn_clicked();
    void on_btnRotiaX0_clicked();
    void on_btnRotiaY0_clicked();
    void on_btnRotiaX1_clicked();
    void on_btnRotiaY1_clicked();
    void on_btnRotiaX2_clicked();
    void on_btnRotiaY2_clicked();
    void on_btnRotiaX3_clicked();
    void on_btnRotiaY3_clicked();
    void on_btnRotiaX4_clicked();
    void on_btnRotiaY4_clicked();
    void on_btnRotiaX5_clicked();
    void on_btnRotiaY5_clicked();
    void on_NinePointsBtn_clicked();
    void on_MirrorCorrectionBtn_clicked();
    void on_checkBox_VisualCorrection_stateChanged(int state);

public:
    void setVisible(bool visible) override;

private:
    // Shows the map's value of a field bound to a device key ("line_FM01" is "$FM01") as sent.
    void showStored(QLineEdit *edit);
    void fitTestColumn();
    void initLineEdit();
    void IsSingleBlue();
    void IsDoubleMirror();
    void judgeIsHaveVision();
    void updatePulseFreqVisibility();
    void updateManualCorrectionCtrlEnable();

    ComNetwork *link() const;
    bool linkUp() const;
    // The folder for the global file's dialogs once the link is up; empty (the operator told) otherwise.
    QString globalFileFolder();
    // The test figures' values as the page's boxes hold them.
    TestPatterns::Inputs figureInputs() const;
    // The axis boxes and the visual-correction box as the device map has them.
    void showMapFlags();
    void switchLens(int button, bool checked);
    void sendFigure(int figure);
    void tabChanged(int index);
    void openRatio(const char *field, const char *title);
    void onQueueFailed(const QString &key, const QString &reason);
    void onQueueConfirmed(const QString &key, const QString &value);
    int activeLens() const;

    Ui_AreaMirrorCorrect *m_ui = nullptr;
    QPointer<MainWindow> m_visionWindow;
    ConfirmedCommandQueue *m_queue = nullptr;
    // Per device field, the text the board holds as far as the page knows (shown or sent).
    QHash<const QLineEdit *, QString> m_settled;
    // Run once the queue has written everything queued so far; dropped on failure.
    std::function<void()> m_afterWrite;
    // "$CF00" value whose confirmation switched visual correction off.
    QString m_visualOffValue;
};
