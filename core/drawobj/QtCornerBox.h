#pragma once

#include <QWidget>

// Square where the two rulers of the canvas view meet.
class QtCornerBox : public QWidget
{
    Q_OBJECT
public:
    explicit QtCornerBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
