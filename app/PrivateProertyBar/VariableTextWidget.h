#pragma once

#include "records/s_barCodeParam.h"
#include "records/s_textParam.h"
#include "records/s_textRule.h"
#include "records/qrCodeParam.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <variant>

class Gravcore;
class QGraphicsItem;
class QListWidgetItem;
class TextElementsWidget;

namespace Ui {
class VariableTextWidget;
}

// The elements a text, barcode or 2-D code is composed of, one row each, with the buttons that
// add, delete, move, break and change them. The panel keeps a working copy of the selected shape's
// rules; it is loaded from the shape whenever the rows are rebuilt and before every write, so the
// rules of a shape edited earlier never reach the one selected now.
class VariableTextWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VariableTextWidget(QWidget *parent = nullptr);
    ~VariableTextWidget() override;

    // Content typed on the page: replaces the single fixed-text element of a plain text.
    void setTextParam(const QString &text);
    // The same on rule, the caller's copy of the selected shape's rules, which the caller then
    // hands back with the rest of its record; true when rule changed.
    bool followText(const QString &text, s_textRule &rule);

    void ManuaUpdateList();
    void showListItem();
    void addListItem(const QList<QMap<int, QString>> &list);
    QString getPrefixByType(int kind) const;

    void GetTextRules();
    void setTextListParam();

    void updateFixTextEdit();
    static QString removeLeftUntilColon(const QString &text);

    void judgeItemType(TextSelectMode kind);
    void addItemToList(const QString &text, const int &kind, const QVariant &value);

    void addFixText();
    void addSerial();
    void addCurrentDate();
    void addFile();
    void addLineWrapping();
    void addRandCode() {}
    void addNet() {}
    void addCustom() {}
    void showText();
    void SetItemName();

    // List operations.
    void swapParameters(int a, int b);
    void deleteParameter(int kind, int position);
    void ForwardVItem(int position, int kindHere, int kindAbove);
    void BackwardItem(int position, int kindHere, int kindBelow);
    void updateIndicesAfterDeletion(int position);
    bool moveItem(QMap<int, QString> &map, int oldKey, int newKey);
    bool isValidRow(int row) const;

    TextElementsWidget *elementsWidget() const { return elementsDialog; }
    const QList<QMap<int, QString>> &workingElements() const { return elements; }
    const QMap<int, s_serialNumber> &workingSerials() const { return serials; }
    const QMap<int, s_datetime> &workingDates() const { return dates; }
    int rows() const { return rowCount; }

signals:
    void addItemNametoTextEdit(const QString &itemName);
    void updateTextEdit();

public slots:
    void InsertElement(TextSelectMode selectMode, const QString &itemName);
    void onDoubleClickedItem(QListWidgetItem *item);
    void onChangedItemName(int Type, const QString &value, const QString &name);

private slots:
    void on_AddBtn_clicked();
    void on_DeleteBtn_clicked();
    void on_MoveForwardBtn_clicked();
    void on_BackBtn_clicked();
    void on_ModificationBtn_clicked();
    void on_LineWrappingBtn_clicked();
    void on_arrayBtn_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitButtonColumn();
    // The selected shape and a copy of its record, when it is a text, 2-D code or barcode; commit
    // hands the copy back.
    struct Target
    {
        QGraphicsItem *item = nullptr;
        int kind = 0;
        std::variant<std::monostate, s_textParam, qrCodeParam, s_barCodeParam> record;
        // The rules in the record; null for another kind.
        s_textRule *rule();
    };
    Target target() const;
    void commit(const Target &t) const;
    bool hasSelection() const;
    void onItemSelected();
    void renumberRows();
    // Appends one element following the first-element rule; store puts its detail record (when it
    // has one) under the new element's position into the working copy and the shape's rule.
    void appendElement(int kind, const QString &value, const std::function<void(s_textRule &, int)> &store,
                       bool logClear);

    Ui::VariableTextWidget *ui = nullptr;
    TextElementsWidget *elementsDialog = nullptr;
    QList<QMap<int, QString>> elements;
    QMap<int, s_serialNumber> serials;
    QMap<int, QString> rands;
    QMap<int, s_datetime> dates;
    QMap<int, s_fileRead> files;
    QMap<int, s_fileRead> customFiles;
    QMap<int, s_netRead> nets;
    int rowCount = 0;
    QString pendingName;
    Gravcore *lib = nullptr;
};
