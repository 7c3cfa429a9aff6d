/*
 * Stores a painter path and repaints it unscaled, one path unit per pixel, whenever setPath
 * replaces it.
 */
#pragma once

#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QVariant>
#include <QWidget>

// Preview of one outline in y-up coordinates, origin at the lower third of the middle.
class ShxDrawWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ShxDrawWidget(QWidget *parent = nullptr)
        : QWidget(parent)
    {
    }

    void setPath(const QPainterPath &path)
    {
        m_path = path;
        update();
    }
    QPainterPath path() const { return m_path; }
    QMap<QString, QVariant> &map() { return m_map; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Qt::white);
        if (m_path.isEmpty())
            return;
        // The shift comes before the flip, so it is still measured in widget pixels downwards: a
        // 300 x 300 widget puts the origin at (150, 200), and path point (0, 10) then lands at
        // (150, 190).
        painter.translate(width() / 2, 2 * height() / 3);
        painter.scale(1, -1);
        painter.drawPath(m_path);
    }

private:
    QPainterPath m_path;
    QMap<QString, QVariant> m_map;
};
