#pragma once

#include <string>
#include <vector>

struct RateLender;
struct RateProduct;
struct RateQuery;
class RateSheet;

// One priced offer, as numbers.
struct PricedOffer
{
    const RateLender *lender;
    double rate;
    double apr;
    double payment;
    double indexedRate; // ARM: index plus margin, the rate the caps move towards
};

// The reply of a rates search: a JSON array of offer objects whose members are texts, in the
// order the program reads them.
class RateReply
{
public:
    static std::string offers(const std::vector<PricedOffer> &priced, const RateSheet &sheet,
                              const RateProduct &product, const RateQuery &query);

    // Dollars with thousands separators and no cents: 1234567 -> "1,234,567".
    static std::string thousands(double value);
};
