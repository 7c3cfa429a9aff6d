#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// Power mapping tables of the light sources.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class PowerMapping : public QWidget
{
    Q_OBJECT
public:
    explicit PowerMapping(QWidget *parent = nullptr);

    void readAllSourceMap();
};
