// Every compiled-in file that the program's sources name by a ":/" path is in its resources: a
// missing picture shows as an empty button, a missing style sheet as an unstyled window.
#include "ResourcePathScan.h"

class TestResourcePaths : public QObject
{
    Q_OBJECT
private slots:
    void namedResourceExists_data();
    void namedResourceExists();
};

void TestResourcePaths::namedResourceExists_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("namedIn");
    // The vision library's own files are checked with the library (tests/vision/okulonresources).
    const int rows = addNamedResourceRows({QStringLiteral("app"), QStringLiteral("core"), QStringLiteral("model3d"),
                                           QStringLiteral("webclient"), QStringLiteral("common"),
                                           QStringLiteral("resources")});
    QVERIFY2(rows > 50, "the sources name fewer resources than expected: the scan is broken");
}

void TestResourcePaths::namedResourceExists()
{
    QFETCH(QString, path);
    QFETCH(QString, namedIn);
    QVERIFY2(QFile::exists(path), qPrintable(QStringLiteral("%1, named in %2, is not in the resources").arg(path, namedIn)));
}

QTEST_MAIN(TestResourcePaths)
#include "tst_resourcepaths.moc"
