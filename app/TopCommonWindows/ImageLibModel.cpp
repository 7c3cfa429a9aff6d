/*
 * Lists library files for a view and draws their tiles. loadFromDir and addItem append rows
 * without opening the images; the first request for a row's decoration starts a pool task and
 * hands back a placeholder. The finished image returns to the GUI thread by a queued call, is
 * stored in the row and announced with dataChanged. Rows are matched by id, not by position,
 * because the list can change while a task runs. ThumbDelegate then paints the selection and hover
 * marks over the tile.
 */
#include "TopCommonWindows/ImageLibModel.h"

#include "TopCommonWindows/LibraryThumbnails.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>

namespace {
// Lower case only, since callers lower the file's suffix before the lookup. The name filter in
// ImgRCLibrary::on_addBtn_clicked repeats this list, so a new format has to go into both.
const QStringList &librarySuffixes()
{
    static const QStringList list{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                  QStringLiteral("bmp"), QStringLiteral("gif"),  QStringLiteral("dxf"),
                                  QStringLiteral("cad"), QStringLiteral("svg"),  QStringLiteral("plt"),
                                  QStringLiteral("ai"),  QStringLiteral("nc")};
    return list;
}
} // namespace

ImageLibModel::ImageLibModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_pool(new QThreadPool(this))
{
    // One core stays with the GUI thread.
    m_pool->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
}

// The wait covers the workers only. A result already posted to the application object may be
// delivered later; it then finds its QPointer null and is dropped.
ImageLibModel::~ImageLibModel()
{
    for (QFuture<void> &task : m_tasks)
        task.waitForFinished();
}

int ImageLibModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

// Const for the view, yet it fills the thumbnail, placeholder and task caches without a lock, so
// it belongs on the GUI thread.
QVariant ImageLibModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_items.size())
        return {};
    Item &item = m_items[index.row()];
    if (role == Qt::UserRole)
        return item.path;
    if (role != Qt::DecorationRole)
        return {};
    if (!item.thumb.isNull())
        return item.thumb;
    const QString suffix = QFileInfo(item.path).suffix().toLower();
    // The id stays in m_pending until its result arrives, so repaints in the meantime do not start
    // a second task for the same row.
    if (!m_pending.contains(item.id)) {
        m_pending.insert(item.id, true);
        QPointer<ImageLibModel> self(const_cast<ImageLibModel *>(this));
        const quint64 id = item.id;
        const QString path = item.path;
        m_tasks.removeIf([](const QFuture<void> &task) { return task.isFinished(); });
        m_tasks.append(QtConcurrent::run(m_pool, [self, id, path] {
            // Workers produce a QImage because QPixmap belongs to the GUI thread; thumbnailReady
            // does the conversion there.
            const QImage image = LibraryThumbnails::createThumbnail(path, QSize(kThumbSide, kThumbSide));
            // Posted to qApp, not to the model, which may be gone by then. The QPointer is tested
            // on the thread that also destroys the model, so it cannot change between test and
            // call.
            QMetaObject::invokeMethod(
                qApp, [self, id, image] {
                    if (self)
                        self->thumbnailReady(id, image);
                },
                Qt::QueuedConnection);
        }));
    }
    auto placeholder = m_placeholders.find(suffix);
    if (placeholder == m_placeholders.end())
        placeholder = m_placeholders.insert(suffix, makePlaceholderThumb(suffix, QSize(kThumbSide, kThumbSide)));
    return *placeholder;
}

// Searches by id because rows shift: with ids 1, 2, 3 in rows 0, 1, 2, removing row 0 moves id 3
// to row 1. An id no longer listed matches nothing and its image is discarded.
void ImageLibModel::thumbnailReady(quint64 id, const QImage &image)
{
    m_pending.remove(id);
    for (int row = 0; row < m_items.size(); ++row) {
        if (m_items.at(row).id != id)
            continue;
        m_items[row].thumb = QPixmap::fromImage(image);
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed, {Qt::DecorationRole});
        return;
    }
}

bool ImageLibModel::isSupportSuffix(const QString &path)
{
    return librarySuffixes().contains(QFileInfo(path).suffix().toLower());
}

QPixmap ImageLibModel::createThumbnail(const QString &path, const QSize &size) const
{
    return QPixmap::fromImage(LibraryThumbnails::createThumbnail(path, size));
}

QPixmap ImageLibModel::makePlaceholderThumb(const QString &suffix, const QSize &size) const
{
    return QPixmap::fromImage(LibraryThumbnails::makePlaceholderThumb(suffix, size));
}

void ImageLibModel::addItem(const QString &fullPath)
{
    const int n = int(m_items.size());
    beginInsertRows(QModelIndex(), n, n);
    m_items.append(Item{m_nextId++, fullPath, QPixmap()});
    endInsertRows();
}

void ImageLibModel::removeItem(int row)
{
    if (row < 0 || row >= m_items.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_pending.remove(m_items.at(row).id);
    m_items.removeAt(row);
    endRemoveRows();
}

// Running tasks are not cancelled. m_nextId is not reset either, so a late result cannot match a
// row of the next folder.
void ImageLibModel::clearAll()
{
    beginResetModel();
    m_items.clear();
    m_pending.clear();
    endResetModel();
}

void ImageLibModel::loadFromDir(const QString &dirPath)
{
    clearAll();
    QDir dir(dirPath);
    if (dirPath.isEmpty() || !dir.exists())
        return;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        if (isSupportSuffix(entry.absoluteFilePath()))
            addItem(entry.absoluteFilePath());
    }
}

// Centres the decoration in the item and adds 3 pixels on each side. For an item 100 wide at x 0
// and a 50 wide icon, left is 49 - 24 = 25, so the frame covers 22 to 77, which is 56 pixels.
QRect ThumbDelegate::frameRect(const QRect &r, QSize d)
{
    if (d.width() < 0 || d.height() < 0)
        d = QSize(50, 50);
    const int left = (r.left() + r.right()) / 2 - (d.width() - 1) / 2;
    const int top = (r.top() + r.bottom()) / 2 - (d.height() - 1) / 2;
    return QRect(QPoint(left - 3, top - 3), QPoint(left + d.width() + 2, top + d.height() + 2));
}

void ThumbDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The base class draws without the selected and hover states, so the style adds no highlight
    // of its own under the marks below.
    QStyleOptionViewItem plain(option);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
    QStyledItemDelegate::paint(painter, plain, index);
    const QRect frame = frameRect(option.rect, option.decorationSize);
    if (option.state & QStyle::State_Selected) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(Qt::NoPen);
        QColor overlay = LibraryThumbnails::kOutlineBlue;
        overlay.setAlpha(45);
        painter->setBrush(overlay);
        painter->drawRoundedRect(frame, 4, 4);
        painter->restore();
    } else if (index.row() == hoveredRow) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(QColor(200, 200, 200), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(frame.adjusted(0, 0, -1, -1)); // drawRect paints one pixel past right and bottom
        painter->restore();
    }
}
