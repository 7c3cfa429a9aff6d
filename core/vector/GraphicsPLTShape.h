#pragma once

#include "drawobj/GraphicsImportedShape.h"
#include "vector/VectorFileReader.h"

#include <QLineF>
#include <QPainterPath>
#include <QStringList>

// Shape whose outline is a fixed set of polylines: an HPGL plot file, a vector file, or a path
// handed over by a drawing tool (the finished rectangle, ellipse, polygon, polyline and Bezier).
// The polygon list is kept y-up, as plot files are; the outline is it mirrored into the scene.
class GraphicsPLTShape : public GraphicsImportedShape
{
    Q_OBJECT
    // The corner rounding of a rounded rectangle, set by name: declared, so that setting it is a
    // change the canvas's work is told of.
    Q_PROPERTY(double round READ round WRITE setRound)
public:
    // Outcome of the last build from a source, for the caller to show.
    using SourceStatus = VectorSourceStatus;

    GraphicsPLTShape(const QString &name, bool build, const QPainterPath &path, QGraphicsItem *parent = nullptr);
    ~GraphicsPLTShape() override;

    QGraphicsItem *duplicate() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // The vector file to pack with the project; empty when there is none, or when the project it
    // came from lacked it (the element still names it).
    QString getFilePath() const override;
    // The stored file path, whether or not the file is still there.
    QString filePath() const { return m_filePath; }
    // Sets the outline from a file read elsewhere (on a worker); the file path is the caller's.
    void setVectorFile(const QString &path, const VectorFileResult &result)
    {
        SceneStructure::beforeChange();
        m_filePath = path;
        setFromVectorFile(result);
    }
    void saveEditState(ShapeEditState &state) const override;
    void restoreEditState(const ShapeEditState &state) override;

    // Rebuilds the outline from the stored sources (after a load, or after the polygon list changed).
    void setFilePTextParam() override;

    QStringList commandList() const { return m_commandList; }
    QList<QPolygonF> polygonList() const { return m_polygonList; }
    void setPolygonList(const QList<QPolygonF> &polygons)
    {
        SceneStructure::beforeChange();
        m_polygonList = polygons;
    }
    SourceStatus sourceStatus() const { return m_status; }
    double round() const { return m_round; }
    void setRound(double ratio)
    {
        SceneStructure::beforeChange();
        m_round = ratio;
    }

    // Element name of the project file for a shape kind.
    static QString elementName(int kind);

protected:
    QString elementName() const override;
    void writeOwnAttributes(QXmlStreamWriter *xml) const override;
    void readOwnAttributes(QXmlStreamReader *xml) override;
    bool pulseBeforeFreq() const override { return true; }
    void writeParam(QXmlStreamWriter *xml) const override;
    void readParam(QXmlStreamReader *xml) override;

private:
    void buildFromSource(const QString &name, const QPainterPath &path);
    void setFromVectorFile(const VectorFileResult &result);
    void report(SourceStatus status, const QString &text);

    QStringList m_commandList;
    bool m_missingFromProject = false; // loaded without its packed file: nothing to pack
    // The language tags an SVG's switches chose their children by when it was imported: kept
    // with the shape, so that it reads the same outline again whatever the interface language.
    // Empty for an element saved without them, read under the interface's and keeping those.
    QStringList m_languages;
    QList<QPolygonF> m_polygonList;
    SourceStatus m_status = SourceStatus::Empty;
    double m_round = 0;
};
