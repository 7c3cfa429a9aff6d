#pragma once

#include <QMap>
#include <QString>
#include <QWidget>

class QComboBox;
class QCheckBox;
class QLineEdit;
class QTabWidget;
class QPushButton;

// The I/O port page: the function of each of the board's ten inputs and eight outputs, input
// inversion, and the three status lights per machine state. Every change goes to the board at once;
// the settings file "IOConfigurationSetting.ini" keeps a copy that fills the page while no board is
// connected. Controls are found by object name ("comboBox_IN3", "checkBox_LED2_SIL05").
class PortWidget : public QWidget
{
    Q_OBJECT
public:
    enum InputFunction {
        None = 0,
        StartMark,
        Stop,
        StartAndStop,
        Frame,
        FrameAndStart,
        WifiSwitch,
        Up,
        Down,
        AutoFocus,
        SafetyDoor,
        LensCheck0,
        LensCheck1,
        SafetyDoorSelfReset,
    };
    enum OutputFunction {
        OutNone = 0,
        SoftwareReady,
        Working,
        Fault,
        SafetyDoorMask,
        SafetyDoorInterlock,
    };

    static constexpr int InputPorts = 10;
    static constexpr int OutputPorts = 8;
    static constexpr int StatusLights = 11;
    static constexpr quint32 MaxInterval = 65535;

    explicit PortWidget(QWidget *parent = nullptr);
    ~PortWidget() override;

    // The function numbers the boxes offer for a board model, in box order.
    static QList<int> inputFunctionsFor(const QString &devModel);
    static QList<int> outputFunctionsFor(const QString &devModel);
    // The status-light word of LED bits and a blink interval (clamped to 16 bits).
    static quint32 statusWord(bool led1, bool led2, bool led3, quint64 interval);
    static QString settingsPath();

public slots:
    void updateShow();
    void on_CancleBtn_clicked();
    void on_OKBtn_clicked();
    void onComboBoxCurrentIndexChanged(int index);
    void onInvertCheckBoxStateChanged(int state);
    void onSILControlChanged();

private:
    void buildForm();
    void synchronise();
    void InitComboBox();
    void InitCheckBox();
    void InitSILControls();
    void updateUIFromDeviceParams();
    void showStatusWords();
    void sendPortCmd(const QString &key, int value);
    void sendSILValue(int entry);
    void SaveIOSettings();
    void SaveSILSettings();
    void LoadSettings();
    void LoadSILSettings();
    // Sends a line that is known to be well formed; false while the command link is down.
    bool sendAndStore(const QString &key, const QString &value);

    QComboBox *inputBox(int port) const;
    QComboBox *outputBox(int port) const;
    QCheckBox *invertBox(int port) const;
    QCheckBox *ledBox(int led, int entry) const;
    QLineEdit *intervalEdit(int entry) const;

    QTabWidget *tabWidget = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancleBtn = nullptr;
    QMap<int, int> m_inputFunctionCodes;
    QMap<int, int> m_outputFunctionCodes;
    QString m_devModel; // the model the lists were built for
};
