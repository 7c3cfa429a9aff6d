#pragma once

#include <QWidget>

class ConfigSettings;
class Gravcore;
class QCheckBox;
class QGridLayout;
class QLabel;
class QSpacerItem;

// The "系统设置" window: one check box per application-wide option. Each option is kept equal in
// three places: its global variable, its key in group "System" of the settings file (written at
// once, there is no OK step) and its box; grid and guide lines also switch the canvas.
class SystemSettingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SystemSettingWidget(QWidget *parent = nullptr);
    ~SystemSettingWidget() override;

    // Adapts the sending rows to the board: shown for "KQ-D" boards, hidden for "KQ-L" boards,
    // which always send automatically.
    void HideMode(bool show);

signals:
    void sendGridGuideSignal();
    void sendUpdateSignal(bool symbol);

private slots:
    void on_redOutLineCB_stateChanged(int state);
    void on_autoUpdateCB_stateChanged(int state);
    void on_gridCheckBox_stateChanged(int state);
    void on_CrossLineCheckBox_stateChanged(int state);
    void on_autoSendCB_stateChanged(int state);
    void on_Not_AutoMarkCB_stateChanged(int state);
    void on_RLcontinuousmodeCB_stateChanged(int state);
    void on_preSingleLineModeBtn_stateChanged(int state);

private:
    struct Form;
    void InitTitleBar();
    void InitWidget();
    void EnableControl();
    void store(const char *key, bool value);

    Form *ui;
    Gravcore *m_gravcore = nullptr;
    ConfigSettings *m_configSettings = nullptr;
};
