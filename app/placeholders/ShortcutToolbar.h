#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class Gravcore;
class QGraphicsItem;
class QUndoStack;

// Top shortcut toolbar: project, clipboard, undo, grouping and zoom buttons.
// Stand-in until the real one lands: it keeps the constructor, registrations, signals and
// operations that the main window and the other panels rely on.
class ShortcutToolbar : public QWidget
{
    Q_OBJECT
public:
    explicit ShortcutToolbar(QWidget *parent = nullptr);

    void newPro();
    void openPro();
    void savePro();
    void saveAs();
    void undo();
    void redo();
    void copy();
    void paste();
    void Group();
    void disGroup();
    void combine();
    void disCombine();
    void InitCombineBtn();
    void enlarge();
    void downsize();
    void origin();
    void deleteObj();

signals:
    void sendCopyItem(int count);
    void sendDeleteItem(QGraphicsItem *item);
    void sendnewProject();
    void sendopenProject();
    void sendsaveProject();
    void sendfsaveProject(const QString &name);
    void sendGroup(QList<QGraphicsItem *> items);
    void senddipGroup(QGraphicsItem *item);
    void sendCombine(QList<QGraphicsItem *> items);
    void sendDisCombine();
    void sendUndoSignal();
    void sendRedoSignal();
    void sendVariableList();
    void pasteSignal();
    void sendCropImg();
    void sendDeleteUpdateWidget();
    void sendoPrjName(const QString &name);

public slots:
    void updateBtnEnabled();

private:
    Gravcore *m_gravcore = nullptr;
    QUndoStack *m_qUndoStack = nullptr;
};
