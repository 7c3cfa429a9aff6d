#pragma once

#include "drawobj/GraphicsImportedShape.h"

#include <QByteArray>
#include <QLineF>

#include <memory>

class dx_iface;

// Shape of a CAD drawing (DXF; DWG is refused with a reason). The drawing's file is the source:
// it is read again whenever the shape is loaded, and packed into the project beside the document.
class GraphicsDXFShape : public GraphicsImportedShape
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
        bool pastBudget = false; // cut short by what the open's budget had left: nothing drawn
    };
    static Drawing readDrawing(const QString &path, dx_iface *reader = nullptr);

    GraphicsDXFShape(const QString &path, bool read, QGraphicsItem *parent = nullptr);
    ~GraphicsDXFShape() override;

    QGraphicsItem *duplicate() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // Points the file path into the folder the project was unpacked into (without one, the
    // application's "temp" folder) and reads the drawing.
    void setFilePTextParam() override;
    // Takes a drawing read from path by readDrawing.
    void setDrawing(const QString &path, const Drawing &drawing);

    SourceStatus sourceStatus() const { return m_status; }
    // Whether the drawing was read (perhaps with a warning in sourceError).
    bool isRead() const { return m_status == SourceStatus::Ok || m_status == SourceStatus::Truncated; }

protected:
    QString elementName() const override { return QStringLiteral("dxf"); }
    bool pulseBeforeFreq() const override { return false; }
    // Reals that must read back exactly.
    bool writesExactNumbers() const override { return true; }
    void writeParam(QXmlStreamWriter *xml) const override;
    void readParam(QXmlStreamReader *xml) override;
    void sourceSettled() override;

private:
    void readFile();
    void report(SourceStatus status, const QString &text);
    void rebuildPaintCache() const;

    QByteArray m_fileName; // the path as the reader takes it
    QByteArray m_openName;
    std::unique_ptr<dx_iface> m_reader;
    QString m_parsedPath; // the file m_reader last parsed
    SourceStatus m_status = SourceStatus::Empty;

    // Bounds of the outline polylines: a pan repaints a strip, which only a few of them cross.
    mutable QList<QRectF> m_polygonBounds;
};
