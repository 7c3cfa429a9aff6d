#pragma once

#include "GravcoreExport.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

// Ranges of the board's own parameters ("$L101", "$M309", "$FM01" ...), the one home of every
// command that sets one and of the job gate that takes them into a job. Each range is the
// program's own: what a board states may narrow it, never widen it. Keys without a range (bit
// words, commands) are not checked here.
class GRAVCORE_EXPORT DeviceLimits
{
    Q_DECLARE_TR_FUNCTIONS(DeviceLimits)

public:
    struct Range
    {
        double lo = 0;
        double hi = 0;
        bool aboveLo = false; // lo itself is refused
        const char *name = nullptr; // source text in the DeviceLimits context
    };

    static std::optional<Range> of(const QString &key);
    // The field as the operator reads it, with its key: "跳转速度(mm/s)（$L101）".
    static QString fieldName(const QString &key);
    // Empty when the value fits the key's range or the key has none; else the field, the value
    // and the range, as one clause of a refusal.
    static QString fault(const QString &key, double value);
    // The same for a value as it is sent (C-locale number text); a text that is no number faults.
    static QString fault(const QString &key, const QString &value);

    // Axis speeds of the rotary axes and the Z axis: the top of the mark panel and the layer table.
    static constexpr double kMaxAxisSpeed = 10000;
};
