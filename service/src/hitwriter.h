// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "hitstorage.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// The one thread that writes usage hits, fed by a bounded queue: a request thread hands a hit
// over and never waits for the store. Each hit's outcome is reported once it is known, so a
// hit is acknowledged only once it is stored. The writer also keeps the store within its
// retention, and opens it again while it cannot be opened or was lost, waiting longer after
// each failed attempt.
class HitWriter
{
public:
    // Opens the store; throws std::exception naming the fault when it cannot.
    using Open = std::function<std::unique_ptr<HitStorage>()>;
    // Called on the writer's thread with true once the hit is stored, false when it was not.
    using Done = std::function<void(bool stored)>;

    struct Settings
    {
        std::size_t queueHits = 2048;
        std::size_t batchHits = 256; // stored in one transaction
        int maxDays = 400;
        std::int64_t maxBytes = std::int64_t(1) << 30;
        std::chrono::milliseconds firstReopen{250};   // doubled after each failed attempt
        std::chrono::milliseconds reopenPeriod{5000}; // up to this
        std::chrono::milliseconds prunePeriod{60000};
    };

    enum class Admission { Queued, Full, Down };

    // Tries to open the store at once (logging hits-unavailable when it cannot).
    HitWriter(Open open, Settings settings);
    // Stores what is queued, then ends the thread.
    ~HitWriter();
    HitWriter(const HitWriter &) = delete;
    HitWriter &operator=(const HitWriter &) = delete;

    // Queued: done will be called. Full or Down: it will not; answer at once.
    Admission submit(StoredHit hit, Done done);
    // Asks the store whether it answers; done(true) when it does. Called at once with false
    // when the store is down.
    void check(Done done);

private:
    struct Pending
    {
        StoredHit hit;
        Done done;
    };

    void run();
    bool tryOpen(); // on the writer's thread, or in the constructor before it runs
    void storeBatch(std::deque<Pending> &batch);
    void prune();
    void runChecks(std::deque<Done> &checks);
    // The store went away: hits waiting are refused and it is opened again later.
    void lose(const std::string &reason);

    Open m_open;
    Settings m_settings;
    std::unique_ptr<HitStorage> m_storage; // the writer's thread's alone once it runs
    std::string m_lastOpenError;
    std::chrono::steady_clock::time_point m_nextOpen;
    std::chrono::milliseconds m_reopenDelay;
    std::chrono::steady_clock::time_point m_nextPrune;
    std::int64_t m_trimmed = 0; // hits deleted for the size limit since the last log line

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Pending> m_queue;
    std::deque<Done> m_checks;
    bool m_available = false;
    bool m_stop = false;
    std::thread m_thread;
};
