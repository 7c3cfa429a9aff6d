#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QVariant>

// The one listener for sleep, wake, screen-lock and display events, offered as signals. On this
// platform no native event is recognised: every event passes and nothing is emitted by the filter.
class PowerEventMonitor : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    static PowerEventMonitor *instance();
    static void destroyInstance();

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void systemAboutToSleep();
    void systemResumedFromSleep();
    void screenLocked();
    void screenUnlocked();
    void displayTurnedOff();
    void displayTurnedOn();
    void powerEvent(const QString &eventType, const QVariant &eventData);

private:
    PowerEventMonitor();
    ~PowerEventMonitor() override;

    bool m_enabled = true;
    static PowerEventMonitor *s_instance;
};
