#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class FillWidget;
class Gravcore;

// Fill, array, outline and visual-focus bar.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class TopPropertyBar : public QWidget
{
    Q_OBJECT
public:
    explicit TopPropertyBar(QWidget *parent = nullptr);

    void disableBtn();
    void setArray();
    void setFill();

signals:
    void sendOutObj();

public slots:
    void SecondaryAutofocus();

private:
    Gravcore *m_gravcore = nullptr;
    FillWidget *m_fillWidget = nullptr;
};
