// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accesslog.h"
#include "buildsettings.h"
#include "pghitstore.h"
#include "quarvelserver.h"
#include "serviceoptions.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <pthread.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

// Written beside its final name and renamed, so a reader never sees half a number.
bool writePortFile(const std::string &path, int port)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << port << '\n';
        if (!out.good())
            return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

// Descriptors kept for other uses than connections: the standard streams, the hit store and
// its log, each I/O loop's own (its event queue, wake-up and timers, its copy of the
// listening socket) and the moment a connection over the limit is taken to be closed.
int reservedDescriptors(int threads)
{
    return 32 + 4 * threads;
}

// The soft limit raised to the hard one (a service's connections need more than the usual
// 1,024); returns the limit now in force.
long raiseDescriptorLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return -1;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > 1000000000)
        return 1000000000;
    return static_cast<long>(limit.rlim_cur);
}

} // namespace

int main(int argc, char *argv[])
{
    ServiceOptions options;
    std::string error;
    if (!options.parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
        std::fprintf(stderr, "quarvel-service: %s\n\n%s", error.c_str(), ServiceOptions::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(ServiceOptions::usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("quarvel-service " QUARVEL_VERSION);
        return 0;
    }

    // The stop signals are blocked in every thread (the workers inherit the mask) and taken
    // by one waiting thread, so the shutdown never runs inside a signal handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    const long descriptors = raiseDescriptorLimit();
    const long allowed =
        descriptors < 0 ? 10000 : std::max(1L, descriptors - reservedDescriptors(options.threads));
    if (options.maxConnections == 0) {
        options.maxConnections = static_cast<int>(std::min(allowed, 1000000L));
    } else if (options.maxConnections > allowed) {
        AccessLog::error(
            "max-connections-over-descriptors",
            {{"maxConnections", options.maxConnections}, {"descriptors", descriptors}, {"allowed", allowed}});
    }

    std::unique_ptr<QuarvelServer> server;
    try {
        server = std::make_unique<QuarvelServer>(options);
    } catch (const std::exception &e) {
        AccessLog::error("start-failed", {{"reason", e.what()}});
        return 1;
    }
    std::string bindError;
    const int port = server->bind(bindError);
    if (port < 0) {
        AccessLog::error("start-failed", {{"reason", bindError}});
        return 1;
    }
    if (!options.portFile.empty() && !writePortFile(options.portFile, port)) {
        AccessLog::error("start-failed", {{"reason", "cannot write " + options.portFile}});
        return 1;
    }
    AccessLog::info("listening", {{"address", options.bind},
                                  {"port", port},
                                  {"data", options.dataDir},
                                  {"hits", PgHitStore::redacted(options.hitsFile)},
                                  {"maxConnections", options.maxConnections},
                                  {"descriptors", descriptors}});

    AccessLog::startWriter();
    std::atomic<bool> finished{false};
    std::thread waiter([&] {
        for (int received = 0;; ++received) {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            if (finished)
                return;
            if (received == 0) {
                AccessLog::info("stopping", {{"signal", signal == SIGINT ? "SIGINT" : "SIGTERM"}});
                server->stop();
            } else {
                AccessLog::error("stopped-at-once", {{"signal", signal}});
                AccessLog::stopWriter(std::chrono::milliseconds(500));
                std::_Exit(1);
            }
        }
    });

    server->run();
    finished = true;
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    server.reset(); // finishes the hit database
    if (!options.portFile.empty())
        ::unlink(options.portFile.c_str());
    AccessLog::info("stopped");
    // A standard error nobody reads must not keep the service from ending.
    if (!AccessLog::stopWriter())
        std::_Exit(0);
    return 0;
}
