#pragma once

#include <QGraphicsView>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>

class GraphicsItemGroup;
class QUndoStack;
class QXmlStreamReader;
class QtCornerBox;
class QtRuleBar;

// The canvas view: rulers that follow zoom and scrolling, wheel zoom about the cursor, fitting of
// the work area, and the bookkeeping of the current project file and its job values.
class DrawView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit DrawView(QGraphicsScene *scene);

    void zoomIn();
    void zoomOut();
    // Scales by factor about a scene point, which keeps its place in the viewport.
    void zoomAt(const QPointF &scenePoint, double factor);
    void updateRuler();
    // Scale that shows the work area at its fitted size on this screen.
    static double fitFactor();

    void newFile();
    void setCurrentFile(const QString &fileName);
    bool save();
    bool saveAs();
    // Asks to save unsaved changes; false when the user cancels or the save fails.
    bool maybeSave();
    QString getCurFile() const { return m_curFile; }
    void setCurFile(const QString &fileName) { m_curFile = fileName; }
    bool getIsUntitled() const { return m_isUntitled; }
    void setIsUntitled(bool on) { m_isUntitled = on; }
    bool isModified() const { return m_modified; }
    void setModified(bool on) { m_modified = on; }
    QString userFriendlyCurrentFile() const;
    static QString strippedName(const QString &fullFileName);

    int getPlaneType() const { return m_planeType; }
    void setPlaneType(int type) { m_planeType = type; }
    int getBPlate() const { return m_bPlate; }
    void setBPlate(int plate) { m_bPlate = plate; }
    double getBPlateDiam() const { return m_bPlateDiam; }
    void setBPlateDiam(double diam) { m_bPlateDiam = diam; }

    QImage getImage() const { return QImage(); }
    void setImage(const QImage &image) { Q_UNUSED(image); }
    void saveImage(const QString &path) { Q_UNUSED(path); }

    // Project files (DrawViewProject.cpp).
    bool saveFile(const QString &fileName);
    bool loadFile(const QString &fileName);
    bool mergeFiles(const QList<QString> &files, const QString &fileName);
    bool extractFiles(const QString &fileName);
    void loadCanvas(QXmlStreamReader *xml);
    GraphicsItemGroup *loadGroupFromXML(QXmlStreamReader *xml);
    void setResultItems(const QList<QGraphicsItem *> &items);
    QList<QGraphicsItem *> getResultItems() const;
    // The modified flag follows the stack's clean state; saving marks it clean, loading clears it.
    void setUndoStack(QUndoStack *stack);
    // Why the last project save or load failed.
    QString lastError() const;

    QtRuleBar *horizontalRuler() const { return m_hruler; }
    QtRuleBar *verticalRuler() const { return m_vruler; }

public slots:
    void adjustZoom();
    void Original();

signals:
    void positionChanged(double x, double y);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void scaleAbout(const QPointF &scenePoint, const QPoint &viewPoint, double factor);

    QtRuleBar *m_hruler = nullptr;
    QtRuleBar *m_vruler = nullptr;
    QtCornerBox *m_box = nullptr;
    QString m_curFile;
    bool m_isUntitled = true;
    bool m_modified = false;
    int m_planeType = 0;
    int m_bPlate = 0;
    double m_bPlateDiam = 10.0;

    void replaceItems(const QList<QGraphicsItem *> &items);
    QList<QGraphicsItem *> m_resultItems;
    QPointer<QUndoStack> m_undoStack;
    QString m_lastError;
    bool m_loading = false;

    static int sequenceNumber;
};
