/*
 * Builds a grid of captions, gaps and check boxes, loads the boxes from global flags, and passes
 * changes of the connected boxes on to the flag, the settings and, for grid and guide lines, the
 * canvas. The constructor connects the slots before it loads the boxes, so a flag that is already
 * on runs its slot once during construction. Rows are found again by number, which ties the order
 * in which they are built to the code that hides them.
 */
#include "TopCommonWindows/SystemSettingWidget.h"

#include "CommonApi.h"
#include "ConfigSettings.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {
constexpr auto kSource = "TopCommonWindows.cpp/SystemSettingWidget.cpp";
}

struct SystemSettingWidget::Form {
    QGridLayout *grid = nullptr;
    QCheckBox *autoUpdateCB = nullptr;
    QCheckBox *autoSendCB = nullptr;
    QCheckBox *Not_AutoMarkCB = nullptr;
    QCheckBox *RLcontinuousmodeCB = nullptr;
    QCheckBox *preSingleLineModeBtn = nullptr;
    QCheckBox *redOutLineCB = nullptr;
    QCheckBox *gridCheckBox = nullptr;
    QCheckBox *CrossLineCheckBox = nullptr;
    QCheckBox *ObjectPropertiesCheckBox = nullptr;
    QList<QLabel *> labels;
    QList<QSpacerItem *> spacers;

    // Appends to labels and spacers as it goes, so the calls must come in row order from 0 without
    // gaps: hideRow and HideMode use the grid row as the list index. labels.at(5) is row 5 only
    // because rows 0 to 4 were added before it.
    QCheckBox *row(QWidget *page, int r, const QString &text, const char *labelName, const char *boxName)
    {
        auto *label = new QLabel(text, page);
        label->setObjectName(QLatin1String(labelName));
        // Never narrower than a gap: a long label touched its box when the window was narrow.
        auto *spacer = new QSpacerItem(16, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        auto *box = new QCheckBox(page);
        box->setObjectName(QLatin1String(boxName));
        box->setMaximumWidth(18);
        grid->addWidget(label, r, 0);
        grid->addItem(spacer, r, 1);
        grid->addWidget(box, r, 2);
        labels.append(label);
        spacers.append(spacer);
        return box;
    }

    void setupUi(QWidget *page)
    {
        page->setObjectName(QStringLiteral("SystemSettingWidget"));
        page->resize(377, 285);
        page->setStyleSheet(QStringLiteral(
            "QWidget#SystemSettingWidget{background-color: rgb(255, 255, 255);}"
            "QCheckBox{spacing:10px;}"
            "QCheckBox::indicator:unchecked{width:15px;height:15px;border:1px solid rgb(240,240,240);"
            "border-radius:3px;}"
            "QCheckBox::indicator:checked{width:18px;height:18px;border-radius:3px;background-color:#158cc5;"
            "image:url(:/image/Click.png);}"));
        page->setAttribute(Qt::WA_StyledBackground);
        grid = new QGridLayout(page);
        autoUpdateCB = row(page, 0, SystemSettingWidget::tr("打码完成后自动更新数据"), "label_2", "autoUpdateCB");
        autoSendCB = row(page, 1, SystemSettingWidget::tr("自动发送数据"), "label_6", "autoSendCB");
        Not_AutoMarkCB = row(page, 2, SystemSettingWidget::tr("发送数据后不自动打标"), "label", "Not_AutoMarkCB");
        RLcontinuousmodeCB = row(page, 3, SystemSettingWidget::tr("红光连续模式"), "label_3", "RLcontinuousmodeCB");
        preSingleLineModeBtn = row(page, 4, SystemSettingWidget::tr("旋转轴预览单线模式"), "label_7", "preSingleLineModeBtn");
        redOutLineCB = row(page, 5, SystemSettingWidget::tr("显示轮廓"), "label_4", "redOutLineCB");
        gridCheckBox = row(page, 6, SystemSettingWidget::tr("显示网格"), "label_5", "gridCheckBox");
        CrossLineCheckBox = row(page, 7, SystemSettingWidget::tr("显示辅助线"), "label_8", "CrossLineCheckBox");
        ObjectPropertiesCheckBox =
            row(page, 8, SystemSettingWidget::tr("关闭自动弹出对象属性框"), "label_9", "ObjectPropertiesCheckBox");
    }

    // A spacer has no hide() and keeps claiming its 20 pixels of height after the label and box of
    // its row are gone. With collapseSpacer the gap shrinks to 0 x 0 and the row closes up;
    // without it an empty strip stays.
    void hideRow(int r, bool collapseSpacer)
    {
        labels.at(r)->hide();
        grid->itemAtPosition(r, 2)->widget()->hide();
        if (collapseSpacer)
            spacers.at(r)->changeSize(0, 0);
    }
};

SystemSettingWidget::SystemSettingWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Form)
{
    ui->setupUi(this);
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_configSettings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    setWindowModality(Qt::ApplicationModal);

    // The slot names follow Qt's auto-connect pattern, but setupUi does not call
    // connectSlotsByName, so these lines make the links. Adding that call as well would run each
    // slot twice per click.
    connect(ui->redOutLineCB, &QCheckBox::stateChanged, this, &SystemSettingWidget::on_redOutLineCB_stateChanged);
    connect(ui->autoUpdateCB, &QCheckBox::stateChanged, this, &SystemSettingWidget::on_autoUpdateCB_stateChanged);
    connect(ui->gridCheckBox, &QCheckBox::stateChanged, this, &SystemSettingWidget::on_gridCheckBox_stateChanged);
    connect(ui->CrossLineCheckBox, &QCheckBox::stateChanged, this,
            &SystemSettingWidget::on_CrossLineCheckBox_stateChanged);
    connect(ui->autoSendCB, &QCheckBox::stateChanged, this, &SystemSettingWidget::on_autoSendCB_stateChanged);
    connect(ui->Not_AutoMarkCB, &QCheckBox::stateChanged, this, &SystemSettingWidget::on_Not_AutoMarkCB_stateChanged);
    connect(ui->RLcontinuousmodeCB, &QCheckBox::stateChanged, this,
            &SystemSettingWidget::on_RLcontinuousmodeCB_stateChanged);
    connect(ui->preSingleLineModeBtn, &QCheckBox::stateChanged, this,
            &SystemSettingWidget::on_preSingleLineModeBtn_stateChanged);

    InitTitleBar();
    InitWidget();
    EnableControl();
    // Hiding comes after EnableControl, but a hidden box still exists: the box of row 4 is loaded
    // and its slot stays connected.
    ui->hideRow(8, false);
    ui->hideRow(4, true);
}

SystemSettingWidget::~SystemSettingWidget()
{
    // Frees only the pointers and lists. The labels and boxes are children of the window and the
    // spacers belong to its layout, so Qt destroys those afterwards.
    delete ui;
}

void SystemSettingWidget::InitTitleBar()
{
    // Qt::Dialog makes this a window of its own even when it has a parent. Changing flags hides a
    // widget that is already visible, so this belongs before the first show.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("系统设置"));
}

void SystemSettingWidget::InitWidget()
{
    // Stores and announces autoSend even when it is false, a case in which EnableControl would not
    // touch the box and no slot would run.
    store("autoSend", autoSend);
    emit sendUpdateSignal(autoSend);
    ui->hideRow(5, true);
}

// Relies on the boxes being unticked, as they are when just built: a false flag is skipped, so a
// second call would not clear a box ticked earlier. Ticking a box runs its slot, which is how a
// saved Grid or CrossLine reaches the canvas at start.
void SystemSettingWidget::EnableControl()
{
    const std::pair<QCheckBox *, bool> boxes[] = {
        {ui->redOutLineCB, redOutline},          {ui->autoUpdateCB, autoUpdate},
        {ui->autoSendCB, autoSend},              {ui->Not_AutoMarkCB, autoSendNoMark},
        {ui->RLcontinuousmodeCB, RLContinuousMode}, {ui->preSingleLineModeBtn, preSingleLineMode},
        {ui->gridCheckBox, Grid},                {ui->CrossLineCheckBox, CrossLine},
    };
    for (const auto &[box, on] : boxes) {
        if (on)
            box->setChecked(true);
    }
}

void SystemSettingWidget::store(const char *key, bool value)
{
    // Without the settings service the option still works through its global variable, but nothing
    // is stored.
    if (!m_configSettings)
        return;
    m_configSettings->Set(QStringLiteral("System"), QLatin1String(key), value);
    m_configSettings->sync();
}

void SystemSettingWidget::on_redOutLineCB_stateChanged(int state)
{
    redOutline = state == Qt::Checked;
    store("redOutline", redOutline);
}

void SystemSettingWidget::on_autoUpdateCB_stateChanged(int state)
{
    autoUpdate = state == Qt::Checked;
    store("autoUpdate", autoUpdate);
}

void SystemSettingWidget::on_gridCheckBox_stateChanged(int state)
{
    // The flag, the settings and the canvas are updated before the signal goes out, so a receiver
    // that reads Grid finds the new value. Without the canvas facade the signal is still sent.
    Grid = state == Qt::Checked;
    store("Grid", Grid);
    if (m_gravcore)
        m_gravcore->setGrid(Grid);
    emit sendGridGuideSignal();
}

void SystemSettingWidget::on_CrossLineCheckBox_stateChanged(int state)
{
    CrossLine = state == Qt::Checked;
    store("CrossLine", CrossLine);
    if (m_gravcore)
        m_gravcore->setCrosshair(CrossLine);
    emit sendGridGuideSignal();
}

void SystemSettingWidget::on_autoSendCB_stateChanged(int state)
{
    autoSend = state == Qt::Checked;
    store("autoSend", autoSend);
    emit sendUpdateSignal(autoSend);
}

void SystemSettingWidget::on_Not_AutoMarkCB_stateChanged(int state)
{
    autoSendNoMark = state == Qt::Checked;
    store("autoSendNoMark", autoSendNoMark);
}

void SystemSettingWidget::on_RLcontinuousmodeCB_stateChanged(int state)
{
    RLContinuousMode = state == Qt::Checked;
    store("RLContinuousMode", RLContinuousMode);
}

void SystemSettingWidget::on_preSingleLineModeBtn_stateChanged(int state)
{
    preSingleLineMode = state == Qt::Checked;
    store("preSingleLineMode", preSingleLineMode);
}

// Shows or hides rows 1 and 2, label, box and gap together. The model test is independent of show:
// a "KQ-L" board gets automatic sending switched on either way.
void SystemSettingWidget::HideMode(bool show)
{
    ui->labels.at(1)->setVisible(show);
    ui->autoSendCB->setVisible(show);
    if (CommonApi::GlobalDevInfo.devModel.contains(QLatin1String("KQ-L"))) {
        autoSend = true;
        store("autoSend", true);
        // The flag, the setting and the signal are handled by hand here, because ticking a box
        // that is already ticked emits nothing. The blocker keeps the slot from doing it all a
        // second time when the box does change.
        const QSignalBlocker blocker(ui->autoSendCB);
        ui->autoSendCB->setChecked(true);
        qDebug().noquote() << kSource << "HideMode" << "autoSend:" << "true";
        emit sendUpdateSignal(true);
    }
    ui->labels.at(2)->setVisible(show);
    ui->Not_AutoMarkCB->setVisible(show);
    ui->spacers.at(1)->changeSize(show ? 40 : 0, show ? 20 : 0, QSizePolicy::Expanding, QSizePolicy::Fixed);
    ui->spacers.at(2)->changeSize(show ? 68 : 0, show ? 20 : 0, QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A layout does not notice changeSize() on a spacer it already holds; without this call it
    // would go on using the old sizes.
    ui->grid->invalidate();
}
