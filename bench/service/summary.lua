-- SPDX-FileCopyrightText: 2026 Velmora LLC
-- SPDX-License-Identifier: GPL-3.0-or-later

-- Loaded by the wrk scripts: one summary line per run, easy to read back.
done = function(summary, latency, requests)
  io.write(string.format("RESULT requests=%d errors=%d timeouts=%d rps=%.0f p50_ms=%.3f p99_ms=%.3f max_ms=%.3f\n",
    summary.requests,
    summary.errors.connect + summary.errors.read + summary.errors.write + summary.errors.status,
    summary.errors.timeout,
    summary.requests / (summary.duration / 1e6),
    latency:percentile(50) / 1000, latency:percentile(99) / 1000, latency.max / 1000))
end
