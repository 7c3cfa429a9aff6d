/*
 * Shows scene objects as list rows and turns mouse and keyboard input into selection, renaming,
 * deletion and reordering. A press records the selected rows in m_dragItems, a move past the drag
 * distance starts a drag from them, and the release settles the final selection when no drag took
 * over. Row selection, row look and the facade's own selection are three separate states, so the
 * handlers change them together. LastObjList holds the objects' order outside the widget; new rows
 * are merged into it before a drop reorders it or rows are removed. While m_movingRows is set,
 * rows taken out are about to be put back, so the model handlers neither forget nor count them.
 */
#include "CommonPropertyBar/CustomListWidget.h"

#include "CommonPropertyBar/ListItemDelegate.h"
#include "CommonPropertyBar/ObjListRow.h"
#include "CommonPropertyBar/ObjListRows.h"
#include "Device/ComNetwork.h"
#include "GeneralSettingWidget.h"
#include "Gravcore.h"
#include "LeftClickMenu.h"
#include "ServiceManage.h"
#include "services/PoolWork.h"

#include <QDebug>
#include <QDrag>
#include <QDropEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

namespace {
const char *kMenuStyle = "QMenu {    background-color: #ffffff;    border: 1px solid #e0e0e0;}"
                         "QMenu::item {    background-color: transparent;    min-height: 32px;    padding: 0px 20px 0px 20px;}"
                         "QMenu::item:selected {    background-color:  #158cc5;    color: white;}";

// Blocks the facade's signals for a scope: several selection steps in a row report once, at the end.
class BlockFacade
{
public:
    // Scopes must not be nested: the inner one's end would switch the signals on again for the
    // rest of the outer one. A null facade is accepted and leaves nothing to block.
    explicit BlockFacade(Gravcore *g)
        : m_g(g)
    {
        if (m_g)
            m_g->blockSignals(true);
    }
    ~BlockFacade()
    {
        if (m_g)
            m_g->blockSignals(false);
    }

private:
    Gravcore *m_g;
};
} // namespace

CustomListWidget::CustomListWidget(QWidget *parent)
    : QListWidget(parent)
{
    // The service is looked up by name and may be null, so the methods test the pointer before
    // calling through it.
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_autoScrollTimer = new QTimer(this);
    // Each tick moves the scroll bar by one unit, so holding the pointer at an edge scrolls about
    // ten units a second.
    m_autoScrollTimer->setInterval(100);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDragEnabled(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    // The list filters its own events, so eventFilter() sees a key press before the base class's
    // key handling does.
    installEventFilter(this);
    setItemDelegate(new ListItemDelegate(this));
    connect(m_autoScrollTimer, &QTimer::timeout, this, &CustomListWidget::onAutoScrollTimeout);
    // Row pointers kept here must never outlive their rows.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) {
                // The rows are still in the list at this moment, so new objects can take their
                // place in LastObjList from their neighbours before any row goes.
                if (!m_movingRows)
                    rememberNewRows();
                forgetRows(first, last);
            });
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        // Both ends are inclusive: rows 3 to 5 add 3. Rows inserted while the model's signals are
        // blocked are not counted, because this handler doesn't hear of them.
        if (!m_movingRows)
            m_rowsToRemember += last - first + 1;
    });
    // A clear() resets the model instead of removing rows one by one, so the row pointers have to
    // be dropped here as well.
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, &CustomListWidget::forgetAllRows);
}

// The model outlives this part of the object and resets while it dies.
CustomListWidget::~CustomListWidget()
{
    disconnect(model(), nullptr, this, nullptr);
}

// Drops the pointers to rows first to last, both included, that are about to leave the list. Rows
// taken during a move come back as the same items, so their pointers stay.
void CustomListWidget::forgetRows(int first, int last)
{
    if (m_movingRows)
        return;
    for (int r = first; r <= last; ++r) {
        QListWidgetItem *row = item(r);
        m_dragItems.removeAll(row);
        if (row == m_renameTarget)
            m_renameTarget = nullptr;
    }
}

// Puts the rows into an empty list with one layout pass instead of one per row. The list takes
// ownership of them. The emptiness is asserted, so it is checked in debug builds only and callers
// must ensure it.
void CustomListWidget::fillEmpty(const QList<QListWidgetItem *> &rows)
{
    Q_ASSERT(count() == 0);
    if (rows.isEmpty())
        return;
    {
        // An empty list has no selection, hover or current row that the insertions would move.
        const QSignalBlocker quiet(model());
        // With the model quiet the view learns nothing of these insertions, which is why reset()
        // has to follow once the blocker's scope has ended.
        for (QListWidgetItem *row : rows)
            addItem(row);
    }
    // What the view does when a model resets: forget its layout and lay every row out again.
    reset();
}

// Adds rows at the end and picks the cheaper way by number: an empty list is filled in one go, up
// to 63 rows are added with normal notices, and 64 or more are added quietly and laid out once.
void CustomListWidget::appendRows(const QList<QListWidgetItem *> &rows)
{
    if (count() == 0) {
        fillEmpty(rows);
        return;
    }
    // A few rows are heard of one by one; many are laid out once, as a reset lays them (which
    // clears the selection, as the caller has).
    if (rows.size() < 64) {
        for (QListWidgetItem *row : rows)
            addItem(row);
        return;
    }
    // Done before the reset because the view's reset() empties the selection model without
    // emitting anything; this way listeners still hear that the selection went.
    clearSelection();
    {
        const QSignalBlocker quiet(model());
        for (QListWidgetItem *row : rows)
            addItem(row);
    }
    reset();
}

// Merges objects whose rows have appeared into LastObjList, each after the nearest known object
// above it. With A, B known and rows X, A, Y, B, the result is X, A, Y, B. Known objects keep
// their relative order, even where the rows stand differently, and stay in when they have no row.
void CustomListWidget::rememberNewRows()
{
    using namespace ObjListRows;
    // The count only tells whether anything was inserted since the last merge; without insertions
    // the pass over all rows is skipped.
    if (m_rowsToRemember == 0)
        return;
    m_rowsToRemember = 0;
    // A set, because each row's object is looked up in it and a search through the list per row
    // would grow with the square of the length.
    const QSet<QGraphicsItem *> known(LastObjList.cbegin(), LastObjList.cend());
    QSet<QGraphicsItem *> entered;
    // The new objects under each known one, in row order; those above every known one go first.
    QHash<QGraphicsItem *, QList<QGraphicsItem *>> below;
    QGraphicsItem *anchor = nullptr;
    for (int r = 0; r < count(); ++r) {
        QGraphicsItem *o = objectOf(item(r));
        if (!o)
            continue;
        // A known object becomes the anchor for the new ones below it. A null anchor means no
        // known object has been met yet.
        if (known.contains(o))
            anchor = o;
        else if (!entered.contains(o)) {
            // An object shown by several rows is entered once, at its topmost row.
            entered.insert(o);
            below[anchor].append(o);
        }
    }
    if (entered.isEmpty())
        return;
    QList<QGraphicsItem *> merged = below.value(nullptr);
    merged.reserve(LastObjList.size() + entered.size());
    for (QGraphicsItem *o : std::as_const(LastObjList)) {
        merged.append(o);
        if (const auto it = below.constFind(o); it != below.cend())
            merged.append(*it);
    }
    LastObjList = std::move(merged);
}

void CustomListWidget::forgetAllRows()
{
    m_dragItems.clear();
    m_renameTarget = nullptr;
}

void CustomListWidget::setSelectedItemStyle(QListWidgetItem *row)
{
    setRowLook(row, true);
}

void CustomListWidget::setDefaultItemStyle(QListWidgetItem *row)
{
    setRowLook(row, false);
}

// Sets the look only, never the selection, so callers change both. Rows of type ObjListRow keep
// their look themselves and are repainted here; other rows store two brushes in the model, which
// sends a notice for each. A null row is ignored.
void CustomListWidget::setRowLook(QListWidgetItem *row, bool selected)
{
    if (!row)
        return;
    if (row->type() == ObjListRow::Type) {
        // A row whose look changes with the model quiet is repainted by the caller.
        if (static_cast<ObjListRow *>(row)->setLook(selected ? ObjListRow::Look::Selected : ObjListRow::Look::Plain)
            && !model()->signalsBlocked() && row->listWidget() == this)
            viewport()->update(visualItemRect(row));
        return;
    }
    row->setData(Qt::BackgroundRole, ObjListRow::lookBrush(selected, Qt::BackgroundRole));
    row->setData(Qt::ForegroundRole, ObjListRow::lookBrush(selected, Qt::ForegroundRole));
}

// Clears selection and look of the given rows, then the facade's selection if at least one row has
// an object. Callers that pick another row straight afterwards wrap this in a BlockFacade, so the
// state in between is not reported.
void CustomListWidget::deselectRows(const QList<QListWidgetItem *> &rows)
{
    using namespace ObjListRows;
    bool objects = false;
    {
        // One repaint of the rows instead of two model notices a row.
        const QSignalBlocker quiet(model());
        for (QListWidgetItem *r : rows) {
            // The selection model is a separate object that the blocker does not silence, so rows
            // that are already unselected are skipped to save it a change.
            if (r->isSelected())
                r->setSelected(false);
            setDefaultItemStyle(r);
            objects = objects || objectOf(r);
        }
    }
    // Needed because setRowLook() skips its own repaint while the model's signals are blocked.
    viewport()->update();
    // Deselecting one object deselects every selected one.
    if (objects && m_gravcore)
        m_gravcore->setSelected(nullptr, false);
}

// Adds the row and its object to the selection without clearing what was selected before; callers
// that want a single selection deselect the old rows first. A row without an object is only marked
// in the list.
void CustomListWidget::selectSingleObject(QListWidgetItem *row)
{
    using namespace ObjListRows;
    if (!row)
        return;
    row->setSelected(true);
    setSelectedItemStyle(row);
    if (QGraphicsItem *obj = objectOf(row); obj && m_gravcore)
        m_gravcore->setSelected(obj, true);
}

// Tells whether the facade's selection is a group that is not kept. Only the first entry is
// examined, and an empty selection or a missing facade counts as no.
bool CustomListWidget::temporaryGroupSelected() const
{
    using namespace ObjListRows;
    if (!m_gravcore)
        return false;
    const auto sel = m_gravcore->selectedItems();
    if (sel.isEmpty())
        return false;
    const s_itemPropety &p = sel.first();
    return p.objType == kGroupKind && !p.keep;
}

QList<QListWidgetItem *> CustomListWidget::sortedSelection() const
{
    // Row numbers from the selection model: looking up a row from its item is a linear search.
    QList<int> numbers;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        numbers.append(index.row());
    // Selection indexes come in the order of the ranges, not of the rows: picking row 5 and then
    // row 2 can give 5, 2. The move commands need them from top to bottom.
    std::sort(numbers.begin(), numbers.end());
    QList<QListWidgetItem *> rows;
    rows.reserve(numbers.size());
    for (int r : std::as_const(numbers))
        rows.append(item(r));
    return rows;
}

// Finds the topmost selected row from the ranges alone, without building a list of all selected
// rows. With ranges 7 to 9 and 2 to 4 it first settles on 7, then on 2. Returns null when nothing
// is selected.
QListWidgetItem *CustomListWidget::firstSelectedRow() const
{
    int first = -1;
    const QItemSelection ranges = selectionModel()->selection();
    // The ranges have no fixed order, so each one is looked at; the r < first bound ends a range
    // as soon as it cannot give a smaller row.
    for (const QItemSelectionRange &range : ranges) {
        // A range may span rows that cannot be selected; the selection's rows leave them out.
        for (int r = range.top(); r <= range.bottom() && (first < 0 || r < first); ++r) {
            const QListWidgetItem *row = item(r);
            if (row && (row->flags() & Qt::ItemIsSelectable) && (row->flags() & Qt::ItemIsEnabled)) {
                first = r;
                break;
            }
        }
    }
    return first < 0 ? nullptr : item(first);
}

void CustomListWidget::UnselectAllObjects()
{
    using namespace ObjListRows;
    // A copy of the selection, since the loop below changes the selection it was read from.
    const QList<QListWidgetItem *> rows = selectedItems();
    // Several selected rows may stand for one group in the scene, so it is dissolved before their
    // objects are deselected one by one.
    if (rows.size() > 1 && m_gravcore)
        m_gravcore->selectedUnGroup();
    for (QListWidgetItem *r : rows) {
        r->setSelected(false);
        setDefaultItemStyle(r);
        if (QGraphicsItem *obj = objectOf(r); obj && m_gravcore)
            m_gravcore->setSelected(obj, false);
    }
}

void CustomListWidget::mousePressEvent(QMouseEvent *event)
{
    using namespace ObjListRows;
    const QPoint pos = event->position().toPoint();
    QListWidgetItem *row = itemAt(pos);
    if (event->button() == Qt::RightButton) {
        if (row) {
            // A right click on a selected row keeps the whole selection for the menu's commands;
            // on an unselected row it makes that row the only selection first.
            if (!row->isSelected()) {
                UnselectAllObjects();
                selectSingleObject(row);
            }
            PopUpMenu(event);
        } else if (!selectedItems().isEmpty()) {
            PopUpMenu(event);
        }
        // PopUpMenu() returns only after the menu has closed, so this report follows whatever
        // command was chosen.
        if (m_gravcore)
            emit m_gravcore->itemSelected();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QListWidget::mousePressEvent(event);
        return;
    }

    // Kept for the moves that follow: the drag distance is measured from here, and so is the drag
    // image's hot spot.
    m_pressPos = pos;
    m_dragItems = selectedItems();
    m_isDragging = true;
    m_autoScrollTimer->stop();

    // With Ctrl held the row is toggled on release. The base press is left out, as it would toggle
    // the row at once and the release would toggle it back.
    if (event->modifiers() & Qt::ControlModifier) {
        m_dragItems = selectedItems();
    } else if (row) {
        if (m_dragItems.contains(row)) {
            // Kept selected: a drag moves every selected row.
            QListWidget::mousePressEvent(event);
        } else {
            {
                // Covers only the removal of the old selection. selectSingleObject() runs after
                // the scope has ended, so the facade can report the new one.
                BlockFacade block(m_gravcore);
                if (selectedItems().size() > 1 && m_gravcore)
                    m_gravcore->selectedUnGroup();
                deselectRows(m_dragItems);
            }
            selectSingleObject(row);
            m_dragItems = {row};
            QListWidget::mousePressEvent(event);
        }
    } else {
        {
            BlockFacade block(m_gravcore);
            // An empty map stands in for a missing facade, so a non-empty selection below also
            // proves that m_gravcore is set.
            const auto sel = m_gravcore ? m_gravcore->selectedItems() : QMap<QGraphicsItem *, s_itemPropety>();
            if (!sel.isEmpty()) {
                const s_itemPropety &p = sel.first();
                if (p.objType == kGroupKind && !p.keep) {
                    m_gravcore->selectedUnGroup();
                    for (QListWidgetItem *r : selectedItems()) {
                        r->setSelected(false);
                        setDefaultItemStyle(r);
                    }
                } else {
                    // Here the rows only lose their look; clearSelection() in a plain release then
                    // drops their selection in the list.
                    m_gravcore->setSelected(sel.firstKey(), false);
                    for (QListWidgetItem *r : selectedItems())
                        setDefaultItemStyle(r);
                }
            }
        }
        // With no rows to drag, a move that began on empty space creates no drag.
        m_dragItems.clear();
    }

    // The drag's hot spot is measured when a drag starts: measuring every selected row at each
    // press took long with thousands selected.
    m_pressScroll = QPoint(horizontalOffset(), verticalOffset());
}

void CustomListWidget::mouseReleaseEvent(QMouseEvent *event)
{
    using namespace ObjListRows;
    const QPoint pos = event->position().toPoint();
    QListWidgetItem *row = itemAt(pos);
    // The base press may have left a selecting state behind; its release is never run.
    setState(QAbstractItemView::NoState);

    if (event->modifiers() & Qt::ControlModifier) {
        // With nothing selected no row may look selected, so leftover looks are wiped before the
        // toggle.
        if (selectedItems().isEmpty())
            for (int i = 0; i < count(); ++i)
                setDefaultItemStyle(item(i));
        if (row) {
            const bool wasSelected = row->isSelected();
            row->setSelected(!wasSelected);
            if (wasSelected) {
                setDefaultItemStyle(row);
                const auto sel = m_gravcore ? m_gravcore->selectedItems() : QMap<QGraphicsItem *, s_itemPropety>();
                if (!sel.isEmpty()) {
                    const s_itemPropety &p = sel.first();
                    if (p.objType == kGroupKind && !p.keep) {
                        // Taking one member out means rebuilding the group: it is dissolved, the
                        // remaining objects are selected, and the grouping at the end of this
                        // branch joins them again. With A, B, C selected and B clicked, A and C
                        // are grouped; with A, B selected, A is left alone and not grouped.
                        m_gravcore->selectedUnGroup();
                        for (QListWidgetItem *r : selectedItems())
                            if (QGraphicsItem *obj = objectOf(r))
                                obj->setSelected(true);
                    } else {
                        // The facade holds no temporary group here but a kept group or another
                        // object, which cannot lose a part, so the whole selection is dropped.
                        clearSelection();
                        setCurrentRow(-1);
                        m_gravcore->setSelected(sel.firstKey(), false);
                    }
                }
            } else {
                setSelectedItemStyle(row);
                if (QGraphicsItem *obj = objectOf(row); obj && m_gravcore) {
                    // Delay objects never share a multiple selection with other kinds. A delay
                    // clicked while another kind is selected is refused; another kind clicked
                    // while delays are selected pushes those delays out. Delays among themselves
                    // can be selected together.
                    const bool isDelay = m_gravcore->getItemPropety(obj).objType == kDelayKind;
                    bool otherNonDelay = false;
                    QList<QListWidgetItem *> delayRows;
                    for (QListWidgetItem *r : selectedItems()) {
                        QGraphicsItem *o = objectOf(r);
                        if (r == row || !o)
                            continue;
                        if (m_gravcore->getItemPropety(o).objType == kDelayKind)
                            delayRows.append(r);
                        else
                            otherNonDelay = true;
                    }
                    if (isDelay && otherNonDelay) {
                        row->setSelected(false);
                        setDefaultItemStyle(row);
                        qDebug() << "筛除 delay：选区已有其他对象，拒绝 delay 加入多选";
                    } else if (!isDelay && !delayRows.isEmpty()) {
                        {
                            // The delays leave without a report of their own, because the
                            // selection is complete only once the clicked object has joined.
                            BlockFacade block(m_gravcore);
                            for (QListWidgetItem *r : std::as_const(delayRows)) {
                                r->setSelected(false);
                                setDefaultItemStyle(r);
                                m_gravcore->setSelected(objectOf(r), false);
                            }
                        }
                        obj->setSelected(true);
                        qDebug() << "筛除 delay：选区加入非 delay，移除已有的 delay";
                    } else {
                        obj->setSelected(true);
                    }
                }
            }
            // Runs after either direction of the toggle, so two or more rows that remain selected
            // are grouped in the scene as well.
            if (selectedItems().size() > 1 && m_gravcore)
                m_gravcore->sceneItemToGroup(false);
            m_dragItems = selectedItems();
        }
    } else {
        // Read before clearSelection(), after which the count would be 0 and the group would never
        // be dissolved.
        const bool several = selectedItems().size() > 1;
        clearSelection();
        setCurrentRow(-1);
        if (row) {
            {
                BlockFacade block(m_gravcore);
                if (several && m_gravcore)
                    m_gravcore->selectedUnGroup();
                // The rows' selection is already gone; this resets the looks of the rows noted at
                // the press and the facade's selection. A click on one of several selected rows
                // that did not become a drag thus narrows the selection to that row.
                deselectRows(m_dragItems);
            }
            selectSingleObject(row);
            m_dragItems = {row};
        }
        // Called while m_isDragging still stands from the press, so a release close to the top or
        // bottom edge can scroll one more step.
        onAutoScrollTimeout();
    }

    m_isDragging = false;
    m_autoScrollTimer->stop();
    if (m_gravcore)
        emit m_gravcore->itemSelected();
}

void CustomListWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidgetItem *row = itemAt(event->position().toPoint());
    if (!row)
        return;
    m_renameTarget = row;
    if (m_gravcore && !m_gravcore->selectedItems().isEmpty()) {
        // RenameObj() shows its dialog without waiting for it, so the lines below run while it is
        // open. They leave the list with no current row and select the rows of the last press
        // again.
        RenameObj();
        const QList<QListWidgetItem *> keep = m_dragItems;
        clearSelection();
        setCurrentItem(nullptr);
        setCurrentRow(-1);
        for (QListWidgetItem *r : keep)
            r->setSelected(true);
    }
}

bool CustomListWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & Qt::ControlModifier) && key->key() == Qt::Key_A) {
            // Replaces the base class's own select-all, which knows nothing of delays or scene
            // groups. Returning true keeps the key from reaching it.
            selectAllRows();
            return true;
        }
    }
    if (watched == this && event->type() == QEvent::MouseButtonDblClick) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->modifiers() & Qt::ControlModifier)
            return true;
    }
    return QListWidget::eventFilter(watched, event);
}

QList<QListWidgetItem *> CustomListWidget::rowsSelectedByAll() const
{
    // Every row, when the selection is one range over them: Qt lists a selection's rows from
    // each of its indexes.
    const QItemSelection selection = selectionModel()->selection();
    // The size test comes first, so first() is not called on an empty selection. With 5 rows the
    // shortcut needs one range from 0 to 4; any other selection is listed by Qt.
    if (selection.size() != 1 || selection.first().top() != 0 || selection.first().bottom() != count() - 1)
        return selectedItems();
    QList<QListWidgetItem *> rows;
    rows.reserve(count());
    for (int r = 0; r < count(); ++r)
        rows.append(item(r));
    return rows;
}

// Selects every row, takes the delays out again, hands the other objects to the facade in one call
// and sets the looks. A list that holds nothing but delays ends with no row selected.
void CustomListWidget::selectAllRows()
{
    using namespace ObjListRows;
    if (selectedItems().size() > 1 && m_gravcore)
        m_gravcore->selectedUnGroup();
    selectAll();
    // Listing a large selection's rows is a pass over all of them: it is done once here.
    const QList<QListWidgetItem *> rows = rowsSelectedByAll();
    // Counted down as delays drop out, so the selection need not be listed again: 10 rows with 2
    // delays leave 8, which asks for a group.
    qsizetype stillSelected = rows.size();
    if (m_gravcore) {
        // The rows' objects and kinds (an object never changes its kind, and reading the record
        // costs) are only read: the pool shares a large list's.
        std::vector<QGraphicsItem *> objects(size_t(rows.size()), nullptr);
        // Holds char and not bool because std::vector<bool> packs several flags into one byte, and
        // chunks running at the same time could then overwrite each other's flags. Each chunk
        // writes only its own indexes here.
        std::vector<char> delays(size_t(rows.size()), 0);
        PoolWork::forChunks(rows.size(), PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
            for (qsizetype i = from; i < to; ++i) {
                objects[size_t(i)] = objectOf(rows.at(i));
                delays[size_t(i)] = objects[size_t(i)] && kindOf(rows.at(i)) == kDelayKind;
            }
        });
        QList<QGraphicsItem *> picked;
        picked.reserve(rows.size());
        {
            // One report for the whole selection (the grouping below), not one per object.
            BlockFacade block(m_gravcore);
            // Back on the calling thread: selection and scene items are changed here, not in the
            // pool, which only read them.
            for (qsizetype i = 0; i < rows.size(); ++i) {
                QGraphicsItem *obj = objects[size_t(i)];
                if (!obj)
                    continue;
                if (delays[size_t(i)]) {
                    QListWidgetItem *r = rows.at(i);
                    r->setSelected(false);
                    --stillSelected;
                    setDefaultItemStyle(r);
                    obj->setSelected(false);
                } else {
                    picked.append(obj);
                }
            }
        }
        // Stands outside the BlockFacade scope on purpose, so this one call can be heard.
        m_gravcore->selectObjects(picked, stillSelected > 1);
    }
    {
        BlockFacade block(m_gravcore);
        // One repaint of the rows instead of two model notices a row. With the model quiet, a
        // row of ours takes its look as plain data, which the pool shares; other rows tell the
        // model, here.
        const QSignalBlocker quiet(model());
        // When no delay was dropped the rows already listed are still the selection, which saves
        // another listing.
        const QList<QListWidgetItem *> looked = stillSelected == rows.size() ? rows : selectedItems();
        const QList<QListWidgetItem *> others = PoolWork::collect<QListWidgetItem *>(
            looked.size(), PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to, QList<QListWidgetItem *> &out) {
                for (qsizetype i = from; i < to; ++i) {
                    QListWidgetItem *r = looked.at(i);
                    if (r->type() == ObjListRow::Type)
                        static_cast<ObjListRow *>(r)->setLook(ObjListRow::Look::Selected);
                    else
                        out.append(r);
                }
            });
        for (QListWidgetItem *r : others)
            setSelectedItemStyle(r);
    }
    viewport()->update();
    if (QListWidgetItem *first = firstSelectedRow())
        sendLightOfRow(first);
}

// Sends the light command built from this row's source over Telnet, and does nothing without a
// connection. The row must not be null; selectAllRows() passes the first selected row after
// testing it.
void CustomListWidget::sendLightOfRow(QListWidgetItem *row)
{
    using namespace ObjListRows;
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    if (!net || !net->isConnectedTelnet())
        return;
    const QByteArray cmd = lightCommand(sourceOf(row));
    qDebug() << "更新屏幕上的光源显示send cmd : " << cmd;
    net->sendTelnet(cmd);
}

void CustomListWidget::PopUpMenu(QMouseEvent *event)
{
    auto *menu = new LeftClickMenu(this);
    menu->setStyleSheet(QString::fromLatin1(kMenuStyle));
    connect(menu->addAction(tr("删除")), &QAction::triggered, this, &CustomListWidget::DeleteObj);
    connect(menu->addAction(tr("向上移动")), &QAction::triggered, this, &CustomListWidget::MoveUpwards);
    connect(menu->addAction(tr("移动到第一个")), &QAction::triggered, this, &CustomListWidget::MovetoTheFirstOne);
    connect(menu->addAction(tr("向下移动")), &QAction::triggered, this, &CustomListWidget::MoveDownwards);
    connect(menu->addAction(tr("移动到最后一个")), &QAction::triggered, this, &CustomListWidget::MovetoTheLastOne);
    // Renaming applies to a single row, so the entry is left out when two or more are selected.
    if (selectedItems().size() < 2)
        connect(menu->addAction(tr("重命名")), &QAction::triggered, this, &CustomListWidget::RenameObj);
    // exec() runs its own event loop, in which the menu may already be deleted; the guard turns
    // null then and prevents a second deletion.
    QPointer<LeftClickMenu> guard(menu);
    menu->exec(viewport()->mapToGlobal(event->position().toPoint()));
    if (guard)
        delete guard;
}

void CustomListWidget::DeleteObj()
{
    // Taken first: the deletion's selection change clears the list's selection.
    const QList<QListWidgetItem *> rows = selectedItems();
    if (m_gravcore)
        m_gravcore->sceneItemDel();
    for (QListWidgetItem *r : rows) {
        qDebug() << "删除对象";
        // takeItem() gives the row back to the caller, who must delete it. Taking it also fires
        // the removal handler, so m_dragItems and m_renameTarget lose the pointer before the row
        // is freed.
        delete takeItem(row(r));
    }
    if (m_gravcore)
        emit m_gravcore->itemSelected();
}

void CustomListWidget::RenameObj()
{
    using namespace ObjListRows;
    auto *dialog = new GeneralSettingWidget(tr("设置对象名称"), tr("对象名称"), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    const QList<QListWidgetItem *> rows = selectedItems();
    if (rows.isEmpty()) {
        m_renameTarget = nullptr;
        return;
    }
    // A double-clicked row takes precedence over the first selected one. The target is used up
    // here, so a later rename from the menu starts from the selection again.
    QListWidgetItem *target = m_renameTarget ? m_renameTarget : rows.first();
    m_renameTarget = nullptr;
    dialog->SetLineEditContent(target->data(NameRole).toString());
    // The row may go while the dialog is open: it is looked up again by identity on confirmation.
    connect(dialog, &GeneralSettingWidget::sendContent, this, [this, target](const QString &text) {
        if (!m_gravcore || m_gravcore->selectedItems().isEmpty())
            return;
        // The captured pointer is only compared with the rows present, and is followed once one of
        // them matches.
        for (int i = 0; i < count(); ++i)
            if (item(i) == target) {
                QGraphicsItem *object = objectOf(target);
                const bool shortened = m_gravcore->setItemName(object, text);
                // The name is read back from the object instead of using the typed text, because
                // the facade may have shortened it.
                target->setData(NameRole, Gravcore::itemName(object));
                if (shortened) {
                    auto *box = new QMessageBox(QMessageBox::Information, tr("设置对象名称"),
                                                tr("The name was too long and was shortened to its first 1024 characters."),
                                                QMessageBox::Ok, this);
                    box->setAttribute(Qt::WA_DeleteOnClose);
                    box->open();
                }
                return;
            }
    });
}

// ---- reordering ----

int CustomListWidget::calculateTargetRow(const QPoint &pos, QListWidgetItem *target) const
{
    // No row under the pointer means the drop goes to the end of the list.
    if (!target)
        return count();
    const QRect r = visualItemRect(target);
    int t = row(target);
    // The result is an insertion position, not a row: the upper half means before the row, the
    // lower half after it. For row 3 covering y 60 to 91 the middle is 75, so y 74 gives 3 and y
    // 75 gives 4.
    if (pos.y() >= (r.top() + r.bottom()) / 2)
        ++t;
    return t;
}

// Finishes a row that was taken out and inserted again: taking it out ended its selection, so
// selection and look are set anew.
void CustomListWidget::refreshItemWidget(QListWidgetItem *r)
{
    if (QWidget *w = itemWidget(r))
        w->deleteLater();
    r->setSelected(true);
    setSelectedItemStyle(r);
}

void CustomListWidget::mouseMoveEvent(QMouseEvent *event)
{
    // The base class is not called, so moving with the button down neither extends the selection
    // nor starts Qt's own drag.
    if (!(event->buttons() & Qt::LeftButton) || !farEnoughToDrag(event->position().toPoint() - m_pressPos)) {
        event->ignore();
        return;
    }
    if (!m_isDragging)
        return;
    // The zones are measured on the list, frame included, as the timer's own steps are.
    const int y = viewport()->mapTo(this, event->position().toPoint()).y();
    if (!inScrollZone(y, height()))
        m_autoScrollTimer->stop();
    else if (!m_autoScrollTimer->isActive())
        m_autoScrollTimer->start();
    if (m_dragItems.isEmpty()) {
        qDebug() << "[Move] skip drag creation";
        return;
    }
    QRect bounds;
    for (QListWidgetItem *r : std::as_const(m_dragItems))
        bounds |= visualItemRect(r);
    // Where the press was on the rows, had the list not scrolled since.
    const QPoint hotSpot = m_pressPos - bounds.topLeft() - (QPoint(horizontalOffset(), verticalOffset()) - m_pressScroll);
    // At least one pixel each way, since a pixmap of zero size is null and cannot be painted on.
    QPixmap image(bounds.size().expandedTo(QSize(1, 1)));
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        for (QListWidgetItem *r : std::as_const(m_dragItems)) {
            const QRect vr = visualItemRect(r);
            p.drawPixmap(vr.topLeft() - bounds.topLeft(), viewport()->grab(vr));
        }
    }
    auto *drag = new QDrag(this);
    auto *mime = new QMimeData;
    // The format name is the one Qt's item models accept, so the view allows the drop. The data
    // stays empty because dropEvent() takes the rows from m_dragItems.
    mime->setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
    drag->setMimeData(mime);
    drag->setPixmap(image);
    drag->setHotSpot(hotSpot);
    // Returns after the drop or its cancellation; dropEvent() runs inside this call. The flags are
    // reset afterwards so that a cancelled drag is ended too.
    drag->exec(Qt::MoveAction);
    m_isDragging = false;
    m_autoScrollTimer->stop();
}

void CustomListWidget::onAutoScrollTimeout()
{
    if (!m_isDragging) {
        m_autoScrollTimer->stop();
        qDebug() << "定时器超时，鼠标左键没有按下，滚动退出";
        return;
    }
    // The cursor is asked directly, because the list gets no mouse move events while a drag is
    // running.
    const int y = mapFromGlobal(QCursor::pos()).y();
    const int h = height();
    QScrollBar *bar = verticalScrollBar();
    // The zones are 10 pixels at each end and go on beyond the frame: at height 200 they are y
    // below 10 and y from 190 up.
    if (y < 10) {
        bar->setValue(bar->value() - 1);
    } else if (y > h - 11) {
        if (count() > 0 && visualItemRect(item(count() - 1)).bottom() <= h - 1) {
            m_autoScrollTimer->stop();
            qDebug() << "最后一项已完全可见，停止滚动";
            return;
        }
        bar->setValue(bar->value() + 1);
    }
}

void CustomListWidget::dropEvent(QDropEvent *event)
{
    using namespace ObjListRows;
    m_isDragging = false;
    m_autoScrollTimer->stop();
    const QPoint pos = event->position().toPoint();
    const int target = calculateTargetRow(pos, itemAt(pos));

    QList<QListWidgetItem *> dragged = m_dragItems;
    // m_dragItems may be in selection order; sorting by row keeps the rows in their visible order
    // after the drop.
    std::sort(dragged.begin(), dragged.end(),
              [this](QListWidgetItem *a, QListWidgetItem *b) { return row(a) < row(b); });
    // The rows land just before the first row at or after the target that is not itself moving.
    QGraphicsItem *anchor = nullptr;
    for (int r = target; r < count(); ++r)
        if (!dragged.contains(item(r))) {
            anchor = objectOf(item(r));
            break;
        }
    QList<QGraphicsItem *> objects;
    for (QListWidgetItem *r : std::as_const(dragged))
        if (QGraphicsItem *o = objectOf(r))
            objects.append(o);
    // Must come before the reordering, so that new objects already have their place in
    // LastObjList, and before the rows move, since their neighbours decide that place.
    rememberNewRows();
    // The position is given as an object, not a row number, because rows and LastObjList need not
    // line up index by index.
    reorderLastObjListByObject(objects, anchor);

    m_movingRows = true;
    int below = 0;
    // Taken from the bottom up, so the rows still to come keep their old numbers and can be
    // compared with the target, which was measured before the move.
    for (auto it = dragged.crbegin(); it != dragged.crend(); ++it) {
        const int r = row(*it);
        if (r < target)
            ++below;
        takeItem(r);
    }
    // Every row taken from above the target shifts it up by one. Dragging rows 1 and 4 of six to
    // target 3 removes one row above it, so they go in at 2 and 3, giving 0, 2, 1, 4, 3, 5.
    int p = target - below;
    clearSelection();
    for (QListWidgetItem *r : std::as_const(dragged)) {
        insertItem(std::min(p, count()), r);
        refreshItemWidget(r);
        ++p;
    }
    m_movingRows = false;
    m_dragItems = dragged;
    // The base drop is not called: the rows have already been moved and it would handle the move a
    // second time.
    event->setDropAction(Qt::MoveAction);
    event->accept();
    viewport()->update();
}

void CustomListWidget::wheelEvent(QWheelEvent *event)
{
    if (m_isDragging) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() - event->angleDelta().y());
        event->accept();
        return;
    }
    QListWidget::wheelEvent(event);
}

// Moves rows together as one block, in the order given, so callers pass them sorted. The target is
// a row number from before the move. Without the after flag the block goes before that row; with
// it, behind the row, or to the end when the target is count(). LastObjList is not touched here.
void CustomListWidget::MoveItems(QList<QListWidgetItem *> items, int target, bool after)
{
    if (items.isEmpty())
        return;
    QListWidgetItem *anchor = (target >= 0 && target < count()) ? item(target) : nullptr;
    QList<int> rows;
    for (QListWidgetItem *r : std::as_const(items))
        rows.append(row(r));
    QList<int> descending = rows;
    std::sort(descending.begin(), descending.end(), std::greater<int>());
    m_movingRows = true;
    // Highest number first, so taking a row leaves the numbers still to be taken valid.
    for (int r : std::as_const(descending))
        takeItem(r);
    const int n = int(std::count_if(rows.cbegin(), rows.cend(), [target](int r) { return r < target; }));
    const int k = int(items.size());
    // The after case relies on all moved rows standing above the target. Moving rows 2 and 3 of
    // six behind row 4 gives 4 + 1 - 2 = 3, so the order becomes 0, 1, 4, 2, 3, 5. A target of
    // count() stays too large and is capped at insertion.
    int p = !after ? target - n : (anchor ? target + 1 - k : target);
    p = std::max(p, 0);
    clearSelection();
    for (QListWidgetItem *r : std::as_const(items)) {
        insertItem(std::min(p, count()), r);
        refreshItemWidget(r);
        ++p;
    }
    m_movingRows = false;
}

void CustomListWidget::MoveUpwards()
{
    const QList<QListWidgetItem *> rows = sortedSelection();
    if (rows.isEmpty())
        return;
    // At the top the target stays 0, so the block keeps its place. Separated rows close up: rows 2
    // and 5 end up as rows 1 and 2.
    MoveItems(rows, std::max(row(rows.first()) - 1, 0), false);
}

void CustomListWidget::MovetoTheFirstOne()
{
    const QList<QListWidgetItem *> rows = sortedSelection();
    if (rows.isEmpty())
        return;
    MoveItems(rows, 0, false);
}

void CustomListWidget::MoveDownwards()
{
    const QList<QListWidgetItem *> rows = sortedSelection();
    if (rows.isEmpty())
        return;
    // If the last row is selected the target equals count(), which MoveItems() treats as the end,
    // so the block goes no further.
    MoveItems(rows, row(rows.last()) + 1, true);
}

void CustomListWidget::MovetoTheLastOne()
{
    const QList<QListWidgetItem *> rows = sortedSelection();
    if (rows.isEmpty())
        return;
    MoveItems(rows, count(), true);
}

// Reorders LastObjList by index: the given entries are placed together before the entry that stood
// at target. An invalid index leaves the list unchanged.
void CustomListWidget::reorderLastObjList(const QList<int> &rows, int target)
{
    if (LastObjList.isEmpty() || rows.isEmpty()) {
        qDebug() << "对象列表个数" << LastObjList.size();
        return;
    }
    QList<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    const int size = int(LastObjList.size());
    // A target equal to the size is valid and means the end. Testing the first and last index is
    // enough because they are sorted.
    if (sorted.first() < 0 || sorted.last() >= size || target < 0 || target > size) {
        qDebug() << "索引无效";
        return;
    }
    QList<QGraphicsItem *> moved;
    QList<QGraphicsItem *> rest;
    for (int i = 0; i < size; ++i) {
        if (std::binary_search(sorted.cbegin(), sorted.cend(), i))
            moved.append(LastObjList.at(i));
        else
            rest.append(LastObjList.at(i));
    }
    const int below = int(std::count_if(sorted.cbegin(), sorted.cend(), [target](int r) { return r < target; }));
    // With a, b, c, d, e, indexes 1 and 3 and target 4, two moved entries lie before the target,
    // so p is 2 in the rest a, c, e and the result is a, c, b, d, e.
    int p = std::clamp(target - below, 0, int(rest.size()));
    for (QGraphicsItem *o : std::as_const(moved))
        rest.insert(p++, o);
    LastObjList = rest;
}

// Places the dragged objects, in the order given, just before the anchor in LastObjList. Dragged
// objects that were not in the list yet are added by this too.
void CustomListWidget::reorderLastObjListByObject(const QList<QGraphicsItem *> &dragged, QGraphicsItem *anchor)
{
    if (dragged.isEmpty())
        return;
    QList<QGraphicsItem *> rest;
    rest.reserve(LastObjList.size());
    for (QGraphicsItem *o : std::as_const(LastObjList))
        if (!dragged.contains(o))
            rest.append(o);
    // Searched in the list without the dragged objects, so the index is already right for
    // inserting. A null or unknown anchor sends them to the end.
    qsizetype p = anchor ? rest.indexOf(anchor) : -1;
    if (p < 0)
        p = rest.size();
    for (QGraphicsItem *o : dragged)
        rest.insert(p++, o);
    LastObjList = rest;
}
