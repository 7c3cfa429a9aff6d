#pragma once

#include <QCoreApplication>
#include <QString>

class ComNetwork;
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
    // Sends the command on the link when each of its values fits its key's range; otherwise tells
    // the page why and sends nothing (the link would drop it unsaid). False when not sent.
    static bool send(QWidget *page, ComNetwork *link, const QByteArray &command);
};
