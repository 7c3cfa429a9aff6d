#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class Gravcore;
class MaterialParWidget;

// Material library.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class MaterialDepotWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MaterialDepotWidget(QWidget *parent = nullptr);


private:
    Gravcore *m_gravcore = nullptr;
    MaterialParWidget *m_materialParWidget = nullptr;
};
