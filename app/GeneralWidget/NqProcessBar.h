#pragma once

#include <QDialog>

class QTimer;

// A frameless, translucent, modal spinning ring used as a busy indicator.
class NqProcessBar : public QDialog
{
    Q_OBJECT
public:
    explicit NqProcessBar(QWidget *parent = nullptr);
    double angle() const { return m_angle; }

public slots:
    void updaterRotation();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_angle = 0.0;
    QTimer *m_timer;
};
