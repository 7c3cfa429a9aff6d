#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// A message box is as wide as its text: a short one ("Rien à marquer") left a title bar too narrow
// for the title, which the window frame then cut to "Info…ion". These keep a box wide enough for
// its title between the frame's buttons.
namespace TitleRoom {

// Width a window needs for its title: the title in the bold title-bar font, with room for three
// frame buttons on each side (frames that centre the caption keep it clear of both).
int widthFor(const QString &title);
// Widens the box's layout to widthFor(its title); call once its texts and buttons are set.
void keep(QMessageBox &box);
// QMessageBox::information with the room kept.
QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text);

} // namespace TitleRoom
