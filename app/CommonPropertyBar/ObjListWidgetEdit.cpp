// The object list's follow-ups to canvas edits: the facade has changed the scene (or is asked to
// here), and the rows are brought into line with it.
#include "CommonPropertyBar/ObjListWidget.h"

#include "CommonApi.h"
#include "CommonPropertyBar/CustomListWidget.h"
#include "CommonPropertyBar/LayerFile.h"
#include "CommonPropertyBar/ObjListRows.h"
#include "Device/ComNetwork.h"
#include "Globals.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "services/PoolWork.h"
#include "CommonPropertyBar/MaterialParWidget.h"

#include <QDebug>
#include <QItemSelection>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {
// Any non-zero light counts as red, so callers deal with two values here, 0 and 1. The value 2
// exists for rows and groups and can't come from a single object.
int lightOf(Gravcore *g, QGraphicsItem *item)
{
    return g->getBaseParam(item).light == 0 ? 0 : 1;
}

// 2 when the shapes hold both lights, 1 for red only (or no shape), 0 for blue only.
int mixedSource(Gravcore *g, const QList<QGraphicsItem *> &shapes)
{
    // One flag per light, because the shapes may come in any order: lights 0, 1, 0 set both flags
    // and give 2, and lights 0, 0 give 0. An empty list sets neither flag and falls through to 1.
    bool blue = false;
    bool red = false;
    for (QGraphicsItem *s : shapes) {
        const int l = lightOf(g, s);
        blue |= l == 0;
        red |= l != 0;
    }
    if (blue && red)
        return 2;
    return blue ? 0 : 1;
}

// Crops through the facade when the build's facade offers image cropping; the row follows only a crop.
template <typename Facade>
bool cropImage(Facade *g, QGraphicsItem *image, QGraphicsItem *cutter)
{
    // The test depends on the template parameter, so the branch not taken is not instantiated and
    // a facade without imageCrop still compiles. As a plain function taking Gravcore it would lose
    // that.
    if constexpr (requires { g->imageCrop(image, cutter); }) {
        g->imageCrop(image, cutter);
        return true;
    } else {
        qWarning() << "CommonPropertyBar/ObjListWidget.cpp onCutImg: 图像裁剪不可用";
        return false;
    }
}

// Top-level objects, with the members of temporary groups in place of the groups.
QList<QGraphicsItem *> openedTopLevel(Gravcore *g, const QList<QMap<QGraphicsItem *, s_itemPropety>> &all)
{
    using namespace ObjListRows;
    // Each entry is a map whose first pair is the object and its record. A temporary group has no
    // row of its own, so its members stand in for it; a kept group is one row and stays unopened.
    // Callers compare rows against this list.
    QList<QGraphicsItem *> out;
    for (const auto &entry : all) {
        const s_itemPropety &p = entry.first();
        if (p.objType == kGroupKind && !p.keep)
            out += g->getGroupItems(entry.firstKey());
        else
            out.append(entry.firstKey());
    }
    return out;
}
} // namespace

void ObjListWidget::setGroupColours(QListWidgetItem *row)
{
    settleForRead();
    m_listWidget->setSelectedItemStyle(row);
}

QString ObjListWidget::laserName(int layer) const
{
    // The cast is unchecked, so the service registered under this name has to be a
    // MaterialParWidget. When none is registered the empty name returned makes
    // SetSelectedObjParams leave the object as it is.
    auto *table = static_cast<MaterialParWidget *>(ServiceManage::Get(QStringLiteral("MaterialParWidget")));
    if (!table) {
        qDebug() << "MaterialParWidget 未注册，不应用图层参数";
        return QString();
    }
    return table->getLaserName(layer);
}

void ObjListWidget::onPasteObj()
{
    // A large paste is made over turns: its rows follow once it is whole.
    settleForRead();
    Gravcore::afterEdits(this, [this] { addPastedRows(); });
}

void ObjListWidget::addPastedRows()
{
    using namespace ObjListRows;
    // Settled again although onPasteObj did so: this may run in a later turn, and the new rows
    // must come after the ones still being made.
    settleForRead();
    if (!m_gravcore)
        return;
    const auto sel = m_gravcore->selectedItems();
    if (sel.isEmpty())
        return;
    // The first entry stands for the whole selection: either one object, or the temporary group
    // that holds several.
    QGraphicsItem *pasted = sel.firstKey();
    const s_itemPropety &record = sel.first();

    // Anything but a temporary group gets one row through InsertCustemItem. A temporary group gets
    // one row per member further down.
    if (!(record.objType == kGroupKind && !record.keep)) {
        qDebug() << "粘贴非临时群组对象";
        const MARK_PARAM param = m_gravcore->getBaseParam(pasted);
        qDebug() << "获取激光器当前光源LightSource" << m_gravcore->getLaserSources();
        if (record.objType == kGroupKind) {
            const QList<QListWidgetItem *> rows = m_listWidget->selectedItems();
            int source;
            if (!rows.isEmpty()) {
                // A pasted kept group takes its source from the first selected row, not from its
                // shapes; getLightSource is the fallback when no row is selected.
                source = sourceOf(rows.first());
            } else {
                qDebug() << "当前复制的内容为空";
                source = getLightSource();
            }
            InsertCustemItem(kGroupKind, QString(), source, pasted);
        } else {
            qDebug() << "markparam.RED_LIGHT" << param.light;
            InsertCustemItem(record.objType, QString(), param.light == 0 ? 0 : 1, pasted);
        }
        return;
    }

    // The new rows are added to the selection at the end, so the old one has to go first or both
    // would stay selected.
    m_listWidget->clearSelection();
    qDebug() << "粘贴临时群组对象";
    // A row needs the kind and the light only; shapes' rows are made on the pool, as an open
    // makes them, and the list takes them in one go.
    const QList<QGraphicsItem *> members = m_gravcore->getGroupItems(pasted);
    // One slot per member, sized beforehand: each chunk writes its own indices, so the pool needs
    // no lock and the rows keep the order of the members.
    QList<QListWidgetItem *> rows(members.size(), nullptr);
    QList<int> kinds(members.size(), 0);
    PoolWork::forChunks(members.size(), 1024, [&](qsizetype a, qsizetype b) {
        for (qsizetype i = a; i < b; ++i) {
            QGraphicsItem *member = members.at(i);
            // A member of the selection's group is a shape of the canvas when it has a shape's kind.
            const int kind = kinds[i] = m_gravcore->itemKind(member);
            // Two kinds leave the slot null: groups, which the next loop handles, and the kind of
            // a default-constructed record, which marks a member that gets no row.
            if (kind != kGroupKind && kind != s_itemPropety().objType)
                rows[i] = makeRow(member, kind, lightOf(m_gravcore, member));
        }
    });
    // Runs after the pool pass because it reads the kinds found there. A group's source needs the
    // lights of all shapes inside it: one blue and one red shape make the row's source 2.
    for (qsizetype i = 0; i < members.size(); ++i) {
        QGraphicsItem *member = members.at(i);
        if (kinds.at(i) == kGroupKind) {
            const int source = mixedSource(m_gravcore, m_gravcore->getGroupSingleItems(member));
            qDebug() << "该对象是群组对象,光源是：" << source;
            rows[i] = makeRow(member, kGroupKind, source);
        }
    }
    // Slots still null belong to members without a row; they are dropped before the list takes the
    // rest.
    rows.removeAll(nullptr);
    // The new rows end the list: selected as one run, and the light source told once for all of
    // them (row by row, the selection model merged and the board was sent a command for each).
    const int firstNew = m_listWidget->count();
    m_listWidget->appendRows(rows);
    const int lastNew = m_listWidget->count() - 1;
    // With 5 rows before and nothing appended, firstNew is 5 and lastNew 4, which is no range to
    // select. With 3 rows appended the range is 5 to 7.
    if (lastNew < firstNew)
        return;
    QAbstractItemModel *model = m_listWidget->model();
    m_listWidget->selectionModel()->select(QItemSelection(model->index(firstNew, 0), model->index(lastNew, 0)),
                                           QItemSelectionModel::Select);
    updateSource();
}

// Acts on a temporary group that opens to exactly two shapes, one of kind 12 as the image and one
// of the cutter kinds, in either order. Any other selection leaves scene and list unchanged.
void ObjListWidget::onCutImg()
{
    using namespace ObjListRows;
    settleForRead();
    if (!m_gravcore)
        return;
    const auto sel = m_gravcore->selectedItems();
    if (sel.isEmpty())
        return;
    const s_itemPropety &record = sel.first();
    if (!(record.objType == kGroupKind && !record.keep))
        return;
    const QList<QGraphicsItem *> singles = m_gravcore->getGroupSingleItems(sel.firstKey());
    if (singles.size() != 2)
        return;
    // Gives -1 when the shape has no selected row of its own, as for one that sits inside a kept
    // group; the crop is still done then and no row is removed.
    const auto selectedRowOf = [this](QGraphicsItem *o) {
        for (QListWidgetItem *row : m_listWidget->selectedItems())
            if (objectOf(row) == o)
                return m_listWidget->row(row);
        return -1;
    };
    QGraphicsItem *image = nullptr;
    QGraphicsItem *cutter = nullptr;
    int cutterRow = -1;
    for (QGraphicsItem *s : singles) {
        const int kind = m_gravcore->getItemPropety(s).objType;
        if (kind == 12) {
            image = s;
            qDebug() << "当前列表对象索引" << selectedRowOf(s) << "，当前图像对象：" << s;
            qDebug() << "imgItem对象";
        } else if (kind == 3 || kind == 4 || kind == 5 || kind == 7 || kind == 8) {
            cutter = s;
            // Looked up before the crop and used after it, so the cutter need not be looked for
            // once the crop has changed the scene. The index holds as long as the rows do not move
            // in between.
            cutterRow = selectedRowOf(s);
            qDebug() << "cropItem对象";
        }
    }
    if (!image || !cutter)
        return;
    qDebug() << "裁剪";
    if (!cropImage(m_gravcore, image, cutter))
        return;
    // takeItem hands the item over to the caller, which is why it is deleted here.
    if (cutterRow >= 0)
        delete m_listWidget->takeItem(cutterRow);
    qDebug() << "裁剪后的图像对象：" << image;
}

void ObjListWidget::onDeleteObj(QGraphicsItem *item)
{
    using namespace ObjListRows;
    settleForRead();
    if (!item || !m_gravcore)
        return;
    const auto sel = m_gravcore->selectedItems();
    if (sel.isEmpty())
        return;
    // Taken before the delete. The walk below starts at the smaller of this and the current count,
    // so it stays in range if rows have left meanwhile and skips rows added behind the old end.
    const int n = m_listWidget->count();
    const QList<QGraphicsItem *> members = m_gravcore->getGroupItems(item);
    // The objects are gathered before sceneItemDel, while selection and groups can still be read.
    // Afterwards the addresses are just compared with those in the rows, not followed.
    QSet<QGraphicsItem *> gone(members.cbegin(), members.cend());
    const s_itemPropety &first = sel.first();
    // For a temporary group the members are enough, as the group has no row. Otherwise the object
    // and the objects of all selected rows join the set.
    const bool temporary = first.objType == kGroupKind && !first.keep;
    if (!temporary) {
        // The object itself always loses its row, also when no row showed it selected.
        gone.insert(item);
        for (QListWidgetItem *row : m_listWidget->selectedItems())
            if (QGraphicsItem *o = objectOf(row))
                gone.insert(o);
    }
    m_gravcore->sceneItemDel();
    // Rows go a run at a time: row by row, the view and the selection heard of each.
    if (!gone.isEmpty()) {
        QAbstractItemModel *model = m_listWidget->model();
        int r = std::min(n, m_listWidget->count()) - 1;
        // Walks from the bottom so that removed runs do not shift the rows still to be looked at.
        // With rows 2, 3 and 4 of six leaving, last is 4, r stops at 1, and removeRows(2, 3) takes
        // them in one call, which also deletes the items.
        while (r >= 0) {
            if (!gone.contains(objectOf(m_listWidget->item(r)))) {
                --r;
                continue;
            }
            const int last = r;
            while (r >= 0 && gone.contains(objectOf(m_listWidget->item(r))))
                --r;
            model->removeRows(r + 1, last - r);
        }
    }
    // A large delete goes on over turns: whether anything is left is read once it is whole.
    Gravcore::afterEdits(this, [this] {
        if (m_gravcore && m_gravcore->getGraphicsItems().isEmpty())
            emit sendDelateAll();
    });
}

// Copying changes no row; it just makes sure that rows still being made are in the list.
void ObjListWidget::onCopyObj(int type)
{
    settleForRead();
    if (type != -1)
        qDebug() << "对象被粘贴";
}

void ObjListWidget::onGroupObj(QList<QGraphicsItem *> groupList)
{
    using namespace ObjListRows;
    settleForRead();
    Q_UNUSED(groupList);
    if (!m_gravcore)
        return;
    const auto sel = m_gravcore->selectedItems();
    if (sel.isEmpty())
        return;
    // The scene has been grouped by now: the new group is read from the selection, and the list
    // passed in is not used.
    QGraphicsItem *group = sel.firstKey();
    const auto all = m_gravcore->allGraphicsItems();
    qDebug() << "所有对象个数" << all.size();
    qDebug() << "当前群组对象" << group;
    // Holds the direct members of every kept group, not just of the new one, since an object
    // inside a kept group is represented by the group's row.
    QSet<QGraphicsItem *> grouped;
    for (const auto &entry : all)
        if (entry.first().objType == kGroupKind && entry.first().keep)
            for (QGraphicsItem *m : m_gravcore->getGroupItems(entry.firstKey()))
                grouped.insert(m);

    bool blue = false;
    bool red = false;
    bool both = false;
    int last = 1;
    const int n = m_listWidget->count();
    // Bottom up, because each takeItem moves the rows below it up by one. It also means that last
    // ends as the source of the topmost removed row.
    for (int r = n - 1; r >= 0; --r) {
        QListWidgetItem *row = m_listWidget->item(r);
        QGraphicsItem *o = objectOf(row);
        if (!o || !grouped.contains(o))
            continue;
        qDebug() << "删除的索引" << r;
        const int l = lightOf(m_gravcore, o);
        blue |= l == 0;
        red |= l != 0;
        last = sourceOf(row);
        // A member that is itself a group may have source 2 in its row, which lightOf can't
        // express, so the row's own value is looked at as well.
        both |= last == 2;
        delete m_listWidget->takeItem(r);
    }
    // A removed row with source 2 makes the group 2 at once. Otherwise lights 0 and 1 give 2, 0
    // alone gives 0, and without blue the topmost removed row's source is taken, or 1 when no row
    // was removed.
    const int source = both ? 2 : (blue ? (red ? 2 : 0) : last);
    QListWidgetItem *row = makeRow(group, sel.first().objType, source);
    m_lightSource = source;
    // Members have left, so the count is what limits the position: 5 rows with 2 grouped leave 3,
    // and the group's row goes in at 3, the end. Selecting it has to wait until it is in the list,
    // as an item outside a list can't be selected.
    m_listWidget->insertItem(std::min(n, m_listWidget->count()), row);
    row->setSelected(true);
    setGroupColours(row);
}

void ObjListWidget::onDisGroupObj(QGraphicsItem *item)
{
    using namespace ObjListRows;
    settleForRead();
    Q_UNUSED(item);
    if (!m_gravcore)
        return;
    const auto all = m_gravcore->allGraphicsItems();
    // The freed members stand in a temporary group: they are the objects that get rows.
    const QList<QGraphicsItem *> top = openedTopLevel(m_gravcore, all);
    const QSet<QGraphicsItem *> topSet(top.cbegin(), top.cend());
    // First the rows go whose object is no longer among the opened top level, which includes the
    // dissolved group; then the objects without a row get one at the end.
    for (int r = m_listWidget->count() - 1; r >= 0; --r) {
        if (!topSet.contains(objectOf(m_listWidget->item(r)))) {
            qDebug() << "删除的索引" << r;
            delete m_listWidget->takeItem(r);
        }
    }
    // Built from the rows that survived, so an object already listed doesn't get a second row.
    QSet<QGraphicsItem *> shown;
    for (int r = 0; r < m_listWidget->count(); ++r)
        shown.insert(objectOf(m_listWidget->item(r)));
    for (QGraphicsItem *x : top) {
        if (shown.contains(x))
            continue;
        const s_itemPropety p = m_gravcore->getItemPropety(x);
        const int source = p.objType == kGroupKind ? mixedSource(m_gravcore, m_gravcore->getGroupItems(x))
                                                   : (p.markParam.light == 0 ? 0 : 1);
        // Objects with a parent, such as members of a group, are not selected in the scene one by
        // one; their rows are selected all the same.
        if (!x->parentItem())
            x->setSelected(true);
        qDebug() << "对象插入的位置：" << m_listWidget->count();
        QListWidgetItem *row = makeRow(x, p.objType, source);
        m_listWidget->addItem(row);
        row->setSelected(true);
    }
    // Comes after the loop because it is given no objects and depends on the selection the loop
    // has built up. The light source is updated last, for the finished selection.
    m_gravcore->sceneItemToGroup(false);
    updateSource();
}

void ObjListWidget::onCombineObj(QList<QGraphicsItem *> pltList)
{
    using namespace ObjListRows;
    settleForRead();
    Q_UNUSED(pltList);
    if (!m_gravcore)
        return;
    // The layer comes from the first selected row in row order and must be read before the rows
    // are removed below. This value stands when no row with an object is selected.
    QString layer = QStringLiteral("258");
    const QList<QListWidgetItem *> rows = sortedSelectedRows();
    if (!rows.isEmpty())
        if (QGraphicsItem *o = objectOf(rows.first())) {
            layer = m_gravcore->getItemPropety(o).layer;
            qDebug() << "【组合前】第一个选中列表项的图层索引:" << layer;
        }
    const auto sel = m_gravcore->selectedItems();
    if (sel.isEmpty())
        return;
    QGraphicsItem *combined = sel.firstKey();
    const auto all = m_gravcore->allGraphicsItems();
    const QList<QGraphicsItem *> top = openedTopLevel(m_gravcore, all);
    const QSet<QGraphicsItem *> topSet(top.cbegin(), top.cend());

    bool blue = false;
    bool red = false;
    int last = 1;
    // Rows whose object left the opened top level are the combined sources. A row without an
    // object is not in the set either, so it goes too and gives its stored source instead of a
    // light.
    for (int r = m_listWidget->count() - 1; r >= 0; --r) {
        QListWidgetItem *row = m_listWidget->item(r);
        QGraphicsItem *o = objectOf(row);
        if (topSet.contains(o))
            continue;
        qDebug() << "删除的索引" << r;
        // The combined sources are out of the scene but kept alive by the history.
        const int l = o ? lightOf(m_gravcore, o) : sourceOf(row);
        blue |= l == 0;
        red |= l != 0;
        last = l;
        delete m_listWidget->takeItem(r);
    }
    bool ok = false;
    // Text that is not a number means layer 0.
    int index = layer.toInt(&ok);
    if (!ok)
        index = 0;
    m_gravcore->setIndexLayer(combined, index);
    SetSelectedObjParams(laserName(index), combined);

    // Read again after SetSelectedObjParams, so that the speed, power and other values just
    // applied are kept when the whole record is written back with a new light.
    MARK_PARAM param = m_gravcore->getBaseParam(combined);
    // The light of the removed rows wins over the one the layer file may have set. A combined
    // object has a single light, so a mix does not become 2: with a blue row above a red one, last
    // ends at 0 and the object turns blue. If no row was removed it is 1.
    param.light = (blue && red) ? last : (blue ? 0 : (red ? 1 : last));
    m_gravcore->setBaseParam(combined, param);

    QListWidgetItem *row = makeRow(combined, m_gravcore->getItemPropety(combined).objType, param.light);
    m_listWidget->addItem(row);
    row->setSelected(true);
    setGroupColours(row);
    emit sendUpdateMarkWidget();
}

void ObjListWidget::onDisCombineObj()
{
    using namespace ObjListRows;
    settleForRead();
    if (!m_gravcore)
        return;
    qDebug() << "拆分前列表个数" << m_listWidget->count() << "对象个数" << m_gravcore->getGraphicsItems().size();
    // Layer, own parameters and row are copied before the split, since the object may be out of
    // the scene afterwards.
    QString layer;
    bool useLayer = true;
    MARK_PARAM keptParam;
    fillParam keptFill = fillParam::newShapeDefault();
    QGraphicsItem *combined = nullptr;
    int rowOfCombined = -1;
    const auto sel = m_gravcore->selectedItems();
    if (!sel.isEmpty()) {
        combined = sel.firstKey();
        const s_itemPropety &p = sel.first();
        qDebug() << "pltItem" << combined;
        layer = p.layer;
        useLayer = p.useLayer;
        // An object that does not follow its layer has values of its own; they are kept here so
        // that each piece can be given the same ones.
        if (!useLayer) {
            keptParam = p.markParam;
            keptFill = p.fill;
        }
        qDebug() << "原始组合对象的图层索引:" << layer;
        for (int r = 0; r < m_listWidget->count(); ++r)
            if (objectOf(m_listWidget->item(r)) == combined)
                rowOfCombined = r;
    }

    m_gravcore->sceneItemUnCombile();
    const auto all = m_gravcore->allGraphicsItems();
    const QList<QGraphicsItem *> top = openedTopLevel(m_gravcore, all);
    const QSet<QGraphicsItem *> topSet(top.cbegin(), top.cend());

    // The object's row goes exactly when the split took the object out of the scene.
    int i = -1;
    if (combined && rowOfCombined >= 0 && !topSet.contains(combined)) {
        const QList<QGraphicsItem *> shapes = m_gravcore->getGraphicsItems();
        if (!shapes.contains(combined)) {
            delete m_listWidget->takeItem(rowOfCombined);
            i = rowOfCombined;
        }
    }
    qDebug() << "删除组合列表项之后，列表对象的个数：" << m_listWidget->count();

    QSet<QGraphicsItem *> shown;
    for (int r = 0; r < m_listWidget->count(); ++r)
        shown.insert(objectOf(m_listWidget->item(r)));
    // After the split, the opened top-level objects that no row shows are the pieces, in the order
    // of the scene.
    QList<QGraphicsItem *> pieces;
    for (QGraphicsItem *o : top)
        if (!shown.contains(o))
            pieces.append(o);
    m_listWidget->clearSelection();
    bool ok = false;
    int index = layer.toInt(&ok);
    if (!ok)
        index = 0;
    const QString name = laserName(index);

    // Without a removed row, or with fewer than two pieces, no rows are made. The selection has
    // been cleared by then.
    if (i == -1 || pieces.size() < 2)
        return;
    for (QGraphicsItem *piece : std::as_const(pieces)) {
        m_gravcore->setIndexLayer(piece, index);
        if (useLayer) {
            SetSelectedObjParams(name, piece);
        } else {
            // Own values are copied to the piece instead of reading the layer file; in the other
            // case SetSelectedObjParams applies the file, or leaves the piece alone if the layer
            // has no name.
            m_gravcore->setBaseParam(piece, keptParam);
            m_gravcore->setFillParam(piece, keptFill, true, 1);
        }
        // The light is read after the parameters were applied, so the row shows the piece's final
        // value.
        QListWidgetItem *row = makeRow(piece, 14, lightOf(m_gravcore, piece));
        if (!piece->parentItem())
            piece->setSelected(true);
        m_listWidget->insertItem(i, row);
        qDebug() << "index的位置:" << i;
        row->setSelected(true);
        // Moves on so that the pieces fill the old place in order: an object from row 3 split in
        // three gives rows 3, 4 and 5, and the rows after it move down.
        ++i;
    }
    m_gravcore->sceneItemToGroup(false);
}

void ObjListWidget::onAddOutLineObj()
{
    settleForRead();
    if (!m_gravcore)
        return;
    // The outline is expected to be the selected object by now; it gets one row with the kind
    // found in its record.
    const auto sel = m_gravcore->selectedItems();
    if (sel.isEmpty())
        return;
    const QList<int> sources = m_gravcore->getLaserSources();
    qDebug() << "光源个数" << sources.size();
    qDebug() << "现有光源" << sources;
    // Sources 1, 2 and 4 count as red, as in SetSelectedObjParams: a laser with 0 and 1 gives 1,
    // while one with 0 and 3, or an empty list, gives 0.
    const int source = (sources.contains(1) || sources.contains(2) || sources.contains(4)) ? 1 : 0;
    InsertCustemItem(sel.first().objType, QString(), source, sel.firstKey());
}

void ObjListWidget::SetSelectedObjParams(const QString &name, QGraphicsItem *item)
{
    settleForRead();
    if (name.trimmed().isEmpty() || !item || !m_gravcore)
        return;
    const std::optional<LayerFile> layer = LayerFile::open(name);
    // Opened before anything is changed, so a missing or invalid file leaves the object's fill,
    // parameters and layer use as they were.
    if (!layer) {
        qDebug() << "图层文件不存在或无效，不应用:" << name.left(LayerFile::kMaxNameLength + 1);
        return;
    }
    const s_itemPropety record = m_gravcore->getItemPropety(item);

    // Starts from the object's own fill, so fields not set below survive.
    fillParam fill = record.fill;
    if (layer->integer(QStringLiteral("Type"), 0) == 1) {
        fill.enableFill = layer->boolean(QStringLiteral("EnableFill"), true);
        fill.enableOutline = layer->boolean(QStringLiteral("OutLine"), true);
        fill.type = layer->integer(QStringLiteral("FillType"), 0, 0, 100);
        // Distance and indent are multiplied by 50 while the angle is not: a spacing of 0.04
        // becomes 2, the same distance the other branch sets.
        fill.dist = float(layer->fillSpace(0.04) * 50);
        fill.angle = layer->real(QStringLiteral("FillAngle"), 0, -360, 360);
        fill.indent = layer->real(QStringLiteral("Indentation"), 0, -1000, 1000) * 50;
    } else {
        // For any other type the fill is switched off and its values are reset, so nothing of an
        // earlier layer's fill remains.
        fill.enableFill = false;
        fill.enableOutline = true;
        fill.type = 0;
        fill.dist = float(0.04 * 50);
        fill.angle = 90;
        fill.indent = 0;
    }
    fill.index = 0;
    m_gravcore->setFillParam(item, fill, true, 1);

    // A key that is missing or unusable leaves the object's own value: a bad file never marks at 0.
    MARK_PARAM param = m_gravcore->getBaseParam(item);
    param.speed = layer->real(QStringLiteral("CodingSpeed"), param.speed, 1e-9, 1e9);
    param.powerMin = layer->real(QStringLiteral("PowerSpeed"), param.powerMin, 0, 100);
    param.freq = layer->real(QStringLiteral("Frequence"), param.freq, 1e-9, 1e9);
    param.pluse = layer->real(QStringLiteral("PulseWidth"), param.pluse, 1e-9, 1e9);
    // The default -1 means that the file has no usable source: the light stays as it is, and no
    // command goes to the board.
    const int source = layer->integer(QStringLiteral("Source"), -1, 0, 7);
    if (source >= 0)
        param.light = (source == 1 || source == 2 || source == 4) ? 1 : 0;
    // The repeat count depends on the device model: KQ-D reads it from the layer file, KQ-L takes
    // MarkTimes, and other models keep the object's own count.
    const QString model = CommonApi::GlobalDevInfo.devModel;
    if (model.contains(QLatin1String("KQ-D")))
        param.repeat = layer->integer(QStringLiteral("NumberMachining"), int(param.repeat), 1, 1000000);
    else if (model.contains(QLatin1String("KQ-L")))
        param.repeat = MarkTimes;
    m_gravcore->setBaseParam(item, param);
    // onDisCombineObj reads this state from the record to decide whether the pieces get the layer
    // file or the object's own values.
    m_gravcore->setUseLayer(item, true);

    // Sources 6 and 7 have set the light to 0 above but have no command, so the object changes and
    // the board is not told.
    if (source < 0 || source > 5)
        return;
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    if (!net) {
        qDebug() << "ComNetwork 未注册，不发送光源命令";
        return;
    }
    if (!net->isConnectedTelnet())
        return;
    // The command's digit is the reverse of the object's light: source 1 sets light 1 and sends 0,
    // source 3 sets light 0 and sends 1.
    const QByteArray cmd = (source == 1 || source == 2 || source == 4) ? QByteArrayLiteral("$DL=0\n")
                                                                        : QByteArrayLiteral("$DL=1\n");
    qDebug() << "更新屏幕上的光源显示send cmd : " << cmd;
    net->sendTelnet(cmd);
}
