#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The board's Wi-Fi: access-point or station mode, and the network a station joins. Everything
// goes to the board as commands; the program keeps neither the SSID nor the password.
class WifiConfig : public QWidget
{
    Q_OBJECT
public:
    explicit WifiConfig(QWidget *parent = nullptr);

    // "$WC=ssid:password\n", or an empty array with the refusal in error: no control characters,
    // and no ":" in the SSID (the board splits the line at the first one).
    static QByteArray stationCommand(const QString &ssid, const QString &password, QString *error = nullptr);

public slots:
    void on_checkBox_HotspotMode_stateChanged(int state);
    void on_connetBtn_clicked();

private:
    void setStationControlsEnabled(bool on);

    QCheckBox *m_hotspot = nullptr;
    QLineEdit *m_ssid = nullptr;
    QLineEdit *m_password = nullptr;
    QPushButton *m_connect = nullptr;
};
