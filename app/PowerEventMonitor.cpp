/*
 * Keeps one lazily created object registered as a native event filter of the application, from its
 * construction to its destruction.
 */
#include "PowerEventMonitor.h"

#include <QCoreApplication>
#include <QDebug>

PowerEventMonitor *PowerEventMonitor::s_instance = nullptr;

// The first call should come after the application object exists: without one the filter is not
// installed, and later calls do not try again.
PowerEventMonitor *PowerEventMonitor::instance()
{
    if (!s_instance)
        s_instance = new PowerEventMonitor;
    return s_instance;
}

void PowerEventMonitor::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

PowerEventMonitor::PowerEventMonitor()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installNativeEventFilter(this);
    qDebug() << "[PowerEventMonitor] 电源事件监听器已创建";
}

PowerEventMonitor::~PowerEventMonitor()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
    qDebug() << "[PowerEventMonitor] 电源事件监听器已销毁";
}

void PowerEventMonitor::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    qDebug() << "[PowerEventMonitor] 监听状态:" << (enabled ? "启用" : "禁用");
}

bool PowerEventMonitor::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result)
{
    Q_UNUSED(eventType);
    Q_UNUSED(message);
    Q_UNUSED(result);
    // False lets Qt go on handling the event; true would swallow it.
    return false;
}
