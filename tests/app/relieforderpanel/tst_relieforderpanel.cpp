/*
 * Runs the relief order panel against a simulated service, so orders, payment codes, paging and
 * image saving are tested with real requests but without a user. A request travels from the panel
 * through the EmbosaWrapper to the ReliefSim, and its result comes back as the apiResult signal.
 * The panel's sinks and chooser hooks are replaced by lambdas, which lets the tests read messages
 * and open dialogs from lists. Results arrive through the event loop, so a test clicks, waits with
 * waitUntil and then compares.
 */
#include "ImageBytes.h"
#include "TestEnvironment.h"

#include "EmbosaSettings.h"
#include "EmbosaWrapper.h"
#include "ReliefSim.h"
#include "Translations.h"
#include "stl3D/ReliefOrderPanel.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A small valid picture of one colour. Different colours give different bytes, which is how a test
// can tell an uploaded picture from a generated one.
QByteArray png(QColor colour)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    return imageBytes(image);
}

} // namespace

class TestReliefOrderPanel : public QObject
{
    Q_OBJECT
private:
    // Declared first and therefore destroyed last, so the config and image files outlive the
    // objects that were given their paths.
    QTemporaryDir m_dir;
    std::unique_ptr<ReliefSim> m_sim;
    std::unique_ptr<EmbosaWrapper> m_facade;
    std::unique_ptr<ReliefOrderPanel> m_panel;
    QStringList m_messages;
    QStringList m_log;
    // Dialogs handed over by the panel, in order of opening. They are recorded here instead of
    // being run, and the list does not own them.
    QList<QDialog *> m_dialogs;

    // Builds the panel on the current facade and returns once the facade is ready. It is separate
    // from init() so that a test can first add orders or store settings, and tests of static
    // functions can do without a panel.
    void makePanel()
    {
        m_panel = std::make_unique<ReliefOrderPanel>(m_facade.get());
        m_panel->messageSink = [this](const QString &text) { m_messages << text; };
        m_panel->logSink = [this](const QString &text, bool) { m_log << text; };
        // Recording the dialog instead of executing it keeps control in the test. A modal run
        // would block until someone closed the dialog.
        m_panel->dialogRunner = [this](QDialog *dialog) { m_dialogs << dialog; };
        connect(m_facade.get(), &EmbosaWrapper::apiResult, m_panel.get(), &ReliefOrderPanel::onOrderResult);
        QElapsedTimer timer;
        timer.start();
        while (!m_facade->isReady() && timer.elapsed() < 30000)
            QTest::qWait(10);
        QVERIFY(m_facade->isReady());
    }

    // Looks a widget up by its object name, at any depth below the parent. The result is null when
    // no such name and type exist, so renaming a widget in the panel breaks these tests at run
    // time and not at compile time.
    template<typename T>
    T *child(QObject *parent, const char *name) const
    {
        return parent->findChild<T *>(QLatin1String(name));
    }

    // Polls about every 10 ms while qWait keeps the event loop turning, which network replies and
    // signals need. The condition is evaluated once more at the end, so one that comes true during
    // the last wait still counts.
    bool waitUntil(const std::function<bool()> &done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 30000)
            QTest::qWait(10);
        return done();
    }

    // Searches backwards for the newest request whose path is exactly getOrder, since other
    // requests may have followed it. Without a match it returns an empty static request, so the
    // reference stays valid and the caller's comparison fails on an empty value.
    const ReliefSim::Request &lastListQuery() const
    {
        static ReliefSim::Request none;
        const auto &requests = m_sim->requests();
        for (auto it = requests.crbegin(); it != requests.crend(); ++it) {
            if (it->segments == QStringList{QStringLiteral("getOrder")})
                return *it;
        }
        return none;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void init()
    {
        // The page size is kept in this file. Removing it stops the size stored by one test from
        // changing the paging of the next.
        QFile::remove(markConfigPath(QStringLiteral("IDPassword.ini")));
        QDir().mkpath(QFileInfo(systemSettingsPath()).path());
        m_sim = std::make_unique<ReliefSim>();
        // The order of these steps matters: the simulator listens before it writes the client
        // config, and the facade is built last because it takes its settings from that file.
        QVERIFY(m_sim->listen());
        const QString path = m_dir.filePath(QStringLiteral("relief.ini"));
        QFile::remove(path);
        m_sim->writeClientConfig(path);
        m_facade = std::make_unique<EmbosaWrapper>(EmbosaSettings::fromFile(path));
        m_messages.clear();
        m_log.clear();
        m_dialogs.clear();
    }

    void cleanup()
    {
        // Tears down in reverse order of use: the panel holds a plain pointer to the facade, and
        // the facade talks to the simulator.
        m_panel.reset();
        m_facade.reset();
        m_sim.reset();
    }

    void imagesAreRecognisedByTheirFirstBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("jpeg named png") << QByteArray::fromHex("FFD8FFE000104A46") << true;
        QTest::newRow("png") << png(Qt::red) << true;
        QTest::newRow("gif") << QByteArray("GIF89a") << true;
        // The length is given because the data contains a zero byte. Without it the array would
        // end after three bytes.
        QTest::newRow("bmp") << QByteArray("BM\x10\x00", 4) << true;
        QTest::newRow("text named png") << QByteArray("hello world") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("one byte") << QByteArray("B") << false;
        // Four of the eight bytes of the PNG signature: a matching start is not enough, the
        // signature must be complete.
        QTest::newRow("png cut short") << QByteArray::fromHex("89504E47") << false;
    }

    void imagesAreRecognisedByTheirFirstBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        // The file is called probe.png in every row, so the extension cannot decide the result.
        // Closing it before the check makes sure the bytes are on disk.
        const QString path = m_dir.filePath(QStringLiteral("probe.png"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        QCOMPARE(ReliefOrderPanel::checkImageFileHeader(path), accepted);
        QVERIFY(!ReliefOrderPanel::checkImageFileHeader(m_dir.filePath(QStringLiteral("missing.png"))));
    }

    void savedImagesUseOnlyTheNamePart_data()
    {
        QTest::addColumn<QString>("serviceName");
        QTest::addColumn<QString>("saved");
        QTest::newRow("plain") << "relief.png" << "relief.png";
        QTest::newRow("climbing") << "../../etc/relief.png" << "relief.png";
        // Backslashes count as separators on any platform, so a Windows path is cut down to r.png
        // as well.
        QTest::newRow("backslashes") << "C:\\out\\r.png" << "r.png";
        // Nothing is left after the last slash, so the fixed name image.png takes over, as it does
        // for ".." and for an empty name.
        QTest::newRow("folder only") << "dir/" << "image.png";
        QTest::newRow("dots") << ".." << "image.png";
        QTest::newRow("empty") << "" << "image.png";
    }

    void savedImagesUseOnlyTheNamePart()
    {
        QFETCH(QString, serviceName);
        QFETCH(QString, saved);
        QCOMPARE(ReliefOrderPanel::safeSaveName(serviceName), saved);
    }

    void createdOrderShowsItsPaymentCode()
    {
        makePanel();
        const QString image = m_dir.filePath(QStringLiteral("order.jpg.png"));
        QFile file(image);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(png(Qt::green));
        file.close();
        // Stands in for the file dialog, so the click on the select button returns at once with
        // this path.
        m_panel->openFileChooser = [&](QWidget *, const QString &, const QString &, const QString &) { return image; };
        child<QPushButton>(m_panel.get(), "m_selectImgBtn")->click();
        QCOMPARE(child<QLineEdit>(m_panel.get(), "lineEdit_imgPath")->text(), image);
        child<QPushButton>(m_panel.get(), "m_createOrderBtn")->click();
        QVERIFY(waitUntil([&] { return m_messages.contains(QStringLiteral("订单创建完成!")); }));
        const QString id = child<QLineEdit>(m_panel.get(), "m_orderIdEdit")->text();
        QCOMPARE(m_sim->orderCount(), 1);
        QCOMPARE(m_sim->order(id).uploaded.size(), 1);
        // The completion message and the code picture are waited for separately, because the
        // picture may arrive after the message.
        QVERIFY(waitUntil([&] { return !child<QLabel>(m_panel.get(), "m_qrCodeLabel")->pixmap().isNull(); }));
        QCOMPARE(child<QLabel>(m_panel.get(), "m_qrCodeLabel")->pixmap().size(), QSize(180, 180));
        // The choice went with the order: a second order sends no image and is refused locally.
        child<QPushButton>(m_panel.get(), "m_createOrderBtn")->click();
        QCOMPARE(m_sim->orderCount(), 1);
    }

    void payCodeNeedsAnOrderId()
    {
        makePanel();
        child<QLineEdit>(m_panel.get(), "m_orderIdEdit")->setText(QStringLiteral("   "));
        // Drops whatever was requested while the panel started, so the final check sees nothing
        // but the effect of the click.
        m_sim->clearRequests();
        child<QPushButton>(m_panel.get(), "m_getWechatPayCodeBtn")->click();
        QCOMPARE(m_messages, QStringList{QStringLiteral("订单ID不能为空!")});
        // Gives a wrongly sent request time to reach the simulator. Checking at once would pass
        // even if one were on its way.
        QTest::qWait(50);
        QVERIFY(m_sim->requests().isEmpty());
    }

    void pagingFollowsTheStoredPageSize()
    {
        // Stored before the panel is built, so the size is in place whenever the panel reads it.
        // The temporary QSettings writes its value out when it is destroyed at the end of the
        // statement.
        QSettings(markConfigPath(QStringLiteral("IDPassword.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("OrderList/PageSize"), 10);
        for (int i = 0; i < 10; ++i) {
            ReliefSim::Order order;
            // Order 0 is the newest, one minute old, and order 9 is ten minutes old. Row 0 showing
            // 12.50 and row 1 showing 3.00 therefore checks the newest-first order along with the
            // two decimals.
            order.payment = i == 0 ? 12.5 : 3;
            order.startTime = QDateTime::currentDateTime().addSecs(-60 * (i + 1));
            m_sim->addOrder(order);
        }
        makePanel();
        child<QPushButton>(m_panel.get(), "m_getOrderListBtn")->click();
        auto *table = child<QTableWidget>(m_panel->orderListDialog(), "m_orderTable");
        auto *next = child<QPushButton>(m_panel->orderListDialog(), "m_nextPageBtn");
        auto *prev = child<QPushButton>(m_panel->orderListDialog(), "m_prevPageBtn");
        QVERIFY(waitUntil([&] { return table->rowCount() == 10; }));
        QCOMPARE(lastListQuery().query.queryItemValue(QStringLiteral("pageSize")), QStringLiteral("10"));
        // Ten orders exactly fill a page of ten, and a full page counts as a sign that more may
        // follow. Page 2 then comes back with 0 rows, which disables the next button and leaves
        // the previous one enabled.
        QVERIFY(next->isEnabled());
        QVERIFY(!prev->isEnabled());
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("12.50"));
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("3.00"));
        next->click();
        QVERIFY(waitUntil([&] { return table->rowCount() == 0; }));
        QVERIFY(!next->isEnabled());
        QVERIFY(prev->isEnabled());
        QCOMPARE(child<QLabel>(m_panel->orderListDialog(), "m_pageInfoLabel")->text(), QStringLiteral("第 2 页 / 0 条"));
        // A new page size is stored and asks for page 1 again.
        child<QSpinBox>(m_panel->orderListDialog(), "m_pageSizeSpinBox")->setValue(3);
        QVERIFY(waitUntil([&] { return table->rowCount() == 3; }));
        QCOMPARE(lastListQuery().query.queryItemValue(QStringLiteral("pageNo")), QStringLiteral("1"));
        QCOMPARE(QSettings(markConfigPath(QStringLiteral("IDPassword.ini")), QSettings::IniFormat)
                     .value(QStringLiteral("OrderList/PageSize")).toInt(),
                 3);
    }

    void rowOpensTheOrderWithItsImagesAndSavesOne()
    {
        const QByteArray uploaded = png(Qt::red);
        const QByteArray generated = png(Qt::blue);
        ReliefSim::Order order;
        order.uploaded << m_sim->addFile(QStringLiteral("photo.png"), uploaded);
        // The first name carries a path to test the proposed save name, and the second file holds
        // text, so it has a list entry but no preview.
        order.generated << m_sim->addFile(QStringLiteral("../../x/relief.png"), generated)
                        << m_sim->addFile(QStringLiteral("second.png"), "not an image");
        m_sim->addOrder(order);
        makePanel();
        child<QPushButton>(m_panel.get(), "m_getOrderListBtn")->click();
        auto *table = child<QTableWidget>(m_panel->orderListDialog(), "m_orderTable");
        QVERIFY(waitUntil([&] { return table->rowCount() == 1; }));
        emit table->cellClicked(0, 3);
        QVERIFY(waitUntil([&] { return !m_dialogs.isEmpty(); }));
        QDialog *dialog = m_dialogs.first();
        auto *combo = child<QComboBox>(dialog, "generatedCombo");
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(1), QStringLiteral("组1 → 文件2 : second.png"));
        QVERIFY(!child<QLabel>(dialog, "uploadedPreview")->pixmap().isNull());
        QVERIFY(!child<QLabel>(dialog, "generatedPreview")->pixmap().isNull());
        // Selecting the text file must clear the preview of the first picture. Going back to entry
        // 0 matters for the save below, which takes the selected file.
        combo->setCurrentIndex(1);
        QVERIFY(child<QLabel>(dialog, "generatedPreview")->pixmap().isNull());
        combo->setCurrentIndex(0);

        QString proposed;
        const QString target = m_dir.filePath(QStringLiteral("saved.png"));
        // Notes the path the panel proposes but answers with a different one, so the test can
        // check the cleaned name and also that the file goes where the user chose.
        m_panel->saveFileChooser = [&](QWidget *, const QString &, const QString &path, const QString &) {
            proposed = path;
            return target;
        };
        child<QPushButton>(dialog, "saveGeneratedBtn")->click();
        QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("relief.png"));
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Compared byte for byte: the file is saved as received, not decoded and encoded again.
        QCOMPARE(saved.readAll(), generated);
        QCOMPARE(m_messages.last(), QStringLiteral("图片已保存至: %1").arg(target));
        dialog->close();
    }

    // Passes a hand-made order straight to the detail dialog, with no list request. The dialog is
    // recorded before the call returns, so no wait is needed.
    void orderWithoutImagesSaysSo()
    {
        makePanel();
        OrderInfo order;
        order.id = QStringLiteral("9");
        order.generatedImages = {{}};
        m_panel->showOrderDetailDialog(order);
        QDialog *dialog = m_dialogs.first();
        QCOMPARE(child<QLabel>(dialog, "uploadedPreview")->text(), QStringLiteral("无上传图片"));
        QCOMPARE(child<QLabel>(dialog, "generatedPreview")->text(), QStringLiteral("无生成图片"));
        child<QPushButton>(dialog, "saveGeneratedBtn")->click();
        QCOMPARE(m_messages.last(), QStringLiteral("没有可下载的生成图片！"));
        dialog->close();
    }
};

VARNEX_TEST_MAIN(TestReliefOrderPanel)
#include "tst_relieforderpanel.moc"
