/*
 * Sets up the connection panel: it publishes a 100 ms timer for other code to find and caches
 * three looked-up services.
 */
#include "placeholders/ConnectDevicesWidget.h"

#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "Gravcore.h"
#include "PowerEventMonitor.h"
#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

ConnectDevicesWidget::ConnectDevicesWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ConnectDevicesWidget"));
    placeholderLabel(this);
    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(100);
    // The panel is the timer's parent, so the registered pointer is valid only while the panel
    // lives. The timer is given its interval here but not started.
    ServiceManage::Register(m_clockTimer, QStringLiteral("QTimer"));
    PowerEventMonitor::instance();
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_configSettings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    m_comNetwork = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
}

void ConnectDevicesWidget::onResetTimingTime()
{
}

void ConnectDevicesWidget::checkAndReconnect()
{
}

void ConnectDevicesWidget::onUpdateFirmWare()
{
}
