#pragma once

#include "drawobj/GraphicsBaseShape.h"

#include <QImage>
#include <QPainterPath>
#include <QString>

// What the two picture shapes (the bitmap and the colour picture) share: the picture as read, as
// worked on and as shown, the file it came from and the folder a project's files were unpacked
// into, their resize and rotate previews, and the state a copy takes over.
class GraphicsPictureShape : public GraphicsBaseShape
{
    Q_OBJECT
public:
    GraphicsPictureShape(int kind, const QRect &rect, QGraphicsItem *parent);

    QString getFilePath() const override { return m_imgPath; }
    // Folder of a project's unpacked files; empty: the application's "temp" folder.
    void setSourceFolder(const QString &folder)
    {
        SceneStructure::beforeChange();
        m_sourceFolder = folder;
    }
    QImage image() const { return m_image; }
    QImage loadedImage() const { return m_loadedImage; }
    QImage showImage() const { return m_showImage; }
    // Why the last read of its file gave no picture, for the operator; empty when it gave one or
    // was not tried.
    QString readProblem() const { return m_readProblem; }
    // The picture's outline becomes these polygons.
    void genNewItem(const QPolygonF &polygon) { genNewItem(QList<QPolygonF>{polygon}); }
    virtual void genNewItem(const QList<QPolygonF> &polygons) = 0;

protected:
    static QPainterPath pathOf(const QList<QPolygonF> &polygons);
    // Points the file path at the picture's name in the unpacked folder; false (with a log line
    // from source) when the path names no file.
    bool pointIntoSourceFolder(const char *source);
    // The resize and rotate previews in the last layer colour, else the selection frame.
    void paintPreview(QPainter *painter, const QStyleOptionGraphicsItem *option);
    // Geometry, fill record, pictures, file, folder, mark parameters and layer. The fill entries,
    // the shown picture, the copy's own fields and its regeneration are the caller's.
    void copyPictureStateTo(GraphicsPictureShape *copy) const;

    QImage m_image;
    QImage m_loadedImage;
    QImage m_showImage;
    QString m_imgPath;
    QString m_sourceFolder;
    QString m_readProblem; // why the last read of the file gave no picture, for the operator
};
