#pragma once

#include <QGraphicsView>
#include <QList>
#include <QString>
#include <QWidget>

// Zoom buttons and percentage box of the canvas view.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class ZoomInAndOutWidget : public QWidget
{
    Q_OBJECT
public:
    ZoomInAndOutWidget(QGraphicsView *view, QWidget *parent);

};
