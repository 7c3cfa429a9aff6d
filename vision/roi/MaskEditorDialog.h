#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>

#include <opencv2/core.hpp>

class QPushButton;

// Hand correction of a template mask: a left drag paints white, a right drag black, over the whole
// rectangle between the press point and the pointer; the mask is painted at its own pixel size.
class MaskEditorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MaskEditorDialog(const cv::Mat &mask, QWidget *parent = nullptr);

    cv::Mat getEditedMask() const;
    const QImage &overlay() const { return m_overlay; }

public slots:
    void onConfirm();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void paintTo(const QPoint &pos);

    cv::Mat m_mask;
    QImage m_base;
    QImage m_overlay;
    bool m_left = false;
    bool m_right = false;
    QPoint m_anchor;
    QPushButton *m_confirmBtn = nullptr;
};
