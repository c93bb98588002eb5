// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calcmapkeys.h"
#include "loanmath.h"
#include "paymentcalendar.h"
#include "paymentmodel.h"
#include "paymentrow.h"

#include <QDate>
#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <QString>
#include <QVector>

#include <cmath>
#include <type_traits>

/// One line of a calculation's summary: what it is and its value as text.
struct SummaryLine
{
    QString label;
    QString value;
};

/// How a summary writes its figures, so that each kind of calculation can word its own
/// lines while the report decides the currency and the dates.
class SummaryFormat
{
public:
    virtual ~SummaryFormat() = default;
    virtual QString money(double value, bool fractional = true) const = 0;
    /// `fraction` as a percent (0.05: 5.000%).
    virtual QString percent(double fraction) const = 0;
    virtual QString month(const QDate &date) const = 0;
};

/// Common base of the mortgage and the loan calculation: the shared inputs, the
/// debounce that turns a burst of input changes into one recalculation, the monthly
/// and yearly schedules with their models, and the yearly chart data.
///
/// Extra payments. Three inputs add to the principal of some payments: extraMonthly
/// in every payment from the first; extraYearly in payments 12, 24, 36, ... (the last
/// of each loan year); extraOnce in the payment whose year and month are those of
/// extraOnceDate (none when the date is null, the start date is null or the month is
/// outside the schedule). Negative, NaN and infinite amounts are stored as 0.
/// The scheduled principal-and-interest payment P stays the annuity of the original
/// loan: the term shortens, the payment does not fall. While any amount is set, month
/// i = 0, 1, ... of the schedule is:
///   interest  = opening balance * r
///   principal = P - interest + the extras due that month, never more than the opening balance
///   balance   = opening balance - principal
/// and when the balance after a payment is under half a cent, that payment also takes
/// the remainder (its principal grows by it, the balance becomes 0) and the schedule
/// ends there; otherwise it ends after 12 * term payments. lastPaymentDate is then the
/// date of the last payment made, paymentsSaved = 12 * term - payments made and
/// interestSaved = interest of the same loan without extras - interest with them.
/// With all three amounts 0 the schedule is computed exactly as without the feature,
/// and both results are 0.
///
/// Recast. With extraLowersPayment, after every payment i that includes an extra amount
/// (and does not end the loan) P becomes the annuity of the balance then owed over the
/// 12 * term - i - 1 payments left: the payment falls, the term stays (paymentsSaved
/// is 0 unless the extras alone pay the loan off). interestSaved keeps its meaning.
///
/// Adjustable rate. With armFixedYears F > 0 the annual rate is `rate` for payments
/// 0 .. 12F - 1. At payment 12F and every armAdjustMonths after it, while payments
/// remain, loanmath::armNextRate (the step the offer cost and the service use) moves it
/// towards armFullyIndexedRate (with armWorstCase: upwards without limit) by at most
/// armFirstCap at the first adjustment and armPeriodicCap after, then holds it between
/// armFloorRate and rate + armLifeCap. At each adjustment i, P becomes the annuity of
/// the opening balance over the 12 * term - i payments left at the new rate / 12;
/// interest is the opening balance times the rate then in force / 12.
/// armFirstAdjustedPayment is the payment from the first adjustment (0 when the
/// schedule ends before it), armHighestPayment and armHighestRate the highest over the
/// schedule (the start included); finalPayment is the payment of the last row while
/// the rate adjusts or extras lower the payment. These four payment figures add the
/// kind's fixed monthly charges (taxPerMonth + insurancePerMonth) to P, like
/// headlinePayment, and are all 0 without the features. The rows, totals and chart
/// follow the changing payment; with F = 0 everything is computed as before.
/// Rates, caps and the floor are annual fractions.
///
/// Payment frequency. paymentFrequency sets how often a payment falls due: "monthly"
/// (12 a year), "semimonthly" (24), "biweekly" and "acceleratedBiweekly" (26),
/// "weekly" and "acceleratedWeekly" (52); compounding sets the periodic rate r from the
/// annual rate R and the payments a year N: "perPayment" r = R / N, "semiAnnual"
/// r = (1 + R / 2)^(2 / N) - 1. Everything above that says "month" or 12 then says
/// "payment" or N: the schedule has N * term payments and P is the annuity of the loan
/// over them at r. The accelerated frequencies pay instead the monthly annuity of the
/// same loan, term, rate and compounding divided by 2 (biweekly) or 4 (weekly) and run,
/// by the half-cent rule of the extras, until the balance is paid; their acceleratedSaving
/// and acceleratedMonthsSaved compare that plain schedule with the plain monthly one.
/// Dates: monthly ones as before; semi-monthly ones fall on the 1st and the 15th from
/// startDate's month; biweekly and weekly ones every 14 or 7 days from its 1st.
/// Extras: extraMonthly goes with the first payment of each calendar month, extraYearly
/// with the last payment before each loan year ends (12, 24, ... months after the 1st
/// of the start month), extraOnce with the first payment in its month. An adjustment of
/// the rate (at months 12F, 12F + armAdjustMonths, ...) takes effect at the first
/// payment on or after the 1st of that month; an accelerated payment adjusted or recast
/// there becomes the monthly annuity of the balance over the months of the term left
/// (at least 1), divided as above. Monthly figures (headlinePayment, the ARM figures)
/// are monthly equivalents: P * N / 12 plus the monthly charges; `payment` is P.
///
/// Each kind of calculation says what it is (kind, the name a favorite stores it under),
/// what it costs in total, and writes its own summary and comparison figures, so that
/// the favorites, the comparison and the exports never ask which class they hold.
class BaseCalc : public QObject
{
    Q_OBJECT
    /// The kind, as stored with a favorite: "mortgage", "loan".
    Q_PROPERTY(QString kind READ kind CONSTANT)
    /// Milliseconds from the last input change to the recalculation; 300. Negative counts as 0.
    Q_PROPERTY(int latency READ latency WRITE setLatency NOTIFY latencyChanged)
    /// Which schedule currentModel shows; Annual.
    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged)
    /// Date of the first monthly payment; null.
    Q_PROPERTY(QDate startDate READ startDate WRITE setStartDate NOTIFY startDateChanged)
    /// Annual interest rate as a fraction; 0.
    Q_PROPERTY(double rate READ rate WRITE setRate NOTIFY rateChanged)
    /// Term in years; 0.
    Q_PROPERTY(int term READ term WRITE setTerm NOTIFY termChanged)
    /// startDate as of the last recalculation (another frequency: its first payment's date); null.
    Q_PROPERTY(QDate firstPaymentDate READ firstPaymentDate NOTIFY firstPaymentDateChanged)
    /// Date of the last payment; null.
    Q_PROPERTY(QDate lastPaymentDate READ lastPaymentDate NOTIFY lastPaymentDateChanged)
    /// Height of the tallest yearly bar; 0.
    Q_PROPERTY(double graphicMaximum READ graphicMaximum NOTIFY graphicMaximumChanged)
    /// BarValueList, one bar per yearly row; invalid until the first recalculation.
    Q_PROPERTY(QVariant annualGraphicBars READ annualGraphicBars NOTIFY annualGraphicBarsChanged)
    /// CurveValueList of the yearly balances on the bars' scale; invalid until the first recalculation.
    Q_PROPERTY(QVariant annualGraphicCurve READ annualGraphicCurve NOTIFY annualGraphicCurveChanged)
    /// Yearly schedule; never replaced, only refilled.
    Q_PROPERTY(PaymentModel *annualModel READ annualModel NOTIFY annualModelChanged)
    /// Monthly schedule; never replaced, only refilled.
    Q_PROPERTY(PaymentModel *monthlyModel READ monthlyModel NOTIFY monthlyModelChanged)
    /// The yearly or the monthly schedule, following mode at the last recalculation.
    Q_PROPERTY(PaymentModel *currentModel READ currentModel NOTIFY currentModelChanged)
    /// Added to the principal of every payment; 0 (none).
    Q_PROPERTY(double extraMonthly READ extraMonthly WRITE setExtraMonthly NOTIFY extraMonthlyChanged)
    /// Added to the principal of the last payment of each loan year; 0 (none).
    Q_PROPERTY(double extraYearly READ extraYearly WRITE setExtraYearly NOTIFY extraYearlyChanged)
    /// Added once, to the principal of the payment in extraOnceDate's month; 0 (none).
    Q_PROPERTY(double extraOnce READ extraOnce WRITE setExtraOnce NOTIFY extraOnceChanged)
    /// Month of the one-time extra payment (its day does not matter); null.
    Q_PROPERTY(QDate extraOnceDate READ extraOnceDate WRITE setExtraOnceDate NOTIFY extraOnceDateChanged)
    /// Whether the calculation has a payment schedule (and its chart and table); true.
    Q_PROPERTY(bool hasSchedule READ hasSchedule CONSTANT)
    /// Payments the extras save: the payments made without them minus those made; 0.
    Q_PROPERTY(int paymentsSaved READ paymentsSaved NOTIFY paymentsSavedChanged)
    /// Interest the extras save against the same loan without them; 0.
    Q_PROPERTY(double interestSaved READ interestSaved NOTIFY interestSavedChanged)
    /// Whether an extra payment lowers the payment (recast) instead of the term; false.
    Q_PROPERTY(bool extraLowersPayment READ extraLowersPayment WRITE setExtraLowersPayment NOTIFY
                   extraLowersPaymentChanged)
    /// Years at the start rate; 0: a fixed rate. Above the term: refused.
    Q_PROPERTY(int armFixedYears READ armFixedYears WRITE setArmFixedYears NOTIFY armFixedYearsChanged)
    /// Months between adjustments, 1 to 120; 12.
    Q_PROPERTY(
        int armAdjustMonths READ armAdjustMonths WRITE setArmAdjustMonths NOTIFY armAdjustMonthsChanged)
    /// Index plus margin expected after the fixed years; 0.
    Q_PROPERTY(double armFullyIndexedRate READ armFullyIndexedRate WRITE setArmFullyIndexedRate NOTIFY
                   armFullyIndexedRateChanged)
    /// Most the first adjustment moves the rate; 0.
    Q_PROPERTY(double armFirstCap READ armFirstCap WRITE setArmFirstCap NOTIFY armFirstCapChanged)
    /// Most each later adjustment moves the rate; 0.
    Q_PROPERTY(double armPeriodicCap READ armPeriodicCap WRITE setArmPeriodicCap NOTIFY armPeriodicCapChanged)
    /// Most the rate ever rises above the start rate; 0.
    Q_PROPERTY(double armLifeCap READ armLifeCap WRITE setArmLifeCap NOTIFY armLifeCapChanged)
    /// The rate never falls below this; 0.
    Q_PROPERTY(double armFloorRate READ armFloorRate WRITE setArmFloorRate NOTIFY armFloorRateChanged)
    /// Every adjustment rises as far as the caps allow; false.
    Q_PROPERTY(bool armWorstCase READ armWorstCase WRITE setArmWorstCase NOTIFY armWorstCaseChanged)
    /// The payment from the first adjustment; 0.
    Q_PROPERTY(
        double armFirstAdjustedPayment READ armFirstAdjustedPayment NOTIFY armFirstAdjustedPaymentChanged)
    /// The highest payment of the schedule; 0.
    Q_PROPERTY(double armHighestPayment READ armHighestPayment NOTIFY armHighestPaymentChanged)
    /// The highest rate of the schedule; 0.
    Q_PROPERTY(double armHighestRate READ armHighestRate NOTIFY armHighestRateChanged)
    /// The payment of the last row; 0.
    Q_PROPERTY(double finalPayment READ finalPayment NOTIFY finalPaymentChanged)
    /// How often a payment falls due; "monthly". Other texts are refused.
    Q_PROPERTY(QString paymentFrequency READ paymentFrequency WRITE setPaymentFrequency NOTIFY
                   paymentFrequencyChanged)
    /// "perPayment" or "semiAnnual"; "perPayment". Other texts are refused.
    Q_PROPERTY(QString compounding READ compounding WRITE setCompounding NOTIFY compoundingChanged)
    /// Payments a year as of the last recalculation; 12.
    Q_PROPERTY(int paymentsPerYear READ paymentsPerYear NOTIFY paymentsPerYearChanged)
    /// Interest an accelerated frequency saves against paying monthly; 0.
    Q_PROPERTY(double acceleratedSaving READ acceleratedSaving NOTIFY acceleratedSavingChanged)
    /// Months sooner an accelerated frequency pays the loan off than monthly; 0.
    Q_PROPERTY(int acceleratedMonthsSaved READ acceleratedMonthsSaved NOTIFY acceleratedMonthsSavedChanged)

public:
    // A fixed underlying type: any integer QML or a stored map hands in is a defined value.
    enum Mode : int {
        Annual = 0,
        Monthly = 1,
    };
    Q_ENUM(Mode)

    /// The extra principal of one recalculation's schedule, month by month.
    struct ExtraPlan
    {
        double monthly = 0;
        double yearly = 0;
        double once = 0;
        int onceIndex = -1; ///< the month of the one-time extra; -1: none
        /// Some amount is set: the schedule follows the rules of extra payments.
        bool active = false;
        /// A payment with extras recasts the payment over the months left.
        bool lowersPayment = false;

        /// The schedule runs, by the half-cent rule, until the balance is paid (an
        /// accelerated frequency), amounts or not.
        bool endsEarly = false;
        /// Without a monthly frequency: per payment, bit 0 the first payment of its
        /// calendar month, bit 1 the last of its loan year; empty: monthly.
        QVector<quint8> marks;

        /// Whether payment `month` of `months`, which left the loan unpaid, recasts.
        bool recasts(int month, int months) const
        {
            return lowersPayment && month + 1 < months && at(month) > 0;
        }

        /// The extras due in month `month` (0 = the first payment).
        double at(int month) const
        {
            if (!marks.isEmpty()) {
                const quint8 mark = marks.at(month);
                return ((mark & 1) ? monthly : 0.0) + ((mark & 2) ? yearly : 0.0)
                       + (month == onceIndex ? once : 0.0);
            }
            return monthly + (month % 12 == 11 ? yearly : 0.0) + (month == onceIndex ? once : 0.0);
        }

        /// The principal of month `month`: the scheduled part plus its extras, never
        /// more than the opening balance.
        double principal(int month, double scheduled, double openingBalance) const
        {
            const double principal = scheduled + at(month);
            return principal > openingBalance ? openingBalance : principal;
        }

        /// Takes the month's principal off the opening balance, never below 0. With
        /// extras a balance under half a cent is paid with it too: the principal takes
        /// the remainder and the balance becomes 0. True when the loan is paid off.
        template<bool WithExtras>
        static bool payDown(double &principal, double &balance)
        {
            balance -= principal;
            if (balance < 0)
                balance = 0;
            if (!WithExtras || !(balance < 0.005))
                return false;
            principal += balance;
            balance = 0;
            return true;
        }
    };

    /// The monthly rate and the scheduled principal-and-interest payment as a schedule
    /// runs: fixed, adjusted (see the class comment) or recast.
    struct RatePath
    {
        int months = 0;
        /// The rate of one payment period (the name is kept from monthly schedules).
        double monthlyRate = 0;
        double payment = 0;
        /// The next adjustment's payment index; months or more: none.
        int nextChange = 0;
        int adjustMonths = 12;
        double rate = 0;
        double startRate = 0;
        double target = 0;
        loanmath::ArmCaps caps;
        bool firstAdjustment = true;
        double firstAdjustedPayment = 0;
        double highestPayment = 0;
        double highestRate = 0;
        /// The frequency's payments a year, days between payments (0: by date), compounding,
        /// divisor of the monthly annuity (0: not accelerated) and the months of the term.
        int perYear = 12;
        int stepDays = 0;
        bool semiAnnual = false;
        int divisor = 0;
        int termMonths = 0;
        /// The month (from the start month) of the next adjustment.
        qint64 nextChangeMonth = 0;
        /// The 1st of the start month (a fixed month without a start date).
        QDate firstOfMonth;

        /// The periodic rate of annual `rate`.
        double periodRate(double annual) const { return loanmath::periodicRate(annual, perYear, semiAnnual); }
        /// The scheduled payment of `balance` over the `payments` left (`months` left of
        /// the term for an accelerated one).
        double paymentOver(double balance, int payments, qint64 monthsLeft) const;
        /// The first payment on or after the 1st of month `month` from the start month.
        int paymentOfMonth(qint64 month) const;

        /// Before the interest of payment `month`, whose opening balance is `balance`.
        void begin(int month, double balance)
        {
            if (month == nextChange)
                adjust(month, balance);
        }
        void adjust(int month, double balance);
        /// After payment `month`, which left `balance`.
        void recast(int month, double balance)
        {
            payment = divisor == 0 ? loanmath::annuityPayment(balance, monthlyRate, months - month - 1)
                                   : paymentOver(balance, months - month - 1,
                                                 termMonths - qint64(month + 1) * 12 / perYear);
        }
    };

    /// `ownKeys`: the calculation map keys of the inputs the subclass adds.
    explicit BaseCalc(CalcMapKeyTable ownKeys, QObject *parent = nullptr);

    int latency() const { return m_latency; }
    void setLatency(int latency);
    Mode mode() const { return m_mode; }
    void setMode(Mode mode);
    QDate startDate() const { return m_startDate; }
    void setStartDate(const QDate &startDate);
    double rate() const { return m_rate; }
    void setRate(double rate);
    int term() const { return m_term; }
    void setTerm(int term);
    double extraMonthly() const { return m_extraMonthly; }
    void setExtraMonthly(double amount);
    double extraYearly() const { return m_extraYearly; }
    void setExtraYearly(double amount);
    double extraOnce() const { return m_extraOnce; }
    void setExtraOnce(double amount);
    QDate extraOnceDate() const { return m_extraOnceDate; }
    void setExtraOnceDate(const QDate &date);
    bool extraLowersPayment() const { return m_extraLowersPayment; }
    void setExtraLowersPayment(bool lowers);
    int armFixedYears() const { return m_armFixedYears; }
    void setArmFixedYears(int years);
    int armAdjustMonths() const { return m_armAdjustMonths; }
    void setArmAdjustMonths(int months);
    double armFullyIndexedRate() const { return m_armFullyIndexedRate; }
    void setArmFullyIndexedRate(double rate);
    double armFirstCap() const { return m_armFirstCap; }
    void setArmFirstCap(double cap);
    double armPeriodicCap() const { return m_armPeriodicCap; }
    void setArmPeriodicCap(double cap);
    double armLifeCap() const { return m_armLifeCap; }
    void setArmLifeCap(double cap);
    double armFloorRate() const { return m_armFloorRate; }
    void setArmFloorRate(double rate);
    bool armWorstCase() const { return m_armWorstCase; }
    void setArmWorstCase(bool worst);
    QString paymentFrequency() const;
    void setPaymentFrequency(const QString &frequency);
    QString compounding() const;
    void setCompounding(const QString &compounding);
    int paymentsPerYear() const { return m_paymentsPerYear; }
    /// Principal and interest of each payment (the first one's while it changes); 0. Each
    /// kind makes it a property notified with its monthly payment, which moves with it.
    double payment() const { return m_payment; }
    double acceleratedSaving() const { return m_acceleratedSaving; }
    int acceleratedMonthsSaved() const { return m_acceleratedMonthsSaved; }

    QDate firstPaymentDate() const { return m_firstPaymentDate; }
    QDate lastPaymentDate() const { return m_lastPaymentDate; }
    double graphicMaximum() const { return m_graphicMaximum; }
    QVariant annualGraphicBars() const { return m_annualGraphicBars; }
    QVariant annualGraphicCurve() const { return m_annualGraphicCurve; }
    PaymentModel *annualModel() const { return m_annualModel; }
    PaymentModel *monthlyModel() const { return m_monthlyModel; }
    PaymentModel *currentModel() const { return m_currentModel; }
    int paymentsSaved() const { return m_paymentsSaved; }
    double interestSaved() const { return m_interestSaved; }
    double armFirstAdjustedPayment() const { return m_armFirstAdjustedPayment; }
    double armHighestPayment() const { return m_armHighestPayment; }
    double armHighestRate() const { return m_armHighestRate; }
    double finalPayment() const { return m_finalPayment; }

    /// The schedules of the last recalculation, shared with the models.
    const PaymentRows &monthlyRows() const { return m_monthlyRows; }
    const PaymentRows &annualRows() const { return m_annualRows; }

    /// The name of the kind a favorite stores (CalcKinds makes a calculation from it).
    virtual QString kind() const = 0;
    /// The kind as a title: "Mortgage", "Loan".
    virtual QString kindTitle() const = 0;
    /// The amount financed as of the last recalculation.
    virtual double totalPrincipal() const = 0;
    /// Everything paid over the schedule as of the last recalculation.
    virtual double totalPaid() const = 0;
    /// The monthly payment that sums up the calculation (kept with a favorite).
    virtual double headlinePayment() const = 0;
    /// Whether the schedule's rows carry the taxes column (tax, insurance and PMI).
    virtual bool hasTaxes() const { return false; }
    /// The parts of a row's taxes column that are the same every month (tax and
    /// insurance); the rest of the column is PMI.
    virtual double taxPerMonth() const { return 0; }
    virtual double insurancePerMonth() const { return 0; }
    /// The HOA dues in each row's taxes column; 0.
    virtual double hoaPerMonth() const { return 0; }
    /// False for a kind that works out no schedule: the comparison, the exports and the
    /// details then leave out the schedule, its chart and the figures drawn from it.
    virtual bool hasSchedule() const { return true; }
    /// The inputs and the results as a report lists them, the kind's own lines only
    /// (the extra payments and their saving are the report's).
    virtual QVector<SummaryLine> inputSummary(const SummaryFormat &format) const = 0;
    virtual QVector<SummaryLine> resultSummary(const SummaryFormat &format) const = 0;
    /// The figures a comparison of favorites shows beside the common ones, by its row
    /// keys (payment, paymentWithoutPmi, totalInterest, pmiMonths); rows that do not
    /// apply to the kind are left out.
    virtual QVariantMap comparisonFigures() const = 0;
    /// Restores the inputs from a calculation map, the common ones first; a missing key
    /// sets 0 or a null date.
    Q_INVOKABLE void loadFromMap(const QVariantMap &map);
    /// Writes the inputs into a calculation map, leaving its other keys alone.
    void saveToMap(QVariantMap &map) const;
    /// Keeps the extra payments in group `group` of the stored settings, as a calculation
    /// map keeps them: a key only while its amount is not 0 (the others are removed).
    Q_INVOKABLE void saveExtras(const QString &group) const;
    /// Takes the extra payments from group `group` of the stored settings; a missing key sets 0.
    Q_INVOKABLE void loadExtras(const QString &group);
    /// Computes every result from the inputs now (the debounce timer calls it).
    virtual void recalculate() = 0;

signals:
    void latencyChanged();
    void modeChanged();
    void startDateChanged();
    void rateChanged();
    void termChanged();
    void firstPaymentDateChanged();
    void lastPaymentDateChanged();
    void graphicMaximumChanged();
    void annualGraphicBarsChanged();
    void annualGraphicCurveChanged();
    void annualModelChanged();
    void monthlyModelChanged();
    void currentModelChanged();
    void extraMonthlyChanged();
    void extraYearlyChanged();
    void extraOnceChanged();
    void extraOnceDateChanged();
    void paymentsSavedChanged();
    void interestSavedChanged();
    void extraLowersPaymentChanged();
    void armFixedYearsChanged();
    void armAdjustMonthsChanged();
    void armFullyIndexedRateChanged();
    void armFirstCapChanged();
    void armPeriodicCapChanged();
    void armLifeCapChanged();
    void armFloorRateChanged();
    void armWorstCaseChanged();
    void armFirstAdjustedPaymentChanged();
    void armHighestPaymentChanged();
    void armHighestRateChanged();
    void finalPaymentChanged();
    void paymentFrequencyChanged();
    void compoundingChanged();
    void paymentsPerYearChanged();
    void acceleratedSavingChanged();
    void acceleratedMonthsSavedChanged();
    /// An input was refused and kept its value; `message` says why, for the user.
    void inputRefused(const QString &message);

protected:
    bool event(QEvent *e) override;

    /// (Re)starts the single-shot debounce timer.
    void scheduleRecalculation();

    /// The plan of the present inputs for a schedule of `months` payments.
    ExtraPlan extraPlan(int months) const;
    /// The rate path of the present inputs for `loan` over `months` payments; with
    /// `monthly`, that of the same loan paid monthly.
    RatePath ratePath(double loan, int months, bool monthly = false) const;
    /// Whether the rate adjusts.
    bool armActive() const { return m_armFixedYears > 0; }
    /// Sets `payment`, before the kind signals its monthly payment.
    void setPayment(double payment) { m_payment = payment; }
    /// Payments a year of the present frequency.
    int perYear() const;
    /// The payments of the present term and frequency.
    int scheduledPayments() const { return perYear() * m_term; }
    /// The dates of the present frequency from the present start.
    PaymentCalendar calendar() const;

    /// NaN counts as a change, so a NaN result or input is always passed on.
    static bool differs(double a, double b) { return a != b || std::isnan(a) || std::isnan(b); }
    /// Dates compare by day, the rest by value.
    template<typename T>
    static bool differs(const T &a, const T &b)
    {
        return !(a == b);
    }

    /// Stores `value` when it differs; true when the caller should signal the change.
    template<typename T>
    static bool assign(T &member, const T &value)
    {
        if (!differs(member, value))
            return false;
        member = value;
        return true;
    }

    /// Stores a result and emits `changed` when it differs; true when it did.
    template<typename T, typename Calc>
    bool publish(T &member, const T &value, void (Calc::*changed)())
    {
        if (!assign(member, value))
            return false;
        emit(static_cast<Calc *>(this)->*changed)();
        return true;
    }

    /// Stores an input, emits `changed` and schedules a recalculation when it differs.
    template<typename T, typename Calc>
    void setInput(T &member, const T &value, void (Calc::*changed)())
    {
        if (publish(member, value, changed))
            scheduleRecalculation();
    }

    /// Fills, dates and stores the monthly schedule of `months` payments.
    /// `fill(rows, std::bool_constant<extras>)` computes the rows' figures and returns
    /// its sums, whose `payments` tells how many rows were made (`sums` as given when
    /// there are no payments).
    template<typename Sums, typename Fill>
    Sums buildSchedule(int months, const ExtraPlan &extras, Sums sums, Fill fill)
    {
        PaymentRows rows;
        if (months > 0) {
            rows.resize(months);
            sums = extras.active || extras.endsEarly ? fill(rows.data(), std::true_type())
                                                     : fill(rows.data(), std::false_type());
        }
        storeSchedule(rows, sums.payments);
        return sums;
    }
    /// Drops the rows not made, dates the rest from startDate and makes them the
    /// monthly schedule, with its first and last payment dates.
    void storeSchedule(PaymentRows &rows, int payments);
    /// The rate, term and start lines every kind's input summary has.
    QVector<SummaryLine> termSummary(const SummaryFormat &format) const;

    /// Sets the savings of the extras (none without them), those of an accelerated
    /// frequency and paymentsPerYear, and the figures of the rate path
    /// (`start` as it began, `end` after the last row), then rebuilds the yearly rows
    /// and the chart from the monthly schedule.
    void finishRecalculation(const ExtraPlan &extras, double loan, const RatePath &start, const RatePath &end,
                             int months, int payments, double interest);

private:
    const CalcMapKeyTable m_ownKeys;

    /// Folds monthlyRows into calendar years and refills the three models.
    void rebuildAnnualRows();
    /// Derives the chart bars, curve and maximum from annualRows.
    void rebuildGraphicData();
    /// Total interest of the plain schedule, computed as the schedule without extras
    /// computes it, so that the saving is exactly 0 where the schedules agree.
    /// `payments`, when given, receives the payments made (those of an accelerated
    /// frequency end with the one that leaves less than half a cent).
    static double interestWithoutExtras(double loan, RatePath path, int *payments = nullptr);
    /// Stores a rate-like input unless it is negative or not a number; then it keeps
    /// its value and the change signal tells the fields to show it again.
    template<typename Calc>
    void setRateInput(double &member, double value, void (Calc::*changed)())
    {
        if (std::isfinite(value) && value >= 0)
            setInput(member, value, changed);
        else
            emit(static_cast<Calc *>(this)->*changed)();
    }
    /// Keeps the input, tells the fields to show it again and the user why.
    template<typename Calc>
    void refuse(void (Calc::*changed)(), const QString &message)
    {
        emit(static_cast<Calc *>(this)->*changed)();
        emit inputRefused(message);
    }

    int m_latency = 300;
    Mode m_mode = Annual;
    QDate m_startDate;
    double m_rate = 0;
    int m_term = 0;
    QDate m_firstPaymentDate;
    QDate m_lastPaymentDate;
    double m_graphicMaximum = 0;
    QVariant m_annualGraphicBars;
    QVariant m_annualGraphicCurve;
    PaymentModel *m_annualModel = nullptr;
    PaymentModel *m_monthlyModel = nullptr;
    PaymentModel *m_currentModel = nullptr;
    PaymentRows m_monthlyRows;
    PaymentRows m_annualRows;
    int m_timerId = 0;
    double m_extraMonthly = 0;
    double m_extraYearly = 0;
    double m_extraOnce = 0;
    QDate m_extraOnceDate;
    int m_paymentsSaved = 0;
    double m_interestSaved = 0;
    bool m_extraLowersPayment = false;
    int m_armFixedYears = 0;
    int m_armAdjustMonths = 12;
    double m_armFullyIndexedRate = 0;
    double m_armFirstCap = 0;
    double m_armPeriodicCap = 0;
    double m_armLifeCap = 0;
    double m_armFloorRate = 0;
    bool m_armWorstCase = false;
    double m_armFirstAdjustedPayment = 0;
    double m_armHighestPayment = 0;
    double m_armHighestRate = 0;
    double m_finalPayment = 0;
    int m_frequency = 0;
    bool m_semiAnnual = false;
    int m_paymentsPerYear = 12;
    double m_payment = 0;
    double m_acceleratedSaving = 0;
    int m_acceleratedMonthsSaved = 0;
};
