/*
 * Measures a title and widens message boxes to fit it through an invisible spacer in their grid
 * layout.
 */
#include "GeneralWidget/TitleRoom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace TitleRoom {

namespace {
constexpr int kFrameButton = 28;
constexpr int kButtonsASide = 3;
} // namespace

int widthFor(const QString &title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    // A title 100 pixels wide needs 100 + 2 * 3 * 28 = 268.
    return QFontMetrics(font).horizontalAdvance(title) + 2 * kButtonsASide * kFrameButton;
}

void keep(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid || box.windowTitle().isEmpty())
        return;
    // The box takes its layout's least width: a spacer across the first row sets it, under the text.
    const QMargins margins = grid->contentsMargins();
    // The layout adds its margins around the spacer, so they are taken off here.
    const int width = widthFor(box.windowTitle()) - margins.left() - margins.right();
    // Shares row 0 with the existing contents and has no height, so only the width is affected.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 0, 1,
                  qMax(1, grid->columnCount()));
}

QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    keep(box);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace TitleRoom
