#pragma once

#include <QList>
#include <QModelIndex>
#include <QPointF>
#include <QString>
#include <QWidget>

class ConfigSettings;
class ImageLibModel;
class QListView;
class QPushButton;
class ThumbDelegate;

// The artwork library shown over the canvas: a folder as a grid of thumbnails. A double click
// places a file on the canvas; files can be added to the list, another folder chosen, and entries
// removed from the list. Nothing on disk changes except the remembered folder.
class ImgRCLibrary : public QWidget
{
    Q_OBJECT
public:
    explicit ImgRCLibrary(QWidget *parent = nullptr);
    ~ImgRCLibrary() override;

    void setExcludeWidgets(const QList<QWidget *> &widgets);
    QString folder() const { return m_folder; }
    ImageLibModel *model() const { return m_model; }
    QListView *listView() const;
    // Places the file by its suffix; false (with a warning) when nothing came onto the canvas.
    bool placeFile(const QString &path);

signals:
    void clickedOutside();

public slots:
    void on_addBtn_clicked();
    void on_PosBtn_clicked();
    void on_listView_doubleClicked(const QModelIndex &index);
    void onCustomContextMenu(const QPoint &pos);
    void slotDeleteItem();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Form;
    Form *ui;
    ImageLibModel *m_model = nullptr;
    ThumbDelegate *m_delegate = nullptr;
    ConfigSettings *m_configSettings = nullptr;
    QList<QWidget *> m_excluded;
    QString m_folder;
    quint64 m_lastPress = 0;
    QPointF m_lastPressAt{-1e9, -1e9};
};
