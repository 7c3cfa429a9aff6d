#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>

class StelvinWidget;

// The application object. Holds back a project the system asks to open until the main window
// exists and the event loop runs, then hands it over.
class LaserApplication : public QApplication
{
    Q_OBJECT
public:
    LaserApplication(int &argc, char **argv);

    void setWidget(StelvinWidget *widget);
    QString pendingFile() const { return m_pendingFile; }

public slots:
    void openPendingFile();

protected:
    bool event(QEvent *event) override;

private:
    QPointer<StelvinWidget> m_widget;
    QString m_pendingFile;
};
