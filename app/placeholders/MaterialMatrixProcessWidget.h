#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QGraphicsItem;

// Material test matrix window.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class MaterialMatrixProcessWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MaterialMatrixProcessWidget(QWidget *parent = nullptr);

    void updateProgressDialogShow(const QString &text);

signals:
    void SendMarkSignal(QList<QGraphicsItem *> items);
    void SendFrameSignal(QList<QGraphicsItem *> items);
};
