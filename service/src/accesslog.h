#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

// One JSON object per line on standard error: every request, start-up and shut-down.
// Lines from several threads never interleave. Request texts are never logged beyond the path.
class AccessLog
{
public:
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
