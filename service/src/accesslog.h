#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

// One JSON object per line on standard error: every request, start-up and shut-down.
// Lines from several threads never interleave. Request texts are never logged beyond the path.
//
// Between startWriter() and stopWriter() the lines are handed to a writer thread, so a slow
// standard error (a file on a busy disk) never holds up the requests; a backlog of 4 MiB
// makes the request threads wait rather than lose lines. Otherwise lines are written at once.
class AccessLog
{
public:
    static void startWriter();
    // Writes what is pending and ends the writer thread.
    static void stopWriter();

    static void request(const std::string &method, const std::string &path, int status,
                        std::size_t bytes, double milliseconds);
    static void info(const std::string &event, nlohmann::ordered_json fields = {});
    static void error(const std::string &event, nlohmann::ordered_json fields = {});

    // UTC time as 2025-01-31T12:00:00.000Z.
    static std::string timestamp();

private:
    static void write(const char *level, const std::string &event, nlohmann::ordered_json fields);
    static void emit(const std::string &line);
};
