// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the benchmarks of the program's parts share.

#include "calc/mortgagecalc.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QTemporaryDir>

/// The benchmarks' mortgage: 250,000 with 25,000 down at 4.5 %, with property tax,
/// insurance and PMI, over `term` years from `start`.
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

/// US English and a settings folder of the run's own, removed at the end, so that the
/// figures do not depend on the machine's settings. Made before the application.
class BenchEnvironment
{
public:
    BenchEnvironment()
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    }

private:
    QTemporaryDir m_config;
};
