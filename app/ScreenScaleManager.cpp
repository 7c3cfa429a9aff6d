/*
 * Computes one scale factor from the primary screen's available area and hands it to the
 * registered panels. Screen signals and triggerUpdate both lead to onScreenChanged, which
 * recomputes the factor and then calls applyScale on the panels; a panel that registers later gets
 * the current factor at once. scaleChildren turns a factor into size limits and fonts, keeping the
 * design sizes in dynamic properties on the widgets themselves.
 */
#include "ScreenScaleManager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>

ScreenScaleManager *ScreenScaleManager::instance()
{
    static ScreenScaleManager manager;
    return &manager;
}

ScreenScaleManager::ScreenScaleManager()
{
    // A new primary screen may report its final geometry a little later: notify twice.
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen *) {
        onScreenChanged();
        QTimer::singleShot(200, this, &ScreenScaleManager::onScreenChanged);
    });
    m_screen = QGuiApplication::primaryScreen();
    if (m_screen)
        connect(m_screen, &QScreen::geometryChanged, this, &ScreenScaleManager::onScreenChanged);
    calculateScaleFactor();
}

double ScreenScaleManager::factorFor(int availableWidth, int availableHeight)
{
    // The tighter side decides, so a layout made for 1920 x 1080 fits both ways: 1366 x 728 gives
    // min(0.711, 0.674) = 0.674, while 3840 x 2100 gives 1.94 and is cut to 1.5.
    const double f = std::min(availableWidth / 1920.0, availableHeight / 1080.0);
    return std::clamp(f, 0.6, 1.5);
}

void ScreenScaleManager::calculateScaleFactor()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the last factor stays in force.
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    qDebug() << "当前屏幕分辨率：" << area;
    const double f = factorFor(area.width(), area.height());
    if (qFuzzyCompare(f, m_scaleFactor))
        return;
    m_scaleFactor = f;
    qDebug() << "ScreenScale: Scale updated to" << f;
}

void ScreenScaleManager::registerWidget(IResizable *widget)
{
    if (!widget)
        return;
    // Registering twice keeps one entry, though applyScale runs again.
    m_widgets.insert(widget);
    widget->applyScale(m_scaleFactor);
}

void ScreenScaleManager::unregisterWidget(IResizable *widget)
{
    m_widgets.remove(widget);
}

void ScreenScaleManager::triggerUpdate()
{
    calculateScaleFactor();
    onScreenChanged();
}

void ScreenScaleManager::onScreenChanged()
{
    calculateScaleFactor();
    // A panel may unregister from inside applyScale: walk a copy.
    const QSet<IResizable *> widgets = m_widgets;
    for (IResizable *widget : widgets)
        widget->applyScale(m_scaleFactor);
}

void ScreenScaleManager::scaleChildren(QWidget *panel, double factor)
{
    const QList<QWidget *> children = panel->findChildren<QWidget *>();
    for (QWidget *child : children) {
        // Later calls scale from these stored values, not from the current ones, so factors do not
        // pile up: a minimum of 40 becomes 60 at 1.5 and then 24 at 0.6, not 36.
        if (!child->property("baseMinHeight").isValid()) {
            child->setProperty("baseMinHeight", child->minimumHeight());
            child->setProperty("baseMinWidth", child->minimumWidth());
            child->setProperty("baseMaxWidth", child->maximumWidth());
            child->setProperty("baseMaxHeight", child->maximumHeight());
        }
        // A font sized in pixels reports a point size of -1; it gets no base and is left alone.
        if (!child->property("baseFontSize").isValid() && child->font().pointSizeF() > 0)
            child->setProperty("baseFontSize", child->font().pointSizeF());

        const int minH = child->property("baseMinHeight").toInt();
        const int minW = child->property("baseMinWidth").toInt();
        const int maxW = child->property("baseMaxWidth").toInt();
        const int maxH = child->property("baseMaxHeight").toInt();
        if (minH > 0)
            child->setMinimumHeight(int(minH * factor));
        if (minW > 0)
            child->setMinimumWidth(int(minW * factor));
        // Qt's default maximum, 16777215, means no limit; it falls outside this range and stays as
        // it is.
        if (maxW >= 1 && maxW <= 9999)
            child->setMaximumWidth(int(maxW * factor));
        if (maxH >= 1 && maxH <= 9999)
            child->setMaximumHeight(int(maxH * factor));
        const QVariant fontSize = child->property("baseFontSize");
        if (fontSize.isValid()) {
            QFont font = child->font();
            font.setPointSizeF(fontSize.toDouble() * factor);
            child->setFont(font);
        }
    }
}
