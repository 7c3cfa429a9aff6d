#pragma once

#include "TextInspector.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QTranslator>

class QCoreApplication;
class QWidget;

// Finds one text shown for different source texts on one panel: two rows that a translation made
// alike (the font and the font kind both "Schriftart") cannot be told apart. It sits over the
// program's translators and notes, for every text they hand out, the contexts and sources asked.
class TwinTexts : public QTranslator
{
public:
    // Installs a recorder over the translators already installed (children of app); none when
    // there are none, as in the source language.
    static TwinTexts *install(QCoreApplication *app);

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    // Texts shown more than once under one panel (the nearest widget of the program's own classes)
    // that its translations made from different sources; items of one combo box likewise.
    QList<TextInspector::Finding> inspect(QWidget *root) const;

    // The sources noted for a shown text, as (context, source) pairs.
    QSet<QPair<QString, QString>> sourcesOf(const QString &shown) const { return m_sources.value(shown); }

private:
    explicit TwinTexts(const QList<QTranslator *> &translators, QObject *parent);

    QList<QTranslator *> m_translators; // in the order the application asks them
    mutable QHash<QString, QSet<QPair<QString, QString>>> m_sources;
};
