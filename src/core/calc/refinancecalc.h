// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "basecalc.h"

/// Whether a new loan that replaces the current one is worth it, and from which month.
///
/// The current loan is given as a statement shows it (currentBalance, currentRate,
/// currentMonthsLeft); the new one by the common rate and term with points, closing
/// costs and cash out. Monthly rates r = rate / 12 and r0 = currentRate / 12; the annuity
/// of L over n months at r is L * r / (1 - (1 + r)^-n), and L / n at r = 0.
///
///   base = currentBalance + cashOut
///   with financeCosts:    L = (base + closingCosts) / (1 - points / 100), upfront U = 0
///   without financeCosts: L = base,  U = closingCosts + points / 100 * L
///   currentPayment = annuity(currentBalance, r0, currentMonthsLeft)
///   newPayment     = annuity(L, r, 12 * term)
///   monthlySaving  = currentPayment - newPayment
///
/// After k months (k = 0, 1, ...; a loan past its last payment pays 0 and owes 0):
///   keep(k)   = current payments made up to k + current balance owed after k
///   switch(k) = U + new payments made up to k + new balance owed after k - cashOut
/// Balances run at full precision, month by month (balance + interest - payment), and
/// are exactly 0 after the last payment.
///
///   breakEvenMonth        the first k in 1 .. max(currentMonthsLeft, 12 * term) with
///                         switch(k) <= keep(k) (to half a cent, so that rounding noise
///                         of two equal loans does not decide it); 0 when there is none
///   simpleBreakEvenMonths ceil(U / monthlySaving) when U > 0 and monthlySaving > 0
///                         (a quotient within 1e-9 of a whole number counts as it);
///                         0 when U = 0 and monthlySaving > 0; -1 when monthlySaving <= 0
///   savingOverKeep        keep(12 * keepYears) - switch(12 * keepYears)
///   interestCurrent       interest left on the current loan
///   interestNew           interest over the new loan
///   lifetimeSaving        keep - switch at the end of both loans
///
/// The schedule, its yearly rows and chart are the new loan's, as for a loan; extra
/// payments and adjustable-rate steps do not apply to a refinance and are left out of it.
///
/// Inputs that cannot be worked out (a balance or months left of 0 or less, points of
/// 100 or more, costs larger than the new loan, a negative cost, a term of 0 or past 100
/// years, anything not finite) set inputError to a message; every figure is then 0 and
/// the schedule is empty.
class RefinanceCalc : public BaseCalc
{
    Q_OBJECT
    /// What the current loan still owes; 0.
    Q_PROPERTY(double currentBalance READ currentBalance WRITE setCurrentBalance NOTIFY currentBalanceChanged)
    /// The current loan's yearly rate as a fraction; 0.
    Q_PROPERTY(double currentRate READ currentRate WRITE setCurrentRate NOTIFY currentRateChanged)
    /// Payments left on the current loan; 0.
    Q_PROPERTY(int currentMonthsLeft READ currentMonthsLeft WRITE setCurrentMonthsLeft NOTIFY
                   currentMonthsLeftChanged)
    /// Points of the new loan, percent of it (1 is one point); 0.
    Q_PROPERTY(double points READ points WRITE setPoints NOTIFY pointsChanged)
    /// Closing costs of the new loan as money; 0.
    Q_PROPERTY(double closingCosts READ closingCosts WRITE setClosingCosts NOTIFY closingCostsChanged)
    /// Cash taken out with the new loan; 0.
    Q_PROPERTY(double cashOut READ cashOut WRITE setCashOut NOTIFY cashOutChanged)
    /// Whether the costs and points are added to the new loan instead of paid in cash; false.
    Q_PROPERTY(bool financeCosts READ financeCosts WRITE setFinanceCosts NOTIFY financeCostsChanged)
    /// Years the owner expects to keep the loan; 7.
    Q_PROPERTY(int keepYears READ keepYears WRITE setKeepYears NOTIFY keepYearsChanged)

    /// Why the inputs cannot be worked out; "" when they can.
    Q_PROPERTY(QString inputError READ inputError NOTIFY inputErrorChanged)
    /// The new loan amount L; 0.
    Q_PROPERTY(double totalPrincipal READ totalPrincipal NOTIFY totalPrincipalChanged)
    /// Costs paid in cash at the switch, U; 0.
    Q_PROPERTY(double upfrontCosts READ upfrontCosts NOTIFY upfrontCostsChanged)
    Q_PROPERTY(double currentPayment READ currentPayment NOTIFY currentPaymentChanged)
    Q_PROPERTY(double newPayment READ newPayment NOTIFY newPaymentChanged)
    /// currentPayment - newPayment; negative when the new payment is higher.
    Q_PROPERTY(double monthlySaving READ monthlySaving NOTIFY monthlySavingChanged)
    /// The first month the switch is ahead; 0: never.
    Q_PROPERTY(int breakEvenMonth READ breakEvenMonth NOTIFY breakEvenMonthChanged)
    /// The date of that month's new payment; null when there is none.
    Q_PROPERTY(QDate breakEvenDate READ breakEvenDate NOTIFY breakEvenDateChanged)
    /// Months the saving takes to repay the upfront costs; -1: never; 0: nothing to repay.
    Q_PROPERTY(int simpleBreakEvenMonths READ simpleBreakEvenMonths NOTIFY simpleBreakEvenMonthsChanged)
    /// keep - switch after keepYears; negative: the switch loses money.
    Q_PROPERTY(double savingOverKeep READ savingOverKeep NOTIFY savingOverKeepChanged)
    Q_PROPERTY(double interestCurrent READ interestCurrent NOTIFY interestCurrentChanged)
    Q_PROPERTY(double interestNew READ interestNew NOTIFY interestNewChanged)
    /// keep - switch at the end of both loans.
    Q_PROPERTY(double lifetimeSaving READ lifetimeSaving NOTIFY lifetimeSavingChanged)
    /// Payments of the new loan; 0.
    Q_PROPERTY(int totalPayments READ totalPayments NOTIFY totalPaymentsChanged)
    /// Two CurveValueLists, keep(k) and switch(k) at k = 0, 12, 24, ... up to the end of
    /// both loans (its last point at that end), less costFloor so that a chart from 0
    /// shows their difference; empty until worked out.
    Q_PROPERTY(QVariantList costCurves READ costCurves NOTIFY costCurvesChanged)
    /// The lowest point of both curves before costFloor is taken off; 0.
    Q_PROPERTY(double costFloor READ costFloor NOTIFY costCurvesChanged)
    /// The highest point of both curves as given (costFloor taken off); 0.
    Q_PROPERTY(double costMaximum READ costMaximum NOTIFY costCurvesChanged)

public:
    /// The kind's stored name.
    static constexpr const char kKind[] = "refinance";

    explicit RefinanceCalc(QObject *parent = nullptr);

    double currentBalance() const { return m_currentBalance; }
    void setCurrentBalance(double value);
    double currentRate() const { return m_currentRate; }
    void setCurrentRate(double value);
    int currentMonthsLeft() const { return m_currentMonthsLeft; }
    void setCurrentMonthsLeft(int value);
    double points() const { return m_points; }
    void setPoints(double value);
    double closingCosts() const { return m_closingCosts; }
    void setClosingCosts(double value);
    double cashOut() const { return m_cashOut; }
    void setCashOut(double value);
    bool financeCosts() const { return m_financeCosts; }
    void setFinanceCosts(bool value);
    int keepYears() const { return m_keepYears; }
    void setKeepYears(int value);

    QString inputError() const { return m_inputError; }
    double totalPrincipal() const override { return m_loan; }
    double upfrontCosts() const { return m_upfront; }
    double currentPayment() const { return m_currentPayment; }
    double newPayment() const { return m_newPayment; }
    double monthlySaving() const { return m_monthlySaving; }
    int breakEvenMonth() const { return m_breakEvenMonth; }
    QDate breakEvenDate() const { return m_breakEvenDate; }
    int simpleBreakEvenMonths() const { return m_simpleBreakEvenMonths; }
    double savingOverKeep() const { return m_savingOverKeep; }
    double interestCurrent() const { return m_interestCurrent; }
    double interestNew() const { return m_interestNew; }
    double lifetimeSaving() const { return m_lifetimeSaving; }
    int totalPayments() const { return m_totalPayments; }
    QVariantList costCurves() const { return m_costCurves; }
    double costFloor() const { return m_costFloor; }
    double costMaximum() const { return m_costMaximum; }

    QString kind() const override { return QLatin1String(kKind); }
    QString kindTitle() const override { return tr("Refinance"); }
    /// The new loan: totalPrincipal + interestNew.
    double totalPaid() const override { return m_loan + m_interestNew; }
    /// newPayment.
    double headlinePayment() const override { return m_newPayment; }
    /// The current loan as a statement would show it before the new loan's first payment
    /// (startDate; the next month when it is null), worked out from the original loan:
    /// {"balance", "monthsLeft"} after the payments dated from `firstPayment` up to the
    /// month before. Empty when the original loan cannot be worked out.
    Q_INVOKABLE QVariantMap statementOf(double amount, double yearlyRate, int termYears,
                                        const QDate &firstPayment) const;
    QVector<SummaryLine> inputSummary(const SummaryFormat &format) const override;
    QVector<SummaryLine> resultSummary(const SummaryFormat &format) const override;
    /// payment, totalInterest, monthlySaving, breakEvenMonth (0: never), lifetimeSaving;
    /// nothing but the common figures while the inputs cannot be worked out.
    QVariantMap comparisonFigures() const override;
    void recalculate() override;

signals:
    void currentBalanceChanged();
    void currentRateChanged();
    void currentMonthsLeftChanged();
    void pointsChanged();
    void closingCostsChanged();
    void cashOutChanged();
    void financeCostsChanged();
    void keepYearsChanged();

    void inputErrorChanged();
    void totalPrincipalChanged();
    void upfrontCostsChanged();
    void currentPaymentChanged();
    void newPaymentChanged();
    void monthlySavingChanged();
    void breakEvenMonthChanged();
    void breakEvenDateChanged();
    void simpleBreakEvenMonthsChanged();
    void savingOverKeepChanged();
    void interestCurrentChanged();
    void interestNewChanged();
    void lifetimeSavingChanged();
    void totalPaymentsChanged();
    void costCurvesChanged();

private:
    /// The message for inputs that cannot be worked out; "" when they can.
    QString checkInputs(double loan, double costs) const;

    double m_currentBalance = 0;
    double m_currentRate = 0;
    int m_currentMonthsLeft = 0;
    double m_points = 0;
    double m_closingCosts = 0;
    double m_cashOut = 0;
    bool m_financeCosts = false;
    int m_keepYears = 7;

    QString m_inputError;
    double m_loan = 0;
    double m_upfront = 0;
    double m_currentPayment = 0;
    double m_newPayment = 0;
    double m_monthlySaving = 0;
    int m_breakEvenMonth = 0;
    QDate m_breakEvenDate;
    int m_simpleBreakEvenMonths = 0;
    double m_savingOverKeep = 0;
    double m_interestCurrent = 0;
    double m_interestNew = 0;
    double m_lifetimeSaving = 0;
    int m_totalPayments = 0;
    QVariantList m_costCurves;
    double m_costFloor = 0;
    double m_costMaximum = 0;
};
