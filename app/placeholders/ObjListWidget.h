#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class Gravcore;
class QGraphicsItem;
class QUndoStack;

// Object list: one row per scene item.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class ObjListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ObjListWidget(QWidget *parent = nullptr);


signals:
    void sendDelateAll();
    void sendProjectName(const QString &name);
    void sendSourceLight(int source, QGraphicsItem *item);
    void sendUpdateMarkWidget();
    void sendEnabelToptoolBtn();
    void sendUpdatePosition();

public slots:
    void onOpenProject();
    void onDeleteObj(QGraphicsItem *item);
    void onCutImg();
    void onCopyObj(int count);
    void onNewProject();
    void onSaveProject();
    void onFSaveProject(const QString &name);
    void onGroupObj(QList<QGraphicsItem *> items);
    void onDisGroupObj(QGraphicsItem *item);
    void onCombineObj(QList<QGraphicsItem *> items);
    void onDisCombineObj();
    void onUndo();
    void onRedo();
    void onPasteObj();
    void onSourceLight(int source);
    void InsertCustemItem(int kind, const QString &name, int layer, QGraphicsItem *item);
    void InsertTemporaryGroup();
    void onAddOutLineObj();

private:
    Gravcore *m_gravcore = nullptr;
    QUndoStack *m_qUndoStack = nullptr;
};
