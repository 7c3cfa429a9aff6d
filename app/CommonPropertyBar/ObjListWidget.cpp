#include "CommonPropertyBar/ObjListWidget.h"
#include "DocumentsFolder.h"
#include "FileSuffix.h"

#include "CommonPropertyBar/CustomListWidget.h"
#include "CommonPropertyBar/LaserProgressDialog.h"
#include "CommonPropertyBar/ProjectProgressWindow.h"
#include "CommonPropertyBar/ObjListRows.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "services/PoolWork.h"
#include "DeviceInfo/PluseFrequencyMap.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QItemSelection>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {
// The frequency the pulse-width table gives a pulse width, when it gives one that reads as a number.
std::optional<double> tableFrequency(const PluseFrequencyMap &table, int pulse)
{
    QString frequency;
    QString second;
    if (!table.getFrequencyByPulseWidth(pulse, frequency, second) || frequency.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double f = frequency.toDouble(&ok);
    return ok ? std::optional<double>(f) : std::nullopt;
}

// 0 blue, 1 red: every light value other than 0 is red.
int lightOfParam(const MARK_PARAM &p)
{
    return p.light == 0 ? 0 : 1;
}
} // namespace

ObjListWidget::ObjListWidget(QWidget *parent)
    : QWidget(parent)
{
    qRegisterMetaType<QGraphicsItem *>("QGraphicsItem*");
    setObjectName(QStringLiteral("ObjListWidget"));
    resize(542, 373);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setStyleSheet(QStringLiteral("QGroupBox{background-color: #ffffff; border: none; border-radius: 3px; "
                                 "margin: 10px 10px 10px 10px;}"));
    setWindowTitle(tr("Form"));

    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    m_groupBox = new QGroupBox(this);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    m_groupBox->setTitle(QString());
    auto *vbox = new QVBoxLayout(m_groupBox);
    vbox->setObjectName(QStringLiteral("verticalLayout"));
    m_label = new QLabel(tr("对象列表"), m_groupBox);
    m_label->setObjectName(QStringLiteral("label"));
    QFont bold = m_label->font();
    bold.setBold(true);
    m_label->setFont(bold);
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_qUndoStack = static_cast<QUndoStack *>(ServiceManage::Get(QStringLiteral("QUndoStack")));
    m_listWidget = new CustomListWidget(m_groupBox);
    m_listWidget->setObjectName(QStringLiteral("listWidget"));
    m_listWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    vbox->addWidget(m_label, 1);
    vbox->addWidget(m_listWidget, 20);
    grid->addWidget(m_groupBox, 0, 0);

    m_listWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_listWidget->setTabKeyNavigation(false);
    m_listWidget->setAlternatingRowColors(false);
    m_listWidget->setWordWrap(false);
    m_listWidget->setStyleSheet(
        QStringLiteral("QListWidget::item:selected{   background-color: rgb(21,140,197);   color:white;}"));
    m_listWidget->setDragEnabled(true);
    m_listWidget->setAcceptDrops(true);
    m_listWidget->setDropIndicatorShown(true);
    m_listWidget->setDragDropMode(QAbstractItemView::InternalMove);
    m_listWidget->setSelectionMode(QAbstractItemView::ExtendedSelection);

    if (m_gravcore) {
        connect(m_gravcore, &Gravcore::itemSelected, this, &ObjListWidget::onSceneSelectionChanged);
        // Ctrl+A on the canvas selects as Ctrl+A in the list does.
        connect(m_gravcore, &Gravcore::selectAllRequested, m_listWidget, &CustomListWidget::selectAllRows);
        // The rows go with the canvas's items, before them: none outlives its object.
        connect(m_gravcore, &Gravcore::canvasClearing, this, &ObjListWidget::onNewProject);
    }
    m_fillTimer.setInterval(0);
    connect(&m_fillTimer, &QTimer::timeout, this, &ObjListWidget::fillStep);
    m_listWidget->installEventFilter(this);
    m_listWidget->viewport()->installEventFilter(this);
}

ObjListWidget::~ObjListWidget()
{
    m_savesWaiting.clear();
    dropRows();
}

bool ObjListWidget::isTemporaryGroup(QGraphicsItem *item) const
{
    using namespace ObjListRows;
    if (!item || !m_gravcore)
        return false;
    const s_itemPropety p = m_gravcore->getItemPropety(item);
    return p.objType == kGroupKind && !p.keep;
}

QList<QListWidgetItem *> ObjListWidget::sortedSelectedRows() const
{
    settleForRead();
    return m_listWidget->sortedSelection();
}

int ObjListWidget::rowSource(QGraphicsItem *item) const
{
    if (!item || !m_gravcore)
        return 1;
    return rowSource(item, m_gravcore->getItemPropety(item));
}

// With the record already at hand: reading it again is the costly part of a rebuild.
int ObjListWidget::rowSource(QGraphicsItem *item, const s_itemPropety &p) const
{
    using namespace ObjListRows;
    if (!item || !m_gravcore)
        return 1;
    if (p.objType == kGroupKind) {
        bool blue = false;
        bool red = false;
        for (QGraphicsItem *single : m_gravcore->getGroupSingleItems(item)) {
            const int l = lightOfParam(m_gravcore->getBaseParam(single));
            blue |= l == 0;
            red |= l != 0;
        }
        if (blue && red)
            return 2;
    }
    return lightOfParam(p.markParam);
}

// ---- adding rows ----

void ObjListWidget::InsertCustemItem(int kind, const QString &name, int source, QGraphicsItem *item)
{
    using namespace ObjListRows;
    settleForRead();
    Q_UNUSED(name);
    m_listWidget->addItem(makeRow(item, kind, source));
    if (!m_gravcore || !item)
        return;
    auto *table = static_cast<PluseFrequencyMap *>(ServiceManage::Get(QStringLiteral("PluseFrequencyMap")));
    if (!table)
        return;
    MARK_PARAM param = m_gravcore->getBaseParam(item);
    if (const std::optional<double> f = tableFrequency(*table, int(param.pluse))) {
        param.freq = *f;
        m_gravcore->setBaseParam(item, param);
    }
}

void ObjListWidget::InsertTemporaryGroup()
{
    using namespace ObjListRows;
    settleForRead();
    if (!m_gravcore)
        return;
    const auto sel = m_gravcore->selectedItems();
    if (sel.isEmpty())
        return;
    const QList<QGraphicsItem *> members = m_gravcore->getGroupItems(sel.firstKey());
    qDebug() << "groupList的大小" << members.size();
    qDebug() << "itemMap的大小" << m_gravcore->allGraphicsItems().size();
    for (QGraphicsItem *m : members) {
        const s_itemPropety p = m_gravcore->getItemPropety(m);
        m_listWidget->addItem(makeRow(m, p.objType, lightOfParam(p.markParam)));
    }
}

// ---- scene selection to rows ----

void ObjListWidget::onSceneSelectionChanged()
{
    using namespace ObjListRows;
    if (filling()) {
        // The rows still being made take the selection once they are in the list (a look at the
        // list or a change of the scene finishes them first), rather than all made in this turn.
        m_selectionAfterFill = true;
        return;
    }
    const auto sel = m_gravcore->selectedItems();
    if (sel.isEmpty()) {
        m_listWidget->clearSelection();
        return;
    }
    const s_itemPropety &p = sel.first();
    if (p.objType == kGroupKind && !p.keep) {
        SetMoreSelectedObj();
        updateScreenSource();
    } else {
        updateScreenSource();
        SetSelectedObj();
    }
}

void ObjListWidget::SetSelectedObj()
{
    using namespace ObjListRows;
    settleForRead();
    const auto sel = m_gravcore ? m_gravcore->selectedItems() : QMap<QGraphicsItem *, s_itemPropety>();
    if (sel.isEmpty())
        return;
    QGraphicsItem *first = sel.firstKey();
    for (int r = 0; r < m_listWidget->count(); ++r) {
        QListWidgetItem *row = m_listWidget->item(r);
        if (objectOf(row) != first)
            continue;
        m_listWidget->clearSelection();
        row->setSelected(true);
        emit sendSourceLight(sourceOf(row), first);
        break; // an object has one row
    }
}

void ObjListWidget::SetMoreSelectedObj()
{
    using namespace ObjListRows;
    settleForRead();
    const auto sel = m_gravcore ? m_gravcore->selectedItems() : QMap<QGraphicsItem *, s_itemPropety>();
    if (sel.isEmpty())
        return;
    // Rows are only added to the selection here: with all of them selected (Ctrl+A in the list)
    // there is nothing to add.
    const int n = m_listWidget->count();
    for (const QItemSelectionRange &range : m_listWidget->selectionModel()->selection()) {
        if (range.top() == 0 && range.bottom() == n - 1)
            return;
    }
    const QList<QGraphicsItem *> list = m_gravcore->getGroupItems(sel.firstKey());
    const QSet<QGraphicsItem *> members(list.cbegin(), list.cend());
    // Selected as runs of rows in one step: row by row the selection model merges every time.
    QItemSelection rows;
    QAbstractItemModel *model = m_listWidget->model();
    int runStart = -1;
    for (int r = 0; r <= n; ++r) {
        QGraphicsItem *o = r < n ? objectOf(m_listWidget->item(r)) : nullptr;
        const bool member = o && members.contains(o);
        if (member && runStart < 0)
            runStart = r;
        if (!member && runStart >= 0) {
            rows.select(model->index(runStart, 0), model->index(r - 1, 0));
            runStart = -1;
        }
    }
    if (!rows.isEmpty())
        m_listWidget->selectionModel()->select(rows, QItemSelectionModel::Select);
}

// ---- light source ----

int ObjListWidget::getLightSource()
{
    using namespace ObjListRows;
    settleForRead();
    const auto sel = m_gravcore ? m_gravcore->selectedItems() : QMap<QGraphicsItem *, s_itemPropety>();
    if (sel.isEmpty())
        return m_lightSource;
    const s_itemPropety &p = sel.first();
    if (!(p.objType == kGroupKind && !p.keep)) {
        qDebug() << "SourceLineValue" << m_lightSource;
        return m_lightSource;
    }
    QListWidgetItem *top = m_listWidget->firstSelectedRow();
    if (!top)
        return -1;
    QGraphicsItem *obj = objectOf(top);
    if (!obj) {
        qDebug() << "SourceLineValue" << m_lightSource;
        return m_lightSource;
    }
    const int v = sourceOf(top);
    emit sendSourceLight(v, obj);
    return v;
}

void ObjListWidget::onSourceLight(int Type)
{
    using namespace ObjListRows;
    settleForRead();
    const auto sel = m_gravcore ? m_gravcore->selectedItems() : QMap<QGraphicsItem *, s_itemPropety>();
    if (sel.isEmpty())
        return;
    const s_itemPropety &p = sel.first();
    QSet<QGraphicsItem *> targets;
    if (p.objType != kGroupKind) {
        targets.insert(sel.firstKey());
    } else if (!p.keep) {
        const QList<QGraphicsItem *> members = m_gravcore->getGroupItems(sel.firstKey());
        targets = QSet<QGraphicsItem *>(members.cbegin(), members.cend());
    } else {
        return;
    }
    for (int r = 0; r < m_listWidget->count(); ++r) {
        QListWidgetItem *row = m_listWidget->item(r);
        if (QGraphicsItem *o = objectOf(row); o && targets.contains(o))
            row->setData(SourceRole, Type);
    }
}

void ObjListWidget::sendLight(int source)
{
    using namespace ObjListRows;
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    if (!net) {
        qDebug() << "ComNetwork 未注册，不发送光源命令";
        return;
    }
    if (!net->isConnectedTelnet())
        return;
    const QByteArray cmd = lightCommand(source);
    qDebug() << "更新屏幕上的光源显示send cmd : " << cmd;
    net->sendTelnet(cmd);
}

void ObjListWidget::updateScreenSource()
{
    using namespace ObjListRows;
    settleForRead();
    const auto sel = m_gravcore ? m_gravcore->selectedItems() : QMap<QGraphicsItem *, s_itemPropety>();
    if (sel.isEmpty())
        return;
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    if (!net || !net->isConnectedTelnet())
        return;
    const s_itemPropety &p = sel.first();
    const int v = (p.objType == kGroupKind && !p.keep) ? getLightSource() : lightOfParam(p.markParam);
    sendLight(v);
}

void ObjListWidget::updateSource()
{
    settleForRead();
    auto *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    if (net && net->isConnectedTelnet())
        updateScreenSource();
    else
        qDebug() << "光源值" << getLightSource();
}

// ---- rebuilding ----

void ObjListWidget::onOpenProject()
{
    dropRows();
    m_listWidget->clear();
    m_leftRows.clear(); // rows of the history the open replaced
    m_leftRun.clear();
    if (!m_gravcore) {
        m_listWidget->clearSelection();
        LastObjList = getListObj();
        return;
    }
    // A row needs the kind and the light only: the full record of every shape is what made a
    // large project's list slow to fill.
    m_fillObjects = m_gravcore->topLevelObjects();
    m_fillRows = QList<QListWidgetItem *>(m_fillObjects.size(), nullptr);
    m_fillMade = 0;
    if (m_fillObjects.size() < m_slicedFrom) {
        settleRows();
        return;
    }
    // Until the list is filled, a change of the scene or a look at the list finishes it first,
    // with the objects listed here.
    Gravcore::addSceneReader(this, [this] { settleRows(); });
    m_fillTimer.start();
}

bool ObjListWidget::makeRows(qsizetype budgetMs)
{
    using namespace ObjListRows;
    // Shapes' rows are made on the pool too: a row is plain data until the list takes it, and
    // each shape is read for the first time in a while. A group's row reads its members here.
    const QDeadlineTimer deadline(budgetMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(budgetMs));
    constexpr qsizetype kChunk = 1024;
    constexpr qsizetype kStretch = 16 * kChunk;
    while (m_fillMade < m_fillObjects.size()) {
        const qsizetype from = m_fillMade;
        const qsizetype count = std::min(kStretch, m_fillObjects.size() - from);
        PoolWork::forChunks(count, kChunk, [&](qsizetype a, qsizetype b) {
            for (qsizetype i = from + a; i < from + b; ++i) {
                QGraphicsItem *o = m_fillObjects.at(i);
                const int kind = m_gravcore->itemKind(o);
                if (kind != kGroupKind)
                    m_fillRows[i] = makeRow(o, kind, lightOfParam(m_gravcore->getBaseParam(o)));
            }
        });
        for (qsizetype i = from; i < from + count; ++i) {
            if (!m_fillRows.at(i))
                m_fillRows[i] = makeRow(m_fillObjects.at(i), kGroupKind, rowSource(m_fillObjects.at(i)));
        }
        m_fillMade = from + count;
        if (deadline.hasExpired())
            break;
    }
    return m_fillMade == m_fillObjects.size();
}

void ObjListWidget::fillStep()
{
    // The rows are made in turns of their own; the list takes them all in a turn after them.
    if (!filling()) {
        m_fillTimer.stop();
        return;
    }
    if (m_fillMade < m_fillObjects.size()) {
        makeRows(kFillSliceMs);
        return;
    }
    settleRows();
}

void ObjListWidget::settleRows()
{
    if (!filling() && m_fillRows.isEmpty())
        return;
    m_fillTimer.stop();
    Gravcore::removeSceneReader(this);
    makeRows(-1);
    // A rebuild replaces the rows the list still shows.
    if (m_listWidget->count() > 0)
        m_listWidget->clear();
    m_listWidget->fillEmpty(std::exchange(m_fillRows, {}));
    m_fillObjects.clear();
    m_fillMade = 0;
    m_listWidget->clearSelection();
    LastObjList = getListObj();
    m_listWidget->rowsRemembered();
    if (const std::function<void()> then = std::exchange(m_afterFill, {}))
        then();
    if (std::exchange(m_selectionAfterFill, false))
        onSceneSelectionChanged();
    for (const std::function<void()> &save : std::exchange(m_savesWaiting, {}))
        save();
}

void ObjListWidget::dropRows()
{
    if (m_fillObjects.isEmpty() && m_fillRows.isEmpty())
        return;
    // A save asked for before the canvas goes saves it: the rows are made and the save begins
    // while its objects are still there.
    if (!m_savesWaiting.isEmpty()) {
        settleRows();
        return;
    }
    m_fillTimer.stop();
    Gravcore::removeSceneReader(this);
    m_afterFill = {};
    m_selectionAfterFill = false;
    qDeleteAll(std::exchange(m_fillRows, {}));
    m_fillObjects.clear();
    m_fillMade = 0;
}

bool ObjListWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The operator's hand on the list meets it filled.
    if (!m_fillObjects.isEmpty() && (watched == m_listWidget || watched == m_listWidget->viewport())) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::DragEnter:
        case QEvent::Drop:
        case QEvent::ContextMenu:
            settleRows();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QList<QGraphicsItem *> ObjListWidget::withRowsBack(const QList<QGraphicsItem *> &kept,
                                                   const QList<QGraphicsItem *> &scene, QSet<QGraphicsItem *> &known)
{
    // An entry whose object died goes: a live object at that address is then another one.
    m_leftRows.removeIf([](const auto &entry) { return entry.value().object.isNull(); });
    QSet<QGraphicsItem *> back;
    for (QGraphicsItem *x : scene) {
        if (m_leftRows.contains(x) && !known.contains(x))
            back.insert(x);
    }
    if (back.isEmpty())
        return kept;
    // Each comes after the object it followed; one that followed an object neither remembered
    // nor back follows what that one followed, and so on (null: the front). The objects after one
    // are chained, first to last, without a list each.
    QHash<QGraphicsItem *, QGraphicsItem *> first, last, next;
    first.reserve(back.size());
    next.reserve(back.size());
    for (QGraphicsItem *x : scene) {
        if (!back.contains(x))
            continue;
        QGraphicsItem *after = m_leftRows.value(x).after;
        for (qsizetype hops = 0; after && !known.contains(after) && !back.contains(after) && hops < m_leftRows.size(); ++hops)
            after = m_leftRows.contains(after) ? m_leftRows.value(after).after : nullptr;
        if (QGraphicsItem *&tail = last[after]) {
            next.insert(tail, x);
            tail = x;
        } else {
            tail = x;
            first.insert(after, x);
        }
    }
    QList<QGraphicsItem *> merged;
    merged.reserve(kept.size() + back.size());
    std::vector<QGraphicsItem *> stack; // the next of each object still to follow, deepest last
    const auto add = [&](QGraphicsItem *o) {
        stack.push_back(o);
        while (!stack.empty()) {
            QGraphicsItem *t = stack.back();
            stack.pop_back();
            merged.append(t);
            if (QGraphicsItem *sibling = next.take(t))
                stack.push_back(sibling);
            if (QGraphicsItem *follower = first.take(t))
                stack.push_back(follower);
        }
    };
    if (QGraphicsItem *front = first.take(nullptr))
        add(front);
    for (QGraphicsItem *o : kept)
        add(o);
    if (merged.size() < kept.size() + back.size()) {
        // A ring of objects following each other only: they go last, in the canvas's order.
        const QSet<QGraphicsItem *> placed(merged.cbegin(), merged.cend());
        for (QGraphicsItem *x : scene) {
            if (back.contains(x) && !placed.contains(x))
                merged.append(x);
        }
    }
    known.unite(back);
    if (back.size() == m_leftRows.size())
        m_leftRows.clear(); // all came back
    else
        for (QGraphicsItem *x : std::as_const(back))
            m_leftRows.remove(x);
    return merged;
}

void ObjListWidget::spreadLeftRun()
{
    for (qsizetype i = 0; i < m_leftRun.size(); ++i)
        m_leftRows.insert(m_leftRun.at(i).item, {m_leftRun.at(i).object, i > 0 ? m_leftRun.at(i - 1).item : nullptr});
    m_leftRun.clear();
}

bool ObjListWidget::runIsBack(const QList<QGraphicsItem *> &scene) const
{
    if (scene.size() != m_leftRun.size())
        return false;
    QList<QGraphicsItem *> run;
    run.reserve(m_leftRun.size());
    for (const RunRow &row : m_leftRun) {
        if (row.object.isNull())
            return false;
        run.append(row.item);
    }
    if (std::equal(run.cbegin(), run.cend(), scene.cbegin()))
        return true;
    QList<QGraphicsItem *> sortedScene = scene;
    const std::less<const QGraphicsItem *> below;
    std::sort(run.begin(), run.end(), below);
    std::sort(sortedScene.begin(), sortedScene.end(), below);
    return run == sortedScene;
}

void ObjListWidget::updateObjList()
{
    using namespace ObjListRows;
    settleForRead();
    if (!m_gravcore)
        return;
    // Kinds and lights only, as an open fills the list: the full record of every object is what
    // made a rebuild of a large canvas slow.
    const QList<QGraphicsItem *> scene = m_gravcore->topLevelObjects();
    const QList<QGraphicsItem *> temporaryList = m_gravcore->temporaryGroups();
    const QSet<QGraphicsItem *> temporary(temporaryList.cbegin(), temporaryList.cend());
    // Nothing remembered (the list a delete of all emptied) needs no lookups of the scene.
    const QSet<QGraphicsItem *> present = LastObjList.isEmpty() ? QSet<QGraphicsItem *>()
                                                                : QSet<QGraphicsItem *>(scene.cbegin(), scene.cend());
    qDebug() << "点击撤销、恢复后的列表对象个数" << m_listWidget->count();
    qDebug() << "撤销后视图对象个数" << scene.size();
    qDebug() << "LastObjList对象个数" << LastObjList.size();
    m_listWidget->rememberNewRows();

    QList<QGraphicsItem *> kept;
    QSet<QGraphicsItem *> known;
    const bool runBack = !m_leftRun.isEmpty() && LastObjList.isEmpty() && m_leftRows.isEmpty() && runIsBack(scene);
    if (runBack) {
        // The rows of a delete of all, undone: back in their order, and they are the whole scene.
        kept.reserve(m_leftRun.size());
        for (const RunRow &row : std::as_const(m_leftRun))
            kept.append(row.item);
        m_leftRun.clear();
    } else {
        spreadLeftRun();
        kept.reserve(LastObjList.size());
        qsizetype left = 0;
        QGraphicsItem *previous = nullptr;
        if (m_leftRows.isEmpty() && !LastObjList.isEmpty()
            && std::none_of(LastObjList.cbegin(), LastObjList.cend(), [&](QGraphicsItem *o) { return present.contains(o); })) {
            // All of them leave: kept as a run while none comes back.
            QList<RunRow> run;
            run.reserve(LastObjList.size());
            for (QGraphicsItem *o : std::as_const(LastObjList)) {
                auto *object = dynamic_cast<QObject *>(o);
                if (!object)
                    break;
                run.append({o, object});
            }
            if (run.size() == LastObjList.size()) {
                m_leftRun = std::move(run);
                left = m_leftRun.size();
            }
        }
        for (qsizetype i = m_leftRun.isEmpty() ? 0 : LastObjList.size(); i < LastObjList.size(); ++i) {
            QGraphicsItem *o = LastObjList.at(i);
            if (present.contains(o) && !temporary.contains(o)) {
                kept.append(o);
            } else {
                ++left;
                if (!present.contains(o))
                    if (auto *object = dynamic_cast<QObject *>(o))
                        m_leftRows.insert(o, {object, previous});
            }
            previous = o;
        }
        if (left > 0)
            qDebug() << "对象不存在或状态已变(临时群组)，删除该项" << left;
        known = QSet<QGraphicsItem *>(kept.cbegin(), kept.cend());
        // An object that left the remembered order and is back (an undone delete) goes back right
        // after the object it followed, when that one is remembered or back too.
        if (!m_leftRows.isEmpty())
            kept = withRowsBack(kept, scene, known);
    }
    for (qsizetype i = runBack ? scene.size() : 0; i < scene.size(); ++i) {
        QGraphicsItem *x = scene.at(i);
        if (known.contains(x))
            continue;
        if (temporary.contains(x)) {
            qDebug() << "新增临时群组";
            for (QGraphicsItem *m : m_gravcore->getGroupItems(x))
                if (!known.contains(m)) {
                    kept.append(m);
                    known.insert(m);
                }
        } else {
            kept.append(x);
            known.insert(x);
        }
    }
    LastObjList = kept;
    applyPulseFrequencies(kept);

    // The rows are made as an open makes them, over turns for a large list; the old rows stay
    // until the new ones replace them, and the selection is shown once they have.
    qDebug() << "此时要插入到列表，项的个数：" << kept.size();
    if (kept.isEmpty()) {
        m_listWidget->clear();
        m_listWidget->rowsRemembered();
        showSceneSelection();
        return;
    }
    m_fillObjects = kept;
    m_fillRows = QList<QListWidgetItem *>(kept.size(), nullptr);
    m_fillMade = 0;
    m_afterFill = [this] { showSceneSelection(); };
    if (m_fillObjects.size() < m_slicedFrom) {
        settleRows();
        return;
    }
    Gravcore::addSceneReader(this, [this] { settleRows(); });
    m_fillTimer.start();
}

void ObjListWidget::applyPulseFrequencies(const QList<QGraphicsItem *> &objects)
{
    using namespace ObjListRows;
    // A row's shape takes the frequency that the pulse-width table gives its pulse width, as a
    // new row's does; each width is looked up once.
    auto *table = static_cast<PluseFrequencyMap *>(ServiceManage::Get(QStringLiteral("PluseFrequencyMap")));
    if (!table || !m_gravcore)
        return;
    QHash<int, std::optional<double>> frequencyOf;
    for (QGraphicsItem *o : objects) {
        if (!o || m_gravcore->itemKind(o) == kGroupKind)
            continue;
        MARK_PARAM param = m_gravcore->getBaseParam(o);
        const int pulse = int(param.pluse);
        auto at = frequencyOf.find(pulse);
        if (at == frequencyOf.end())
            at = frequencyOf.insert(pulse, tableFrequency(*table, pulse));
        if (at->has_value() && param.freq != **at) {
            param.freq = **at;
            m_gravcore->setBaseParam(o, param);
        }
    }
}

void ObjListWidget::showSceneSelection()
{
    using namespace ObjListRows;
    const auto sel = m_gravcore->selectedItems();
    if (sel.isEmpty()) {
        m_listWidget->clearSelection();
    } else {
        const s_itemPropety &p = sel.first();
        qDebug() << "itemSelected信号：当前图像类型" << p.objType;
        if (p.objType == kGroupKind && !p.keep) {
            qDebug() << "当前选中的是临时群组";
            SetMoreSelectedObj();
        } else if (p.objType == kGroupKind) {
            qDebug() << "当前选中的是永久群组";
            QGraphicsItem *first = sel.firstKey();
            for (QListWidgetItem *row : m_listWidget->selectedItems()) {
                QGraphicsItem *o = objectOf(row);
                if (!o)
                    continue;
                m_gravcore->setSelected(o, true);
                o->setSelected(true);
                if (o == first) {
                    qDebug() << "当前选中对象" << o;
                    qDebug() << "视图当前选中和列表中一样";
                    emit sendUpdatePosition();
                } else {
                    qDebug() << "取消选中当前视图选中对象";
                    m_gravcore->setSelected(first, false);
                }
                qDebug() << "当前视图选中个数" << m_gravcore->selectedItems().size();
            }
        }
    }
    emit sendEnabelToptoolBtn();
}

void ObjListWidget::onUndo()
{
    // A large undo or redo puts the items back over turns: the rows follow once it is whole.
    settleForRead();
    Gravcore::afterEdits(this, [this] { updateObjList(); });
}

void ObjListWidget::onRedo()
{
    settleForRead();
    Gravcore::afterEdits(this, [this] { updateObjList(); });
}

// ---- object lists for others ----

QList<QGraphicsItem *> ObjListWidget::getListItmes() const
{
    using namespace ObjListRows;
    settleForRead();
    QList<QGraphicsItem *> result;
    if (!m_gravcore)
        return result;
    // A row of a member of a temporary group (a multiple selection) stands for that group. The
    // groups are known from the selection and their members from the groups: no item is read.
    const QList<QGraphicsItem *> temporary = m_gravcore->temporaryGroups();
    // Without one, every row stands for its own object, which no other row holds.
    if (temporary.isEmpty()) {
        result.reserve(m_listWidget->count());
        for (int r = 0; r < m_listWidget->count(); ++r) {
            if (QGraphicsItem *o = objectOf(m_listWidget->item(r)))
                result.append(o);
        }
        return result;
    }
    QHash<QGraphicsItem *, QGraphicsItem *> groupOf;
    for (QGraphicsItem *group : temporary) {
        const QList<QGraphicsItem *> members = m_gravcore->getGroupItems(group);
        groupOf.reserve(groupOf.size() + members.size());
        for (QGraphicsItem *member : members)
            groupOf.insert(member, group);
    }
    QSet<QGraphicsItem *> added;
    for (int r = 0; r < m_listWidget->count(); ++r) {
        QGraphicsItem *o = objectOf(m_listWidget->item(r));
        if (!o)
            continue;
        QGraphicsItem *entry = groupOf.value(o, o);
        if (!added.contains(entry)) {
            result.append(entry);
            added.insert(entry);
        }
    }
    qDebug() << "自定义列表个数：" << result.size();
    return result;
}

QList<QGraphicsItem *> ObjListWidget::getSelectedItem() const
{
    using namespace ObjListRows;
    settleForRead();
    QList<QGraphicsItem *> result;
    for (QListWidgetItem *row : sortedSelectedRows()) {
        QGraphicsItem *o = objectOf(row);
        if (!o)
            continue;
        qDebug() << "当前选中的列表项的行数" << m_listWidget->row(row);
        if (kindOf(row) == kGroupKind && m_gravcore && m_gravcore->getItemPropety(o).keep)
            result += m_gravcore->getGroupSingleItems(o);
        else
            result.append(o);
    }
    return result;
}

bool ObjListWidget::listsKind(int kind) const
{
    using namespace ObjListRows;
    settleForRead();
    for (int r = 0; r < m_listWidget->count(); ++r) {
        QListWidgetItem *row = m_listWidget->item(r);
        const int rowKind = kindOf(row);
        if (rowKind == kind)
            return true;
        QGraphicsItem *o = objectOf(row);
        if (o && rowKind == kGroupKind && m_gravcore && m_gravcore->getItemPropety(o).keep
            && m_gravcore->getGroupSingleKinds(o).contains(kind))
            return true;
    }
    return false;
}

QList<QGraphicsItem *> ObjListWidget::getAllItems() const
{
    using namespace ObjListRows;
    settleForRead();
    QList<QGraphicsItem *> result;
    result.reserve(m_listWidget->count());
    for (int r = 0; r < m_listWidget->count(); ++r) {
        QListWidgetItem *row = m_listWidget->item(r);
        QGraphicsItem *o = objectOf(row);
        if (!o) {
            qDebug() << "列表项数据不合理";
            continue;
        }
        if (kindOf(row) == kGroupKind && m_gravcore && m_gravcore->getItemPropety(o).keep)
            result += m_gravcore->getGroupSingleItems(o);
        else
            result.append(o);
    }
    return result;
}

QList<QGraphicsItem *> ObjListWidget::getListObj() const
{
    using namespace ObjListRows;
    settleForRead();
    QList<QGraphicsItem *> result;
    result.reserve(m_listWidget->count());
    for (int r = 0; r < m_listWidget->count(); ++r)
        if (QGraphicsItem *o = objectOf(m_listWidget->item(r)))
            result.append(o);
    return result;
}

QGraphicsItem *ObjListWidget::getFirstSelectedObj() const
{
    using namespace ObjListRows;
    settleForRead();
    QListWidgetItem *top = m_listWidget->firstSelectedRow();
    if (!top)
        return nullptr;
    return getFirstRealObject(objectOf(top));
}

QGraphicsItem *ObjListWidget::getFirstRealObject(QGraphicsItem *item) const
{
    using namespace ObjListRows;
    if (!item || !m_gravcore)
        return item;
    if (m_gravcore->getItemPropety(item).objType == kGroupKind) {
        const QList<QGraphicsItem *> singles = m_gravcore->getGroupSingleItems(item);
        return singles.isEmpty() ? nullptr : singles.first();
    }
    return item;
}

// ---- projects ----

void ObjListWidget::onNewProject()
{
    dropRows();
    m_listWidget->clear();
    // The old objects die with the old scene and history.
    LastObjList.clear();
    m_leftRows.clear();
    m_leftRun.clear();
}

void ObjListWidget::reportSaveFailure(const QString &reason)
{
    QMessageBox box(QMessageBox::Critical, tr("保存失败"), reason, QMessageBox::Ok, this);
    box.exec();
}

void ObjListWidget::saveTo(const QString &path, bool rememberName)
{
    if (filling()) {
        // The save writes the objects in the rows' order: it begins once the rows still being
        // made are in the list (their last turn, or a change or a look that finishes them first),
        // rather than making all the rest in this turn.
        m_savesWaiting.append([this, path, rememberName] { saveTo(path, rememberName); });
        return;
    }
    if (!m_gravcore)
        return;
    const QList<QGraphicsItem *> items = getListItmes();
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/ColourConfig"));
    // The save takes a while on a large project: its progress is shown as an open's, and the
    // window goes before the outcome is told.
    LaserProgressDialog *progress = ProjectProgressWindow::showForSave(m_gravcore, window());
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(m_gravcore, &Gravcore::projectSaved, this,
                          [this, connection, path, rememberName](bool ok, const QString &reason) {
                              disconnect(*connection);
                              if (!ok) {
                                  reportSaveFailure(tr("无法写入文件：\n%1\n\n原因：%2").arg(path, reason));
                                  return;
                              }
                              // Saved, with a word for the operator (files the project did not hold).
                              if (!reason.isEmpty()) {
                                  auto *box = new QMessageBox(QMessageBox::Warning, tr("保存工程"), reason, QMessageBox::Ok, this);
                                  box->setAttribute(Qt::WA_DeleteOnClose);
                                  box->open();
                              }
                              emit sendProjectName(path);
                              if (!rememberName)
                                  return;
                              if (auto *settings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")))) {
                                  settings->Set(QStringLiteral("System"), QStringLiteral("LastProjectName"), QFileInfo(path).fileName());
                                  settings->sync();
                              }
                          });
    if (!m_gravcore->saveProject(path, items)) {
        delete progress;
        disconnect(*connection);
        reportSaveFailure(tr("无法写入文件：\n%1\n\n原因：%2").arg(path, m_gravcore->lastProjectError()));
    }
}

void ObjListWidget::onSaveProject()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("另存为"),
                                                      DocumentsFolder::path(),
                                                      tr("Project File (*.pty)"));
    if (path.isEmpty())
        return;
    saveProjectAs(path);
}

void ObjListWidget::saveProjectAs(const QString &typed)
{
    const QString path = FileSuffix::ensure(typed, QStringLiteral("pty"));
    const QFileInfo info(path);
    const QString dir = info.absolutePath();
    if (!QDir(dir).exists() && !QDir().mkpath(dir)) {
        QMessageBox box(QMessageBox::Critical, tr("保存失败"), tr("无法创建目标目录。"), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    // Writability without emptying an existing project and without leaving an empty new one behind.
    QFile file(path);
    const bool existed = info.exists();
    const bool writable = existed ? file.open(QIODevice::ReadWrite) : file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    const QString error = file.errorString();
    file.close();
    if (!existed && writable)
        QFile::remove(path);
    if (!writable) {
        QMessageBox box(QMessageBox::Critical, tr("保存失败"), tr("无法写入文件：\n%1\n\n原因：%2").arg(path, error),
                        QMessageBox::Ok, this);
        box.exec();
        return;
    }
    saveTo(path, true);
}

void ObjListWidget::onFSaveProject(const QString &name)
{
    saveTo(name, false);
}

// ---- names ----

void ObjListWidget::onItemName(const QString &Name)
{
    using namespace ObjListRows;
    settleForRead();
    const auto sel = m_gravcore ? m_gravcore->selectedItems() : QMap<QGraphicsItem *, s_itemPropety>();
    if (sel.isEmpty())
        return;
    m_gravcore->setItemName(sel.firstKey(), Name);
    for (int r = 0; r < m_listWidget->count(); ++r) {
        QListWidgetItem *row = m_listWidget->item(r);
        if (objectOf(row) == sel.firstKey())
            row->setData(NameRole, Gravcore::itemName(sel.firstKey()));
    }
}
