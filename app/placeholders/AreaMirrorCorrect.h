#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QGraphicsItem;

// Field-lens correction page.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class AreaMirrorCorrect : public QWidget
{
    Q_OBJECT
public:
    AreaMirrorCorrect(int lens, QWidget *parent);

    void readAllCorrectParams();

signals:
    void sendConsecutiveMarkCircle(QGraphicsItem *item);
    void resetCorXYCoefficient();

public slots:
    void updateCorrectShow();
    void judgeIsVisCorMirror();
};
