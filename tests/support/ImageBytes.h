#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// The file bytes of a picture as Qt writes it in the given format.
inline QByteArray imageBytes(const QImage &image, const char *format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
