#pragma once

#include "ModelFileLoader.h"
#include "ViewCamera.h"

#include <QOpenGLDebugMessage>
#include <QOpenGLWidget>

#include <functional>
#include <memory>

// Poses the node tree at a time in ticks (tracks parallel to the nodes, null for none) and writes
// global transform × offset into the palette at each node's bone id.
void updateSceneAnimation(float time, QList<BoneInfoNode> &nodes, const QList<const BoneAnimationTrack *> &tracks,
                          QList<QMatrix4x4> &palette);

enum GrayScaleRange_em { GrayScale8Bit = 0, GrayScale16Bit = 1 };

// The OpenGL view of a loaded model: materials, lights, colour modes, the crystal frame, fitting
// and offscreen snapshots. Repaints on demand; only an animated model or a drag keeps it drawing.
class ModelDisplayer : public QOpenGLWidget
{
    Q_OBJECT
public:
    ModelDisplayer(std::shared_ptr<IModelFileLoader> loader, std::shared_ptr<ViewCamera> camera);
    ~ModelDisplayer() override;

    void applyRadialGrayscaleValues(GrayScaleRange_em range);
    void applyGlobalGrayscaleValues(GrayScaleRange_em range);
    void cancelGrayscaleConvertion();
    void cancelPureColorConvertion();
    void setModelViewPortMatched();
    void setModelViewPortFilled(int width, int height, ProjectionType type);
    bool saveFramebufferToImage(const QString &path, const QString &format, int width, int height);
    // The same offscreen render, upright, without writing it anywhere; null when refused.
    QImage renderFramebufferImage(int width, int height);
    // The same without waiting for the drawing: done gets the picture (null when refused) later,
    // on this thread, which stays free while the GPU draws. Nothing is called once the view is gone.
    void renderFramebufferImageAsync(int width, int height, std::function<void(const QImage &)> done);

    // Whether the last initialisation got its OpenGL functions and both programs.
    bool isReady() const;
    // Positive near and far planes that hold the model's bounding sphere for perspective views.
    std::pair<float, float> perspectivePlanes() const;

public slots:
    void setPureColor(const QVector3D &pure_color);
    void showProcessedPointCloud(const QList<QList<Vertex>> &pointCloud);
    void rotateModel(float rotate_x, float rotate_y, float rotate_z);
    void translateModel(float translate_x, float translate_y, float translate_z);
    void scaleModel(float scale_x, float scale_y, float scale_z);
    QVector3D getModelSize(float a, float b, float c) const;
    void setObbVisible(bool visible);
    void setObbSize(float size_x, float size_y, float size_z);
    QVector3D getObbSize() const;
    void handleLoggedMessage(const QOpenGLDebugMessage &message);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    struct PendingRender;
    QImage renderImage(const char *caller, int width, int height);
    bool beginRender(const char *caller, int width, int height, PendingRender &pending);
    QImage finishRender(PendingRender &pending);
    struct Impl;
    Impl *d;
};
