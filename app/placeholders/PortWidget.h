#pragma once

#include <QList>
#include <QString>
#include <QWidget>

// IO-port page.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class PortWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PortWidget(QWidget *parent = nullptr);


public slots:
    void updateShow();
};
