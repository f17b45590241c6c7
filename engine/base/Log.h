#pragma once
#include <mutex>
#include <string>
#include <vector>

namespace eng {

// Lines of the debug log. Each World owns one; the current World's buffer receives Log calls,
// so tests read what their own World wrote. Safe to append from the LAN threads.
class LogBuffer {
public:
    void Append(const std::string& line);
    std::vector<std::string> Lines() const;
    bool Contains(const std::string& fragment) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

namespace Log {
// Writes a line to the current sink (if any) and to stderr when echo is on.
void Debug(const std::string& line);
void Warning(const std::string& line);
void Error(const std::string& line);
void SetSink(LogBuffer* sink);
LogBuffer* Sink();
// stderr echo: on in the game, off in tests unless LAWN_LOG_ECHO is set.
void SetEcho(bool echo);
// Whether the echo includes debug lines (warnings and errors are always echoed).
void SetEchoDebug(bool echo);
}  // namespace Log

}  // namespace eng
