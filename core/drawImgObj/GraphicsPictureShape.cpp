/*
 * Holds what picture shapes have in common: relocating the picture's file, drawing previews and
 * copying state. m_imgPath is first taken as given, then rewritten by pointIntoSourceFolder to lie
 * in the unpacked folder, so the folder has to be set before that call. The resize and rotate
 * flags decide whether paintPreview draws a moving outline or the selection frame.
 */
#include "drawImgObj/GraphicsPictureShape.h"

#include "services/CommonApi.h"

#include <QDebug>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>
#include <QStyleOptionGraphicsItem>

GraphicsPictureShape::GraphicsPictureShape(int kind, const QRect &rect, QGraphicsItem *parent)
    : GraphicsBaseShape(parent, rect)
{
    m_kind = kind;
    m_fill.enableFill = false;
}

QPainterPath GraphicsPictureShape::pathOf(const QList<QPolygonF> &polygons)
{
    // Each polygon becomes its own subpath, and addPolygon leaves it open unless its last point
    // repeats the first.
    QPainterPath path;
    for (const QPolygonF &p : polygons)
        path.addPolygon(p);
    return path;
}

bool GraphicsPictureShape::pointIntoSourceFolder(const char *source)
{
    const QString name = QFileInfo(m_imgPath).fileName();
    // Only a bare name counts: "." or ".." or nothing names no file of the project.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        if (!m_imgPath.isEmpty())
            qDebug() << source << "can not load :" << m_imgPath;
        return false;
    }
    // Only the name survives: with the folder "/work", "pics/a.png" becomes "/work/a.png", so
    // directories stored in a project cannot lead elsewhere.
    const QString folder = !m_sourceFolder.isEmpty()
                               ? m_sourceFolder
                               : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/temp");
    m_imgPath = folder + QLatin1Char('/') + name;
    return true;
}

void GraphicsPictureShape::paintPreview(QPainter *painter, const QStyleOptionGraphicsItem *option)
{
    const QList<QColor> &colours = CommonApi::GlobalItemColor;
    // Width 0 makes a cosmetic pen, one pixel wide at every zoom.
    const QPen outline(QBrush(colours.isEmpty() ? QColor(Qt::black) : colours.last()), 0, Qt::SolidLine,
                       Qt::SquareCap, Qt::BevelJoin);
    if (m_isResizing) {
        painter->save();
        painter->setPen(outline);
        painter->drawPath(m_displayPath);
        painter->restore();
    }
    if (m_bRotating) {
        painter->save();
        painter->setPen(outline);
        painter->drawPath(m_rotatePreviewPath);
        painter->restore();
    }
    if (option && (option->state & QStyle::State_Selected) && !m_isResizing && !m_bRotating)
        graphicsItem_highlightSelected(this, painter, option);
}

void GraphicsPictureShape::copyPictureStateTo(GraphicsPictureShape *copy) const
{
    copyImportedGeometryTo(copy);
    // QImage shares its pixels until one side changes them, so these copies are cheap.
    // m_readProblem is not taken over.
    copy->m_image = m_image;
    copy->m_loadedImage = m_loadedImage;
    copy->m_imgPath = m_imgPath;
    copy->m_sourceFolder = m_sourceFolder;
}
