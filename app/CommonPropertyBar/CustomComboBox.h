#pragma once

#include "IResizable.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QVariant>
#include <QWidget>

class ItemClickWidget;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QVBoxLayout;

// A combo-like box with a colour swatch: it opens a scrolling list of coloured rows below itself and
// keeps one chosen row. Two ways to use it:
// - as a chooser: clearAllContent(), addItem(text, index, colour) per row, follow selectionChanged(index)
//   (the index the row was added with, not its position);
// - as the colour cell editor of a table: getTable(table), setColorBtn() when the current row changes;
//   a click on the swatch edits the background of column 0 of the table's current row.
class CustomComboBox : public QWidget, public IResizable
{
    Q_OBJECT
public:
    explicit CustomComboBox(QWidget *parent = nullptr);

    void addItem(const QString &text, int index, const QColor &color);
    void setDefaultItem(const QString &text, const QColor &color);
    void clearAllContent();
    void getTable(QTableWidget *table);
    void setColorBtn();
    void setColorBtnEnabled(bool on);
    void setLabelContent(const QString &text);
    void setDropBtnIconSize(const QSize &size);
    void setColorBtnSize(const QSize &size);
    int getSelectedItems() const { return m_selectedIndex; }
    void setSelectedItems(int index) { m_selectedIndex = index; }
    void showPopup();
    void applyScale(double factor) override;

    QWidget *popup() const { return m_popup; }
    QPushButton *colorButton() const { return m_colorBtn; }
    QPushButton *dropButton() const { return m_dropBtn; }
    QLabel *contentLabel() const { return m_label; }
    QList<ItemClickWidget *> rows() const { return m_rows; }

signals:
    void selectionChanged(int selectedIndex);

public slots:
    void on_dropBtn_clicked();
    void on_ColorBtn_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onRowClicked(const QMap<QString, QVariant> &data);
    void togglePopup();

    QPushButton *m_colorBtn = nullptr;
    QLabel *m_label = nullptr;
    QPushButton *m_dropBtn = nullptr;
    QWidget *m_popup = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_rowLayout = nullptr;
    QList<ItemClickWidget *> m_rows;
    int m_selectedIndex = -1;
    QTableWidget *m_table = nullptr;
    bool m_closedByPress = false;
    static bool s_baseRecorded;
};
