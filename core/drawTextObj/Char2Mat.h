#pragma once

#include <QByteArray>
#include <QPainterPath>
#include <QString>

class QIODevice;

// Reads one character's glyph record from a dot-matrix font ("HZK", "ASC" or "57DOT" in the
// path) and returns its inked dots as 4 x 4 squares on a 20-unit pitch.
class Char2Mat
{
public:
    // HZK reader of size x size dots (12 is stored in 16-dot rows).
    Char2Mat(int size, QString text);
    // ASC (rows, columns) and 57DOT (7, 5) reader.
    Char2Mat(int rows, int columns, QString text);

    void setFontPath(QString path);
    // Reads from an already open font file instead of opening the path (one open per layout).
    void setFontDevice(QIODevice *device) { m_device = device; }
    void getMat();
    QPainterPath getPath(int xOffset);
    QPainterPath getPathASC(int xOffset);
    QPainterPath getPath57Dot(int xOffset);
    void getWidthHeight(int &width, int &height);
    int getCoodMin() const;

    // Offset of the glyph record read by the last getMat, or -1 when nothing was read.
    qint64 lastOffset() const { return m_offset; }
    bool singleByte() const { return m_singleByte; }
    const QByteArray &mat() const { return m_mat; }

private:
    void read(qint64 offset, int bytes);
    bool inked(int n) const;
    void addDot(QPainterPath &path, int x, int y);

    int m_size;
    int m_rows;
    int m_cols;
    int m_bitsPerByte = 8;
    QString m_text;
    QByteArray m_mat;
    int m_masks[8] = {128, 64, 32, 16, 8, 4, 2, 1};
    QString m_fontPath;
    bool m_singleByte = false;
    int m_pitch = 20;
    int m_minX = 65535;
    QIODevice *m_device = nullptr;
    qint64 m_offset = -1;
};
