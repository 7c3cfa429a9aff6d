#pragma once

#include <QDialog>
#include <QVariantMap>

class Gravcore;
class QDoubleSpinBox;
class QSettings;
class QSpinBox;
class Ui_CuttingSettingsWidget;

// The fill fields of one parameter set, as the material test matrix hands them to its cut preview.
struct myFillParams
{
    bool enableFill = true;
    int fillType = 0;
    double fillSpace = 0.04;
    double fillAngle = 0;
    double indentation = 0;
    int fillMode = 0;
    int fillPassTimes = 1;
};

// Modal editor of three cutting parameter sets: 0 material, 1 word (text), 2 edge. The values live
// in the controls only; every getter reads a control. Four storage forms hand the sets out and
// take them back: user presets (QSettings), an in-memory snapshot, a parameter map and a layer file.
class CuttingSettingsWidget : public QDialog
{
    Q_OBJECT
public:
    explicit CuttingSettingsWidget(QWidget *parent = nullptr);
    ~CuttingSettingsWidget() override;

    void setWindowType(int type);
    int windowType() const { return m_windowType; }

    // Presets of the material test matrix.
    void setLineMode(int passTimes, double incisionOffset);
    void setFillMode(int fillType, double spacing, double indentation, int fillMode, int fillPassTimes);

    // Getters by set index (0 material, 1 word, 2 edge); other indices give fixed fallbacks.
    int getSource(int set) const;
    int getUsedSource(int set) const;
    double getFrequence(int set) const;
    double getSpeed(int set) const;
    double getPower(int set) const;
    double getPulse(int set) const;
    double getIncisionOffset(int set) const;
    double getInterval(int set) const;
    int getPassTimes(int set) const;
    bool GetFillState(int set) const;
    myFillParams getFillParams(int set) const;

    // Storage forms.
    void saveToSettings(QSettings &settings);
    void loadFromSettings(QSettings &settings);
    void saveState();
    void restoreState();
    QVariantMap saveToVariantMap();
    void loadFromVariantMap(const QVariantMap &map);
    // Keys relative to the group the caller has opened ("Parameter" of a layer file).
    void loadParamsFromLayerFile(QSettings &settings);
    void saveParamsToLayerFile(QSettings &settings);

signals:
    void materialSourceUpdated();

private slots:
    void on_OKBtn_clicked();
    void on_CancleBtn_clicked();
    void on_comboBox_type_currentIndexChanged(int index);
    void on_comboBox_wordType_currentIndexChanged(int index);
    void on_doubleSpinBox_IncisionOffset_valueChanged(double value);
    void on_doubleSpinBox_wordIncisionOffset_valueChanged(double value);
    void on_doubleSpinBox_EdgeIncisionOffset_valueChanged(double value);
    void on_comboBox_MaterialSource_currentIndexChanged(int index);
    void on_comboBox_WordSource_currentIndexChanged(int index);
    void on_comboBox_EdgeSource_currentIndexChanged(int index);

private:
    void initControls();
    void initSpinBoxStyle();
    void updateSpinBoxBtnIcon(QSpinBox *box);
    void updateDoubleSpinBoxBtnIcon(QDoubleSpinBox *box);
    void updateSourceShow();
    void updateOffsetLabel(int set, double value);

    Ui_CuttingSettingsWidget *ui = nullptr;
    int m_windowType = 0;
    QVariantMap m_savedState;
    Gravcore *m_gravcore = nullptr;
};
