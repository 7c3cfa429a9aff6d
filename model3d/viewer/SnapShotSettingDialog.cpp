/*
 * Builds the snapshot form in code and turns what the user typed into a file name, a size in whole
 * pixels and a format name. The constructor fills the two format tables, lets setupUi create the
 * widgets, and then lets initUI attach validators and starting values. The getters read the
 * widgets at the moment of the call, so nothing is cached between typing and asking. Format
 * lookups go through both tables, which must agree with the entries of the combo box.
 */
#include "SnapShotSettingDialog.h"

#include "DecimalInput.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <stdexcept>

// Plain holder of widget pointers; the widgets themselves belong to the dialog through Qt
// parenting, so deleting this object leaves them alone.
class Ui_SnapShotSettingDialog
{
public:
    QDialogButtonBox *snapShotSettingBtns;
    QWidget *widget;
    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout, *horizontalLayout_2, *horizontalLayout_3;
    QLabel *label, *label_2, *label_3, *label_4;
    QLineEdit *fileNameLe, *resWidthLe, *resHeightLe;
    QComboBox *fileFormationCmb;

    void setupUi(QDialog *dialog)
    {
        dialog->setObjectName("SnapShotSettingDialog");
        dialog->resize(389, 287);
        snapShotSettingBtns = new QDialogButtonBox(dialog);
        snapShotSettingBtns->setObjectName("snapShotSettingBtns");
        snapShotSettingBtns->setGeometry(QRect(30, 240, 341, 32));
        snapShotSettingBtns->setOrientation(Qt::Horizontal);
        snapShotSettingBtns->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
        widget = new QWidget(dialog);
        widget->setObjectName("widget");
        widget->setGeometry(QRect(60, 90, 211, 83));
        verticalLayout = new QVBoxLayout(widget);
        verticalLayout->setObjectName("verticalLayout");
        verticalLayout->setContentsMargins(0, 0, 0, 0);
        // Attaches each row to the vertical layout at once, so the order of the row calls is the
        // order from top to bottom. Widgets added to the row later still get their place.
        auto row = [&](const char *name) {
            auto *h = new QHBoxLayout();
            h->setObjectName(name);
            verticalLayout->addLayout(h);
            return h;
        };
        auto labelOf = [&](const char *name, QHBoxLayout *h) {
            auto *l = new QLabel(widget);
            l->setObjectName(name);
            h->addWidget(l);
            return l;
        };
        auto editOf = [&](const char *name, QHBoxLayout *h) {
            auto *e = new QLineEdit(widget);
            e->setObjectName(name);
            h->addWidget(e);
            return e;
        };
        // Within a row the order of calls sets the order from left to right: label_4, the
        // multiplication sign, has to be made between the width and height fields.
        horizontalLayout = row("horizontalLayout");
        label = labelOf("label", horizontalLayout);
        fileNameLe = editOf("fileNameLe", horizontalLayout);
        horizontalLayout_2 = row("horizontalLayout_2");
        label_2 = labelOf("label_2", horizontalLayout_2);
        resWidthLe = editOf("resWidthLe", horizontalLayout_2);
        label_4 = labelOf("label_4", horizontalLayout_2);
        resHeightLe = editOf("resHeightLe", horizontalLayout_2);
        horizontalLayout_3 = row("horizontalLayout_3");
        label_3 = labelOf("label_3", horizontalLayout_3);
        fileFormationCmb = new QComboBox(widget);
        fileFormationCmb->setObjectName("fileFormationCmb");
        horizontalLayout_3->addWidget(fileFormationCmb);
        // Has to follow the creation of all four labels, because it writes through their pointers.
        retranslateUi(dialog);
        QObject::connect(snapShotSettingBtns, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
        QObject::connect(snapShotSettingBtns, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    }

    // Touches just the title and labels, so it can be run again after a language change without
    // losing typed values. The context string has to match the one in the translation catalogue.
    void retranslateUi(QDialog *dialog)
    {
        dialog->setWindowTitle(QCoreApplication::translate("SnapShotSettingDialog", "Dialog"));
        label->setText(QCoreApplication::translate("SnapShotSettingDialog", "文件名"));
        label_2->setText(QCoreApplication::translate("SnapShotSettingDialog", "分辨率(宽×高)"));
        label_4->setText(QCoreApplication::translate("SnapShotSettingDialog", " ×"));
        label_3->setText(QCoreApplication::translate("SnapShotSettingDialog", "     保存格式"));
    }
};

namespace {

// Rounds to the nearest whole number before testing, halves going up: "0.4" rounds to 0 and gives
// -1, "0.5" gives 1, "1024.6" gives 1025. The upper limit of 9e18 lies below the largest qint64,
// about 9.22e18, so llround cannot overflow on a large number.
qint64 positiveOrMinusOne(const QString &text)
{
    double value = 0;
    if (!DecimalInput::parse(text, value) || std::round(value) < 1 || value > 9e18)
        return -1;
    return qint64(std::llround(value));
}

} // namespace

SnapShotSettingDialog::SnapShotSettingDialog(QWidget *parent) : QDialog(parent)
{
    formatToName = {{PNG, "PNG"}, {JPG, "JPG"}, {TIFF, "TIFF"}};
    nameToFormat = {{"PNG", PNG}, {"JPG", JPG}, {"JPEG", JPG}, {"TIFF", TIFF}};
    ui = new Ui_SnapShotSettingDialog;
    ui->setupUi(this);
    initUI();
    // The form's fixed geometry clips the labels with larger fonts: grow to what the layout needs.
    const QSize need = ui->widget->sizeHint().expandedTo(ui->widget->size());
    // The width never shrinks below the designed 211. A needed width of 350 makes the dialog 60 +
    // 350 + 18 = 428 wide; at 211 the sum is 289 and the dialog keeps its 389. The dialog's height
    // stays as it is.
    ui->widget->resize(need);
    resize(size().expandedTo(QSize(ui->widget->x() + need.width() + 18, height())));
}

SnapShotSettingDialog::~SnapShotSettingDialog()
{
    delete ui;
}

void SnapShotSettingDialog::initUI()
{
    // Letters, digits and underscore leave no room for a dot or a path separator, so the name
    // carries no extension. An empty field counts as unfinished input, and getFileName would
    // return it as an empty string.
    ui->fileNameLe->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[a-zA-Z0-9_]+$")), this));
    ui->fileNameLe->setText(QStringLiteral("temp"));
    // One validator serves both size fields. A line edit does not take ownership of its validator,
    // so the dialog is passed as parent to free it.
    QValidator *digits = DecimalInput::wholeValidator(0, std::numeric_limits<int>::max(), this);
    ui->resWidthLe->setValidator(digits);
    ui->resHeightLe->setValidator(digits);
    ui->resWidthLe->setText(QStringLiteral("1024"));
    ui->resHeightLe->setText(QStringLiteral("1024"));
    // The visible text, not the lower-case item data, is what getFileFormat reads, so a new entry
    // also needs its text as a key in nameToFormat.
    ui->fileFormationCmb->addItem(QStringLiteral("PNG"), QStringLiteral("png"));
    ui->fileFormationCmb->addItem(QStringLiteral("JPG"), QStringLiteral("jpg"));
    ui->fileFormationCmb->addItem(QStringLiteral("TIFF"), QStringLiteral("tiff"));
    ui->fileFormationCmb->setCurrentIndex(0);
}

QString SnapShotSettingDialog::getFileName() const
{
    return ui->fileNameLe->text();
}

qint64 SnapShotSettingDialog::getResWidth() const
{
    return positiveOrMinusOne(ui->resWidthLe->text());
}

qint64 SnapShotSettingDialog::getResHeight() const
{
    return positiveOrMinusOne(ui->resHeightLe->text());
}

// Goes from text to enum and back, which reduces aliases to one spelling: "JPEG" would map to JPG
// and come back as "JPG". A text without a table entry throws.
QByteArray SnapShotSettingDialog::getFileFormat() const
{
    const auto format = getFormatFromString(ui->fileFormationCmb->currentText().toLatin1());
    if (!format)
        throw std::out_of_range("unordered_map::at: key not found");
    return getStringFromFormat(*format);
}

// The lookup compares exact bytes, so "PNG" is found while "png" yields nullopt.
std::optional<ImageFormat> SnapShotSettingDialog::getFormatFromString(const QByteArray &name) const
{
    const auto it = nameToFormat.constFind(name);
    if (it == nameToFormat.constEnd())
        return std::nullopt;
    return it.value();
}

QByteArray SnapShotSettingDialog::getStringFromFormat(ImageFormat format) const
{
    const auto it = formatToName.constFind(format);
    if (it == formatToName.constEnd())
        throw std::out_of_range("unordered_map::at: key not found");
    return it.value();
}

// A fixed list apart from the tables, to be extended together with them; the alias "JPEG" is
// accepted by the lookup but not listed.
QList<QByteArray> SnapShotSettingDialog::getSupportedFormats() const
{
    return {QByteArrayLiteral("PNG"), QByteArrayLiteral("JPG"), QByteArrayLiteral("TIFF")};
}
