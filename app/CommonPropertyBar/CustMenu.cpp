/*
 * Draws a frameless menu window beside its tool button and decides through event filters when it
 * opens by hover and when it closes. On show, the window is placed first and the triangle is then
 * computed from the final position; painting combines that triangle with the body rectangle. The
 * filter sits on the button, for hover and clicks, and on the application, for presses elsewhere.
 * All menus share one static slide-out state, which begins when the pointer leaves the button of
 * an open menu and ends with an outside press, a chosen action or the destruction of the recorded
 * menu.
 */
#include "CommonPropertyBar/CustMenu.h"

#include <QApplication>
#include <QDebug>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

// These three belong together: Leave sets them all and clearSlideOutState resets them all. The
// pointers own nothing.
QToolButton *CustMenu::s_lastSlideOutBtn = nullptr;
CustMenu *CustMenu::s_lastSlideOutMenu = nullptr;
bool CustMenu::s_isSlideOutStatus = false;

// Every direction other than 1 becomes 0, so the code below needs to test only one value. The
// button may be null; placement then does nothing.
CustMenu::CustMenu(QToolButton *button, QWidget *parent, int direction)
    : QMenu(parent)
    , m_button(button)
    , m_direction(direction == 1 ? 1 : 0)
{
    // Not a popup: it closes only by the rules of the event filter.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // The window is larger than the painted body; the room around it, with shadow and triangle,
    // must let the background show through.
    setAttribute(Qt::WA_TranslucentBackground, true);
    setContentMargin(0, 0, 0, 0);
    setStyleSheet(QStringLiteral(
        "QMenu{background-color: transparent;}"
        "QMenu::item{color: black; padding-top: 5px; padding-bottom: 5px; padding-left: 25px; padding-right: 0px;"
        " background-color: white; margin: 2px; height: 15px;}"
        "QMenu::icon{width: 45px; height: 45px;}"
        "QMenu::item:selected{background-color: #f0f0f0; border-radius: 3px;}"));
    if (m_button) {
        m_button->installEventFilter(this);
        m_button->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    // A window that is not a popup gets no notice of presses elsewhere, so the menu watches the
    // whole application for them.
    qApp->installEventFilter(this);
    if (m_button) {
        m_targetButtons.append(m_button);
        connect(m_button, &QObject::destroyed, this, [this] {
            // The list entry goes first: once m_button is null, removeAll would no longer find the
            // old pointer.
            m_targetButtons.removeAll(m_button);
            m_button = nullptr;
        });
    }
}

CustMenu::~CustMenu()
{
    // Another menu may hold the slide-out state; destroying this one must not end it.
    if (s_lastSlideOutMenu == this)
        clearSlideOutState();
}

void CustMenu::clearSlideOutState()
{
    s_lastSlideOutBtn = nullptr;
    s_lastSlideOutMenu = nullptr;
    s_isSlideOutStatus = false;
}

// Adds the room for triangle and shadow to the caller's values, with more on the side of the
// triangle. For direction 0, (0, -12, 0, 0) gives contents margins of 10, 8, 10 and 10. m_margins
// keeps the values as passed.
void CustMenu::setContentMargin(int left, int top, int right, int bottom)
{
    m_margins[0] = left;
    m_margins[1] = top;
    m_margins[2] = right;
    m_margins[3] = bottom;
    if (m_direction == 0)
        setContentsMargins(left + 10, top + 20, right + 10, bottom + 10);
    else
        setContentsMargins(left + 20, top + 10, right + 10, bottom + 10);
}

void CustMenu::setTriangleWidthHeight(int width, int height)
{
    m_triangleWidth = width;
    m_triangleHeight = height;
}

void CustMenu::setTriangleStartPos(int x, int y)
{
    m_offsetX = x;
    m_offsetY = y;
}

// The position runs along the edge that carries the triangle: x for direction 0, y for direction
// 1. The next show computes it anew from the button, while width and height stay.
void CustMenu::setTriangleInfo(int position, int width, int height)
{
    if (m_direction == 0)
        m_triangleX = std::max(0, std::min(position, this->width() - m_triangleWidth));
    else
        m_triangleY = std::max(5, std::min(position, this->height() - 5));
    m_triangleWidth = width;
    m_triangleHeight = height;
}

// Presses on these buttons do not close the menu through the application filter. Hover is not
// watched on them here; each button's own menu does that. Ignoring duplicates also avoids a second
// destroyed connection.
void CustMenu::addTargetButton(QToolButton *button)
{
    if (!button || m_targetButtons.contains(button))
        return;
    m_targetButtons.append(button);
    connect(button, &QObject::destroyed, this, [this, button] { m_targetButtons.removeAll(button); });
}

void CustMenu::resetStateAndHide()
{
    hide();
    clearSlideOutState();
}

void CustMenu::onActionTriggered()
{
    hide();
    clearSlideOutState();
    qDebug() << "[状态重置] 全局滑出状态已清空";
}

void CustMenu::adjustPosition()
{
    if (!m_button)
        return;
    const QPoint g = m_button->mapToGlobal(QPoint(0, 0));
    const int bw = m_button->width();
    const int bh = m_button->height();
    const int mw = width();
    const int mh = height();
    int x;
    int y;
    if (m_direction == 0) {
        // Centres the menu under the button: a button at x 100 with width 40 and a menu 200 wide
        // give 100 + 20 - 100 = 20.
        x = g.x() + bw / 2 - mw / 2;
        y = g.y() + bh;
    } else {
        x = g.x() + bw;
        y = g.y() + bh / 2 - mh / 2;
    }
    // No screen is found when the button's corner lies outside all of them; the position then
    // stays unclamped.
    if (QScreen *screen = QGuiApplication::screenAt(g)) {
        const QRect a = screen->availableGeometry();
        if (x + mw > a.right())
            x = a.right() - mw;
        // The left edge is checked after the right one, so a menu wider than the screen keeps its
        // start visible.
        x = std::max(x, a.left());
        if (y + mh > a.bottom())
            y = g.y() - mh;
    }
    move(x, y);
}

// Needs the final window position, so it runs after adjustPosition. With the button's centre at
// 120, the window at 50 and a triangle 15 wide, x is 120 - 50 - 7 = 63. The triangle thus still
// points at the button when the screen edge has shifted the menu.
void CustMenu::updateTrianglePosition()
{
    if (!m_button)
        return;
    const QPoint g = m_button->mapToGlobal(QPoint(0, 0));
    const QPoint p = pos();
    if (m_direction == 0) {
        const int c = g.x() + m_button->width() / 2 - p.x() - m_triangleWidth / 2;
        m_triangleX = std::max(10, std::min(c, width() - m_triangleWidth - 10));
    } else {
        // For direction 1 this is the height of the tip, from which paintEvent goes 5 up and 5
        // down; no half height is taken off.
        const int c = g.y() + m_button->height() / 2 - p.y();
        m_triangleY = std::max(10, std::min(c, height() - m_triangleHeight - 10));
    }
}

void CustMenu::showEvent(QShowEvent *event)
{
    adjustPosition();
    updateTrianglePosition();
    QMenu::showEvent(event);
}

// A 200 x 150 window with a 15 x 5 triangle on top and no offset has its body at (10, 5), 180 x
// 135. That leaves 10 pixels for the shadow at the sides and below. Without any height the result
// is a null rectangle, which paintEvent tests for.
QRectF CustMenu::bodyRect() const
{
    const int W = width();
    const int H = height();
    QRectF body;
    if (m_direction == 0)
        body = QRectF(m_offsetX + 10, m_offsetY + m_triangleHeight, W - m_offsetX - 20, H - m_offsetY - m_triangleHeight - 10);
    else
        body = QRectF(m_offsetX + m_triangleWidth, m_offsetY + 10, W - m_offsetX - m_triangleWidth - 10, H - m_offsetY - 12);
    return body.height() > 0 ? body : QRectF();
}

void CustMenu::paintEvent(QPaintEvent *event)
{
    {
        // The inner block ends this painter before QMenu::paintEvent opens its own; two painters
        // must not be active on one widget.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const int tx = m_triangleX;
        const int ty = m_triangleY;
        const int tw = m_triangleWidth;
        const int th = m_triangleHeight;
        QPolygonF triangle;
        if (m_direction == 0)
            triangle << QPointF(tx, m_offsetY + th) << QPointF(tx + tw / 2, 0) << QPointF(tx + tw, m_offsetY + th);
        else
            triangle << QPointF(0, ty) << QPointF(m_offsetX + tw, ty - 5) << QPointF(m_offsetX + tw, ty + 5);
        const QRectF body = bodyRect();
        QPainterPath bodyPath;
        if (!body.isNull())
            bodyPath.addRoundedRect(body, 5, 5);
        QPainterPath shadow = bodyPath;
        shadow.addPolygon(triangle);
        shadow.closeSubpath();

        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 25));
        painter.drawPath(shadow.translated(1, 1));
        // Sixteen faint copies, four for each step with alpha 13, 11, 9 and 7, are shifted ever
        // further out. Their overlap is darkest near the body and fades outwards.
        for (int i = 0; i < 4; ++i) {
            painter.setBrush(QColor(0, 0, 0, 13 - 2 * i));
            for (const QPointF &o : {QPointF(i + 2, i + 2), QPointF(-i, i + 2), QPointF(i + 2, -i), QPointF(-i, -i)})
                painter.drawPath(shadow.translated(o));
        }
        painter.setBrush(Qt::white);
        if (!body.isNull())
            painter.drawPath(bodyPath);
        painter.drawPolygon(triangle);

        painter.setPen(QPen(QColor(220, 220, 220), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        // Only the two sides that meet at the tip get a line; the base stays open so that triangle
        // and body look like one shape. The tip is point 1 for direction 0 and point 0 for
        // direction 1.
        if (m_direction == 0) {
            painter.drawLine(triangle[0], triangle[1]);
            painter.drawLine(triangle[1], triangle[2]);
        } else {
            painter.drawLine(triangle[0], triangle[1]);
            painter.drawLine(triangle[0], triangle[2]);
        }
        if (!body.isNull()) {
            const QRectF b = body;
            const double r = 5;
            // Qt counts arc angles in sixteenths of a degree, so 90 * 16 is a quarter circle. A
            // box of side 5 gives a corner radius of 2.5, which is where the straight lines begin.
            painter.drawArc(QRectF(b.left(), b.top(), r, r), 90 * 16, 90 * 16);
            painter.drawArc(QRectF(b.right() - r, b.top(), r, r), 0, 90 * 16);
            painter.drawArc(QRectF(b.left(), b.bottom() - r, r, r), 180 * 16, 90 * 16);
            painter.drawArc(QRectF(b.right() - r, b.bottom() - r, r, r), 270 * 16, 90 * 16);
            const double c = 2.5;
            if (m_direction == 0) {
                // The edge carrying the triangle is left out: the top here, the left one in the
                // other branch.
                painter.drawLine(QPointF(b.left(), b.top() + c), QPointF(b.left(), b.bottom() - c));
                painter.drawLine(QPointF(b.left() + c, b.bottom()), QPointF(b.right() - c, b.bottom()));
                painter.drawLine(QPointF(b.right(), b.top() + c), QPointF(b.right(), b.bottom() - c));
            } else {
                painter.drawLine(QPointF(b.left() + c, b.top()), QPointF(b.right() - c, b.top()));
                painter.drawLine(QPointF(b.right(), b.top() + c), QPointF(b.right(), b.bottom() - c));
                painter.drawLine(QPointF(b.left() + c, b.bottom()), QPointF(b.right() - c, b.bottom()));
            }
        }
    }
    QMenu::paintEvent(event);
}

bool CustMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (m_button && watched == m_button) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (isVisible()) {
                // Swallowed, so the tool button does not react to a press while its menu is open,
                // and the menu stays open.
                event->ignore();
                return true;
            }
            return false;
        case QEvent::MouseButtonDblClick:
            // The second press of a fast pair arrives as a double click and would pass the case
            // above.
            event->accept();
            return true;
        case QEvent::Enter:
            if (!m_button->isEnabled())
                return false;
            // This object filters both the application and the button, so one Enter comes through
            // here twice. Coming from a neighbour, the first pass hides the last menu and records
            // this one, and the second finds its own button recorded and shows the menu. Coming
            // back to the same button, the first pass hides the open menu and the second shows it
            // again.
            if (s_isSlideOutStatus && s_lastSlideOutBtn) {
                if (s_lastSlideOutBtn == m_button) {
                    if (isHidden()) {
                        show();
                        s_lastSlideOutBtn = m_button;
                    } else {
                        hide();
                        s_lastSlideOutBtn = m_button;
                        s_lastSlideOutMenu = this;
                    }
                } else if (s_lastSlideOutMenu) {
                    s_lastSlideOutMenu->hide();
                    s_lastSlideOutBtn = m_button;
                    s_lastSlideOutMenu = this;
                }
            }
            return false;
        case QEvent::Leave:
            // Hovering has an effect only after a menu was open when its button was left; until
            // then Enter does nothing.
            if (isVisible() && !s_isSlideOutStatus) {
                s_lastSlideOutBtn = m_button;
                s_lastSlideOutMenu = this;
                s_isSlideOutStatus = true;
            }
            return false;
        default:
            return false;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint p = mouse->globalPosition().toPoint();
        if (isVisible() && geometry().contains(p))
            return false;
        for (QToolButton *b : std::as_const(m_targetButtons))
            if (b->isVisible() && QRect(b->mapToGlobal(QPoint(0, 0)), b->size()).contains(p))
                return false;
        // The press is not consumed, so the widget under the pointer still receives it.
        if (isVisible() || s_isSlideOutStatus) {
            hide();
            clearSlideOutState();
        }
    }
    return false;
}
