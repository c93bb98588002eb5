-- SPDX-FileCopyrightText: 2026 Velmora LLC
-- SPDX-License-Identifier: GPL-3.0-or-later

-- wrk script: the program's rates search, with the example form body.
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
wrk.body = "wg=desktop&cc=US&showRates=1&loanType=purchase&homePrice=$165000&downpayment=20&creditScore=740&product=1&zipCode=10001"

-- The summary line is the same for every script, beside this one.
dofile((debug.getinfo(1, "S").source:match("^@(.*/)") or "") .. "summary.lua")
