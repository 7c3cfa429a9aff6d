#pragma once

#include <QPoint>
#include <QWidget>

#include "OkulonExport.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// The galvo orientation switches (swap X and Y, reverse X, reverse Y) and the 3×3 test mark that
// shows whether they are right. The correction runs read the switches; the application sets them.
class OKULON_EXPORT MirrorParamWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MirrorParamWidget(QWidget *parent = nullptr);

    // Sets the three boxes without emitting sendXY, sendX or sendY.
    Q_INVOKABLE void setMirrorParams(bool xy, bool x, bool y);
    void setDisplayImg();
    bool isXYChange() const;
    // (X, Y), each -1 when that axis is reversed, else +1.
    QPoint GetMirrorRotationDirection() const;

signals:
    void sendMarkTestImg(int size);
    void sendXY(bool checked);
    void sendX(bool checked);
    void sendY(bool checked);

public slots:
    void on_MarkTestBtn_clicked();
    void on_OKBtn_clicked();
    void on_checkBox_XY_stateChanged(int state);
    void on_checkBox_X_stateChanged(int state);
    void on_checkBox_Y_stateChanged(int state);

private:
    QCheckBox *m_xy = nullptr;
    QCheckBox *m_x = nullptr;
    QCheckBox *m_y = nullptr;
    QLabel *m_picture = nullptr;
    QLineEdit *m_size = nullptr;
};
