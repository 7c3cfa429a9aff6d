#include "DisclaimerDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

DisclaimerDialog::DisclaimerDialog(QWidget *parent)
    : QDialog(parent)
{
    setupUi();
}

void DisclaimerDialog::setupUi()
{
    setWindowTitle(tr("免责声明"));
    setModal(true);
    setMinimumSize(600, 500);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setStyleSheet(QStringLiteral("QDialog { background-color: #ffffff; }"));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setFrameShape(QFrame::StyledPanel);
    m_scrollArea->setStyleSheet(QStringLiteral("QScrollArea { background-color: #ffffff; }"));
    QPalette white = m_scrollArea->palette();
    white.setColor(QPalette::Window, QColor(0xff, 0xff, 0xff));
    white.setColor(QPalette::Base, QColor(0xff, 0xff, 0xff));
    m_scrollArea->viewport()->setPalette(white);
    m_scrollArea->viewport()->setAutoFillBackground(true);

    auto *content = new QWidget;
    content->setPalette(white);
    content->setAutoFillBackground(true);
    content->setStyleSheet(QStringLiteral("background-color: #ffffff;"));
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(14, 14, 14, 14);
    contentLayout->setSpacing(10);
    auto *body = new QLabel(tr("<p>1</p>"), content);
    body->setTextFormat(Qt::RichText);
    body->setWordWrap(true);
    body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    body->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    body->setStyleSheet(QStringLiteral("background: transparent; color: #333333;"));
    contentLayout->addWidget(body);
    contentLayout->addStretch();
    m_scrollArea->setWidget(content);
    column->addWidget(m_scrollArea);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *refuse = new QPushButton(tr("拒绝"), this);
    refuse->setObjectName(QStringLiteral("refuseButton"));
    refuse->setMinimumSize(120, 36);
    refuse->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #f0f0f0; color: #333333; border: 1px solid #d0d0d0; border-radius: 4px; }"
        "QPushButton:hover { background-color: #e0e0e0; }"));
    auto *agree = new QPushButton(tr("同意"), this);
    agree->setObjectName(QStringLiteral("agreeButton"));
    agree->setMinimumSize(120, 36);
    agree->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #158cc5; color: #ffffff; font-weight: bold; border: none;"
        " border-radius: 4px; }"
        "QPushButton:hover { background-color: #02b5ec; }"
        "QPushButton:pressed { background-color: #106c96; }"));
    agree->setAutoDefault(false);
    // Return refuses: agreeing takes a deliberate click.
    refuse->setDefault(true);
    buttons->addWidget(refuse);
    buttons->addWidget(agree);
    column->addLayout(buttons);

    connect(agree, &QPushButton::clicked, this, [this] { done(1); });
    connect(refuse, &QPushButton::clicked, this, [this] { done(0); });
}

bool DisclaimerDialog::askUser(QWidget *parent)
{
    DisclaimerDialog dialog(parent);
    return dialog.exec() == 1;
}
