/*
 * Edits a mask by painting filled rectangles with the mouse. The constructor makes an 8-bit copy
 * and a black and white overlay of equal size; the mouse handlers keep the held buttons and the
 * press point, and paintTo writes each rectangle into both pictures. The overlay is what is drawn,
 * the mask is what getEditedMask returns, so the two must be changed together.
 */
#include "MaskEditorDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include <opencv2/imgproc.hpp>

MaskEditorDialog::MaskEditorDialog(const cv::Mat &mask, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("手动修正掩码（左键拖拽添加（白色）- 右键拖拽擦除（黑色））"));
    setMinimumSize(400, 400);

    // Only 8-bit single-channel masks are edited; other pictures are reduced to one so that painting
    // writes the values training reads.
    if (!mask.empty()) {
        cv::Mat m = mask;
        if (m.depth() != CV_8U)
            m.convertTo(m, CV_8U, m.depth() == CV_16U ? 1.0 / 257.0 : 1.0);
        if (m.channels() == 3)
            cv::cvtColor(m, m, cv::COLOR_BGR2GRAY);
        else if (m.channels() == 4)
            cv::cvtColor(m, m, cv::COLOR_BGRA2GRAY);
        else if (m.channels() != 1)
            cv::extractChannel(m, m, 0);
        m_mask = m.clone();
        // The row step is passed because QImage otherwise expects rows padded to four bytes: a
        // mask 101 wide has a step of 101, not 104. copy() gives the image its own pixels.
        m_base = QImage(m_mask.data, m_mask.cols, m_mask.rows, int(m_mask.step), QImage::Format_Grayscale8).copy();
    }

    m_overlay = QImage(m_base.size(), QImage::Format_ARGB32);
    m_overlay.fill(QColor(0, 0, 0, 255));
    for (int y = 0; y < m_base.height(); ++y) {
        const uchar *row = m_base.constScanLine(y);
        auto *out = reinterpret_cast<QRgb *>(m_overlay.scanLine(y));
        for (int x = 0; x < m_base.width(); ++x) {
            // Only the display is split at 128: grey values stay in m_mask until they are painted
            // over.
            if (row[x] > 128)
                out[x] = qRgba(255, 255, 255, 255);
        }
    }
    setMouseTracking(true);

    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("左键拖拽添加（白色）\n右键拖拽擦除（黑色）"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    auto *grid = new QGridLayout;
    m_confirmBtn = new QPushButton(tr("确定"), this);
    m_confirmBtn->setMinimumHeight(25);
    m_confirmBtn->setStyleSheet(QStringLiteral(
        "QPushButton{border: 0px solid gray;border-radius: 3px 3px 3px3px;background-color: #158cc5;color: #ffffff;}"
        "QPushButton:hover{border: 0px solid gray;border-radius: 3px 3px 3px3px;background-color:#02b5ec;color: "
        "#ffffff;}QPushButton:pressed{border: 0px solid gray;border-radius: 3px 3px "
        "3px3px;background-color: #106c96;color: #ffffff;}"));
    grid->addWidget(m_confirmBtn, 0, 0);
    layout->addLayout(grid);
    connect(m_confirmBtn, &QPushButton::clicked, this, &MaskEditorDialog::onConfirm);
    // Replaces the minimum size set above. The width is the mask's, and the overlay is drawn at
    // (0, 0) unscaled, so a mouse position is directly a mask pixel.
    setFixedSize(m_base.width(), m_base.height() + label->height() + m_confirmBtn->height() + 20);
}

// Strokes reach m_mask at once, so a rejected dialog returns them too; callers must look at the
// dialog's result.
cv::Mat MaskEditorDialog::getEditedMask() const
{
    return m_mask.clone();
}

void MaskEditorDialog::onConfirm()
{
    done(QDialog::Accepted);
}

void MaskEditorDialog::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_overlay);
}

void MaskEditorDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        m_right = true;
    else if (event->button() == Qt::LeftButton)
        m_left = true;
    else
        return;
    m_anchor = event->position().toPoint();
    // A click without a drag paints the single pixel under the pointer.
    paintTo(m_anchor);
}

void MaskEditorDialog::mouseMoveEvent(QMouseEvent *event)
{
    // Each move paints for good: dragging out to 50 and back to 20 leaves everything up to 50
    // painted.
    paintTo(event->position().toPoint());
}

void MaskEditorDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        m_right = false;
    else if (event->button() == Qt::LeftButton)
        m_left = false;
}

void MaskEditorDialog::paintTo(const QPoint &pos)
{
    if ((!m_left && !m_right) || m_mask.empty())
        return;
    // Both corners included (QRect::normalized would shrink a rectangle drawn backwards).
    const QRect drag(QPoint(std::min(m_anchor.x(), pos.x()), std::min(m_anchor.y(), pos.y())),
                     QPoint(std::max(m_anchor.x(), pos.x()), std::max(m_anchor.y(), pos.y())));
    // The pointer can leave the picture during a drag; clipping keeps the row and column writes
    // inside both buffers.
    const QRect area = drag.intersected(QRect(0, 0, m_overlay.width(), m_overlay.height()));
    if (area.isEmpty())
        return;
    // With both buttons held, the left one wins.
    const uchar value = m_left ? 255 : 0;
    const QRgb colour = m_left ? qRgba(255, 255, 255, 255) : qRgba(0, 0, 0, 255);
    // QRect's bottom and right are the last pixels inside, hence <=.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(m_overlay.scanLine(y));
        uchar *maskRow = m_mask.ptr<uchar>(y);
        for (int x = area.left(); x <= area.right(); ++x) {
            maskRow[x] = value;
            out[x] = colour;
        }
    }
    update();
}
