/*
 * Builds a settings window whose rows open device sub-pages, four of them gated by a switch that
 * is stored as a bit of $FUN1 or $FUN2. A click on a switch runs through its slot to
 * switchFeature, which sends the changed word to the board, updates the shared map
 * CommonApi::GlobaDevParam and lets updataStatus enable or disable the buttons. The constructor
 * sets the switches from the same bits. Clicks reach the slots by object name, so the names given
 * in buildForm and the slot names belong together. Several signals of the sub-pages are passed on
 * through this widget.
 */
#include "DeviceInfo/DeviceInformationWidget.h"

#include "CommonApi.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/AmplifyWidget.h"
#include "DeviceInfo/DeviceParamCommand.h"
#include "DeviceInfo/DeviceParamPage.h"
#include "DeviceInfo/GrabPlateWidget.h"
#include "DeviceInfo/OtherDevInfomation.h"
#include "DeviceInfo/RollerAxis.h"
#include "DeviceInfo/VisionConfig.h"
#include "DeviceInfo/WifiConfig.h"
#include "DeviceInfo/ZAxisWidget.h"
#include "Gravcore.h"
#include "ServiceManage.h"

#include <QCheckBox>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char *const kLog = "DeviceInfo/DeviceInformationWidget.cpp";
}

DeviceInformationWidget::DeviceInformationWidget(QWidget *parent)
    : QWidget(parent)
{
    // Must run before connectSlotsByName(), which searches the children by name:
    // on_cbZAxisSettings_clicked is bound only if a child named cbZAxisSettings exists by then.
    buildForm();
    QMetaObject::connectSlotsByName(this);
    // The Dialog flag makes this a window of its own even when it has a parent.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::ApplicationModal);

    qlonglong fun1 = 0;
    qlonglong fun2 = 0;
    DeviceParamPage::readWord(QStringLiteral("$FUN1"), fun1);
    DeviceParamPage::readWord(QStringLiteral("$FUN2"), fun2);
    // The masks match the bit numbers the switch slots pass on. With $FUN2 at 10 (binary 1010),
    // the tests for 2 and 8 succeed and the one for 4 fails, so switches 1 and 3 are on and switch
    // 2 is off.
    const bool states[4] = {bool(fun1 & 1), bool(fun2 & 2), bool(fun2 & 4), bool(fun2 & 8)};
    for (int i = 0; i < 4; ++i) {
        // setChecked() emits toggled on a change; the blocker lets the start state be set
        // silently.
        const QSignalBlocker block(m_switches[i]);
        m_switches[i]->setChecked(states[i]);
    }
    updataStatus();
}

DeviceInformationWidget::~DeviceInformationWidget() = default;

void DeviceInformationWidget::buildForm()
{
    setObjectName(QStringLiteral("DeviceInformationWidget"));
    setWindowTitle(tr("设备配置"));
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "QWidget#DeviceInformationWidget{background-color:#ffffff;font-size:13px;}"
        "QFrame#frameRows{border:1px solid #d8d8d8;border-radius:4px;background-color:#ffffff;}"
        "QFrame#frameRows QLabel{border:none;}"
        "QFrame#frameRows QCheckBox::indicator{width:40px;height:20px;}"
        "QFrame#frameRows QCheckBox::indicator:unchecked{image:url(:/image/switch_off.png);}"
        "QFrame#frameRows QCheckBox::indicator:checked{image:url(:/image/switch_on.png);}"
        "QFrame#frameRows QPushButton{background-color:#158cc5;color:#ffffff;border:none;border-radius:4px;"
        "min-width:50px;min-height:34px;padding:0 10px;}"
        "QFrame#frameRows QPushButton:hover{background-color:#02b5ec;}"
        "QFrame#frameRows QPushButton:pressed{background-color:#106c96;}"
        "QFrame#frameRows QPushButton:disabled{background-color:#5a5a5a;}"));

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frameRows"));
    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(10);
    // A null box marks a row without a switch; its button stays enabled.
    struct Row
    {
        QString label;
        const char *box;
        const char *button;
    };
    // The rows with a switch must stay first and in this order: r is also the index into
    // m_switches and m_axisButtons, which the constructor, updataStatus and the switch slots
    // address as 0 to 3.
    const Row rows[] = {{tr("Z轴"), "cbZAxisSettings", "btnZAxisSettings"},
                        {tr("滚轴"), "cbRollerSettings", "btnRollerSettings"},
                        {tr("夹爪"), "cbGrabSettings", "btnGrabSettings"},
                        {tr("扩幅"), "cbAmplifySettings", "btnAmplifySettings"},
                        {tr("视觉"), nullptr, "btnVisionSettings"},
                        {tr("网络"), nullptr, "btnWIFISettings"},
                        {tr("其他"), nullptr, "btnDevOtherSettings"}};
    int r = 0;
    for (const Row &row : rows) {
        grid->addWidget(new QLabel(row.label, frame), r, 0);
        auto *button = new QPushButton(tr("设置"), frame);
        button->setObjectName(QLatin1String(row.button));
        if (row.box) {
            auto *box = new QCheckBox(frame);
            box->setObjectName(QLatin1String(row.box));
            grid->addWidget(box, r, 1);
            m_switches[r] = box;
            m_axisButtons[r] = button;
        }
        grid->addWidget(button, r, 2);
        ++r;
    }
    // Spare width goes to the caption column, which keeps switches and buttons together at the
    // right.
    grid->setColumnStretch(0, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(frame);
    // Wider where the translated captions need it.
    resize(QSize(360, 420).expandedTo(sizeHint()));
}

// Runs at the end of construction and after a switch change was sent. The signal goes out even if
// no button changed its state.
void DeviceInformationWidget::updataStatus()
{
    for (int i = 0; i < 4; ++i)
        m_axisButtons[i]->setEnabled(m_switches[i]->isChecked());
    emit sendupdateMarkModeSignal();
}

// Relays a signal of the amplify page. That page is deleted on close, whereas receivers can stay
// connected to this widget.
void DeviceInformationWidget::onReceiveStep(double distance)
{
    emit sendStepDistance(distance);
}

void DeviceInformationWidget::onReceiveDirection(bool forward)
{
    emit sendDirection(forward);
}

// Here checked is the state after the click. Success runs in the order send, map, core, buttons.
// Without a link or a readable word it ends early, with the switch put back and the map untouched.
void DeviceInformationWidget::switchFeature(QCheckBox *box, const QString &key, int bit, bool checked)
{
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    // Read again on every click, because $FUN2 is shared by three switches and a word kept from
    // earlier could undo a change to another bit.
    qlonglong word = 0;
    const bool linkUp = net && net->isConnectedTelnet();
    if (!linkUp || !DeviceParamPage::readWord(key, word)) {
        // The board keeps its word; so do the map and the switch.
        const QSignalBlocker block(box);
        // A check box has already changed when clicked is emitted, so !checked is its earlier
        // state. The blocker keeps this step from emitting toggled.
        box->setChecked(!checked);
        if (!linkUp) {
            qWarning().noquote() << kLog << "command link down, feature switch not sent";
            // The notice opens while the counter is 0; later offline clicks just log.
            if (m_offlineNotices++ == 0) {
                auto *msg = new QMessageBox(QMessageBox::Information, tr("提示"), tr("设备未连接，设置未发送"),
                                            QMessageBox::NoButton, this);
                msg->addButton(tr("确定"), QMessageBox::AcceptRole);
                msg->setAttribute(Qt::WA_DeleteOnClose);
                // open() returns at once, so the box lives on the heap and deletes itself on
                // close.
                msg->open();
            }
        } else {
            qWarning().noquote() << kLog << key << "does not hold an integer, left alone";
        }
        return;
    }
    // Clears the bit, then sets it if wanted, and leaves the other bits alone. From 10 (binary
    // 1010), switching bit 2 on gives 14, and switching bit 3 off gives 2.
    word &= ~(qlonglong(1) << bit);
    if (checked)
        word |= qlonglong(1) << bit;
    const QString value = QString::number(word);
    const QByteArray line = DeviceParamCommand::build(key, value);
    qDebug().noquote() << kLog << "send cmd : " << DeviceParamCommand::forLog(line);
    net->sendTelnet(line);
    CommonApi::GlobaDevParam.insert(key, value);
    // Comes after the insert, since the map handed over must hold the new value.
    if (auto *core = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore"))))
        core->setGlobaDevParam(CommonApi::GlobaDevParam);
    if (bit == 3)
        qDebug().noquote() << kLog << "CommonApi::GlobaDevParam:" << CommonApi::GlobaDevParam.size() << "keys";
    updataStatus();
}

void DeviceInformationWidget::on_cbZAxisSettings_clicked(bool checked)
{
    switchFeature(m_switches[0], QStringLiteral("$FUN1"), 0, checked);
}

// Bit 1 is the mask 2 tested in the constructor; bits 2 and 3 in the next two slots are its masks
// 4 and 8. A change here must be made there too.
void DeviceInformationWidget::on_cbRollerSettings_clicked(bool checked)
{
    switchFeature(m_switches[1], QStringLiteral("$FUN2"), 1, checked);
}

void DeviceInformationWidget::on_cbGrabSettings_clicked(bool checked)
{
    switchFeature(m_switches[2], QStringLiteral("$FUN2"), 2, checked);
}

void DeviceInformationWidget::on_cbAmplifySettings_clicked(bool checked)
{
    switchFeature(m_switches[3], QStringLiteral("$FUN2"), 3, checked);
}

// Without a registered panel nothing is connected. The connection ends with the page, so pages
// made anew on each click leave none behind.
void DeviceInformationWidget::connectMaxSpeed(DeviceParamPage *page)
{
    auto *panel = static_cast<MarkSettingsWidget *>(ServiceManage::Get(QStringLiteral("MarkSettingsWidget")));
    if (panel)
        connect(page, &DeviceParamPage::SendMotorMaxSpeedValue, panel, &MarkSettingsWidget::onUpdateMotorRange);
}

void DeviceInformationWidget::on_btnZAxisSettings_clicked()
{
    // A fresh page per click, freed on close. Its signal is tied straight to this widget's own
    // signal, so no relay slot is needed.
    auto *page = new ZAxisWidget(this);
    page->setAttribute(Qt::WA_DeleteOnClose);
    connect(page, &ZAxisWidget::sendAutoFocusSignal, this, &DeviceInformationWidget::sendAutoFocus);
    page->show();
}

void DeviceInformationWidget::on_btnRollerSettings_clicked(bool)
{
    auto *page = new RollerAxis(this);
    page->setAttribute(Qt::WA_DeleteOnClose);
    connectMaxSpeed(page);
    page->show();
}

void DeviceInformationWidget::on_btnGrabSettings_clicked(bool)
{
    auto *page = new GrabPlateWidget(this);
    page->setAttribute(Qt::WA_DeleteOnClose);
    connectMaxSpeed(page);
    page->show();
}

void DeviceInformationWidget::on_btnAmplifySettings_clicked(bool)
{
    auto *page = new AmplifyWidget(this);
    page->setAttribute(Qt::WA_DeleteOnClose);
    // Step and direction pass through the two relay slots of this widget, while the maximum speed
    // goes directly to the panel.
    connect(page, &AmplifyWidget::updateStepDistance, this, &DeviceInformationWidget::onReceiveStep);
    connect(page, &AmplifyWidget::SendDirection, this, &DeviceInformationWidget::onReceiveDirection);
    connectMaxSpeed(page);
    page->show();
}

void DeviceInformationWidget::on_btnDevOtherSettings_clicked(bool)
{
    // Unlike the other pages, this one is created on first use and shown again later. It gets no
    // WA_DeleteOnClose here, which would leave nothing to reuse after closing.
    if (!m_otherPage)
        m_otherPage = new OtherDevInfomation(this);
    m_otherPage->show();
    m_otherPage->raise();
}

void DeviceInformationWidget::on_btnWIFISettings_clicked(bool)
{
    auto *page = new WifiConfig(this);
    // Set before show(), because changing window flags hides a visible widget.
    page->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    page->setAttribute(Qt::WA_DeleteOnClose);
    page->show();
}

void DeviceInformationWidget::on_btnVisionSettings_clicked(bool)
{
    auto *page = new VisionConfig(this);
    page->setAttribute(Qt::WA_DeleteOnClose);
    // Listeners connect to sendExposureSignal of this widget and need not know the page, which
    // exists just while it is open.
    connect(page, &VisionConfig::sendCameraExposureValue, this, &DeviceInformationWidget::sendExposureSignal);
    page->show();
}
