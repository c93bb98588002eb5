// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// The command line of quarvel-service.
class ServiceOptions
{
public:
    std::string bind = "127.0.0.1";
    int port = 8750;      // 0: the system picks a free port
    std::string portFile; // where to write the port once listening
    std::string dataDir;  // default: "data" beside the executable, else the source tree's
    std::string hitsFile; // default: hits.db in the data folder
    std::string defaultPostal = "10001";
    bool trustForwarded = false;
    int threads = 0;                // I/O threads; 0: one per core
    int requestTimeoutSeconds = 10; // to receive a request's header and body
    int maxConnections = 0;         // 0: what the descriptor limit allows
    std::string trackingId;         // the only one whose hits are stored; default: the build's
    int hitsPerSecond = 10;         // per client, on average
    int hitsBurst = 50;             // per client, at once
    int hitsMaxDays = 400;
    int hitsMaxMb = 1024;
    bool help = false;
    bool version = false;

    // Reads the arguments; false with a message when one is wrong.
    bool parse(const std::vector<std::string> &args, std::string &error);

    static std::string usage();
    // The data folder beside the executable, or the source tree's when that one is missing.
    static std::string defaultDataDir();
};
