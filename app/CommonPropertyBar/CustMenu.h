#pragma once

#include <QList>
#include <QMenu>

class QToolButton;

// A drop-down menu of one tool button that paints its own body with a pointer triangle towards the
// button. Menus of neighbouring buttons slide out: once an open menu's button has been left, entering
// another such button closes the last menu and opens that button's one without a click. A press
// outside the menu and its target buttons, or a chosen action, closes it and ends the slide-out mode.
//
// Typical use (toolbar): CustMenu *m = new CustMenu(btn, btn, 0); m->setTriangleWidthHeight(15, 5);
// m->setContentMargin(0, -12, 0, 0); add actions, each connected to onActionTriggered; addTargetButton
// for every menu button of the bar; btn->setPopupMode(QToolButton::InstantPopup); btn->setMenu(m).
class CustMenu : public QMenu
{
    Q_OBJECT
public:
    // direction 0: below the button, triangle on top; 1: right of it, triangle on the left.
    CustMenu(QToolButton *button, QWidget *parent, int direction);
    ~CustMenu() override;

    void setContentMargin(int left, int top, int right, int bottom);
    void setTriangleWidthHeight(int width, int height);
    void setTriangleStartPos(int x, int y);
    void setTriangleInfo(int position, int width, int height);
    void addTargetButton(QToolButton *button);
    void resetStateAndHide();
    void adjustPosition();
    void updateTrianglePosition();

    int triangleX() const { return m_triangleX; }
    int triangleY() const { return m_triangleY; }
    int triangleWidth() const { return m_triangleWidth; }
    int triangleHeight() const { return m_triangleHeight; }
    int direction() const { return m_direction; }
    QList<QToolButton *> targetButtons() const { return m_targetButtons; }
    // The body rectangle at the current size; empty when it has no height.
    QRectF bodyRect() const;

    static QToolButton *s_lastSlideOutBtn;
    static CustMenu *s_lastSlideOutMenu;
    static bool s_isSlideOutStatus;
    static void clearSlideOutState();

public slots:
    void onActionTriggered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QToolButton *m_button = nullptr;
    int m_triangleX = 0;
    int m_triangleY = 0;
    int m_triangleWidth = 5;
    int m_triangleHeight = 10;
    int m_offsetX = 0;
    int m_offsetY = 0;
    int m_margins[4] = {0, 0, 0, 0};
    int m_direction = 0;
    QList<QToolButton *> m_targetButtons;
};
