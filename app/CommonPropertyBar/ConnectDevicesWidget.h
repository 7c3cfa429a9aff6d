#pragma once

#include "CommonPropertyBar/DeviceInfo.h"
#include "IResizable.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>

class ComNetwork;
class ConfigSettings;
class Gravcore;
class MarkTipDialog;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class QJsonObject;
struct dev_info;

// Connection panel: the operator picks USB or network, searches and connects. The same object keeps
// the connection state: it turns the board's replies into the shared device records, sends the
// facade's finished jobs in the board's form, polls the board, runs the job clock and shows the
// connection and state lines.
class ConnectDevicesWidget : public QWidget, public IResizable
{
    Q_OBJECT
public:
    explicit ConnectDevicesWidget(QWidget *parent = nullptr);
    ~ConnectDevicesWidget() override;

    void applyScale(double factor) override;
    void updateAdaptiveStyle();
    // Sizes of the generated style sheet for a screen factor s (available area over 1920 x 1080).
    struct StyleValues
    {
        int border, font, radius, padding, groupFont, comboPadding, dropDown, arrowWidth, arrowHeight, comboHeight;
    };
    static StyleValues styleValues(double s);

    // Kind of the latest generation request: 0 none, 1 preview, 2 mark. Pages that ask the facade for
    // a job set it first.
    int m_pendingRequest = 0;

    // Job buffers.
    QByteArray markData() const { return m_markData; }
    void setMarkData(const QByteArray &data) { m_markData = data; }
    QByteArray previewData() const { return m_previewData; }
    void setPreviewData(const QByteArray &data) { m_previewData = data; }
    QByteArray MarkDataByteConcate();
    QByteArray PreviewDataByteConcate();

    // Settings and saved device.
    void InitSystemSetting();
    void ReadSuccessedIp();
    void SaveSuccessedIp();
    static QString deviceConnectPath();
    QHostAddress lastIp() const { return m_lastIp; }
    QString lastMac() const { return m_lastMac; }

    // Connection control.
    void initializeTimer();
    void initPowerEventHandling();
    void connectToDevice(const QHostAddress &address);
    void startReconnect();
    void checkConnection();
    void onConnected();
    bool CheckConnected();
    bool findDevice();
    void AutoConnecting();
    void InitFindDevices();
    QList<DeviceInfo> deviceList() const { return m_deviceList; }
    static QString deviceItemText(const QString &model, const QString &mac);

    // Replies of the command channel.
    void onReadTelnet(const QString &text);
    void processTelnetString(const QString &text);
    void parseDeviceInfo(const QString &body);
    static bool deviceInfoFromObject(const QJsonObject &object, dev_info &info);
    // Key = value lines of a dump; pieces with no "=" or more than one are ignored.
    static QMap<QString, QVariant> parseDump(const QString &body);

    // State line, job clock, stored values.
    void updateStatus();
    int GetSceneSize() const { return m_sceneSize; }
    void SaveSceneSize();
    void SaveGlobaDevParam(QMap<QString, QVariant> params);
    void updateMarkSourceLight();
    void updateMarkSettingWidget();
    void updateDrawToolBar();
    void updateFocusMode();
    double elapsedSeconds() const;
    bool isTiming() const { return m_timing; }

    // Where firmware images are looked for; the application's resources folder unless set.
    void setFirmwareFolder(const QString &folder) { m_firmwareFolder = folder; }
    QString firmwareFolder() const;
    // Sends one firmware image file as a framed transfer; asks first when its family differs.
    bool sendFirmwareFile(const QString &path);

    // Controls, for the main window's tools and the tests.
    QLabel *connectionLine() const { return m_label; }
    // The whole refusal of a job the header shows (on one line, its tool tip the whole), or empty.
    QString refusalShown() const { return m_refusal; }
    QLabel *stateLine() const { return m_statusLabel; }
    QComboBox *methodCombo() const { return m_methodCombo; }
    QComboBox *deviceCombo() const { return m_devicesCombo; }
    QPushButton *searchButton() const { return m_searchBtn; }
    QPushButton *connectButton() const { return m_connectBtn; }
    QTimer *pollTimer() const { return m_pollTimer; }
    QTimer *searchTimer() const { return m_searchTimer; }
    QTimer *closeTipTimer() const { return m_closeTipTimer; }
    bool irqLock() const { return m_irqLock; }
    // Runs the job start an interrupt asked for, once, from the event loop.
    void startQueuedInterrupt();
    bool finishRefreshed() const { return m_finishRefreshed; }

    // How long a search waits for the boards' answers before it says that none was found.
    static constexpr int SearchWindowMs = 2000;
    // Most discovery replies taken per search; further ones are logged and dropped.
    static constexpr int MaxFoundDevices = 256;
    // Most keys a dump may carry.
    static constexpr int MaxDumpKeys = 10000;

signals:
    void sendSource(QList<int> s_List);
    void sendUpdateMarkSettingWidget();
    void sendUpdateDrawToolBar();
    void updateCameraParams();
    void updateStepDistance(double StepDistance);
    void updateDirection(bool symbol);
    void sendeFocusMode();
    void sendupdatethcikness();
    void updateMirrorCorrectWidget();
    void updatePortParams();
    void sendProgressDialogSignal(const QString &str);
    void sendMDataTip();
    void sendMPreviewTip();
    void sendMWorkInterrupt();
    void sendMPreviewInterrupt();

public slots:
    // A job's refusal leaves the header: a project made new or opened, the next job asked for or
    // running on the board.
    void clearRefusal();
    void onResetTimingTime();
    void checkAndReconnect();
    void on_ConnectionMethodCB_currentIndexChanged(int index);
    void on_pushButton_clicked();
    void on_ConnectBtn_clicked();
    void onUpdateFirmWare();

private:
    enum class RetryKind { Mark, Preview, Check };

    void buildForm();
    void fitDeviceCombo(const StyleValues &v);
    void onFoundDevice(const dev_info &info);
    void startSearch();
    void onSearchEnded();
    void onDataLinkUp();
    void onCommandLinkUp();
    bool bothChannelsUp() const;
    // What the connection line says when the two channels are not both up; pending channels count
    // as failed when countPending is set.
    QString channelFailureText(bool countPending) const;
    void onChannelFailed();
    void onLinkDown();
    // Closes the network channels and the serial ports, and both lines say so.
    void endLink();
    void handleDump(const QString &body);
    void replaceDump(const QMap<QString, QVariant> &params);
    void handleDeviceInfoObject(const QJsonObject &object);
    void handleInterrupts(const QString &text);
    void queueInterrupt(int irq);
    void closeTipOnReply();
    void sendLogin();

    void onMarkDataFinish();
    void onPreviewDataFinish();
    void onGenerationFailed(const QString &reason);
    // Refused: the job cannot be sent as it is; the line and the progress dialog were told why.
    enum class SendResult { Sent, LinkFailed, Refused };
    // In the form the link in use takes: a static board's passes repeated where it sends every pass.
    SendResult sendMarkNow();
    // After a send that did not go out: a lost link is reported; a refusal has said its reason.
    void reportUnsentMark(SendResult result);
    bool sendPreviewNow();
    bool transferBusy();
    void startRetry(RetryKind kind);
    void retryTick(QTimer *timer, RetryKind kind);
    void onTcpError();
    void onSerialError();
    void showLinkLostBox();
    void closeTipIfRunning(const QString &logLine);

    void onPollTimeout();
    void onClockTimeout();
    void onCloseTipTimeout();
    void onPauseTiming(bool isPause);
    void onStopClicked();
    void onDisplayTurnedOn();

    void setLine(const QString &text);
    void showRefusal(const QString &reason);
    void fitRefusal();
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool modelHas(const char *family) const;
    MarkTipDialog *tipDialog() const;

    // Form.
    QGroupBox *m_groupBox = nullptr;
    QLabel *m_label = nullptr;
    bool m_nothingFoundShown = false; // the line says that the last search found no board
    QString m_lineText; // the line as set, shown again once a refusal leaves
    QString m_refusal;  // a job's refusal shown over the line
    QLabel *m_statusLabel = nullptr;
    QLabel *m_methodLabel = nullptr;
    QComboBox *m_methodCombo = nullptr;
    QLabel *m_deviceLabel = nullptr;
    QComboBox *m_devicesCombo = nullptr;
    QPushButton *m_searchBtn = nullptr;
    QPushButton *m_connectBtn = nullptr;

    Gravcore *m_gravcore = nullptr;
    ConfigSettings *m_config = nullptr;
    ComNetwork *m_comNetwork = nullptr;
    MarkTipDialog *m_tipDialog = nullptr;

    QList<DeviceInfo> m_deviceList;
    int m_foundThisSearch = 0;
    QHostAddress m_lastIp;
    QString m_lastMac;
    QTimer *m_checkTimer = nullptr;
    QTimer *m_searchTimer = nullptr;
    int m_checkCount = 0;
    QMap<QString, QVariant> m_globalParam;
    int m_sceneSize = -1;
    QMap<QString, QVariant> m_statusMap;
    QTimer *m_pollTimer = nullptr;
    QTimer *m_clockTimer = nullptr;
    QTimer *m_closeTipTimer = nullptr;
    QElapsedTimer m_elapsed;
    double m_elapsedSeconds = 0.0;
    bool m_timing = false;
    QTimer *m_wakeTimer = nullptr;
    bool m_reconnectPending = false;
    QByteArray m_markData;
    QByteArray m_previewData;
    bool m_irqLock = false;
    // The interrupts whose job starts wait for the event loop (2 mark, 4 preview), each once, in
    // their order: a start may show a box, and one repeated meanwhile starts once.
    QList<int> m_queuedInterrupts;
    bool m_interruptRunning = false;
    bool m_finishRefreshed = false;
    bool m_disconnectBoxShown = false;
    bool m_loginRefused = false;
    bool m_autoConnectPending = false;  // waiting for the saved board to answer the start-up search  // the board refused our login line: not answered with another one
    QString m_firmwareFolder;
    double m_scale = 1.0; // the last screen factor given to applyScale
};
