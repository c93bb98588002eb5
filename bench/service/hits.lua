-- SPDX-FileCopyrightText: 2026 Velmora LLC
-- SPDX-License-Identifier: GPL-3.0-or-later

-- wrk script: usage hits as the program sends them, each with a label of its own.
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
local body = "v=1&tid=UA-10000000-1&cid=%7B0f8fad5b-d9cb-469f-a165-70867728950e%7D&t=event&ec=Bench&ea=Send&el="
local count = 0

request = function()
  count = count + 1
  return wrk.format(nil, nil, nil, body .. count)
end

dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "summary.lua")
