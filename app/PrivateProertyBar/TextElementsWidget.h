#pragma once

#include "PrivateProertyBar/ElementFileReader.h"
#include "records/s_textRule.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class DateMappingTableWidget;
class Gravcore;
class QListWidgetItem;
class QRegularExpressionValidator;

namespace Ui {
class TextElementsWidget;
}

// Dialog that makes or changes ONE element of a variable text: a fixed text, a serial number, a
// date/time or a row of a text, CSV or workbook file. A new element is announced through
// sendItemName; a changed one is written into the selected shape first, then announced through
// sendChangedItemName. Closing only hides it: formats and read files stay for its whole life.
class TextElementsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TextElementsWidget(QWidget *parent = nullptr);
    ~TextElementsWidget() override;

    void InitWidgetValue();
    void showFixText(int index, const QString &text);
    void showSerial(int index, const s_serialNumber &number);
    void showData(int index, const s_datetime &datetime);
    void showFile(int index, const s_fileRead &read);
    void showNetWork(int index, const s_netRead &read);
    void updateCurrentLineEdit();
    void moveToParentCenter() {}

    s_serialNumber getSerialParam(s_serialNumber &number) const;
    s_datetime getDateParam(s_datetime &datetime) const;
    s_fileRead getFileParam(s_fileRead &read) const;
    s_fileRead getCustParam(s_fileRead &read) const { return read; }
    s_netRead getnetParam(s_netRead &read) const { return read; }
    void checkedItem(const QString &text);

    // Reads path into the dialog's lines or cells (from the cache when the file is unchanged).
    // False when the file could not be read: the content is then empty and fileError() says why.
    bool getFileContent(const QString &path);
    QString fileError() const { return m_fileError; }

    // Date format code of a builder unit ("年" -> "yyyy"); empty for "无" or anything else.
    // The date format of entry unit of a unit list; empty for "none".
    QString getTimeUnitFormat(int unit) const;
    QString generateCustomTimeFormat() const;
    void dataOffset(QDateTime &dateTime) const;

    // Serial text of a record as the element prints it now.
    static QString serialPreview(const s_serialNumber &number);

    bool isEditMode() const { return editMode; }
    int currentElementIndex() const { return elementIndex; }
    QString currentFileType() const { return fileType; }
    DateMappingTableWidget *dateMappingWidget() const { return dateMapWidget; }

signals:
    void sendItemName(TextSelectMode selectMode, const QString &ItemName);
    void sendChangedItemName(int Type, const QString &value, const QString &name);

public slots:
    void onUpdataTime();
    void onOffsetEdited(const QString &);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void on_OKBtn_clicked();
    void on_CancelBtn_clicked();
    void on_FixTextRBtn_clicked();
    void on_SerialNumberRBtn_clicked();
    void on_FileRBtn_clicked();
    void on_DateRBtn_clicked();
    void on_NetRBtn_clicked();
    void on_CuttingKnifeCB_stateChanged(int state);
    void on_listWidget_itemClicked(QListWidgetItem *item);
    void on_CustomMapCheckBox_stateChanged(int state);
    void on_CustomMapBtn_clicked();
    void on_CurrentSeqNumLineEdit_textEdited(const QString &text);
    void on_addBtn_clicked();
    void on_deleteBtn_clicked();
    void on_SeqBitlineEdit_textEdited(const QString &);
    void on_FillInlineEdit_cursorPositionChanged(int, int);
    void on_BaseSystemComboBox_currentIndexChanged(int index);
    void on_removeZeroCB_stateChanged(int);
    void on_OpenFileBtn_clicked();

public:
    // Reads the chosen file as the open-file button does after its chooser (tests use it directly).
    void openElementFile(const QString &path);

private:
    void initStyleSheet();
    void initComboBox();
    void initLineEdit();
    void addFixText();
    void addSerial();
    void addCurrentDate();
    void addFile();
    void addRandCode();
    void addCustom();
    void addNet() {}

    QString currentFormat() const;
    QString datePreview(const QString &format) const;
    void refreshDatePreview(const QString &format);

    Ui::TextElementsWidget *ui = nullptr;
    Gravcore *lib = nullptr;
    DateMappingTableWidget *dateMapWidget = nullptr;
    QRegularExpressionValidator *m_validator = nullptr;
    QString fileType = QStringLiteral("txt");
    QStringList fileLines;
    QMap<int, QMap<int, QString>> sheetContent;
    ElementFileCache m_files;
    QString m_fileError;
    bool editMode = false;
    bool customMapInUse = false;
    int elementIndex = -1;
    int lastSerialCurrent = 0;
    QString openedFilePath;
    bool m_sizedOnce = false;
};
