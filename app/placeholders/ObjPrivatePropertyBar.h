#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class ComNetwork;
class Gravcore;
class MarkSettingsWidget;

// Per-object property pages (text, codes, image, delay).
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class ObjPrivatePropertyBar : public QWidget
{
    Q_OBJECT
public:
    explicit ObjPrivatePropertyBar(QWidget *parent = nullptr);

    bool getObjTypeToShow(int kind);
    int getObjPrivateBarWidth() const;
    void updateObjPrivateBarWidth(int width);

signals:
    void sendModeChanged(bool on);

public slots:
    void onManuaUpdateList();
    void onHideImgFrame();

private:
    Gravcore *m_gravcore = nullptr;
    ComNetwork *m_comNetwork = nullptr;
    MarkSettingsWidget *m_markSettingsWidget = nullptr;
    QWidget *m_dragHandleLookup = nullptr;
    int m_barWidth = 0;
};
