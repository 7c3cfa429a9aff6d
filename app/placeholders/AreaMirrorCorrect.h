#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class ConfirmedCommandQueue;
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
    // The local camera and correction files to the board, one confirmed command at a time.
    // Commands in `before` go first, confirmed like the rest but not kept in the device map.
    void writeCameraParams(const QStringList &before = QStringList());

signals:
    void sendConsecutiveMarkCircle(QGraphicsItem *item);
    void resetCorXYCoefficient();

public slots:
    void updateCorrectShow();
    void judgeIsVisCorMirror();
    // The vision window stored new correction results.
    void onReceiveWirteCP();

private:
    ConfirmedCommandQueue *m_queue = nullptr;
};
