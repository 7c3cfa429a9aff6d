#pragma once

#include <QList>
#include <QObject>
#include <QString>

class ComNetwork;
class Gravcore;
class MainWindow;
class MarkTipDialog;

// Vision batch-marking coordinator.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class MatchManage : public QObject
{
    Q_OBJECT
public:
    explicit MatchManage(QWidget *parent = nullptr);


signals:
    void sendRestartTiming();

public slots:
    void onReceiveStartMark();
    void onReceiveSource(QList<int> sources);
    void onReceiveStepDistance(double distance);
    void onReceiveDirection(bool forward);

private:
    Gravcore *m_gravcore = nullptr;
    MainWindow *m_mainWindow = nullptr;
    ComNetwork *m_comNetwork = nullptr;
    MarkTipDialog *m_markTipDialog = nullptr;
};
