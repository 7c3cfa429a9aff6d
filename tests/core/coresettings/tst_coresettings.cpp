/*
 * Checks ConfigSettings against real INI files below the test root: how keys are addressed, what
 * reading leaves behind, how entries are removed and where a file ends up. Each test uses its own
 * file name, so none depends on values left by another.
 */
#include "TestEnvironment.h"

#include "services/ConfigSettings.h"

#include <QStandardPaths>
#include <QtTest>

// The core library's INI wrapper: "/group/key" entries, written through on every change.
class TestCoreSettings : public QObject
{
    Q_OBJECT
private slots:
    void groupKeyScheme();
    void defaultsAreNotStored();
    void removeGroupByName();
    void oneArgumentFileLandsInConfigFolder();
};

void TestCoreSettings::groupKeyScheme()
{
    ConfigSettings s(TestEnvironment::root(), QStringLiteral("scheme.ini"));
    s.Set(QStringLiteral("a"), QStringLiteral("b"), 42);
    // hasKey takes the full "group/key" path, so the bare key name doesn't match.
    QVERIFY(!s.hasKey(QStringLiteral("b")));
    QVERIFY(s.hasKey(QStringLiteral("a/b")));
    QCOMPARE(s.Get(QStringLiteral("a"), QStringLiteral("b")).toInt(), 42);

    // Written to disk before Set returns: a second object sees it at once.
    ConfigSettings other(TestEnvironment::root(), QStringLiteral("scheme.ini"));
    QCOMPARE(other.Get(QStringLiteral("a"), QStringLiteral("b")).toInt(), 42);
}

void TestCoreSettings::defaultsAreNotStored()
{
    ConfigSettings s(TestEnvironment::root(), QStringLiteral("defaults.ini"));
    QCOMPARE(s.Get(QStringLiteral("g"), QStringLiteral("k"), 7).toInt(), 7);
    // Without a fallback, a missing entry gives an invalid QVariant. The 7 from the call before
    // wasn't remembered, and reading alone doesn't create the file.
    QVERIFY(!s.Get(QStringLiteral("g"), QStringLiteral("k")).isValid());
    QVERIFY(!QFile::exists(s.filePath()));
}

void TestCoreSettings::removeGroupByName()
{
    ConfigSettings s(TestEnvironment::root(), QStringLiteral("remove.ini"));
    s.Set(QStringLiteral("Layer"), QStringLiteral("speed"), 1);
    s.Set(QStringLiteral("Layer"), QStringLiteral("power"), 2);
    s.Set(QStringLiteral("Keep"), QStringLiteral("x"), 3);
    s.Remove(QStringLiteral("Layer"), QStringLiteral("speed"));
    QVERIFY(!s.hasKey(QStringLiteral("Layer/speed")));
    QVERIFY(s.hasKey(QStringLiteral("Layer/power")));
    // With one argument the whole group goes, while other groups stay.
    s.Remove(QStringLiteral("Layer"));
    QVERIFY(!s.hasKey(QStringLiteral("Layer/power")));
    QVERIFY(s.hasKey(QStringLiteral("Keep/x")));
}

void TestCoreSettings::oneArgumentFileLandsInConfigFolder()
{
    // Makes the current directory differ from the expected config folder, so a bare name resolved
    // against it would fail the path check.
    QDir::setCurrent(TestEnvironment::root());
    ConfigSettings s(QStringLiteral("redlight.ini"));
    s.Set(QStringLiteral("g"), QStringLiteral("k"), 1);
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                             + QStringLiteral("/config/redlight.ini");
    QCOMPARE(s.filePath(), expected);
    QVERIFY(QFile::exists(expected));
    // Confirms that the standard location is redirected below the test root, so the test doesn't
    // write to the user's real settings.
    QVERIFY(expected.startsWith(TestEnvironment::root()));
}

VARNEX_TEST_MAIN(TestCoreSettings)
#include "tst_coresettings.moc"
