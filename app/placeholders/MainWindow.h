#pragma once

#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QString>
#include <QWidget>
#include <vector>

// Window of the vision library: camera, calibration and matching pages.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);

    void SetFieldMirrorSize(int size);
    void SetPhysicalLength(double length);
    // What the calibration patterns last reported.
    int fieldMirrorSize() const { return m_fieldMirrorSize; }
    double physicalLength() const { return m_physicalLength; }
    void applyViewOffset(double dx, double dy, double scale);
    void updateCameraExposure(int value);

signals:
    void SendRNinePoints(int source, int power, int speed);
    void SendRect(int source, int value);
    void SendR81Points();
    void SendText();
    void SendTestRect(int size, bool on);
    void TestGrid(int fieldSize, int type);
    void SendStandardRect(QPainterPath path);
    void SendCorrectImg(QImage image);
    void SendResultImg(QImage image);
    void SendEnabledSignal();
    void windowHidden();
    void sendFinishVisCor(bool done);
    void sendDirectionCoefficient(std::vector<double> x, std::vector<double> y);
    void sendClearParams();
    void sendParams(std::vector<double> x, std::vector<double> y);

public slots:
    void updateCameraParams();

private:
    int m_fieldMirrorSize = 0;
    double m_physicalLength = 0.0;
};
