#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>

class ConfigSettings;
class GeneralSettingWidget;
class Gravcore;

namespace Ui {
class DateMappingTableWidget;
}

// Custom names of the date and time parts printed by date elements of variable text. The seven
// tables live in "MarkConfig/DataConfig.ini"; every confirmed edit is written through at once,
// the core library gets them only through SetDateMap or OK.
class DateMappingTableWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DateMappingTableWidget(QWidget *parent = nullptr);
    ~DateMappingTableWidget() override;

    // format with "yyyy", "MM", "dd", "hh", "mm", "ss" replaced by the names of the parts of dateTime.
    QString getCustomTime(const QString &dateTime, const QString &format) const;
    void SetDateMap();
    void saveConfigFile(const QString &key, const QString &name);

signals:
    void updateTime();

public slots:
    void onChangedItemValue(const QString &content);

private slots:
    void on_OKBtn_clicked();
    void on_CancelBtn_clicked();
    void on_CustYearRBtn_clicked();
    void on_CustMoonRBtn_clicked();
    void on_CustDayRBtn_clicked();
    void on_CustHourRBtn_clicked();
    void on_CustMinRBtn_clicked();
    void on_CustSecondRBtn_clicked();
    void on_CustWeakRBtn_clicked();
    void on_ModifyBtn_clicked();

private:
    void showTable(const QMap<QString, QVariant> &table, bool numeric, const QString &name);
    QMap<QString, QVariant> *table(const QString &name);

    Ui::DateMappingTableWidget *ui = nullptr;
    Gravcore *m_lib = nullptr;
    ConfigSettings *m_settings = nullptr;
    GeneralSettingWidget *m_valueEditor = nullptr;
    QString m_curMapName = QStringLiteral("yyyy");
    QMap<QString, QVariant> m_yearMap;
    QMap<QString, QVariant> m_monthMap;
    QMap<QString, QVariant> m_dayMap;
    QMap<QString, QVariant> m_weekMap;
    QMap<QString, QVariant> m_hourMap;
    QMap<QString, QVariant> m_minuteMap;
    QMap<QString, QVariant> m_secondMap;
    QString m_configPath;
};
