#pragma once

#include "DeviceInfo/DeviceParamPage.h"

class QAbstractButton;
class QGridLayout;
class QGroupBox;
class QRadioButton;
class QTabWidget;

// "激光器": kinds of laser source 0 and 1 and of the guide light, their default parameters, the UV,
// MOPA and CO₂ options, the red-light outputs and the laser-state input, all kept on the board.
class LaserSources : public DeviceParamPage
{
    Q_OBJECT
public:
    explicit LaserSources(QWidget *parent = nullptr);
    ~LaserSources() override;

    // A speed above 10000 or below 0 in the three speed fields becomes "10000.0".
    static QString limitedSpeed(const QString &key, const QString &text);

signals:
    void sendUpdateSourceLight();

public slots:
    void lineEditChanged(const QString &text);

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_PluseFrequencyBtn_clicked();
    void on_rPowerMapBtn_clicked();
    void on_bPowerMapBtn_clicked();

private:
    struct BitControl
    {
        QAbstractButton *button;
        QString key;
        int bit;       // < 0: a "Null" kind, no bit of its own
        int groupMask; // kinds: the group's bits; check boxes: 0
    };
    void buildForm();
    QWidget *sourceTab(int source);
    QGroupBox *kindGroup(QWidget *parent, const QList<QPair<const char *, QString>> &kinds, const QString &key,
                         int firstBit, int mask);
    void addValueRows(QGroupBox *group, QGridLayout *grid, int source);
    QCheckBox *bitBox(QWidget *parent, const char *name, const QString &text, const QString &key, int bit);
    void onBitControlClicked(const BitControl &control, bool checked);
    void fillBitControls();
    void SingleBlue();
    void isShowMOPAParamMap();
    void adjustToCurrentTab();

    QTabWidget *m_tabs = nullptr;
    QList<BitControl> m_bitControls;
};
