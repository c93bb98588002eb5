// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QVariantMap>

#include <cstddef>

class QObject;

/// One key of a calculation map: the type it is stored as and the calculation
/// property it carries. saveToMap, loadFromMap and the favorites store all read
/// the tables below, so a new input is added in one place.
struct CalcMapKey
{
    enum Type {
        Integer,
        Real,
        Date, ///< ISO text "yyyy-MM-dd"; an empty text is a null date
        Text, ///< a word of the property's own
    };

    const char *name;
    Type type;
    /// The property of the calculation that holds the value.
    const char *property;
    /// Written only while this property is not 0, so a calculation that does not use
    /// an optional input stores exactly the keys it stored before the input existed;
    /// nullptr: always written.
    const char *writtenWhile = nullptr;
    /// The value a map without the key gives.
    double absent = 0;
    /// A Text key's value without the key; with writtenWhile it is written only while
    /// the property holds another.
    const char *absentText = nullptr;
};

/// A table of keys and its length: the inputs a calculation adds to the common ones.
struct CalcMapKeyTable
{
    const CalcMapKey *keys;
    std::size_t count;

    template<std::size_t N>
    constexpr CalcMapKeyTable(const CalcMapKey (&table)[N])
        : keys(table)
        , count(N)
    { }
};

namespace CalcMapKeys {

/// Every calculation's inputs, in the order loadFromMap applies them.
inline constexpr CalcMapKey common[] = {
    {"mode", CalcMapKey::Integer, "mode"},
    {"startDate", CalcMapKey::Date, "startDate"},
    {"rate", CalcMapKey::Real, "rate"},
    {"term", CalcMapKey::Integer, "term"},
    {"extraMonthly", CalcMapKey::Real, "extraMonthly", "extraMonthly"},
    {"extraYearly", CalcMapKey::Real, "extraYearly", "extraYearly"},
    {"extraOnce", CalcMapKey::Real, "extraOnce", "extraOnce"},
    {"extraOnceDate", CalcMapKey::Date, "extraOnceDate", "extraOnce"},
    {"extraLowersPayment", CalcMapKey::Integer, "extraLowersPayment", "extraLowersPayment"},
    {"armFixedYears", CalcMapKey::Integer, "armFixedYears", "armFixedYears"},
    {"armAdjustMonths", CalcMapKey::Integer, "armAdjustMonths", "armFixedYears", 12},
    {"armFullyIndexedRate", CalcMapKey::Real, "armFullyIndexedRate", "armFixedYears"},
    {"armFirstCap", CalcMapKey::Real, "armFirstCap", "armFixedYears"},
    {"armPeriodicCap", CalcMapKey::Real, "armPeriodicCap", "armFixedYears"},
    {"armLifeCap", CalcMapKey::Real, "armLifeCap", "armFixedYears"},
    {"armFloorRate", CalcMapKey::Real, "armFloorRate", "armFixedYears"},
    {"armWorstCase", CalcMapKey::Integer, "armWorstCase", "armWorstCase"},
    {"paymentFrequency", CalcMapKey::Text, "paymentFrequency", "paymentFrequency", 0, "monthly"},
    {"compounding", CalcMapKey::Text, "compounding", "compounding", 0, "perPayment"},
};

/// MortgageCalc's own inputs, after the common ones.
inline constexpr CalcMapKey mortgage[] = {
    {"price", CalcMapKey::Real, "price"},
    {"downPayment", CalcMapKey::Real, "downPayment"},
    {"tax", CalcMapKey::Real, "tax"},
    {"insurance", CalcMapKey::Real, "insurance"},
    {"pmi", CalcMapKey::Real, "pmi"},
    // Stored only while set, so a mortgage without HOA dues keeps the keys it always had.
    {"hoa", CalcMapKey::Real, "hoa", "hoa"},
};

/// LoanCalc's own input: the loan amount travels under the key the mortgage uses
/// for the home price.
inline constexpr CalcMapKey loan[] = {
    {"price", CalcMapKey::Real, "principal"},
};

/// RefinanceCalc's own inputs, after the common ones: the current balance travels under
/// the home price's key, as the loan amount does, so the list of favorites shows it;
/// financeCosts is stored as 0 or 1.
inline constexpr CalcMapKey refinance[] = {
    {"price", CalcMapKey::Real, "currentBalance"},
    {"currentRate", CalcMapKey::Real, "currentRate"},
    {"currentMonthsLeft", CalcMapKey::Integer, "currentMonthsLeft"},
    {"points", CalcMapKey::Real, "points"},
    {"closingCosts", CalcMapKey::Real, "closingCosts"},
    {"cashOut", CalcMapKey::Real, "cashOut"},
    {"financeCosts", CalcMapKey::Integer, "financeCosts"},
    {"keepYears", CalcMapKey::Integer, "keepYears"},
};

/// AffordabilityCalc's own inputs, after the common ones.
inline constexpr CalcMapKey affordability[] = {
    {"annualIncome", CalcMapKey::Real, "annualIncome"},
    {"monthlyDebts", CalcMapKey::Real, "monthlyDebts"},
    {"frontRatio", CalcMapKey::Real, "frontRatio"},
    {"backRatio", CalcMapKey::Real, "backRatio"},
    {"downPayment", CalcMapKey::Real, "downPayment"},
    {"tax", CalcMapKey::Real, "tax"},
    {"insurance", CalcMapKey::Real, "insurance"},
    {"hoa", CalcMapKey::Real, "hoa"},
    {"pmi", CalcMapKey::Real, "pmi"},
    // The highest price travels as "price", the amount a favorite's row shows. It is a
    // result: loading it sets nothing (the property is read-only).
    {"price", CalcMapKey::Real, "maxPrice"},
};

/// The stored type of a key that some calculation writes; false for any other key.
bool typeOf(const QString &key, CalcMapKey::Type *type);

/// Applies the keys, in order, through the calculation's property setters; a missing
/// key gives 0 or a null date like any other value.
void read(QObject *calc, const QVariantMap &map, const CalcMapKey *keys, std::size_t count);
/// Writes the keys, replacing entries of the same names (an optional key not written
/// is removed) and leaving the rest alone.
void write(const QObject *calc, QVariantMap &map, const CalcMapKey *keys, std::size_t count);

template<std::size_t N>
void read(QObject *calc, const QVariantMap &map, const CalcMapKey (&keys)[N])
{
    read(calc, map, keys, N);
}

template<std::size_t N>
void write(const QObject *calc, QVariantMap &map, const CalcMapKey (&keys)[N])
{
    write(calc, map, keys, N);
}

} // namespace CalcMapKeys
