// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "basecalc.h"

/// How much home an income carries: the highest price whose monthly housing payment
/// stays within the lender's two debt-to-income limits. It has no schedule.
///
/// With c = the annuity factor of the term (the payment of a loan of 1 over 12 x term
/// months at rate / 12; 1 / (12 x term) at rate 0) and m = annualIncome / 12:
/// - maxHousingPayment = min(frontRatio x m, backRatio x m - monthlyDebts), negative when
///   the debts alone pass the back limit; limitedBy is "front" or "back", whichever is
///   smaller ("front" on a tie).
/// - The housing payment of a price p with down payment d (loan p - d) is
///   c (p - d) + tax p / 12 + insurance / 12 + hoa, plus pmi (p - d) / 12 while
///   (p - d) / p > 0.8 (the mortgage's first month), that is while p > 5d.
/// - maxPrice is the highest p >= d whose payment is <= maxHousingPayment. The payment
///   is linear in p on [d, 5d] (no PMI) and above 5d (with PMI): each side is solved in
///   closed form, its answer kept when it lies on its side (the first side's capped at
///   5d), and the higher one wins. maxPrice is 0 when none fits, when
///   maxHousingPayment <= 0, without income or without a term; a price of 0 is never an
///   answer (with a down payment of 0 only the PMI side remains).
/// - maxLoan = maxPrice - downPayment (0 without a price); payment is the housing
///   payment at maxPrice and its parts principalAndInterest, taxPart, insurancePart,
///   hoaPart and pmiPart (all 0 without a price).
/// Results keep full precision; the page shows the price rounded down.
///
/// Inputs: a negative, NaN or infinite amount, and a ratio outside 0..1, is refused (the
/// input keeps its value).
class AffordabilityCalc : public BaseCalc
{
    Q_OBJECT
    /// Gross income a year; 0.
    Q_PROPERTY(double annualIncome READ annualIncome WRITE setAnnualIncome NOTIFY annualIncomeChanged)
    /// Other debt payments a month; 0.
    Q_PROPERTY(double monthlyDebts READ monthlyDebts WRITE setMonthlyDebts NOTIFY monthlyDebtsChanged)
    /// Housing's share of the monthly income; 0.28.
    Q_PROPERTY(double frontRatio READ frontRatio WRITE setFrontRatio NOTIFY frontRatioChanged)
    /// Housing and other debts' share of the monthly income; 0.36.
    Q_PROPERTY(double backRatio READ backRatio WRITE setBackRatio NOTIFY backRatioChanged)
    /// Cash for the down payment; 0.
    Q_PROPERTY(double downPayment READ downPayment WRITE setDownPayment NOTIFY downPaymentChanged)
    /// Yearly property tax as a fraction of the price; 0.
    Q_PROPERTY(double tax READ tax WRITE setTax NOTIFY taxChanged)
    /// Yearly homeowner's insurance as an amount; 0.
    Q_PROPERTY(double insurance READ insurance WRITE setInsurance NOTIFY insuranceChanged)
    /// Homeowners' association dues a month; 0.
    Q_PROPERTY(double hoa READ hoa WRITE setHoa NOTIFY hoaChanged)
    /// Yearly PMI rate as a fraction of the loan; 0.
    Q_PROPERTY(double pmi READ pmi WRITE setPmi NOTIFY pmiChanged)

    /// The highest housing payment the limits allow; 0.
    Q_PROPERTY(double maxHousingPayment READ maxHousingPayment NOTIFY maxHousingPaymentChanged)
    /// "front" or "back": the limit that gives maxHousingPayment; "front".
    Q_PROPERTY(QString limitedBy READ limitedBy NOTIFY limitedByChanged)
    /// The highest price; 0 when none fits.
    Q_PROPERTY(double maxPrice READ maxPrice NOTIFY maxPriceChanged)
    /// maxPrice - downPayment; 0.
    Q_PROPERTY(double maxLoan READ maxLoan NOTIFY maxLoanChanged)
    /// The housing payment at maxPrice; 0.
    Q_PROPERTY(double payment READ payment NOTIFY paymentChanged)
    Q_PROPERTY(double principalAndInterest READ principalAndInterest NOTIFY principalAndInterestChanged)
    Q_PROPERTY(double taxPart READ taxPart NOTIFY taxPartChanged)
    Q_PROPERTY(double insurancePart READ insurancePart NOTIFY insurancePartChanged)
    Q_PROPERTY(double hoaPart READ hoaPart NOTIFY hoaPartChanged)
    Q_PROPERTY(double pmiPart READ pmiPart NOTIFY pmiPartChanged)
    /// Why maxPrice is 0, or "ok": "noIncome", "debts" (the debts use up the back limit),
    /// "limits" (the housing limit is 0), "costs" (the costs of the cheapest home pass the limit), "noTerm";
    /// "noIncome".
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    /// The highest price at rates from rate - 1 % to rate + 1 % in steps of 0.25 %
    /// (negative rates left out): a list of maps {rate, maxPrice}; empty.
    Q_PROPERTY(QVariantList rateSteps READ rateSteps NOTIFY rateStepsChanged)

public:
    /// The kind's stored name.
    static constexpr const char kKind[] = "affordability";

    /// The inputs of one solution, at one rate.
    struct Inputs
    {
        double annualIncome = 0;
        double monthlyDebts = 0;
        double frontRatio = 0;
        double backRatio = 0;
        double downPayment = 0;
        double rate = 0;
        int term = 0;
        double tax = 0;
        double insurance = 0;
        double hoa = 0;
        double pmi = 0;
    };
    /// The answer to one set of inputs (rules above).
    struct Result
    {
        double maxHousingPayment = 0;
        bool limitedByBack = false;
        double maxPrice = 0;
        double principalAndInterest = 0;
        double taxPart = 0;
        double insurancePart = 0;
        double hoaPart = 0;
        double pmiPart = 0;
        QString status;

        double payment() const { return principalAndInterest + taxPart + insurancePart + hoaPart + pmiPart; }
    };
    static Result solve(const Inputs &in);

    explicit AffordabilityCalc(QObject *parent = nullptr);

    double annualIncome() const { return m_in.annualIncome; }
    void setAnnualIncome(double value);
    double monthlyDebts() const { return m_in.monthlyDebts; }
    void setMonthlyDebts(double value);
    double frontRatio() const { return m_in.frontRatio; }
    void setFrontRatio(double value);
    double backRatio() const { return m_in.backRatio; }
    void setBackRatio(double value);
    double downPayment() const { return m_in.downPayment; }
    void setDownPayment(double value);
    double tax() const { return m_in.tax; }
    void setTax(double value);
    double insurance() const { return m_in.insurance; }
    void setInsurance(double value);
    double hoa() const { return m_in.hoa; }
    void setHoa(double value);
    double pmi() const { return m_in.pmi; }
    void setPmi(double value);

    double maxHousingPayment() const { return m_result.maxHousingPayment; }
    QString limitedBy() const;
    double maxPrice() const { return m_result.maxPrice; }
    double maxLoan() const { return m_maxLoan; }
    double payment() const { return m_payment; }
    double principalAndInterest() const { return m_result.principalAndInterest; }
    double taxPart() const { return m_result.taxPart; }
    double insurancePart() const { return m_result.insurancePart; }
    double hoaPart() const { return m_result.hoaPart; }
    double pmiPart() const { return m_result.pmiPart; }
    QString status() const { return m_result.status; }
    QVariantList rateSteps() const { return m_rateSteps; }

    QString kind() const override { return QLatin1String(kKind); }
    QString kindTitle() const override { return tr("Affordability"); }
    /// maxLoan.
    double totalPrincipal() const override { return m_maxLoan; }
    /// No schedule is paid: NaN, which the comparison shows as not applying.
    double totalPaid() const override;
    /// payment.
    double headlinePayment() const override { return m_payment; }
    bool hasSchedule() const override { return false; }
    QVector<SummaryLine> inputSummary(const SummaryFormat &format) const override;
    QVector<SummaryLine> resultSummary(const SummaryFormat &format) const override;
    /// maxPrice and payment.
    QVariantMap comparisonFigures() const override;
    void recalculate() override;

signals:
    void annualIncomeChanged();
    void monthlyDebtsChanged();
    void frontRatioChanged();
    void backRatioChanged();
    void downPaymentChanged();
    void taxChanged();
    void insuranceChanged();
    void hoaChanged();
    void pmiChanged();

    void maxHousingPaymentChanged();
    void limitedByChanged();
    void maxPriceChanged();
    void maxLoanChanged();
    void paymentChanged();
    void principalAndInterestChanged();
    void taxPartChanged();
    void insurancePartChanged();
    void hoaPartChanged();
    void pmiPartChanged();
    void statusChanged();
    void rateStepsChanged();

private:
    /// Stores an amount that is a number and not negative; anything else is refused.
    void setAmount(double &member, double value, void (AffordabilityCalc::*changed)());
    /// Stores a ratio within 0..1; anything else is refused.
    void setRatio(double &member, double value, void (AffordabilityCalc::*changed)());
    Inputs inputs() const;

    Inputs m_in;
    Result m_result;
    double m_maxLoan = 0;
    double m_payment = 0;
    QVariantList m_rateSteps;
};
