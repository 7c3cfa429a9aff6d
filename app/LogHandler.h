#pragma once

class LogHandlerPrivate;

// Routes Qt's messages of the whole process into one log file per day under the
// application-local data folder ("logs"); echoes them to standard output only when asked.
class LogHandler
{
public:
    static LogHandler &Get();

    void installMessageHandler();
    void uninstallMessageHandler();
    // Off by default: standard output belongs to the program, not to its log.
    void setEchoToStdout(bool on);
    bool echoToStdout() const;

private:
    LogHandler() = default;
    LogHandler(const LogHandler &) = delete;
    LogHandler &operator=(const LogHandler &) = delete;

    LogHandlerPrivate *d = nullptr;
};
