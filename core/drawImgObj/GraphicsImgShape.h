#pragma once

#include "drawImgObj/GraphicsPictureShape.h"
#include "image/QImageAPI.h"
#include "records/s_imageParam.h"

#include <QImage>
#include <QPainterPath>

// A raster picture on the canvas (kind 12). The file is read once; every preview and job image is
// derived again from the working image, so settings never accumulate. Generation never reads a
// live shape: it takes jobImage() of a copy made on the shape's thread.
class GraphicsImgShape : public GraphicsPictureShape
{
    Q_OBJECT
public:
    GraphicsImgShape(const QString &path, bool load, QGraphicsItem *parent = nullptr);
    ~GraphicsImgShape() override;

    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    QGraphicsItem *duplicate() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void genItemByParam() override;

    // Pictures above this many pixels are previewed off the GUI thread.
    static constexpr qint64 kSyncPreviewPixels = 2000000;

    void applyTransparency();
    void enableBorder();
    // The display preview. For a large picture on the GUI thread it is computed on the pool and
    // previewReady follows; the call returns the preview shown until then.
    QImage simulateImageProcess();
    // Job image and dot data of the current state; the display keeps its preview.
    QImage ImageProcess();
    DotData getData() const { return m_dotData; }
    QImage getScaleImg();

    s_imageParam getImgParam() const { return m_imgParam; }
    void setImgParam(const s_imageParam &param);
    bool cropImage(const QPainterPath &path, bool &ok, bool reset);
    using GraphicsPictureShape::genNewItem;
    void genNewItem(const QList<QPolygonF> &polygons) override;
    // Re-reads the picture from the folder the project was unpacked into.
    void setFilePTextParam();

    void writeBaseAttributes(QXmlStreamWriter *xml);

signals:
    void previewReady();

public:
    void readBaseAttributes(QXmlStreamReader *xml);

    QImage noBorderImage() const { return m_noBorderImage; }
    QPainterPath cropPath() const { return m_cropPath; }
    QList<QPolygonF> polygons() const { return m_polygons; }
    // What the crop command restores on undo.
    void restoreImages(const QImage &noBorder, const QImage &image, const QImage &show, const QImage &loaded,
                       const QString &path, const QPainterPath &crop, const QTransform &frame);

    // The preview steps on any picture: brightness and contrast, inversion, grey range, and the
    // black-and-white threshold of mode 2. No dithering.
    static QImage previewImage(const QImage &source, const s_imageParam &param);
    // The job image of a working image seen through the frame transform, with the dot data of the
    // dithering modes. Pure: safe on any thread with copies of the inputs.
    static QImage jobImage(const QImage &working, const QTransform &frame, const s_imageParam &param,
                           const MARK_PARAM &mark, DotData &dots);
    // Reads a picture within the library's decode limit and the running open's budget; null (with
    // a log line, and why in *problem) when it cannot.
    static QImage readPicture(const QString &path, QString *problem = nullptr);
    // Why readPicture gives nothing for a file (missing, damaged, too large, not a picture), for the
    // operator; empty when it reads.
    static QString pictureProblem(const QString &path);
    // Loading a file whose picture readPicture already gave (on any thread); an empty path is not kept.
    void takePicture(const QImage &image, const QString &path);

private:
    void readImageFile(const QString &path, bool setPath);
    void takeImageSize(bool integerHalves);
    void readParam(QXmlStreamReader *xml);
    void readCropPath(QXmlStreamReader *xml);
    QImage transformedImage(Qt::TransformationMode mode) const;

    QList<QPolygonF> m_polygons;
    QImage m_noBorderImage;
    QPainterPath m_cropPath;
    DotData m_dotData;
    s_imageParam m_imgParam;
    quint64 m_previewTicket = 0;
};
