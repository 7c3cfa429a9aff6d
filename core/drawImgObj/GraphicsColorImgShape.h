#pragma once

#include "drawImgObj/GraphicsPictureShape.h"
#include "drawImgObj/ImageElementXml.h"
#include "image/ExtractOutlineFromColor.h"

#include <QImage>
#include <QList>
#include <QMutex>
#include <QPolygonF>

// A colour picture on the canvas (kind 20), split on request into colour regions that are kept,
// drawn and saved with it. The regions stay in picture pixels; the shape's transform is applied
// only when they are handed out or drawn. allContours and simulateImageProcess may be called from
// a worker: they work on a copy of the picture published by the shape's thread, and anything
// they change on the shape is stored under a lock or posted back to that thread.
class GraphicsColorImgShape : public GraphicsPictureShape
{
    Q_OBJECT
public:
    using Groups = ExtractOutlineFromColor::Groups;

    GraphicsColorImgShape(const QString &path, bool load, QGraphicsItem *parent = nullptr);
    ~GraphicsColorImgShape() override;

    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    QGraphicsItem *duplicate() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void genItemByParam() override;
    void refreshItem() override;

    // Geometry from the picture: one picture pixel is one scene unit before any transform.
    void enableBorder();
    // The display picture: the working picture through the shape's transform, fast; repaints.
    QImage simulateImageProcess();
    // The same, smooth; no repaint.
    QImage getScaleImg();
    QImage ImageProcess() { return getScaleImg(); }
    // The stored regions (extracted anew from the working picture when recompute is set), every
    // point mapped into the pixels of the transformed picture.
    Groups allContours(bool recompute);
    using GraphicsPictureShape::genNewItem;
    void genNewItem(const QList<QPolygonF> &polygons) override;
    // Re-reads the picture from the folder the project was unpacked into.
    void setFilePTextParam();

    QList<int> colorNumbers() const;
    void setColorNumbers(const QList<int> &numbers);
    // Colour distance the stored numbers were assigned with: they index the regions it merged.
    double colorBlend() const;
    void setColorBlend(double blend);
    // The regions as stored, in picture pixels.
    Groups contourGroups() const;
    void setContourGroups(const Groups &groups);


    void writeBaseAttributes(QXmlStreamWriter *xml);
    void readBaseAttributes(QXmlStreamReader *xml);

    // Reads a picture within the library's decode limit, indexed colours as 32-bit RGB and
    // transparency composited on white; null (with log lines) when it cannot.
    static QImage readPicture(const QString &path, QString *problem = nullptr);

private:
    void publishWorkCopy();
    // The published work copy through its transform, stored as the display picture.
    QImage showWorkCopy(Qt::TransformationMode mode, bool repaint);
    void storeShowImage(const QImage &image, const QTransform &made, bool repaint);
    void setShowImage(const QImage &image, const QTransform &made);
    QPointF toItem(const QPointF &pixel) const;
    bool readParam(QXmlStreamReader *xml);

    // Guards the regions, the colour numbers and the copy of the picture and transform that
    // workers read.
    mutable QMutex m_lock;
    Groups m_contourGroups;
    ImageElementXml::StoredGroups m_heldContours; // as read, past the open's budget: saved as they came
    QList<int> m_colorNumbers;
    double m_colorBlend = 4.0;
    QTransform m_showTransform; // the transform m_showImage was made with
    QImage m_workImage;
    QTransform m_workTransform;
    quint64 m_groupsVersion = 0;

    // Regions mapped into item coordinates; rebuilt when the regions or the transform change.
    mutable QList<QList<QPolygonF>> m_paintGroups;
    mutable quint64 m_paintVersion = ~quint64(0);
    mutable QTransform m_paintTransform;
    mutable QRectF m_paintFrame;
};
