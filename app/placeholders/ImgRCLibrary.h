#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class ConfigSettings;

// Image library panel beside the canvas.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class ImgRCLibrary : public QWidget
{
    Q_OBJECT
public:
    explicit ImgRCLibrary(QWidget *parent = nullptr);

    void setExcludeWidgets(const QList<QWidget *> &widgets);

signals:
    void clickedOutside();

private:
    ConfigSettings *m_configSettings = nullptr;
    QList<QWidget *> m_excluded;
};
