#include "LineReader.h"

#include <QMessageLogger>

#include <algorithm>

#define LINE_LOG QMessageLogger("Device.cpp/LineReader.cpp", __LINE__, Q_FUNC_INFO)

LineReader::LineReader(qsizetype maxLine)
    : m_maxLine(std::max<qsizetype>(maxLine, 2))
{
}

void LineReader::clear()
{
    m_pending.clear();
    m_endsWithCr = false;
    m_discarding = false;
}

void LineReader::keep(const char *data, qsizetype size)
{
    if (m_discarding)
        return;
    if (m_pending.size() + size > m_maxLine) {
        LINE_LOG.warning("[%s]line longer than %lld bytes dropped", "append", static_cast<long long>(m_maxLine));
        m_pending = QByteArray();
        m_discarding = true;
        ++m_dropped;
        return;
    }
    m_pending.append(data, size);
}

QList<QByteArray> LineReader::append(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype pos = 0;
    while (pos < size) {
        qsizetype end = -1;  // just past the "\r\n" that ends the current line
        if (m_endsWithCr && data[pos] == '\n') {
            end = pos + 1;
        } else {
            const qsizetype at = bytes.indexOf("\r\n", pos);
            if (at >= 0)
                end = at + 2;
        }
        if (end < 0) {
            keep(data + pos, size - pos);
            m_endsWithCr = data[size - 1] == '\r';
            break;
        }
        keep(data + pos, end - pos);
        if (m_discarding)
            m_discarding = false;
        else
            lines.append(std::exchange(m_pending, QByteArray()));
        m_endsWithCr = false;
        pos = end;
    }
    return lines;
}
