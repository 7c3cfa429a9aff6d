#pragma once

#include <QImage>
#include <QPainterPath>
#include <QPointer>
#include <QString>
#include <QTransform>
#include <QUndoCommand>

class GraphicsImgShape;

// Crop of a bitmap by a path, in the picture's pixels. Redo crops (the first redo finds the crop
// already made by the editing module), undo puts back the pictures, the file, the crop path and the
// frame transform the shape had.
class CropImageCommand : public QUndoCommand
{
public:
    CropImageCommand(GraphicsImgShape *shape, const QPainterPath &path, const QImage &noBorder, const QImage &image,
                     const QImage &show, const QImage &loaded, const QString &file, const QPainterPath &crop,
                     const QTransform &frame, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    QPointer<GraphicsImgShape> m_shape;
    QPainterPath m_path;
    QImage m_noBorder;
    QImage m_image;
    QImage m_show;
    QImage m_loaded;
    QString m_file;
    QPainterPath m_crop;
    QTransform m_frame;
    bool m_done = true;
};
