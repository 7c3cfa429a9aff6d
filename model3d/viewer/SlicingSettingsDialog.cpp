/*
 * Asks for the parameters of slicing a model: plane normal, layer stride, scale, dither and merge
 * threshold. The text fields are the only store; the getters parse them at each call. Validators
 * limit what can be typed, while the ranges are checked when Ok is pressed. If a value is out of
 * range the dialog marks it and stays open; otherwise it emits one SlicingSetting and closes.
 */
#include "SlicingSettingsDialog.h"

#include "DecimalInput.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

// Widgets belong to the dialog through Qt's parent links; this struct only points to them. The
// name settingConfirmed is part of the wiring, since connectSlotsByName() ties its accepted and
// rejected signals to the on_settingConfirmed slots.
class Ui_SlicingSettingsDialog
{
public:
    QDialogButtonBox *settingConfirmed;
    QWidget *layoutWidget;
    QGridLayout *gridLayout;
    QLabel *label_8, *label_9, *label_10, *label_5, *label_11, *label_6, *label_7;
    QLineEdit *sliceNormX, *sliceNormY, *sliceNormZ, *slicingStride, *uniformScaleFactor, *ditherCoefficient,
        *mergeCoefficient;

    void setupUi(QDialog *dialog)
    {
        dialog->setObjectName("SlicingSettingsDialog");
        dialog->resize(400, 300);
        settingConfirmed = new QDialogButtonBox(dialog);
        settingConfirmed->setObjectName("settingConfirmed");
        settingConfirmed->setGeometry(QRect(30, 240, 341, 32));
        settingConfirmed->setOrientation(Qt::Horizontal);
        settingConfirmed->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
        layoutWidget = new QWidget(dialog);
        layoutWidget->setObjectName("layoutWidget");
        // As wide as the button row: the labels run longer in other languages.
        layoutWidget->setGeometry(QRect(30, 30, 341, 206));
        gridLayout = new QGridLayout(layoutWidget);
        gridLayout->setObjectName("gridLayout");
        gridLayout->setContentsMargins(0, 0, 0, 0);
        // Takes the member pointers by reference, so creating a row also fills the matching label
        // and edit members.
        auto pair = [&](int row, const char *labelName, const char *editName, QLabel *&label, QLineEdit *&edit) {
            label = new QLabel(layoutWidget);
            label->setObjectName(labelName);
            label->setAlignment(Qt::AlignCenter);
            gridLayout->addWidget(label, row, 0);
            edit = new QLineEdit(layoutWidget);
            edit->setObjectName(editName);
            gridLayout->addWidget(edit, row, 1);
        };
        pair(2, "label_8", "sliceNormX", label_8, sliceNormX);
        pair(4, "label_9", "sliceNormY", label_9, sliceNormY);
        pair(7, "label_10", "sliceNormZ", label_10, sliceNormZ);
        pair(8, "label_5", "slicingStride", label_5, slicingStride);
        pair(9, "label_11", "uniformScaleFactor", label_11, uniformScaleFactor);
        pair(11, "label_6", "ditherCoefficient", label_6, ditherCoefficient);
        pair(12, "label_7", "mergeCoefficient", label_7, mergeCoefficient);
        retranslateUi(dialog);
        QMetaObject::connectSlotsByName(dialog);
    }

    // Also empties the input fields, so the defaults must be set after it. iniUI() does so once
    // setupUi() has returned; a later call would wipe what the user typed.
    void retranslateUi(QDialog *dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("SlicingSettingsDialog", "轮廓提取参数设置"));
        label_8->setText(QCoreApplication::translate("SlicingSettingsDialog", "切片法向量X"));
        label_9->setText(QCoreApplication::translate("SlicingSettingsDialog", "切片法向量Y"));
        label_10->setText(QCoreApplication::translate("SlicingSettingsDialog", "切片法向量Z"));
        label_5->setText(QCoreApplication::translate("SlicingSettingsDialog", "层间距"));
        label_11->setText(QCoreApplication::translate("SlicingSettingsDialog", "等比缩放"));
        label_6->setText(QCoreApplication::translate("SlicingSettingsDialog", "抖动系数"));
        label_7->setText(QCoreApplication::translate("SlicingSettingsDialog", "层合并阈值"));
        for (QLineEdit *e : {sliceNormX, sliceNormY, sliceNormZ, slicingStride, uniformScaleFactor})
            e->setToolTip(QCoreApplication::translate("SlicingSettingsDialog", "0.1~0.0001"));
        ditherCoefficient->setToolTip(
            QCoreApplication::translate("SlicingSettingsDialog", "<html><head/><body><p>0.0001~5，可增强平行于切片面片的采样效果，仅作用于obj, glb等纹理模型</p></body></html>"));
        mergeCoefficient->setToolTip(
            QCoreApplication::translate("SlicingSettingsDialog", "<html><head/><body><p>0.000001~0.01，合并相邻稀疏层，减少标刻层数，仅作用于obj, glb等纹理模型</p></body></html>"));
        for (QLineEdit *e : {sliceNormX, sliceNormY, sliceNormZ, slicingStride, uniformScaleFactor, ditherCoefficient,
                             mergeCoefficient})
            e->setText(QString());
    }
};

namespace {

const char *const kErrorMark = "QLineEdit { border: 2px solid red; background-color: #FFF0F0; }";

// Converts to float before any comparison, so that a typed limit equals the float limits used in
// the Ok handler.
float readFloat(const QLineEdit *edit)
{
    return float(DecimalInput::toDouble(edit->text()));
}

} // namespace

SlicingSettingsDialog::SlicingSettingsDialog(QWidget *parent) : QDialog(parent), ui(new Ui_SlicingSettingsDialog)
{
    // Registers the type under its name, so that the settings signal can also travel through
    // queued connections, where Qt has to copy the argument.
    qRegisterMetaType<SlicingSetting>("SlicingSetting");
    ui->setupUi(this);
    iniUI();
}

// The validators are also children of the dialog. Deleting a child first takes it off its parent's
// list, so the QObject base does not free it again.
SlicingSettingsDialog::~SlicingSettingsDialog()
{
    delete ui;
    delete signedValidator;
    delete nonNegativeValidator;
}

void SlicingSettingsDialog::iniUI()
{
    const QString point = DecimalInput::pointPattern();
    // Allows a minus sign, as a normal may point either way, and wants a digit at the end: -0.5
    // and .5 pass where the point is a dot, while 5. is not yet complete. The ? applies to the
    // inserted pattern as a unit only if that is a single regex item.
    signedValidator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^-?\\d*%1?\\d+$").arg(point)), this);
    // No minus sign here, but a leading plus is allowed, and the second branch also accepts a
    // trailing point such as 5. One arg() call fills both places marked %1.
    nonNegativeValidator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[+]?([0-9]*%1?[0-9]+|[0-9]+%1?[0-9]*)$").arg(point)), this);
    for (QLineEdit *e : {ui->sliceNormX, ui->sliceNormY, ui->sliceNormZ})
        e->setValidator(signedValidator);
    for (QLineEdit *e : {ui->slicingStride, ui->uniformScaleFactor, ui->ditherCoefficient, ui->mergeCoefficient})
        e->setValidator(nonNegativeValidator);
    // Defaults pass through fromPlain() because the validators use the point pattern of
    // DecimalInput, not a fixed dot. The four values lie inside the ranges checked on Ok.
    ui->slicingStride->setText(DecimalInput::fromPlain(QStringLiteral("0.001")));
    ui->uniformScaleFactor->setText(DecimalInput::fromPlain(QStringLiteral("1.0")));
    ui->ditherCoefficient->setText(DecimalInput::fromPlain(QStringLiteral("0.01")));
    ui->mergeCoefficient->setText(DecimalInput::fromPlain(QStringLiteral("0.001")));
}

// Shows the direction at unit length: (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). A zero
// vector stays zero, as normalized() returns it so.
void SlicingSettingsDialog::setPlaneNormal(const QVector3D &normal)
{
    const QVector3D n = normal.normalized();
    ui->sliceNormX->setText(DecimalInput::display(n.x(), 2));
    ui->sliceNormY->setText(DecimalInput::display(n.y(), 2));
    ui->sliceNormZ->setText(DecimalInput::display(n.z(), 2));
    update();
}

float SlicingSettingsDialog::getNormX() const { return readFloat(ui->sliceNormX); }
float SlicingSettingsDialog::getNormY() const { return readFloat(ui->sliceNormY); }
float SlicingSettingsDialog::getNormZ() const { return readFloat(ui->sliceNormZ); }
float SlicingSettingsDialog::slicingStride() const { return readFloat(ui->slicingStride); }
float SlicingSettingsDialog::ditherCoefficient() const { return readFloat(ui->ditherCoefficient); }
float SlicingSettingsDialog::mergeCoefficient() const { return readFloat(ui->mergeCoefficient); }
float SlicingSettingsDialog::uniformScaleCoefficient() const { return readFloat(ui->uniformScaleFactor); }

void SlicingSettingsDialog::on_settingConfirmed_accepted()
{
    // Typed components need not have unit length: 1, 1, 0 becomes about 0.707, 0.707, 0.
    const QVector3D normal = QVector3D(getNormX(), getNormY(), getNormZ()).normalized();
    const float stride = slicingStride(), dither = ditherCoefficient(), merge = mergeCoefficient(),
                scale = uniformScaleCoefficient();
    for (QLineEdit *e : {ui->slicingStride, ui->ditherCoefficient, ui->mergeCoefficient})
        e->setStyleSheet(QString());
    struct Check { bool ok; QLineEdit *field; };
    // Limits are inclusive and written as floats on purpose: 0.1f is slightly larger than 0.1, so
    // comparing with a double 0.1 would turn down a stride entered as exactly 0.1. A NaN fails the
    // comparisons and counts as out of range.
    const Check checks[] = {{stride >= 0.0001f && stride <= 0.1f, ui->slicingStride},
                            {dither >= 0.0001f && dither <= 5.0f, ui->ditherCoefficient},
                            {merge >= 0.000001f && merge <= 0.01f, ui->mergeCoefficient},
                            {scale >= 0.0f, ui->uniformScaleFactor}};
    QLineEdit *firstBad = nullptr;
    // Goes on after the first failure, so each failing field is marked in one pass. If stride and
    // merge are both out of range, both turn red and the focus goes to stride, the earlier entry.
    for (const Check &c : checks) {
        if (c.ok)
            continue;
        c.field->setStyleSheet(QString::fromLatin1(kErrorMark));
        if (!firstBad)
            firstBad = c.field;
    }
    if (firstBad) {
        firstBad->setFocus(Qt::OtherFocusReason);
        // Leaves without accept(), so the dialog stays open and no settings are sent.
        return;
    }
    SlicingSetting setting;
    setting.planeNormal = normal;
    setting.slicingStride = stride;
    setting.ditherCoefficient = dither;
    setting.mergeCoefficient = merge;
    setting.uniformScaleCoefficient = scale;
    // Emitted before accept(), so directly connected receivers have the settings by the time the
    // dialog reports that it is finished.
    emit slicingSettingsConfirmed(setting);
    accept();
}

// Closes without sending settings. The fields keep their text, so the same dialog object shows it
// again when reopened.
void SlicingSettingsDialog::on_settingConfirmed_rejected()
{
    reject();
}
