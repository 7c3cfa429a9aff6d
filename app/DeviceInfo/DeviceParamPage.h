#pragma once

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRegularExpressionValidator;
class ComNetwork;
class Gravcore;

// What tells one device parameter page from another; everything else the pages share.
struct DeviceParamPageOptions
{
    QString title;
    QString logSource;                              // "DeviceInfo/GrabPlateWidget.cpp"
    QStringList rawKeys;                            // shown exactly as stored
    bool allRaw = false;                            // every value shown as stored
    QString sendPrefix = QStringLiteral("send cmd : ");
    QStringList unboundEdits;                       // two-part names that are no device field
    QString maxSpeedEdit;                           // its change is announced by SendMotorMaxSpeedValue
    int markMode = -1;                              // "$DM=" number of the test run; < 0: no test run
    bool applicationModal = true;                   // false: a tool window without modality
    bool modeOnClose = true;                        // re-send the mark panel's mode when closing
};

// A page of board parameters: line edits bound to device keys by object name ("pulses_M402" is
// "$M402"), bit keys owned by check and combo boxes, an optional test run. Each change goes to the
// board at once and is kept in the shared device parameter map and the core library's copy.
// Subclasses build their form (object names fixed), then call setupPage().
class DeviceParamPage : public QWidget
{
    Q_OBJECT
public:
    DeviceParamPage(const DeviceParamPageOptions &options, QWidget *parent = nullptr);
    ~DeviceParamPage() override;

    // Tick boxes of the axis pages: a grey square, white tick on the accent colour when checked.
    static const char *const CheckBoxStyle;

    // "$" plus the second part when the name splits at "_" into exactly two parts, else empty.
    static QString keyForName(const QString &objectName);
    // "$DM=" number of a marking-mode text; 0 for any text outside the table.
    static int markModeNumber(const QString &modeText);
    static QString displayValue(const QString &stored, bool raw);
    // Integer word of a bit key; false when the stored text is not an integer (missing reads 0).
    static bool readWord(const QString &key, qlonglong &value);

    // The device key a field is bound to; empty when it is none.
    virtual QString keyOf(const QLineEdit *edit) const;
    int offlineNotices() const { return m_offlineNotices; }

signals:
    void SendMotorMaxSpeedValue();

public slots:
    void lineEditClicked();
    void onFocusChanged(QWidget *old, QWidget *now);

protected:
    void setupPage();
    void initLineEdit();
    bool linkUp() const;
    // Sends the line (logged with prefix); false when the line could not be built.
    bool sendLine(const QByteArray &line, const QString &prefix = QString());
    // Sets or clears one bit of an integer key on the board and in the map. Refused (false, nothing
    // sent or stored, the operator told once) while the command link is down or the word unreadable.
    bool setBit(const QString &key, int bit, bool on);
    // The same for several bits at once: clears clearMask, then sets setMask.
    bool writeBits(const QString &key, qlonglong clearMask, qlonglong setMask);
    void storeValue(const QString &key, const QString &value);
    // Shows every bound field from the map again (unsent edits are dropped).
    void refillFields();
    virtual QString displayFor(const QString &key, const QString &stored) const;
    void tellOffline();
    virtual QString testRunArgument() const { return QStringLiteral("0"); }
    void closeEvent(QCloseEvent *event) override;

    DeviceParamPageOptions m_options;
    ComNetwork *m_net = nullptr;
    Gravcore *m_core = nullptr;
    QRegularExpressionValidator *m_validator = nullptr;
    QList<QPointer<QLineEdit>> m_ownEdits;
    // Per bound field, the text the board holds as far as the page knows (shown or sent).
    QHash<const QLineEdit *, QString> m_settled;

protected slots:
    // The test-run controls, wired when the page has them.
    void onTestToggled(int state);
    void onStartTestRun();
    void onStopTestRun();

private:
    QString logHead(const char *function) const;

    QCheckBox *m_testBox = nullptr;
    QLineEdit *m_moveDistance = nullptr;
    QPushButton *m_startBtn = nullptr;
    QPushButton *m_stopBtn = nullptr;
    int m_offlineNotices = 0;
};
