// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QVariantList>

/// Favorites side by side: each one worked out by its own calculation, one column of
/// figures per favorite, the lowest of each money row marked, and the yearly balance
/// curves of all of them on one scale.
class FavoritesComparison : public QObject
{
    Q_OBJECT
    /// The favorites to compare, as FavoritesModel.getItem gives them; empty.
    Q_PROPERTY(QVariantList favorites READ favorites WRITE setFavorites NOTIFY favoritesChanged)
    /// One map per favorite: type, title, icon, amount, rate, term, payment,
    /// paymentWithoutPmi and pmiMonths (mortgages only), maxPrice (affordability only),
    /// totalInterest, totalPaid,
    /// payoffDate, the extra payments it uses (extraMonthly, extraYearly, extraOnce
    /// with extraOnceDate) and then interestSaved, with an adjustable rate armFixedYears,
    /// armHighestRate and highestPayment, a refinance's monthlySaving, breakEvenMonth and
    /// lifetimeSaving, and "best", the keys of the money rows where it is lowest. A key
    /// that does not apply is left out.
    Q_PROPERTY(QVariantList columns READ columns NOTIFY resultsChanged)
    /// One CurveValueList per favorite: the balance at the start and at the end of
    /// each year of its schedule (and after its last payment, when that ends a year early).
    Q_PROPERTY(QVariantList curves READ curves NOTIFY resultsChanged)
    /// The highest balance of all curves (the top of the common scale); 0.
    Q_PROPERTY(double curveMaximum READ curveMaximum NOTIFY resultsChanged)
    /// The longest term among them, in years; 0.
    Q_PROPERTY(int years READ years NOTIFY resultsChanged)

public:
    explicit FavoritesComparison(QObject *parent = nullptr);

    QVariantList favorites() const { return m_favorites; }
    void setFavorites(const QVariantList &favorites);

    QVariantList columns() const { return m_columns; }
    QVariantList curves() const { return m_curves; }
    double curveMaximum() const { return m_curveMaximum; }
    int years() const { return m_years; }

    /// The money rows, where the lowest value is the best.
    static QStringList moneyKeys();

signals:
    void favoritesChanged();
    void resultsChanged();

private:
    void recalculate();

    QVariantList m_favorites;
    QVariantList m_columns;
    QVariantList m_curves;
    double m_curveMaximum = 0;
    int m_years = 0;
};
