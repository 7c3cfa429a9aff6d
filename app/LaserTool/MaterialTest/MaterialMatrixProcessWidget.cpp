/*
 * Builds the material test window in code and keeps its two axes, V for rows and H for columns, on
 * two different laser parameters. The table kParameters drives both: an entry's position in a
 * combo box is its row in the table, and choosing it gives the axis' minimum and maximum boxes
 * their limits, step, decimals, unit and defaults. The rebuild for a new laser source and the
 * handling of clashes change the combo boxes with signals blocked, so the number boxes have to be
 * refreshed by explicit calls. setupForm must run first, because everything else uses the widgets
 * it creates.
 */
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"
#include "DecimalSpinBox.h"
#include "GeneralWidget/ListPopupStyle.h"
#include "GeneralWidget/SpinBoxArrowState.h"

#include "CommonApi.h"
#include "Device/ComNetwork.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Globals.h"
#include "Gravcore.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LaserTool/MaterialTest/MarerialCutPreviewWindow.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidgetForm.h"
#include "ServiceManage.h"
#include "WholeSpinBox.h"

#include <QDebug>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListView>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

// Lives as long as the process, and the constructor below does not set it, so a new window finds
// the state the last one left.
bool matrixPaused = false;

namespace {
// One row of the parameter table. The row order matters: rows 0 to 3 are offered for every laser
// source, rows 4 and 5 only for some, and combo box indexes are used as row numbers. The numbers
// also match the enum Parameter of MarerialCutPreviewWindow, so a new row in the middle would
// shift both.
struct ParameterSpec
{
    // Untranslated text that also serves as the key: updateParameterSpinBoxes translates it and
    // compares it with the text of the combo box. If two rows translated to the same word, the
    // first would win.
    const char *name;
    // All three are in the unit of the suffix. One arrow click on a speed of 600 gives 3600, as
    // the step is 3000.
    double minimum, maximum, step;
    int decimals;
    const char *suffix; // translated when it is text
    // Both must lie between minimum and maximum, because a spin box clips any value set outside
    // its range.
    double defaultMin, defaultMax;
};

// "间隔" defaults to 0.01 to 2 mm so that an axis of it varies from the start.
const ParameterSpec kParameters[] = {
    {QT_TRANSLATE_NOOP("MaterialMatrixProcessWidget", "速度"), 1, 300000, 3000, 0,
     QT_TRANSLATE_NOOP("MaterialMatrixProcessWidget", "毫米/秒"), 600, 3000},
    {QT_TRANSLATE_NOOP("MaterialMatrixProcessWidget", "功率"), 1, 100, 10, 1, "%", 10, 100},
    {QT_TRANSLATE_NOOP("MaterialMatrixProcessWidget", "间隔"), 0.001, 2, 0.001, 3,
     QT_TRANSLATE_NOOP("MaterialMatrixProcessWidget", "毫米"), 0.01, 2},
    {QT_TRANSLATE_NOOP("MaterialMatrixProcessWidget", "通过次数"), 1, 100, 1, 0, "", 1, 100},
    {QT_TRANSLATE_NOOP("MaterialMatrixProcessWidget", "频率"), 1, 5000, 40, 0, "kHz", 30, 100},
    {QT_TRANSLATE_NOOP("MaterialMatrixProcessWidget", "Q脉冲宽度"), 1, 1000, 10, 0, "ns", 1, 100},
};

// QT_TRANSLATE_NOOP in the table only marks the texts; the lookup happens here, at each call,
// under the same context name. A text without a translation, such as a unit like "kHz", comes back
// unchanged.
QString trm(const char *text)
{
    return QCoreApplication::translate("MaterialMatrixProcessWidget", text);
}

QLabel *namedLabel(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The rules find their widgets by object name, so a name changed in setupForm loses its icon or
// colours without any error. The arrow images depend on the properties upIcon and downIcon having
// the value "normal" or "disabled".
const char *const kStyle =
    "QWidget#MaterialMatrixProcessWidget{background:white;}"
    "QPushButton#SavePreinstallBtn{image:url(:/image/Materials/save-blue.png);}"
    "QPushButton#DeletePresetBtn{image:url(:/image/Materials/delete-delete.png);}"
    "QPushButton#ImportPresetBtn{image:url(:/image/Materials/Import.png);}"
    "QPushButton#ExportPresetBtn{image:url(:/image/Materials/export.png);}"
    "QPushButton#SavePreinstallBtn,QPushButton#DeletePresetBtn,QPushButton#ImportPresetBtn,"
    "QPushButton#ExportPresetBtn{min-width:24px;min-height:24px;border:none;background:transparent;}"
    "QPushButton#PreviewBtn{qproperty-icon:url(:/image/Materials/preview-blue.png);}"
    "QPushButton#BorderBtn{qproperty-icon:url(:/image/Materials/border-blue.png);}"
    "QPushButton#StartBtn{qproperty-icon:url(:/image/Materials/start-blue.png);}"
    "QPushButton#PauseBtn{qproperty-icon:url(:/image/Materials/pause-blue.png);}"
    "QPushButton#StopBtn{qproperty-icon:url(:/image/Materials/stop-blue.png);}"
    "QGroupBox#groupBox_3 QPushButton{qproperty-iconSize:24px;background:white;border:1px solid #158cc5;"
    "border-radius:4px;color:#158cc5;}"
    "QGroupBox#groupBox_3 QPushButton:hover{background:#158cc5;color:white;}"
    "QGroupBox#groupBox_3 QPushButton:pressed{background:#106c96;color:white;}"
    "QCheckBox::indicator{width:36px;height:18px;}"
    "QCheckBox::indicator:unchecked{image:url(:/image/switch_off.png);}"
    "QCheckBox::indicator:checked{image:url(:/image/switch_on.png);}"
    "QAbstractSpinBox{min-height:23px;border:1px solid #d0d0d0;border-radius:3px;padding-right:16px;}"
    "QAbstractSpinBox::up-button,QAbstractSpinBox::down-button{width:16px;border:none;background:transparent;}"
    "QAbstractSpinBox::up-arrow,QAbstractSpinBox::down-arrow{width:8px;height:8px;}"
    "QAbstractSpinBox[upIcon=\"normal\"]::up-arrow{image:url(:/image/upArrow_black.png);}"
    "QAbstractSpinBox[upIcon=\"disabled\"]::up-arrow{image:url(:/image/upArrow_gray.png);}"
    "QAbstractSpinBox[downIcon=\"normal\"]::down-arrow{image:url(:/image/downArrow_black.png);}"
    "QAbstractSpinBox[downIcon=\"disabled\"]::down-arrow{image:url(:/image/downArrow_gray.png);}";
} // namespace

// The order counts. The widgets come first, then the limits and lists, and only then the combo box
// handlers, so filling the lists does not trigger them. The cutting settings must exist before
// judgeSourceShowPulse asks them for the source in use.
MaterialMatrixProcessWidget::MaterialMatrixProcessWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Form)
{
    setupForm();
    setWindowModality(Qt::ApplicationModal);
    // Qt::Dialog makes this a window of its own even when it has a parent.
    setWindowFlags(Qt::Dialog);
    setWindowTitle(tr("材料测试"));

    // The casts are unchecked, so each name must stand for exactly this type. Either pointer may
    // be null here, which is why the connections below are guarded.
    m_lib = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_network = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    m_cuttingSettings = new CuttingSettingsWidget(this);
    m_requestTimer = new QTimer(this);
    // Single shot: each start gives at most one timeout, and stopping the timer cancels a request
    // that has not gone out yet.
    m_requestTimer->setSingleShot(true);
    m_requestTimer->setInterval(300);
    // The board needs the announcement this long before the job; a coarse timer may fire early.
    m_requestTimer->setTimerType(Qt::PreciseTimer);

    ui->SavePreinstallBtn->setToolTip(tr("将当前值保存为预设"));
    ui->DeletePresetBtn->setToolTip(tr("删除当前所选的预设"));
    ui->ImportPresetBtn->setToolTip(tr("导入预设"));
    ui->ExportPresetBtn->setToolTip(tr("导出预设"));

    initVerticalControls();
    initHorizontalControls();
    initGenDataWidget();
    // These handlers do not follow the on_name_signal pattern, so connectSlotsByName does not find
    // them and they are connected by hand.
    connect(ui->comboBox_vParameter, &QComboBox::currentIndexChanged, this,
            &MaterialMatrixProcessWidget::onComboVParameterChanged);
    connect(ui->comboBox_hParameter, &QComboBox::currentIndexChanged, this,
            &MaterialMatrixProcessWidget::onComboHParameterChanged);
    // Loads the first limits and defaults. Both lists start at entry 0, so this call sees a clash,
    // moves H to entry 1 and gives V the speed and H the power values.
    onComboVParameterChanged(ui->comboBox_vParameter->currentIndex());
    onComboHParameterChanged(ui->comboBox_hParameter->currentIndex());
    initComboBoxStyle();
    initSpinBoxStyle();

    ensureMaterialPresetFolderExists();
    initDefaultPresets();
    // The slot of the preset box is already connected by setupForm, so a change of its current
    // entry during loading runs that slot while the window is still being constructed.
    loadPresetFiles();

    ui->comboBox_hParameter->setCurrentIndex(1);
    ui->label_18->hide();
    ui->label_OutputSize->hide();
    // The rebuild leaves both lists at entry 0 with signals blocked. The next call is therefore
    // needed to separate them: V stays on speed and H goes back to power.
    judgeSourceShowPulse();
    ensureParametersDistinct();

    connect(m_cuttingSettings, &CuttingSettingsWidget::materialSourceUpdated, this,
            &MaterialMatrixProcessWidget::onMaterialSourceUpdated);
    // Generating and sending report to the same label, so the percentage can start again from a
    // low number when one follows the other.
    auto showPercent = [this](int percent) { m_genDataPercentLabel->setText(QString::number(percent) + "%"); };
    if (m_network) {
        connect(m_network, &ComNetwork::updateProgress, this, showPercent);
        // The dialog closes only for a finish of type 2 that arrives while m_markStarted is
        // nonzero; any other finished transfer leaves it as it is.
        connect(m_network, &ComNetwork::sendFinish, this, [this](int type) {
            if (type == 2 && m_markStarted)
                m_genDataDialog->hide();
        });
    }
    if (m_lib) {
        connect(m_lib, &Gravcore::genMDataProgress, this, showPercent);
        // Either kind of generation clears the flag when it succeeds, so the window no longer
        // counts a generation of its own as running.
        connect(m_lib, &Gravcore::genMDataFinish, this, [this] { m_awaitingGeneration = false; });
        connect(m_lib, &Gravcore::genPDataFinish, this, [this] { m_awaitingGeneration = false; });
        connect(m_lib, &Gravcore::genMDataFailed, this, &MaterialMatrixProcessWidget::onGenerationFailed);
        connect(m_lib, &Gravcore::genPDataFailed, this, &MaterialMatrixProcessWidget::onGenerationFailed);
    }
    if (auto *tip = static_cast<MarkTipDialog *>(ServiceManage::Get(QStringLiteral("MarkTipDialog")))) {
        connect(tip, &MarkTipDialog::confirmBtnClicked, this, &MaterialMatrixProcessWidget::onMarkTipConfirmed);
        connect(tip, &MarkTipDialog::markSignal, this, &MaterialMatrixProcessWidget::onMarkTipMark);
    }
}

// The order is timer, shapes, form. Deleting ui frees only the struct of pointers; the widgets are
// children of this window and are deleted later by the QObject destructor.
MaterialMatrixProcessWidget::~MaterialMatrixProcessWidget()
{
    // A pending request must not outlive the shapes it names.
    m_requestTimer->stop();
    discardRun();
    delete ui;
}

// Creates the whole form by hand: presets and title on top, the row, column and laser groups
// below, then the edit buttons and the close row. Object names are needed by the style sheet and
// by the connection by name at the end, so each must be set before that last call.
void MaterialMatrixProcessWidget::setupForm()
{
    setObjectName(QStringLiteral("MaterialMatrixProcessWidget"));
    resize(847, 383);
    setStyleSheet(QString::fromUtf8(kStyle));
    auto *grid = new QGridLayout(this);

    auto *top = new QHBoxLayout;
    top->addWidget(namedLabel(tr("预设"), "label", this));
    ui->comboBox_preinstall = new QComboBox(this);
    ui->comboBox_preinstall->setMinimumSize(271, 25);
    top->addWidget(ui->comboBox_preinstall, 1);
    // Each pair carries the address of a pointer in the form, so the loop can store the new button
    // there.
    for (auto [button, name] : {std::pair{&ui->SavePreinstallBtn, "SavePreinstallBtn"},
                                {&ui->DeletePresetBtn, "DeletePresetBtn"},
                                {&ui->ImportPresetBtn, "ImportPresetBtn"},
                                {&ui->ExportPresetBtn, "ExportPresetBtn"}}) {
        *button = new QPushButton(this);
        (*button)->setFixedSize(28, 28);
        top->addWidget(*button);
    }
    ui->SavePreinstallBtn->setObjectName(QStringLiteral("SavePreinstallBtn"));
    ui->DeletePresetBtn->setObjectName(QStringLiteral("DeletePresetBtn"));
    ui->ImportPresetBtn->setObjectName(QStringLiteral("ImportPresetBtn"));
    ui->ExportPresetBtn->setObjectName(QStringLiteral("ExportPresetBtn"));
    top->addSpacing(12);
    top->addWidget(namedLabel(tr("标题"), "label_17", this));
    ui->lineEdit_headLine = new QLineEdit(this);
    ui->lineEdit_headLine->setMinimumHeight(25);
    top->addWidget(ui->lineEdit_headLine, 1);
    grid->addLayout(top, 0, 0, 1, 3);

    grid->addWidget(namedLabel(tr("垂直/行"), "label_2", this), 1, 0);
    grid->addWidget(namedLabel(tr("水平/列"), "label_3", this), 1, 1);
    grid->addWidget(namedLabel(tr("激光"), "label_4", this), 1, 2);

    // Builds the group of one axis. The widget pointers are passed by reference because the lambda
    // assigns them in the form. The prefix makes the names, so "v" gives spinBox_vNum and
    // comboBox_vParameter; the names for size and centre are passed whole because they differ in
    // more than the prefix, as in vHeight and hWidth.
    auto axisGroup = [this](QGroupBox *&group, const char *groupName, QSpinBox *&num, QComboBox *&parameter,
                            QDoubleSpinBox *&minBox, QDoubleSpinBox *&maxBox, QDoubleSpinBox *&size,
                            QDoubleSpinBox *&centre, const QString &prefix, const QString &sizeCaption,
                            const QString &centreCaption, const QString &sizeName, const QString &centreName) {
        group = new QGroupBox(this);
        group->setObjectName(QLatin1String(groupName));
        auto *g = new QGridLayout(group);
        g->setColumnStretch(0, 1);
        g->setColumnStretch(1, 2);
        num = new WholeSpinBox(group);
        num->setObjectName(QStringLiteral("spinBox_%1Num").arg(prefix));
        parameter = new QComboBox(group);
        parameter->setObjectName(QStringLiteral("comboBox_%1Parameter").arg(prefix));
        minBox = new DecimalSpinBox(group);
        minBox->setObjectName(QStringLiteral("doubleSpinBox_%1MinValue").arg(prefix));
        maxBox = new DecimalSpinBox(group);
        maxBox->setObjectName(QStringLiteral("doubleSpinBox_%1MaxValue").arg(prefix));
        size = new DecimalSpinBox(group);
        size->setObjectName(sizeName);
        centre = new DecimalSpinBox(group);
        centre->setObjectName(centreName);
        // The order of this list is the order of the rows on screen.
        const QList<std::pair<QString, QWidget *>> rows{{tr("数量："), num},       {tr("参数："), parameter},
                                                       {tr("最小："), minBox},    {tr("最大："), maxBox},
                                                       {sizeCaption, size},      {centreCaption, centre}};
        for (int r = 0; r < rows.size(); ++r) {
            g->addWidget(caption(rows[r].first, group), r, 0);
            rows[r].second->setMinimumHeight(25);
            g->addWidget(rows[r].second, r, 1);
        }
    };
    axisGroup(ui->groupBox, "groupBox", ui->spinBox_vNum, ui->comboBox_vParameter, ui->doubleSpinBox_vMinValue,
              ui->doubleSpinBox_vMaxValue, ui->doubleSpinBox_vHeight, ui->doubleSpinBox_vYCenter, QStringLiteral("v"),
              tr("高度："), tr("Y中心："), QStringLiteral("doubleSpinBox_vHeight"),
              QStringLiteral("doubleSpinBox_vYCenter"));
    axisGroup(ui->groupBox_2, "groupBox_2", ui->spinBox_hNum, ui->comboBox_hParameter, ui->doubleSpinBox_hMinValue,
              ui->doubleSpinBox_hMaxValue, ui->doubleSpinBox_hWidth, ui->doubleSpinBox_hXCenter, QStringLiteral("h"),
              tr("宽度："), tr("X中心："), QStringLiteral("doubleSpinBox_hWidth"),
              QStringLiteral("doubleSpinBox_hXCenter"));
    grid->addWidget(ui->groupBox, 2, 0);
    grid->addWidget(ui->groupBox_2, 2, 1);

    ui->groupBox_3 = new QGroupBox(this);
    ui->groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    auto *laser = new QGridLayout(ui->groupBox_3);
    // The parent has to be groupBox_3, since the blue button style applies only to buttons inside
    // that group.
    auto button = [this](QPushButton *&b, const char *name, const QString &text) {
        b = new QPushButton(text, ui->groupBox_3);
        b->setObjectName(QLatin1String(name));
        b->setMinimumHeight(61);
    };
    button(ui->PreviewBtn, "PreviewBtn", tr("预览"));
    button(ui->BorderBtn, "BorderBtn", tr("边框"));
    button(ui->StartBtn, "StartBtn", tr("开始"));
    button(ui->PauseBtn, "PauseBtn", tr("暂停"));
    button(ui->StopBtn, "StopBtn", tr("停止"));
    laser->addWidget(ui->PreviewBtn, 0, 0);
    laser->addWidget(ui->BorderBtn, 0, 1);
    laser->addWidget(ui->StartBtn, 1, 0);
    laser->addWidget(ui->PauseBtn, 1, 1);
    laser->addWidget(ui->StopBtn, 2, 0, 1, 2);
    grid->addWidget(ui->groupBox_3, 2, 2);

    auto *edits = new QGridLayout;
    // Parented to the window itself, so these buttons keep the default look instead of that of the
    // laser group.
    auto edit = [this](QPushButton *&b, const char *name, const QString &text) {
        b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setMinimumHeight(35);
    };
    edit(ui->EditMaterialSettingBtn, "EditMaterialSettingBtn", tr("编辑材料设置"));
    edit(ui->EditorialTextSettingBtn, "EditorialTextSettingBtn", tr("编辑文本设置"));
    edit(ui->EditingEdgeSettingBtn, "EditingEdgeSettingBtn", tr("编辑边缘设置"));
    ui->checkBox_EnableText = new QCheckBox(tr("启用文本"), this);
    ui->checkBox_EnableText->setObjectName(QStringLiteral("checkBox_EnableText"));
    ui->checkBox_EnableEdge = new QCheckBox(tr("启用边缘"), this);
    ui->checkBox_EnableEdge->setObjectName(QStringLiteral("checkBox_EnableEdge"));
    edits->addWidget(ui->EditMaterialSettingBtn, 0, 0);
    edits->addWidget(ui->EditorialTextSettingBtn, 0, 1);
    edits->addWidget(ui->EditingEdgeSettingBtn, 0, 2);
    edits->addWidget(ui->checkBox_EnableText, 1, 1);
    edits->addWidget(ui->checkBox_EnableEdge, 1, 2);
    grid->addLayout(edits, 3, 0, 1, 2);

    auto *closeRow = new QHBoxLayout;
    ui->label_18 = new QLabel(tr("输出尺寸："), this);
    ui->label_18->setObjectName(QStringLiteral("label_18"));
    ui->label_OutputSize = new QLabel(this);
    ui->label_OutputSize->setObjectName(QStringLiteral("label_OutputSize"));
    ui->CloseBtn = new QPushButton(tr("Close"), this);
    ui->CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    ui->CloseBtn->setMinimumSize(91, 28);
    closeRow->addWidget(ui->label_18);
    closeRow->addWidget(ui->label_OutputSize);
    closeRow->addStretch(1);
    closeRow->addWidget(ui->CloseBtn);
    grid->addLayout(closeRow, 3, 2);

    ui->comboBox_preinstall->setObjectName(QStringLiteral("comboBox_preinstall"));
    ui->lineEdit_headLine->setObjectName(QStringLiteral("lineEdit_headLine"));
    // Connects slots named on_objectName_signal to the children with those names. It must come
    // after every widget is created and named: a child named later stays unconnected. Buttons such
    // as CloseBtn have no other connection, so renaming a widget or its slot alone breaks the
    // button.
    QMetaObject::connectSlotsByName(this);
}

// Sets the row controls and also the cell width of the H axis, which shares its settings with the
// height. Ranges are set before values because setValue clips to the range in force.
void MaterialMatrixProcessWidget::initVerticalControls()
{
    ui->spinBox_vNum->setRange(1, 11);
    ui->spinBox_vNum->setValue(10);
    for (QDoubleSpinBox *box : {ui->doubleSpinBox_vHeight, ui->doubleSpinBox_hWidth}) {
        box->setRange(1, 30);
        box->setSingleStep(1);
        box->setDecimals(2);
        box->setSuffix(tr("毫米"));
        box->setValue(5);
    }
    ui->doubleSpinBox_vYCenter->setRange(-2500, 2500);
    ui->doubleSpinBox_vYCenter->setSingleStep(5);
    ui->doubleSpinBox_vYCenter->setDecimals(0);
    ui->doubleSpinBox_vYCenter->setSuffix(tr("毫米"));
    ui->doubleSpinBox_vYCenter->setValue(0);
    ui->comboBox_vParameter->clear();
    // Only the four parameters common to all sources; judgeSourceShowPulse fills the lists again
    // once the source is known.
    for (int i = 0; i < 4; ++i)
        ui->comboBox_vParameter->addItem(trm(kParameters[i].name));
}

void MaterialMatrixProcessWidget::initHorizontalControls()
{
    ui->spinBox_hNum->setRange(1, 11);
    ui->spinBox_hNum->setValue(10);
    ui->doubleSpinBox_hXCenter->setRange(-2500, 2500);
    ui->doubleSpinBox_hXCenter->setSingleStep(5);
    ui->doubleSpinBox_hXCenter->setDecimals(0);
    ui->doubleSpinBox_hXCenter->setSuffix(tr("毫米"));
    ui->doubleSpinBox_hXCenter->setValue(0);
    ui->comboBox_hParameter->clear();
    for (int i = 0; i < 4; ++i)
        ui->comboBox_hParameter->addItem(trm(kParameters[i].name));
}

void MaterialMatrixProcessWidget::initGenDataWidget()
{
    qDebug() << "初始化";
    m_genDataDialog = new QDialog(this);
    m_genDataDialog->setObjectName(QStringLiteral("genDataDialog"));
    m_genDataDialog->setFixedSize(300, 80);
    m_genDataDialog->setModal(true);
    m_genDataDialog->setWindowFlags(m_genDataDialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_genDataDialog->setStyleSheet(QStringLiteral(
        "QProgressBar{border:2px solid grey;border-radius:5px;text-align:center;color:#ff0000;}"
        "QProgressBar::chunk{background-color:#05B8CC;width:20px;margin:0.5px;}"));
    auto *layout = new QVBoxLayout(m_genDataDialog);
    auto *first = new QHBoxLayout;
    auto *busy = new QLabel(tr("正在处理中..."), m_genDataDialog);
    QFont font = busy->font();
    font.setItalic(true);
    font.setBold(true);
    busy->setFont(font);
    busy->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_genDataCancelBtn = new QPushButton(tr("取消"), m_genDataDialog);
    m_genDataCancelBtn->setObjectName(QStringLiteral("genDataCancelBtn"));
    m_genDataCancelBtn->setMinimumHeight(25);
    m_genDataCancelBtn->setStyleSheet(QStringLiteral(
        "QPushButton{background:white;border:1px solid #158cc5;}"
        "QPushButton:hover{background:#158cc5;color:white;}QPushButton:pressed{background:#106c96;color:white;}"));
    first->addWidget(busy, 4);
    first->addWidget(m_genDataCancelBtn, 1);
    auto *second = new QHBoxLayout;
    auto *bar = new QProgressBar(m_genDataDialog);
    // An empty range turns the bar into a busy indicator without a value; the progress itself is
    // shown as text in the label beside it.
    bar->setRange(0, 0);
    m_genDataPercentLabel = new QLabel(m_genDataDialog);
    m_genDataPercentLabel->setObjectName(QStringLiteral("genDataPercentLabel"));
    second->addWidget(bar, 1);
    second->addWidget(m_genDataPercentLabel);
    layout->addLayout(first);
    layout->addLayout(second);
    // Cancel stops the transfer if there is a network service, hides the dialog and resets the
    // global stlRelief, which is shared with code outside this class.
    connect(m_genDataCancelBtn, &QPushButton::clicked, this, [this] {
        if (m_network)
            m_network->StopSendData();
        m_genDataDialog->hide();
        stlRelief = false;
    });
}

// Changes the title and shows the cancel button, but does not open the dialog; PopupGenDataWidget
// does that. For one family of device models the dialog is hidden when sending starts. The
// comparison uses translated text, so the caller must pass the title in the current language.
void MaterialMatrixProcessWidget::updateProgressDialogShow(const QString &text)
{
    m_genDataDialog->setWindowTitle(text);
    m_genDataCancelBtn->setVisible(true);
    // The title is the connection panel's own text.
    if (text == QCoreApplication::translate("ConnectDevicesWidget", "发送激光数据")
        && CommonApi::GlobalDevInfo.devModel.contains(QStringLiteral("KQ-L")))
        m_genDataDialog->hide();
}

// show() returns at once: the dialog blocks input to the other windows, but the caller goes on
// running.
void MaterialMatrixProcessWidget::PopupGenDataWidget(const QString &title)
{
    m_genDataDialog->setWindowTitle(title);
    m_genDataDialog->show();
}

// Fills both parameter lists to suit the laser source. Afterwards both stand at entry 0 and the
// number boxes are untouched, so the caller must choose distinct entries and refresh the boxes.
void MaterialMatrixProcessWidget::judgeSourceShowPulse()
{
    // Without the blockers, clearing and refilling would run the handlers on half-built lists and
    // overwrite the operator's values with defaults.
    const QSignalBlocker bv(ui->comboBox_vParameter);
    const QSignalBlocker bh(ui->comboBox_hParameter);
    ui->comboBox_vParameter->clear();
    ui->comboBox_hParameter->clear();
    const int code = m_cuttingSettings->getUsedSource(0);
    qDebug() << "s光源：" << code;
    // Source 2 gets all six rows, 1 and 4 get five (up to the frequency), and any other source
    // gets the first four.
    int count = 4;
    if (code == 1 || code == 2 || code == 4)
        count = code == 2 ? 6 : 5;
    for (QComboBox *box : {ui->comboBox_hParameter, ui->comboBox_vParameter})
        for (int i = 0; i < count; ++i)
            box->addItem(trm(kParameters[i].name));
}

// Picks a neighbour of the given entry: the next one, or the one before it for the last entry.
// With four entries, 0 gives 1 and 3 gives 2. With fewer than two entries there is no alternative
// and the result is 0.
int MaterialMatrixProcessWidget::getAlternativeIndex(int index, QComboBox *combo) const
{
    const int n = combo->count();
    if (n < 2)
        return 0;
    return index < n - 1 ? index + 1 : n - 2;
}

// Finds the table row by the translated text of the current entry and sets up both boxes from it.
// With applyDefaults false the values stay, except that the new range may clip them and the new
// decimals may round them. If no row matches, as with an empty list, only the arrows are
// refreshed.
void MaterialMatrixProcessWidget::updateParameterSpinBoxes(QComboBox *combo, QDoubleSpinBox *minBox,
                                                           QDoubleSpinBox *maxBox, bool applyDefaults)
{
    const QString text = combo->currentText();
    const ParameterSpec *spec = nullptr;
    for (const ParameterSpec &p : kParameters) {
        if (text == trm(p.name)) {
            spec = &p;
            break;
        }
    }
    if (spec) {
        // The suffix is set for every parameter found, so the unit of the one shown before does
        // not stay behind.
        const QString suffix = *spec->suffix ? trm(spec->suffix) : QString();
        for (QDoubleSpinBox *box : {minBox, maxBox}) {
            box->setRange(spec->minimum, spec->maximum);
            box->setSingleStep(spec->step);
            box->setDecimals(spec->decimals);
            box->setSuffix(suffix);
        }
        // This must follow the range and decimals: with 0 decimals still in force from the speed,
        // an interval of 0.01 would be rounded to 0.
        if (applyDefaults) {
            minBox->setValue(spec->defaultMin);
            maxBox->setValue(spec->defaultMax);
        }
    }
    updateDoubleSpinBoxBtnIcon(minBox);
    updateDoubleSpinBoxBtnIcon(maxBox);
}

// The axis just changed keeps its choice and the other gives way. If H is on entry 1 and the
// operator picks 1 for V, H moves to 2 and gets the defaults of that parameter. V then loads its
// own defaults in either case.
void MaterialMatrixProcessWidget::onComboVParameterChanged(int index)
{
    if (index == ui->comboBox_hParameter->currentIndex()) {
        // Keeps the handler of H from running as well, which is why the boxes of H are refreshed
        // by hand just below.
        const QSignalBlocker block(ui->comboBox_hParameter);
        ui->comboBox_hParameter->setCurrentIndex(getAlternativeIndex(index, ui->comboBox_hParameter));
        updateParameterSpinBoxes(ui->comboBox_hParameter, ui->doubleSpinBox_hMinValue, ui->doubleSpinBox_hMaxValue,
                                 true);
    }
    updateParameterSpinBoxes(ui->comboBox_vParameter, ui->doubleSpinBox_vMinValue, ui->doubleSpinBox_vMaxValue, true);
}

// The mirror image of the V handler: here H keeps its choice and V moves.
void MaterialMatrixProcessWidget::onComboHParameterChanged(int index)
{
    if (index == ui->comboBox_vParameter->currentIndex()) {
        const QSignalBlocker block(ui->comboBox_vParameter);
        ui->comboBox_vParameter->setCurrentIndex(getAlternativeIndex(index, ui->comboBox_vParameter));
        updateParameterSpinBoxes(ui->comboBox_vParameter, ui->doubleSpinBox_vMinValue, ui->doubleSpinBox_vMaxValue,
                                 true);
    }
    updateParameterSpinBoxes(ui->comboBox_hParameter, ui->doubleSpinBox_hMinValue, ui->doubleSpinBox_hMaxValue, true);
}

// Resolves a clash in favour of V, for use after the lists were changed with signals blocked.
// Moving H replaces its minimum and maximum with defaults; without a clash nothing is touched.
void MaterialMatrixProcessWidget::ensureParametersDistinct()
{
    const int v = ui->comboBox_vParameter->currentIndex();
    if (v != ui->comboBox_hParameter->currentIndex())
        return;
    const QSignalBlocker block(ui->comboBox_hParameter);
    ui->comboBox_hParameter->setCurrentIndex(getAlternativeIndex(v, ui->comboBox_hParameter));
    updateParameterSpinBoxes(ui->comboBox_hParameter, ui->doubleSpinBox_hMinValue, ui->doubleSpinBox_hMaxValue, true);
}

// Rebuilds the lists for the new source while keeping the operator's choices and values where the
// parameter still exists. For example, with V on frequency (4) and H on power (1), a source with
// four entries sends V to speed with 600 to 3000, while H keeps its values.
void MaterialMatrixProcessWidget::onMaterialSourceUpdated()
{
    // Both lists hold the parameters in one order: an entry keeps its number when the list is
    // made again.
    const int vBefore = ui->comboBox_vParameter->currentIndex();
    const int hBefore = ui->comboBox_hParameter->currentIndex();
    // Read before the boxes are set up again, since new limits could clip the values.
    const double vMin = ui->doubleSpinBox_vMinValue->value(), vMax = ui->doubleSpinBox_vMaxValue->value();
    const double hMin = ui->doubleSpinBox_hMinValue->value(), hMax = ui->doubleSpinBox_hMaxValue->value();
    judgeSourceShowPulse();
    {
        const QSignalBlocker bv(ui->comboBox_vParameter);
        const QSignalBlocker bh(ui->comboBox_hParameter);
        // An entry beyond the end of the shorter list counts as lost and falls back to 0 for V, or
        // to 1 for H further down.
        int v = vBefore >= 0 && vBefore < ui->comboBox_vParameter->count() ? vBefore : -1;
        if (v < 0)
            v = 0;
        int h = hBefore >= 0 && hBefore < ui->comboBox_hParameter->count() ? hBefore : -1;
        if (h < 0)
            h = 1;
        // The fallback can meet the other axis. With V on 1 and H on 4, a list of four entries
        // puts H on 1, which is taken, so H ends on 0.
        if (h == v)
            h = v == 0 ? 1 : 0;
        ui->comboBox_vParameter->setCurrentIndex(v);
        ui->comboBox_hParameter->setCurrentIndex(h);
        // Sets only the limits and units at first; whether saved values or defaults follow is
        // decided below for each axis.
        updateParameterSpinBoxes(ui->comboBox_vParameter, ui->doubleSpinBox_vMinValue, ui->doubleSpinBox_vMaxValue,
                                 false);
        updateParameterSpinBoxes(ui->comboBox_hParameter, ui->doubleSpinBox_hMinValue, ui->doubleSpinBox_hMaxValue,
                                 false);
        // The same index means the same parameter, so the saved values fit its limits. A changed
        // index means a different unit, where the old numbers would make no sense, so defaults are
        // loaded.
        if (ui->comboBox_vParameter->currentIndex() == vBefore) {
            ui->doubleSpinBox_vMinValue->setValue(vMin);
            ui->doubleSpinBox_vMaxValue->setValue(vMax);
        } else {
            updateParameterSpinBoxes(ui->comboBox_vParameter, ui->doubleSpinBox_vMinValue,
                                     ui->doubleSpinBox_vMaxValue, true);
        }
        if (ui->comboBox_hParameter->currentIndex() == hBefore) {
            ui->doubleSpinBox_hMinValue->setValue(hMin);
            ui->doubleSpinBox_hMaxValue->setValue(hMax);
        } else {
            updateParameterSpinBoxes(ui->comboBox_hParameter, ui->doubleSpinBox_hMinValue,
                                     ui->doubleSpinBox_hMaxValue, true);
        }
        // The boxes now hold their final values, so the arrows are brought up to date once more.
        for (QDoubleSpinBox *box : {ui->doubleSpinBox_vMinValue, ui->doubleSpinBox_vMaxValue,
                                    ui->doubleSpinBox_hMinValue, ui->doubleSpinBox_hMaxValue})
            updateDoubleSpinBoxBtnIcon(box);
    }
    ensureParametersDistinct();
}


void MaterialMatrixProcessWidget::updateSpinBoxBtnIcon(QSpinBox *box)
{
    updateSpinBoxArrowState(box);
}

void MaterialMatrixProcessWidget::updateDoubleSpinBoxBtnIcon(QDoubleSpinBox *box)
{
    updateSpinBoxArrowState(box);
}

void MaterialMatrixProcessWidget::initSpinBoxStyle()
{
    trackSpinBoxArrows(this);
}

// The search goes through all levels below this window but finds only combo boxes that exist at
// this moment; one created later would need the style applied separately.
void MaterialMatrixProcessWidget::initComboBoxStyle()
{
    for (QComboBox *combo : findChildren<QComboBox *>()) {
        applyListPopupStyle(combo, QStringLiteral(
            "QListView{background:white;border:1px solid rgb(230,230,230);border-radius:4px;padding-top:6px;"
            "padding-left:6px;padding-bottom:6px;}"
            "QListView::item{min-width:64px;min-height:32px;font-size:14px;color:black;padding-left:16px;}"
            "QListView::item:selected{background:#158cc5;color:white;border-bottom:2px solid white;}"));
        combo->setMaxVisibleItems(6);
    }
}

// Connected by name in setupForm. close() sends a close event, so the button takes the same path
// as the window's own close control.
void MaterialMatrixProcessWidget::on_CloseBtn_clicked()
{
    close();
}
