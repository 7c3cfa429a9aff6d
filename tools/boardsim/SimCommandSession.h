#pragma once

#include <QByteArray>
#include <QObject>

class BoardSimulator;
class SimLink;

// Command channel of one connection: splits lines, passes real-time characters straight on.
class SimCommandSession : public QObject
{
    Q_OBJECT
public:
    SimCommandSession(BoardSimulator *board, SimLink *link);
    SimLink *link() const { return m_link; }
    bool loggedIn() const { return m_loggedIn; }
    void setLoggedIn(bool on) { m_loggedIn = on; }

private:
    void onReceived(const QByteArray &bytes);

    BoardSimulator *m_board;
    SimLink *m_link;
    QByteArray m_line;
    bool m_overlong = false;  // inside a dropped line, up to its line feed
    bool m_loggedIn = false;
};
