#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class ComNetwork;
class Gravcore;
class MarkTipDialog;
class PluseFrequencyMap;

// 3D relief page.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class Relief3D : public QWidget
{
    Q_OBJECT
public:
    explicit Relief3D(QWidget *parent = nullptr);


signals:
    void SendResetTimeSignal();
    void sendMDataTip();

private:
    Gravcore *m_gravcore = nullptr;
    ComNetwork *m_comNetwork = nullptr;
    MarkTipDialog *m_markTipDialog = nullptr;
    PluseFrequencyMap *m_pluseFrequencyMap = nullptr;
};
