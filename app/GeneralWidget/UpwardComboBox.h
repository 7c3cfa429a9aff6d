#pragma once

#include <QComboBox>

// A combo box whose list opens above it (it sits at the bottom edge of the canvas).
class UpwardComboBox : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    void showPopup() override;

    // Where the list window goes for a combo box whose top-left corner is at topLeft (global).
    static QPoint popupPosition(const QPoint &topLeft, int popupHeight);
};
