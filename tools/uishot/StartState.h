#pragma once

#include "CommonApi.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QRect>
#include <QVariant>

class QGraphicsItem;
class QWidget;
class StelvinWidget;

// Puts the process back as a fresh start left it, between two windows checked in it: the windows
// a page opened are hidden, the shapes it added removed (and their rows in the object list), the
// device records restored.
class StartState
{
public:
    explicit StartState(StelvinWidget &w);
    ~StartState();
    StartState(const StartState &) = delete;
    StartState &operator=(const StartState &) = delete;

    void restore();

private:
    StelvinWidget &window;
    QMap<QString, QVariant> param, status;
    dev_info info;
    int tab = 0;
    int method = 0;
    QRect geometry;
    QList<QWidget *> shown;
    QList<QGraphicsItem *> added;
    QMetaObject::Connection link;
};
