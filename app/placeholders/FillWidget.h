#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// Hatch-fill dialog of the top property bar.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class FillWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FillWidget(QWidget *parent = nullptr);

};
