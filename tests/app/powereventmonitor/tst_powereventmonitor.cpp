#include "PowerEventMonitor.h"
#include "TestEnvironment.h"

#include <QtTest>

namespace {
QStringList g_lines;
void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_lines.append(message);
}
} // namespace

class TestPowerEventMonitor : public QObject
{
    Q_OBJECT
private slots:
    void enabledStateIsLoggedOnlyWhenItChanges();
    void destroyedMonitorComesBackFresh();
    void everyNativeEventPasses();
};

void TestPowerEventMonitor::enabledStateIsLoggedOnlyWhenItChanges()
{
    PowerEventMonitor *m = PowerEventMonitor::instance();
    g_lines.clear();
    const QtMessageHandler old = qInstallMessageHandler(collect);
    m->setEnabled(true);
    m->setEnabled(false);
    m->setEnabled(false);
    qInstallMessageHandler(old);
    QCOMPARE(g_lines, QStringList{"[PowerEventMonitor] 监听状态: 禁用"});
    QVERIFY(!m->isEnabled());
}

void TestPowerEventMonitor::destroyedMonitorComesBackFresh()
{
    PowerEventMonitor::instance()->setEnabled(false);
    PowerEventMonitor::destroyInstance();
    PowerEventMonitor::destroyInstance();
    PowerEventMonitor *fresh = PowerEventMonitor::instance();
    QVERIFY(fresh->isEnabled());
    QCOMPARE(PowerEventMonitor::instance(), fresh);
}

void TestPowerEventMonitor::everyNativeEventPasses()
{
    PowerEventMonitor *m = PowerEventMonitor::instance();
    QSignalSpy wake(m, &PowerEventMonitor::displayTurnedOn);
    QSignalSpy any(m, &PowerEventMonitor::powerEvent);
    int message = 0;
    qintptr result = 0;
    for (const char *type : {"xcb_generic_event_t", "windows_generic_MSG", "mac_generic_NSEvent"})
        QVERIFY(!m->nativeEventFilter(QByteArray(type), &message, &result));
    QCOMPARE(wake.size(), 0);
    QCOMPARE(any.size(), 0);
}

VARNEX_TEST_MAIN(TestPowerEventMonitor)
#include "tst_powereventmonitor.moc"
