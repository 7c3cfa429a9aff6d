#pragma once

#include <QDialog>
#include <QList>
#include <utility>

class ComNetwork;
class Gravcore;
class QGraphicsItem;
class QGraphicsView;
class QLineEdit;
class QSpinBox;

// Modal editor of a shape's array copies around the facade's array preview. Every change goes to
// the preview at once; the shape changes only on Save, as one undoable step (result 1). Closing
// returns 0 and leaves the shape as it was.
class ItemArrayDialog : public QDialog
{
    Q_OBJECT
public:
    ItemArrayDialog(QGraphicsItem *item, QGraphicsView *view, QWidget *parent);

    // Largest columns × rows accepted, from setting "System"/"MaxArrayCopies" (written back when missing).
    static qint64 maxCopies();

    void initSpinBoxStyle();
    void updateSpinBoxBtnIcon(QSpinBox *box);
    void initWidget();
    void initLineEdit();
    QGraphicsItem *GetArrayItem(int row, int column);
    void DebugItemsSize();
    void Debug_xoffset_v_Value();

    QList<QList<double>> xOffsets() const { return xoffset_v; }
    QList<QList<double>> yOffsets() const { return yoffset_v; }

public slots:
    void updateWidget();
    void on_SaveBtn_clicked();
    void on_offsetXLineEdit_textEdited(const QString &text);
    void on_offsetYLineEdit_textEdited(const QString &text);
    void on_CenterColLineEdit_textEdited(const QString &text);
    void on_CenterRowLineEdit_textEdited(const QString &text);
    void ArrayItemClicked(QList<std::pair<int, int>> cells);
    void on_RLGuideBtn_clicked();
    void on_stopBtn_clicked();
    void on_spinBox_ArrayCol_valueChanged(int value);
    void on_spinBox_ArrayRow_valueChanged(int value);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm(QGraphicsView *view);
    void offsetEdited(QLineEdit *edit, QList<QList<double>> &table, bool x, const QString &text);
    void countsChanged(QSpinBox *changed, int previous, bool columns);
    void fitTables();

    QGraphicsItem *m_item = nullptr;
    Gravcore *m_lib = nullptr;
    ComNetwork *m_net = nullptr;
    QList<QList<double>> xoffset_v;
    QList<QList<double>> yoffset_v;
    QList<QList<QGraphicsItem *>> allmap;
    QList<std::pair<int, int>> m_cells;
    int m_cols = 1;
    int m_rows = 1;

    QSpinBox *m_colBox = nullptr;
    QSpinBox *m_rowBox = nullptr;
    QLineEdit *m_colEdit = nullptr;
    QLineEdit *m_rowEdit = nullptr;
    QLineEdit *m_xEdit = nullptr;
    QLineEdit *m_yEdit = nullptr;
};
