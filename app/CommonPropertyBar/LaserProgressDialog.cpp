#include "CommonPropertyBar/LaserProgressDialog.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

LaserProgressDialog::LaserProgressDialog(QWidget *parent)
    : QDialog(parent)
{
    setFixedSize(300, 80);
    setModal(true);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral(
        "QDialog { background-color: white; }"
        "QProgressBar { border: 2px solid grey; border-radius: 5px; text-align: center; color: #ff0000; }"
        "QProgressBar::chunk { background-color: #05B8CC; width: 20px; margin: 0.5px; }"));

    m_messageLabel = new QLabel(tr("正在处理中..."), this);
    QFont font = m_messageLabel->font();
    font.setBold(true);
    font.setItalic(true);
    m_messageLabel->setFont(font);
    m_messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_cancelBtn = new QPushButton(tr("取消"), this);
    m_cancelBtn->setObjectName(QStringLiteral("ProgressCancelBtn"));
    m_cancelBtn->setMinimumHeight(25);
    m_cancelBtn->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: white; color: black; border: 1px solid #158cc5; border-radius: 3px; }"
        "QPushButton:hover { border: none; background-color: #158cc5; color: white; }"
        "QPushButton:pressed { border: none; background-color: #106c96; color: white; }"
        "QPushButton:disabled { border: 1px solid #c0c0c0; background-color: white; color: #a0a0a0; }"));

    m_progressBar = new QProgressBar(this);
    m_progressBar->setRange(0, 0);
    m_percentLabel = new QLabel(QStringLiteral("0%"), this);
    m_percentLabel->setObjectName(QStringLiteral("ProgressPercentLabel"));

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(m_messageLabel, 4);
    top->addWidget(m_cancelBtn, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_progressBar);
    bottom->addWidget(m_percentLabel);
    layout->addLayout(top);
    layout->addLayout(bottom);

    connect(m_cancelBtn, &QPushButton::clicked, this, &LaserProgressDialog::cancelRequested);
    installEventFilter(this);
}

void LaserProgressDialog::showDialog(const QString &title, bool cancelVisible)
{
    setWindowTitle(title);
    m_cancelBtn->setVisible(cancelVisible);
    show();
    raise();
}

void LaserProgressDialog::hideDialog()
{
    hide();
    m_percentLabel->setText(QStringLiteral("0%"));
}

void LaserProgressDialog::setProgressTitle(const QString &title)
{
    setWindowTitle(title);
}

void LaserProgressDialog::setMessage(const QString &text)
{
    m_messageLabel->setText(text);
    // Wider than the usual 300 pixels where a language's text needs it, about the same centre.
    layout()->activate();
    const int before = width();
    setFixedWidth(std::max(300, layout()->minimumSize().width()));
    if (isVisible() && width() != before)
        move(x() - (width() - before) / 2, y());
}

void LaserProgressDialog::setProgressText(const QString &text)
{
    m_percentLabel->setText(text);
}

void LaserProgressDialog::setPercent(int percent)
{
    percent = std::clamp(percent, 0, 100);
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(percent);
    m_progressBar->setTextVisible(false); // the percentage stands beside it
    m_percentLabel->setText(QString::number(percent) + QLatin1Char('%'));
}

void LaserProgressDialog::setCancelButtonVisible(bool visible)
{
    m_cancelBtn->setVisible(visible);
}

QString LaserProgressDialog::progressText() const
{
    return m_percentLabel->text();
}

bool LaserProgressDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Close) {
        event->ignore();
        emit cancelRequested();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void LaserProgressDialog::reject()
{
    // Escape asks as a close request does; the window stays until its owner hides it.
    emit cancelRequested();
}
