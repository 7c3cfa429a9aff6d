#include "MacBookmark.h"
#include "MacCamera.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QCameraDevice>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMediaDevices>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// Answers the next folder dialog: picks `folder`, or cancels when it is empty.
void answerFolderDialog(const QString &folder, QStringList *texts)
{
    QTimer::singleShot(50, [folder, texts] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        *texts << dialog->windowTitle() << dialog->labelText(QFileDialog::FileName)
               << dialog->labelText(QFileDialog::Accept);
        if (folder.isEmpty()) {
            dialog->reject();
            return;
        }
        auto *typed = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(typed);
        typed->setText(folder);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}
} // namespace

class TestPlatformServices : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstRunResolvesNothing();
    void chosenFolderIsResolvedByALaterRun();
    void cancelKeepsTheEarlierFolder();
    void deletedFolderResolvesEmpty();
    void permissionIsGrantedAfterTheCallReturns();
    void camerasFollowTheSystemList();
};

void TestPlatformServices::initTestCase()
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestPlatformServices::firstRunResolvesNothing()
{
    QCOMPARE(MacBookmark::resolveBookmarkedFolder(), QString());
    MacBookmark::stopAccessing(QString());
}

void TestPlatformServices::chosenFolderIsResolvedByALaterRun()
{
    QTemporaryDir folder;
    QStringList texts;
    answerFolderDialog(folder.path(), &texts);
    const QString chosen = MacBookmark::chooseFolderAndBookmark();
    QCOMPARE(QFileInfo(chosen).canonicalFilePath(), QFileInfo(folder.path()).canonicalFilePath());
    QCOMPARE(texts, QStringList({QStringLiteral("选择工程文件夹"),
                                 QStringLiteral("请选择用来存放工程文件的文件夹（只需一次）"),
                                 QStringLiteral("选择")}));
    // A separate settings instance reads what the first stored: it is on disk, not in memory.
    QSettings stored(QStringLiteral("Brivane"), QStringLiteral("PellixMark"));
    QCOMPARE(stored.value(QStringLiteral("BrivaneFolderBookmark")).toString(), chosen);
    QVERIFY(QFileInfo(stored.fileName()).absoluteFilePath().startsWith(TestEnvironment::root()));
    QCOMPARE(MacBookmark::resolveBookmarkedFolder(), chosen);
    MacBookmark::stopAccessing(chosen);
    QCOMPARE(MacBookmark::resolveBookmarkedFolder(), chosen);
}

void TestPlatformServices::cancelKeepsTheEarlierFolder()
{
    QTemporaryDir folder;
    QStringList texts;
    answerFolderDialog(folder.path(), &texts);
    const QString chosen = MacBookmark::chooseFolderAndBookmark();
    answerFolderDialog(QString(), &texts);
    QCOMPARE(MacBookmark::chooseFolderAndBookmark(), QString());
    QCOMPARE(MacBookmark::resolveBookmarkedFolder(), chosen);
}

void TestPlatformServices::deletedFolderResolvesEmpty()
{
    auto folder = std::make_unique<QTemporaryDir>();
    QStringList texts;
    answerFolderDialog(folder->path(), &texts);
    QVERIFY(!MacBookmark::chooseFolderAndBookmark().isEmpty());
    folder.reset();
    QCOMPARE(MacBookmark::resolveBookmarkedFolder(), QString());
}

void TestPlatformServices::permissionIsGrantedAfterTheCallReturns()
{
    QCOMPARE(checkMacCameraPermission(), 1);
    int calls = 0;
    bool answer = false;
    requestMacCameraPermission([&](bool granted) {
        ++calls;
        answer = granted;
    });
    QCOMPARE(calls, 0);
    QTRY_COMPARE(calls, 1);
    QVERIFY(answer);
    QTest::qWait(20);
    QCOMPARE(calls, 1);
    requestMacCameraPermission({}); // an empty callback is refused, not called
    openMacPrivacySettings();
}

void TestPlatformServices::camerasFollowTheSystemList()
{
    // Two declared cameras, so that the list is not empty on a machine without a video input:
    // they follow the system's inputs in the order declared, numbered on from them.
    qputenv("VARNEX_TEST_CAMERAS", "bench-a|Bench A|/a.png;bench-b|Bench B|/b.png|15");
    const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
    const QList<CameraDeviceInfo> cameras = enumAllCameras();
    qunsetenv("VARNEX_TEST_CAMERAS");
    const int real = int(inputs.size());
    QCOMPARE(cameras.size(), real + 2);
    for (int i = 0; i < real; ++i) {
        QCOMPARE(cameras.at(i).cvIndex, i);
        QCOMPARE(cameras.at(i).name, inputs.at(i).description());
        QCOMPARE(cameras.at(i).uniqueId, QString::fromUtf8(inputs.at(i).id()));
    }
    QCOMPARE(cameras.at(real).cvIndex, real);
    QCOMPARE(cameras.at(real).name, QStringLiteral("Bench A"));
    QCOMPARE(cameras.at(real).uniqueId, QStringLiteral("bench-a"));
    QCOMPARE(cameras.at(real + 1).cvIndex, real + 1);
    QCOMPARE(cameras.at(real + 1).name, QStringLiteral("Bench B"));
    QCOMPARE(cameras.at(real + 1).uniqueId, QStringLiteral("bench-b"));
}

VARNEX_TEST_MAIN(TestPlatformServices)
#include "tst_platformservices.moc"
