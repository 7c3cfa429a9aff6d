#pragma once

class QComboBox;
class QString;

// Widths of combo boxes taken from their own items, font and style, so a chosen item reads whole.
class ComboWidth
{
public:
    // The width the box needs for one text to show whole in its field.
    static int forText(const QComboBox *box, const QString &text);
    // The width the box needs for its widest item.
    static int forItems(const QComboBox *box);
    // Holds the box at least that wide, never narrower than it was (call again when its items change).
    static void fitItems(QComboBox *box);
};
