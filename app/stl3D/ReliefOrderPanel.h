#pragma once

#include "EmbosaTypes.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class ConfigSettings;
class EmbosaWrapper;
class QComboBox;
class QDateTimeEdit;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

// Orders of the relief service for a signed-in operator: one image per order, the payment code, the
// order list by time range and page, and an order's detail with its images.
class ReliefOrderPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ReliefOrderPanel(EmbosaWrapper *facade = nullptr, QWidget *parent = nullptr);
    ~ReliefOrderPanel() override;

    // True when the file starts like a PNG, JPEG, GIF or BMP, whatever its name says.
    static bool checkImageFileHeader(const QString &path);
    // The file name a saved image gets: the name part of the service's text, never a folder.
    static QString safeSaveName(const QString &serviceFileName);

    // Hooks for what needs a person: messages, the log line writer, choosing files and running a
    // modal dialog. Defaults are the application's boxes and file dialogs.
    std::function<void(const QString &)> messageSink;
    std::function<void(const QString &, bool)> logSink;
    std::function<QString(QWidget *, const QString &caption, const QString &dir, const QString &filter)> openFileChooser;
    std::function<QString(QWidget *, const QString &caption, const QString &path, const QString &filter)> saveFileChooser;
    std::function<void(QDialog *)> dialogRunner;

    QDialog *orderListDialog() const { return m_orderListDialog; }
    QList<OrderInfo> orderList() const { return m_orderList; }

public slots:
    // The order results of the facade (the account side hands them on).
    void onOrderResult(const ApiResult &result);
    void showOrderDetailDialog(const OrderInfo &order);

private slots:
    void on_m_selectImgBtn_clicked();
    void on_m_createOrderBtn_clicked();
    void on_m_getWechatPayCodeBtn_clicked();
    void on_m_getOrderListBtn_clicked();
    void onDialogQueryOrderList();
    void onOrderListRowClicked(int row, int column);

private:
    void buildForm();
    void initOrderListDialog();
    void fillOrderListToTable(const QList<OrderInfo> &orders);
    void log(const QString &text) { if (logSink) logSink(text, false); }
    void message(const QString &text) { if (messageSink) messageSink(text); }
    ConfigSettings *systemSettings();

    EmbosaWrapper *m_facade;
    std::unique_ptr<ConfigSettings> m_accountFile;
    std::unique_ptr<ConfigSettings> m_ownSystemSettings;
    QString m_payment = QStringLiteral("0.01");
    QStringList m_selectedImages;
    int m_currentPage = 1;
    bool m_hasNextPage = false;
    QList<OrderInfo> m_orderList;

    QGroupBox *orderGroup = nullptr;
    QLineEdit *lineEdit_imgPath = nullptr;
    QPushButton *m_selectImgBtn = nullptr;
    QPushButton *m_createOrderBtn = nullptr;
    QPushButton *m_getOrderListBtn = nullptr;
    QLabel *m_progressLabel = nullptr;
    QProgressBar *m_uploadProgressBar = nullptr;
    QGroupBox *payDownloadGroup = nullptr;
    QPushButton *m_getWechatPayCodeBtn = nullptr;
    QLabel *m_qrCodeLabel = nullptr;
    QLineEdit *m_orderIdEdit = nullptr;

    QDialog *m_orderListDialog = nullptr;
    QSpinBox *m_pageSpinBox = nullptr;
    QSpinBox *m_pageSizeSpinBox = nullptr;
    QDateTimeEdit *m_startTimeEdit = nullptr;
    QDateTimeEdit *m_endTimeEdit = nullptr;
    QPushButton *m_prevPageBtn = nullptr;
    QPushButton *m_nextPageBtn = nullptr;
    QLabel *m_pageInfoLabel = nullptr;
    QTableWidget *m_orderTable = nullptr;
};
