/*
 * Sets up a non-native colour dialog with its own button texts and turns each accepted colour into
 * a vector of red, green and blue from 0 to 1.
 */
#include "ModelColorPalette.h"

#include <QPushButton>

ModelColorPalette::ModelColorPalette(QWidget *parent) : QColorDialog(parent)
{
    initUI();
}

ModelColorPalette::~ModelColorPalette() = default;

void ModelColorPalette::initUI()
{
    setWindowTitle(tr("模型调色板"));
    // The platform dialog has no buttons of ours to rename.
    setOption(QColorDialog::DontUseNativeDialog, true);
    for (QPushButton *button : findChildren<QPushButton *>()) {
        const QString text = button->text().toLower();
        if (text.contains(QLatin1String("ok")))
            button->setText(tr("选择"));
        else if (text.contains(QLatin1String("cancel")))
            button->setText(tr("关闭"));
    }
    connect(this, &QColorDialog::colorSelected, this, [this](const QColor &color) {
        emit colorConfirmed(QVector3D(float(color.redF()), float(color.greenF()), float(color.blueF())));
    });
    connect(this, &QDialog::rejected, this, &QWidget::hide);
}

void ModelColorPalette::openColorDialog()
{
    show();
}

// QColorDialog::accept is not called, so nothing here closes the dialog; colorSelected reaches the
// lambda connected in initUI, which emits colorConfirmed.
void ModelColorPalette::accept()
{
    emit colorSelected(currentColor());
}
