/*
 * Derives a chain of images from one decoded picture: the loaded image, its version with
 * transparency kept or flattened, the working image with its border, and from that either the
 * display preview or the job image. A change re-enters the chain at the stage it affects and
 * recomputes what follows from stored inputs. The outline follows the pixel size of the working
 * image whenever takeImageSize runs. Large previews are computed on a pool thread, and a ticket
 * counter decides whether a finished result may still be shown.
 */
#include "drawImgObj/GraphicsImgShape.h"

#include "image/ImageDecodeLimit.h"
#include "PictureFileCheck.h"
#include "project/ProjectContainer.h"
#include "services/CommonApi.h"
#include "services/LoadBudget.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <cstring>
#include <QDateTime>
#include <QDir>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QStandardPaths>
#include <QStyleOptionGraphicsItem>

namespace {

const char *const kSource = "drawImgObj.cpp/GraphicsImgShape.cpp";
// The decode limit is charged for every copy a shape and a job make before one is decoded.
constexpr int kChargedBytesPerPixel = ImageDecodeLimit::kWorkingBytesPerPixel;

// The picture, or null with why; *final when no other reader of the bytes should try (refused
// before decoding).
QImage decode(QImageReader &reader, QString *why, bool *final)
{
    *final = true;
    // The flag behind final is cleared only just before the read, so a refusal by any check here
    // ends the attempt, while a failed read lets readPicture try again from memory.
    const QString problem = PictureFileCheck::problem(reader.device());
    if (!problem.isEmpty()) {
        qWarning() << kSource << "picture refused:" << problem;
        *why = problem;
        return QImage();
    }
    // Qt takes this limit in megabytes, hence the division; qMin keeps the result within int. It
    // also applies to pictures whose size is not known before decoding.
    reader.setAllocationLimit(int(qMin<qint64>(ImageDecodeLimit::bytes() / (1024 * 1024), INT_MAX)));
    // Some formats give no size before decoding. Both checks on the size are then skipped, and the
    // budget is charged after the read instead.
    const QSize size = reader.size();
    if (size.isValid() && !ImageDecodeLimit::allows(size, kChargedBytesPerPixel)) {
        qWarning() << kSource << "picture of" << size << "is beyond the decode limit";
        *why = QCoreApplication::translate("GraphicsImgShape", "过大: %1 x %2 像素").arg(size.width()).arg(size.height());
        return QImage();
    }
    // The pictures of one open share one budget: one that it no longer covers is not decoded.
    LoadBudget *budget = LoadBudget::current();
    // Widened before multiplying: 50000 x 50000 is 2,500,000,000 pixels, more than an int holds.
    if (budget && size.isValid() && !budget->take(LoadBudget::Pixels, qint64(size.width()) * size.height())) {
        qWarning() << kSource << "picture of" << size << "is past the pixels left to this open";
        *why = QCoreApplication::translate("GraphicsImgShape", "未载入: 本次打开的图片像素合计已达上限");
        return QImage();
    }
    *final = false;
    // If the size was unknown until now, the budget is charged with the decoded dimensions, and a
    // picture that does not fit is dropped without a second attempt.
    QImage image = reader.read();
    if (image.isNull()) {
        *why = QCoreApplication::translate("GraphicsImgShape", "损坏: %1").arg(reader.errorString());
    } else if (budget && !size.isValid() && !budget->take(LoadBudget::Pixels, qint64(image.width()) * image.height())) {
        *why = QCoreApplication::translate("GraphicsImgShape", "未载入: 本次打开的图片像素合计已达上限");
        *final = true;
        return QImage();
    }
    return image;
}

// A per-pixel step over horizontal bands, so that a large job image is not copied whole by the
// step's own conversions. Exact for steps that look at one pixel at a time.
template<typename Step>
QImage bandwise(const QImage &image, Step step)
{
    constexpr int kBand = 256;
    if (image.height() <= kBand)
        return step(image);
    QImage out;
    for (int y0 = 0; y0 < image.height(); y0 += kBand) {
        // The last band takes the remainder: a height of 600 is handled as 256, 256 and 88 rows.
        const int rows = qMin(kBand, image.height() - y0);
        const QImage band = step(image.copy(0, y0, image.width(), rows));
        // A step that fails or changes the dimensions cannot be assembled from bands, so it is run
        // once on the whole image.
        if (band.isNull() || band.width() != image.width() || band.height() != rows)
            return step(image);
        if (out.isNull()) {
            // Allocated only now because the step decides the output format, which is known once
            // the first band is back.
            out = QImage(image.width(), image.height(), band.format());
            if (out.isNull())
                return QImage();
            out.setColorTable(band.colorTable());
        }
        // Rows are copied below as raw bytes, which is valid only while format and colour table
        // agree. Indexed bands with different tables would show wrong colours, so the step then
        // runs on the whole image.
        if (band.format() != out.format() || band.colorTable() != out.colorTable())
            return step(image);
        const qsizetype bytes = qMin(band.bytesPerLine(), out.bytesPerLine());
        for (int y = 0; y < rows; ++y)
            memcpy(out.scanLine(y0 + y), band.constScanLine(y), size_t(bytes));
    }
    return out;
}

} // namespace

GraphicsImgShape::GraphicsImgShape(const QString &path, bool load, QGraphicsItem *parent)
    : GraphicsPictureShape(12, QRect(-200, -200, 400, 400), parent)
{
    // Without load the shape starts with no picture, as duplicate() needs. With it, a failed read
    // leaves the path unset too, because takePicture returns before storing it.
    if (load)
        readImageFile(path, true);
}

GraphicsImgShape::~GraphicsImgShape() = default;

// Makes up to two attempts: by file name, then from the file's bytes in memory, where no suffix
// can influence the choice of format. An empty path returns null with an empty problem text, so
// callers must test the image and not the text.
QImage GraphicsImgShape::readPicture(const QString &path, QString *problem)
{
    QString why;
    if (!problem)
        problem = &why;
    problem->clear();
    if (path.isEmpty())
        return QImage();
    QImage image;
    bool final = false;
    {
        QImageReader reader(path);
        image = decode(reader, problem, &final);
    }
    if (image.isNull() && !final) {
        qDebug() << kSource << "can not load :" << path;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qDebug() << kSource << "images file error :" << file.errorString();
            return QImage();
        }
        QBuffer buffer;
        buffer.setData(file.readAll());
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        image = decode(reader, problem, &final);
    }
    if (image.isNull()) {
        qDebug() << kSource << "images is null";
        return QImage();
    }
    // The first attempt may have left a reason behind although the second one succeeded.
    problem->clear();
    if (image.format() == QImage::Format_Indexed8) {
        qDebug() << kSource << "检测到索引色PNG，转换为RGB32格式";
        // The result has no alpha channel, so applyTransparency takes it over unchanged whichever
        // way the transparency setting stands.
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    return image;
}

// Runs from cheap to expensive: existence, file check, format, header size, and finally a full
// decode, since damage in the pixel data shows only there. A call on a good file therefore costs
// as much as loading it.
QString GraphicsImgShape::pictureProblem(const QString &path)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("GraphicsImgShape", text); };
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return tr("文件不存在");
    const QString problem = PictureFileCheck::problem(path);
    if (!problem.isEmpty())
        return problem;
    QImageReader reader(path);
    // The suffix is ignored, so a picture with a misleading extension is judged by its bytes.
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return tr("不是支持的图片格式");
    const QSize size = reader.size();
    if (size.isValid() && !ImageDecodeLimit::allows(size, kChargedBytesPerPixel))
        return tr("过大: %1 x %2 像素").arg(size.width()).arg(size.height());
    // Judged alone: an open's budget is not this picture's fault.
    const LoadBudget::Scope alone(nullptr);
    QString why;
    if (!readPicture(path, &why).isNull())
        return QString();
    return why.isEmpty() ? tr("损坏: %1").arg(reader.errorString()) : why;
}

void GraphicsImgShape::readImageFile(const QString &path, bool setPath)
{
    // The reason for a failure stays in m_readProblem. An empty path tells takePicture to leave
    // m_imgPath as it is.
    takePicture(readPicture(path, &m_readProblem), setPath ? path : QString());
}

// Starts the image chain from a new picture. A null image clears only the working image and leaves
// size, path and the other images alone; setFilePTextParam and loadFromXml test m_image for null
// to notice this.
void GraphicsImgShape::takePicture(const QImage &image, const QString &path)
{
    // Comes before the first member changes, here and in the other methods that replace images or
    // settings; keep it first.
    SceneStructure::beforeChange();
    const bool setPath = !path.isEmpty();
    if (image.isNull()) {
        m_image = QImage();
        return;
    }
    m_image = image;
    m_loadedImage = image;
    applyTransparency();
    if (setPath)
        m_imgPath = path;
    // Must be set before enableBorder, which starts from this copy and overwrites m_image.
    m_noBorderImage = m_image;
    enableBorder();
    updatehandles();
}

// Works from m_loadedImage each time, so switching transparency back on recovers the alpha that
// compositing on white removed from m_image. It sets m_image only: the caller has to refresh
// m_noBorderImage afterwards, or the next enableBorder brings the old pixels back.
void GraphicsImgShape::applyTransparency()
{
    if (m_loadedImage.isNull()) {
        m_image = QImage();
        return;
    }
    if (!m_loadedImage.hasAlphaChannel()) {
        m_image = m_loadedImage;
        return;
    }
    if (m_imgParam.bKeepTransparency) {
        qDebug() << kSource << "保留PNG透明通道（bKeepTransparency=true）";
        m_image = m_loadedImage.convertToFormat(QImage::Format_ARGB32);
        return;
    }
    qDebug() << kSource << "PNG透明通道合成白色背景（bKeepTransparency=false）";
    QImage canvas(m_loadedImage.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    p.drawImage(0, 0, m_loadedImage);
    // Painting ends before the assignment, so m_image can share the canvas pixels instead of
    // deep-copying an image still being painted.
    p.end();
    m_image = canvas;
}

// Makes the outline a rectangle around the origin, one unit per pixel. For a width of 401 the left
// edge is -200 with integer halves and -200.5 without. With an empty image the size becomes 0 but
// the previous outline stays.
void GraphicsImgShape::takeImageSize(bool integerHalves)
{
    const int w = m_image.width(), h = m_image.height();
    QPainterPath outline;
    if (integerHalves)
        outline.addRect(-(w / 2), -(h / 2), w, h);
    else
        outline.addRect(-w / 2.0, -h / 2.0, w, h);
    m_width = w;
    m_height = h;
    if (w > 0 && h > 0) {
        createItem(outline);
        refreshItem();
    }
}

void GraphicsImgShape::enableBorder()
{
    SceneStructure::beforeChange();
    // Starting from the borderless copy keeps repeated calls from adding border upon border, and
    // switching the border off restores the plain picture.
    m_image = m_noBorderImage;
    if (m_imgParam.bBorder && !m_image.isNull()) {
        // The fraction is dropped: a border size of 2.9 draws 2 pixels.
        const int b = int(m_imgParam.borderSize);
        m_image = m_imgParam.borderType ? QImageAPI::addCircleBorder(m_noBorderImage, b, b)
                                        : QImageAPI::addRectBorder(m_noBorderImage, b, b, Qt::black);
    }
    // Measured after the border is drawn, because the border can change the pixel size.
    takeImageSize(false);
    // This display image carries no tone settings yet; setImgParam and setFilePTextParam call
    // simulateImageProcess afterwards to apply them.
    m_showImage = transformedImage(Qt::FastTransformation);
}

QImage GraphicsImgShape::transformedImage(Qt::TransformationMode mode) const
{
    if (m_image.isNull())
        return QImage();
    // An identity transform returns the working image itself, sharing its pixels. Otherwise the
    // result is as large as the transformed bounds, so a rotated picture comes out with other
    // dimensions.
    return m_frameTransform.isIdentity() ? m_image : m_image.transformed(m_frameTransform, mode);
}

QImage GraphicsImgShape::previewImage(const QImage &source, const s_imageParam &param)
{
    if (source.isNull())
        return QImage();
    QImage out = QImageAPI::AdjustBrightnessContrast(source, param.constrast, param.brightness);
    if (param.bReversal)
        out = QImageAPI::InverseColorImage(out);
    // Applied after inversion, so the grey bounds refer to the inverted tones. The full range 0 to
    // 255 means no restriction and skips the step.
    if (param.grayMin != 0 || param.grayMax != 255)
        out = QImageAPI::Binaryzation(out, param.grayMin, param.grayMax);
    if (param.imgMode == 2)
        out = QImageAPI::Binaryzation(out);
    return out;
}

QImage GraphicsImgShape::jobImage(const QImage &working, const QTransform &frame, const s_imageParam &param,
                                  const MARK_PARAM &mark, DotData &dots)
{
    if (working.isNull())
        return QImage();
    // Tone first, on the picture's own pixels: per-pixel steps and resampling commute (up to
    // clamping at the ends of the range), and an enlarged job image is never copied for them.
    QImage out = QImageAPI::AdjustBrightnessContrast(working, param.constrast, param.brightness);
    if (!frame.isIdentity())
        out = out.transformed(frame, Qt::SmoothTransformation);
    // Only whole dots per inch are passed on: 254.9 becomes 254.
    const int dpi = int(mark.dpi);
    const int threshold = mark.light != 0 ? 128 : 230;
    // Runs on the transformed image, so the resolution applies to the picture as placed, and fills
    // dots for the caller. The remaining steps follow the same order as in previewImage, but in
    // bands.
    out = QImageAPI::createMosaicDPI(out, dpi, param.imgMode, false, dots, threshold);
    if (param.bReversal)
        out = bandwise(out, [](const QImage &b) { return QImageAPI::InverseColorImage(b); });
    if (param.grayMin != 0 || param.grayMax != 255)
        out = bandwise(out, [&](const QImage &b) { return QImageAPI::Binaryzation(b, param.grayMin, param.grayMax); });
    if (param.imgMode == 2)
        out = bandwise(out, [](const QImage &b) { return QImageAPI::Binaryzation(b); });
    return out;
}

// Returns the current preview, which for a large picture on the GUI thread is still the old one.
// Exactly 2,000,000 pixels, such as 2000 x 1000, are still handled at once; 2001 x 1000 goes to
// the pool.
QImage GraphicsImgShape::simulateImageProcess()
{
    const qint64 pixels = qint64(m_image.width()) * m_image.height();
    QCoreApplication *app = QCoreApplication::instance();
    // Large pictures on the GUI thread are previewed on the pool; the newest request wins and
    // the old preview stays until it is ready. Elsewhere (project loading) the preview is made here.
    if (pixels <= kSyncPreviewPixels || !app || QThread::currentThread() != app->thread()) {
        ++m_previewTicket; // a running request is outdated
        m_showImage = previewImage(transformedImage(Qt::FastTransformation), m_imgParam);
        update();
        return m_showImage;
    }
    // If request 5 finishes after request 6 was made, 5 no longer equals m_previewTicket and its
    // image is dropped, though its watcher is still deleted.
    const quint64 ticket = ++m_previewTicket;
    // Owned by the shape, so if the shape is deleted first the watcher and its connection go too
    // and no result reaches a dead object.
    auto *watcher = new QFutureWatcher<QImage>(this);
    connect(watcher, &QFutureWatcher<QImage>::finished, this, [this, watcher, ticket] {
        if (ticket == m_previewTicket) {
            m_showImage = watcher->result();
            update();
            emit previewReady();
        }
        watcher->deleteLater();
    });
    // Captured by value: the job never touches the shape, and the image copy only shares pixels
    // until one side changes them.
    watcher->setFuture(QtConcurrent::run([image = m_image, frame = m_frameTransform, param = m_imgParam] {
        const QImage shown = frame.isIdentity() ? image : image.transformed(frame, Qt::FastTransformation);
        return previewImage(shown, param);
    }));
    return m_showImage;
}

QImage GraphicsImgShape::ImageProcess()
{
    // Replaces m_dotData as a side effect, so getData() matches the job image only after this
    // call.
    const QImage out = jobImage(m_image, m_frameTransform, m_imgParam, m_param, m_dotData);
    return out;
}

QImage GraphicsImgShape::getScaleImg()
{
    return ImageProcess();
}

void GraphicsImgShape::setImgParam(const s_imageParam &param)
{
    SceneStructure::beforeChange();
    // Compared before the assignment below overwrites the old value. Only a changed transparency
    // flag rebuilds the working image here; a changed border waits for enableBorder.
    const bool transparencyChanged = param.bKeepTransparency != m_imgParam.bKeepTransparency;
    m_imgParam = param;
    if (transparencyChanged) {
        applyTransparency();
        m_noBorderImage = m_image;
        enableBorder();
    }
    simulateImageProcess();
}

// With reset, nothing is cut: the path is stored and the outline rebuilt from the current working
// image, as restoreImages needs. Otherwise the display image is cut, written as a new file and
// becomes the shape's picture. ok mirrors the returned value.
bool GraphicsImgShape::cropImage(const QPainterPath &path, bool &ok, bool reset)
{
    SceneStructure::beforeChange();
    ok = true;
    if (reset) {
        m_cropPath = path;
        takeImageSize(true);
        return true;
    }
    QImage cut = QImageAPI::cropToCustomShape(m_showImage, path, ok);
    if (!ok)
        return false;
    if (cut.isNull()) {
        qDebug() << kSource << "images is null";
        ok = false;
        return false;
    }
    if (cut.format() == QImage::Format_Indexed8) {
        qDebug() << kSource << "检测到索引色PNG，转换为RGB32格式";
        cut = cut.convertToFormat(QImage::Format_RGB32);
    }
    // Always PNG: it keeps the cut-away area transparent and every format can be written as it.
    const QString folder = ProjectContainer::workingFolder();
    QDir().mkpath(folder);
    const QString stem = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"))
                         + QFileInfo(m_imgPath).completeBaseName();
    // Cuts made within the same second are told apart by a number: after a name ending in logo.png
    // come logo1.png and logo2.png.
    QString target = QDir(folder).filePath(stem + QStringLiteral(".png"));
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = QDir(folder).filePath(stem + QString::number(n) + QStringLiteral(".png"));
    // Written before any member changes, so a full disk or missing folder leaves the shape with
    // its previous picture and path.
    if (!QImageAPI::saveImage(cut, target, 90)) {
        qWarning() << kSource << "cropImage: the cut picture could not be written to" << target << ", crop refused";
        ok = false;
        return false;
    }
    m_imgPath = target;
    m_loadedImage = cut;
    applyTransparency();
    m_noBorderImage = m_image;
    // The cut was taken from the transformed display image, so the transform is already in the
    // pixels; keeping it would apply it a second time.
    m_frameTransform = QTransform();
    m_showImage = m_image;
    takeImageSize(false);
    QPainterPath closed = path;
    closed.closeSubpath();
    // Moves the path's centre to the origin, where the new outline is centred too. The
    // intersection then keeps the crop path inside the picture: for 100 x 60 the frame runs from
    // (-50, -30) to (50, 30).
    closed.translate(-closed.boundingRect().center());
    QPainterPath frame;
    frame.addRect(-m_width / 2, -m_height / 2, m_width, m_height);
    m_cropPath = frame.intersected(closed);
    return ok;
}

void GraphicsImgShape::restoreImages(const QImage &noBorder, const QImage &image, const QImage &show,
                                     const QImage &loaded, const QString &path, const QPainterPath &crop,
                                     const QTransform &frame)
{
    SceneStructure::beforeChange();
    // Each image is put back as given instead of being derived again. The reset call at the end
    // sizes the outline from m_image, so m_image has to be in place before it.
    m_noBorderImage = noBorder;
    m_image = image;
    m_showImage = show;
    m_loadedImage = loaded;
    m_imgPath = path;
    m_frameTransform = frame;
    bool ok = true;
    cropImage(crop, ok, true);
}

// Changes the outline only, not the pixels: paint stretches the picture over the bounding
// rectangle of the new path. Width, height and polygons are read back from m_path, so they must
// follow refreshItem.
void GraphicsImgShape::genNewItem(const QList<QPolygonF> &polygons)
{
    const QPainterPath path = pathOf(polygons);
    createItem(path);
    refreshItem();
    m_width = m_path.boundingRect().width();
    m_height = m_path.boundingRect().height();
    m_polygons = m_path.toSubpathPolygons(QTransform());
    genItemByParam();
}

void GraphicsImgShape::setFilePTextParam()
{
    // Cleared first so that a missing folder or unreadable file leaves it null, which tells
    // loadFromXml to keep the saved size.
    m_image = QImage();
    if (!pointIntoSourceFolder(kSource))
        return;
    readImageFile(m_imgPath, false);
    if (!m_image.isNull())
        simulateImageProcess();
    updatehandles();
}

QGraphicsItem *GraphicsImgShape::duplicate() const
{
    // Built without loading; the images are handed over below and share their pixels with the
    // original, so the file is not read again.
    auto *copy = new GraphicsImgShape(QString(), false);
    copyPictureStateTo(copy);
    copy->m_fillParams = m_fillParams;
    if (!copy->m_fillParams.isEmpty())
        copy->m_fillParams[0] = m_fill;
    // The first fill entry is brought in line with the fill in use; an empty list has no entry to
    // set.
    copy->m_pointsMap = m_pointsMap;
    copy->m_singlePointsMap = m_singlePointsMap;
    copy->m_noBorderImage = m_noBorderImage;
    copy->m_showImage = m_showImage;
    copy->m_imgParam = m_imgParam;
    copy->m_dotData = m_dotData;
    copy->m_cropPath = m_cropPath;
    copy->m_polygons = m_polygons;
    // Needs the images, parameters and path copied above, since it refreshes the item and makes
    // the copy's preview from them.
    copy->genItemByParam();
    copy->setPos(pos());
    copy->updatehandles();
    return copy;
}

void GraphicsImgShape::genItemByParam()
{
    refreshItem();
    simulateImageProcess();
}

void GraphicsImgShape::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    // With smoothing off, an enlarged picture shows its pixels as sharp blocks.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Width 0 makes a cosmetic pen, one device pixel wide at any zoom.
    painter->setPen(QPen(QBrush(layerColor(m_indexlayer)), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // A mode outside 0 to 5, which a file can contain, draws no picture; the call to paintPreview
    // still happens.
    if (m_imgParam.imgMode >= 0 && m_imgParam.imgMode <= 5 && !m_showImage.isNull())
        painter->drawImage(m_path.boundingRect(), m_showImage, QRectF(0, 0, m_showImage.width(), m_showImage.height()));
    paintPreview(painter, option);
}
