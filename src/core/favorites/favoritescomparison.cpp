// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "favoritescomparison.h"

#include "calc/basecalc.h"
#include "calc/calckinds.h"
#include "calc/valuelists.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Start balance, then the balance after each year's payments (every twelfth
// monthly one), and after the last one when the loan ends within a year.
CurveValueList yearlyBalances(const BaseCalc &calc, double loan)
{
    CurveValueList points;
    const PaymentRows &rows = calc.monthlyRows();
    const int perYear = calc.paymentsPerYear();
    points.append(loan);
    for (int i = perYear - 1; i < rows.size(); i += perYear)
        points.append(rows.at(i).balance);
    if (rows.size() % perYear != 0)
        points.append(rows.last().balance);
    return points;
}

// What every kind of calculation shows: its loan, rate, term and payoff date, the
// extra payments it uses with what they save. Returns its yearly balances (none for a
// kind without a schedule, which has no payoff date either).
CurveValueList addCommon(QVariantMap &column, const BaseCalc &calc)
{
    const double loan = calc.totalPrincipal();
    column[QStringLiteral("amount")] = loan;
    column[QStringLiteral("rate")] = calc.rate();
    column[QStringLiteral("term")] = calc.term();
    if (!calc.hasSchedule())
        return {};
    column[QStringLiteral("payoffDate")] = calc.lastPaymentDate();
    if (calc.extraMonthly() > 0)
        column[QStringLiteral("extraMonthly")] = calc.extraMonthly();
    if (calc.extraYearly() > 0)
        column[QStringLiteral("extraYearly")] = calc.extraYearly();
    if (calc.extraOnce() > 0) {
        column[QStringLiteral("extraOnce")] = calc.extraOnce();
        column[QStringLiteral("extraOnceDate")] = calc.extraOnceDate();
    }
    if (calc.extraMonthly() > 0 || calc.extraYearly() > 0 || calc.extraOnce() > 0)
        column[QStringLiteral("interestSaved")] = calc.interestSaved();
    if (calc.paymentsPerYear() != 12) {
        // Each payment beside the monthly equivalent the payment row shows.
        column[QStringLiteral("paymentsPerYear")] = calc.paymentsPerYear();
        column[QStringLiteral("periodPayment")] = calc.headlinePayment() * 12 / calc.paymentsPerYear();
    }
    if (calc.armFixedYears() > 0) {
        column[QStringLiteral("armFixedYears")] = calc.armFixedYears();
        column[QStringLiteral("armHighestRate")] = calc.armHighestRate();
        column[QStringLiteral("highestPayment")] = calc.armHighestPayment();
    }
    return yearlyBalances(calc, loan);
}

} // namespace

FavoritesComparison::FavoritesComparison(QObject *parent)
    : QObject(parent)
{ }

QStringList FavoritesComparison::moneyKeys()
{
    return {QStringLiteral("amount"),        QStringLiteral("payment"),   QStringLiteral("paymentWithoutPmi"),
            QStringLiteral("totalInterest"), QStringLiteral("totalPaid"), QStringLiteral("highestPayment")};
}

void FavoritesComparison::setFavorites(const QVariantList &favorites)
{
    m_favorites = favorites;
    emit favoritesChanged();
    recalculate();
}

void FavoritesComparison::recalculate()
{
    curveValueListTypeId();
    QList<QVariantMap> columns;
    m_curves.clear();
    m_curveMaximum = 0;
    m_years = 0;

    for (const QVariant &entry : qAsConst(m_favorites)) {
        const QVariantMap favorite = entry.toMap();
        QVariantMap column;
        const QString type = favorite.value(QStringLiteral("type")).toString();
        column[QStringLiteral("type")] = type;
        column[QStringLiteral("title")] = favorite.value(QStringLiteral("title")).toString();
        column[QStringLiteral("icon")] = favorite.value(QStringLiteral("icon")).toString();

        CurveValueList curve;
        // A favorite of a kind this build does not know keeps its column, empty.
        if (const std::unique_ptr<BaseCalc> calc = CalcKinds::create(type)) {
            calc->loadFromMap(favorite);
            calc->recalculate();
            QVariantMap figures = calc->comparisonFigures();
            figures[QStringLiteral("totalPaid")] = calc->totalPaid();
            // A figure that is not a number does not apply to the kind: its row shows none.
            for (auto it = figures.begin(); it != figures.end(); ++it) {
                if (it.value().userType() != QMetaType::Double || std::isfinite(it.value().toDouble()))
                    column[it.key()] = it.value();
            }
            curve = addCommon(column, *calc);
        }
        for (double value : qAsConst(curve)) {
            if (std::isfinite(value))
                m_curveMaximum = std::max(m_curveMaximum, value);
        }
        m_years = std::max(m_years, curve.size() - 1);
        m_curves.append(QVariant::fromValue(curve));
        columns.append(column);
    }

    // The lowest of a money row, to the cent, where at least two favorites differ in it.
    QVector<QStringList> best(columns.size());
    for (const QString &key : moneyKeys()) {
        QVector<int> present;
        double lowest = 0;
        double highest = 0;
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant value = columns.at(i).value(key);
            if (!value.isValid() || !std::isfinite(value.toDouble()))
                continue;
            const double cents = std::round(value.toDouble() * 100);
            lowest = present.isEmpty() ? cents : std::min(lowest, cents);
            highest = present.isEmpty() ? cents : std::max(highest, cents);
            present.append(i);
        }
        if (present.size() < 2 || lowest == highest)
            continue;
        for (int i : qAsConst(present)) {
            if (std::round(columns.at(i).value(key).toDouble() * 100) == lowest)
                best[i].append(key);
        }
    }

    m_columns.clear();
    for (int i = 0; i < columns.size(); ++i) {
        QVariantMap column = columns.at(i);
        column[QStringLiteral("best")] = best.at(i);
        m_columns.append(column);
    }
    emit resultsChanged();
}
