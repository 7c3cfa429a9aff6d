#include "TestEnvironment.h"

#include "ServiceManage.h"

#include <QtTest>

class TestServiceManage : public QObject
{
    Q_OBJECT
private slots:
    void emptyRegistryFindsNothing();
    void firstRegistrationWinsUntilDeleted();
    void namesAreExact();
    void oneObjectUnderSeveralNames();
};

void TestServiceManage::emptyRegistryFindsNothing()
{
    QCOMPARE(ServiceManage::Get(QStringLiteral("ComNetwork")), nullptr);
    QVERIFY(!ServiceManage::Delete(QStringLiteral("ComNetwork")));
}

void TestServiceManage::firstRegistrationWinsUntilDeleted()
{
    int x = 0, y = 0;
    ServiceManage::Register(&x, QStringLiteral("ConfigSettings"));
    ServiceManage::Register(&y, QStringLiteral("ConfigSettings"));
    QCOMPARE(ServiceManage::Get(QStringLiteral("ConfigSettings")), &x);
    QVERIFY(ServiceManage::Delete(QStringLiteral("ConfigSettings")));
    QCOMPARE(ServiceManage::Get(QStringLiteral("ConfigSettings")), &y);
    QVERIFY(ServiceManage::Delete(QStringLiteral("ConfigSettings")));
    QCOMPARE(ServiceManage::Get(QStringLiteral("ConfigSettings")), nullptr);
    QVERIFY(!ServiceManage::Delete(QStringLiteral("ConfigSettings")));
}

void TestServiceManage::namesAreExact()
{
    int x = 0;
    ServiceManage::Register(&x, QStringLiteral("ComNetwork"));
    QCOMPARE(ServiceManage::Get(QStringLiteral("comnetwork")), nullptr);
    QCOMPARE(ServiceManage::Get(QStringLiteral("ComNetwork ")), nullptr);
    QCOMPARE(ServiceManage::Get(QStringLiteral("ComNetwork")), &x);
    ServiceManage::Register(nullptr, QStringLiteral("Null"));
    QCOMPARE(ServiceManage::Get(QStringLiteral("Null")), nullptr);
    QVERIFY(ServiceManage::Delete(QStringLiteral("Null")));
}

void TestServiceManage::oneObjectUnderSeveralNames()
{
    int x = 0;
    ServiceManage::Register(&x, QStringLiteral("A"));
    ServiceManage::Register(&x, QStringLiteral("B"));
    QCOMPARE(ServiceManage::Get(QStringLiteral("A")), &x);
    QCOMPARE(ServiceManage::Get(QStringLiteral("B")), &x);
    // Removing one name leaves the object reachable under the other.
    QVERIFY(ServiceManage::Delete(QStringLiteral("A")));
    QCOMPARE(ServiceManage::Get(QStringLiteral("A")), nullptr);
    QCOMPARE(ServiceManage::Get(QStringLiteral("B")), &x);
    QVERIFY(ServiceManage::Delete(QStringLiteral("B")));
    QCOMPARE(ServiceManage::Get(QStringLiteral("B")), nullptr);
}

VARNEX_TEST_MAIN(TestServiceManage)
#include "tst_servicemanage.moc"
