#pragma once

#include "DeviceInfo/MotorAxisPage.h"

class QComboBox;

// "扩幅": parameters "$M501"–"$M516" of the width-extension axis, the conveyor step of vision batch
// marking ("$VC016"/"$VC116" by field lens), the conveyor direction and a test move.
class AmplifyWidget : public MotorAxisPage
{
    Q_OBJECT
public:
    explicit AmplifyWidget(QWidget *parent = nullptr);
    ~AmplifyWidget() override;

    QString keyOf(const QLineEdit *edit) const override;
    // The lead after a measured test move: old lead × actual ÷ theory, six significant digits.
    static QString correctedLead(double lead, double theory, double actual);
    // The same from the ratio dialog's theory ÷ actual.
    static QString leadForRatio(double lead, double ratio);

signals:
    void updateStepDistance(double distance);
    void SendDirection(bool left);

private slots:
    void on_StepDistance_VC016_editingFinished();
    void on_cboxTowards_2_currentIndexChanged(int index);
    void on_resetBtn_clicked();
    void on_PitchCalculationBtn_clicked();

protected:
    QString testRunArgument() const override { return QStringLiteral("0"); }
    QString displayFor(const QString &key, const QString &stored) const override;

private:
    void buildForm();
    QString stepKey() const;

    QComboBox *m_conveyor = nullptr;
    QLineEdit *m_step = nullptr;
};
