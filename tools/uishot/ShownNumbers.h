#pragma once

#include "TextInspector.h"

#include <QList>
#include <QString>

class QWidget;

// Finds the numbers a window shows with "." as their decimal point where the language writes
// another one ("4000.000" beside "3500,5" in German). A number is a run of digits with one point
// and digits after it, standing apart from letters, other points and digits: versions ("V1.2",
// "1.2.3") and addresses ("192.168.0.1") are not numbers.
class ShownNumbers
{
public:
    // Nothing when the language writes "." itself.
    static QList<TextInspector::Finding> inspect(QWidget *root);
    // The numbers in text written with the point.
    static QStringList withPoint(const QString &text);
};
