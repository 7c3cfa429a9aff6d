/*
 * Declares the mark panel: direct calls for work and preview, slots that other panels can connect
 * to, and signals that report back. It holds pointers to shared services next to one table of its
 * own.
 */
#pragma once

#include <QLayout>
#include <QList>
#include <QString>
#include <QWidget>

// Forward declarations are enough for pointers and keep these headers out of every file that
// includes this one; the source file includes the full types it uses.
class ComNetwork;
class ConfigSettings;
class Gravcore;
class MainWindow;
class MarkTipDialog;
class MaterialParWidget;
class PluseFrequencyMap;
class QGraphicsItem;

// Mark panel: marking modes, preview, start, pause, resume and stop.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class MarkSettingsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MarkSettingsWidget(QWidget *parent = nullptr);

    void genWorkData();
    void genPreviewData();
    void stopWork();
    void pauseWork();
    void EnableControl();
    void onOpenProject();

signals:
    void sendpauseStr(const QString &text);
    void SendResetTimeSignal();
    void sendSourceLight(int source);
    void SendHideImgFrame();
    void SendCloseBackgroudImg(bool closed);
    void SendVisionMarkSignal();

public slots:
    void SendLaserDate();
    void SendPreviewDate();
    void showMarkTipDialog();
    void showPreviewDialog();
    void updateWidget();
    void updateThicknessMode();
    void updateSourceLight(QList<int> sources);
    void updateSourceDisplay(int source, QGraphicsItem *item);
    void showObjMarkParam();
    void onNewWidget();
    void updatePowerSlider(bool on);
    void EnableFlashBtn();
    void MarkCircle(QGraphicsItem *item);
    void onMaterialMark(QList<QGraphicsItem *> items);
    void onMaterialFrame(QList<QGraphicsItem *> items);
    void updateAutoFocus();
    void updateMarkMode();
    void updateLaserSource();

private:
    // Looked up by name in the constructor and not owned, so the panel must not delete the objects
    // behind these pointers.
    Gravcore *m_gravcore = nullptr;
    ConfigSettings *m_configSettings = nullptr;
    ComNetwork *m_comNetwork = nullptr;
    MainWindow *m_mainWindow = nullptr;
    PluseFrequencyMap *m_pluseFrequencyMap = nullptr;
    MarkTipDialog *m_markTipDialog = nullptr;
    // Unlike the pointers above, this one is created by the panel, which is its Qt parent.
    MaterialParWidget *m_materialParWidget = nullptr;
};
