#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// Title bar for frameless windows. Its user installs it as the window's event filter so the bar
// follows the window's title and maximised state.
class GeneralTitleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit GeneralTitleWidget(QWidget *parent = nullptr);
    ~GeneralTitleWidget() override;

    void setOWidgetStyle();
    void setWidgetStyle();
    void setStyle();
    void addLabelWidget(QWidget *widget);
    void clearIcon(bool clear = true);
    void clearTitleLabel(bool clear = true);
    void clearMinButton(bool clear = true);
    void clearMaxButton(bool clear = true);
    void clearCloseButton(bool clear = true);
    void updateMaximize();

    QLabel *titleLabel() const;
    QPushButton *maximizeButton() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onClicked();

private:
    struct Form;
    Form *ui;
};
