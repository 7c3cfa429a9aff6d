/*
 * Checks the settings wrapper by writing small INI files and reading them back, through the
 * wrapper and as raw bytes. Each test has its own file name, so no value carries over from one to
 * another. Where the bytes on disk matter, the test calls sync() before it opens the file. Group
 * handling is checked through the paths under which keys end up.
 */
#include "TestEnvironment.h"

#include "ConfigSettings.h"

#include <QtTest>

// The application's INI wrapper: group/key access, defaults written back by the caller.
class TestAppSettings : public QObject
{
    Q_OBJECT
private slots:
    void missingKeyIsNull();
    void defaultWrittenBackSurvivesReopen();
    void bothHasKeyFormsAgree();
    void removeGroupLeavesNoSection();
    void groupIsAlwaysLeft();

private:
    QString path(const QString &name) const { return TestEnvironment::root() + "/MarkConfig/" + name; }
};

void TestAppSettings::missingKeyIsNull()
{
    ConfigSettings s(path(QStringLiteral("missing.ini")));
    const QVariant v = s.Get(QStringLiteral("System"), QStringLiteral("nothing"));
    QVERIFY(v.isNull());
    // A null QVariant converts to 0 and false, so a caller that skips the null check gets these
    // values.
    QCOMPARE(v.toInt(), 0);
    QCOMPARE(v.toBool(), false);
    QVERIFY(s.getKeysInGroup(QStringLiteral("System")).isEmpty());
}

void TestAppSettings::defaultWrittenBackSurvivesReopen()
{
    const QString file = path(QStringLiteral("SystemSeting.ini"));
    {
        // The block ends this wrapper's life before the file is opened again below.
        ConfigSettings s(file);
        if (!s.hasKey(QStringLiteral("System"), QStringLiteral("currentLanguage")))
            s.Set(QStringLiteral("System"), QStringLiteral("currentLanguage"), 0);
        // The key is stored only because the line above wrote it; a lookup alone gives null, as
        // the first test shows.
        QCOMPARE(s.Get(QStringLiteral("System"), QStringLiteral("currentLanguage")).toInt(), 0);
        s.Set(QStringLiteral("System"), QStringLiteral("redOutline"), true);
        s.sync();
    }
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QVERIFY(text.contains("[System]"));
    QVERIFY(text.contains("currentLanguage=0"));

    ConfigSettings again(file);
    // Compared as text because an INI file keeps no types: a bool is written as the word true.
    QCOMPARE(again.Get(QStringLiteral("System"), QStringLiteral("redOutline")).toString(), QStringLiteral("true"));
}

void TestAppSettings::bothHasKeyFormsAgree()
{
    ConfigSettings s(path(QStringLiteral("keys.ini")));
    s.Set(QStringLiteral("DateTimeMap"), QStringLiteral("yyyy"), QStringLiteral("Y"));
    // The one-argument form takes the whole group/key path, the other takes the two parts; both
    // must agree on present and absent keys.
    QVERIFY(s.hasKey(QStringLiteral("DateTimeMap/yyyy")));
    QVERIFY(s.hasKey(QStringLiteral("DateTimeMap"), QStringLiteral("yyyy")));
    QVERIFY(!s.hasKey(QStringLiteral("DateTimeMap/MM")));
    QVERIFY(!s.hasKey(QStringLiteral("DateTimeMap"), QStringLiteral("MM")));
}

void TestAppSettings::removeGroupLeavesNoSection()
{
    const QString file = path(QStringLiteral("remove.ini"));
    ConfigSettings s(file);
    s.Set(QStringLiteral("Gone"), QStringLiteral("a"), 1);
    s.Set(QStringLiteral("Gone"), QStringLiteral("b"), 2);
    s.Set(QStringLiteral("Stay"), QStringLiteral("c"), 3);
    s.sync();
    // Counted before the removal, so the empty list further down proves that something went away.
    QCOMPARE(s.getKeysInGroup(QStringLiteral("Gone")).size(), 2);
    s.removeGroup(QStringLiteral("Gone"));
    // Without this the file read below could still hold the section.
    s.sync();
    QVERIFY(s.getKeysInGroup(QStringLiteral("Gone")).isEmpty());
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QVERIFY(!text.contains("[Gone]"));
    QVERIFY(text.contains("[Stay]"));
}

void TestAppSettings::groupIsAlwaysLeft()
{
    ConfigSettings s(path(QStringLiteral("balance.ini")));
    // These three reads all look in a group that does not exist, so the paths that find nothing
    // must close the group too.
    s.Get(QStringLiteral("A"), QStringLiteral("missing"));
    s.hasKey(QStringLiteral("A"), QStringLiteral("missing"));
    s.getKeysInGroup(QStringLiteral("A"));
    s.Set(QStringLiteral("B"), QStringLiteral("k"), 1);
    // Were a group left open, the value would have landed under A/B/k.
    QVERIFY(s.hasKey(QStringLiteral("B/k")));
    QVERIFY(!s.hasKey(QStringLiteral("A/B/k")));
}

VARNEX_TEST_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
