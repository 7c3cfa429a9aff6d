#pragma once

#include <QList>
#include <QSet>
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
        enum Kind {
            Clipped,
            Cjk,
            Misplaced,
            Decimal,   // see DecimalTyping
            Covered,   // painted over by another widget of the window (LayoutInspector)
            OutOfMode, // shown in a mode it does not belong to (LayoutInspector)
            Twin,      // one text for different sources on one panel (TwinTexts)
            Point,     // a number with "." where the language writes another point (ShownNumbers)
        };
        Kind kind = Clipped;
        QString where; // class and object name
        QString text;
        int need = 0;  // pixels the text needs (Clipped)
        int room = 0;  // pixels it has (Clipped)
        QString describe() const;
    };

    // Which shown texts count as Chinese left untranslated: none (in Chinese), every text holding
    // ideographs or kana (the Latin-script languages), or in Japanese, which writes kanji too, a
    // text without kana holding a run of ideographs that no Japanese translation holds as a run.
    struct Leftovers
    {
        enum Mode { None, AnyCjk, Japanese };
        Mode mode = None;
        QSet<QString> words; // Japanese mode: the ideograph runs of every finished translation
        // The finished translations of the .ts files given; false if none could be read.
        bool readTranslations(const QStringList &tsFiles);
        // The translations of a compiled catalog (Qt's own texts); false if it cannot be read.
        bool readCatalog(const QString &qmFile);
        void addWords(const QString &translation);
        bool isLeftover(const QString &text) const;
    };

    // The visible widgets under root that belong to its window (or are it).
    static QList<QWidget *> shownWidgets(QWidget *root);
    // The texts one widget shows, what is typed in it included.
    static QStringList shownTextsOf(QWidget *w);
    // Every text shown by the visible widgets under root, one "Class name: text" line each.
    static QStringList texts(QWidget *root);
    // Clipped texts under root; every shown text that leftovers counts as untranslated (Cjk); and
    // a window with a parent window that does not stand centred on it, or any window past its
    // screen's edge (Misplaced).
    static QList<Finding> inspect(QWidget *root, const Leftovers &leftovers);
    // A widget as the findings name it: class, then "#" and the object name (or its parent's).
    static QString placeOf(const QWidget *w);
    static bool hasCjk(const QString &text);
    static bool hasKana(const QString &text);
};
