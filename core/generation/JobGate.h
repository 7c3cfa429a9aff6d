#pragma once

#include "GravcoreExport.h"
#include "generation/DeviceParamSnapshot.h"
#include "generation/ShapeSnapshot.h"
#include "records/s_genDataParam.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// The check every mark job passes before it may leave, whoever set its values (a project file, a
// table, a panel, the facade): each value that reaches the board lies within what the board takes
// (records/MarkLimits.h). A refusal is a user text that names the shape by its place in the job,
// its kind and position, and the field.
class JobGate
{
    Q_DECLARE_TR_FUNCTIONS(JobGate)

public:
    // Every value of the printed shapes and of the board's own parameters that cannot be sent in
    // this generator mode (0 flat, 1 to 3 the rotary kinds); empty when every value fits. The
    // first shape refused is named with all its faults, the others counted.
    static QString shapeRefusal(const QList<ShapeSnapshot> &shapes, int mode, const DeviceParamSnapshot &device);
    // The pointer frame of a job (project true: the frame sent ahead of the job, refused with it)
    // or of a preview: the guide light's own values from the board, and the shapes' when project.
    static QString previewRefusal(const QList<ShapeSnapshot> &shapes, int mode, const DeviceParamSnapshot &device,
                                  bool project);
    // The laser values of a program made outside the generator (a correction page's test figure):
    // speed, frequency, pulse width and, when not negative, the time the light is held; each one
    // past a job's bound for its field is named; empty when all fit.
    GRAVCORE_EXPORT static QString patternRefusal(double speed, double freq, double pulse, double holdMs);
    // The request's own values that go into the job head (plate count, diameter).
    static QString requestRefusal(const s_genDataParam &param);
    // A job sent the given number of times by the device link.
    static QString passRefusal(qint64 passes);
    // A shape whose words would make the job larger than one transfer to the board can be.
    static QString sizeRefusal(qsizetype shapeIndex, const ShapeSnapshot &shape, qint64 words);
    static constexpr qint64 kMaxJobWords = (qint64(0xFFFFFFFF) - 10240) / 8; // less the job head

    // The board's field scale of a mark job's speed words ("$CF07"; 1 when unset or 0). Each speed
    // word is the speed times this scale, and passes its bound as encoded.
    static double speedScale(const DeviceParamSnapshot &device);
    // The field's speed v, within 0 < v <= hi as typed, whose word at this scale is not (empty when
    // it is, or when v itself is out: that is named by its own check).
    static QString encodedSpeedFault(const QString &field, double v, double scale, double hi);

    // Z-axis pulses between the board's lowest and highest coordinate ("$M210", "$M211",
    // millimetres) at "$M207" pulses per "$M201" millimetres of lead; 0 when the board does not say.
    static double zTravelPulses(const DeviceParamSnapshot &device);
    // The Z steps of a layered bitmap of `steps` layer changes, `times` passes each; empty when
    // they can be run. The board takes a step as 31 bits of distance with bit 31 for its
    // direction, so a negative step or a return past 31 bits would be another move.
    static QString layerZRefusal(int stepDeep, int steps, int times, double travel);

    // The shape as a refusal names it: its place in the job (none when index is negative), kind
    // and position.
    static QString shapeName(qsizetype index, const ShapeSnapshot &shape);
};
