/*
 * Scales a window's widgets and fonts from a snapshot taken at the design size. The constructor
 * picks out layout containers; flags and extra or ignored widgets must be set before
 * pushAllResizeItem takes the snapshot. After that, doAutoResize can run on every resize: it
 * computes from the recorded values, not the current ones, so rounding errors do not add up.
 */
#include "GeneralWidget/AutoResize.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>

// Searches the target for layouts at once, so its widgets must exist by now. The base sizes are
// later used as divisors.
AutoResize::AutoResize(QWidget *target, float baseWidth, float baseHeight)
    : m_target(target)
    , m_baseWidth(baseWidth)
    , m_baseHeight(baseHeight)
{
    dealLayoutItems();
    qDebug() << "m_baseWidth:" << m_baseWidth;
    qDebug() << "m_baseHeight:" << m_baseHeight;
}

void AutoResize::setAutoResizeflag(int flags)
{
    // Read by pushAllResizeItem alone; a change after the snapshot has no effect until the next
    // one.
    m_flags = flags;
}

void AutoResize::addOtherItem(QWidget *widget)
{
    m_otherItems.append(widget);
}

void AutoResize::addIgnoreItem(QWidget *widget)
{
    m_ignoreItems.append(widget);
}

// Takes direct children only. Their geometry stays with the layout, but their fonts are recorded
// so that the text still scales.
void AutoResize::ignoreAllChiledren(QObject *object)
{
    if (!object)
        return;
    for (QObject *child : object->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        m_ignoreItems.append(widget);
        if (widget)
            m_fontMap.insert(widget, Item{widget, QRect(), widget->font()});
    }
}

// Designer's layout containers move and resize as a whole; their layout places what is inside.
void AutoResize::dealLayoutItems()
{
    if (!m_target)
        return;
    const QList<QLayout *> layouts = m_target->findChildren<QLayout *>();
    for (QLayout *layout : layouts) {
        // A layout nested in another layout has no widget as parent; the cast gives null and it is
        // passed over.
        auto *container = qobject_cast<QWidget *>(layout->parent());
        if (container && container->objectName().contains(QLatin1String("layoutWidget"))) {
            addOtherItem(container);
            ignoreAllChiledren(container);
        }
    }
}

void AutoResize::record(QWidget *widget)
{
    if (widget)
        m_resizeMap.insert(widget, Item{widget, widget->geometry(), widget->font()});
}

template<typename Kind>
void AutoResize::recordAll()
{
    for (Kind *widget : m_target->findChildren<Kind *>())
        record(widget);
}

void AutoResize::pushAllResizeItem()
{
    for (const QPointer<QWidget> &widget : std::as_const(m_otherItems))
        record(widget);
    if (m_target) {
        if (m_flags & INCLUDE_LABEL)
            recordAll<QLabel>();
        if (m_flags & INCLUDE_COMBOBOX)
            recordAll<QComboBox>();
        if (m_flags & INCLUDE_BUTTON)
            recordAll<QAbstractButton>();
        if (m_flags & INCLUDE_EDITOR)
            recordAll<QLineEdit>();
    }
    // Ignored widgets are removed last, so they win over both the flags and the extra items.
    for (const QPointer<QWidget> &widget : std::as_const(m_ignoreItems))
        if (widget)
            m_resizeMap.remove(widget.data());
    m_ready = true;
}

void AutoResize::calculateResizeRatio()
{
    if (!m_target)
        return;
    m_horRatio = float(m_target->width()) / m_baseWidth;
    m_verRatio = float(m_target->height()) / m_baseHeight;
    // The smaller ratio keeps text within the tighter direction. With a base of 800 x 600 and a
    // window of 1200 x 750, the ratios are 1.5 and 1.25, and fonts use 1.25.
    m_fontRatio = std::min(m_horRatio, m_verRatio);
}

void AutoResize::doAutoResize()
{
    // Runs even before the snapshot exists, so the ratio getters are up to date.
    calculateResizeRatio();
    if (!m_ready)
        return;
    for (const Item &item : std::as_const(m_resizeMap)) {
        if (!item.widget)
            continue;
        const QRect &r = item.geometry;
        const QRect scaled(int(float(r.x()) * m_horRatio), int(float(r.y()) * m_verRatio),
                           int(float(r.width()) * m_horRatio), int(float(r.height()) * m_verRatio));
        fontAutoResize(item.widget, item.font.pointSize());
        item.widget->setGeometry(scaled);
    }
    for (const Item &item : std::as_const(m_fontMap))
        if (item.widget)
            fontAutoResize(item.widget, item.font.pointSize());
}

void AutoResize::fontAutoResize(QWidget *widget, int pointSize)
{
    // Pixel-sized fonts report -1: nothing to scale.
    if (!widget || pointSize <= 0)
        return;
    // Truncates: 9 points at a ratio of 1.25 give 11.25, hence 11.
    const int size = int(float(pointSize) * m_fontRatio);
    QString sheet = widget->styleSheet();
    static const QRegularExpression entry(QStringLiteral("font:\\s+[0-9]+pt"));
    static const QRegularExpression anyCase(QStringLiteral("font:\\s+[0-9]+pt"),
                                            QRegularExpression::CaseInsensitiveOption);
    // A font in the style sheet overrides setFont, so the size is rewritten in the sheet itself.
    // The pattern needs a space after the colon: "font: 9pt" matches, "font-size: 9pt" does not.
    if (sheet.contains(entry)) {
        sheet.replace(anyCase, QStringLiteral("font: %1pt").arg(size));
        widget->setStyleSheet(sheet);
    } else {
        QFont font = widget->font();
        // Qt rejects point sizes of zero or less, so strong shrinking stops at 1.
        font.setPointSize(std::max(1, size));
        widget->setFont(font);
    }
}
