/*
 * Builds a small application-modal box with a text and one or two buttons, and reports the button
 * pressed as the dialog's result code. The constructor creates the widgets, arranges the buttons
 * by type and loads the icon; a caller then sets the text and, if wanted, the alternative title
 * and font. Each time the box is shown the text is measured again to choose the label's width, so
 * text and font should be in place by then. The button slots end the dialog with 1 or 2.
 */
#include "MessageboxDialog.h"

#include <algorithm>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

// Holds plain pointers only: the widgets are children of the dialog, which deletes them, so
// deleting this struct frees no widget.
struct MessageboxDialog::Form
{
    QLabel *IconLabel = nullptr;
    QLabel *TipLabel = nullptr;
    QPushButton *ConfirmBtn = nullptr;
    QPushButton *CloseBtn = nullptr;

    void setupUi(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("MessageboxDialog"));
        dialog->resize(251, 184);
        auto *column = new QVBoxLayout(dialog);
        column->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
        auto *tipRow = new QHBoxLayout;
        tipRow->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        IconLabel = new QLabel(dialog);
        IconLabel->setObjectName(QStringLiteral("IconLabel"));
        IconLabel->setFixedSize(64, 64);
        tipRow->addWidget(IconLabel);
        TipLabel = new QLabel(dialog);
        TipLabel->setObjectName(QStringLiteral("TipLabel"));
        TipLabel->setMinimumSize(50, 30);
        TipLabel->setWordWrap(true);
        TipLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        tipRow->addWidget(TipLabel);
        tipRow->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        column->addLayout(tipRow);
        column->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
        auto *buttonRow = new QHBoxLayout;
        buttonRow->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        ConfirmBtn = new QPushButton(QStringLiteral("是"), dialog);
        ConfirmBtn->setObjectName(QStringLiteral("ConfirmBtn"));
        ConfirmBtn->setMinimumSize(50, 30);
        buttonRow->addWidget(ConfirmBtn);
        buttonRow->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        CloseBtn = new QPushButton(QStringLiteral("否"), dialog);
        CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
        CloseBtn->setMinimumSize(50, 30);
        buttonRow->addWidget(CloseBtn);
        column->addLayout(buttonRow);
        dialog->setWindowTitle(QStringLiteral("Dialog"));
        // Connects the on_..._clicked slots by the object names of the buttons, so it must run
        // after both are created and named; renaming a button without its slot loses the
        // connection.
        QMetaObject::connectSlotsByName(dialog);
    }
};

MessageboxDialog::MessageboxDialog(QWidget *parent, MSG_TYPE type, MSG_TIP_TYPE tipType)
    : QDialog(parent)
    , ui(new Form)
    , m_type(type)
    , m_tipType(tipType)
{
    ui->setupUi(this);
    setWindowModality(Qt::ApplicationModal);
    // Close button only; kept a dialog window so that a box given a parent is not embedded in it.
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    // The same product name in every language.
    setWindowTitle(QStringLiteral("Brivane"));
    if (m_type == MSG_CONFIRM_CANCEL) {
        ui->ConfirmBtn->setText(tr("确定"));
        ui->CloseBtn->setText(tr("取消"));
    } else {
        // With one button the result 2 can no longer occur; closing by the title bar or Escape
        // still gives 0.
        ui->CloseBtn->hide();
        ui->ConfirmBtn->setText(tr("确定"));
    }
    setIcon();
    // Text and buttons only: the icon is loaded for callers that show it themselves.
    ui->IconLabel->hide();
}

MessageboxDialog::~MessageboxDialog()
{
    delete ui;
}

void MessageboxDialog::setIcon()
{
    QString path;
    switch (m_tipType) {
    case MSG_TIP_SUCCESS: path = QStringLiteral(":/Message/成功.png"); break;
    case MSG_TIP_FAILURE: path = QStringLiteral(":/Message/失败.png"); break;
    case MSG_TIP_WARNING: path = QStringLiteral(":/Message/警告.png"); break;
    case MSG_TIP_INFO: path = QStringLiteral(":/Message/提示.png"); break;
    default: break;
    }
    const QPixmap icon(path);
    // A null pixmap, from an unknown type or an image that fails to load, is set unscaled and
    // leaves the label blank. Other images keep their proportions within 50 by 50: 100 by 60
    // becomes 50 by 30.
    ui->IconLabel->setPixmap(icon.isNull() ? icon
                                           : icon.scaled(50, 50, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void MessageboxDialog::setTips(const QString &text)
{
    ui->TipLabel->setText(text);
}

void MessageboxDialog::showEvent(QShowEvent *event)
{
    // The question on one line where a box up to 480 wide holds it, on more lines beyond; measured
    // now, with the font the box is shown in.
    QLabel *tip = ui->TipLabel;
    // A style sheet may change the font, so it is applied before measuring.
    tip->ensurePolished();
    const int line = tip->fontMetrics().horizontalAdvance(tip->text()) + 2 * tip->margin() + 2;
    // With margin 0, a text of 300 pixels asks for 302, one of 20 is raised to 50, and one of 900
    // stops at 480 and wraps.
    tip->setMinimumWidth(std::clamp(line, 50, 480));
    QDialog::showEvent(event);
}

void MessageboxDialog::InitTitleWidget()
{
    setWindowTitle(tr("提示"));
    QFont font(QStringLiteral("Microsoft YaHei"), 12);
    font.setWeight(QFont::DemiBold); // weight 65 on the old 0..99 scale
    ui->TipLabel->setFont(font);
}

void MessageboxDialog::on_ConfirmBtn_clicked()
{
    // done() stores the result and hides the box, so the close() after it finds a hidden dialog
    // and does not reject it, which would replace the 1 by 0.
    done(1);
    close();
}

void MessageboxDialog::on_CloseBtn_clicked()
{
    done(2);
    close();
}
