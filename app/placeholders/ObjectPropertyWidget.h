#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class ConfigSettings;
class Gravcore;

// Position, size and angle bar.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class ObjectPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ObjectPropertyWidget(QWidget *parent = nullptr);

    void EnableControl();

signals:
    void changedStrideSignal(float stride);

public slots:
    void updateObjPostion();

private:
    Gravcore *m_gravcore = nullptr;
    ConfigSettings *m_configSettings = nullptr;
};
