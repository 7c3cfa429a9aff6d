/*
 * Clicks the selector's buttons, or calls its presets, and compares the camera pose before and
 * after. The test and the selector share one camera through a shared_ptr, so a turn is visible on
 * the test's own copy of the pointer. The camera has to be posed before the selector is built,
 * because the pose at construction becomes the origin that presets and restores go back to.
 */
#include "TestEnvironment.h"

#include "viewer/PreviewDirectionSelector.h"
#include "viewer/ViewCamera.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

struct Pose
{
    QVector3D eye, center, up;
};

Pose poseOf(const ViewCamera &c)
{
    return {c.getEye(), c.getCenter(), c.getUp()};
}

// The tolerance is an absolute distance that absorbs the rounding left by several rotations in a
// row.
bool samePose(const Pose &a, const Pose &b, float eps = 1e-3f)
{
    return (a.eye - b.eye).length() < eps && (a.center - b.center).length() < eps && (a.up - b.up).length() < eps;
}

std::shared_ptr<ViewCamera> makeCamera()
{
    auto camera = std::make_shared<ViewCamera>();
    // Off the axes, so that a wrong axis or sign cannot land on the same pose.
    camera->lookAt({3, 4, 12}, {1, 1, 1}, QVector3D(0, 1, 0));
    return camera;
}

} // namespace

class TestPreviewDirectionSelector : public QObject
{
    Q_OBJECT
    static void click(PreviewDirectionSelector &s, const char *name)
    {
        // Buttons are found by object name, and a name that matches nothing gives a null pointer
        // here. Renaming a button in the widget means renaming it in these tests.
        s.findChild<QPushButton *>(QString::fromLatin1(name))->click();
    }

private slots:
    void fourTurnsOfOneButtonReturnThePose_data()
    {
        QTest::addColumn<QString>("button");
        for (const char *b : {"top", "bottom", "left", "right", "rotateRight", "rotateLeft", "left_top", "right_bottom",
                              "left_bottom", "right_top"})
            QTest::newRow(b) << QString::fromLatin1(b);
    }
    void fourTurnsOfOneButtonReturnThePose()
    {
        QFETCH(QString, button);
        auto camera = makeCamera();
        PreviewDirectionSelector selector(camera);
        QSignalSpy update(&selector, &PreviewDirectionSelector::updateCameraView);
        const Pose start = poseOf(*camera);
        click(selector, button.toLatin1().constData());
        // Without this check a button that did nothing would also pass the comparison after four
        // turns.
        QVERIFY(!samePose(poseOf(*camera), start));
        for (int i = 0; i < 3; ++i)
            click(selector, button.toLatin1().constData());
        QVERIFY(samePose(poseOf(*camera), start));
        QCOMPARE(update.size(), 4);
    }

    void recordAndRestoreThePoses()
    {
        auto camera = makeCamera();
        PreviewDirectionSelector selector(camera);
        const Pose origin = poseOf(*camera);
        QSignalSpy update(&selector, &PreviewDirectionSelector::updateCameraView);
        // Restoring before any recording goes back to the construction pose.
        click(selector, "left");
        click(selector, "model_recover");
        QVERIFY(samePose(poseOf(*camera), origin));

        click(selector, "top");
        const Pose recorded = poseOf(*camera);
        // Forgets the update from the turn above, so the count that follows belongs to the
        // recording alone.
        update.clear();
        click(selector, "record_latest");
        QCOMPARE(update.size(), 0);
        // Moves away from the recorded pose first, otherwise a restore that did nothing would go
        // unnoticed.
        click(selector, "right");
        click(selector, "model_recover");
        QVERIFY(samePose(poseOf(*camera), recorded));
        click(selector, "recover_origin");
        QVERIFY(samePose(poseOf(*camera), origin));
    }

    void presetsStartFromTheOriginPose()
    {
        auto camera = makeCamera();
        PreviewDirectionSelector selector(camera);
        const Pose origin = poseOf(*camera);
        QSignalSpy update(&selector, &PreviewDirectionSelector::updateCameraView);

        // The stray turn must be dropped by the preset, which brings back the origin pose itself.
        click(selector, "rotateLeft");
        selector.showTop();
        QVERIFY(samePose(poseOf(*camera), origin));

        click(selector, "top");
        click(selector, "top");
        const Pose twoUps = poseOf(*camera);
        click(selector, "left");
        update.clear();
        selector.showBottom();
        // The preset equals two "top" turns from the origin and sends one update for each. The
        // "left" turn made in between leaves no trace in the result.
        QCOMPARE(update.size(), 2);
        QVERIFY(samePose(poseOf(*camera), twoUps));

        // Front and back are opposite quarter turns about the right axis.
        selector.showFront();
        const Pose front = poseOf(*camera);
        selector.showBack();
        const Pose back = poseOf(*camera);
        // Eye offsets on opposite sides of the centre cancel out, so their sum must be close to
        // zero.
        QVERIFY(((front.eye - origin.center) + (back.eye - origin.center)).length() < 1e-3f);
        selector.showLeft();
        const Pose left = poseOf(*camera);
        selector.showRight();
        QVERIFY(((left.eye - origin.center) + (camera->getEye() - origin.center)).length() < 1e-3f);
    }
};

VARNEX_TEST_MAIN(TestPreviewDirectionSelector)
#include "tst_previewdirectionselector.moc"
