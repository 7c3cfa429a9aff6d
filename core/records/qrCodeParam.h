#pragma once

#include "records/s_textAdditional.h"
#include "records/s_textRule.h"

#include <QString>

// A 2-D code shape's parameters. type: 0 QR code, 1 Data Matrix, 2 Micro QR code. For Data Matrix
// version selects the size (1 automatic square) and level 1 means GS1 data, like bGS1.
struct qrCodeParam
{
    QString text = QStringLiteral("hello");
    qint32 type = 0;
    qint32 version = 1;
    qint32 level = 0;
    double width = 0;
    double height = 0;
    double bothWhite = 0;
    double LRWidth = 40;
    double TBWidth = 40;
    bool bGS1 = false;
    QString header;
    bool reverse = false;
    s_textRule textRule;
    s_textAdditional textParam;
};
