#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGroupBox;
class QModelIndex;
class QPushButton;
class QSpinBox;
class QTableWidget;

// A table over the layer files (one row per layer, by serial number) with six controls that edit the
// selected layer in place. Copy/paste of a layer's parameters, delete, on-screen reordering, the
// cutting settings editor on a double click, and the intake of a material-library parameter set.
// The table's cells are its only copy of the layers; every operation reopens the layer's file.
class CuttingLayerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CuttingLayerWidget(QWidget *parent = nullptr);
    ~CuttingLayerWidget() override;

    void loadLayerDataToTable();
    // Writes a material-library parameter set into the selected layer; true when the file was written.
    bool receiveAndSaveAllocatedParams(const QVariantMap &params);
    bool eventFilter(QObject *watched, QEvent *event) override;

    void updateRowTextColor(int row, bool selected);
    void updateSpinBoxBtnIcon(QSpinBox *box);
    void updateDoubleSpinBoxBtnIcon(QDoubleSpinBox *box);
    void showMessageBox(const QString &text);
    void EnableControl();

    // The table text of a light-source code and the list of the source box, in box order.
    static QString sourceTableText(int code);
    static QColor textColorFor(const QColor &background);

    QString currentLayerName() const { return m_currentLayerName; }
    bool hasCopiedData() const { return m_hasCopiedData; }

    // Tests replace the modal message box with their own sink.
    std::function<void(const QString &)> messageSink;

private slots:
    void onTableSelectionChanged();
    void onTableDoubleClicked(const QModelIndex &index);
    void onControlValueChanged();
    void on_deleteBtn_clicked();
    void on_copyBtn_clicked();
    void on_pasteBtn_clicked();
    void on_upBtn_clicked();
    void on_downBtn_clicked();

private:
    void buildForm();
    void initComboBoxStyle();
    void initSpinBoxStyle();
    void initControlRange();
    void initTableWidget();
    // Widens every column that is narrower than its header text.
    void fitHeaderTexts();
    int selectedRow() const;
    void loadControls(const QString &name);
    void updateRowFromControls(int row);
    void swapRows(int a, int b);

    QString m_currentLayerName;
    QMap<QString, QVariant> m_copiedParams;
    bool m_hasCopiedData = false;

    QTableWidget *tableWidget = nullptr;
    QFrame *frame = nullptr;
    QGroupBox *groupBox = nullptr;
    QPushButton *upBtn = nullptr;
    QPushButton *downBtn = nullptr;
    QPushButton *deleteBtn = nullptr;
    QPushButton *copyBtn = nullptr;
    QPushButton *pasteBtn = nullptr;
    QComboBox *comboBox_source = nullptr;
    QDoubleSpinBox *doubleSpinBox_speed = nullptr;
    QSpinBox *spinBox_markTimes = nullptr;
    QDoubleSpinBox *doubleSpinBox_power = nullptr;
    QSpinBox *spinBox_pulse = nullptr;
    QDoubleSpinBox *doubleSpinBox_frequence = nullptr;
};
