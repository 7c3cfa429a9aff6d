#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// Laser-source page.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class LaserSources : public QWidget
{
    Q_OBJECT
public:
    explicit LaserSources(QWidget *parent = nullptr);


signals:
    void sendUpdateSourceLight();
};
