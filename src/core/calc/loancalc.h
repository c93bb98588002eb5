// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "basecalc.h"

/// A plain amortizing loan: the fixed monthly payment, the total interest and the
/// monthly schedule.
///
/// With extra payments (rules in BaseCalc) the payment stays the annuity of the whole
/// term, the schedule may end early, totalPayments counts the payments made and
/// totalInterest the interest of those rows.
class LoanCalc : public BaseCalc
{
    Q_OBJECT
    /// Loan amount; 0.
    Q_PROPERTY(double principal READ principal WRITE setPrincipal NOTIFY principalChanged)
    /// The loan amount as of the last recalculation; 0.
    Q_PROPERTY(double totalPrincipal READ totalPrincipal NOTIFY totalPrincipalChanged)
    /// Interest over the term; 0.
    Q_PROPERTY(double totalInterest READ totalInterest NOTIFY totalInterestChanged)
    /// The fixed monthly payment, or the monthly equivalent of another frequency's
    /// (a plain loan has no PMI; the name is kept); 0.
    Q_PROPERTY(double monthlyPaymentWithPmi READ monthlyPaymentWithPmi NOTIFY monthlyPaymentWithPmiChanged)
    /// Principal and interest of each payment; 0.
    Q_PROPERTY(double payment READ payment NOTIFY monthlyPaymentWithPmiChanged)
    /// Number of payments made: payments a year x term, fewer when extras or an
    /// accelerated frequency pay the loan off early; 0.
    Q_PROPERTY(int totalPayments READ totalPayments NOTIFY totalPaymentsChanged)

public:
    /// The kind's stored name.
    static constexpr const char kKind[] = "loan";

    explicit LoanCalc(QObject *parent = nullptr);

    double principal() const { return m_principal; }
    void setPrincipal(double principal);

    double totalPrincipal() const override { return m_totalPrincipal; }
    double totalInterest() const { return m_totalInterest; }
    double monthlyPaymentWithPmi() const { return m_monthlyPaymentWithPmi; }
    int totalPayments() const { return m_totalPayments; }

    QString kind() const override { return QLatin1String(kKind); }
    QString kindTitle() const override { return tr("Loan"); }
    /// totalPrincipal + totalInterest.
    double totalPaid() const override { return m_totalPrincipal + m_totalInterest; }
    /// monthlyPaymentWithPmi.
    double headlinePayment() const override;
    QVector<SummaryLine> inputSummary(const SummaryFormat &format) const override;
    QVector<SummaryLine> resultSummary(const SummaryFormat &format) const override;
    QVariantMap comparisonFigures() const override;
    void recalculate() override;

signals:
    void principalChanged();
    void totalPrincipalChanged();
    void totalInterestChanged();
    void monthlyPaymentWithPmiChanged();
    void totalPaymentsChanged();

private:
    double m_principal = 0;
    double m_totalPrincipal = 0;
    double m_totalInterest = 0;
    double m_monthlyPaymentWithPmi = 0;
    int m_totalPayments = 0;
};
