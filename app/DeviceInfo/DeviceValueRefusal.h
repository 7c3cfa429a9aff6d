#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// Tells the operator in the page that a typed board parameter was not sent: the field, the value
// and the range (DeviceParamCommand::refusal). One box per page, without holding up the page; a
// later refusal replaces its text.
class DeviceValueRefusal
{
    Q_DECLARE_TR_FUNCTIONS(DeviceValueRefusal)

public:
    static constexpr const char *kObjectName = "deviceValueRefusal";

    static QString text(const QString &fault);
    static void show(QWidget *page, const QString &fault);
};
