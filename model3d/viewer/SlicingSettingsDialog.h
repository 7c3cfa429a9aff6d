/*
 * Carries one set of extraction settings from a modal-style form to its listeners:
 * SlicingSettingsDialog exposes the typed values through getters and hands out a whole
 * SlicingSetting by value through slicingSettingsConfirmed.
 */
#pragma once

#include <QDialog>
#include <QMetaType>
#include <QVector3D>

// One confirmed set of extraction settings; the last five members have no field and keep their defaults.
struct SlicingSetting
{
    QVector3D planeNormal{0, 0, 0};
    float slicingStride = 0.001f;
    float ditherCoefficient = 0.01f;
    float mergeCoefficient = 0.001f;
    float uniformScaleCoefficient = 1.0f;
    float untexturedDensity = 3238.67f;
    qint32 untexturedThickeningLayers = 1;
    float texturedDensity = 4488.21f;
    float texturedSparseness = 738.458f;
    float densityThreshold = 19.45f;
};
// Lets a SlicingSetting be stored in a QVariant, which signal recording and queued delivery depend
// on; it needs the complete struct and global scope.
Q_DECLARE_METATYPE(SlicingSetting)

class Ui_SlicingSettingsDialog;
class QRegularExpressionValidator;

class SlicingSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SlicingSettingsDialog(QWidget *parent = nullptr);
    ~SlicingSettingsDialog() override;

    void setPlaneNormal(const QVector3D &normal);
    float getNormX() const;
    float getNormY() const;
    float getNormZ() const;
    float slicingStride() const;
    float ditherCoefficient() const;
    float mergeCoefficient() const;
    float uniformScaleCoefficient() const;

signals:
    void slicingSettingsConfirmed(SlicingSetting slice_setting);

public slots:
    // The on_object_signal spelling is what Qt's connect-by-name matches, so renaming either part
    // can silently cut the connection.
    void on_settingConfirmed_accepted();
    void on_settingConfirmed_rejected();

private:
    void iniUI();

    // Forward-declared above, so it can be deleted only where the full form class is visible.
    Ui_SlicingSettingsDialog *ui;
    QRegularExpressionValidator *signedValidator = nullptr;
    QRegularExpressionValidator *nonNegativeValidator = nullptr;
};
