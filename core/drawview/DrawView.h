#pragma once

#include <QGraphicsView>
#include <QImage>
#include <QList>
#include <QString>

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

    static int sequenceNumber;
};
