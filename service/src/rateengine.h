// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rateform.h"
#include "ratereply.h"
#include "ratesheet.h"
#include "zipstatetable.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Prices the program's rates search from the rate sheet.
class RateEngine
{
public:
    RateEngine(RateSheet sheet, ZipStateTable zips);

    // The whole exchange: form body in, reply body out (a JSON array of offers, or an object
    // {"error": "..."} for criteria that cannot be priced). Never throws for any input.
    std::string respond(std::string_view body) const;

    // Prices a checked query; offers come sorted by the APR shown, then by lender name. False
    // with a message when the loan cannot be priced at all (an amount outside the sheet's limits).
    bool quote(const RateQuery &query, std::vector<PricedOffer> &priced, std::string &error) const;

    const RateSheet &sheet() const { return m_sheet; }

private:
    // A lender that prices a product: its index in the sheet and its par rate for it.
    struct Pricer
    {
        std::size_t lender;
        double par;
    };

    RateSheet m_sheet;
    ZipStateTable m_zips;
    RateReply m_reply;
    std::map<int, std::vector<Pricer>> m_pricers; // by product id, in the sheet's lender order
};
