/*
 * Shows a frameless, application-modal window that plays a looping image from the resources.
 */
#include "GeneralWidget/WaitForTheLoading.h"

#include <QGridLayout>
#include <QLabel>
#include <QMovie>

WaitForTheLoading::WaitForTheLoading(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WaitForTheLoading"));
    resize(209, 177);
    setWindowTitle(QStringLiteral("Form"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    grid->addWidget(m_label, 0, 0);

    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::SubWindow);
    setAttribute(Qt::WA_TranslucentBackground);
    // Closing destroys the widget, so it must be created with new, and pointers to it are invalid
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // Parented here because setMovie does not make the label its owner.
    m_movie = new QMovie(QStringLiteral(":/res/image/loading.gif"), QByteArray(), this);
    m_label->setMovie(m_movie);
    m_movie->start();
}

void WaitForTheLoading::show()
{
    QWidget::show();
}
