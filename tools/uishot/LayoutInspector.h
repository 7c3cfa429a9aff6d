#pragma once

#include "TextInspector.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Finds what a window shows that the operator cannot use as shown: a text or control that another
// widget of the window paints over (a band across a label, a tab bar under a panel's rows), and a
// control visible in a mode of its panel it does not belong to.
class LayoutInspector
{
public:
    // Which controls of a panel each of its modes shows. The panel is found by class name; its
    // controls by object name, among those it owns (not those of a panel inside it).
    struct ModeRule
    {
        QString panelClass;
        std::function<int(QWidget *panel)> mode; // the mode the panel shows now
        QList<QPair<QStringList, QList<int>>> shownIn; // controls, and the modes they belong to
    };

    // The panels of the program whose controls follow their modes.
    static const QList<ModeRule> &programRules();

    static QList<TextInspector::Finding> covered(QWidget *root);
    static QList<TextInspector::Finding> outOfMode(QWidget *root, const QList<ModeRule> &rules);
    // Captioned tool buttons that show their picture alone.
    static QList<TextInspector::Finding> picturesAlone(QWidget *root);
    // Both, with the program's rules.
    static QList<TextInspector::Finding> inspect(QWidget *root);

    // A control named so under the panel and not under a panel of another class inside it.
    static QWidget *ownedChild(QWidget *panel, const QString &name);
};
