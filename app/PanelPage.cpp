/*
 * Wraps a panel in a vertically scrolling page whose width hints follow the panel plus room for
 * the scroll bar, so that the bar appearing never covers the panel. Layout requests of the panel
 * or viewport make the surrounding layout ask for the hints again.
 */
#include "PanelPage.h"

#include <QEvent>
#include <QScrollBar>

PanelPage::PanelPage(QWidget *panel, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(panel->objectName() + QStringLiteral("Page"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Takes ownership of the panel and also installs this page as its event filter, which
    // eventFilter relies on.
    setWidget(panel);
}

QSize PanelPage::minimumSizeHint() const
{
    const QSize own = QScrollArea::minimumSizeHint();
    if (!widget())
        return own;
    return {widget()->minimumSizeHint().expandedTo(widget()->minimumSize()).width() + verticalScrollBar()->sizeHint().width(),
            own.height()};
}

QSize PanelPage::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0);
}

bool PanelPage::eventFilter(QObject *watched, QEvent *event)
{
    // The panel's own width needs change with its rows and texts: the bar follows them.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

bool PanelPage::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::viewportEvent(event);
}
