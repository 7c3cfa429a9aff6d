#pragma once

#include <QColor>
#include <QDeadlineTimer>
#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QWidget>

#include <memory>
#include <vector>

#include "TopCommonWindows/ColourRegions.h"
#include "TopCommonWindows/ColourTable.h"

class QDialog;
class QTimer;
class QGraphicsItem;
class QGraphicsPathItem;
class QGraphicsPixmapItem;
class QGraphicsScene;
class CustomTextItem;
class QLabel;
class Gravcore;

// Colour-marking dialog: splits a colour-image shape into colour regions, numbers them in reading
// order, gives each a colour number of the table and, on OK, makes one vector shape per region with
// that entry's marking and fill parameters. The mark panel uses RegainItem/getContourItems to get the
// same shapes for a job.
class MarkColoursWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MarkColoursWidget(QWidget *parent = nullptr);
    ~MarkColoursWidget() override;

    void setOriginalItem(QGraphicsItem *item);
    void setBlendingDegree(double degree);
    double blendingDegree() const { return m_blendingDegree; }
    void showOriginalImage(const QImage &image);

    // Rebuilds the region shapes of a colour image from its stored colour numbers, the extraction
    // off the GUI thread; regained follows (false: no shape, a time-out, a release meanwhile). Until
    // then a change of the canvas first waits for the extraction, which reads the image.
    void regainItem(QGraphicsItem *colourImage);
    bool isRegaining() const { return m_regaining; }
    // The running rebuild's end now: waits for its extraction (no longer than its time-out).
    void settleRegain();
    // regainItem and settleRegain: true once the shapes are rebuilt.
    bool RegainItem(QGraphicsItem *colourImage);
    // The region shapes of the last OK or rebuild of that image; the dialog owns them.
    QList<QGraphicsItem *> getContourItems(QGraphicsItem *colourImage) const;
    // Drops the shapes kept for an image that is going away.
    void forgetItem(QGraphicsItem *colourImage);
    void setRegainTimeout(int ms) { m_regainTimeoutMs = ms; }

    bool getParamByIndex(int key, MARK_PARAM &mark, fillParam &fill) const;
    QPointF ngetContourPosition(int contourIndex) const;
    void loadParamByIndex(const QString &path, bool initial);

    // Read access for the panel's callers and tests.
    int contourCount() const { return int(m_contourPaths.size()); }
    QPainterPath contourPath(int contour) const
    {
        return contour >= 0 && contour < contourCount() ? m_contourPaths[size_t(contour)] : QPainterPath();
    }
    bool isContourDeleted(int contour) const
    {
        return contour >= 0 && contour < int(m_deleted.size()) && m_deleted[size_t(contour)];
    }
    QMap<int, int> contourColourMap() const { return m_contourColourMap; }
    bool isExtracting() const { return m_isExtracting; }
    bool isColouring() const { return m_colourWatcher.isRunning(); }
    const ColourTableMap &colourTable() const { return m_colourTable; }
    int currentContour() const { return m_currentHighlightIndex; }
    QColor highlightColour() const { return m_highlightColour; }
    QColor numberingColour() const { return m_numberingColour; }
    // The label of a contour (null for a deleted one or out of range) and its offset from the
    // contour's bounding-box centre.
    CustomTextItem *labelOf(int contour) const;
    QPointF labelOffset(int contour) const { return m_labelOffsets.value(contour); }
    // The colour choices behind their colour dialogs.
    void setNumberingColour(const QColor &colour);
    void setHighlightColour(const QColor &colour);
    bool deleteContourAtIndex(int contourIndex);

public slots:
    void onContourSelected(int row);
    void on_btn_ok_clicked();
    void on_RecoloringBtn_clicked();
    void on_deleteCounterBtn_clicked();
    void on_ClearColourBtn_clicked();
    void on_AdvanceBtn_clicked();
    void updateAllLabelPositionsByForce();
    void refreshLabelVisibility();
    void on_SetNumberingColorBtn_clicked();
    void on_btn_highlightColor_clicked();
    void on_doubleSpinBox_highlightWidth_valueChanged(double width);
    void on_checkBox_showLabel_stateChanged(int state);
    void on_checkBox_showCurrentLabel_stateChanged(int state);
    void on_checkBox_showOnlySelected_stateChanged(int state);
    void on_checkBox_setColorNumber_stateChanged(int state);
    void on_checkBox_deleteContour_stateChanged(int state);

signals:
    void regained(QGraphicsItem *colourImage, bool ok);
    void contoursShown(); // the extraction result is on screen
    void colouringFinished();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Extraction
    {
        quint64 request = 0;
        ColourRegions::Groups groups; // filtered, merged, in reading order
        QList<int> saved;
        bool blendChanged = false; // stored numbers dropped: merged with another degree
    };

    void setupForm();
    void buildBusyWindow();
    void initComboboxStyle();
    void initSpinBoxStyle();
    void resetContours();
    void showPicture(const QImage &image);
    void requestExtraction(QGraphicsItem *item, bool silent);
    void releaseWorker();
    void onExtractionDone(const Extraction &result);
    void endRegain(bool ok);
    void showContours();
    void showContourSlice(quint64 run);
    void finishShowContours();
    void startColouring();
    void applyColouring();
    void applyFill(int contour);
    // Contours whose colour number no longer names its entry get the entry of their main colour.
    // With previous, an entry that moved to another key (same name and colour) is followed there.
    void rematchLostEntries(const ColourTableMap *previous);
    void highlightContour(int contour);
    void chooseColourNumber(int key);
    void rebuildShapes(bool store);
    void setColourObjParam(QGraphicsItem *shape, int colourNumber);
    void setColourObjPos(QGraphicsItem *shape, int contourIndex);
    void performSmartLabelLayout();
    void updateAllLabelFontSizes();
    void showFocus();
    int firstShownContour() const;
    void showBusy(const QString &title);
    void hideBusy();
    Gravcore *facade() const;

    QGraphicsItem *m_originalItem = nullptr;
    QImage m_originalImage;
    double m_blendingDegree = 4.0;
    double m_rotateAngle = 0;
    ColourTableMap m_colourTable;
    QString m_tablePath;

    // Per contour index (reading order).
    std::vector<QPainterPath> m_contourPaths;
    std::vector<bool> m_deleted;
    QList<QGraphicsPathItem *> m_allContourItems;
    QList<CustomTextItem *> m_labels;
    QList<QPointF> m_labelOffsets;
    bool m_showOnlySelected = false;
    QMap<int, int> m_contourColourMap; // contour -> key, -1 none, -2 deleted
    QMap<int, QPointF> m_contourPositions;
    int m_currentHighlightIndex = -1;

    QHash<QGraphicsItem *, QList<QGraphicsItem *>> m_contourItemMap;

    quint64 m_request = 0;   // newest extraction request; older results are dropped
    quint64 m_colourRun = 0; // bumped by every new image: a run of an earlier one is dropped
    quint64 m_watchedRun = 0;
    QFuture<void> m_worker;
    QList<QFuture<void>> m_detachedWorkers; // waited for when the dialog goes
    bool m_isExtracting = false;
    quint64 m_showRun = 0; // bumped by every display and reset: slices of an older one stop
    int m_showNext = 0;    // next contour to display
    int m_shownCount = 0;  // contours displayed (not deleted) so far
    bool m_blendChangedShown = false;
    bool m_keptStoredNumbers = false;
    bool m_silentMode = false;
    bool m_regaining = false;
    QDeadlineTimer m_regainDeadline;
    QTimer *m_regainTimer = nullptr;
    std::shared_ptr<const Extraction> m_extracted; // the newest request's result once its worker is done
    quint64 m_doneRequest = 0; // taken already: its queued copy is dropped
    int m_regainTimeoutMs = 60000;
    QFutureWatcher<QPair<int, int>> m_colourWatcher;

    QColor m_numberingColour = Qt::white;
    QColor m_highlightColour = QColor(255, 0, 0);
    double m_highlightWidth = 5.5;

    struct Form;
    Form *ui = nullptr;
    QGraphicsScene *m_originalScene = nullptr;
    QGraphicsScene *m_selectedScene = nullptr;
    QGraphicsPixmapItem *m_originalPixmapItem = nullptr;
    QDialog *m_progressDialog = nullptr;
    QLabel *m_emptyLabel = nullptr;
    QLabel *label_blendNote = nullptr;
};
