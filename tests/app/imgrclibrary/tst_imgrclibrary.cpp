/*
 * Runs the image library panel against a real Gravcore and a settings file, with a temporary
 * folder of five small files as its library. The files and the two registered services are made
 * once and shared, while a new project is started before each test. The folder tests write
 * ImageLibraryPath first and build the panel afterwards, so the panel starts from that value.
 * Placing is checked through the number of graphics items in Gravcore, and the last test sends
 * mouse presses to see which ones the panel reports as outside.
 */
#include "ConfigSettings.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "TopCommonWindows/ImageLibModel.h"
#include "TopCommonWindows/ImgRCLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A short write gives a smaller count and an error gives -1, so both come back as false. QFile
    // closes the file when f goes out of scope.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
} // namespace

class TestImgRCLibrary : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void missingFolderFallsBackWithoutOverwritingTheSetting();
    void storedFolderIsListed();
    void doubleClickPlacesByCaseInsensitiveSuffix_data();
    void doubleClickPlacesByCaseInsensitiveSuffix();
    void clicksOutsideAreReportedOnce();

private:
    QString storedFolder() const
    {
        return m_settings->Get(QStringLiteral("System"), QStringLiteral("ImageLibraryPath")).toString();
    }
    Gravcore *m_core = nullptr;
    ConfigSettings *m_settings = nullptr;
    // Deleted with its contents when the test object goes, so the files written in initTestCase
    // serve all tests.
    QTemporaryDir m_dir;
};

void TestImgRCLibrary::initTestCase()
{
    m_core = new Gravcore(this);
    m_core->CreateGraphicsView();
    ServiceManage::Register(m_core, QStringLiteral("Gravcore"));
    m_settings = new ConfigSettings(TestEnvironment::root() + QStringLiteral("/SystemSeting.ini"), this);
    ServiceManage::Register(m_settings, QStringLiteral("ConfigSettings"));
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    // The format is passed explicitly, so saving does not depend on the upper-case suffix that the
    // case test needs.
    QVERIFY(image.save(m_dir.filePath(QStringLiteral("PHOTO.PNG")), "PNG"));
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("CUT.SVG")),
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20mm\" height=\"20mm\" viewBox=\"0 0 20 20\">"
                      "<path d=\"M2 2 L18 2 L18 18 Z\" stroke=\"black\"/></svg>"));
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("path.NC")), "G0 X0 Y0\nG1 X10 Y0\nG1 X10 Y10\n"));
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("part.cad")), "0\nEOF\n"));
    QVERIFY(writeFile(m_dir.filePath(QStringLiteral("broken.png")), "no picture"));
}

void TestImgRCLibrary::init()
{
    m_core->newProject();
}

void TestImgRCLibrary::missingFolderFallsBackWithoutOverwritingTheSetting()
{
    // Nothing creates "gone" inside the temporary folder, so the setting names a folder that does
    // not exist.
    const QString missing = m_dir.filePath(QStringLiteral("gone"));
    m_settings->Set(QStringLiteral("System"), QStringLiteral("ImageLibraryPath"), missing);
    ImgRCLibrary library;
    const QString fallback = QCoreApplication::applicationDirPath() + QStringLiteral("/res/image");
    QCOMPARE(library.folder(), fallback);
    QVERIFY(QDir(fallback).exists());
    // The fallback applies to the panel only; the user's stored path must survive it.
    QCOMPARE(storedFolder(), missing);
}

void TestImgRCLibrary::storedFolderIsListed()
{
    m_settings->Set(QStringLiteral("System"), QStringLiteral("ImageLibraryPath"), m_dir.path());
    ImgRCLibrary library;
    QCOMPARE(library.folder(), m_dir.path());
    // The unreadable part.cad and broken.png count too, so a file added in initTestCase changes
    // this number.
    QCOMPARE(library.model()->rowCount(), 5);
    QCOMPARE(library.listView()->iconSize(), QSize(50, 50));
    QVERIFY(library.findChild<QPushButton *>(QStringLiteral("addBtn")));
    QVERIFY(library.findChild<QPushButton *>(QStringLiteral("PosBtn")));
}

void TestImgRCLibrary::doubleClickPlacesByCaseInsensitiveSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("placed");
    QTest::newRow("PNG") << "PHOTO.PNG" << true;
    QTest::newRow("SVG") << "CUT.SVG" << true;
    QTest::newRow("NC") << "path.NC" << true;
    QTest::newRow("cad is listed but cannot be read") << "part.cad" << false;
    // The suffix is a known one, so this row fails on the content and not on the name.
    QTest::newRow("broken picture") << "broken.png" << false;
}

void TestImgRCLibrary::doubleClickPlacesByCaseInsensitiveSuffix()
{
    QFETCH(QString, name);
    QFETCH(bool, placed);
    m_settings->Set(QStringLiteral("System"), QStringLiteral("ImageLibraryPath"), m_dir.path());
    ImgRCLibrary library;
    QModelIndex index;
    // The row is found by file name, so the test does not rely on the model's sort order. Without
    // a match index stays invalid and the check below ends the test.
    for (int r = 0; r < library.model()->rowCount(); ++r)
        if (QFileInfo(library.model()->index(r).data(Qt::UserRole).toString()).fileName() == name)
            index = library.model()->index(r);
    QVERIFY(index.isValid());
    // Must be announced before the double click. QtTest also fails the test when the expected
    // warning never comes.
    if (!placed)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("文件未能导入")));
    // Emitting the signal by hand needs no visible row or mouse position.
    emit library.listView()->doubleClicked(index);
    QCOMPARE(m_core->getGraphicsItems().size(), placed ? 1 : 0);
    // This places the file a second time to check the return value, so the item count has to be
    // taken before it.
    QCOMPARE(library.placeFile(index.data(Qt::UserRole).toString()), placed);
}

void TestImgRCLibrary::clicksOutsideAreReportedOnce()
{
    QWidget window;
    window.resize(800, 600);
    auto *canvas = new QWidget(&window);
    // The canvas fills the window; the strip at x 400 to 404 and the panel at x 0 to 333 are
    // created later and lie above it. A press at x 600 therefore hits neither.
    canvas->setGeometry(0, 0, 800, 600);
    auto *excluded = new QWidget(&window);
    excluded->setGeometry(400, 0, 5, 600);
    auto *library = new ImgRCLibrary(&window);
    library->setGeometry(0, 0, 334, 600);
    library->setExcludeWidgets({excluded});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy outside(library, &ImgRCLibrary::clickedOutside);
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(600, 300));
    QCOMPARE(outside.size(), 1);
    // An item view receives its mouse presses on the viewport, not on the view itself.
    QTest::mousePress(library->listView()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    // The position is relative to the pressed widget: x 2 here is x 402 in the window.
    QTest::mousePress(excluded, Qt::LeftButton, {}, QPoint(2, 300));
    QCOMPARE(outside.size(), 1);
    // A hidden panel must stay silent, even for a press that lies outside it.
    library->hide();
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(700, 300));
    QCOMPARE(outside.size(), 1);
}

VARNEX_TEST_MAIN(TestImgRCLibrary)
#include "tst_imgrclibrary.moc"
