#include "SimCommandSession.h"

#include "BoardSimulator.h"
#include "SimLink.h"

#include <QDebug>

namespace {

// A command line longer than this is dropped up to its line feed.
constexpr qsizetype kMaxLine = 64 * 1024;

} // namespace

SimCommandSession::SimCommandSession(BoardSimulator *board, SimLink *link)
    : QObject(link)
    , m_board(board)
    , m_link(link)
{
    connect(link, &SimLink::received, this, &SimCommandSession::onReceived);
}

void SimCommandSession::onReceived(const QByteArray &bytes)
{
    for (char c : bytes) {
        if (m_line.isEmpty() && !m_overlong && (c == '!' || c == '~' || c == '\x18')) {
            m_board->realtime(c);
            continue;
        }
        if (c != '\n') {
            if (m_overlong)
                continue;
            if (m_line.size() >= kMaxLine) {
                qWarning() << "boardsim: command line longer than" << kMaxLine << "bytes dropped";
                m_line = QByteArray();
                m_overlong = true;
                continue;
            }
            m_line.append(c);
            continue;
        }
        if (std::exchange(m_overlong, false))
            continue;
        QByteArray line = std::exchange(m_line, QByteArray());
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QByteArray answer = m_board->command(this, line);
        if (!answer.isEmpty())
            m_board->reply(m_link, answer);
    }
}
