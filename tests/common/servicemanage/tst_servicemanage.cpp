/*
 * Exercises the ServiceManage registry through its static calls, using the addresses of local ints
 * as the registered objects. The registry is shared by the test functions, so what one registers
 * is visible to those after it until it is deleted. Qt Test runs the slots in the order they are
 * declared, and the checks build on that.
 */
#include "TestEnvironment.h"

#include "ServiceManage.h"

#include <QtTest>

class TestServiceManage : public QObject
{
    Q_OBJECT
private slots:
    // Has to stay first: it expects ComNetwork to be unknown, a name that namesAreExact registers
    // later.
    void emptyRegistryFindsNothing();
    void firstRegistrationWinsUntilDeleted();
    void namesAreExact();
    void oneObjectUnderSeveralNames();
    void ownerTakesBackItsOwnEntry();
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
    // A second object under a taken name neither replaces the first nor is lost: it waits behind
    // it and answers once the first is deleted.
    ServiceManage::Register(&y, QStringLiteral("ConfigSettings"));
    QCOMPARE(ServiceManage::Get(QStringLiteral("ConfigSettings")), &x);
    // Without an owner, Delete takes the entry that Get would return, here &x, and leaves &y.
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
    // Neither a difference in case nor a trailing blank is forgiven.
    QCOMPARE(ServiceManage::Get(QStringLiteral("comnetwork")), nullptr);
    QCOMPARE(ServiceManage::Get(QStringLiteral("ComNetwork ")), nullptr);
    QCOMPARE(ServiceManage::Get(QStringLiteral("ComNetwork")), &x);
    // Get returns nullptr for a registered null just as for an unknown name. That Delete succeeds
    // shows the entry was there.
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

void TestServiceManage::ownerTakesBackItsOwnEntry()
{
    // Compared again at the end, so the test does not depend on the registry being empty when it
    // starts.
    const QStringList before = ServiceManage::Names();
    int first = 0, second = 0, other = 0;
    ServiceManage::Register(&first, QStringLiteral("ConfigSettings"));
    ServiceManage::Register(&other, QStringLiteral("VideoThread"));
    ServiceManage::Register(&second, QStringLiteral("ConfigSettings"));
    // The later owner leaves first: the earlier entry keeps answering.
    QVERIFY(ServiceManage::Delete(QStringLiteral("ConfigSettings"), &second));
    QCOMPARE(ServiceManage::Get(QStringLiteral("ConfigSettings")), &first);
    // The entry of &second is gone, so this fails although &first is still registered under the
    // name.
    QVERIFY(!ServiceManage::Delete(QStringLiteral("ConfigSettings"), &second));
    // Neither another name of the object nor another object of the name is taken.
    QVERIFY(!ServiceManage::Delete(QStringLiteral("VideoThread"), &first));
    QVERIFY(!ServiceManage::Delete(QStringLiteral("ConfigSettings"), &other));
    QCOMPARE(ServiceManage::Names(), (before + QStringList{QStringLiteral("ConfigSettings"), QStringLiteral("VideoThread")}));
    QVERIFY(ServiceManage::Delete(QStringLiteral("ConfigSettings"), &first));
    QVERIFY(ServiceManage::Delete(QStringLiteral("VideoThread"), &other));
    QCOMPARE(ServiceManage::Names(), before);
}

VARNEX_TEST_MAIN(TestServiceManage)
#include "tst_servicemanage.moc"
