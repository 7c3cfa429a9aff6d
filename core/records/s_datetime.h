#pragma once

#include <QString>

// One date/time element of a variable-text rule.
struct s_datetime
{
    QString value; // the format: Qt date-time letters plus "W" (week) and "D" (day of year)
    qint32 type = 0;
    qint32 offsetYear = 0;
    qint32 offsetMon = 0;
    qint32 offsetDay = 0;
    qint32 offsetHour = 0;
    qint32 offsetMin = 0;
    qint32 offsetSec = 0;
    quint32 date = 0; // fixed moment, seconds since 1970-01-01 00:00 UTC
    bool bNow = false;
    bool bSpecial = false;
};
