// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hitwriter.h"

#include "accesslog.h"

#include <algorithm>
#include <utility>

HitWriter::HitWriter(Open open, Settings settings)
    : m_open(std::move(open))
    , m_settings(settings)
    , m_reopenDelay(settings.firstReopen)
{
    // Opened before the thread starts, so tryOpen() runs with no other thread; a failure leaves
    // m_available false and the thread retries after firstReopen.
    tryOpen();
    m_nextPrune = std::chrono::steady_clock::now(); // the retention is applied once at start
    m_thread = std::thread([this] { run(); });
}

HitWriter::~HitWriter()
{
    {
        // Set under the lock so run() sees it between its checks; run() still stores all that is
        // queued before it ends.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
    // Checks still held after the thread has ended are answered with false.
    for (Done &done : m_checks)
        done(false);
}

HitWriter::Admission HitWriter::submit(StoredHit hit, Done done)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Down while the store is closed or the writer is stopping; Full at queueHits, e.g. with
        // 2048 queued the next hit is refused.
        if (!m_available || m_stop)
            return Admission::Down;
        if (m_queue.size() >= m_settings.queueHits)
            return Admission::Full;
        m_queue.push_back({std::move(hit), std::move(done)});
    }
    m_wake.notify_one();
    return Admission::Queued;
}

void HitWriter::check(Done done)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A few waiting checks say as much as many.
        if (m_available && !m_stop && m_checks.size() < 64) {
            m_checks.push_back(std::move(done));
            done = nullptr;
        }
    }
    // A refused check is answered on the caller's thread, at once.
    if (done)
        done(false);
    else
        m_wake.notify_one();
}

bool HitWriter::tryOpen()
{
    // The next attempt is timed before this one: with firstReopen 250 ms and reopenPeriod 5000 ms
    // the delays run 250, 500, 1000, 2000, 4000, then 5000 ms each.
    m_nextOpen = std::chrono::steady_clock::now() + m_reopenDelay;
    m_reopenDelay = std::min(m_reopenDelay * 2, m_settings.reopenPeriod);
    try {
        m_storage = m_open();
    } catch (const std::exception &e) {
        // Said once for each new reason, not at every attempt.
        if (m_lastOpenError != e.what())
            AccessLog::error("hits-unavailable", {{"reason", e.what()}});
        m_lastOpenError = e.what();
        return false;
    }
    if (!m_lastOpenError.empty())
        AccessLog::info("hits-available", {});
    m_lastOpenError.clear();
    m_reopenDelay = m_settings.firstReopen;
    // m_available is read by submit() and check() on other threads, so it changes under the lock.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_available = true;
    return true;
}

void HitWriter::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Work is taken in a fixed order (reopening, checks, pruning, one batch of hits), and the lock
    // is released around each storage call so submit() never waits for the database.
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        if (!m_available && now >= m_nextOpen) {
            lock.unlock();
            tryOpen();
            lock.lock();
            continue;
        }
        if (!m_checks.empty()) {
            std::deque<Done> checks;
            checks.swap(m_checks);
            lock.unlock();
            runChecks(checks);
            lock.lock();
            continue;
        }
        if (m_available && now >= m_nextPrune && !m_stop) {
            lock.unlock();
            prune();
            lock.lock();
            continue;
        }
        if (!m_queue.empty()) {
            std::deque<Pending> batch;
            // At most batchHits (256 by default) go into one transaction; the rest stay queued for
            // the next turn.
            while (!m_queue.empty() && batch.size() < m_settings.batchHits) {
                batch.push_back(std::move(m_queue.front()));
                m_queue.pop_front();
            }
            lock.unlock();
            storeBatch(batch);
            lock.lock();
            continue;
        }
        // Reached only with the queue and the checks empty, so stopping leaves no queued hit
        // unanswered.
        if (m_stop)
            break;
        // Sleeps until the next prune, or the next open attempt while the store is down, or until
        // submit(), check() or the destructor wakes it.
        m_wake.wait_until(lock, m_available ? m_nextPrune : m_nextOpen);
    }
}

void HitWriter::storeBatch(std::deque<Pending> &batch)
{
    std::vector<StoredHit> hits;
    hits.reserve(batch.size());
    for (Pending &pending : batch)
        hits.push_back(std::move(pending.hit));
    std::string error;
    const HitStorage::Outcome outcome = m_storage->storeAll(hits, error);
    const bool stored = outcome == HitStorage::Outcome::Stored;
    if (outcome == HitStorage::Outcome::Failed)
        AccessLog::error("hit-not-stored", {{"reason", error}, {"hits", hits.size()}});
    for (Pending &pending : batch)
        pending.done(stored);
    if (outcome == HitStorage::Outcome::Lost) {
        lose(error);
        return;
    }
    if (outcome == HitStorage::Outcome::Busy) {
        // The hits that queued meanwhile would wait as long again for the same lock: each is
        // answered now, so that none waits much longer than the store's short wait.
        std::deque<Pending> waiting;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            waiting.swap(m_queue);
        }
        for (Pending &pending : waiting)
            pending.done(false);
    }
    // Trimmed only after a stored batch and only when maxBytes is above zero; the count is logged
    // with the next prune.
    if (stored && m_settings.maxBytes > 0)
        m_trimmed += m_storage->trim(m_settings.maxBytes); // the size limit holds after every batch
}

void HitWriter::runChecks(std::deque<Done> &checks)
{
    // Lost and reopened meanwhile, or asked before a loss: the answer is the store's now.
    const bool answers = m_storage && m_storage->answers();
    // A missing store answers false without another lose(), which already ran when it went away.
    if (m_storage && !answers)
        lose("the store does not answer");
    for (Done &done : checks)
        done(answers);
}

void HitWriter::lose(const std::string &reason)
{
    AccessLog::error("hits-unavailable", {{"reason", reason}});
    m_lastOpenError = reason;
    m_storage.reset();
    std::deque<Pending> waiting;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_available = false;
        waiting.swap(m_queue);
    }
    for (Pending &pending : waiting)
        pending.done(false);
    // A loss starts the back-off over at firstReopen rather than at the delay reached by earlier
    // failures.
    m_reopenDelay = m_settings.firstReopen;
    m_nextOpen = std::chrono::steady_clock::now() + m_reopenDelay;
}

void HitWriter::prune()
{
    m_nextPrune = std::chrono::steady_clock::now() + m_settings.prunePeriod;
    const std::int64_t deleted = m_storage->prune(m_settings.maxDays, m_settings.maxBytes) + m_trimmed;
    m_trimmed = 0;
    if (deleted > 0)
        AccessLog::info("hits-pruned", {{"deleted", deleted}});
}
