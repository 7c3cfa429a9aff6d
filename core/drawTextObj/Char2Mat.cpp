/*
 * Finds a character's record in a dot-matrix font, loads its bytes into m_mat and turns the set
 * bits into small squares. The order of calls matters: the font path comes first, since its file
 * name selects the kind even when a device is set, then getMat, then a path method. getCoodMin
 * comes last, as it relies on the dots the path method added.
 */
#include "drawTextObj/Char2Mat.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

// Size 12 takes 16 columns because each row fills two whole bytes, which makes a record 12 * 16 /
// 8 = 24 bytes.
Char2Mat::Char2Mat(int size, QString text)
    : m_size(size), m_rows(size), m_cols(size == 12 ? 16 : size), m_text(std::move(text))
{
}

Char2Mat::Char2Mat(int rows, int columns, QString text)
    : m_size(48), m_rows(rows), m_cols(columns), m_text(std::move(text))
{
}

void Char2Mat::setFontPath(QString path)
{
    m_fontPath = std::move(path);
}

void Char2Mat::read(qint64 offset, int bytes)
{
    if (offset < 0)
        offset = 0;
    m_offset = offset;
    bytes = qMax(0, bytes);
    if (m_device) {
        // A failed seek leaves m_mat empty. The path methods treat bytes past its end as blank, so
        // short reads need no handling here.
        m_mat = m_device->seek(offset) ? m_device->read(bytes) : QByteArray();
        return;
    }
    // Only regular files: a FIFO would block the read.
    if (!QFileInfo(m_fontPath).isFile()) {
        m_mat.clear();
        return;
    }
    QFile file(m_fontPath);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset)) {
        m_mat.clear();
        return;
    }
    m_mat = file.read(bytes);
}

void Char2Mat::getMat()
{
    m_offset = -1;
    // Records are at most 48 x 48 dots in practice; the product stays in range for any int pair.
    const qint64 recordBytes = qint64(m_rows) * m_cols / 8;
    const int bytes = int(qBound<qint64>(0, recordBytes, qint64(1) << 20));
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    const QByteArray encoded = gbk ? gbk->fromUnicode(m_text) : m_text.toLatin1();
    // The kind is named by the file: a folder such as ".../HZK/" must not turn every font into one.
    const QString name = QFileInfo(m_fontPath).fileName();
    if (name.contains(QLatin1String("HZK"))) {
        const int b1 = encoded.size() > 0 ? quint8(encoded.at(0)) : 0;
        const int b2 = encoded.size() > 1 ? quint8(encoded.at(1)) : 0;
        m_singleByte = encoded.size() < 2;
        qint64 glyph = 0;
        if (b1 < 0xA1) {
            glyph = b1 + 155;
        } else if (m_size == 12 || m_size == 16 || m_size == 32) {
            // The index counts 94 characters per lead byte from 0xA1. Bytes B0 A1 give 15 * 94 + 0
            // = 1410, which at size 16 with 32-byte records is offset 45120. The sizes in the next
            // branch count from 0xB0, where the same bytes give 0.
            glyph = qint64(b1 - 0xA1) * 94 + (b2 - 0xA1);
        } else if (m_size == 24 || m_size == 40 || m_size == 48) {
            glyph = qint64(b1 - 0xB0) * 94 + (b2 - 0xA1);
        }
        read(glyph * recordBytes, bytes);
    } else if (name.contains(QLatin1String("ASC"))) {
        // Read as signed, so bytes from 0x80 up become negative and are turned away together with
        // the control characters.
        const int c = encoded.isEmpty() ? 0 : int(static_cast<signed char>(encoded.at(0)));
        if (c < 32)
            return;
        read(qint64(c - 32) * recordBytes, bytes);
    } else {
        m_mat.clear();
    }
}

bool Char2Mat::inked(int n) const
{
    // Bits count from the highest of each byte: n = 10 is byte 1, mask 32.
    const int byte = n / 8;
    return byte < m_mat.size() && (quint8(m_mat.at(byte)) & m_masks[n % 8]);
}

void Char2Mat::addDot(QPainterPath &path, int x, int y)
{
    m_minX = qMin(m_minX, x);
    path.addRect(x, y, 4, 4);
}

QPainterPath Char2Mat::getPath(int xOffset)
{
    QPainterPath path;
    const int R = m_size;
    if (R <= 0)
        return path;
    const int rowBytes = R == 12 ? 2 : R / 8;
    for (int r = 0; r < R; ++r) {
        const int first = R == 12 ? 2 * r : R * r / 8;
        for (int k = 0; k < rowBytes; ++k) {
            const int at = first + k;
            if (at >= m_mat.size())
                continue;
            const int byte = quint8(m_mat.at(at));
            for (int j = 0; j < 8; ++j) {
                if (byte & m_masks[j])
                    addDot(path, (8 * k + j) * m_pitch + xOffset, r * m_pitch);
            }
        }
    }
    return path;
}

QPainterPath Char2Mat::getPathASC(int xOffset)
{
    QPainterPath path;
    // Dimensions come from a file name; no dot-matrix font is anywhere near this.
    if (m_rows > 1024 || m_cols > 1024)
        return path;
    const bool byRows = m_rows == 12 || m_rows == 48;
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_cols; ++j) {
            // Records of 12 or 48 rows are stored row by row, others column by column: with 16
            // rows, row 3 of column 2 is bit 35.
            const int n = byRows ? i * m_cols + j : j * m_rows + i;
            if (inked(n))
                addDot(path, (m_cols + j) * m_pitch + xOffset, i * m_pitch);
        }
    }
    return path;
}

QPainterPath Char2Mat::getPath57Dot(int xOffset)
{
    Q_UNUSED(xOffset);
    return QPainterPath();
}

void Char2Mat::getWidthHeight(int &width, int &height)
{
    // Needs getMat first, which sets m_singleByte. A single-byte character takes a third of the
    // width: 16 columns give 320, cut to 106.
    width = m_pitch * m_cols;
    if (m_singleByte)
        width /= 3;
    height = m_pitch * m_size;
}

int Char2Mat::getCoodMin() const
{
    // m_minX starts at 65535, so the result has a meaning only after a path method has added a
    // dot.
    return m_minX + 40;
}
