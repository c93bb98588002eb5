// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "basecalc.h"

/// A home mortgage: payment with tax, insurance and PMI, the month PMI ends, the
/// lifetime totals and the monthly schedule.
///
/// With extra payments (rules in BaseCalc) the payments stay as they are and the
/// schedule may end early: PMI is still judged each month on the opening balance, so it
/// ends sooner; tax and insurance stop with the last payment, so totalTaxes,
/// totalInsurance and totalPmi count the rows made. pmiValidBefore keeps its rule; when
/// the schedule ends while PMI is still charged it is the last payment's date (a
/// full-term schedule charged in every month keeps a null date). totalPayment is the
/// annuity formula while all three extra amounts are 0, otherwise the sum over the rows
/// of principal, interest and the taxes column (tax, insurance, HOA and PMI).
///
/// HOA dues (hoa, a month) are paid with every payment made: they are in both monthly
/// payments, the taxes column of each row and totalPayment, and add up in totalHoa. With
/// hoa 0 every figure is the one without dues.
///
/// Paid other than monthly (see BaseCalc), each row's taxes column holds the yearly tax,
/// insurance, HOA and PMI divided by the payments a year N, PMI still judged on each
/// payment's opening balance; the per-month properties stay monthly (yearly / 12) and
/// the payments are monthly equivalents (P * N / 12 plus the monthly charges). Without
/// extras or rate changes totalPayment is then N * term * (P + the tax, insurance and HOA
/// of a payment) + the PMI charged; an accelerated schedule sums its rows.
class MortgageCalc : public BaseCalc
{
    Q_OBJECT
    /// Home price; 0.
    Q_PROPERTY(double price READ price WRITE setPrice NOTIFY priceChanged)
    /// Down payment as an amount; 0.
    Q_PROPERTY(double downPayment READ downPayment WRITE setDownPayment NOTIFY downPaymentChanged)
    /// Yearly property tax as a fraction of the price; 0.
    Q_PROPERTY(double tax READ tax WRITE setTax NOTIFY taxChanged)
    /// Yearly homeowner's insurance as an amount; 0.
    Q_PROPERTY(double insurance READ insurance WRITE setInsurance NOTIFY insuranceChanged)
    /// Yearly PMI rate as a fraction of the loan; 0.
    Q_PROPERTY(double pmi READ pmi WRITE setPmi NOTIFY pmiChanged)
    /// Homeowners' association dues a month; 0.
    Q_PROPERTY(double hoa READ hoa WRITE setHoa NOTIFY hoaChanged)

    /// Everything paid over the term (the rows' sum when extras are set); 0.
    Q_PROPERTY(double totalPayment READ totalPayment NOTIFY totalPaymentChanged)
    /// The loan amount; 0.
    Q_PROPERTY(double totalPrincipal READ totalPrincipal NOTIFY totalPrincipalChanged)
    /// Insurance over the term, up to the last payment made; 0.
    Q_PROPERTY(double totalInsurance READ totalInsurance NOTIFY totalInsuranceChanged)
    /// Interest over the term; 0.
    Q_PROPERTY(double totalInterest READ totalInterest NOTIFY totalInterestChanged)
    /// Property tax over the term; 0.
    Q_PROPERTY(double totalTaxes READ totalTaxes NOTIFY totalTaxesChanged)
    /// PMI over the term; 0.
    Q_PROPERTY(double totalPmi READ totalPmi NOTIFY totalPmiChanged)
    /// Whether PMI applies at all; false.
    Q_PROPERTY(bool hasPmi READ hasPmi NOTIFY hasPmiChanged)
    /// Monthly property tax; 0.
    Q_PROPERTY(double taxPerMonth READ taxPerMonth NOTIFY taxPerMonthChanged)
    /// Monthly PMI while it applies; 0.
    Q_PROPERTY(double pmiPerMonth READ pmiPerMonth NOTIFY pmiPerMonthChanged)
    /// Monthly insurance; 0.
    Q_PROPERTY(double insurancePerMonth READ insurancePerMonth NOTIFY insurancePerMonthChanged)
    /// HOA dues a month as of the last recalculation; 0.
    Q_PROPERTY(double hoaPerMonth READ hoaPerMonth NOTIFY hoaPerMonthChanged)
    /// HOA dues over the term, up to the last payment made; 0.
    Q_PROPERTY(double totalHoa READ totalHoa NOTIFY totalHoaChanged)
    /// Full monthly payment while PMI applies; 0.
    Q_PROPERTY(double paymentPerMonth READ paymentPerMonth NOTIFY paymentPerMonthChanged)
    /// Monthly payment without PMI; 0.
    Q_PROPERTY(double paymentPerMonthWithoutPmi READ paymentPerMonthWithoutPmi NOTIFY
                   paymentPerMonthWithoutPmiChanged)
    /// Principal and interest of each payment; 0.
    Q_PROPERTY(double payment READ payment NOTIFY paymentPerMonthWithoutPmiChanged)
    /// Payment date of the last month that includes PMI (startDate without PMI); null.
    Q_PROPERTY(QDate pmiValidBefore READ pmiValidBefore NOTIFY pmiValidBeforeChanged)

public:
    /// The kind's stored name.
    static constexpr const char kKind[] = "mortgage";

    explicit MortgageCalc(QObject *parent = nullptr);

    double price() const { return m_price; }
    void setPrice(double price);
    double downPayment() const { return m_downPayment; }
    void setDownPayment(double downPayment);
    double tax() const { return m_tax; }
    void setTax(double tax);
    double insurance() const { return m_insurance; }
    void setInsurance(double insurance);
    double pmi() const { return m_pmi; }
    void setPmi(double pmi);
    double hoa() const { return m_hoa; }
    void setHoa(double hoa);

    double totalPayment() const { return m_totalPayment; }
    double totalPrincipal() const override { return m_totalPrincipal; }
    double totalInsurance() const { return m_totalInsurance; }
    double totalInterest() const { return m_totalInterest; }
    double totalTaxes() const { return m_totalTaxes; }
    double totalPmi() const { return m_totalPmi; }
    bool hasPmi() const { return m_hasPmi; }
    double taxPerMonth() const override { return m_taxPerMonth; }
    double pmiPerMonth() const { return m_pmiPerMonth; }
    double insurancePerMonth() const override { return m_insurancePerMonth; }
    double hoaPerMonth() const override { return m_hoaPerMonth; }
    double totalHoa() const { return m_totalHoa; }
    double paymentPerMonth() const { return m_paymentPerMonth; }
    double paymentPerMonthWithoutPmi() const { return m_paymentPerMonthWithoutPmi; }
    QDate pmiValidBefore() const { return m_pmiValidBefore; }

    QString kind() const override { return QLatin1String(kKind); }
    QString kindTitle() const override { return tr("Mortgage"); }
    /// totalPayment.
    double totalPaid() const override { return m_totalPayment; }
    /// paymentPerMonthWithoutPmi.
    double headlinePayment() const override;
    /// The taxes column holds tax, insurance, HOA and PMI.
    bool hasTaxes() const override { return true; }
    QVector<SummaryLine> inputSummary(const SummaryFormat &format) const override;
    QVector<SummaryLine> resultSummary(const SummaryFormat &format) const override;
    QVariantMap comparisonFigures() const override;
    void recalculate() override;

signals:
    void priceChanged();
    void downPaymentChanged();
    void taxChanged();
    void insuranceChanged();
    void pmiChanged();
    void hoaChanged();

    void totalPaymentChanged();
    void totalPrincipalChanged();
    void totalInsuranceChanged();
    void totalInterestChanged();
    void totalTaxesChanged();
    void totalPmiChanged();
    void hasPmiChanged();
    void taxPerMonthChanged();
    void pmiPerMonthChanged();
    void insurancePerMonthChanged();
    void paymentPerMonthChanged();
    void paymentPerMonthWithoutPmiChanged();
    void pmiValidBeforeChanged();
    void hoaPerMonthChanged();
    void totalHoaChanged();

private:
    double m_price = 0;
    double m_downPayment = 0;
    double m_tax = 0;
    double m_insurance = 0;
    double m_pmi = 0;
    double m_hoa = 0;
    double m_hoaPerMonth = 0;
    double m_totalHoa = 0;

    double m_totalPayment = 0;
    double m_totalPrincipal = 0;
    double m_totalInsurance = 0;
    double m_totalInterest = 0;
    double m_totalTaxes = 0;
    double m_totalPmi = 0;
    bool m_hasPmi = false;
    double m_taxPerMonth = 0;
    double m_pmiPerMonth = 0;
    double m_insurancePerMonth = 0;
    double m_paymentPerMonth = 0;
    double m_paymentPerMonthWithoutPmi = 0;
    QDate m_pmiValidBefore;
};
