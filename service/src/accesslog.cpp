// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accesslog.h"

#include "jsonwriter.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr std::size_t maxLoggedPath = 256;
constexpr std::size_t maxPendingBytes = 4 * 1024 * 1024;
// While lines keep coming the writer gathers them for a moment, so that one wake-up and one
// write serve many requests instead of each request waking it; it goes at once past this much.
constexpr auto gatherTime = std::chrono::milliseconds(20);
constexpr std::size_t gatherBytes = 64 * 1024;

struct Writer
{
    std::mutex mutex;
    std::condition_variable wake; // lines arrived, or stop
    std::condition_variable done; // the writer thread ended
    std::string pending;
    std::uint64_t dropped = 0;
    std::thread thread;
    bool running = false;
    bool stopping = false;
    bool finished = false;
};

Writer &writer()
{
    static Writer w;
    return w;
}

void put(const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

// Writes to standard error in pieces no larger than a pipe writes at once, each after poll()
// said there is room, so a stalled reader cannot block the writer inside write().
void putPolled(const std::string &text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        pollfd fd{STDERR_FILENO, POLLOUT, 0};
        const int ready = ::poll(&fd, 1, 100);
        if (ready < 0 && errno != EINTR)
            return;
        if (ready <= 0)
            continue;
        if (fd.revents & (POLLERR | POLLHUP | POLLNVAL))
            return; // nobody reads: the lines are lost, the service goes on
        const ssize_t n =
            ::write(STDERR_FILENO, text.data() + done, std::min<std::size_t>(text.size() - done, PIPE_BUF));
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR && errno != EAGAIN)
            return;
    }
}

// Numbers of the request line without printf's locale and format parsing, once per request.
template<typename... Format>
void appendNumber(std::string &out, Format... value)
{
    char digits[320]; // the longest double in fixed notation with three decimals
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value...);
    out.append(digits, written.ptr);
}

} // namespace

void AccessLog::startWriter()
{
    Writer &w = writer();
    std::lock_guard<std::mutex> lock(w.mutex);
    if (w.running)
        return;
    std::fflush(stderr);
    w.running = true;
    w.stopping = false;
    w.finished = false;
    w.thread = std::thread([&w] {
        std::unique_lock<std::mutex> lock(w.mutex);
        for (;;) {
            w.wake.wait(lock, [&w] { return w.stopping || !w.pending.empty() || w.dropped; });
            w.wake.wait_for(lock, gatherTime, [&w] { return w.stopping || w.pending.size() >= gatherBytes; });
            if (w.pending.empty() && w.dropped == 0)
                break; // stopping, nothing left
            std::string batch;
            batch.swap(w.pending);
            if (w.dropped) {
                // Caught up: say what the queue could not hold.
                batch += "{\"ts\":\"" + timestamp()
                         + "\",\"level\":\"error\",\"event\":\"log-dropped\",\"lines\":"
                         + std::to_string(w.dropped) + "}\n";
                w.dropped = 0;
            }
            lock.unlock();
            putPolled(batch);
            lock.lock();
        }
        w.finished = true;
        w.done.notify_all();
    });
}

bool AccessLog::stopWriter(std::chrono::milliseconds timeout)
{
    Writer &w = writer();
    std::unique_lock<std::mutex> lock(w.mutex);
    if (!w.running)
        return true;
    w.stopping = true;
    w.wake.notify_all();
    if (!w.done.wait_for(lock, timeout, [&w] { return w.finished; })) {
        w.thread.detach();
        return false;
    }
    lock.unlock();
    w.thread.join();
    lock.lock();
    w.running = false;
    return true;
}

std::string AccessLog::timestamp()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(millis));
    return buffer;
}

void AccessLog::request(const std::string &method, const std::string &path, int status, std::size_t bytes,
                        double milliseconds)
{
    // Once per request: written by hand rather than through a JSON value.
    std::string line;
    line.reserve(192 + path.size());
    line += "{\"ts\":\"";
    line += timestamp();
    line += "\",\"level\":\"info\",\"event\":\"request\",\"method\":";
    JsonWriter::appendString(line, std::string_view(method).substr(0, 16));
    line += ",\"path\":";
    if (path.size() > maxLoggedPath)
        JsonWriter::appendString(line, path.substr(0, maxLoggedPath) + "...");
    else
        JsonWriter::appendString(line, path);
    line += ",\"status\":";
    appendNumber(line, status);
    line += ",\"bytes\":";
    appendNumber(line, bytes);
    if (std::isfinite(milliseconds)) {
        line += ",\"ms\":";
        appendNumber(line, milliseconds, std::chars_format::fixed, 3); // as printf's %.3f
    }
    line += "}\n";
    emit(line);
}

void AccessLog::info(const std::string &event, nlohmann::ordered_json fields)
{
    write("info", event, std::move(fields));
}

void AccessLog::error(const std::string &event, nlohmann::ordered_json fields)
{
    write("error", event, std::move(fields));
}

void AccessLog::write(const char *level, const std::string &event, nlohmann::ordered_json fields)
{
    nlohmann::ordered_json line;
    line["ts"] = timestamp();
    line["level"] = level;
    line["event"] = event;
    if (fields.is_object()) {
        for (auto it = fields.begin(); it != fields.end(); ++it)
            line[it.key()] = it.value();
    }
    // Paths may hold any bytes: invalid UTF-8 is replaced, control characters are escaped.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text.push_back('\n');
    emit(text);
}

void AccessLog::emit(const std::string &line)
{
    Writer &w = writer();
    std::unique_lock<std::mutex> lock(w.mutex);
    if (!w.running || w.finished) {
        put(line); // under the lock: whole lines even without the writer
        return;
    }
    if (w.pending.size() + line.size() > maxPendingBytes) {
        ++w.dropped;
        return;
    }
    const std::size_t before = w.pending.size();
    w.pending += line;
    // Otherwise the writer is awake already, or gathering and takes this line too.
    if (before == 0 || (before < gatherBytes && w.pending.size() >= gatherBytes))
        w.wake.notify_one();
}
