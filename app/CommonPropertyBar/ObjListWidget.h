#pragma once

#include "records/s_itemPropety.h"

#include <QGraphicsItem>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class CustomListWidget;
class Gravcore;

class QGroupBox;
class QLabel;
class QListWidgetItem;
class QUndoStack;

// The object list beside the canvas: one row per top-level scene object, kept in step with the scene
// selection in both directions (several rows stand in the scene as one temporary group). It rebuilds
// after a project is opened and after undo and redo, follows the editing operations, tells the board
// which pointer light belongs to the selection ("$DL="), and hands the row order to saving and marking.
class ObjListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ObjListWidget(QWidget *parent = nullptr);
    ~ObjListWidget() override;
    // From this many top-level objects on (kSlicedFill unless set), an opened project's rows are
    // made in slices of kFillSliceMs between which the event loop runs.
    static constexpr qsizetype kSlicedFill = 20000;
    static constexpr int kFillSliceMs = 12;
    void setSlicedFillFrom(qsizetype count) { m_slicedFrom = count; }
    // Whether an opened project's rows are still being made.
    bool filling() const { return !m_fillObjects.isEmpty(); }

    void SetSelectedObj();
    void SetMoreSelectedObj();
    void updateSource();
    void updateScreenSource();
    int getLightSource();
    // Objects to save, in row order; a temporary group once, at its first member's row.
    QList<QGraphicsItem *> getListItmes() const;
    // Shapes of the selected rows (permanent groups opened), in row order.
    QList<QGraphicsItem *> getSelectedItem() const;
    // Shapes of all rows (permanent groups opened), in row order.
    QList<QGraphicsItem *> getAllItems() const;
    // Whether an object of the kind is among getAllItems: a row's own, or a leaf of a kept group's.
    bool listsKind(int kind) const;
    // Objects of all rows in row order, groups unopened.
    QList<QGraphicsItem *> getListObj() const;
    QGraphicsItem *getFirstSelectedObj() const;
    QGraphicsItem *getFirstRealObject(QGraphicsItem *item) const;
    void updateObjList();
    // Applies the layer file of that name to one object and shows its light on the board.
    void SetSelectedObjParams(const QString &name, QGraphicsItem *item);

    // "Save as" to a chosen path: makes the folder, tests that the file can be written, saves.
    void saveProjectAs(const QString &typed);

    // Row source of an object: a group with blue and red shapes gives 2, else its light value.
    int rowSource(QGraphicsItem *item) const;
    int rowSource(QGraphicsItem *item, const s_itemPropety &record) const;

    CustomListWidget *listWidget() const { return m_listWidget; }
    int lightSource() const { return m_lightSource; }

signals:
    void sendDelateAll();
    void sendProjectName(const QString &fileName);
    void sendSourceLight(int source, QGraphicsItem *item);
    void sendUpdateMarkWidget();
    void sendEnabelToptoolBtn();
    void sendUpdatePosition();

public slots:
    void onDeleteObj(QGraphicsItem *item);
    void onCopyObj(int type);
    void onNewProject();
    void onOpenProject();
    void onSaveProject();
    void onFSaveProject(const QString &name);
    void onGroupObj(QList<QGraphicsItem *> groupList);
    void onDisGroupObj(QGraphicsItem *item);
    void onCombineObj(QList<QGraphicsItem *> pltList);
    void onDisCombineObj();
    void onAddOutLineObj();
    void onUndo();
    void onRedo();
    void onSourceLight(int Type);
    void onItemName(const QString &Name);
    void onPasteObj();
    void onCutImg();
    void InsertCustemItem(int kind, const QString &name, int source, QGraphicsItem *item);
    void InsertTemporaryGroup();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // An object a rebuild took out of the remembered order (a delete redone, say), with the
    // object it came right after: one that comes back (its undo) takes that place again.
    struct LeftRow
    {
        QPointer<QObject> object; // asks whether the object still lives (addresses are reused)
        QGraphicsItem *after = nullptr;
    };
    QHash<QGraphicsItem *, LeftRow> m_leftRows;
    // Every remembered row leaving at once (a delete of all redone), in their order, each after
    // the one before it: kept so, and made entries of m_leftRows only when they do not all come
    // back together into an empty list (spreadLeftRun).
    struct RunRow
    {
        QGraphicsItem *item = nullptr;
        QPointer<QObject> object;
    };
    QList<RunRow> m_leftRun;
    void spreadLeftRun();
    // The objects of the run, when scene holds them all and no other one, alive.
    bool runIsBack(const QList<QGraphicsItem *> &scene) const;
    // kept with the objects of the scene that are back in m_leftRows put back in place; they join known.
    QList<QGraphicsItem *> withRowsBack(const QList<QGraphicsItem *> &kept, const QList<QGraphicsItem *> &scene,
                                        QSet<QGraphicsItem *> &known);
    void onSceneSelectionChanged();
    void addPastedRows();
    // Each shape of objects takes the frequency the pulse-width table gives its pulse width.
    void applyPulseFrequencies(const QList<QGraphicsItem *> &objects);
    // The canvas's selection shown in the rebuilt rows.
    void showSceneSelection();
    void setGroupColours(QListWidgetItem *row);
    QList<QListWidgetItem *> sortedSelectedRows() const;
    bool isTemporaryGroup(QGraphicsItem *item) const;
    QString laserName(int layer) const;
    void sendLight(int source);
    // Saves to the path; the name is announced and stored only when the save succeeded.
    void saveTo(const QString &path, bool rememberName);
    void reportSaveFailure(const QString &reason);
    // A large project's rows are made over several turns of the event loop and the list is
    // filled in a turn after them: fillStep does a turn's share. settleRows finishes it there and then,
    // before anything reads the list or changes the scene; dropRows gives it up.
    void fillStep();
    void settleRows();
    void settleForRead() const
    {
        if (filling())
            const_cast<ObjListWidget *>(this)->settleRows();
    }
    void dropRows();
    bool makeRows(qsizetype budgetMs);

    Gravcore *m_gravcore = nullptr;
    QUndoStack *m_qUndoStack = nullptr;
    QGroupBox *m_groupBox = nullptr;
    QLabel *m_label = nullptr;
    CustomListWidget *m_listWidget = nullptr;
    int m_lightSource = 1;
    QList<QGraphicsItem *> m_fillObjects; // the scene's top level when the fill began
    QList<QListWidgetItem *> m_fillRows;
    qsizetype m_fillMade = 0;
    qsizetype m_slicedFrom = kSlicedFill;
    QTimer m_fillTimer;
    std::function<void()> m_afterFill; // once the rows being made are in the list
    QList<std::function<void()>> m_savesWaiting; // saves asked for while the rows are made
    bool m_selectionAfterFill = false; // the canvas's selection changed while the rows are made
};
