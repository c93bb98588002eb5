// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests and the benchmarks share about the program's parts: finding an item of
// a document by name, and the example mortgage.

#include "calc/mortgagecalc.h"

#include <QDate>
#include <QQuickItem>
#include <QString>

/// The first item named `name` in the tree under `root` (itself included); null when none.
inline QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

/// The example mortgage: 250,000 with 25,000 down at 4.5 %, property tax 1.2 % of the
/// price a year, insurance 1,500 a year and PMI 0.52 %, over `term` years from `start`.
inline void setExampleMortgage(MortgageCalc &calc, const QDate &start, int term)
{
    calc.setStartDate(start);
    calc.setPrice(250000);
    calc.setDownPayment(25000);
    calc.setRate(0.045);
    calc.setTerm(term);
    calc.setTax(0.012);
    calc.setInsurance(1500);
    calc.setPmi(0.0052);
}
