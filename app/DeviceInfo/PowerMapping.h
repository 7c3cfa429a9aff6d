#pragma once

#include "DeviceInfo/PowerTable.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

class ConfigSettings;
class ConfirmedCommandQueue;
class QLineEdit;
class QPushButton;

// Red and blue light power tables, kept in step between this dialog, "power_map.ini", the board
// ("$PM00".."$PM10", "$PM20".."$PM30") and the core library. One instance, registered as
// "PowerMapping".
class PowerMapping : public QDialog
{
    Q_OBJECT
public:
    enum LightType { RedLight = PowerTable::RedLight, BlueLight = PowerTable::BlueLight };

    explicit PowerMapping(QWidget *parent = nullptr);
    // Settings file other than the application's (tests).
    PowerMapping(const QString &configPath, QWidget *parent);

    void readAllSourceMap();
    // Source 1 is the red table, any other the blue one.
    double getMappedPower(int source, int power) const;
    int getOriginalPower(int source, double power) const;

    QMap<int, double> redMap() const { return m_redMap; }
    QMap<int, double> blueMap() const { return m_blueMap; }
    QString configPath() const { return m_configPath; }
    // Loads the light's table into the fields without running the dialog.
    void prepare(int lightType);

public slots:
    void showDialog(int lightType);

private slots:
    void on_OKBtn_clicked();
    void on_CancleBrn_clicked();

private:
    void buildForm();
    void init();
    QMap<int, double> loadMap(int lightType);
    void saveMap(int lightType, const QMap<int, double> &map);
    void setRBMap();
    void readMapParams();
    void writeMapParams();
    void loadToDialog(int lightType);
    void updateTempMap();
    bool validateTempMap();

    QMap<int, double> m_redMap;
    QMap<int, double> m_blueMap;
    int m_lightType = RedLight;
    QMap<int, double> m_tempMap;
    QList<int> m_powerKeys;
    QList<QLineEdit *> m_lineEdits;
    ConfigSettings *m_settings = nullptr;
    QString m_configPath;
    ConfirmedCommandQueue *m_queue = nullptr;
};
