#pragma once

#include "drawobj/GraphicsBaseShape.h"
#include "drawobj/HatchRunCache.h"

#include <QByteArray>
#include <QLineF>

#include <memory>

class dx_iface;

// Shape of a CAD drawing (DXF; DWG is refused with a reason). The drawing's file is the source:
// it is read again whenever the shape is loaded, and packed into the project beside the document.
class GraphicsDXFShape : public GraphicsBaseShape
{
    Q_OBJECT
public:
    // Outcome of the last read, for the caller to show. Truncated: read, with a warning of what
    // was left out (points past the limit, unusable entities); a success all the same.
    enum class SourceStatus { Ok, Empty, Truncated, FileMissing, FileUnreadable, NotSupported };

    // A drawing read off the shape, on any thread; the shape takes it on its own thread.
    struct Drawing
    {
        QPainterPath yUp; // scene units, y pointing up
        SourceStatus status = SourceStatus::Empty;
        QString reason;
    };
    static Drawing readDrawing(const QString &path, dx_iface *reader = nullptr);

    GraphicsDXFShape(const QString &path, bool read, QGraphicsItem *parent = nullptr);
    ~GraphicsDXFShape() override;

    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    QGraphicsItem *duplicate() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void genItemByParam() override;
    void updateArrayList() override;
    void refreshItem() override;
    QString getFilePath() const override { return m_filePath; }

    void writeBaseAttributes(QXmlStreamWriter *xml);
    void readBaseAttributes(QXmlStreamReader *xml);
    // Points the file path into the folder the project was unpacked into and reads the drawing.
    void setFilePTextParam();
    // Folder a project's files were unpacked into; empty: the application's "temp" folder.
    void setSourceFolder(const QString &folder) { m_sourceFolder = folder; }
    // Takes a drawing read from path by readDrawing.
    void setDrawing(const QString &path, const Drawing &drawing);

    SourceStatus sourceStatus() const { return m_status; }
    // Whether the drawing was read (perhaps with a warning in sourceError).
    bool isRead() const { return m_status == SourceStatus::Ok || m_status == SourceStatus::Truncated; }
    QString sourceError() const { return m_statusText; }

protected:
    bool regeneratesOffThread() const override { return true; }
    bool refillsFillAlone() const override { return true; }

private:
    void readFile();
    void report(SourceStatus status, const QString &text);
    void rebuildPaintCache() const;

    QString m_filePath;
    QByteArray m_fileName; // the path as the reader takes it
    QByteArray m_openName;
    QString m_sourceFolder;
    std::unique_ptr<dx_iface> m_reader;
    SourceStatus m_status = SourceStatus::Empty;
    QString m_statusText;

    mutable HatchRunCache m_hatchRuns;
    // Bounds of the outline polylines: a pan repaints a strip, which only a few of them cross.
    mutable QList<QRectF> m_polygonBounds;
};
