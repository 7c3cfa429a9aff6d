/*
 * Lets the user scale, move and rotate a model through nine spin boxes and shows its size in three
 * text fields. An edit reaches one of three handlers, which reads all three axes of its kind,
 * compares them with the last values, stores the new ones and emits the step between them. The
 * stored values must therefore stay in line with what receivers have already applied. A scale
 * change also emits requestModelInfo with the absolute scales, and setSize() writes the size
 * fields. The constructor builds the form, then sets start values, then connects the signals, and
 * that order matters.
 */
#include "ModelRTSTranformationDialog.h"

#include "DecimalInput.h"
#include "DecimalSpinBox.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

// Holds plain pointers to the widgets; Qt's parent links own them. The first index of labels is
// the cell (scale, translate, rotate, size) and the second is the axis, so kCells and kTexts must
// keep the same order.
class Ui_ModelRTSTranformationDialog
{
public:
    QWidget *layoutWidget;
    QGridLayout *gridLayout;
    QLabel *labels[4][3];
    QDoubleSpinBox *spins[3][3]; // scale, translate, rotate; x, y, z
    QLineEdit *sizes[3];

    void setupUi(QDialog *dialog)
    {
        dialog->setObjectName("ModelRTSTranformationDialog");
        dialog->resize(279, 198);
        layoutWidget = new QWidget(dialog);
        layoutWidget->setObjectName("layoutWidget");
        layoutWidget->setGeometry(QRect(10, 10, 260, 179));
        gridLayout = new QGridLayout(layoutWidget);
        gridLayout->setObjectName("gridLayout");
        gridLayout->setHorizontalSpacing(50);
        gridLayout->setVerticalSpacing(11);
        gridLayout->setContentsMargins(0, 0, 0, 0);
        static const char *const kAxes[3] = {"x", "y", "z"};
        struct Cell { int row, column; const char *layout; int firstRow; int spacing; const char *kind; const char *suffix; };
        static const Cell kCells[4] = {{0, 0, "verticalLayout", 1, 15, "scale", "dsb"},
                                       {0, 1, "verticalLayout_3", 4, 15, "translate", "dsb"},
                                       {1, 0, "verticalLayout_2", 7, 15, "rotate", "dsb"},
                                       {1, 1, "verticalLayout_4", 10, 10, "size", "le"}};
        for (int c = 0; c < 4; ++c) {
            const Cell &cell = kCells[c];
            auto *column = new QVBoxLayout();
            column->setObjectName(cell.layout);
            for (int a = 0; a < 3; ++a) {
                auto *row = new QHBoxLayout();
                // Rows are numbered through all the cells: translate starts at 4, so its z row is
                // 4 + 2 and gets the name horizontalLayout_6. Number 1 alone goes without a
                // suffix.
                const int n = cell.firstRow + a;
                row->setObjectName(n == 1 ? QStringLiteral("horizontalLayout")
                                          : QStringLiteral("horizontalLayout_%1").arg(n));
                row->setSpacing(cell.spacing);
                auto *label = new QLabel(layoutWidget);
                label->setObjectName(QStringLiteral("%1_%2_lbl").arg(kAxes[a], cell.kind));
                labels[c][a] = label;
                row->addWidget(label);
                // Joins axis, kind and suffix, for example x_scale_dsb for a spin box or z_size_le
                // for a size field.
                const QString field = QStringLiteral("%1_%2_%3").arg(kAxes[a], cell.kind, cell.suffix);
                if (c == 3) {
                    sizes[a] = new QLineEdit(layoutWidget);
                    sizes[a]->setObjectName(field);
                    row->addWidget(sizes[a]);
                } else {
                    // The cell number doubles as the first index of spins, and the Kind values
                    // below rely on that.
                    spins[c == 0 ? 0 : c == 1 ? 1 : 2][a] = new DecimalSpinBox(layoutWidget);
                    spins[c == 0 ? 0 : c == 1 ? 1 : 2][a]->setObjectName(field);
                    row->addWidget(spins[c == 0 ? 0 : c == 1 ? 1 : 2][a]);
                }
                column->addLayout(row);
            }
            gridLayout->addLayout(column, cell.row, cell.column);
        }
        retranslateUi(dialog);
    }

    // The table is built from literals marked with QT_TRANSLATE_NOOP, so the translation tools can
    // find them although tr() only receives a pointer at run time. Needs the labels to exist, so
    // setupUi() calls it last.
    void retranslateUi(QDialog *dialog)
    {
        auto tr = [](const char *text) { return QCoreApplication::translate("ModelRTSTranformationDialog", text); };
        dialog->setWindowTitle(QCoreApplication::translate("ModelRTSTranformationDialog", "模型刚体变换"));
        static const char *const kTexts[4][3] = {{QT_TRANSLATE_NOOP("ModelRTSTranformationDialog", "缩放X"),
                                                  QT_TRANSLATE_NOOP("ModelRTSTranformationDialog", "缩放Y"),
                                                  QT_TRANSLATE_NOOP("ModelRTSTranformationDialog", "缩放Z")},
                                                 {QT_TRANSLATE_NOOP("ModelRTSTranformationDialog", "平移X"),
                                                  QT_TRANSLATE_NOOP("ModelRTSTranformationDialog", "平移Y"),
                                                  QT_TRANSLATE_NOOP("ModelRTSTranformationDialog", "平移Z")},
                                                 {QT_TRANSLATE_NOOP("ModelRTSTranformationDialog", "旋转X"),
                                                  QT_TRANSLATE_NOOP("ModelRTSTranformationDialog", "旋转Y"),
                                                  QT_TRANSLATE_NOOP("ModelRTSTranformationDialog", "旋转Z")},
                                                 {QT_TRANSLATE_NOOP("ModelRTSTranformationDialog", "尺寸X"),
                                                  QT_TRANSLATE_NOOP("ModelRTSTranformationDialog", "尺寸Y"),
                                                  QT_TRANSLATE_NOOP("ModelRTSTranformationDialog", "尺寸Z")}};
        for (int c = 0; c < 4; ++c)
            for (int a = 0; a < 3; ++a)
                labels[c][a]->setText(tr(kTexts[c][a]));
    }
};

namespace {
// Values are the first index into ui->spins, so they must follow the order in which setupUi()
// fills it.
enum Kind { Scale = 0, Translate = 1, Rotate = 2 };
}

ModelRTSTranformationDialog::ModelRTSTranformationDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui_ModelRTSTranformationDialog)
{
    ui->setupUi(this);
    iniUI();
    iniConnections();
    // The form's fixed geometry clips the fields with larger fonts: grow to what the layout needs.
    const QSize need = ui->layoutWidget->sizeHint().expandedTo(ui->layoutWidget->size());
    // The 19 pixels are the margins around the inner widget: 260 + 19 and 179 + 19 give the form's
    // 279 x 198. With small fonts nothing changes, because expandedTo() never shrinks.
    ui->layoutWidget->resize(need);
    resize(size().expandedTo(need + QSize(19, 19)));
}

// Frees only the struct of pointers. The widgets are children of the dialog and go with the
// QDialog base.
ModelRTSTranformationDialog::~ModelRTSTranformationDialog()
{
    delete ui;
}

void ModelRTSTranformationDialog::setupRotateSpinBox(QDoubleSpinBox *box)
{
    // With keyboard tracking on, typing 120 would report 1, 12 and 120 and turn the model in three
    // steps. Off, the box reports once the entry is finished.
    box->setKeyboardTracking(false);
    box->setDecimals(2);
    box->setRange(0, 360);
    box->setSingleStep(1);
    box->setValue(0);
}

void ModelRTSTranformationDialog::setupTranslateSpinBox(QDoubleSpinBox *box)
{
    box->setKeyboardTracking(false);
    box->setDecimals(3);
    // The range comes before setValue(), which clamps to it. Negative offsets need it as well,
    // since a QDoubleSpinBox starts with a minimum of 0.
    box->setRange(-999999, 999999);
    box->setSingleStep(0.1);
    box->setValue(0);
}

void ModelRTSTranformationDialog::setupScaleSpinBox(QDoubleSpinBox *box)
{
    box->setKeyboardTracking(false);
    box->setDecimals(3);
    box->setRange(0, 999999);
    box->setSingleStep(0.1);
    // Starts at 1, the neutral factor, and must match the start value of lastScale. The range
    // includes 0, which onScaleChanged() replaces with 0.001.
    box->setValue(1);
}

// Has to run before iniConnections(), so that the start values reach no slot. With the slots
// attached, setting the X scale to 1 would run onScaleChanged() while Y and Z still stood at 0.
void ModelRTSTranformationDialog::iniUI()
{
    for (int a = 0; a < 3; ++a) {
        lastRotation[a] = 0;
        lastTranslation[a] = 0;
        lastScale[a] = 1;
        setupScaleSpinBox(ui->spins[Scale][a]);
        setupTranslateSpinBox(ui->spins[Translate][a]);
        setupRotateSpinBox(ui->spins[Rotate][a]);
        ui->sizes[a]->setText(QStringLiteral("0"));
    }
}

// Each box is tied to its handler twice, by valueChanged and by editingFinished. The second call
// after one edit finds the stored values up to date and sends a neutral step, so receivers must
// accept steps of 0 and ratios of 1. The size request waits for the event loop because nobody can
// connect to the dialog before its constructor returns; with this as context, it is dropped if the
// dialog goes first.
void ModelRTSTranformationDialog::iniConnections()
{
    for (int a = 0; a < 3; ++a) {
        QDoubleSpinBox *r = ui->spins[Rotate][a], *t = ui->spins[Translate][a], *s = ui->spins[Scale][a];
        connect(r, &QDoubleSpinBox::valueChanged, this, &ModelRTSTranformationDialog::onRotateChanged);
        connect(r, &QDoubleSpinBox::editingFinished, this, &ModelRTSTranformationDialog::onRotateChanged);
        connect(t, &QDoubleSpinBox::valueChanged, this, &ModelRTSTranformationDialog::onTranslateChanged);
        connect(t, &QDoubleSpinBox::editingFinished, this, &ModelRTSTranformationDialog::onTranslateChanged);
        connect(s, &QDoubleSpinBox::valueChanged, this, &ModelRTSTranformationDialog::onScaleChanged);
        connect(s, &QDoubleSpinBox::editingFinished, this, &ModelRTSTranformationDialog::onScaleChanged);
    }
    // Fills the size read-out once the event loop runs.
    QTimer::singleShot(0, this, [this] { emit requestModelInfo(1.0f, 1.0f, 1.0f); });
}

// One handler serves all three axes, and an axis that did not change yields 0. Going from 30 to 45
// degrees on X emits (15, 0, 0) and stores 45. The stored values stay double and only the emitted
// step is cut to float, so rounding does not build up in them.
void ModelRTSTranformationDialog::onRotateChanged()
{
    double diff[3];
    for (int a = 0; a < 3; ++a) {
        const double v = ui->spins[Rotate][a]->value();
        diff[a] = v - lastRotation[a];
        lastRotation[a] = v;
    }
    emit rotateChanged(float(diff[0]), float(diff[1]), float(diff[2]));
}

// Works like onRotateChanged(): moving Y from 2 to 1.5 emits (0, -0.5, 0), and a repeated call
// emits zeros.
void ModelRTSTranformationDialog::onTranslateChanged()
{
    double diff[3];
    for (int a = 0; a < 3; ++a) {
        const double v = ui->spins[Translate][a]->value();
        diff[a] = v - lastTranslation[a];
        lastTranslation[a] = v;
    }
    emit translateChanged(float(diff[0]), float(diff[1]), float(diff[2]));
}

void ModelRTSTranformationDialog::onScaleChanged()
{
    double current[3], ratio[3];
    for (int a = 0; a < 3; ++a) {
        current[a] = ui->spins[Scale][a]->value();
        // The division is defined because lastScale starts at 1 and a zero is replaced before it
        // is stored. Going from 2 to 3 gives the factor 1.5.
        ratio[a] = current[a] / lastScale[a];
    }
    // A zero scale would collapse the model for good: the field steps to 0.001 instead. Setting it
    // runs this handler again, which passes that step on and stores it as the last value.
    for (int a = 0; a < 3; ++a) {
        if (current[a] == 0.0) {
            ui->spins[Scale][a]->setValue(0.001);
            current[a] = 0.001;
            // Uses lastScale after the nested call has updated it. If the last scale was 2 and the
            // user enters 0, the nested run emits 0.001 / 2 = 0.0005 and stores 0.001; back here
            // the ratio is 0.001 / 0.001 = 1, so the step is not applied twice.
            ratio[a] = 0.001 / lastScale[a];
        }
    }
    for (int a = 0; a < 3; ++a)
        lastScale[a] = current[a];
    emit scaleChanged(float(ratio[0]), float(ratio[1]), float(ratio[2]));
    // Sends the full scales, not ratios, so the receiver gets the factors as the fields show them.
    emit requestModelInfo(float(current[0]), float(current[1]), float(current[2]));
}

// Takes absolute angles, clamped by the boxes to 0 to 360. Each box that changes runs the handler
// itself: (10, 20, 0) from zero emits (10, 0, 0), then (0, 20, 0), and the closing call emits
// zeros.
void ModelRTSTranformationDialog::setRotation(float x, float y, float z)
{
    ui->spins[Rotate][0]->setValue(x);
    ui->spins[Rotate][1]->setValue(y);
    ui->spins[Rotate][2]->setValue(z);
    onRotateChanged();
}

void ModelRTSTranformationDialog::setTranslation(float x, float y, float z)
{
    ui->spins[Translate][0]->setValue(x);
    ui->spins[Translate][1]->setValue(y);
    ui->spins[Translate][2]->setValue(z);
    onTranslateChanged();
}

// Follows the same path as typed input, so a factor of 0 ends up as 0.001 here too.
void ModelRTSTranformationDialog::setScaling(float x, float y, float z)
{
    ui->spins[Scale][0]->setValue(x);
    ui->spins[Scale][1]->setValue(y);
    ui->spins[Scale][2]->setValue(z);
    onScaleChanged();
}

// Only writes text: the stored values stay as they are and none of the dialog's signals is
// emitted, so a receiver may call it while handling requestModelInfo.
void ModelRTSTranformationDialog::setSize(float x, float y, float z)
{
    ui->sizes[0]->setText(DecimalInput::display(x, 3));
    ui->sizes[1]->setText(DecimalInput::display(y, 3));
    ui->sizes[2]->setText(DecimalInput::display(z, 3));
}
