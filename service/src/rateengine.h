#pragma once

#include "ratesheet.h"
#include "zipstatetable.h"

#include <string>
#include <string_view>
#include <vector>

class Form;

// The criteria of one rates search, checked.
struct RateQuery
{
    bool refinance = false;
    double homePrice = 0.0;
    int downPercent = 0;
    int creditScore = 0;
    int product = 0;
    std::string zip5;
    std::string state;
};

// One priced offer; the texts are the members of the reply object.
struct RateOffer
{
    std::string advertiser;
    std::string logo;
    std::string estpayment;
    std::string apr;
    std::string rate;
    std::string fees;
    std::string originationpoints;
    std::string lockdays;
    std::string date;
    std::string cpc;
    std::string firstcap;
    std::string addcap;
    std::string lifecap;
    std::string indexedrate; // ARM: index plus margin, the rate the caps move towards
    std::string nmls;
    std::string slicense;
    double aprValue = 0.0;
};

// Turns the program's search form into offers priced from the rate sheet.
class RateEngine
{
public:
    RateEngine(RateSheet sheet, ZipStateTable zips);

    // The whole exchange: form body in, reply body out (a JSON array of offers, or an object
    // {"error": "..."} for criteria that cannot be priced). Never throws for any input.
    std::string respond(std::string_view body) const;

    // Checks the fields; on failure returns false with a message for the user of the service.
    bool parseQuery(const Form &form, RateQuery &query, std::string &error) const;
    // Prices a checked query; offers come sorted by APR. False with a message when the loan
    // cannot be priced at all (an amount outside the sheet's limits).
    bool quote(const RateQuery &query, std::vector<RateOffer> &offers, std::string &error) const;

    const RateSheet &sheet() const { return m_sheet; }

    static std::string errorReply(const std::string &message);
    static std::string offersReply(const std::vector<RateOffer> &offers);

private:
    RateSheet m_sheet;
    ZipStateTable m_zips;
};
