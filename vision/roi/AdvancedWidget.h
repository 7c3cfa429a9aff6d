/*
 * Pairs a plain holder of control pointers with the dialog that keeps the user's choice. The
 * dialog starts from the picture, channel and threshold passed to its constructor, sends previews
 * while the user works, and ends with a ReturnResult from OK or Cancel. The private slots are
 * matched to the controls by name at run time, so renaming one side breaks the link without a
 * compile error.
 */
#pragma once

#include <QString>
#include <QWidget>

#include <opencv2/core.hpp>


class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

// Form of the channel and threshold dialog.
class Ui_AdvancedWidget
{
public:
    QLabel *label = nullptr;
    QRadioButton *RedRBtn = nullptr;
    QRadioButton *GreenRBtn = nullptr;
    QRadioButton *BlueRBtn = nullptr;
    QRadioButton *HueRBtn = nullptr;
    QRadioButton *SaturationRBtn = nullptr;
    QRadioButton *ValueRBtn = nullptr;
    QLabel *label_6 = nullptr;
    QSlider *graySlider = nullptr;
    QLineEdit *lineEdit_gray = nullptr;
    QLabel *label_BinaryThreshold = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancleBtn = nullptr;

    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

// "高级": picks one channel of the template's source picture (R, G, B or H, S, V) and a binarisation
// threshold, previewing the binary picture at once.
class AdvancedWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AdvancedWidget(QWidget *parent = nullptr, cv::Mat image = cv::Mat(), int channel = 0,
                            int thresholdValue = 128);
    ~AdvancedWidget() override;

    void SetCannel(int index);
    void SetThresholdValue(int value);
    void refreshBinaryImage();
    cv::Mat GetCorresChannelMat(cv::Mat image);

    // Follows clicks at once, before OK, and is not put back by Cancel.
    int channel() const { return m_channel; }
    int thresholdValue() const { return m_threshold; }
    // Empty until GetCorresChannelMat has first extracted a plane.
    QString channelLetter() const { return m_channelLetter; }
    Ui_AdvancedWidget *form() const { return ui; }

signals:
    void ReturnShowMat(cv::Mat showMat);
    // channel and thresholdValue count only when symbol is true.
    void ReturnResult(bool symbol, int channel, int thresholdValue);

private slots:
    void on_OKBtn_clicked();
    void on_CancleBtn_clicked();
    void on_lineEdit_gray_textChanged(const QString &text);
    void on_lineEdit_gray_editingFinished();
    void on_graySlider_valueChanged(int value);
    void on_graySlider_sliderReleased();
    void on_RedRBtn_clicked();
    void on_GreenRBtn_clicked();
    void on_BlueRBtn_clicked();
    void on_HueRBtn_clicked();
    void on_SaturationRBtn_clicked();
    void on_ValueRBtn_clicked();

private:
    void channelClicked(int index);
    QRadioButton *button(int index) const;

    Ui_AdvancedWidget *ui;
    // Own 8-bit copy with three or four channels, or empty, in which case no preview is sent.
    cv::Mat m_image;
    int m_channel = 0;
    int m_threshold = 128;
    QString m_channelLetter;
};
