#pragma once

#include "drawobj/GraphicsBaseShape.h"
#include "drawobj/HatchRunCache.h"
#include "drawobj/SourceReading.h"
#include "services/LoadBudget.h"

#include <QPainterPath>
#include <QString>

#include <functional>
#include <memory>

// What the shapes of imported files (CAD drawings, plot and vector files) share: an outline built
// once from a y-up path and hatched like any shape, painted through a cache of hatch runs, and an
// element whose "param" names the file.
class GraphicsImportedShape : public GraphicsBaseShape
{
    Q_OBJECT
public:
    GraphicsImportedShape(int kind, QGraphicsItem *parent);

    // What an outline costs of the open's budget: its points, and LoadBudget::kSubpathPoints more
    // for each polyline of its own (the measure the drawing reader bounds itself by).
    static qint64 outlineCost(const QPainterPath &path);

    bool loadFromXml(QXmlStreamReader *xml) override;
    bool saveToXml(QXmlStreamWriter *xml) override;
    void genItemByParam() override;
    void updateArrayList() override;
    void refreshItem() override;
    QString getFilePath() const override { return m_filePath; }
    // Rebuilds the outline from the stored source, after a load.
    virtual void setFilePTextParam() = 0;
    // Folder a project's files were unpacked into; a loaded file name is looked up there.
    void setSourceFolder(const QString &folder)
    {
        SceneStructure::beforeChange();
        m_sourceFolder = folder;
    }
    QString sourceError() const { return m_statusText; }
    // The reading of SourceReading its file is read under: the current one for a new import, the
    // one it was saved under for a loaded shape.
    int reading() const { return m_reading; }

protected:
    bool regeneratesOffThread() const override { return true; }
    bool refillsFillAlone() const override { return true; }

    // The element: its name, the attributes of its own before the shared ones, whether the pulse
    // is written before the frequency, and the attributes and children of its "param".
    virtual QString elementName() const = 0;
    virtual void writeOwnAttributes(QXmlStreamWriter *xml) const { Q_UNUSED(xml); }
    virtual void readOwnAttributes(QXmlStreamReader *xml) { Q_UNUSED(xml); }
    virtual bool pulseBeforeFreq() const = 0;
    virtual void writeParam(QXmlStreamWriter *xml) const = 0;
    // Reads the whole "param" child.
    virtual void readParam(QXmlStreamReader *xml) = 0;

    // The outline from a path in scene units with y pointing up: size, outline, hatch and copies.
    // Its points are charged to the open's budget (what an earlier outline of this load took is
    // given back first); false, with the shape kept without content, when it does not cover them.
    bool setOutlineFromYUp(const QPainterPath &path);
    // What read() gives for key: read once per open and shared by the shapes of that open that
    // ask for the same key; read each time where no open runs.
    template<class T>
    static std::shared_ptr<const T> readOnce(const QString &key, const std::function<T()> &read)
    {
        if (LoadBudget *budget = LoadBudget::current())
            return budget->once<T>(key, read);
        return std::make_shared<const T>(read());
    }
    // The reading attribute of "param": written where a file is read; read back, or, where an
    // element written before readings were recorded has none, told by its stored size.
    void writeReading(QXmlStreamWriter *xml) const;
    void readReading(QXmlStreamReader *xml);
    // After a load by the unitless reading of an element without one: the reading whose size
    // is the saved one.
    void settleReading(const QSizeF &saved);
    // The load has read its source under the readings it needed: what a reader kept of the file
    // for another reading can go.
    virtual void sourceSettled() {}
    // What every duplicate takes over: fill, geometry, layer, mark parameters, file and status
    // text. The copy's own fields, its regeneration and its place are the caller's.
    void copyImportedStateTo(GraphicsImportedShape *copy) const;
    // The copy regenerated and in this shape's place.
    QGraphicsItem *finishDuplicate(GraphicsImportedShape *copy) const;
    // Each hatch run in its layer's colour with pen, whose colour it changes.
    void paintHatchRuns(QPainter *painter, QPen &pen) const;
    // The resize or rotate preview, else the selection frame.
    void paintPreview(QPainter *painter, const QStyleOptionGraphicsItem *option);

    QString m_filePath;
    QString m_sourceFolder;
    int m_reading = SourceReading::kCurrent;
    // false: an element without one, whose reading its size tells; one whose file is missing
    // stays so, and is written back without one.
    bool m_readingStated = true;
    QString m_statusText;
    mutable HatchRunCache m_hatchRuns;

private:
    qint64 m_chargedPoints = 0; // what the outline took of the open's budget during this load
};
