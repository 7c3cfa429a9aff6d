#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class ComNetwork;
class CuttingSettingsWidget;
class Gravcore;
class MarerialCutPreviewWindow;
class QCheckBox;
class QComboBox;
class QDialog;
class QDoubleSpinBox;
class QGraphicsItem;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;
struct MatrixLayoutData;
struct s_genDataParam;

// The pause state of the matrix's Pause button, shared by every test window of the process.
extern bool matrixPaused;

// Material test window: a grid of cells whose rows and columns vary two laser parameters, previewed,
// framed and marked on the board. Settings are kept as presets and exchanged as ".otmt" files.
class MaterialMatrixProcessWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MaterialMatrixProcessWidget(QWidget *parent = nullptr);
    ~MaterialMatrixProcessWidget() override;

    void updateProgressDialogShow(const QString &text);
    void PopupGenDataWidget(const QString &title);

    // Test shapes and their parameters.
    void GetWorkGraphicsItems();
    double getGradientValue(int index, const QString &name, double defaultValue) const;
    bool isParameterSelected(const QString &name) const;
    void setLayserSource();
    void setFrequence();
    void setPower();
    void setSpeed();
    void setPasses();
    void setInternal();
    void setPluse();
    // The request of every generation of the test: flat, the rotary diameter, one plate.
    static s_genDataParam generationRequest();
    // Builds the shapes and, for a mark, writes every cell's parameters as Start does; the job list.
    QList<QGraphicsItem *> buildJob(bool mark);
    // The layout arguments the current controls give (also used by Preview).
    MatrixLayoutData layoutData() const;

    // Presets.
    void ensureMaterialPresetFolderExists();
    void initDefaultPresets();
    void loadPresetFiles();
    void applyBuiltinPreset(const QString &name);
    // Applies one preset file as choosing its entry does.
    void applyPresetFile(const QString &path);
    // The save step of the name dialog; false when the file could not be written.
    bool savePresetAs(const QString &name);
    void mergeImportedPresets(const QStringList &names, const QString &exchangeFolder);

    CuttingSettingsWidget *cuttingSettings() const { return m_cuttingSettings; }
    QDialog *progressDialog() const { return m_genDataDialog; }
    QPushButton *progressCancelButton() const { return m_genDataCancelBtn; }
    QLabel *progressPercentLabel() const { return m_genDataPercentLabel; }
    MarerialCutPreviewWindow *previewWindow() const { return m_previewWindow; }
    QList<QGraphicsItem *> cellItems() const { return m_cellItems; }
    QList<QGraphicsItem *> textItems() const { return m_textItems; }
    QGraphicsItem *edgeItem() const { return m_edgeItem; }
    bool requestPending() const;

signals:
    void SendMarkSignal(QList<QGraphicsItem *> items);
    void SendFrameSignal(QList<QGraphicsItem *> items);

public slots:
    void onComboVParameterChanged(int index);
    void onComboHParameterChanged(int index);
    void onMaterialSourceUpdated();
    void updateSpinBoxBtnIcon(QSpinBox *box);
    void updateDoubleSpinBoxBtnIcon(QDoubleSpinBox *box);

private slots:
    void on_comboBox_preinstall_currentIndexChanged(int index);
    void on_SavePreinstallBtn_clicked();
    void on_DeletePresetBtn_clicked();
    void on_ImportPresetBtn_clicked();
    void on_ExportPresetBtn_clicked();
    void on_EditMaterialSettingBtn_clicked();
    void on_EditorialTextSettingBtn_clicked();
    void on_EditingEdgeSettingBtn_clicked();
    void on_CloseBtn_clicked();
    void on_PreviewBtn_clicked();
    void on_BorderBtn_clicked();
    void on_StartBtn_clicked();
    void on_PauseBtn_clicked();
    void on_StopBtn_clicked();

private:
    struct Form;
    void setupForm();
    void initVerticalControls();
    void initHorizontalControls();
    void initGenDataWidget();
    void initComboBoxStyle();
    void initSpinBoxStyle();
    void judgeSourceShowPulse();
    void ensureParametersDistinct();
    void updateParameterSpinBoxes(QComboBox *combo, QDoubleSpinBox *minBox, QDoubleSpinBox *maxBox,
                                  bool applyDefaults);
    int getAlternativeIndex(int index, QComboBox *combo) const;
    void editCuttingSet(int type);
    QString exchangeStartFolder() const;
    // Refusal and device checks of Frame and Start; false (after telling the operator) to stop.
    bool checkDevice(const QString &title);
    void writeParameter(const QString &name, int field);
    void writeParameters(const QList<std::pair<QString, int>> &fields);
    QList<QGraphicsItem *> jobList() const;
    void discardRun();
    void onMarkTipConfirmed();
    void onMarkTipMark();
    void onGenerationFailed(const QString &reason);

    Form *ui = nullptr;
    CuttingSettingsWidget *m_cuttingSettings = nullptr;
    Gravcore *m_lib = nullptr;
    ComNetwork *m_network = nullptr;
    int m_markStarted = 0;
    QDialog *m_genDataDialog = nullptr;
    QPushButton *m_genDataCancelBtn = nullptr;
    QLabel *m_genDataPercentLabel = nullptr;

    MarerialCutPreviewWindow *m_previewWindow = nullptr;
    QList<QGraphicsItem *> m_cellItems;
    QList<QGraphicsItem *> m_textItems;
    QGraphicsItem *m_edgeItem = nullptr;
    // The delayed request of the current run; stopped before its shapes are discarded.
    QTimer *m_requestTimer = nullptr;
    // A generation of ours is running (its failure is told to the operator).
    bool m_awaitingGeneration = false;
};
