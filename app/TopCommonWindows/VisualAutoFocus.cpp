/*
 * Shows images side by side in a modal dialog, one captioned column per added image. Columns pile
 * up in a single row until they are cleared, so a fresh set needs a clear first. The two label
 * lists only mirror widgets that the dialog owns.
 */
#include "TopCommonWindows/VisualAutoFocus.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

VisualAutoFocus::VisualAutoFocus(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("红点检测调试窗口"));
    setMinimumSize(800, 600);
    auto *layout = new QVBoxLayout(this);
    m_row = new QHBoxLayout;
    layout->addLayout(m_row);
    auto *close = new QPushButton(tr("关闭"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close);
}

void VisualAutoFocus::addDebugImage(const QImage &image, const QString &title)
{
    auto *column = new QVBoxLayout;
    auto *caption = new QLabel(title, this);
    caption->setAlignment(Qt::AlignCenter);
    caption->setStyleSheet(QStringLiteral("font-weight: bold; margin: 5px;"));
    auto *picture = new QLabel(this);
    // Fits the picture into 300 by 300 with its proportions kept: 1200x600 becomes 300x150, and a
    // smaller image is enlarged.
    picture->setPixmap(QPixmap::fromImage(image.scaled(300, 300, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    picture->setAlignment(Qt::AlignCenter);
    picture->setFrameShape(QFrame::Box);
    picture->setStyleSheet(QStringLiteral("border: 1px solid gray; margin: 5px;"));
    column->addWidget(caption);
    column->addWidget(picture);
    m_row->addLayout(column);
    m_titles.append(caption);
    m_images.append(picture);
}

void VisualAutoFocus::clearWindows()
{
    while (QLayoutItem *item = m_row->takeAt(0)) {
        if (QLayout *column = item->layout()) {
            while (QLayoutItem *inner = column->takeAt(0)) {
                delete inner->widget();
                delete inner;
            }
        }
        // For a column, item is the nested layout itself, so this frees it. Its labels are deleted
        // separately because a layout does not own its widgets.
        delete item;
    }
    // The labels are gone by now, so these pointers would dangle.
    m_titles.clear();
    m_images.clear();
}

void VisualAutoFocus::showDebugImages()
{
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    exec();
}
