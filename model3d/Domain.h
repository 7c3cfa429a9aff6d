#pragma once

// The viewer window through which the application reaches the 3D library.

#include "VoxtraExport.h"

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPointF>
#include <QVector3D>

#include <functional>
#include <memory>

struct VOXTRA_EXPORT engraveParams
{
    float slicingStride = 0.01f;
    float uniformScaleCoefficient = 1.0f;
    float ditherCoefficient = 1.0f;
    float mergeCoefficient = 0.001f;
    float untexturedDensity = 3238.67f;
    qint32 untexturedThickeningLayers = 1;
    float texturedDensity = 4488.21f;
    float texturedSparseness = 738.458f;
    float densityThreshold = 19.45f;
};

struct ReliefReconstructParams;
struct extractionParams;
class Ui_Domain;
class IModelFileLoader;

class VOXTRA_EXPORT Domain : public QMainWindow
{
    Q_OBJECT
public:
    explicit Domain(QWidget *parent = nullptr);
    ~Domain() override;

    // Starts reading the file on the pool and returns at once: false when nothing was started (an
    // empty path, or another file still being read). modelOpened follows on this thread; a file
    // that cannot be read has been reported by then and the model shown stays.
    bool open3DFile(const QString &path);
    void rotateXYZ(float x, float y, float z);
    void translateXYZ(float x, float y, float z);
    void uniformScale(float s);
    void setFront();
    void setBack();
    void setLeft();
    void setRight();
    void setTop();
    void setBottom();
    void negativeXRotation();
    void positiveXRotation();
    void negativeYRotation();
    void positiveYRotation();
    void negativeZRotation();
    void positiveZRotation();
    QVector3D getModelSize(float s) const;
    void setCrystalSize(float x, float y, float z);
    QVector3D getCrystalSize() const;
    void setCrystalVisibility(bool visible);
    void snapShot(const QString &path, int width, int height);
    // The picture snapShot would save, upright, left in memory (the caller encodes it where it
    // likes); null for an empty size or without a model.
    QImage snapShotImage(int width, int height);
    // The same without waiting for the drawing, which goes on while this thread runs its events:
    // done gets the picture (null when refused) later on this thread, unless context is gone.
    void snapShotImageAsync(int width, int height, QObject *context, std::function<void(const QImage &)> done);
    void stopExecutingAlgo();
    void engrave(const engraveParams &params);
    void engrave(const ReliefReconstructParams &params);
    void emboss();
    void undoEmboss();

    void initUI();
    void initModelWidget();
    void initConnections();
    void refreshUI();
    void resetProgressBar();
    void updateCurrentFileLabel(const QString &path);

    // The record an engraving request hands to the algorithms (empty model before an open).
    extractionParams buildExtractionParams(const engraveParams &params) const;

signals:
    void sendAllContours(const QList<QList<QList<QPointF>>> &all_contours, float stride, const QList<float> &spaces);
    void sendAlgoProgress(int value);
    // The end of a read that open3DFile or the open action started: ok when the model is shown.
    void modelOpened(const QString &path, bool ok);

public slots:
    void on_actionOpenFile_triggered();
    void on_actionSaveAs_triggered();
    void on_actionRadialGrayScaleConvertion_triggered();
    void on_actionGlobalGrayScaleConvertion_triggered();
    void on_actionGrayScaleConvertionCancel_triggered();
    void on_actionPureColorSetting_triggered();
    void on_actionCancelPureColor_triggered();
    void on_actionViewPortMatched_triggered();
    void on_actionViewPortFilled_triggered();
    void on_actionPreview_triggered();
    void on_actionModelScaling_triggered();
    void on_actionContoursExtraction_triggered();
    void on_universalProgressBarValueChanged(const QString &algo_name, int value);
    void on_actionShowOBBFrame_triggered();

private:
    bool loadModel(const QString &path);

    struct Private;
    std::unique_ptr<Private> d;
    Ui_Domain *ui = nullptr;
};
