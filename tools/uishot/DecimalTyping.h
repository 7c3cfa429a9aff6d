#pragma once

#include <QList>
#include <QString>

class QWidget;

// Types "1,5" (the language's decimal separator) and "1.5" into every field and spin box under
// root that takes "1.5", and reads the value back: a field that refuses either point, or reads the
// text as anything but 1.5, is found. A whole-number field (one that takes "30" but not "1.5") is
// typed "30,5" and "30.5" and left: it may refuse the separator or round, but a field that reads
// 305, the digits run together, is found. Each one is put back as it was, with its signals held.
class DecimalTyping
{
public:
    struct Fault
    {
        QString where; // class and object name
        QString typed;
        QString read;  // what the field holds after the typing
    };
    // Nothing when the language writes "." itself.
    static QList<Fault> check(QWidget *root);
};
