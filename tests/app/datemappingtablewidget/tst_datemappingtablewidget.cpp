/*
 * Builds the date mapping dialog, works it through its child widgets and slots, and checks the ini
 * file, the lists and the formatted text that come out. The config file is deleted before every
 * test, so the first dialog in a test starts from the default tables. Edits go through one helper
 * that picks a table by its radio button, selects an entry and hands the dialog its new name. The
 * core object is registered once, before the first dialog exists.
 */
#include "Gravcore.h"
#include "PrivateProertyBar/DateMappingTableWidget.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

class TestDateMappingTableWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void firstStartWritesTheSevenDefaultTables();
    void listsAreInNumericOrder();
    void customTimeNamesTheParts_data();
    void customTimeNamesTheParts();
    void editIsWrittenAtOnceAndReachesTheLibraryOnlyOnOk();

private:
    // Has to match the file the dialog itself writes, because init deletes this path and the tests
    // read the results back from it.
    QString configPath() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
               + QStringLiteral("/MarkConfig/DataConfig.ini");
    }
    void rename(DateMappingTableWidget &dialog, const char *button, const QString &key, const QString &name);

    Gravcore *m_core = nullptr;
};

void TestDateMappingTableWidget::initTestCase()
{
    // Parented to the test object, which deletes it after the last test.
    m_core = new Gravcore(this);
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
}

void TestDateMappingTableWidget::init()
{
    // Runs before each data row as well, so names given in one row do not leak into the next. On a
    // first run there is no file, and remove just returns false.
    QFile::remove(configPath());
}

void TestDateMappingTableWidget::rename(DateMappingTableWidget &dialog, const char *button, const QString &key,
                                        const QString &name)
{
    dialog.findChild<QRadioButton *>(QLatin1String(button))->click();
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("listWidget"));
    // The equals sign ends the key: "1=" finds only "1=01", while a bare "1" would also match 10,
    // 11 and 12. A failed check here returns from the helper, not from the calling test.
    const auto found = list->findItems(key + QStringLiteral("="), Qt::MatchStartsWith);
    QVERIFY(!found.isEmpty());
    // The slot receives only the new name, so the current item decides which entry is renamed.
    list->setCurrentItem(found.first());
    dialog.onChangedItemValue(name);
}

void TestDateMappingTableWidget::firstStartWritesTheSevenDefaultTables()
{
    // Building the dialog is enough to write the defaults; it is neither shown nor confirmed.
    DateMappingTableWidget dialog;
    QSettings file(configPath(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("DateTimeMap"));
    // 71 years are 2000 to 2070 with both ends counted. Minutes are stored under "min", although
    // format texts spell them "mm".
    const QList<QPair<QString, int>> expected{{"yyyy", 71}, {"MM", 12}, {"dd", 31}, {"ddd", 7},
                                              {"hh", 24},   {"min", 60}, {"ss", 60}};
    QCOMPARE(file.childKeys().size(), 7);
    for (const auto &[key, count] : expected)
        QCOMPARE(file.value(key).toMap().size(), count);
    // Keys are plain numbers and values are the padded texts, so month 5 is looked up as "5" and
    // gives "05".
    QCOMPARE(file.value(QStringLiteral("MM")).toMap().value(QStringLiteral("5")).toString(), QStringLiteral("05"));
    QCOMPARE(file.value(QStringLiteral("ddd")).toMap().value(QStringLiteral("7")).toString(), QStringLiteral("周日"));
}

void TestDateMappingTableWidget::listsAreInNumericOrder()
{
    DateMappingTableWidget dialog;
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("listWidget"));
    QCOMPARE(list->item(0)->text(), QStringLiteral("2000=2000"));
    QCOMPARE(list->item(list->count() - 1)->text(), QStringLiteral("2070=2070"));
    dialog.findChild<QRadioButton *>(QStringLiteral("CustMoonRBtn"))->click();
    QCOMPARE(list->count(), 12);
    QCOMPARE(list->item(0)->text(), QStringLiteral("1=01"));
    // Sorted as text, the second entry would be 10, not 2.
    QCOMPARE(list->item(1)->text(), QStringLiteral("2=02"));
    QCOMPARE(list->item(11)->text(), QStringLiteral("12=12"));
    // The dialog is never shown, so isVisible would be false for every child; isHidden is true
    // only for one hidden explicitly.
    QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("CustWeakRBtn"))->isHidden());
}

void TestDateMappingTableWidget::customTimeNamesTheParts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    QTest::newRow("full text") << "2024-05-07 08:09:10" << "yyyy年MM月dd日 hh:mm:ss" << "2024年May月07日 08:09:10";
    QTest::newRow("slashes, no time") << "2024/5/7" << "yyyy-MM-dd hh:mm:ss" << "2024-May-07 00:00:00";
    // Parts written with leading zeros still find their names.
    QTest::newRow("date only, leading zeros") << "2024-05-07" << "MM/dd" << "May/07";
    // Text without a date falls back to 1 January 1970. The month stays "01" because the test
    // renames only May and June.
    QTest::newRow("no date at all") << "hello" << "yyyy-MM-dd" << "1970-01-01";
    QTest::newRow("no tokens") << "2024-05-07 08:09:10" << "Batch A" << "Batch A";
    // A name holding a token is not rewritten by a later replacement.
    QTest::newRow("name holding tokens") << "2024-06-07 08:09:10" << "MM:mm" << "mm dd:09";
}

void TestDateMappingTableWidget::customTimeNamesTheParts()
{
    QFETCH(QString, text);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    DateMappingTableWidget dialog;
    rename(dialog, "CustMoonRBtn", QStringLiteral("5"), QStringLiteral("May"));
    // June's name holds two tokens itself. For 7 June 08:09, "MM:mm" must give "mm dd:09";
    // replacing token after token would turn it into "09 07:09".
    rename(dialog, "CustMoonRBtn", QStringLiteral("6"), QStringLiteral("mm dd"));
    QCOMPARE(dialog.getCustomTime(text, format), expected);
}

void TestDateMappingTableWidget::editIsWrittenAtOnceAndReachesTheLibraryOnlyOnOk()
{
    auto dialog = std::make_unique<DateMappingTableWidget>();
    QSignalSpy updated(dialog.get(), &DateMappingTableWidget::updateTime);
    rename(*dialog, "CustDayRBtn", QStringLiteral("31"), QStringLiteral("last"));
    {
        // Read while the dialog is still open and unconfirmed: the edit is in the file before OK.
        QSettings file(configPath(), QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("DateTimeMap/dd")).toMap().value(QStringLiteral("31")).toString(),
                 QStringLiteral("last"));
    }
    QCOMPARE(updated.size(), 0);
    // invokeMethod looks the slot up by name at run time, so renaming the slot still compiles and
    // shows up only as a warning and a false return.
    QMetaObject::invokeMethod(dialog.get(), "on_CancelBtn_clicked");
    QCOMPARE(updated.size(), 0);
    QMetaObject::invokeMethod(dialog.get(), "on_OKBtn_clicked");
    QCOMPARE(updated.size(), 1);
    // A new dialog reads the edited table back from the file.
    dialog = std::make_unique<DateMappingTableWidget>();
    QCOMPARE(dialog->getCustomTime(QStringLiteral("2024-01-31 00:00:00"), QStringLiteral("dd")), QStringLiteral("last"));
}

VARNEX_TEST_MAIN(TestDateMappingTableWidget)
#include "tst_datemappingtablewidget.moc"
