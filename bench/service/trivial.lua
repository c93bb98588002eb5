-- SPDX-FileCopyrightText: 2026 Velmora LLC
-- SPDX-License-Identifier: GPL-3.0-or-later

-- wrk script: the version file, the service's cheapest endpoint, for comparison.
wrk.method = "GET"

-- The summary line is the same for every script, beside this one.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "summary.lua")
