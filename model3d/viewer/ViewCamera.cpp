/*
 * Keeps an orbiting eye, its centre and up vector, and derives the view matrix from them. Each
 * change of position ends in rebuildView, so the cached view matrix matches the stored vectors.
 * Zooming works differently: it changes the stored field of view or orthographic size but not the
 * projection matrix, so the caller has to set the projection again for a zoom to become visible.
 */
#include "ViewCamera.h"

#include <QQuaternion>
#include <QWheelEvent>

#include <cmath>

struct ViewCamera::Impl
{
    QVector3D eye{0, 0, 500};
    QVector3D center{0, 0, 0};
    QVector3D up{0, 1, 0};
    QMatrix4x4 view;
    // Identity until one of the projection setters runs, although projectionType already says
    // Orthographic.
    QMatrix4x4 projection;
    float fov = 45;
    float nearPlane = -2000;
    float farPlane = 2000;
    bool mouseLocked = false;
    float sensitivity = 0.1f;
    float orthoSize = 10;
    ProjectionType projectionType = Orthographic;

    void rebuildView()
    {
        view.setToIdentity();
        view.lookAt(eye, center, up);
    }
    // Gives the camera's unit axes: forward, right, up. For the starting position they are
    // (0,0,-1), (1,0,0) and (0,1,0). The up vector need not be perpendicular to the view, but it
    // must not be parallel to it: the cross product is then zero, and so are r and u.
    void axes(QVector3D &f, QVector3D &r, QVector3D &u) const
    {
        f = (center - eye).normalized();
        r = QVector3D::crossProduct(f, up).normalized();
        u = QVector3D::crossProduct(r, f);
    }
};

static float toDegrees(float radians)
{
    return float(double(radians * 180.0f) / M_PI);
}

ViewCamera::ViewCamera() : d(new Impl)
{
    d->rebuildView();
}

ViewCamera::~ViewCamera()
{
    delete d;
}

void ViewCamera::lookAt(const QVector3D &eye, const QVector3D &center, const QVector3D &up)
{
    d->eye = eye;
    d->center = center;
    d->up = up;
    d->rebuildView();
}

// Uses the stored field of view, so this is the call to repeat after setFOV or a wheel step.
void ViewCamera::setPerspective(float aspect, float nearPlane, float farPlane)
{
    d->projection.setToIdentity();
    d->projection.perspective(d->fov, aspect, nearPlane, farPlane);
    d->projectionType = Perspective;
}

void ViewCamera::setPerspective(float left, float right, float bottom, float top, float nearPlane, float farPlane)
{
    d->projection.setToIdentity();
    d->projection.frustum(left, right, bottom, top, nearPlane, farPlane);
    d->projectionType = Perspective;
}

void ViewCamera::setOrthogonal(float left, float right, float bottom, float top, float nearPlane, float farPlane)
{
    d->projection.setToIdentity();
    d->projection.ortho(left, right, bottom, top, nearPlane, farPlane);
    d->projectionType = Orthographic;
    // Overwrites any size set before with the larger half extent: a box from -20 to 20 by -10 to
    // 10 gives 20.
    d->orthoSize = std::max((right - left) / 2, (top - bottom) / 2);
}

void ViewCamera::setFOV(float fov)
{
    // Values outside the open range are dropped silently and the former one stays.
    if (fov > 0 && fov < 180)
        d->fov = fov;
}

float ViewCamera::getFOV() const
{
    return d->fov;
}

void ViewCamera::setSensitivity(float sensitivity)
{
    if (sensitivity >= 0)
        d->sensitivity = sensitivity;
}

void ViewCamera::setMouseLockedStatus(bool locked)
{
    d->mouseLocked = locked;
}

void ViewCamera::setOrthoSize(float size)
{
    if (size > 0)
        d->orthoSize = size;
}

float ViewCamera::getOrthoSize() const
{
    return d->orthoSize;
}

void ViewCamera::surroundOriginByMouseInput(const QPoint &delta)
{
    if (d->mouseLocked)
        return;
    QVector3D f, r, u;
    d->axes(f, r, u);
    // With the default sensitivity, 100 pixels make 100 * 0.1 * 0.01 = 0.1 radian, about 5.73
    // degrees. The minus sign makes the scene follow the mouse: a drag to the right moves the eye
    // from (0,0,500) to about (-49.9,0,497.5).
    const float yaw = toDegrees(float(-delta.x()) * d->sensitivity * 0.01f);
    const float pitch = toDegrees(float(-delta.y()) * d->sensitivity * 0.01f);
    // The right-hand factor acts first, so yaw comes before pitch.
    const QQuaternion q = QQuaternion::fromAxisAndAngle(r, pitch) * QQuaternion::fromAxisAndAngle(u, yaw);
    const float distance = (d->eye - d->center).length();
    d->eye = d->center - q.rotatedVector(f) * distance;
    // Turning up along with the eye keeps the two from becoming parallel when the orbit passes
    // over a pole.
    d->up = q.rotatedVector(d->up);
    d->rebuildView();
}

// The angle is in degrees and the mouse lock is not consulted. A turn about FixView leaves the eye
// in place and just rolls the up vector; an unknown direction changes nothing.
void ViewCamera::surroundOriginThroughFixDirection(int direction, float angle)
{
    QVector3D f, r, u;
    d->axes(f, r, u);
    QVector3D axis;
    switch (direction) {
    case FixUp: axis = u; break;
    case FixRight: axis = r; break;
    case FixView: axis = f; break;
    case FixUpPlusRight: axis = (r + u).normalized(); break;
    case FixUpMinusRight: axis = (u - r).normalized(); break;
    default: return;
    }
    const QQuaternion q = QQuaternion::fromAxisAndAngle(axis, angle);
    d->eye = d->center + q.rotatedVector(d->eye - d->center);
    d->up = q.rotatedVector(d->up).normalized();
    d->rebuildView();
}

void ViewCamera::wheelEvent(QWheelEvent *event)
{
    if (event)
        wheelStep(event->angleDelta().y());
}

// Only the sign of the wheel turn counts; zero zooms out.
void ViewCamera::wheelStep(int angleDelta)
{
    if (d->projectionType == Perspective) {
        // The step follows a bell-shaped curve around 90 degrees. At 45, t is about 20.1 and the
        // step about 4.7, so zooming in gives about 40.3; at 90 the step is 50. The clamp keeps
        // the result inside the range setFOV accepts.
        const float t = std::exp((d->fov - 90.0f) / -15.0f);
        const float s = 1.0f / (1.0f + t) - 0.5f;
        const float step = (0.5f - std::fabs(s)) * 100.0f;
        const float fov = angleDelta > 0 ? d->fov - step : d->fov + step;
        d->fov = std::clamp(fov, 0.01f, 179.9f);
    } else {
        // Ten percent per step: 10 becomes 9 or 11, never less than 0.1.
        d->orthoSize = std::max(angleDelta > 0 ? d->orthoSize * 0.9f : d->orthoSize * 1.1f, 0.1f);
    }
}

// Eye and up are returned as stored, so what callers read is exactly what is drawn.
QVector3D ViewCamera::getEye() const
{
    return d->eye;
}

QVector3D ViewCamera::getCenter() const
{
    return d->center;
}

QVector3D ViewCamera::getUp() const
{
    return d->up;
}

QMatrix4x4 ViewCamera::getViewMatrix() const
{
    return d->view;
}

QMatrix4x4 ViewCamera::getProjectionMatrix() const
{
    return d->projection;
}

float ViewCamera::getNearPlaneDistance() const
{
    return d->nearPlane;
}

float ViewCamera::getFarPlaneDistance() const
{
    return d->farPlane;
}

ProjectionType ViewCamera::getProjectionType() const
{
    return d->projectionType;
}
