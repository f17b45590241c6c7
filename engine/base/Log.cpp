/*
 * Sends each log line to an optional in-memory sink and, when echo is on, to stderr. The sink
 * pointer and echo flags are atomics and LogBuffer guards its lines with a mutex, so several
 * threads may log at once. The sink is not owned here: its buffer must stay alive until SetSink
 * has replaced it and no thread is still writing to it.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace eng {

void LogBuffer::Append(const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back(line);
}

std::vector<std::string> LogBuffer::Lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

bool LogBuffer::Contains(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

void LogBuffer::Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}

namespace {
std::atomic<LogBuffer*> g_sink{nullptr};
// Only the variable's presence counts, so a value of 0 also turns echo on; SetEcho can change it
// later.
std::atomic<bool> g_echo{std::getenv("LAWN_LOG_ECHO") != nullptr};
std::atomic<bool> g_echoDebug{true};

void Write(const char* level, const std::string& line) {
    if (LogBuffer* sink = g_sink.load()) sink->Append(line);
    if (g_echo.load()) std::fprintf(stderr, "[%s] %s\n", level, line.c_str());
}
}  // namespace

namespace Log {
void Debug(const std::string& line) {
    // The debug echo switch affects stderr only; a sink gets debug lines either way.
    if (LogBuffer* sink = g_sink.load()) sink->Append(line);
    if (g_echo.load() && g_echoDebug.load()) std::fprintf(stderr, "[debug] %s\n", line.c_str());
}
void Warning(const std::string& line) { Write("warn", line); }
void Error(const std::string& line) { Write("error", line); }
void SetSink(LogBuffer* sink) { g_sink.store(sink); }
LogBuffer* Sink() { return g_sink.load(); }
void SetEcho(bool echo) { g_echo.store(echo); }
void SetEchoDebug(bool echo) { g_echoDebug.store(echo); }
}  // namespace Log

}  // namespace eng
