/*
 * Shows and edits the board's input and output port functions, the input inversion and the
 * status-light words. Controls are found by object name with the port or entry number at the end,
 * so these names tie buildForm, the lookup helpers and the change slots together. synchronise
 * fills the controls from CommonApi::GlobaDevParam when connected and from an ini file otherwise.
 * A change in a control is sent at once: its slot takes the number from sender()'s name, and
 * sendAndStore sends the command, updates the parameter map and hands the map to the core. OK
 * therefore has just the file left to write.
 */
#include "DeviceInfo/PortWidget.h"

#include "CommonApi.h"
#include "DecimalInput.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/DeviceParamCommand.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "Translations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>
#include <QTabWidget>

namespace {

const QString kSource = QStringLiteral("DeviceInfo/PortWidget.cpp");

// Pads to two digits, 7 to "07", as the parameter keys and the status-light object names need it.
QString two(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// The function number is the index into the list, so the order of the texts has to follow the
// function numbers. The macros only mark the texts for translation; tr() runs on each call and so
// uses the language active then. Numbers outside the list give an empty text.
QString inputText(int function)
{
    static const char *const texts[] = {QT_TRANSLATE_NOOP("PortWidget", "无"),          QT_TRANSLATE_NOOP("PortWidget", "开始加工"), QT_TRANSLATE_NOOP("PortWidget", "停止"),     QT_TRANSLATE_NOOP("PortWidget", "开始+停止"), QT_TRANSLATE_NOOP("PortWidget", "走边框"),
                                        QT_TRANSLATE_NOOP("PortWidget", "走边框+开始加工"), QT_TRANSLATE_NOOP("PortWidget", "WiFi功能切换"), QT_TRANSLATE_NOOP("PortWidget", "上升"), QT_TRANSLATE_NOOP("PortWidget", "下降"),    QT_TRANSLATE_NOOP("PortWidget", "自动对焦"),
                                        QT_TRANSLATE_NOOP("PortWidget", "安全门"),      QT_TRANSLATE_NOOP("PortWidget", "场镜检测0"), QT_TRANSLATE_NOOP("PortWidget", "场镜检测1"), QT_TRANSLATE_NOOP("PortWidget", "安全门自复位")};
    return function >= 0 && function < int(std::size(texts)) ? PortWidget::tr(texts[function]) : QString();
}

// Indexed by output function number, under the same ordering rule as inputText.
QString outputText(int function)
{
    static const char *const texts[] = {QT_TRANSLATE_NOOP("PortWidget", "无"), QT_TRANSLATE_NOOP("PortWidget", "软件就绪"), QT_TRANSLATE_NOOP("PortWidget", "加工状态"), QT_TRANSLATE_NOOP("PortWidget", "故障状态"), QT_TRANSLATE_NOOP("PortWidget", "安全门屏蔽"), QT_TRANSLATE_NOOP("PortWidget", "安全门互锁信号")};
    return function >= 0 && function < int(std::size(texts)) ? PortWidget::tr(texts[function]) : QString();
}

// Board values are integers as text; anything else reads 0.
int intValue(const QVariant &value)
{
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : 0;
}

// A stored boolean; only the forms QSettings writes count as true, a damaged text is false.
bool storedFlag(const QVariant &value)
{
    const QString text = value.toString().trimmed().toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

// The first item whose function number is the given one, or -1.
int indexOfFunction(const QComboBox *box, int function)
{
    for (int i = 0; i < box->count(); ++i) {
        // Compares the number stored with the item, because the row position depends on which
        // functions the model offers.
        if (box->itemData(i).toInt() == function)
            return i;
    }
    return -1;
}

// A port or entry number from the end of an object name; -1 when it is not one.
int trailingNumber(const QString &name, int digits, int count)
{
    // With one digit, as the port slots pass, "comboBox_IN3" gives 3. A two-digit port would be
    // misread, "comboBox_IN12" as 2, so more than ten ports need a larger digits value.
    bool ok = false;
    const int number = name.right(digits).toInt(&ok);
    return ok && number >= 0 && number < count ? number : -1;
}

ComNetwork *network()
{
    return static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
}

void handMapToCore()
{
    // The whole map is passed on, not just the changed key; without a registered core the step is
    // skipped.
    if (auto *core = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore"))))
        core->setGlobaDevParam(CommonApi::GlobaDevParam);
}

} // namespace

PortWidget::PortWidget(QWidget *parent)
    : QWidget(parent)
{
    buildForm();
    tabWidget->setCurrentIndex(0);
    // Needs the finished form, because it matches slots such as on_OKBtn_clicked with child
    // objects by name.
    QMetaObject::connectSlotsByName(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("端口"));
    // Each menu click makes a new page: a closed one must not linger and rewrite the file later.
    setAttribute(Qt::WA_DeleteOnClose);
    // The status-light page stays hidden until synchronise finds a connected board whose model has
    // it.
    tabWidget->setTabVisible(1, false);

    // Must be set before InitComboBox, which picks the offered functions by model.
    m_devModel = CommonApi::GlobalDevInfo.devModel;
    InitComboBox();
    InitCheckBox();
    InitSILControls();
    if (ComNetwork *net = network())
        net->sendTelnet(QByteArrayLiteral("$$H\n"));
    // The change handlers are already connected here, which is why the fill from board parameters
    // blocks signals.
    synchronise();

    setStyleSheet(QStringLiteral(
        "QCheckBox::indicator{width:12px;height:12px;border:1px solid #888888;background-color:#ffffff;image:none;}"
        "QCheckBox::indicator:pressed{background-color:#b0b0b0;}"
        "QCheckBox::indicator:checked{background-color:#158cc5;border-color:#158cc5;image:url(:/image/Click.png);}"));
}

PortWidget::~PortWidget() = default;

void PortWidget::buildForm()
{
    setObjectName(QStringLiteral("PortWidget"));
    resize(566, 607);
    auto *grid = new QGridLayout(this);

    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    grid->addWidget(tabWidget, 0, 0, 1, 3);

    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 1, 0, 1, 3);

    grid->addItem(new QSpacerItem(408, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 0);
    OKBtn = new QPushButton(tr("确定"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setMinimumSize(101, 30);
    grid->addWidget(OKBtn, 2, 1);
    CancleBtn = new QPushButton(tr("取消"), this);
    CancleBtn->setObjectName(QStringLiteral("CancleBtn"));
    CancleBtn->setMinimumSize(101, 30);
    grid->addWidget(CancleBtn, 2, 2);

    // Tab "IO信号": inputs left, outputs right.
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab"));
    auto *ioRow = new QHBoxLayout(tab);
    auto *inputs = new QGroupBox(tr("输入信号"), tab);
    inputs->setObjectName(QStringLiteral("groupBox_9"));
    auto *outputs = new QGroupBox(tr("输出信号"), tab);
    outputs->setObjectName(QStringLiteral("groupBox_10"));
    ioRow->addWidget(inputs, 1);
    ioRow->addWidget(outputs, 1);

    auto *inGrid = new QGridLayout(inputs);
    for (int column = 0; column < 4; ++column)
        inGrid->setColumnStretch(column, QList<int>{1, 2, 2, 6}.at(column));
    for (int port = 0; port < InputPorts; ++port) {
        inGrid->addWidget(new QLabel(QStringLiteral("IN-%1").arg(port), inputs), port, 0);
        if (port == 0)
            inGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
        auto *invert = new QCheckBox(tr("反相"), inputs);
        // The change slot and invertBox rely on this exact name, with the port as its last
        // character.
        invert->setObjectName(QStringLiteral("checkBox_Invert_%1").arg(port));
        inGrid->addWidget(invert, port, 2);
        auto *box = new QComboBox(inputs);
        box->setObjectName(QStringLiteral("comboBox_IN%1").arg(port));
        box->setMinimumHeight(25);
        inGrid->addWidget(box, port, 3);
    }
    inGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), InputPorts, 0);

    auto *outGrid = new QGridLayout(outputs);
    outGrid->setColumnStretch(0, 1);
    outGrid->setColumnStretch(2, 1);
    for (int port = 0; port < OutputPorts; ++port) {
        outGrid->addWidget(new QLabel(QStringLiteral("OUT-%1").arg(port), outputs), port, 0);
        auto *box = new QComboBox(outputs);
        box->setObjectName(QStringLiteral("comboBox_OUT%1").arg(port));
        box->setMinimumHeight(25);
        outGrid->addWidget(box, port, 1, 1, 2);
    }
    outGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), OutputPorts, 0);
    // addTab takes ownership of the page, which was created without a parent.
    tabWidget->addTab(tab, tr("IO信号"));

    // Tab "状态灯": one row per machine state.
    auto *tab2 = new QWidget;
    tab2->setObjectName(QStringLiteral("tab_2"));
    auto *lights = new QGridLayout(tab2);
    for (int column = 0; column < 5; ++column)
        lights->setColumnStretch(column, QList<int>{2, 3, 3, 3, 4}.at(column));
    lights->addWidget(new QLabel(tr("灯光"), tab2), 0, 2);
    lights->addWidget(new QLabel(tr("闪烁间隔（ms）"), tab2), 0, 4);
    // The position of a name is the entry number used in the "$SIL" keys, so reordering the texts
    // would attach them to other lights. There are eleven names, and StatusLights must not exceed
    // that.
    static const char *const states[] = {QT_TRANSLATE_NOOP("PortWidget", "初始化"), QT_TRANSLATE_NOOP("PortWidget", "空闲"), QT_TRANSLATE_NOOP("PortWidget", "数据解析"), QT_TRANSLATE_NOOP("PortWidget", "就绪"), QT_TRANSLATE_NOOP("PortWidget", "走边框"), QT_TRANSLATE_NOOP("PortWidget", "加工"),
                                         QT_TRANSLATE_NOOP("PortWidget", "完成"),   QT_TRANSLATE_NOOP("PortWidget", "暂停"), QT_TRANSLATE_NOOP("PortWidget", "休眠"),     QT_TRANSLATE_NOOP("PortWidget", "升级"), QT_TRANSLATE_NOOP("PortWidget", "故障")};
    for (int entry = 0; entry < StatusLights; ++entry) {
        // Grid row 0 holds the column headings, so entry 0 sits in row 1.
        lights->addWidget(new QLabel(tr(states[entry]), tab2), entry + 1, 0);
        for (int led = 1; led <= 3; ++led) {
            auto *box = new QCheckBox(QStringLiteral("LED%1").arg(led), tab2);
            // The entry is written with two digits, so entry 7 of LED 2 is "checkBox_LED2_SIL07";
            // onSILControlChanged reads the number back from there.
            box->setObjectName(QStringLiteral("checkBox_LED%1_SIL%2").arg(led).arg(two(entry)));
            lights->addWidget(box, entry + 1, led);
        }
        auto *interval = new QLineEdit(QStringLiteral("0"), tab2);
        interval->setObjectName(QStringLiteral("lineEdit_Interval_SIL%1").arg(two(entry)));
        interval->setMinimumHeight(25);
        lights->addWidget(interval, entry + 1, 4);
    }
    lights->addItem(new QSpacerItem(20, 199, QSizePolicy::Minimum, QSizePolicy::Expanding), StatusLights + 1, 0);
    tabWidget->addTab(tab2, tr("状态灯"));
}

// The list order is the order shown in the boxes. None has to stay first, because unknown or
// unsupported functions fall back to row 0.
QList<int> PortWidget::inputFunctionsFor(const QString &devModel)
{
    if (devModel.contains(QLatin1String("KQ-D")))
        return {None,         StartMark,  Stop, Frame,     SafetyDoor, StartAndStop, FrameAndStart,
                WifiSwitch,   Up,         Down, AutoFocus, LensCheck0, LensCheck1,   SafetyDoorSelfReset};
    return {None, StartMark, Stop, Frame, SafetyDoor};
}

// OutNone stays first for the same fallback to row 0.
QList<int> PortWidget::outputFunctionsFor(const QString &devModel)
{
    if (devModel.contains(QLatin1String("KQ-D")))
        return {OutNone, SoftwareReady, Working, Fault, SafetyDoorMask, SafetyDoorInterlock};
    return {OutNone, Working, Fault, SafetyDoorMask};
}

// Packs the LEDs into bits 0 to 2 and the interval in milliseconds from bit 16 up. LED1 and LED3
// at 500 ms give 1 + 4 + (500 << 16) = 32768005.
quint32 PortWidget::statusWord(bool led1, bool led2, bool led3, quint64 interval)
{
    if (interval > MaxInterval) {
        // Wrapped into the word, 70000 would blink at 4464 ms.
        qWarning().noquote() << kSource + QStringLiteral("/statusWord") << "blink interval" << interval
                             << "clamped to" << MaxInterval;
        interval = MaxInterval;
    }
    return quint32(led1) | quint32(led2) << 1 | quint32(led3) << 2 | quint32(interval) << 16;
}

QString PortWidget::settingsPath()
{
    return markConfigPath(QStringLiteral("IOConfigurationSetting.ini"));
}

// Searches the whole child tree by name on each call, since the box sits inside a tab and a group.
// A number without a control gives null, as in the lookups below.
QComboBox *PortWidget::inputBox(int port) const
{
    return findChild<QComboBox *>(QStringLiteral("comboBox_IN%1").arg(port));
}

QComboBox *PortWidget::outputBox(int port) const
{
    return findChild<QComboBox *>(QStringLiteral("comboBox_OUT%1").arg(port));
}

QCheckBox *PortWidget::invertBox(int port) const
{
    return findChild<QCheckBox *>(QStringLiteral("checkBox_Invert_%1").arg(port));
}

QCheckBox *PortWidget::ledBox(int led, int entry) const
{
    return findChild<QCheckBox *>(QStringLiteral("checkBox_LED%1_SIL%2").arg(led).arg(two(entry)));
}

QLineEdit *PortWidget::intervalEdit(int entry) const
{
    return findChild<QLineEdit *>(QStringLiteral("lineEdit_Interval_SIL%1").arg(two(entry)));
}

void PortWidget::InitComboBox()
{
    // These maps translate between function numbers and board codes, and each number currently
    // maps to itself. Both directions go through them: value() when sending, key() when reading.
    // The loops expect the function numbers to be contiguous from the first to the last name.
    m_inputFunctionCodes.clear();
    m_outputFunctionCodes.clear();
    for (int function = None; function <= SafetyDoorSelfReset; ++function)
        m_inputFunctionCodes.insert(function, function);
    for (int function = OutNone; function <= SafetyDoorInterlock; ++function)
        m_outputFunctionCodes.insert(function, function);

    const QList<int> inputs = inputFunctionsFor(m_devModel);
    const QList<int> outputs = outputFunctionsFor(m_devModel);
    for (int port = 0; port < InputPorts; ++port) {
        QComboBox *box = inputBox(port);
        box->clear();
        for (int function : inputs)
            box->addItem(inputText(function), function);
        // Connected after the items are added, because the first item moves the current index from
        // -1 to 0 and would otherwise send a command. The unique flag keeps a repeated call from
        // connecting twice.
        connect(box, &QComboBox::currentIndexChanged, this, &PortWidget::onComboBoxCurrentIndexChanged,
                Qt::UniqueConnection);
    }
    for (int port = 0; port < OutputPorts; ++port) {
        QComboBox *box = outputBox(port);
        box->clear();
        for (int function : outputs)
            box->addItem(outputText(function), function);
        connect(box, &QComboBox::currentIndexChanged, this, &PortWidget::onComboBoxCurrentIndexChanged,
                Qt::UniqueConnection);
    }
}

// Meant to run once: these connections are not marked unique, so a second call would send each
// change twice.
void PortWidget::InitCheckBox()
{
    for (int port = 0; port < InputPorts; ++port) {
        if (QCheckBox *box = invertBox(port))
            connect(box, &QCheckBox::stateChanged, this, &PortWidget::onInvertCheckBoxStateChanged);
    }
}

void PortWidget::InitSILControls()
{
    for (int entry = 0; entry < StatusLights; ++entry) {
        for (int led = 1; led <= 3; ++led) {
            // The LED boxes and interval fields share one slot, which works out the entry from the
            // sender's name.
            if (QCheckBox *box = ledBox(led, entry))
                connect(box, &QCheckBox::stateChanged, this, &PortWidget::onSILControlChanged);
        }
        if (QLineEdit *interval = intervalEdit(entry)) {
            interval->setValidator(DecimalInput::wholeValidator(0, int(MaxInterval), interval));
            // textChanged fires on each keystroke, so typing 500 reports 5, 50 and 500 in turn. It
            // also fires on setText, which is why showStatusWords blocks the field's signals.
            connect(interval, &QLineEdit::textChanged, this, &PortWidget::onSILControlChanged);
        }
    }
}

// With a connection the board's values win, and saving them right away lets a later offline
// opening show the last known state. Offline, the file fills the controls and the visibility of
// the light page is left as it is.
void PortWidget::synchronise()
{
    ComNetwork *net = network();
    if (net && net->isConnected()) {
        updateUIFromDeviceParams();
        SaveIOSettings();
        SaveSILSettings();
        // This model gets no status-light page; going back to page 0 keeps the hidden page from
        // being the current one.
        if (m_devModel.contains(QLatin1String("KQ-L"))) {
            tabWidget->setTabVisible(1, false);
            tabWidget->setCurrentIndex(0);
        } else {
            tabWidget->setTabVisible(1, true);
        }
    } else {
        LoadSettings();
        LoadSILSettings();
    }
}

void PortWidget::updateShow()
{
    synchronise();
}

void PortWidget::updateUIFromDeviceParams()
{
    const QString head = kSource + QStringLiteral("/updateUIFromDeviceParams");
    qDebug().noquote() << head << "开始从板卡参数同步UI...";
    const QMap<QString, QVariant> &params = CommonApi::GlobaDevParam;
    for (int port = 0; port < InputPorts; ++port) {
        const QString functionKey = QStringLiteral("$IPF") + two(port);
        // A parameter the board did not report leaves its control as it was.
        if (params.contains(functionKey)) {
            const int code = intValue(params.value(functionKey));
            QComboBox *box = inputBox(port);
            // Without the blocker, setting the index would send the value just read straight back
            // to the board. It is released at the end of this block.
            const QSignalBlocker block(box);
            // key() searches by value and gives -1 for a code outside the map, which selects row
            // 0. A known function that this model does not list also ends at row 0, but with a
            // warning.
            const int function = m_inputFunctionCodes.key(code, -1);
            int index = function < 0 ? 0 : indexOfFunction(box, function);
            if (index < 0) {
                qWarning().noquote() << head << functionKey << "Content:" << code << "在当前列表中未找到对应功能，设为无";
                index = 0;
            }
            box->setCurrentIndex(index);
        }
        const QString invertKey = QStringLiteral("$IPI") + two(port);
        if (params.contains(invertKey)) {
            QCheckBox *box = invertBox(port);
            const QSignalBlocker block(box);
            // Only 1 means inverted; 0, other numbers and unreadable text clear the box.
            box->setChecked(intValue(params.value(invertKey)) == 1);
        }
    }
    for (int port = 0; port < OutputPorts; ++port) {
        const QString functionKey = QStringLiteral("$OPF") + two(port);
        if (!params.contains(functionKey))
            continue;
        QComboBox *box = outputBox(port);
        const QSignalBlocker block(box);
        const int function = m_outputFunctionCodes.key(intValue(params.value(functionKey)), -1);
        // Both an unknown code and a function missing from the list end at row 0; qMax turns the
        // -1 of a failed search into 0.
        box->setCurrentIndex(function < 0 ? 0 : qMax(0, indexOfFunction(box, function)));
    }
    showStatusWords();
    qDebug().noquote() << head << "板卡参数同步UI完成。";
}

// Reverses statusWord: 32768005 ticks LED1 and LED3 and shows 500. Entries without a key keep what
// their controls show.
void PortWidget::showStatusWords()
{
    for (int entry = 0; entry < StatusLights; ++entry) {
        const QString key = QStringLiteral("$SIL") + two(entry);
        if (!CommonApi::GlobaDevParam.contains(key))
            continue;
        bool ok = false;
        // Read as 64 bits so that a word wider than 32 bits still parses and has its interval
        // clamped below instead of being dropped.
        const quint64 word = CommonApi::GlobaDevParam.value(key).toString().trimmed().toULongLong(&ok);
        if (!ok) // a malformed word shows nothing rather than lights the board never had
            continue;
        for (int led = 1; led <= 3; ++led) {
            if (QCheckBox *box = ledBox(led, entry)) {
                const QSignalBlocker block(box);
                // The shift binds tighter than the mask, so LED3 tests bit 2.
                box->setChecked(word >> (led - 1) & 1);
            }
        }
        if (QLineEdit *interval = intervalEdit(entry)) {
            quint64 ms = word >> 16;
            if (ms > MaxInterval) {
                qWarning().noquote() << kSource + QStringLiteral("/showStatusWords") << key << "blink interval"
                                     << ms << "clamped to" << MaxInterval;
                ms = MaxInterval;
            }
            const QSignalBlocker block(interval);
            interval->setText(QString::number(ms));
        }
    }
}

void PortWidget::onComboBoxCurrentIndexChanged(int index)
{
    Q_UNUSED(index)
    auto *box = qobject_cast<QComboBox *>(sender());
    if (!box)
        return;
    // The name's prefix tells inputs from outputs, and its last digit is the port. Keys are built
    // without the leading "$", which is added when the command is made.
    const QString name = box->objectName();
    QString key;
    int code = 0;
    if (name.startsWith(QLatin1String("comboBox_IN"))) {
        const int port = trailingNumber(name, 1, InputPorts);
        if (port < 0)
            return;
        key = QStringLiteral("IPF") + two(port);
        // Uses the function number stored with the item; the row passed as index would mean
        // different functions on different models.
        code = m_inputFunctionCodes.value(box->currentData().toInt(), 0);
    } else if (name.startsWith(QLatin1String("comboBox_OUT"))) {
        const int port = trailingNumber(name, 1, OutputPorts);
        if (port < 0)
            return;
        key = QStringLiteral("OPF") + two(port);
        code = m_outputFunctionCodes.value(box->currentData().toInt(), 0);
    } else {
        return;
    }
    sendPortCmd(key, code);
}

void PortWidget::onInvertCheckBoxStateChanged(int state)
{
    const QString name = sender() ? sender()->objectName() : QString();
    if (!name.startsWith(QLatin1String("checkBox_Invert_")))
        return;
    const int port = trailingNumber(name, 1, InputPorts);
    if (port < 0)
        return;
    // Sends 1 for a ticked box and 0 otherwise, the form updateUIFromDeviceParams reads back.
    sendPortCmd(QStringLiteral("IPI") + two(port), state == Qt::Checked ? 1 : 0);
}

// key comes without "$". An empty command or a missing telnet link returns false and leaves the
// parameter map unchanged. The map is updated right after sending, without waiting for a reply, so
// it holds what was sent rather than what the board confirmed.
bool PortWidget::sendAndStore(const QString &key, const QString &value)
{
    const QByteArray command = DeviceParamCommand::build(QLatin1Char('$') + key, value);
    ComNetwork *net = network();
    if (command.isEmpty() || !net || !net->isConnectedTelnet())
        return false;
    net->sendTelnet(command);
    CommonApi::GlobaDevParam.insert(QLatin1Char('$') + key, value);
    handMapToCore();
    return true;
}

void PortWidget::sendPortCmd(const QString &key, int value)
{
    const QString head = kSource + QStringLiteral("/sendPortCmd");
    // Built here for the log lines alone; sendAndStore builds the command it sends. Without a link
    // the change is logged and stays in the control until OK saves it.
    const QByteArray command = DeviceParamCommand::build(QLatin1Char('$') + key, QString::number(value));
    ComNetwork *net = network();
    if (net && net->isConnectedTelnet()) {
        qDebug().noquote() << head << "send cmd : " + DeviceParamCommand::forLog(command);
        sendAndStore(key, QString::number(value));
    }
    qDebug().noquote() << head << "cmd：" + DeviceParamCommand::forLog(command);
}

void PortWidget::onSILControlChanged()
{
    const QString name = sender() ? sender()->objectName() : QString();
    const qsizetype at = name.lastIndexOf(QLatin1String("_SIL"));
    if (at < 0)
        return;
    bool ok = false;
    // "_SIL" is four characters long, so the rest of "lineEdit_Interval_SIL07" is "07". toInt
    // reads base 10 by default, so "08" and "09" are fine despite the leading zero.
    const int entry = name.mid(at + 4).toInt(&ok);
    if (ok && entry >= 0 && entry < StatusLights)
        sendSILValue(entry);
}

// The three LEDs and the interval share one word, so a change to one of them resends the whole
// entry from the current state of its controls.
void PortWidget::sendSILValue(int entry)
{
    ComNetwork *net = network();
    if (!net || !net->isConnectedTelnet())
        return;
    QCheckBox *led1 = ledBox(1, entry);
    QCheckBox *led2 = ledBox(2, entry);
    QCheckBox *led3 = ledBox(3, entry);
    QLineEdit *interval = intervalEdit(entry);
    const QString head = kSource + QStringLiteral("/sendSILValue");
    if (!led1 || !led2 || !led3 || !interval) {
        qWarning().noquote() << head << "SIL" + two(entry) << "控件缺失，跳过发送";
        return;
    }
    // A typed decimal is rounded, as the field's validator rounds it when left.
    int ms = 0;
    // An empty or unreadable field counts as 0, so the LED bits are still sent.
    if (!DecimalInput::parseWhole(interval->text(), ms) || ms < 0)
        ms = 0;
    const quint32 word = statusWord(led1->isChecked(), led2->isChecked(), led3->isChecked(), quint64(ms));
    const QString key = QStringLiteral("SIL") + two(entry);
    qDebug().noquote() << head << "Sending SIL cmd:" << QStringLiteral("$%1=%2").arg(key).arg(word);
    sendAndStore(key, QString::number(word));
}

void PortWidget::SaveIOSettings()
{
    // The folder may not exist yet when the page is used for the first time.
    QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
    QSettings settings(settingsPath(), QSettings::IniFormat);
    for (int port = 0; port < InputPorts; ++port) {
        const QComboBox *box = inputBox(port);
        // Both the row and the function number are stored, but LoadSettings reads the function
        // number, because the row depends on the model's list.
        settings.setValue(QStringLiteral("Input/Index%1").arg(port), box->currentIndex());
        settings.setValue(QStringLiteral("Input/Enum%1").arg(port), box->currentData().toInt());
        settings.setValue(QStringLiteral("Input/Invert%1").arg(port), invertBox(port)->isChecked());
    }
    for (int port = 0; port < OutputPorts; ++port) {
        const QComboBox *box = outputBox(port);
        settings.setValue(QStringLiteral("Output/Index%1").arg(port), box->currentIndex());
        settings.setValue(QStringLiteral("Output/Enum%1").arg(port), box->currentData().toInt());
    }
    settings.sync();
}

void PortWidget::SaveSILSettings()
{
    QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
    QSettings settings(settingsPath(), QSettings::IniFormat);
    for (int entry = 0; entry < StatusLights; ++entry) {
        for (int led = 1; led <= 3; ++led) {
            if (const QCheckBox *box = ledBox(led, entry))
                settings.setValue(QStringLiteral("SIL/LED%1_%2").arg(led).arg(two(entry)), box->isChecked());
        }
        if (const QLineEdit *interval = intervalEdit(entry)) {
            int ms = 0;
            // Text that parses is stored as its rounded number; other text, such as an empty
            // field, is stored as typed.
            const bool whole = DecimalInput::parseWhole(interval->text(), ms);
            settings.setValue(QStringLiteral("SIL/Interval_%1").arg(two(entry)), whole ? QString::number(ms) : interval->text());
        }
    }
    settings.sync();
}

void PortWidget::LoadSettings()
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    // Selects by function number. A missing entry arrives as -1, which matches no function, and
    // like unreadable text or a function this model lacks it ends at row 0.
    const auto select = [](QComboBox *box, const QVariant &stored) {
        bool ok = false;
        const int function = stored.toString().trimmed().toInt(&ok);
        const int index = ok ? indexOfFunction(box, function) : -1;
        box->setCurrentIndex(qMax(0, index));
    };
    for (int port = 0; port < InputPorts; ++port) {
        select(inputBox(port), settings.value(QStringLiteral("Input/Enum%1").arg(port), -1));
        invertBox(port)->setChecked(storedFlag(settings.value(QStringLiteral("Input/Invert%1").arg(port))));
    }
    for (int port = 0; port < OutputPorts; ++port)
        select(outputBox(port), settings.value(QStringLiteral("Output/Enum%1").arg(port), -1));
}

void PortWidget::LoadSILSettings()
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    for (int entry = 0; entry < StatusLights; ++entry) {
        for (int led = 1; led <= 3; ++led) {
            if (QCheckBox *box = ledBox(led, entry))
                box->setChecked(storedFlag(settings.value(QStringLiteral("SIL/LED%1_%2").arg(led).arg(two(entry)))));
        }
        if (QLineEdit *interval = intervalEdit(entry)) {
            QString text = settings.value(QStringLiteral("SIL/Interval_%1").arg(two(entry)), QStringLiteral("0")).toString();
            bool ok = false;
            // ok is filled in by the left operand before && looks at it. Text that is no number is
            // therefore not clamped and reaches the field unchanged, since setText does not
            // consult the validator.
            if (text.trimmed().toULongLong(&ok) > MaxInterval && ok) {
                qWarning().noquote() << kSource + QStringLiteral("/LoadSILSettings") << "SIL" + two(entry)
                                     << "blink interval" << text << "clamped to" << MaxInterval;
                text = QString::number(MaxInterval);
            }
            interval->setText(text);
        }
    }
}

// The port and light changes were sent when they were made, so this stores the state for offline
// use and closes.
void PortWidget::on_OKBtn_clicked()
{
    SaveIOSettings();
    SaveSILSettings();
    close();
}

void PortWidget::on_CancleBtn_clicked()
{
    // The file is left as it was, but commands already sent are not taken back. The page deletes
    // itself after closing, so pointers to it must not be kept.
    close();
}
