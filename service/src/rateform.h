// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

class Form;
class RateSheet;
class ZipStateTable;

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

// The program's search form: its nine fields read and checked against the rate sheet.
class RateForm
{
public:
    // Parses the body; false with a message naming the field when it cannot be priced.
    static bool read(std::string_view body, const RateSheet &sheet, const ZipStateTable &zips,
                     RateQuery &query, std::string &error);
    // Checks the fields of a parsed form.
    static bool check(const Form &form, const RateSheet &sheet, const ZipStateTable &zips, RateQuery &query,
                      std::string &error);
};
