#pragma once

#include "IResizable.h"

#include <QImage>
#include <QList>
#include <QToolBar>

#include <memory>

class FillWidget;
class Gravcore;
class OutlineParamWidget;
class QAction;
class QShowEvent;
class QToolButton;
class RedDotDetector;

// The bar above the canvas with fill, array, outline and visual-focusing actions on the selected
// shape. It owns the fill and outline dialogs and changes shapes only through the facade.
class TopPropertyBar : public QToolBar, public IResizable
{
    Q_OBJECT
public:
    explicit TopPropertyBar(QToolBar *parent = nullptr);
    ~TopPropertyBar() override;

    void disableBtn();
    void enabledBtn();
    void updateAdaptiveStyle();
    void applyScale(double factor) override;
    // Fits the bar's buttons, their labels whole, into width pixels (what the window's row leaves
    // it): tighter margins first, then a smaller label font down to a floor. 0 gives the full style.
    void fitWidth(int width);
    // One laser-dot measurement: distance in pixels and relative direction of the two dots.
    bool getRBpointsDistance(QImage image, double &distance, int &direction);

    // Style values padding, left margin, right margin, radius and border width for a screen area.
    static QList<int> styleValues(int availableWidth, int availableHeight);
    // Direction of a relative-position word: -1 above or left, 1 below or right, 0 otherwise.
    static int directionOf(const QString &word);
    // Size the result image is shown at on a screen of the given size.
    static QSize fittedResultSize(const QSize &image, const QSize &screen);

    FillWidget *fillWidget() const { return m_fillWidget; }
    OutlineParamWidget *outlineWidget() const { return m_outlineWidget; }

signals:
    void sendOutObj();

public slots:
    void showFillWidget();
    void setFill();
    void showArrayWidget();
    void setArray();
    void showOutlineWidget();
    void setOutLine(QList<double> o_list);
    void lightPointsOverlap();
    void SecondaryAutofocus();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void InitBtnStyle();
    void onSelectionChanged();
    void setButtonsEnabled(bool on);

    double m_scale = 1.0;
    int m_fitWidth = 0;
    QSize m_textIconSize; // the pictures above the captions, at the scale in use
    FillWidget *m_fillWidget = nullptr;
    OutlineParamWidget *m_outlineWidget = nullptr;
    QToolButton *m_fillBtn = nullptr;
    QToolButton *m_arrayBtn = nullptr;
    QToolButton *m_outlineBtn = nullptr;
    QToolButton *m_focusBtn = nullptr;
    QList<QAction *> m_actions;

    // Visual focusing: the first step moves by m_focusStep toward coincidence and arms the second.
    double m_focusStep = 20.0;
    double m_targetHeight = 0.0;
    bool m_focusPending = false;
    double m_firstDistance = -1.0;
    int m_direction = 1;
    std::unique_ptr<RedDotDetector> m_dotDetector;
    Gravcore *m_lib = nullptr;
};
