/*
 * Draws one list row from both ends inward. The constructor takes two screen ratios, and from them
 * come the row height, icon side and font (vertical ratio) and the margin (horizontal ratio).
 * paint reads kind, name and source from the model, places the padlock and the light word from the
 * right edge and the kind icon from the left, then gives the name whatever width remains. Pictures
 * go through a shared pixmap cache, so repainting a row is cheap.
 */
#include "CommonPropertyBar/ListItemDelegate.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QScreen>

#include <cmath>

namespace {
// The model behind the list must answer these three roles. A row without a kind reads as 0, which
// has no entry in kIcons, so it is drawn without an icon.
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2;
constexpr int kSourceRole = Qt::UserRole + 3;
const QColor kSelected(21, 140, 197);

struct IconPair
{
    int kind;
    const char *normal;
    const char *selected;
};

// Searched from the top by kind, so the numbers need not be contiguous: 16 and 17 have no entry
// and get an empty path. Kinds 13 and 14 share one pair of pictures.
constexpr IconPair kIcons[] = {
    {2, ":/image/shape/right_ico1.png", ":/image/shape/right_ico1_xian.png"},
    {3, ":/image/shape/right_ico5.png", ":/image/shape/right_ico5_juxing.png"},
    {4, ":/image/shape/right_ico6.png", ":/image/shape/right_ico6_yuanjiao.png"},
    {5, ":/image/shape/right_ico7.png", ":/image/shape/right_ico7_yuan.png"},
    {6, ":/image/shape/right_ico4.png", ":/image/shape/right_ico4_bei.png"},
    {7, ":/image/shape/right_ico2.png", ":/image/shape/right_ico2_dbx.png"},
    {8, ":/image/shape/right_ico3.png", ":/image/shape/right_ico3_duoxian.png"},
    {9, ":/image/shape/right_ico8.png", ":/image/shape/right_ico8_wenzi.png"},
    {10, ":/image/shape/right_ico11.png", ":/image/shape/right_ico11_erwei.png"},
    {11, ":/image/shape/right_ico10.png", ":/image/shape/right_ico10_tiaoxing.png"},
    {12, ":/image/shape/right_ico9.png", ":/image/shape/right_ico9_tupian.png"},
    {13, ":/image/shape/right_ico13.png", ":/image/shape/right_ico13_shiliang.png"},
    {14, ":/image/shape/right_ico13.png", ":/image/shape/right_ico13_shiliang.png"},
    {15, ":/image/shape/right_ico12.png", ":/image/shape/right_ico12_yanshi.png"},
    {18, ":/image/Menu/right_ico14.png", ":/image/Menu/right_ico14_zuqun.png"},
    {19, ":/image/shape/3D_black.png", ":/image/shape/3D_white.png"},
    {20, ":/image/shape/colour_block.png", ":/image/shape/colours_white.png"},
};

// Scaled icons are cached by path and side: painting while scrolling loads and scales nothing.
QPixmap scaledIcon(const QString &path, int side)
{
    if (path.isEmpty() || side <= 0)
        return QPixmap();
    // The side is part of the key, so after a change of ratio the icon is scaled afresh instead of
    // being found at its old size.
    const QString key = QStringLiteral("objlist:%1:%2").arg(path).arg(side);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    // A failed load is not cached; the next paint tries the path again.
    if (!pixmap.load(path))
        return QPixmap();
    pixmap = pixmap.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}
} // namespace

ListItemDelegate::ListItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    // Without a primary screen both ratios stay 1.0. They are taken once, here; a later change of
    // resolution reaches the delegate only through setScaleRatios. A 2560 × 1440 screen gives
    // 1.333 for both.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->size();
        m_scaleX = size.width() / 1920.0;
        m_scaleY = size.height() / 1080.0;
        qDebug() << "屏幕宽度：" << size.width();
        qDebug() << "屏幕高度：" << size.height();
        qDebug() << "缩放比例x：" << m_scaleX << "缩放比例y：" << m_scaleY;
    }
}

int ListItemDelegate::nearest(double x)
{
    // The int conversion cuts toward zero, so the half must carry the sign of x: 2.5 becomes 3.0
    // and gives 3, -2.5 becomes -3.0 and gives -3.
    return int(x + (x < 0 ? -0.5 : 0.5));
}

int ListItemDelegate::rowHeight() const
{
    // On a screen 768 high the ratio is 0.711, so 27 becomes 19.2 and the row is 19 high.
    return nearest(m_baseRowHeight * m_scaleY);
}

int ListItemDelegate::iconSide() const
{
    return nearest(m_baseIconSide * m_scaleY);
}

int ListItemDelegate::margin() const
{
    return nearest(m_baseMargin * m_scaleX);
}

int ListItemDelegate::fontPoints() const
{
    return nearest(12 * m_scaleY);
}

QString ListItemDelegate::getNormalIconPath(int kind)
{
    for (const IconPair &p : kIcons)
        if (p.kind == kind)
            return QString::fromLatin1(p.normal);
    return QString();
}

QString ListItemDelegate::getSelectedIconPath(int kind)
{
    for (const IconPair &p : kIcons)
        if (p.kind == kind)
            return QString::fromLatin1(p.selected);
    return QString();
}

QSize ListItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // Only the height follows the screen. The width is a fixed hint; paint works from the
    // rectangle it is handed.
    return QSize(163, rowHeight());
}

void ListItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The view hands the same painter to row after row; without save and restore this row's font,
    // pen and render hint would carry over to the next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);

    const int kind = index.data(kKindRole).toInt();
    const QString name = index.data(kNameRole).toString();
    const QVariant sourceValue = index.data(kSourceRole);
    const int source = sourceValue.isValid() ? sourceValue.toInt() : 0;
    const bool selected = option.state & QStyle::State_Selected;
    const QRect rect = option.rect;

    painter->fillRect(rect, selected ? kSelected : QColor(Qt::white));

    const int s = iconSide();
    const int m = margin();
    // QRect's bottom is top + height - 1, hence the + 1. A row 36 high with an icon of 24 starts
    // the icon 6 below the top.
    const int y0 = rect.top() + (rect.bottom() - rect.top() + 1 - s) / 2;

    const QPixmap lock = scaledIcon(selected ? QStringLiteral(":/image/Menu/top_ico_lock2.png")
                                             : QStringLiteral(":/image/Menu/top_ico_lock1.png"),
                                    s);
    if (!lock.isNull())
        painter->drawPixmap(rect.right() - m - s, y0, lock);

    // A source outside 0..2 leaves the word empty: its width is 0, nothing is drawn and the name
    // gains the room.
    QString word;
    if (source == 0)
        word = tr("蓝光");
    else if (source == 1)
        word = tr("红光");
    else if (source == 2)
        word = tr("红光/蓝光");

    QFont font = painter->font();
    font.setPointSize(fontPoints());
    painter->setFont(font);
    painter->setPen(selected ? Qt::white : Qt::black);

    const QFontMetrics metrics(font);
    const int t = metrics.horizontalAdvance(word);
    // Counted from the right edge: one margin, the padlock, two margins, the word. With s = 18, m
    // = 10 and a word 24 wide, left is right - 72.
    const int left = rect.right() - s - 3 * m - t;
    if (t > 0)
        painter->drawText(QRect(left, rect.top(), t, rect.height()), Qt::AlignCenter, word);

    const QPixmap icon = scaledIcon(selected ? getSelectedIconPath(kind) : getNormalIconPath(kind), s);
    if (!icon.isNull())
        painter->drawPixmap(rect.left() + m, y0, icon);

    const int nameLeft = rect.left() + s + 2 * m;
    // The name ends one margin before the word. In a row from 0 to 162 with the sizes above, left
    // is 90 and nameLeft 38, so 42 remain. In a narrow row this can be zero or negative, and the
    // name is then not drawn.
    const int nameWidth = left - m - nameLeft;
    if (nameWidth > 0 && !name.isEmpty()) {
        const QString shown = metrics.elidedText(name, Qt::ElideRight, nameWidth);
        painter->drawText(QRect(nameLeft, rect.top(), nameWidth, rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          shown);
    }
    painter->restore();
}
