#include "SimCommandSession.h"

#include "BoardSimulator.h"
#include "SimLink.h"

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
        if (m_line.isEmpty() && (c == '!' || c == '~' || c == '\x18')) {
            m_board->realtime(c);
            continue;
        }
        if (c != '\n') {
            m_line.append(c);
            continue;
        }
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
