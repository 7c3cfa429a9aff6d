#pragma once

#include "IResizable.h"

#include <QObject>
#include <QPointer>
#include <QSet>

class QScreen;
class QWidget;

// Hands the primary screen's scale factor to every registered panel: at registration and whenever
// the primary screen or its geometry changes.
class ScreenScaleManager : public QObject
{
    Q_OBJECT
public:
    static ScreenScaleManager *instance();

    void registerWidget(IResizable *widget);
    // Called by every registered panel from its destructor.
    void unregisterWidget(IResizable *widget);
    void triggerUpdate();
    double scaleFactor() const { return m_scaleFactor; }

    // min(width / 1920, height / 1080) of an available area, clamped to 0.6 .. 1.5.
    static double factorFor(int availableWidth, int availableHeight);

    // The shared contract of applyScale: records the design sizes of every descendant widget of
    // panel on first use and sets limits and font from them times factor.
    static void scaleChildren(QWidget *panel, double factor);

public slots:
    void onScreenChanged();

private:
    ScreenScaleManager();
    void calculateScaleFactor();

    QSet<IResizable *> m_widgets;
    double m_scaleFactor = 1.0;
    QPointer<QScreen> m_screen;
};
