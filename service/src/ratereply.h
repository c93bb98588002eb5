// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

struct RateLender;
struct RateQuery;
class RateSheet;

// One priced offer, as numbers.
struct PricedOffer
{
    const RateLender *lender;
    std::size_t lenderIndex; // in the sheet's list of lenders
    double rate;
    double apr;
    double payment;
};

// The reply of a rates search: a JSON array of offer objects whose members are texts, in the
// order the program reads them.
//
// Most of an offer's text depends only on the lender and the product, so it is written once per
// sheet; a search writes its numbers, the ZIP code and the state between those pieces.
class RateReply
{
public:
    explicit RateReply(const RateSheet &sheet);

    // The offers, for the product whose id the query names (a product of the sheet).
    std::string offers(const std::vector<PricedOffer> &priced, const RateQuery &query) const;

    // Dollars with thousands separators and no cents: 1234567 -> "1,234,567".
    static std::string thousands(double value);

    // Index plus margin rounded to the sheet's step: the rate an ARM's caps move towards.
    static double fullyIndexedRate(const RateSheet &sheet, double margin);

private:
    // An offer's text, cut where a search puts its own values.
    struct OfferText
    {
        std::string head;                 // {"advertiser":...,"estpayment":"
        std::string middle;               // ","fees":... ,"cpc":"LINK?product=N&zip=
        std::string tail;                 // ","firstcap":... ,"slicense":"
        std::vector<std::string> license; // the license's text around each "{state}"
    };

    std::map<int, std::vector<OfferText>> m_texts; // by product id, then by lender index
};
