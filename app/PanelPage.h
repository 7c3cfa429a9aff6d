#pragma once

#include <QScrollArea>

// A tab page of the right-hand panel bar: the panel scrolls up and down inside it, never sideways;
// the page is as wide as the panel needs, and no taller than the tab leaves.
class PanelPage : public QScrollArea
{
    Q_OBJECT
public:
    explicit PanelPage(QWidget *panel, QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
};
