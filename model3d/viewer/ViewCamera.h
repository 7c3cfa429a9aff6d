/*
 * Declares an orbit camera whose state sits behind a private pointer. Callers set a position and a
 * projection, feed in drags, fixed turns or wheel steps, and read the matrices back.
 */
#pragma once

#include <QMatrix4x4>
#include <QPoint>
#include <QVector3D>

class QWheelEvent;
class QMouseEvent;

enum ProjectionType { Orthographic = 0, Perspective = 1 };

// Axis a fixed turn goes about: the camera's up, right, viewing axis, or one of two diagonals.
enum FixDirection { FixUp = 0, FixRight = 1, FixView = 2, FixUpPlusRight = 3, FixUpMinusRight = 4 };

// Orbit camera around a centre, shared by the display, the direction selector and the window.
class ViewCamera
{
public:
    ViewCamera();
    ~ViewCamera();
    // The camera owns d through a raw pointer, so a copy would lead to a double delete.
    ViewCamera(const ViewCamera &) = delete;
    ViewCamera &operator=(const ViewCamera &) = delete;

    void lookAt(const QVector3D &eye, const QVector3D &center, const QVector3D &up);
    // Takes its opening angle from setFOV, while the overload below fixes it by the frustum's
    // edges.
    void setPerspective(float aspect, float nearPlane, float farPlane);
    void setPerspective(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    void setOrthogonal(float left, float right, float bottom, float top, float nearPlane, float farPlane);
    void setFOV(float fov);
    float getFOV() const;
    void setSensitivity(float sensitivity);
    void setMouseLockedStatus(bool locked);
    // Stores the size without touching the projection; setOrthogonal replaces it.
    void setOrthoSize(float size);
    float getOrthoSize() const;

    void surroundOriginByMouseInput(const QPoint &delta);
    // Takes a FixDirection value as int and an angle in degrees.
    void surroundOriginThroughFixDirection(int direction, float angle);
    void wheelEvent(QWheelEvent *event);
    void wheelStep(int angleDelta);
    // The three mouse handlers do nothing; turning goes through surroundOriginByMouseInput.
    void mousePressEvent(QMouseEvent *) {}
    void mouseMoveEvent(QMouseEvent *) {}
    void mouseReleaseEvent(QMouseEvent *) {}

    QVector3D getEye() const;
    QVector3D getCenter() const;
    QVector3D getUp() const;
    QMatrix4x4 getViewMatrix() const;
    QMatrix4x4 getProjectionMatrix() const;
    float getNearPlaneDistance() const;
    float getFarPlaneDistance() const;
    ProjectionType getProjectionType() const;

private:
    struct Impl;
    Impl *d;
};
