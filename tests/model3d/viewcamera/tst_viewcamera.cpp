/*
 * Steers a ViewCamera by wheel steps, mouse drags and turns about fixed axes, and compares its
 * eye, up vector, zoom and view matrix with values worked out here. A fresh camera has its eye at
 * (0, 0, 500) and its up along +y, and several tests measure against that pose. The helpers supply
 * a comparison by distance and a rotation that is independent of the camera's code. The drags in
 * the last test build on one another, so each expected pose is derived from the camera just before
 * the drag.
 */
#include "TestEnvironment.h"

#include "viewer/ViewCamera.h"

#include <QtTest>

namespace {

bool fuzzyVector(const QVector3D &a, const QVector3D &b, float eps = 1e-3f)
{
    return (a - b).length() <= eps;
}

// v turned about the unit axis k by the angle (radians), by Rodrigues' formula in double precision.
QVector3D turned(const QVector3D &v, const QVector3D &k, double angle)
{
    // k must have length 1, or the k · kv part gets the wrong size. A quarter turn of (1, 0, 0)
    // about (0, 0, 1) has c = 0, s = 1 and kv = 0, which leaves the cross product (0, 1, 0).
    const double c = std::cos(angle), s = std::sin(angle);
    const double kv = double(QVector3D::dotProduct(k, v));
    const QVector3D kxv = QVector3D::crossProduct(k, v);
    auto at = [&](int i) { return float(double(v[i]) * c + double(kxv[i]) * s + double(k[i]) * kv * (1 - c)); };
    return {at(0), at(1), at(2)};
}

} // namespace

class TestViewCamera : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test. QTEST_GUILESS_MAIN sets up only a
    // QCoreApplication, so the environment is prepared here.
    void initTestCase() { TestEnvironment::prepare(); }

    void wheelZoomFollowsTheProjection_data()
    {
        QTest::addColumn<bool>("perspective");
        QTest::addColumn<float>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<float>("expected");
        QTest::newRow("perspective in") << true << 45.0f << 120 << 40.2576f;
        QTest::newRow("perspective out") << true << 45.0f << -120 << 49.7424f;
        // Only a positive delta zooms in; 0 falls on the other side and gives the same angle as
        // -120.
        QTest::newRow("perspective zero zooms out") << true << 45.0f << 0 << 49.7424f;
        QTest::newRow("perspective floor") << true << 0.01f << 120 << 0.01f;
        QTest::newRow("orthographic in") << false << 20.0f << 120 << 18.0f;
        QTest::newRow("orthographic out") << false << 20.0f << -120 << 22.0f;
        // An orthographic step is a tenth of the size: 0.105 · 0.9 = 0.0945 would fall below the
        // floor and is held at 0.1.
        QTest::newRow("orthographic floor") << false << 0.105f << 120 << 0.1f;
    }
    void wheelZoomFollowsTheProjection()
    {
        QFETCH(bool, perspective);
        QFETCH(float, start);
        QFETCH(int, delta);
        QFETCH(float, expected);
        ViewCamera camera;
        if (perspective) {
            camera.setPerspective(1.0f, 1.0f, 100.0f);
            if (start < 1) {
                // Reach the floor through the wheel itself: fov only goes down to 0.01.
                for (int i = 0; i < 400; ++i)
                    camera.wheelStep(120);
            } else {
                camera.setFOV(start);
            }
        } else {
            camera.setOrthogonal(-start, start, -start, start, -2000, 2000);
        }
        camera.wheelStep(delta);
        const float got = perspective ? camera.getFOV() : camera.getOrthoSize();
        QVERIFY2(qAbs(got - expected) < 1e-3f, qPrintable(QString::number(got, 'f', 5)));
    }

    void settersRefuseValuesOutOfRange()
    {
        ViewCamera camera;
        // 0 and 180 are themselves refused, not just values beyond them: neither angle gives a
        // usable perspective.
        for (float bad : {0.0f, 180.0f, -5.0f})
            camera.setFOV(bad);
        QCOMPARE(camera.getFOV(), 45.0f);
        camera.setFOV(179.5f);
        QCOMPARE(camera.getFOV(), 179.5f);
        camera.setOrthoSize(0);
        QCOMPARE(camera.getOrthoSize(), 10.0f);
        camera.setOrthogonal(-30, 30, -10, 10, -2000, 2000);
        QCOMPARE(camera.getOrthoSize(), 30.0f);
        QCOMPARE(camera.getProjectionType(), Orthographic);
        camera.setSensitivity(-1);
        camera.surroundOriginByMouseInput(QPoint(100, 0));
        QVERIFY(!fuzzyVector(camera.getEye(), QVector3D(0, 0, 500)));
    }

    // Readers used to get a slightly tilted eye, so engraving directions differed from the view.
    void readingTheEyeGivesWhatIsDrawn()
    {
        ViewCamera camera;
        // A drag of no length must leave the pose as it was to the last bit, hence the exact
        // comparisons.
        camera.surroundOriginByMouseInput(QPoint(0, 0));
        QCOMPARE(camera.getEye(), QVector3D(0, 0, 500));
        QCOMPARE(camera.getUp(), QVector3D(0, 1, 0));
        camera.surroundOriginByMouseInput(QPoint(37, -12));
        QMatrix4x4 expected;
        expected.lookAt(camera.getEye(), camera.getCenter(), camera.getUp());
        QVERIFY(qFuzzyCompare(expected, camera.getViewMatrix()));
    }

    void lockedMouseAndUnknownAxisChangeNothing()
    {
        ViewCamera camera;
        camera.setMouseLockedStatus(true);
        camera.surroundOriginByMouseInput(QPoint(50, 50));
        QCOMPARE(camera.getEye(), QVector3D(0, 0, 500));
        camera.setMouseLockedStatus(false);
        camera.surroundOriginThroughFixDirection(5, 90);
        QCOMPARE(camera.getEye(), QVector3D(0, 0, 500));
        QCOMPARE(camera.getUp(), QVector3D(0, 1, 0));
        camera.setSensitivity(0);
        camera.surroundOriginByMouseInput(QPoint(50, 50));
        QVERIFY(fuzzyVector(camera.getEye(), QVector3D(0, 0, 500)));
    }

    void fourQuarterTurnsReturnThePose_data()
    {
        QTest::addColumn<int>("axis");
        for (int axis = 0; axis <= 4; ++axis)
            QTest::addRow("axis %d", axis) << axis;
    }
    void fourQuarterTurnsReturnThePose()
    {
        QFETCH(int, axis);
        ViewCamera camera;
        // This eye lies 130 from the origin and off every coordinate axis, so a quarter turn about
        // any of those would visibly move it.
        camera.lookAt({30, 40, 120}, {0, 0, 0}, QVector3D(0, 1, 0));
        const QVector3D eye = camera.getEye();
        const QVector3D up = camera.getUp().normalized();
        for (int i = 0; i < 4; ++i)
            camera.surroundOriginThroughFixDirection(axis, 90);
        // At that distance float rounding over four turns weighs more than on the unit up vector,
        // so the eye gets ten times the tolerance.
        QVERIFY(fuzzyVector(camera.getEye(), eye, 1e-2f));
        QVERIFY(fuzzyVector(camera.getUp(), up));
    }

    // Each drag turns the view about the camera's up (horizontal moves) and right (vertical moves),
    // 1/1000 rad per pixel at the default sensitivity; the expected axes are turned here by Rodrigues'
    // formula from the pose before the drag.
    void orbitsTurnTheAxesByTheDrag()
    {
        ViewCamera camera;
        const QPoint moves[] = {{120, 3}, {-40, 250}, {7, -900}, {333, 333}, {-1000, 10}};
        for (const QPoint &m : moves) {
            const QVector3D centre = camera.getCenter();
            const QVector3D eye = camera.getEye();
            const QVector3D up = camera.getUp();
            const QVector3D f = (centre - eye).normalized();
            const QVector3D r = QVector3D::crossProduct(f, up).normalized();
            // Built from r and f, so that it is perpendicular to the view even if up is not.
            const QVector3D u = QVector3D::crossProduct(r, f);
            // The angle runs against the pixels: a move of 120 in x is -0.12 rad, one of -1000 is
            // +1 rad.
            const double yaw = -m.x() / 1000.0;
            const double pitch = -m.y() / 1000.0;
            // Rotations do not commute: the yaw comes first, and the pitch then turns about r as
            // it was before the yaw.
            const QVector3D forward = turned(turned(f, u, yaw), r, pitch);
            const QVector3D newUp = turned(turned(up, u, yaw), r, pitch);
            camera.surroundOriginByMouseInput(m);
            // 500 is the fresh camera's distance from the centre, which a drag must not change;
            // 0.05 is one part in 10000 of it.
            QVERIFY(fuzzyVector(camera.getEye(), centre - forward * 500.0f, 0.05f));
            QVERIFY(fuzzyVector(camera.getUp(), newUp));
            // The view matrix looks along the turned axis (its third row points backwards) with the
            // turned up as its second row, still perpendicular to the view.
            const QMatrix4x4 view = camera.getViewMatrix();
            QVERIFY(fuzzyVector(view.row(2).toVector3D(), -forward));
            QVERIFY(fuzzyVector(view.row(1).toVector3D(), newUp.normalized()));
            QVERIFY(qAbs(QVector3D::dotProduct(forward, camera.getUp().normalized())) < 1e-3f);
        }
    }
};

QTEST_GUILESS_MAIN(TestViewCamera)
#include "tst_viewcamera.moc"
