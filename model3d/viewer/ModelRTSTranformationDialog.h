#pragma once

#include <QDialog>

class Ui_ModelRTSTranformationDialog;
class QDoubleSpinBox;

// Live editor of the model's placement. It never sends absolute values: rotations and
// translations go out as differences from the last values, scales as ratios to them.
class ModelRTSTranformationDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ModelRTSTranformationDialog(QWidget *parent = nullptr);
    ~ModelRTSTranformationDialog() override;

    void setRotation(float x, float y, float z);
    void setTranslation(float x, float y, float z);
    void setScaling(float x, float y, float z);
    void setSize(float x, float y, float z);

signals:
    void rotateChanged(float x, float y, float z);
    void translateChanged(float x, float y, float z);
    void scaleChanged(float x, float y, float z);
    void requestModelInfo(float x_scale, float y_scale, float z_scale);

public slots:
    void onRotateChanged();
    void onTranslateChanged();
    void onScaleChanged();

private:
    void iniUI();
    void iniConnections();
    void setupRotateSpinBox(QDoubleSpinBox *box);
    void setupTranslateSpinBox(QDoubleSpinBox *box);
    void setupScaleSpinBox(QDoubleSpinBox *box);

    Ui_ModelRTSTranformationDialog *ui;
    double lastRotation[3] = {0, 0, 0};
    double lastTranslation[3] = {0, 0, 0};
    double lastScale[3] = {1, 1, 1};
};
