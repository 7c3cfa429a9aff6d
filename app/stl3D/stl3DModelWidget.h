#pragma once

#include "stl3D/Engrave3DJob.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

class ComNetwork;
class ConfigSettings;
class Domain;
class Gravcore;
class LaserProgressDialog;
class MarkTipDialog;
class QComboBox;
class QLineEdit;
class QSlider;
class Quick3DOperationBar;
class ReliefServicePage;
class Ui_stl3DModelWidget;

// The 3D inner-engraving page: a model in a crystal block in the embedded 3D view, placed and
// sized with the bar and the spin boxes, sliced and marked as point layers. The job itself
// (request, shape, generation, sending) is the page's Engrave3DJob; the page keeps the controls,
// the view and the dialogs in step with it.
class stl3DModelWidget : public QWidget
{
    Q_OBJECT
public:
    explicit stl3DModelWidget(QWidget *parent = nullptr);
    ~stl3DModelWidget() override;

    void initLaserSource();
    void setQuick3DBarVisual(bool visible);
    void updateControlsShow(bool loggedIn);
    static int calculateDecimals(float step);
    static void styleComboBox(QComboBox *combo);
    void showMessageBox(const QString &text);
    // Asks with Yes and No (No the default); true for Yes.
    bool askYesNo(const QString &text);
    void toggleMaximize();
    void update3DModelSize() {}

    // Opens a model file as the file dialog would; empty path: nothing changes. The view reads it
    // on the pool and the page shows it once the view has it (Domain::modelOpened).
    void openModelFile(const QString &path);
    Engrave3DJob::Controls controls() const;
    // The outline a preview would mark (scene units), from the view's size and the bar's state.
    Engrave3DJob::PreviewFrame previewFrame() const;

    Ui_stl3DModelWidget *form() const { return ui; }
    Domain *domain() const { return m_domain; }
    Quick3DOperationBar *operationBar() const { return m_quick3DBar; }
    LaserProgressDialog *progressDialog() const { return m_genDataDialog; }
    Engrave3DJob *job() const { return m_job; }
    // The relief-service page (the stacked widget's second page).
    ReliefServicePage *servicePage() const { return m_servicePage; }
    bool modelLoaded() const { return m_modelLoaded; }
    // Message boxes go here instead of a modal box while set (tests).
    void setMessageSink(std::function<void(const QString &)> sink) { m_messageSink = std::move(sink); }
    // Yes/no questions go here instead of a modal box while set (tests): true for yes.
    void setQuestionSink(std::function<bool(const QString &)> sink) { m_questionSink = std::move(sink); }

signals:
    void SendResetTimeSignal();
    // A note on what the page did on the canvas (where the engraved model was put).
    void canvasNote(const QString &note);

public slots:
    void modelmove(double x, double y, double z);
    void modelrotate(int direction, int angle);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showModel(const QString &path);
    void hideFunction();
    void init3DView();
    void initQuick3DOperationBar();
    void initWidget();
    void initSliderAndEditor();
    void initGenDataWidget();
    void initdenseSpinBoxRanges();
    void connectControls();
    void initServicePage();

    void on_openReliefFileBtn_clicked();
    void onRotationChanged();
    void onSkewTextChanged(int axis, const QString &text);
    void on_doubleSpinBox_ScaleModel_editingFinished();
    void onSizeEditingFinished(int axis);
    void onCrystalChanged();
    void on_previewBtn_clicked();
    void on_markBtn_clicked();
    void on_stopBtn_clicked();
    void on_focusBtn_clicked();
    void moveZ(double sign);
    void onSlicingResult(const QList<QList<QList<QPointF>>> &all_contours, float stride, const QList<float> &spaces);
    void PopupMarkTipWidget(double seconds);
    void PopupPreviewWidget();
    void fillModelSizes(float scale);
    void placeBar();

    Ui_stl3DModelWidget *ui = nullptr;
    Gravcore *m_gravcore = nullptr;
    ComNetwork *m_comNetwork = nullptr;
    ConfigSettings *m_configSettings = nullptr;
    MarkTipDialog *m_markTipDialog = nullptr;
    Domain *m_domain = nullptr;
    Quick3DOperationBar *m_quick3DBar = nullptr;
    LaserProgressDialog *m_genDataDialog = nullptr;
    Engrave3DJob *m_job = nullptr;
    ReliefServicePage *m_servicePage = nullptr;
    bool m_modelLoaded = false;
    QString m_appDataPath;
    QString m_idPasswordPath;
    std::function<void(const QString &)> m_messageSink;
    std::function<bool(const QString &)> m_questionSink;
};
