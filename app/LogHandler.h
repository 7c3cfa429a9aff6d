#pragma once

class LogHandlerPrivate;

// Routes Qt's messages of the whole process into one log file per day under the
// application-local data folder ("logs"), and echoes them to standard output.
class LogHandler
{
public:
    static LogHandler &Get();

    void installMessageHandler();
    void uninstallMessageHandler();

private:
    LogHandler() = default;
    LogHandler(const LogHandler &) = delete;
    LogHandler &operator=(const LogHandler &) = delete;

    LogHandlerPrivate *d = nullptr;
};
