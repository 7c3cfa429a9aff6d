#include "SimDataSession.h"

#include "BoardSimulator.h"
#include "SimFrame.h"
#include "SimLink.h"

#include <algorithm>

namespace {

// Room reserved up front for a transfer; the rest grows with the bytes that really arrive, so an
// announced total costs nothing until it is sent.
constexpr qsizetype kMaxReserve = 16 * qsizetype(SimFrame::MaxLength);

bool knownDataType(uint32_t type)
{
    return type == 0 || type == 1 || type == 2 || type == 5 || type == 7;
}

} // namespace

SimDataSession::SimDataSession(BoardSimulator *board, SimLink *link)
    : QObject(link)
    , m_board(board)
    , m_link(link)
{
    connect(link, &SimLink::received, this, &SimDataSession::onReceived);
}

void SimDataSession::answer(const char *text)
{
    m_board->reply(m_link, SimFrame::ack(QByteArray(text)));
}

void SimDataSession::onReceived(const QByteArray &bytes)
{
    // Whole frames usually arrive in one read: they are parsed where they are, not copied first.
    const bool direct = m_buffer.isEmpty();
    if (!direct)
        m_buffer.append(bytes);
    const QByteArray &buffer = direct ? bytes : m_buffer;
    qsizetype pos = 0;
    for (;;) {
        if (!m_active && !m_resyncing && buffer.size() - pos >= 2 && (buffer[pos] == 'R' || buffer[pos] == 'W')) {
            // A short identity command ("RM\r\n", "WS<value>\r\n" ...) between transfers; its end is
            // looked for within the board's 128-byte command buffer only.
            const qsizetype end = QByteArrayView(buffer).sliced(pos, std::min<qsizetype>(buffer.size() - pos, 128))
                                      .indexOf("\r\n");
            if (end < 0 && buffer.size() - pos <= 128)
                break;
            if (end >= 2 && end <= 126) { // two letters at least: "R\r\n" is no command
                m_board->reply(m_link, m_board->identityCommand(buffer.mid(pos, end)));
                pos += end + 2;
                continue;
            }
        }
        SimFrame frame;
        qsizetype consumed = 0;
        const SimFrame::Parse result = SimFrame::parse(buffer, pos, &frame, &consumed);
        if (result == SimFrame::Parse::NeedMore)
            break;
        pos += consumed;
        m_resyncing = result == SimFrame::Parse::Skip;
        if (m_resyncing)
            continue;
        if (frame.type == SimFrame::AckType)
            continue;  // the application's own acknowledgements need no answer
        if (m_board->injectCloseNow()) {
            m_buffer.clear();
            m_link->close();
            return;
        }
        onFrame(frame.total, frame.type, frame.index, frame.checksum, frame.payload);
    }
    if (direct)
        m_buffer = bytes.mid(pos);
    else
        m_buffer.remove(0, pos);
}

void SimDataSession::onFrame(uint32_t total, uint32_t type, uint32_t index, uint32_t checksum,
                             const QByteArray &payload)
{
    m_board->noteFrame(type, index);
    if (SimFrame::byteSum(payload, false) != checksum || m_board->injectChecksumError(index)) {
        answer("ChecksumError\n");
        return;
    }
    if (!knownDataType(type)) {
        answer("TypeError\n");
        return;
    }
    if (m_hasDone && !m_active && index > 0 && type == m_doneType && total == m_doneTotal
        && index == m_doneIndex && checksum == m_doneChecksum) {
        if (!m_board->injectDroppedAck(index))
            answer("Ok\n");
        return;
    }
    if (index == 0) {
        // A first chunk always starts a new transfer; an unfinished one is given up.
        if (total == 0 || payload.size() > qsizetype(total)) {
            m_active = false;
            answer("SizeError\n");
            return;
        }
        m_active = true;
        m_type = type;
        m_total = total;
        m_next = 0;
        m_data.clear();
        m_data = QByteArray();
        m_data.reserve(std::min<qsizetype>(qsizetype(total), kMaxReserve));
    } else if (!m_active) {
        answer("IndexError\n");
        return;
    } else if (type != m_type) {
        m_active = false;
        answer("TypeError\n");
        return;
    } else if (total != m_total) {
        m_active = false;
        answer("SizeError\n");
        return;
    } else if (index + 1 == m_next && checksum == m_lastChecksum) {
        // The same chunk again: its acknowledgement was lost.
        if (!m_board->injectDroppedAck(index))
            answer("Ok\n");
        return;
    } else if (index != m_next) {
        m_active = false;
        answer("IndexError\n");
        return;
    }
    if (m_data.size() + payload.size() > qsizetype(m_total)) {
        m_active = false;
        answer("SizeError\n");
        return;
    }
    m_next = index + 1;
    m_lastChecksum = checksum;
    const bool complete = m_data.size() + payload.size() == qsizetype(m_total);
    // The chunk is checked: it is acknowledged before it is stored, so that the sender's next
    // chunk is on its way while this one is copied.
    if (!m_board->injectDroppedAck(index))
        answer("Ok\n");
    // Grown by doubling beyond the room reserved at the start: appending chunk by chunk to the
    // exact size made every chunk cost far more than its copy.
    if (m_data.capacity() < m_data.size() + payload.size())
        m_data.reserve(std::min<qsizetype>(qsizetype(m_total), 2 * (m_data.size() + payload.size())));
    m_data.append(payload);
    if (complete) {
        m_active = false;
        m_hasDone = true;
        m_doneType = type;
        m_doneTotal = total;
        m_doneIndex = index;
        m_doneChecksum = checksum;
        m_board->completeTransfer(type, std::exchange(m_data, QByteArray()));
    }
}
