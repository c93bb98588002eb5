// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// One loan product of the sheet; ids are the program's product numbers (1 to 7).
struct RateProduct
{
    int id = 0;
    std::string name;
    int termYears = 30;
    int fixedYears = 0; // 0 for a fixed-rate loan; else the ARM's initial period
    double firstCap = 0.0;
    double addCap = 0.0;
    double lifeCap = 0.0;
    double margin = 0.0;

    bool isArm() const { return fixedYears > 0; }
};

struct RateLender
{
    std::string name;
    std::string logo;
    std::string link;
    std::string nmls;
    std::string licenseFormat;    // "{state}" stands for the property's state
    std::set<std::string> states; // empty: every state
    double maxLtv = 100.0;
    double fees = 0.0;
    double points = 0.0;
    int lockDays = 30;
    std::map<int, double> par; // product id -> par rate in percent

    std::string licenseFor(const std::string &state) const;
};

// The rate sheet of the data folder: par rates per lender and product, adjustments by credit
// score band and loan-to-value, ARM terms and the sheet's effective date.
class RateSheet
{
public:
    // Reads and checks the sheet; throws std::runtime_error naming the first fault.
    static RateSheet load(const std::string &path);
    static RateSheet fromJson(const nlohmann::json &json);

    const std::string &effectiveDate() const { return m_effectiveDate; }
    // The effective date as the offers show it, MM/DD/YYYY.
    const std::string &displayDate() const { return m_displayDate; }
    double minLoan() const { return m_minLoan; }
    double maxLoan() const { return m_maxLoan; }
    double conformingLimit() const { return m_conformingLimit; }
    double jumboAdjustment() const { return m_jumboAdjustment; }
    double refinanceAdjustment() const { return m_refinanceAdjustment; }
    double rateStep() const { return m_rateStep; }
    const std::string &indexName() const { return m_indexName; }
    double indexValue() const { return m_indexValue; }

    const RateProduct *product(int id) const;
    bool hasCreditBand(int band) const { return m_adjustments.count(band) != 0; }
    std::vector<int> creditBands() const;
    // Rate adjustment in percent for a credit band and a loan-to-value in percent;
    // false when the ltv lies beyond the table.
    bool adjustment(int band, double ltv, double &out) const;
    const std::vector<RateLender> &lenders() const { return m_lenders; }

private:
    std::string m_effectiveDate;
    std::string m_displayDate;
    double m_minLoan = 0.0;
    double m_maxLoan = 0.0;
    double m_conformingLimit = 0.0;
    double m_jumboAdjustment = 0.0;
    double m_refinanceAdjustment = 0.0;
    double m_rateStep = 0.125;
    std::string m_indexName;
    double m_indexValue = 0.0;
    std::map<int, RateProduct> m_products;
    std::vector<double> m_ltvUpTo;
    std::map<int, std::vector<double>> m_adjustments;
    std::vector<RateLender> m_lenders;
};
