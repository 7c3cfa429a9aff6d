/*
 * Builds a small message dialog in code: a wrapping, centred text above a centred row of two
 * buttons. The constructor has the form create the widgets with placeholder texts, then fills in
 * the real ones and wires the clicks. The widgets belong to Qt's parent tree, while the form
 * object holding pointers to them belongs to the dialog.
 */
#include "MessageDialog.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace {

const char kConfirmStyle[] =
    "QPushButton{border:0px solid gray;border-radius:3px;background-color:#158cc5;color:#ffffff;}"
    "QPushButton:hover{border:0px solid gray;border-radius:3px;background-color:#02b5ec;color:#ffffff;}"
    "QPushButton:pressed{border:0px solid gray;border-radius:3px;background-color:#106c96;color:#ffffff;}";
const char kCloseStyle[] =
    "QPushButton{background-color:#ffffff;color:black;border:1px solid #158cc5;border-radius:3px;"
    "border-color:#158cc5;}"
    "QPushButton:hover{border:none;border-radius:3px;background-color:#158cc5;color:#ffffff;}"
    "QPushButton:pressed{border:none;border-radius:3px;background-color:#106c96;color:#ffffff;}";

} // namespace

void Ui_MessageDialog::setupUi(QDialog *dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName("MessageDialog");
    dialog->resize(443, 186);
    // With no selector this also reaches the child widgets; the buttons keep their colours because
    // they carry style sheets of their own.
    dialog->setStyleSheet("background-color: rgb(255, 255, 255);");
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName("gridLayout");
    widget = new QWidget(dialog);
    widget->setObjectName("widget");
    widget->setStyleSheet(QString());
    gridLayout_2 = new QGridLayout(widget);
    gridLayout_2->setObjectName("gridLayout_2");
    tipLabel = new QLabel(widget);
    tipLabel->setObjectName("tipLabel");
    tipLabel->setAlignment(Qt::AlignCenter);
    tipLabel->setWordWrap(true);
    gridLayout_2->addWidget(tipLabel, 0, 0);
    gridLayout->addWidget(widget, 0, 0);

    widget_2 = new QWidget(dialog);
    widget_2->setObjectName("widget_2");
    horizontalLayout = new QHBoxLayout(widget_2);
    horizontalLayout->setObjectName("horizontalLayout");
    horizontalLayout->setSpacing(10);
    // Expanding spacers at both ends keep the buttons centred, also when closeBtn is hidden and
    // takes no room in the layout.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    confirmBtn = new QPushButton(widget_2);
    confirmBtn->setObjectName("confirmBtn");
    confirmBtn->setMinimumSize(71, 30);
    confirmBtn->setStyleSheet(kConfirmStyle);
    horizontalLayout->addWidget(confirmBtn);
    closeBtn = new QPushButton(widget_2);
    closeBtn->setObjectName("closeBtn");
    closeBtn->setMinimumSize(71, 30);
    closeBtn->setStyleSheet(kCloseStyle);
    horizontalLayout->addWidget(closeBtn);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addWidget(widget_2, 1, 0);

    retranslateUi(dialog);
}

// Sets placeholders and blanks both buttons, so a call after construction would wipe the message
// and captions.
void Ui_MessageDialog::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("MessageDialog", "Dialog"));
    tipLabel->setText(QCoreApplication::translate("MessageDialog", "TextLabel"));
    confirmBtn->setText(QString());
    closeBtn->setText(QString());
}

MessageDialog::MessageDialog(QWidget *parent, bool showClose, const QString &text)
    : QDialog(parent)
    , ui(new Ui_MessageDialog)
{
    // Must run first: the form's pointers stay null until it creates the widgets.
    ui->setupUi(this);
    setWindowTitle(tr("提示"));
    ui->confirmBtn->setText(tr("确认"));
    ui->closeBtn->setText(tr("取消"));
    ui->closeBtn->setVisible(showClose);
    ui->tipLabel->setText(text);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::close);
    // The signal goes out before closing, so directly connected slots run while the dialog is
    // still open.
    connect(ui->confirmBtn, &QPushButton::clicked, this, [this] {
        emit confirmBtnClicked();
        close();
    });
}

MessageDialog::~MessageDialog()
{
    // Frees only the struct of pointers; the QDialog base destructor deletes the child widgets
    // afterwards.
    delete ui;
}

void MessageDialog::setCloseBtnVisible(bool visible)
{
    ui->closeBtn->setVisible(visible);
}

void MessageDialog::setTipText(QString text)
{
    ui->tipLabel->setText(text);
}
