/*
 * Redo and undo work by different means: redo cuts again by the stored path, while undo hands back
 * stored copies of everything the crop replaced. Both then run simulateImageProcess on the shape,
 * and both do nothing once the shape is deleted.
 */
#include "commands/CropImageCommand.h"

#include "drawImgObj/GraphicsImgShape.h"

#include <QDebug>

CropImageCommand::CropImageCommand(GraphicsImgShape *shape, const QPainterPath &path, const QImage &noBorder,
                                   const QImage &image, const QImage &show, const QImage &loaded,
                                   const QString &file, const QPainterPath &crop, const QTransform &frame,
                                   QUndoCommand *parent)
    : QUndoCommand(QObject::tr("裁剪"), parent), m_shape(shape), m_path(path), m_noBorder(noBorder), m_image(image),
      m_show(show), m_loaded(loaded), m_file(file), m_crop(crop), m_frame(frame)
{
}

void CropImageCommand::redo()
{
    // QUndoStack::push calls redo at once; the exchange swallows that call and clears m_done, so
    // the next redo, after an undo, really cuts.
    if (std::exchange(m_done, false) || !m_shape)
        return;
    bool ok = false;
    // The shape is as it was before the crop, so the same path cuts the same picture again.
    if (!m_shape->cropImage(m_path, ok, false))
        qWarning() << "commands.cpp/CropImageCommand.cpp redo: the crop could not be made again";
    m_shape->simulateImageProcess();
}

void CropImageCommand::undo()
{
    if (!m_shape)
        return;
    m_shape->restoreImages(m_noBorder, m_image, m_show, m_loaded, m_file, m_crop, m_frame);
    m_shape->simulateImageProcess();
}
