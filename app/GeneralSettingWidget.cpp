#include "GeneralSettingWidget.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

struct GeneralSettingWidget::Form
{
    QLabel *label = nullptr;
    QLineEdit *lineEdit = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    void setupUi(QWidget *window)
    {
        window->setObjectName(QStringLiteral("GeneralSettingWidget"));
        window->resize(348, 133);
        window->setStyleSheet(QStringLiteral(
            "QWidget#GeneralSettingWidget { background-color: #ffffff; }"
            "QLineEdit { border: 1px solid #a0a0a0; border-radius: 3px; padding-left: 10px; }"
            "QPushButton#OKBtn { background-color: #158cc5; color: #ffffff; border: none; border-radius: 3px; }"
            "QPushButton#OKBtn:hover { background-color: #02b5ec; }"
            "QPushButton#CancelBtn { background-color: #ffffff; color: #158cc5; border: 1px solid #158cc5;"
            " border-radius: 3px; }"
            "QPushButton#CancelBtn:hover { background-color: #158cc5; color: #ffffff; }"));
        window->setAttribute(Qt::WA_StyledBackground);
        auto *column = new QVBoxLayout(window);
        auto *inputRow = new QHBoxLayout;
        inputRow->setContentsMargins(6, 0, 0, 0);
        label = new QLabel(QCoreApplication::translate("GeneralSettingWidget", "对象名称："), window);
        label->setObjectName(QStringLiteral("label"));
        label->setFixedSize(91, 41);
        label->setFont(QFont(QStringLiteral("Microsoft YaHei UI"), 12));
        inputRow->addWidget(label);
        lineEdit = new QLineEdit(window);
        lineEdit->setObjectName(QStringLiteral("lineEdit"));
        lineEdit->setFixedSize(221, 41);
        inputRow->addWidget(lineEdit);
        column->addLayout(inputRow);
        auto *buttonRow = new QHBoxLayout;
        OKBtn = new QPushButton(QCoreApplication::translate("GeneralSettingWidget", "确定"), window);
        OKBtn->setObjectName(QStringLiteral("OKBtn"));
        OKBtn->setFixedSize(121, 41);
        buttonRow->addWidget(OKBtn);
        buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        CancelBtn = new QPushButton(QCoreApplication::translate("GeneralSettingWidget", "取消"), window);
        CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
        CancelBtn->setFixedSize(121, 41);
        buttonRow->addWidget(CancelBtn);
        column->addLayout(buttonRow);
        window->setWindowTitle(QStringLiteral("Form"));
        QMetaObject::connectSlotsByName(window);
    }
};

GeneralSettingWidget::GeneralSettingWidget(const QString &title, const QString &labelText, QWidget *parent)
    : QWidget(parent)
    , ui(new Form)
{
    ui->setupUi(this);
    InitWidget();
    setWindowTitle(title);
    ui->label->setText(labelText);
    connect(ui->lineEdit, &QLineEdit::returnPressed, this, &GeneralSettingWidget::on_OKBtn_clicked);
}

GeneralSettingWidget::~GeneralSettingWidget()
{
    delete ui;
}

void GeneralSettingWidget::InitWidget()
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
}

void GeneralSettingWidget::SetPorertyName(const QString &text)
{
    ui->label->setText(text);
}

void GeneralSettingWidget::SetLineEditContent(const QString &text)
{
    ui->lineEdit->setText(text);
    ui->lineEdit->setFocus();
    if (!text.isEmpty())
        ui->lineEdit->selectAll();
}

QLineEdit *GeneralSettingWidget::lineEdit() const
{
    return ui->lineEdit;
}

void GeneralSettingWidget::on_OKBtn_clicked()
{
    // Passed on as typed: the callers decide what an empty or padded name means.
    const QString text = ui->lineEdit->text();
    close();
    emit sendContent(text);
}

void GeneralSettingWidget::on_CancelBtn_clicked()
{
    close();
}
