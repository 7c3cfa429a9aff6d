// Every compiled-in file that the vision library's sources name by a ":/" path is in its resources.
#include "OkulonResources.h"
#include "ResourcePathScan.h"

class TestOkulonResources : public QObject
{
    Q_OBJECT
private slots:
    void namedResourceExists_data();
    void namedResourceExists();
};

void TestOkulonResources::namedResourceExists_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("namedIn");
    // The floor of two keeps the test from passing on nothing: a scan that found no path would
    // otherwise leave no rows to check.
    QVERIFY2(addNamedResourceRows({QStringLiteral("vision")}) >= 2,
             "the vision sources name fewer resources than expected: the scan is broken");
}

void TestOkulonResources::namedResourceExists()
{
    QFETCH(QString, path);
    QFETCH(QString, namedIn);
    // Runs before the lookup, since QFile sees a ":/" path only once its resource data is
    // registered in the process.
    initOkulonResources();
    QVERIFY2(QFile::exists(path), qPrintable(QStringLiteral("%1, named in %2, is not in the resources").arg(path, namedIn)));
}

QTEST_MAIN(TestOkulonResources)
#include "tst_okulonresources.moc"
