#pragma once

#include <QString>

class QComboBox;
class QListView;
class QWidget;

// The dialogs' combo-box popup: a list view without eliding, scrolling sideways as needed, styled by
// listStyle, in a frameless, translucent popup window with rounded corners.
QListView *applyListPopupStyle(QComboBox *combo, const QString &listStyle);

// Names every spin box below root that has none ("spinBox_%1", "doubleSpinBox_%1", counting per kind)
// and keeps its "upIcon"/"downIcon" state in step with its value.
void trackSpinBoxArrows(QWidget *root);
