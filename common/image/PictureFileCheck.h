#pragma once

#include <QCoreApplication>
#include <QString>

class QByteArray;
class QIODevice;

// Looks at a picture's container before a decoder does: a PNG chunk that runs past the end of the
// file, or an ancillary chunk (text, profile) that is or inflates to more than any picture carries,
// makes the decoders allocate and read for a minute. Every PNG in the file is looked at, the file
// itself or one a container (icon, cursor) embeds; other formats pass.
class PictureFileCheck
{
    Q_DECLARE_TR_FUNCTIONS(PictureFileCheck)

public:
    // Largest ancillary chunk, packed or inflated, that a picture may carry.
    static constexpr qint64 kMaxAncillaryBytes = 16ll << 20;

    // Empty when the decoders may have the bytes; otherwise why not, for the operator.
    static QString problem(QIODevice *device); // from the device's position, which is kept
    static QString problem(const QString &path);
    static QString problem(const QByteArray &bytes);
};
