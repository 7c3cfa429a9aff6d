#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Reads the texts a window shows and finds those it cannot show whole: a label, button, check box,
// tab, header section, group title or numeric field whose text is wider (or taller) than its room,
// the room being what the widget's style leaves for text, cut further by the ancestors' edges.
class TextInspector
{
public:
    struct Finding
    {
        enum Kind { Clipped, Cjk, Misplaced };
        Kind kind = Clipped;
        QString where; // class and object name
        QString text;
        int need = 0;  // pixels the text needs (Clipped)
        int room = 0;  // pixels it has (Clipped)
        QString describe() const;
    };

    // Every text shown by the visible widgets under root, one "Class name: text" line each.
    static QStringList texts(QWidget *root);
    // Clipped texts under root; with cjk set, also every shown text holding Chinese characters; and
    // a window with a parent window that does not stand centred on it (Misplaced).
    static QList<Finding> inspect(QWidget *root, bool cjk);
    static bool hasCjk(const QString &text);
};
