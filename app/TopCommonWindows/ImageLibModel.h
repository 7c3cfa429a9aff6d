#pragma once

#include <QAbstractListModel>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QStyledItemDelegate>

// The list behind the image library grid: one row per file with its full path and, once the view
// has asked for it, its 50 x 50 thumbnail. Thumbnails are built on a thread pool of the model's own;
// until one is ready the row shows the placeholder tile, then dataChanged announces the real one.
// Not the global pool: the raster paint engine splits large fills across the global pool and the GUI
// thread waits for those pieces, so queued thumbnails there would stall every repaint while scrolling.
class QThreadPool;

class ImageLibModel : public QAbstractListModel
{
    Q_OBJECT
public:
    static constexpr int kThumbSide = 50;

    explicit ImageLibModel(QObject *parent = nullptr);
    // Waits for the thumbnails still being built: none outlives the model.
    ~ImageLibModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    static bool isSupportSuffix(const QString &path);
    QPixmap createThumbnail(const QString &path, const QSize &size) const;
    QPixmap makePlaceholderThumb(const QString &suffix, const QSize &size) const;
    // Rows whose thumbnail is still being built.
    int pendingThumbnails() const { return int(m_pending.size()); }

public slots:
    void addItem(const QString &fullPath);
    void removeItem(int row);
    void clearAll();
    void loadFromDir(const QString &dirPath);

private:
    struct Item {
        quint64 id = 0;
        QString path;
        QPixmap thumb;
    };
    void thumbnailReady(quint64 id, const QImage &image);

    // The list doubles as the thumbnail cache, filled from const data().
    mutable QList<Item> m_items;
    mutable QHash<quint64, bool> m_pending;
    mutable QList<QFuture<void>> m_tasks;
    mutable QHash<QString, QPixmap> m_placeholders;
    QThreadPool *m_pool = nullptr;
    quint64 m_nextId = 1;
};

// Paints one library entry: the thumbnail, a translucent blue overlay on the selected entry and a
// grey frame on the entry under the pointer.
class ThumbDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    ~ThumbDelegate() override = default;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The frame around the decoration of an item rectangle (56 x 56 for a 50 x 50 icon).
    static QRect frameRect(const QRect &itemRect, QSize decoration);

    int hoveredRow = -1;
};
