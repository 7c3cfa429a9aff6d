#pragma once

#include <QString>

// One row of the pulse-width table: the reduced-power frequency and the maximum frequency, kHz
// texts as the table shows them.
struct PulseFreqData
{
    int index = 0;
    int pulseWidth = 0;
    QString currentFreq;
    QString maxFreq;
};
