/*
 * Shows a colour picture under the shape's frame transform, with groups of colour contours drawn
 * over it. m_image is the untransformed picture and m_showImage the transformed one that paint()
 * draws, stored with the transform it was made for. showWorkCopy() and allContours(), which may
 * run on a worker, use the snapshot that publishWorkCopy() takes under m_lock, and reach the
 * shape's thread through queued calls. Contours are held in source pixels and mapped only for
 * painting and in what allContours() returns.
 */
#include "drawImgObj/GraphicsColorImgShape.h"

#include "drawImgObj/GraphicsImgShape.h"
#include "services/CommonApi.h"

#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPainter>
#include <QStandardPaths>
#include <QStyleOptionGraphicsItem>
#include <QThread>

namespace {

const char *const kSource = "drawImgObj.cpp/GraphicsColorImgShape.cpp";

QImage transformedPicture(const QImage &image, const QTransform &t, Qt::TransformationMode mode)
{
    if (image.isNull())
        return QImage();
    return t.isIdentity() ? image : image.transformed(t, mode);
}

} // namespace

GraphicsColorImgShape::GraphicsColorImgShape(const QString &path, bool load, QGraphicsItem *parent)
    : GraphicsPictureShape(20, QRect(-200, -200, 401, 401), parent)
{
    if (!load)
        return;
    const QImage picture = readPicture(path);
    if (picture.isNull())
        return;
    m_imgPath = path;
    m_loadedImage = picture;
    enableBorder();
    updatehandles();
}

GraphicsColorImgShape::~GraphicsColorImgShape() = default;

QImage GraphicsColorImgShape::readPicture(const QString &path, QString *problem)
{
    QImage image = GraphicsImgShape::readPicture(path, problem);
    if (image.isNull() || !image.hasAlphaChannel())
        return image;
    qDebug() << kSource << "检测到PNG透明通道，合成白色背景（可自定义背景色）";
    // RGB32 has no alpha, so transparency is blended into the white: black at alpha 128 ends up as
    // a grey of about 127.
    QImage canvas(image.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.drawImage(0, 0, image);
    p.end();
    return canvas;
}

void GraphicsColorImgShape::enableBorder()
{
    SceneStructure::beforeChange();
    m_image = m_loadedImage;
    m_width = m_image.width();
    m_height = m_image.height();
    if (m_width > 0 && m_height > 0) {
        QPainterPath outline;
        // Centred on the origin: 300 x 200 pixels span -150,-100 to 150,100. toItem() counts on
        // this centring.
        outline.addRect(-m_width / 2, -m_height / 2, m_width, m_height);
        createItem(outline);
        refreshItem();
    } else {
        // The other branch publishes through refreshItem(); an empty picture must be published as
        // well, or workers would go on with the former one.
        publishWorkCopy();
    }
    setShowImage(transformedPicture(m_image, m_frameTransform, Qt::SmoothTransformation), m_frameTransform);
}

// Resamples only when the transform differs from the one the shown picture was made for. A new
// picture under an unchanged transform goes unnoticed here, so enableBorder() and genItemByParam()
// set the shown picture themselves.
void GraphicsColorImgShape::refreshItem()
{
    GraphicsBaseShape::refreshItem();
    publishWorkCopy();
    // Rotations, mirrors and shears refresh the outline only: the picture follows here.
    if (m_frameTransform != m_showTransform)
        setShowImage(transformedPicture(m_image, m_frameTransform, Qt::FastTransformation), m_frameTransform);
}

void GraphicsColorImgShape::setShowImage(const QImage &image, const QTransform &made)
{
    m_showImage = image;
    m_showTransform = made;
}

void GraphicsColorImgShape::publishWorkCopy()
{
    // Picture and transform change under one lock, so a worker can't pair a new picture with an
    // old transform. Copying the QImage shares its pixels and is cheap.
    QMutexLocker lock(&m_lock);
    m_workImage = m_image;
    m_workTransform = m_frameTransform;
}

// On the shape's own thread the picture is in place on return; from a worker it arrives later,
// once that thread's event loop runs the queued call.
void GraphicsColorImgShape::storeShowImage(const QImage &image, const QTransform &made, bool repaint)
{
    if (QThread::currentThread() == thread()) {
        setShowImage(image, made);
        if (repaint)
            update();
        return;
    }
    // From a worker: the shape is changed on its own thread; a shape deleted meanwhile drops it.
    QMetaObject::invokeMethod(
        this,
        [this, image, made, repaint] {
            setShowImage(image, made);
            if (repaint)
                update();
        },
        Qt::QueuedConnection);
}

QImage GraphicsColorImgShape::simulateImageProcess()
{
    return showWorkCopy(Qt::FastTransformation, true);
}

QImage GraphicsColorImgShape::getScaleImg()
{
    return showWorkCopy(Qt::SmoothTransformation, false);
}

QImage GraphicsColorImgShape::showWorkCopy(Qt::TransformationMode mode, bool repaint)
{
    QImage image;
    QTransform t;
    {
        // Held only while copying; paint() takes the same lock and would otherwise wait for the
        // resampling.
        QMutexLocker lock(&m_lock);
        image = m_workImage;
        t = m_workTransform;
    }
    const QImage shown = transformedPicture(image, t, mode);
    storeShowImage(shown, t, repaint);
    return shown;
}

GraphicsColorImgShape::Groups GraphicsColorImgShape::allContours(bool recompute)
{
    QImage image;
    QTransform t;
    Groups groups;
    {
        QMutexLocker lock(&m_lock);
        image = m_workImage;
        t = m_workTransform;
        if (!recompute)
            groups = m_contourGroups;
    }
    if (recompute) {
        SceneStructure::beforeChange();
        // Extraction works on the copy with the lock released, so it doesn't hold up paint().
        ExtractOutlineFromColor extractor;
        groups = extractor.extractColorContours(image);
        {
            QMutexLocker lock(&m_lock);
            m_contourGroups = groups;
            // A new version makes paint() rebuild its mapped polygons.
            ++m_groupsVersion;
        }
        if (QThread::currentThread() == thread())
            update();
        else
            QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
    }
    // Pixels of the transformed picture: the transform re-based so the picture starts at (0, 0).
    const QTransform toPicture = image.isNull() ? t : QImage::trueMatrix(t, image.width(), image.height());
    // groups is a copy, so the stored contours stay in source pixels. For a 100 x 50 picture
    // turned by 90 degrees, (10,20) maps to (-20,10), and the re-basing adds 50 to x: (30,10).
    for (auto &group : groups)
        for (auto &contour : group)
            for (QPointF &p : contour)
                p = toPicture.map(p);
    return groups;
}

QList<int> GraphicsColorImgShape::colorNumbers() const
{
    QMutexLocker lock(&m_lock);
    return m_colorNumbers;
}

void GraphicsColorImgShape::setColorNumbers(const QList<int> &numbers)
{
    SceneStructure::beforeChange();
    QMutexLocker lock(&m_lock);
    m_colorNumbers = numbers;
}

double GraphicsColorImgShape::colorBlend() const
{
    QMutexLocker lock(&m_lock);
    return m_colorBlend;
}

void GraphicsColorImgShape::setColorBlend(double blend)
{
    SceneStructure::beforeChange();
    QMutexLocker lock(&m_lock);
    m_colorBlend = blend;
}

GraphicsColorImgShape::Groups GraphicsColorImgShape::contourGroups() const
{
    QMutexLocker lock(&m_lock);
    return m_contourGroups;
}

void GraphicsColorImgShape::setContourGroups(const Groups &groups)
{
    SceneStructure::beforeChange();
    {
        QMutexLocker lock(&m_lock);
        m_contourGroups = groups;
        ++m_groupsVersion;
    }
    update();
}

void GraphicsColorImgShape::genItemByParam()
{
    GraphicsBaseShape::refreshItem();
    publishWorkCopy();
    setShowImage(transformedPicture(m_image, m_frameTransform, Qt::FastTransformation), m_frameTransform);
    update();
}

void GraphicsColorImgShape::genNewItem(const QList<QPolygonF> &polygons)
{
    const QPainterPath path = pathOf(polygons);
    m_path = path;
    createItem(path);
    m_width = m_sourceWidth;
    m_height = m_sourceHeight;
    genItemByParam();
}

void GraphicsColorImgShape::setFilePTextParam()
{
    if (!pointIntoSourceFolder(kSource))
        return;
    const QImage picture = readPicture(m_imgPath, &m_readProblem);
    // A picture that can't be read leaves the earlier picture and outline in place.
    if (picture.isNull())
        return;
    m_loadedImage = picture;
    enableBorder();
    setShowImage(transformedPicture(m_image, m_frameTransform, Qt::FastTransformation), m_frameTransform);
    update();
    updatehandles();
}

// Needs m_paintTransform and m_paintFrame refreshed first, as paint() does. Subtracting the
// frame's centre cancels a shift: in a 100 x 50 picture moved by 30 in x, pixel (0,0) becomes
// (-50,-25), then (-20,-25), and with the centre (30,0) taken off (-50,-25) again.
QPointF GraphicsColorImgShape::toItem(const QPointF &pixel) const
{
    // Picture pixel -> centred source outline -> transform -> item (the outline is centred on
    // the item's origin by refreshItem).
    return m_paintTransform.map(pixel - QPointF(m_image.width() / 2.0, m_image.height() / 2.0))
           - m_paintFrame.center();
}

void GraphicsColorImgShape::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Stretched into the outline's box, so the drawn size follows m_path and not the pixel count.
    if (!m_showImage.isNull())
        painter->drawImage(m_path.boundingRect(), m_showImage, QRectF(0, 0, m_showImage.width(), m_showImage.height()));

    {
        QMutexLocker lock(&m_lock);
        // Mapped polygons are reused until the groups or the transform change. The lock covers the
        // rebuild because a worker may replace m_contourGroups; the drawing below uses the mapped
        // copy without it.
        if (m_paintVersion != m_groupsVersion || m_paintTransform != m_frameTransform) {
            m_paintTransform = m_frameTransform;
            m_paintFrame = m_frameTransform.map(m_sourcePath).boundingRect();
            m_paintGroups.clear();
            m_paintGroups.reserve(qsizetype(m_contourGroups.size()));
            for (const auto &group : m_contourGroups) {
                QList<QPolygonF> mapped;
                mapped.reserve(qsizetype(group.size()));
                for (const auto &contour : group) {
                    QPolygonF poly;
                    poly.reserve(qsizetype(contour.size()));
                    for (const QPointF &p : contour)
                        poly.append(toItem(p));
                    mapped.append(poly);
                }
                m_paintGroups.append(mapped);
            }
            m_paintVersion = m_groupsVersion;
        }
    }
    for (qsizetype i = 0; i < m_paintGroups.size(); ++i) {
        const QList<QPolygonF> &group = m_paintGroups.at(i);
        // Six hues, repeating from the seventh group on.
        painter->setPen(QPen(QColor::fromHsv(int((i * 60) % 360), 255, 200, 255)));
        painter->setBrush(Qt::NoBrush);
        for (const QPolygonF &poly : group) {
            if (poly.size() > 1)
                painter->drawPolygon(poly, Qt::OddEvenFill);
        }
        // The label sits at the group's first point, cut to whole numbers and shifted: (12.7,30.2)
        // gives (12,30), then (17,25).
        if (!group.isEmpty() && !group.first().isEmpty()) {
            const QPointF first = group.first().first();
            const QPoint anchor(int(first.x()), int(first.y()));
            painter->drawText(anchor + QPoint(5, -5), QStringLiteral("Group %1").arg(i));
        }
    }
    paintPreview(painter, option);
}

QGraphicsItem *GraphicsColorImgShape::duplicate() const
{
    auto *copy = new GraphicsColorImgShape(QString(), false);
    copyPictureStateTo(copy);
    if (!copy->m_fillParams.isEmpty())
        copy->m_fillParams[0] = m_fill;
    copy->setPos(pos());
    copy->setShowImage(m_showImage, m_showTransform);
    // contourGroups() gives source pixels; the mapped points of allContours() would be transformed
    // a second time by the copy's paint().
    copy->setContourGroups(contourGroups());
    copy->m_heldContours = m_heldContours;
    copy->m_withoutContent = m_withoutContent;
    copy->setColorNumbers(colorNumbers());
    copy->setColorBlend(colorBlend());
    // Comes after the state is copied, as it publishes the copy's work picture and resamples the
    // shown one.
    copy->genItemByParam();
    copy->updatehandles();
    return copy;
}
