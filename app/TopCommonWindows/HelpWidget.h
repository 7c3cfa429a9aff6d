#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

class Gravcore;
class QLabel;

// The About window: software version and, while the board's command channel is up, the board's
// identity as last received. A double click on the serial number toggles its barcode window.
class HelpWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWidget(QWidget *parent = nullptr);
    ~HelpWidget() override;

    void InitWidget();
    QWidget *barcodeWindow() const { return m_barcodeWidget; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_pushButton_clicked();

private:
    struct Form;
    bool toggleBarcode();
    QImage barcodeImage(const QString &text) const;

    Form *ui;
    QPointer<QWidget> m_barcodeWidget; // cleared when the window goes, even while this one is destroyed
    Gravcore *m_lib = nullptr;
};
