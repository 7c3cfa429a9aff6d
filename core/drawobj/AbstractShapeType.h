#pragma once

#include "drawobj/SizeHandleRect.h"

#include <QBrush>
#include <QGraphicsItem>
#include <QList>
#include <QPen>
#include <QRectF>
#include <QString>

class QGraphicsView;
class QXmlStreamReader;
class QXmlStreamWriter;

// The shape interface shared by single shapes (over QGraphicsItem) and groups (over QGraphicsItemGroup).
template<typename BaseType>
class AbstractShapeType : public BaseType
{
public:
    explicit AbstractShapeType(QGraphicsItem *parent = nullptr) : BaseType(parent)
    {
        m_pen = QPen(Qt::NoPen);
        m_brush = QBrush(QColor(32, 32, 32));
    }
    ~AbstractShapeType() override = default;

    virtual QString displayName() const { return QStringLiteral("AbstractType"); }
    virtual void control(int dir, const QPointF &delta)
    {
        Q_UNUSED(dir);
        Q_UNUSED(delta);
    }
    virtual void stretch(int handle, double sx, double sy, const QPointF &origin)
    {
        Q_UNUSED(handle);
        Q_UNUSED(sx);
        Q_UNUSED(sy);
        Q_UNUSED(origin);
    }
    virtual QRectF rect() const { return m_localRect; }
    virtual void updateCoordinate(bool force = false) { Q_UNUSED(force); }
    virtual void move(const QPointF &point) { Q_UNUSED(point); }
    virtual QGraphicsItem *duplicate() const { return nullptr; }
    virtual int handleCount() const { return int(m_handles.size()); }
    virtual bool loadFromXml(QXmlStreamReader *xml) = 0;
    virtual bool saveToXml(QXmlStreamWriter *xml) = 0;
    virtual int collidesWithHandle(const QPointF &point, QGraphicsView *view = nullptr) const
    {
        Q_UNUSED(point);
        Q_UNUSED(view);
        return 0;
    }
    virtual QString getFilePath() const { return QString(); }
    virtual void updateText() {}
    virtual void updateByTextRule() {}
    virtual void genItemByParam() {}
    virtual void updateArrayList() {}
    virtual void updateTimeOnly() {}
    virtual void updateCustomIN() {}
    virtual void serialCurtimeClear(int value) { Q_UNUSED(value); }

    // Scans from the end so that a later handle with the same number wins.
    virtual QPointF handlePos(int handle) const
    {
        for (auto it = m_handles.crbegin(); it != m_handles.crend(); ++it) {
            if ((*it)->dir() == handle)
                return (*it)->pos();
        }
        return QPointF();
    }

    // Fixed point of a stretch by the given handle.
    virtual QPointF opposite(int handle) const
    {
        switch (handle) {
        case 1: return handlePos(5);
        case 2: return handlePos(6);
        case 3: return handlePos(7);
        case 4: return handlePos(9);
        case 5: return handlePos(1);
        case 6: return handlePos(2);
        case 7: return handlePos(3);
        case 9: return handlePos(4);
        case -1: return (handlePos(9) + handlePos(4)) / 2.0;
        default: return QPointF();
        }
    }
    virtual void updatehandles() {}

    const QList<SizeHandleRect *> &handles() const { return m_handles; }
    bool isResizing() const { return m_isResizing; }
    void setResizing(bool on) { m_isResizing = on; }
    QPen pen() const { return m_pen; }
    void setPen(const QPen &pen) { m_pen = pen; }
    QBrush brush() const { return m_brush; }
    void setBrush(const QBrush &brush) { m_brush = brush; }

protected:
    QBrush m_brush;
    QPen m_pen;
    // The handles are child items and die with the shape; the list only refers to them.
    QList<SizeHandleRect *> m_handles;
    QRectF m_localRect;
    double m_width = 0;
    double m_height = 0;
    bool m_isResizing = false;
};
