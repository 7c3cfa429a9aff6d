#include "DeviceInfo/WifiConfig.h"

#include "CommonApi.h"
#include "Device/ComNetwork.h"
#include "ServiceManage.h"

#include <QCheckBox>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#define WIFI_LOG QMessageLogger("DeviceInfo.cpp/WifiConfig.cpp", __LINE__, Q_FUNC_INFO)

namespace {

ComNetwork *wifiLink() { return static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork"))); }

bool hasControlCharacter(const QString &text)
{
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

} // namespace

WifiConfig::WifiConfig(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WifiConfig"));
    setWindowTitle(tr("WIFI配置"));
    resize(399, 233);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setStyleSheet(QStringLiteral("QFrame#frame1, QWidget#widget_center { background: white; }"
                                 "QPushButton { background-color: #158cc5; color: white; border-radius: 4px; }"
                                 "QCheckBox::indicator { width: 40px; height: 20px; }"
                                 "QCheckBox::indicator:unchecked { image: url(:/image/switch_off.png); }"
                                 "QCheckBox::indicator:checked { image: url(:/image/switch_on.png); }"));
    auto *outer = new QVBoxLayout(this);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame1"));
    auto *top = new QHBoxLayout(frame);
    auto *apLabel = new QLabel(tr("AP模式"), frame);
    apLabel->setObjectName(QStringLiteral("label"));
    m_hotspot = new QCheckBox(frame);
    m_hotspot->setObjectName(QStringLiteral("checkBox_HotspotMode"));
    top->addWidget(apLabel);
    top->addStretch();
    top->addWidget(m_hotspot);
    outer->addWidget(frame);

    auto *center = new QWidget(this);
    center->setObjectName(QStringLiteral("widget_center"));
    center->setAttribute(Qt::WA_StyledBackground);
    auto *grid = new QGridLayout(center);
    auto *ssidLabel = new QLabel(QStringLiteral("SSID"), center);
    ssidLabel->setObjectName(QStringLiteral("label_2"));
    auto *passwordLabel = new QLabel(tr("密码"), center);
    passwordLabel->setObjectName(QStringLiteral("label_3"));
    m_ssid = new QLineEdit(center);
    m_ssid->setObjectName(QStringLiteral("lineEdit_wifiSSID"));
    m_ssid->setMinimumHeight(30);
    m_password = new QLineEdit(center);
    m_password->setObjectName(QStringLiteral("lineEdit_wifiPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMinimumHeight(30);
    m_connect = new QPushButton(tr("连接"), center);
    m_connect->setObjectName(QStringLiteral("connetBtn"));
    m_connect->setMinimumHeight(40);
    grid->addWidget(ssidLabel, 0, 0);
    grid->addWidget(m_ssid, 0, 1);
    grid->addWidget(passwordLabel, 1, 0);
    grid->addWidget(m_password, 1, 1);
    grid->addWidget(m_connect, 2, 0, 1, 2);
    outer->addWidget(center, 1);

    ComNetwork *net = wifiLink();
    const QString mode = CommonApi::GlobalDevInfo.wifi;
    const bool up = net && net->isConnectedTelnet();
    {
        const QSignalBlocker blocker(m_hotspot);
        const bool ap = up && mode == QLatin1String("AP");
        m_hotspot->setChecked(ap);
        setStationControlsEnabled(!ap);
    }
    connect(m_hotspot, &QCheckBox::stateChanged, this, &WifiConfig::on_checkBox_HotspotMode_stateChanged);
    connect(m_connect, &QPushButton::clicked, this, &WifiConfig::on_connetBtn_clicked);
}

void WifiConfig::setStationControlsEnabled(bool on)
{
    m_ssid->setEnabled(on);
    m_password->setEnabled(on);
    m_connect->setEnabled(on);
}

QByteArray WifiConfig::stationCommand(const QString &ssid, const QString &password, QString *error)
{
    QString refusal;
    // An empty name would take the board off the network it is reached on.
    if (ssid.isEmpty())
        refusal = tr("SSID不能为空");
    else if (hasControlCharacter(ssid) || hasControlCharacter(password))
        refusal = tr("SSID和密码不能包含控制字符");
    else if (ssid.contains(QLatin1Char(':')))
        refusal = tr("SSID不能包含\":\"");
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return QByteArray();
    }
    // Filled in one step, so a "%" typed into the SSID is not taken for a placeholder.
    return QStringLiteral("$WC=%1:%2\n").arg(ssid, password).toUtf8();
}

void WifiConfig::on_checkBox_HotspotMode_stateChanged(int state)
{
    const bool ap = state == Qt::Checked;
    setStationControlsEnabled(!ap);
    ComNetwork *net = wifiLink();
    if (!net || !net->isConnectedTelnet())
        return;
    net->sendTelnet(ap ? QByteArrayLiteral("$WA\n") : QByteArrayLiteral("$WC\n"));
    net->sendTelnet(QByteArrayLiteral("$AI\n"));
}

void WifiConfig::on_connetBtn_clicked()
{
    QString error;
    const QByteArray command = stationCommand(m_ssid->text(), m_password->text(), &error);
    if (command.isEmpty()) {
        QMessageBox::warning(this, tr("提示"), error);
        return;
    }
    WIFI_LOG.debug() << "发送WiFi配置命令：" << m_ssid->text();
    if (ComNetwork *net = wifiLink())
        net->sendTelnet(command);
}
