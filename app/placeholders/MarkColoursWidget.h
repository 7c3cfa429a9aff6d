#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// Colour-image marking dialog.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class MarkColoursWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MarkColoursWidget(QWidget *parent = nullptr);

};
