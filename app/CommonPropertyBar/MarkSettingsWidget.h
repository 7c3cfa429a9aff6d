#pragma once

#include <QtGlobal>

#include "CommonPropertyBar/MarkModes.h"
#include "records/s_genDataParam.h"
#include "records/s_itemPropety.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

class ComNetwork;
class ConfigSettings;
class Gravcore;
class LaserProgressDialog;
class MainWindow;
class MarkTipDialog;
class MaterialParWidget;
class QCheckBox;
class QComboBox;
class QFrame;
class QGraphicsItem;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class WorkFence;
class QSlider;
class QVBoxLayout;
class PluseFrequencyMap;
class RangeSlider;
class QTimer;

namespace Ui {

// The mark panel's form, built in code; object names are the ones the panel's slots bind to.
class MarkSettingsWidget
{
public:
    void setupUi(QWidget *panel);
    void retranslateUi(QWidget *panel);

    QGridLayout *gridLayout = nullptr;
    QGroupBox *groupBox = nullptr;
    QGridLayout *gridLayout_7 = nullptr;
    QHBoxLayout *horizontalLayout_20 = nullptr;
    QLabel *label = nullptr;
    QGridLayout *gridLayout_6 = nullptr;
    QLabel *label_2 = nullptr;
    QHBoxLayout *horizontalLayout_15 = nullptr;
    QComboBox *comboBox = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *label_12 = nullptr;
    QLineEdit *lineEdit = nullptr;
    QLabel *label_3 = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QComboBox *comboBox_2 = nullptr;
    QCheckBox *checkBox_isUseLayers = nullptr;
    QPushButton *AdvancedBtn = nullptr;
    QGridLayout *gridLayout_3 = nullptr;
    QLabel *label_6 = nullptr;
    QRadioButton *redLightBtn = nullptr;
    QRadioButton *blueLightBtn = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    QLabel *label_5 = nullptr;
    QRadioButton *YesWorkRBtn = nullptr;
    QRadioButton *NoWorkRBtn = nullptr;
    QGridLayout *gridLayout_4 = nullptr;
    QLabel *thickNessLabel = nullptr;
    QHBoxLayout *horizontalLayout_16 = nullptr;
    QPushButton *InitThickBtn = nullptr;
    QPushButton *AutoFocusBtn = nullptr;
    QLineEdit *thicklessLineEdit = nullptr;
    QPushButton *upBtn = nullptr;
    QPushButton *downBtn = nullptr;
    QFrame *line = nullptr;
    QLabel *label_11 = nullptr;
    QHBoxLayout *horizontalLayout_14 = nullptr;
    QSlider *pluseSlider = nullptr;
    QLineEdit *pluseLineEdit = nullptr;
    QLabel *label_7 = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QSlider *frequencySlider = nullptr;
    QLineEdit *frequencyLineEdit = nullptr;
    QLabel *label_8 = nullptr;
    QHBoxLayout *PowerLayout = nullptr;
    QLabel *label_9 = nullptr;
    QHBoxLayout *horizontalLayout_12 = nullptr;
    QSlider *SpeedSlider = nullptr;
    QLineEdit *SpeedEdit = nullptr;
    QLabel *label_13 = nullptr;
    QHBoxLayout *horizontalLayout_17 = nullptr;
    QSlider *MotorSpeedSlider = nullptr;
    QLineEdit *MotorSpeedLineEdit = nullptr;
    QLabel *label_10 = nullptr;
    QHBoxLayout *horizontalLayout_6 = nullptr;
    QSlider *MarkNumberSlider = nullptr;
    QLineEdit *MarkNumberLineEdit = nullptr;
    QGridLayout *gridLayout_8 = nullptr;
    QLabel *ProgressLabel = nullptr;
    QProgressBar *progressBar = nullptr;
    QGridLayout *gridLayout_5 = nullptr;
    QCheckBox *checkBox = nullptr;
    QCheckBox *checkBox_MulMark = nullptr;
    QCheckBox *checkBox_CancelBackgroundImage = nullptr;
    QCheckBox *outLineCheckBox = nullptr;
    QHBoxLayout *horizontalLayout_9 = nullptr;
    QVBoxLayout *verticalLayout_12 = nullptr;
    QLabel *autoFocusLabel = nullptr;
    QLabel *BulkPaddingLabel = nullptr;
    QPushButton *openCameraBtn = nullptr;
    QVBoxLayout *verticalLayout_14 = nullptr;
    QPushButton *EditModelBtn = nullptr;
    QPushButton *closeCameraBtn = nullptr;
    QVBoxLayout *verticalLayout_11 = nullptr;
    QHBoxLayout *horizontalLayout_13 = nullptr;
    QPushButton *CaputrueBtn = nullptr;
    QPushButton *BulkPaddingBtn = nullptr;
};

} // namespace Ui

// The mark panel: marking mode, job options and the road of every preview and job from the canvas
// to the board (generation through the facade, start, pause, resume and stop commands, progress
// and tip dialogs).
class MarkSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MarkSettingsWidget(QWidget *parent = nullptr);
    ~MarkSettingsWidget() override;

    Ui::MarkSettingsWidget *form() const { return ui; }
    LaserProgressDialog *progressDialog() const { return m_progressDialog; }
    MaterialParWidget *materialParWidget() const { return m_materialParWidget; }
    int dataType() const { return m_dataType; }
    bool selectivedFlag() const { return m_selectivedFlag; }

    void EnableControl();
    void PopupMarkTipWidget();
    void PopupPreviewWidget();
    // The job's shapes with each colour image replaced by its region shapes. A colour image not yet
    // rebuilt for this start is rebuilt off the GUI thread: the list is then empty and
    // m_colourPending set, and the start runs again from the canvas as it is once that is done.
    QList<QGraphicsItem *> dealColorImg(const QList<QGraphicsItem *> &list);
    void SetListItemMarkParam(const QList<QGraphicsItem *> &list, double freq, double pulse);

    // Start-up steps, also run again when the board's parameters arrive.
    void InitWidget();
    void initGenDataWidget();
    void InitComboBox();
    void InitRollerLineEdit();
    void SaveModeItems();
    void HideCanSeeFunction();
    void HideVisionMode();
    void updateMotorSpeedRange();
    void updateMarkControler();
    // Reads a layer file into the parameter rows, whose handlers then apply it to the selection.
    void ReadConfigFile(QString name);
    void updateFillWidgetShow();

    // Parameter rows, power pair and defaults (construction steps).
    void setRBtnExclusive();
    void InitSlider();
    void InitDoublePowerSlider();
    void InitWorkParam();
    void initPluseSliderAndLineEdit();
    RangeSlider *powerSlider() const { return m_powerRange; }
    QLineEdit *powerEdit() const { return m_powerEdit; }
    bool hasRedLight() const { return m_hasRedLight; }
    bool hasBlueLight() const { return m_hasBlueLight; }
    bool isAutoFocusEnabled() const { return autoFocusEnabled; }

    // The style sheets of the lists and sliders for a screen of that size.
    static QString comboPopupStyle(double s);
    static QString sliderStyle(double wx);

    // Orientation of the unrolled rotary area for an axis parameter ("$M301", "$M401").
    static int rotaryOrientation(int axisParam);
    // Slider steps of a motor speed: hundredths, halves away from zero.
    static int motorSteps(double speed);

    // Camera console: the background laid under the canvas when no camera picture is shown, and
    // one camera frame made the canvas background (or dropped while the background is switched off).
    static QImage blankBackground();
    void showCameraFrame(const QImage &frame);

signals:
    void sendpauseStr(const QString &text);
    void sendFileName(const QString &FileName);
    void sendSourceLight(int type);
    void updateMarkParWidget(const QString &name);
    void SendVisionMarkSignal();
    void SendResetTimeSignal();
    void SendCloseBackgroudImg(bool symbol);
    void SendHideImgFrame();
    void SendParamsSaved();
    void SendUpdateImgModeCb();

public slots:
    // Job road.
    void genPreviewData();
    void genWorkData();
    void pauseWork();
    void stopWork();
    void SendPreviewDate();
    void SendLaserDate();
    void showMarkTipDialog();
    void showPreviewDialog();
    void EnableFlashBtn();

    // Modes.
    void updateMarkMode();
    void MarkCircle(QGraphicsItem *item);
    void onUpdateMotorRange();
    void on_comboBox_currentIndexChanged(int index);
    void on_MotorSpeedLineEdit_editingFinished();

    // Panel refresh.
    void updateWidget();
    void onNewWidget();
    void onOpenProject();
    void updateControlDisplay();
    void DetermineIsSingleBlueLight();

    // Job options.
    void on_checkBox_stateChanged(int state);
    void on_outLineCheckBox_stateChanged(int state);
    void on_checkBox_MulMark_stateChanged(int state);

    // Layers, parameters, light source and focus: the main window already wires these.
    void updateThicknessMode();
    void updateSourceLight(QList<int> sources);
    void updateSourceDisplay(int source, QGraphicsItem *item);
    void showObjMarkParam();
    void updatePowerSlider(bool on);
    void onMaterialMark(QList<QGraphicsItem *> items);
    void onMaterialFrame(QList<QGraphicsItem *> items);
    void updateAutoFocus();
    void updateLaserSource();
    void updateSource(QList<int> sources);
    void refreshUIForItem(QGraphicsItem *item);
    void SingleBlueLight();
    void updatePluseRange();

    // Layers.
    void refreshLayerComboBox();
    void updateLayerList(QString fileName);
    void updateLayerName(QString oldName, QString newName);
    void updateLayerCurrentItem(QString fileName);
    void on_comboBox_2_currentTextChanged(const QString &text);
    void on_checkBox_isUseLayers_stateChanged(int state);
    void on_AdvancedBtn_clicked();

    // Parameter rows, by object name.
    void on_SpeedEdit_editingFinished();
    void on_frequencyLineEdit_editingFinished();
    void on_pluseLineEdit_editingFinished();
    void on_MarkNumberLineEdit_editingFinished();

    // Channel buttons and focus row, by object name.
    void on_redLightBtn_clicked();
    void on_blueLightBtn_clicked();
    void on_InitThickBtn_clicked();
    void on_AutoFocusBtn_clicked();
    void on_upBtn_clicked();
    void on_downBtn_clicked();
    void on_thicklessLineEdit_editingFinished();

    // Camera console, by object name; the status comes from the vision window.
    void updateCameraStatus(bool connected);
    void on_openCameraBtn_clicked();
    void on_closeCameraBtn_clicked();
    void on_checkBox_CancelBackgroundImage_stateChanged(int state);
    void on_CaputrueBtn_clicked();
    void on_EditModelBtn_clicked();
    void on_BulkPaddingBtn_clicked();

private:
    MainWindow *visionWindow() const;
    bool commandLinkUp() const;
    void sendLightAway(const char *reason);
    void setBlankBackground();

    void onSelectionChanged();
    void showNothingSelected();
    void onTipMark();
    void onTransferProgress(int percent);
    void onGenerationProgress(int percent);
    void onGenerationFinished();
    void onGenerationFailed(const QString &reason);
    void onProgressCancelled();
    void onTransferFinished(int type);
    void onBoardReply(const QString &reply);
    void onDiameterEdited(const QString &text);

    void send(const QByteArray &command);
    void setPending(int request, const char *logLine);
    void generatePreview(const s_genDataParam &param, const QList<QGraphicsItem *> &items);
    void generateJob(const s_genDataParam &param, const QList<QGraphicsItem *> &items);
    bool printable(const QList<QGraphicsItem *> &items) const;
    s_genDataParam requestRecord() const;
    int modeIndex() const;
    bool clampMode() const;
    // The gripper's diameter a KQ-L start carries (0 when no gripper), once clampDiameterFits.
    int clampDiameter() const;
    // False, told in the panel, when the diameter is outside its range: nothing may be started.
    bool clampDiameterFits();
    void setProgressRow(const QString &label, int value);

    // The one selection entry of the facade: a shape or a group (kind 18), or none.
    struct SelectionEntry
    {
        QGraphicsItem *item = nullptr;
        s_itemPropety prop;
        bool isGroup() const { return prop.objType == 18; }
    };
    SelectionEntry selectionEntry() const;
    // Replaces one field in the entry's shape, or in every leaf shape of a group entry.
    template<typename Edit>
    void applyToSelection(const SelectionEntry &entry, Edit edit);
    PluseFrequencyMap *pulseTable() const;
    bool mopaOffered() const;
    void onFrequencyTextChanged(const QString &text);
    void onPulseSliderMoved(int value);
    void onProcessFlag(bool on);
    void onPowerTextChanged(const QString &text);
    void onPowerEditingFinished();
    void onPowerLowerChanged(int lower);
    void onPowerUpperChanged(int upper);
    void onPowerLowerReleased(int lower);
    bool doubleHandling(const SelectionEntry &entry) const;
    void applyLowerPower(const SelectionEntry &entry, int lower);
    void showPowerPair(const SelectionEntry &entry, QGraphicsItem *imageItem, const s_itemPropety &record,
                       bool logMode);
    void showRecord(const s_itemPropety &record);
    void moveSelectionToChannel(int light);
    void sendThickness(double value);
    QString layerNameOf(const QString &index) const;
    QString showLayerName(const QString &index);
    fillParam layerFillRecord(const QString &name, bool named) const;
    void replaceFromControls(MARK_PARAM &p, const char *countLog) const;
    // The values replaceFromControls sets, taken from another record that it filled.
    static void copyControlledValues(MARK_PARAM &to, const MARK_PARAM &from, bool withRepeat);
    void onThicknessRetryTick();

    Ui::MarkSettingsWidget *ui = nullptr;
    MaterialParWidget *m_materialParWidget = nullptr;
    Gravcore *m_lib = nullptr;
    ComNetwork *m_network = nullptr;
    ConfigSettings *m_config = nullptr;
    MainWindow *m_mainWindow = nullptr;
    MarkTipDialog *m_tipDialog = nullptr;
    QWidget *m_powerSlider = nullptr;
    RangeSlider *m_powerRange = nullptr;
    // One pending thickness entry while the data link is down: its value and its own ticks.
    QTimer *m_thickRetry = nullptr;
    double m_thickRetryValue = 0;
    int m_thickRetryTicks = 0;
    QLineEdit *m_powerEdit = nullptr;

    bool m_selectivedFlag = false;
    int m_dataType = -1;
    s_genDataParam m_genParam{0, 10.0, 1};
    // Shapes may leave the scene before the second stage of a job is generated: each is kept
    // with a guard on its object.
    QList<QPair<QPointer<QObject>, QGraphicsItem *>> m_genItems;
    bool autoFocusEnabled = false;
    bool m_circleFrame = false;
    QList<QPair<QString, QVariant>> m_modeItems;
    bool m_sendProgressShown = false; // the progress row shows the sending of a job
    bool m_hasRedLight = true;
    bool m_hasBlueLight = true;
    bool m_runSeen = false;
    bool m_skipMarkTip = false;
    double m_heightValue = 10.0;
    // A request of ours is waiting for its generation to finish: failures of other pages' requests
    // are theirs to report.
    bool m_awaitingGeneration = false;
    int m_jobRequests = 0;  // job generations asked of the facade so far
    // A start waiting for colour images' region shapes: the operator's input is held meanwhile.
    bool m_colourPending = false;
    QList<QPair<QPointer<QObject>, QGraphicsItem *>> m_colourReady; // rebuilt for this start, while alive
    WorkFence *m_colourFence = nullptr;
    void endColourStart();
    LaserProgressDialog *m_progressDialog = nullptr;
};
