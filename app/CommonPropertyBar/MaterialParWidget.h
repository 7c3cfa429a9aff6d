#pragma once

#include "IResizable.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <functional>

class ComNetwork;
class CustomComboBox;
class Gravcore;
class LayerFile;
class MaterialDepotWidget;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;

// The layer table: 256 pens (row = serial number, pen index = row + 2), each with an optional
// parameter file read and written through LayerFile, and an editor pane for the selected pen.
class MaterialParWidget : public QWidget, public IResizable
{
    Q_OBJECT
public:
    static constexpr int kRows = 256;
    static constexpr int kSourceRole = Qt::UserRole + 3;

    explicit MaterialParWidget(QWidget *parent = nullptr);
    ~MaterialParWidget() override;

    void InitTablePenName();
    void updateDisplay();
    QString getLaserName(int penIndex) const;
    int getLaserIndex(const QString &name) const;
    void showMessageBox(const QString &text);
    void applyScale(double factor) override;

    // Colour of a pen row: the cell, the colour box, the core's colour list and, when the layer has
    // a file, its "Color". False (with a message) when the file could not be written.
    bool setRowColor(int row, const QColor &color);
    // The 262 colours handed to the core library.
    QList<QColor> layerColors() const;

    static QColor penColor(int row);
    static QString sourceName(int code);
    static QColor textColorFor(const QColor &background);

    // Tests and the shell replace the modal box with their own sink.
    std::function<void(const QString &)> messageSink;
    // Replaces the file dialogs of export (save true) and import: the chosen path, empty when cancelled.
    std::function<QString(bool save, const QString &proposed)> fileChooser;

    QTableWidget *table() const { return m_table; }
    // The table's own material library window, which hands entries to the selected layer.
    MaterialDepotWidget *materialDepotWidget() const { return m_materialDepot; }

signals:
    void sendFileName(const QString &FileName);
    void sendLayerSignal(const QString &name);
    void sendNewLaserName(const QString &oldName, const QString &newName);
    void paramsSaved();
    void needRefreshLayerList();
    void updateMaterialDepotWidget();

public slots:
    bool WriteConfigFile();
    void updateLayerParam(const QString &name);
    void showSelectedLaser(const QString &name);
    void InitDefaultValue();

    void onTableCellDoubleClicked(int row, int column);
    void getTheItemRowName(QTableWidgetItem *item);
    void onItemSelectionChanged();
    void onSourceComboBoxChanged(int index);
    void on_comboBox_type_currentIndexChanged(int index);
    void on_SaveBtn_clicked();
    void on_NumberMachiningSpinBox_textChanged(const QString &text);
    void on_PowerSpinBox_valueChanged(double value);
    void on_MaterialNameBtn_clicked();
    void on_GeneralBtn_clicked();
    void on_doubleSpinBox_IncisionOffset_valueChanged(double value);
    void on_MaterialNameLineEdit_editingFinished();
    void on_ImportLayerParametersBtn_clicked(); // export, under the button captioned so
    void on_ExportLayerParametersBtn_clicked(); // import
    // Takes a material-library entry (its parameter map and display text) over into the selected layer.
    void applyMaterialParams(const QVariantMap &params, const QString &sourceMaterialName);
    void on_ImportMParamsBtn_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void InitTableWidget();
    void InitTableWidgetData();
    // A row from its layer file, or its reset values without one.
    void fillRow(int row, const LayerFile *file);
    void InitParamRange();
    void InitLineEdit();
    void InitSourceComboBox();
    void InitTypeComboBox();
    void InitIayerColor();
    void onFillSwitchClicked(bool fillClicked);
    void setColorCell(int row, const QColor &color);
    void restoreNameField(const QString &name);
    QString chooseFile(bool save, const QString &title, const QString &proposed);
    void selectFirstRow();
    bool validRow(int row) const { return row >= 0 && row < kRows; }

    Gravcore *m_lib = nullptr;
    MaterialDepotWidget *m_materialDepot = nullptr;
    ComNetwork *m_network = nullptr;
    QString m_currentLayerName;
    int m_currentRow = 0;
    int m_source = 1;
    int m_hitTimeDelay = 10;
    int m_rowHeight = 20; // follows the screen scale
    QSize m_baseSize{-1, -1};

public:
    // Form controls, named as the slots expect.
    QTableWidget *m_table = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QLineEdit *SerialNumberLineEdit = nullptr;
    QLabel *label_2 = nullptr;
    QDoubleSpinBox *NumberMachiningSpinBox = nullptr;
    QDoubleSpinBox *CodingSpeedSpinBox = nullptr;
    QDoubleSpinBox *AxisSpeedSpinBox = nullptr;
    QDoubleSpinBox *PowerSpinBox = nullptr;
    QDoubleSpinBox *FrequanceSpinBox = nullptr;
    QLineEdit *PulseWidthLineEdit = nullptr;
    QDoubleSpinBox *LightDelaySpinBox = nullptr;
    QDoubleSpinBox *CloseLightSpinBox = nullptr;
    QDoubleSpinBox *SprayCodeDelaySpinBox = nullptr;
    QDoubleSpinBox *CornerDelaySpinBox = nullptr;
    QComboBox *comboBox_source = nullptr;
    QComboBox *comboBox_type = nullptr;
    QDoubleSpinBox *doubleSpinBox_IncisionOffset = nullptr;
    QLabel *label_11 = nullptr;
    QCheckBox *EnableFillCheckBox = nullptr;
    QCheckBox *OutLineCheckBox = nullptr;
    QComboBox *FillTyoeComboBox = nullptr;
    QLineEdit *FillSpaceLineEdit = nullptr;
    QLineEdit *FillAngleLineEdit = nullptr;
    QLineEdit *IndentationLineEdit = nullptr;
    QComboBox *FillModeComboBox = nullptr;
    QPushButton *MaterialNameBtn = nullptr;
    QLineEdit *MaterialNameLineEdit = nullptr;
    QPushButton *ImportMParamsBtn = nullptr;
    CustomComboBox *ColorComboBox = nullptr;
    QPushButton *GeneralBtn = nullptr;
    QPushButton *ImportLayerParametersBtn = nullptr;
    QPushButton *ExportLayerParametersBtn = nullptr;
    QPushButton *SaveBtn = nullptr;
};
