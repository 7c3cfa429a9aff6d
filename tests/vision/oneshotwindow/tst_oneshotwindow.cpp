#include <QtTest>

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>

#include <opencv2/imgproc.hpp>

#include "MatchSceneFixture.h"
#include "TestEnvironment.h"
#include "calibration/CalibrationGlobals.h"
#include "roi/ROIGraphicsView.h"
#include "widgets/VisionPrompt.h"
#include "window/MainWindow.h"

// The pictures of the vision window's one-shot match: the drawing handed to the application, the
// corrected frame the region view keeps and shows, and the frame the window holds, at widths whose rows are not
// a multiple of four bytes and for grey and colour frames. No correction is stored, so the corrected
// frame is the frame itself: the frame is the oracle.
class tst_OneShotWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { delete w; }

    void picturesFollowTheFrame_data();
    void picturesFollowTheFrame();
    void applicationPictureOutlivesTheWindowsOwn();

private:
    struct Run
    {
        QImage image;
        cv::Mat canvas;
        std::vector<MatchResult> hits;
        int hidden = 0;
    };
    Run oneShot(const cv::Mat &frame);
    cv::Mat frameOf(cv::Size size, bool colour) const;

    MainWindow *w = nullptr;
    cv::Mat m_templ;
    std::vector<matchscene::Placement> m_parts;
};

namespace {

// The image as B, G, R (or grey) pixels, for comparing with OpenCV.
cv::Mat bgrOf(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const cv::Mat wrapped(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                          size_t(rgb.bytesPerLine()));
    cv::Mat bgr;
    cv::cvtColor(wrapped, bgr, cv::COLOR_RGB2BGR);
    return bgr;
}

bool same(const cv::Mat &a, const cv::Mat &b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::norm(a, b, cv::NORM_INF) == 0;
}

} // namespace

void tst_OneShotWindow::initTestCase()
{
    VisionPrompt::setHandler([](const QString &) {});
    MainWindow::setMessageHandler([](int, const QString &, const QString &) {});
    m_templ = matchscene::texturedTemplate(cv::Size(60, 44));
    m_parts = {{{120.0, 110.0}, 0.0}, {{400.0, 250.0}, 35.0}};
    w = new MainWindow;
    w->updateCameraExposure(0);
    RedMesure_Scale = 10.0;
    SceneSize = 110;
    w->setSourceImage(frameOf(cv::Size(640, 400), true));
    w->regionView()->addROI({0, QRectF(120 - 30, 110 - 22, 60, 44)});
    QMetaObject::invokeMethod(w, "on_trainModel_clicked");
    QVERIFY(w->isTrained());
}

cv::Mat tst_OneShotWindow::frameOf(cv::Size size, bool colour) const
{
    const cv::Mat grey = matchscene::scene(size, m_templ, m_parts, 2.0);
    if (!colour)
        return grey;
    // Unequal planes, so that an exchange of red and blue shows.
    cv::Mat bgr;
    cv::merge(std::vector<cv::Mat>{grey, grey * 0.8, grey * 0.6}, bgr);
    return bgr;
}

tst_OneShotWindow::Run tst_OneShotWindow::oneShot(const cv::Mat &frame)
{
    Run run;
    bool done = false;
    QObject context;
    connect(w, &MainWindow::SendResultImg, &context, [&](const QImage &image) {
        run.image = image;
        done = true;
    });
    connect(w, &MainWindow::SendResultMat, &context, [&](const cv::Mat &canvas) { run.canvas = canvas; });
    connect(w, &MainWindow::SendMatchResult, &context, [&](const std::vector<MatchResult> &hits) { run.hits = hits; });
    connect(w, &MainWindow::windowHidden, &context, [&] { ++run.hidden; });
    w->setCurrentImage(frame);
    w->BulkPadding();
    [&] { QTRY_VERIFY_WITH_TIMEOUT(done, 20000); }();
    return run;
}

void tst_OneShotWindow::picturesFollowTheFrame_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("colour");
    for (const int width : {640, 641, 642, 643})
        for (const bool colour : {true, false})
            QTest::addRow("%d %s", width, colour ? "colour" : "grey") << width << colour;
}

void tst_OneShotWindow::picturesFollowTheFrame()
{
    QFETCH(int, width);
    QFETCH(bool, colour);
    const cv::Mat frame = frameOf(cv::Size(width, 400), colour);
    const cv::Mat before = frame.clone();
    const Run run = oneShot(frame);
    QCOMPARE(run.hidden, 1);
    QVERIFY(!run.hits.empty());

    // The window's frame is read, never written, and the view keeps it without the drawing.
    QVERIFY(same(frame, before));
    QVERIFY(same(w->regionView()->getSourceImage(), frame));
    QGraphicsPixmapItem *pixmap = nullptr;
    for (QGraphicsItem *item : w->regionView()->scene()->items())
        if (auto *p = dynamic_cast<QGraphicsPixmapItem *>(item))
            pixmap = p;
    QVERIFY(pixmap);

    // The drawing: the frame in B, G, R with the hits drawn on it, and the application's picture
    // shows exactly that, row by row.
    cv::Mat frameBgr = frame;
    if (!colour)
        cv::cvtColor(frame, frameBgr, cv::COLOR_GRAY2BGR);
    QCOMPARE(run.canvas.type(), CV_8UC3);
    QCOMPARE(run.canvas.size(), frame.size());
    cv::Mat drawn;
    cv::compare(run.canvas.reshape(1), frameBgr.reshape(1), drawn, cv::CMP_NE);
    QVERIFY(cv::countNonZero(drawn) > 0);
    QVERIFY(same(run.canvas(cv::Rect(0, 0, 40, 40)), frameBgr(cv::Rect(0, 0, 40, 40))));
    QCOMPARE(run.image.size(), QSize(width, 400));
    QVERIFY(same(bgrOf(run.image), run.canvas));
    QVERIFY(same(bgrOf(pixmap->pixmap().toImage()), frameBgr));
}

void tst_OneShotWindow::applicationPictureOutlivesTheWindowsOwn()
{
    const cv::Mat frame = frameOf(cv::Size(641, 400), true);
    Run first = oneShot(frame);
    const cv::Mat shown = bgrOf(first.image);
    QVERIFY(same(shown, first.canvas));

    // A receiver that paints on its picture gets its own pixels; the drawing stays as it was.
    QImage painted = first.image;
    painted.fill(Qt::red);
    QVERIFY(same(bgrOf(first.image), shown));
    QVERIFY(same(first.canvas, shown));

    // The window lets go of its drawing; the next one-shot draws a new one on an empty frame.
    first.canvas.release();
    const Run second = oneShot(cv::Mat(400, 641, CV_8UC3, cv::Scalar(0, 0, 0)));
    QCOMPARE(second.hidden, 1);
    QVERIFY(second.hits.empty());
    QVERIFY(same(bgrOf(first.image), shown));
    delete w;
    w = nullptr;
    QVERIFY(same(bgrOf(first.image), shown));
}

VARNEX_TEST_MAIN(tst_OneShotWindow)
#include "tst_oneshotwindow.moc"
