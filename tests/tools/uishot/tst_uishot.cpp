#include "TestEnvironment.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {
const QColor kBlue(0x15, 0x8c, 0xc5);

// Pixels of exactly this colour inside the rectangle.
int countColour(const QImage &image, const QRect &area, const QColor &colour)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixelColor(x, y).rgb() == colour.rgb();
    return n;
}

int countDark(const QImage &image, const QRect &area)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(image.pixel(x, y)) < 100;
    return n;
}
} // namespace

class TestUiShot : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void mainWindowFillsTheScreen_data();
    void mainWindowFillsTheScreen();
    void tipDialogShowsItsButtons();
    void connectPanelShowsItsButtons();
    void objectListTabShowsItsRows();
    void listNamesTheWindows();
    void devicePagesShowTheirForms_data();
    void devicePagesShowTheirForms();
    void correctionWindowsShowTheirModes_data();
    void correctionWindowsShowTheirModes();
    void innerEngravingPageShowsModelUnderItsBar();
    void cameraWizardPagesShowTheirControls();
    void visionWindowShowsPictureAndRegion();
    void colourTableEditorShowsItsEntries();

private:
    QImage shoot(const QString &name, const QSize &screen, const QStringList &extra = {});
    QString m_xvfb;
};

void TestUiShot::initTestCase()
{
    m_xvfb = QStandardPaths::findExecutable("xvfb-run");
    if (m_xvfb.isEmpty())
        QSKIP("xvfb-run is not installed");
}

QImage TestUiShot::shoot(const QString &name, const QSize &screen, const QStringList &extra)
{
    const QString out = TestEnvironment::root() + QStringLiteral("/%1-%2x%3.png").arg(name).arg(screen.width()).arg(screen.height());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.start(m_xvfb, QStringList{"-a", "-s", QStringLiteral("-screen 0 %1x%2x24").arg(screen.width()).arg(screen.height()),
                                UISHOT_EXE} + extra + QStringList{name, out});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        qWarning() << p.readAllStandardError();
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

void TestUiShot::mainWindowFillsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("language");
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 0;
    QTest::newRow("1366x768") << QSize(1366, 768) << 0;
    QTest::newRow("1366x768 in German") << QSize(1366, 768) << 6;
}

void TestUiShot::mainWindowFillsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(int, language);
    const QImage shot = shoot("main", screen, {"--lang", QString::number(language)});
    QCOMPARE(shot.size(), screen);
    const int w = shot.width();
    const int h = shot.height();
    // A grey menu bar once showed that the compiled-in style sheets never reached the program.
    // Menu bar: white, with the menu titles in dark text at its left end.
    QCOMPARE(shot.pixelColor(w - 40, 4), QColor(Qt::white));
    QVERIFY(countDark(shot, QRect(0, 0, 300, 20)) > 40);
    // Work area: the canvas is white around the middle of the left part.
    QCOMPARE(shot.pixelColor(w * 2 / 5, h / 2), QColor(Qt::white));
    // Job buttons: the filled start and preview buttons sit at the bottom right.
    QVERIFY(countColour(shot, QRect(w * 3 / 4, h * 3 / 4, w / 4, h / 4), kBlue) > 2000);
}

void TestUiShot::tipDialogShowsItsButtons()
{
    const QImage shot = shoot("tip", QSize(1920, 1080));
    QVERIFY(!shot.isNull());
    // The filled stop button and the outlined pause button share the blue.
    QVERIFY(countColour(shot, shot.rect(), kBlue) > 1000);
    QCOMPARE(shot.pixelColor(5, 5), QColor(Qt::white));
}

void TestUiShot::connectPanelShowsItsButtons()
{
    const QImage shot = shoot("connect", QSize(1920, 1080));
    QVERIFY(!shot.isNull());
    QVERIFY(shot.width() > 500);
    // The filled connect button and the outlined search button share the blue.
    QVERIFY(countColour(shot, shot.rect(), kBlue) > 500);
}

void TestUiShot::objectListTabShowsItsRows()
{
    const QImage shot = shoot("objlist", QSize(1920, 1080));
    QVERIFY(!shot.isNull());
    // The selected row is a blue band across the right-hand panel; the other rows carry dark icons and words.
    const QRect panel(shot.width() * 3 / 4, 0, shot.width() / 4, shot.height() / 3);
    QVERIFY(countColour(shot, panel, kBlue) > 3000);
    QVERIFY(countDark(shot, panel) > 300);
}

void TestUiShot::listNamesTheWindows()
{
    QProcess p;
    p.start(UISHOT_EXE, {"--list"});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts), QStringList({"main", "mainband", "tip", "about", "message", "projectskipped", "projectrefused", "jobrefused", "nothingtomark", "title", "input", "disclaimer", "rangeslider", "connect", "refusedheader",
                          "visionmessage", "objlist", "domain", "viscoradvanceparam", "layers", "topbar", "toppropertybar",
                          "zoom", "fill", "itemarray", "cuttingsettings", "cuttinglayer", "markpanel", "markbatch", "drawtoolbar",
                          "imagelibrary", "systemsettings", "usbcamera", "modelrts", "slicingsettings", "snapshotsettings",
                          "colorpalette", "previewselector", "propbar", "propbarcode", "propbarbarcode", "propbarcodetext", "propbarbarcodebad", "propbarcolour", "propbardelay", "propbarround", "datemapping", "propbarimage", "devicehub",
                          "gripper", "amplify", "lasersources", "roller", "otherdevices", "zaxis", "markparams", "markcolours", "materiallibrary", "librarymerge", "quitmaterials", "quitproject", "viscorrection",
                          "viscorrection-picks", "viscorrection-pure", "viscorrection-detect", "mirrorparam", "inner3d", "materialtest", "matrixpreview", "cameramirrorcorrection", "varlist", "textelements", "textelementsserial", "textelementsdate", "textelementsfile", "reliefaccount", "reliefregister", "relieforders", "relieforderlist", "reliefdetail", "vision", "ports", "colourtable", "colourparams", "colourmarking", "relief3d", "relief3d-image", "markcamera", "visionconfig", "powermap", "pulsemap", "wifi", "fieldcorrection", "inner3d-service", "fontcanvas", "textfonts", "textshxfonts", "saveas", "openproject", "openprogress", "saveprogress"}));
}

void TestUiShot::devicePagesShowTheirForms_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("blue");  // pixels of switches, tabs and buttons at least
    QTest::newRow("devicehub") << "devicehub" << QSize(360, 400) << 200;
    QTest::newRow("gripper") << "gripper" << QSize(686, 280) << 200;
    QTest::newRow("amplify") << "amplify" << QSize(690, 400) << 200;
    QTest::newRow("lasersources") << "lasersources" << QSize(620, 500) << 200;
    QTest::newRow("roller") << "roller" << QSize(666, 280) << 200;
    QTest::newRow("otherdevices") << "otherdevices" << QSize(600, 100) << 80;
    QTest::newRow("zaxis") << "zaxis" << QSize(700, 400) << 200;
    // The port page keeps the application's own look: no blue of its own unless a box is ticked.
    QTest::newRow("ports") << "ports" << QSize(566, 600) << 0;
}

void TestUiShot::devicePagesShowTheirForms()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, blue);
    const QImage shot = shoot(name, QSize(1920, 1080));
    QVERIFY(!shot.isNull());
    QVERIFY(shot.width() >= size.width() && shot.height() >= size.height());
    // Blue controls and dark texts in both halves: a form, not a blank window.
    const QRect upper(0, 0, shot.width(), shot.height() / 2);
    const QRect lower(0, shot.height() / 2, shot.width(), shot.height() / 2);
    QVERIFY(countColour(shot, shot.rect(), kBlue) >= blue);
    QVERIFY(countDark(shot, upper) > 100);
    QVERIFY(countDark(shot, lower) > 50);
}

void TestUiShot::correctionWindowsShowTheirModes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("red"); // picked-point markers
    QTest::newRow("wizard, picks") << "viscorrection-picks" << 100;
    QTest::newRow("pure") << "viscorrection-pure" << 0;
    QTest::newRow("detection") << "viscorrection-detect" << 0;
    QTest::newRow("galvo switches") << "mirrorparam" << 0;
}

void TestUiShot::correctionWindowsShowTheirModes()
{
    QFETCH(QString, name);
    QFETCH(int, red);
    const QImage shot = shoot(name, QSize(1920, 1080));
    QVERIFY(!shot.isNull());
    // Blue buttons on the right, a still (or the pattern picture) with dark marks on the left.
    QVERIFY(countColour(shot, QRect(shot.width() / 2, 0, shot.width() / 2, shot.height()), kBlue) >= 2000);
    QVERIFY(countDark(shot, QRect(0, 0, shot.width() / 2, shot.height())) > 500);
    QVERIFY(countColour(shot, shot.rect(), QColor(Qt::red)) >= red);
}

void TestUiShot::innerEngravingPageShowsModelUnderItsBar()
{
    const QImage shot = shoot("inner3d", QSize(1920, 1080));
    QCOMPARE(shot.size(), QSize(1600, 900));
    // The view fills the page left of the 500-pixel control column.
    const int viewRight = shot.width() - 520;
    const QRgb background = shot.pixel(40, shot.height() - 60);
    int model = 0;
    for (int y = 250; y < 700; ++y)
        for (int x = 100; x < viewRight - 100; ++x)
            model += shot.pixel(x, y) != background;
    QVERIFY2(model > 2000, qPrintable(QString::number(model)));
    // The bar floats over the view's top: white, with the top view selected.
    const QRect bar(viewRight / 2 - 200, 45, 400, 50);
    QVERIFY(countColour(shot, bar, Qt::white) > 5000);
    QVERIFY(countColour(shot, bar, QColor(0xa1, 0xff, 0xd8)) > 100);
    QVERIFY(countDark(shot, bar) > 100);
}

void TestUiShot::cameraWizardPagesShowTheirControls()
{
    const QImage first = shoot("cameramirrorcorrection", QSize(1920, 1080));
    QVERIFY(!first.isNull());
    const QString base = TestEnvironment::root() + "/cameramirrorcorrection-1920x1080";
    for (int page = 0; page <= 5; ++page) {
        const QImage shot = page == 0 ? first
                                      : QImage(base + QString("-page%1.png").arg(page)).convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!shot.isNull(), qPrintable(QString::number(page)));
        // The page's buttons in the bottom strip, the step strip at the top, the board in the view.
        const QRect bottom(0, shot.height() - 90, shot.width(), 90);
        QVERIFY2(countColour(shot, bottom, kBlue) >= 500, qPrintable(QString::number(page)));
        QVERIFY(countColour(shot, QRect(0, 0, shot.width(), 60), kBlue) >= 500);
        QVERIFY(countDark(shot, QRect(0, 140, shot.width(), 400)) > 20000);
    }
}

void TestUiShot::visionWindowShowsPictureAndRegion()
{
    const QImage shot = shoot("vision", QSize(1920, 1080));
    QVERIFY(!shot.isNull());
    QVERIFY(shot.width() >= 1000);
    // The picture area holds the light parts and the red region outline, not a blank grey.
    const QRect picture(0, 0, shot.width() / 2, shot.height() * 9 / 10);
    int light = 0, outline = 0;
    for (int y = picture.top(); y < picture.bottom(); ++y)
        for (int x = picture.left(); x < picture.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            light += qGray(c.rgb()) > 180;
            outline += c.red() > 200 && c.green() < 120 && c.blue() < 120;
        }
    QVERIFY(light > 8000);
    QVERIFY(outline > 50);
    // The buttons in the window's blue.
    QVERIFY(countColour(shot, shot.rect(), kBlue) > 1000);
}

void TestUiShot::colourTableEditorShowsItsEntries()
{
    const QImage shot = shoot(QStringLiteral("colourtable"), QSize(1920, 1080));
    QVERIFY(!shot.isNull());
    QVERIFY(shot.width() >= 600 && shot.height() >= 500);
    // The selected first entry and the outlined buttons are blue; the entry names are dark text.
    QVERIFY(countColour(shot, shot.rect(), kBlue) >= 500);
    QVERIFY(countDark(shot, QRect(0, 0, shot.width() * 2 / 3, shot.height() / 2)) > 200);
}

VARNEX_TEST_MAIN(TestUiShot)
#include "tst_uishot.moc"
