/*
 * Writes a settings file first and then builds one main window that all the tests share, to check
 * that the stored options show in its globals, status bar and buttons. The tests depend on their
 * order: the second switches off the grid that the first expects to be on.
 */
#include "Globals.h"
#include "StelvinWidget.h"
#include "TestEnvironment.h"
#include "Translations.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QtTest>

// The main window built on a settings file the operator changed before: the stored options shape
// the window from the start.
class TestStoredOptions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void gridAndGuideLinesAreOnAtStart();
    void firstToggleSwitchesTheGridOff();
    void allFourJobButtonsWithoutAutoSend();

private:
    StelvinWidget *w = nullptr;
};

void TestStoredOptions::initTestCase()
{
    {
        // The inner block destroys this object before the window is built, which makes sure the
        // values have reached the file.
        QSettings s(systemSettingsPath(), QSettings::IniFormat);
        s.setValue("System/redOutline", false);
        s.setValue("System/Grid", true);
        s.setValue("System/CrossLine", true);
        s.setValue("System/autoSend", false);
        s.setValue("System/currentLanguage", 1);
    }
    // Comes after the language is stored and before the window creates its texts.
    applyTranslation(qApp);
    w = new StelvinWidget;
}

void TestStoredOptions::gridAndGuideLinesAreOnAtStart()
{
    QVERIFY(Grid);
    QVERIFY(CrossLine);
    QCOMPARE(w->statusBar()->findChild<QLabel *>("gridStatus")->text(), QStringLiteral("Grid: on"));
    QCOMPARE(w->statusBar()->findChild<QLabel *>("guideStatus")->text(), QStringLiteral("Guides: on"));
}

void TestStoredOptions::firstToggleSwitchesTheGridOff()
{
    // One trigger must turn the grid off. An action that started out of step with the stored
    // option would need two.
    w->formAction("DisplayGridAction")->trigger();
    QVERIFY(!Grid);
    QCOMPARE(w->statusBar()->findChild<QLabel *>("gridStatus")->text(), QStringLiteral("Grid: off"));
    QCOMPARE(QSettings(systemSettingsPath(), QSettings::IniFormat).value("System/Grid").toBool(), false);
    QVERIFY(CrossLine);
}

void TestStoredOptions::allFourJobButtonsWithoutAutoSend()
{
    // Visibility is asked relative to the buttons' parent, because the window itself is never
    // shown here.
    QWidget *buttons = w->jobButtonGrid()->parentWidget();
    for (const char *name : {"PreviewBtn", "SendPreviewBtn", "StartWorkBtn", "SendLaserDateBtn"})
        QVERIFY2(buttons->findChild<QPushButton *>(name)->isVisibleTo(buttons), name);
    QCOMPARE(buttons->findChild<QPushButton *>("SendLaserDateBtn")->text(), QStringLiteral("Start marking (F2)"));
}

VARNEX_TEST_MAIN(TestStoredOptions)
#include "tst_storedoptions.moc"
