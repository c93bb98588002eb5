// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

// One JSON object per line on standard error: every request, start-up and shut-down.
// Lines from several threads never interleave. Request texts are never logged beyond the path.
//
// Between startWriter() and stopWriter() the lines are handed to a writer thread through a
// bounded queue (4 MiB), so a slow or stalled standard error never holds up the service: when
// the queue is full, lines are dropped and counted, and a "log-dropped" line says how many
// once the writer catches up. Otherwise lines are written at once.
class AccessLog
{
public:
    static void startWriter();
    // Writes what is pending and ends the writer thread; false when standard error took
    // longer than timeout (the writer is then left behind, still blocked).
    static bool stopWriter(std::chrono::milliseconds timeout = std::chrono::seconds(5));

    static void request(const std::string &method, const std::string &path, int status, std::size_t bytes,
                        double milliseconds);
    static void info(const std::string &event, nlohmann::ordered_json fields = {});
    static void error(const std::string &event, nlohmann::ordered_json fields = {});

    // UTC time as 2025-01-31T12:00:00.000Z.
    static std::string timestamp();

private:
    static void write(const char *level, const std::string &event, nlohmann::ordered_json fields);
    static void emit(const std::string &line);
};
