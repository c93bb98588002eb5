// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "basecalc.h"

#include "monthcursor.h"
#include "valuelists.h"

#include <QSettings>
#include <QTimerEvent>

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

namespace {

/// Calendar year of the rows' dates. Rows come in date order, so the year is
/// known from the julian-day span of the previous one or of the year after it;
/// QDate is asked only on a jump.
class YearCursor
{
public:
    /// The year of `date` (0 for a null date); startJd() then tells where it begins.
    int yearOf(const QDate &date)
    {
        // A null date's julian day lies below every span, so it never takes the fast path.
        const qint64 jd = date.toJulianDay();
        // The span [m_startJd, m_endJd) covers the year last returned; it starts as 0..0, which is
        // empty, so the first call always goes on to the checks below.
        if (jd >= m_startJd && jd < m_endJd)
            return m_year;
        // An invalid date leaves the cached year untouched, so undated rows in between do not
        // force a QDate lookup for the next dated row.
        if (!date.isValid())
            return 0;
        // The year after the cached one is reached by adding its length, without QDate. For
        // example, with 2023 cached, 2024-03-05 lies below m_endJd + 366 and moves the span to
        // 2024. Only positive years take this step, which also keeps it away from the missing year
        // 0.
        if (m_year >= 1 && jd >= m_endJd && jd < m_endJd + daysInYear(m_year + 1)) {
            ++m_year;
            m_startJd = m_endJd;
            m_endJd += daysInYear(m_year);
            return m_year;
        }
        // Slow path: any other jump asks QDate for the year and recomputes both bounds.
        m_year = date.year();
        m_startJd = QDate(m_year, 1, 1).toJulianDay();
        // There is no year 0.
        m_endJd = QDate(m_year == -1 ? 1 : m_year + 1, 1, 1).toJulianDay();
        return m_year;
    }

    // Julian day of 1 January of the year yearOf last returned, which rebuildAnnualRows uses to
    // date each year's row.
    qint64 startJd() const { return m_startJd; }

private:
    static int daysInYear(int year) { return MonthCursor::isLeapYear(year) ? 366 : 365; }

    // 0 while nothing is cached; yearOf only advances from a cached year of 1 or more.
    int m_year = 0;
    qint64 m_startJd = 0;
    qint64 m_endJd = 0;
};

// The row of one calendar year; "year 0" holds undated rows and has a null date.
PaymentRow yearRow(int year, qint64 startJd, double interest, double principal, double balance, double taxes)
{
    // A dated year's row is dated 1 January of that year.
    return PaymentRow{year != 0 ? QDate::fromJulianDay(startJd) : QDate(), interest, principal, balance,
                      taxes};
}

// Marks each payment's place for the extras of a frequency other than monthly, and
// finds the one-time extra's payment: the first in `onceMonth`'s month.
void markPayments(BaseCalc::ExtraPlan &plan, const PaymentCalendar &dates, int count, const QDate &onceMonth)
{
    // One mark per payment, all cleared. Bit 1 marks the first payment in a calendar month, and
    // bit 2 marks the last payment of a loan year.
    plan.marks = QVector<quint8>(count, 0);
    const QDate first = dates.firstOfMonth();
    int loanYear = 1;
    // Loan years run in twelve-month steps from the first day of the first payment's month, not by
    // calendar year.
    qint64 yearEnd = first.addMonths(12).toJulianDay();
    // Each date is reckoned once and carried over as `next`, so the loop asks the calendar for
    // count + 1 dates.
    QDate date = dates.reckonedDate(0);
    int previousMonth = -1;
    for (int i = 0; i < count; ++i) {
        const QDate next = dates.reckonedDate(i + 1);
        quint8 mark = 0;
        // Only the month number is compared, and previousMonth starts at -1, so payment 0 always
        // gets bit 1.
        if (date.month() != previousMonth)
            mark |= 1;
        // A payment is the year's last when the one after it falls on or past the anniversary. The
        // anniversary then moves on by one loan year.
        if (next.toJulianDay() >= yearEnd) {
            mark |= 2;
            yearEnd = first.addMonths(12 * ++loanYear).toJulianDay();
        }
        // Only a payment that opens its month can take the one-time extra, and the onceIndex < 0
        // test keeps the first such payment.
        if ((mark & 1) && plan.onceIndex < 0 && onceMonth.isValid() && date.year() == onceMonth.year()
            && date.month() == onceMonth.month())
            plan.onceIndex = i;
        plan.marks[i] = mark;
        previousMonth = date.month();
        date = next;
    }
}

// An extra amount that cannot be paid counts as none.
double extraAmount(double amount)
{
    // NaN, infinities, negatives and zero all become 0, so the extra setters store them as "no
    // extra" instead of refusing them.
    return std::isfinite(amount) && amount > 0 ? amount : 0.0;
}

// Stores `list` in `stored` unless it holds that very list data already, or both are
// empty: the lists have no element comparison. True when it stored it.
template<typename List>
bool replaceList(QVariant &stored, const List &list, int typeId)
{
    // The comparison runs only when the variant already holds this list type; otherwise the list
    // is always stored.
    if (stored.userType() == typeId) {
        const List old = stored.value<List>();
        // Shared data or two empty lists count as unchanged, so the caller emits no signal. Equal
        // contents held in separate data still count as a change.
        if (old.isSharedWith(list) || (old.isEmpty() && list.isEmpty()))
            return false;
    }
    // The variant takes its own copy of `list`, built from the type id.
    stored = QVariant(typeId, &list);
    return true;
}

// One payment frequency. perYear counts payments a year, stepDays is the fixed day spacing (0 when
// dates follow the calendar months), and divisor splits the monthly annuity for the accelerated
// kinds.
struct Frequency
{
    const char *name;
    int perYear;
    int stepDays;
    int divisor; // of the monthly annuity; 0: not accelerated
};

// The position in this table is what m_frequency stores, and termSummary's names follow the same
// order. Entry 0, monthly, is the one termSummary treats as the default. For example,
// acceleratedBiweekly pays half the monthly annuity 26 times a year, which is 13 monthly payments.
const Frequency kFrequencies[] = {
    {"monthly", 12, 0, 0},   {"semimonthly", 24, 0, 0},
    {"biweekly", 26, 14, 0}, {"acceleratedBiweekly", 26, 14, 2},
    {"weekly", 52, 7, 0},    {"acceleratedWeekly", 52, 7, 4},
};
const char kPerPayment[] = "perPayment";
const char kSemiAnnual[] = "semiAnnual";

// Exact, case-sensitive match on the stored name; -1 when no entry has it.
int frequencyIndex(const QString &name)
{
    for (int i = 0; i < int(std::size(kFrequencies)); ++i) {
        if (name == QLatin1String(kFrequencies[i].name))
            return i;
    }
    return -1;
}

} // namespace

// m_ownKeys is the subclass's own key table, read and written after the common keys. The three
// models are children of this object, so they go with it.
BaseCalc::BaseCalc(CalcMapKeyTable ownKeys, QObject *parent)
    : QObject(parent)
    , m_ownKeys(ownKeys)
{
    m_annualModel = new PaymentModel(this);
    m_monthlyModel = new PaymentModel(this);
    m_currentModel = new PaymentModel(this);
}

void BaseCalc::setLatency(int latency)
{
    setInput(m_latency, latency, &BaseCalc::latencyChanged);
}

void BaseCalc::setMode(Mode mode)
{
    setInput(m_mode, mode, &BaseCalc::modeChanged);
}

void BaseCalc::setStartDate(const QDate &startDate)
{
    setInput(m_startDate, startDate, &BaseCalc::startDateChanged);
}

void BaseCalc::setRate(double rate)
{
    setInput(m_rate, rate, &BaseCalc::rateChanged);
}

void BaseCalc::setTerm(int term)
{
    setInput(m_term, term, &BaseCalc::termChanged);
}

void BaseCalc::setExtraMonthly(double amount)
{
    // The amount is cleaned before it is stored (see extraAmount), so a bad extra is taken as 0,
    // never refused.
    setInput(m_extraMonthly, extraAmount(amount), &BaseCalc::extraMonthlyChanged);
}

void BaseCalc::setExtraYearly(double amount)
{
    setInput(m_extraYearly, extraAmount(amount), &BaseCalc::extraYearlyChanged);
}

void BaseCalc::setExtraOnce(double amount)
{
    setInput(m_extraOnce, extraAmount(amount), &BaseCalc::extraOnceChanged);
}

void BaseCalc::setExtraOnceDate(const QDate &date)
{
    setInput(m_extraOnceDate, date, &BaseCalc::extraOnceDateChanged);
}

void BaseCalc::setExtraLowersPayment(bool lowers)
{
    setInput(m_extraLowersPayment, lowers, &BaseCalc::extraLowersPaymentChanged);
}

void BaseCalc::setArmFixedYears(int years)
{
    // Until a term is set (a form binding its fields in any order) any count is taken;
    // a term cut below it later just leaves no adjustment.
    if (years < 0 || (m_term > 0 && years > m_term))
        refuse(&BaseCalc::armFixedYearsChanged,
               tr("The fixed years must lie between 0 and the term of %n year(s)", nullptr, m_term));
    else
        setInput(m_armFixedYears, years, &BaseCalc::armFixedYearsChanged);
}

void BaseCalc::setArmAdjustMonths(int months)
{
    // Any count outside 1..120 is refused, and the stored value stays.
    if (months < 1 || months > 120)
        refuse(&BaseCalc::armAdjustMonthsChanged, tr("The rate changes every 1 to 120 months"));
    else
        setInput(m_armAdjustMonths, months, &BaseCalc::armAdjustMonthsChanged);
}

void BaseCalc::setArmFullyIndexedRate(double rate)
{
    setRateInput(m_armFullyIndexedRate, rate, &BaseCalc::armFullyIndexedRateChanged);
}

void BaseCalc::setArmFirstCap(double cap)
{
    setRateInput(m_armFirstCap, cap, &BaseCalc::armFirstCapChanged);
}

void BaseCalc::setArmPeriodicCap(double cap)
{
    setRateInput(m_armPeriodicCap, cap, &BaseCalc::armPeriodicCapChanged);
}

void BaseCalc::setArmLifeCap(double cap)
{
    setRateInput(m_armLifeCap, cap, &BaseCalc::armLifeCapChanged);
}

void BaseCalc::setArmFloorRate(double rate)
{
    setRateInput(m_armFloorRate, rate, &BaseCalc::armFloorRateChanged);
}

void BaseCalc::setArmWorstCase(bool worst)
{
    setInput(m_armWorstCase, worst, &BaseCalc::armWorstCaseChanged);
}

QString BaseCalc::paymentFrequency() const
{
    // m_frequency indexes kFrequencies; setPaymentFrequency stores only indexes that
    // frequencyIndex found.
    return QLatin1String(kFrequencies[m_frequency].name);
}

void BaseCalc::setPaymentFrequency(const QString &frequency)
{
    const int index = frequencyIndex(frequency);
    if (index < 0)
        refuse(&BaseCalc::paymentFrequencyChanged,
               tr("Payments fall due monthly, twice a month, every two weeks or every week"));
    else
        setInput(m_frequency, index, &BaseCalc::paymentFrequencyChanged);
}

QString BaseCalc::compounding() const
{
    return QLatin1String(m_semiAnnual ? kSemiAnnual : kPerPayment);
}

void BaseCalc::setCompounding(const QString &compounding)
{
    // Only the two known names are taken, and they are stored as the bool m_semiAnnual (true for
    // semi-annual).
    if (compounding == QLatin1String(kPerPayment) || compounding == QLatin1String(kSemiAnnual))
        setInput(m_semiAnnual, compounding == QLatin1String(kSemiAnnual), &BaseCalc::compoundingChanged);
    else
        refuse(&BaseCalc::compoundingChanged, tr("Interest is compounded with each payment or twice a year"));
}

int BaseCalc::perYear() const
{
    return kFrequencies[m_frequency].perYear;
}

PaymentCalendar BaseCalc::calendar() const
{
    // Payment dates depend on the start date, the payments a year and the fixed day step, so a
    // change to any of them changes the calendar.
    return PaymentCalendar(m_startDate, perYear(), kFrequencies[m_frequency].stepDays);
}

void BaseCalc::loadFromMap(const QVariantMap &map)
{
    // A frequency or compounding no version wrote loads as the default.
    QVariantMap checked = map;
    const QString frequency = QStringLiteral("paymentFrequency");
    // The name is checked here because an unknown one would otherwise reach the setter and be
    // refused with a message.
    if (checked.contains(frequency) && frequencyIndex(checked.value(frequency).toString()) < 0)
        checked.remove(frequency);
    const QString compounding = QStringLiteral("compounding");
    const QString stored = checked.value(compounding).toString();
    if (stored != QLatin1String(kPerPayment) && stored != QLatin1String(kSemiAnnual))
        checked.remove(compounding);
    // Common keys are read before the kind's own keys.
    CalcMapKeys::read(this, checked, CalcMapKeys::common);
    // A mode no version wrote (a damaged or foreign store) loads as the default.
    if (m_mode != Annual && m_mode != Monthly)
        setMode(Annual);
    CalcMapKeys::read(this, checked, m_ownKeys.keys, m_ownKeys.count);
}

void BaseCalc::saveToMap(QVariantMap &map) const
{
    // Common keys go first, then the kind's own, in the same order as loadFromMap reads them.
    CalcMapKeys::write(this, map, CalcMapKeys::common);
    CalcMapKeys::write(this, map, m_ownKeys.keys, m_ownKeys.count);
}

namespace {

// The optional keys of every calculation: its extra payments.
const std::vector<CalcMapKey> &extraKeys()
{
    // Built once, on the first call, from the common keys that have a writtenWhile condition.
    static const std::vector<CalcMapKey> keys = [] {
        std::vector<CalcMapKey> optional;
        for (const CalcMapKey &key : CalcMapKeys::common) {
            if (key.writtenWhile)
                optional.push_back(key);
        }
        return optional;
    }();
    return keys;
}

} // namespace

void BaseCalc::saveExtras(const QString &group) const
{
    QVariantMap map;
    // The map holds only the keys that the write put in, so any key left out of it is treated as
    // absent below.
    CalcMapKeys::write(this, map, extraKeys().data(), extraKeys().size());
    QSettings settings;
    settings.beginGroup(group);
    for (const CalcMapKey &key : extraKeys()) {
        const QString name = QString::fromLatin1(key.name);
        // A key absent from the map is removed from the settings, so an old value cannot come back
        // on the next load.
        if (map.contains(name))
            settings.setValue(name, map.value(name));
        else
            settings.remove(name);
    }
}

void BaseCalc::loadExtras(const QString &group)
{
    QVariantMap map;
    QSettings settings;
    settings.beginGroup(group);
    for (const CalcMapKey &key : extraKeys()) {
        const QString name = QString::fromLatin1(key.name);
        // Only keys present in the settings reach the map, and read is given only those.
        if (settings.contains(name))
            map.insert(name, settings.value(name));
    }
    CalcMapKeys::read(this, map, extraKeys().data(), extraKeys().size());
}

bool BaseCalc::event(QEvent *e)
{
    // Only the recalculation timer is handled here. Any other timer, or an id of 0, just goes on
    // to QObject::event.
    if (e->type() == QEvent::Timer && m_timerId != 0
        && static_cast<QTimerEvent *>(e)->timerId() == m_timerId) {
        // The timer is killed and its id cleared before recalculate(), so the timer fires once. A
        // recalculation that schedules again starts a fresh timer.
        killTimer(m_timerId);
        m_timerId = 0;
        recalculate();
    }
    return QObject::event(e);
}

void BaseCalc::scheduleRecalculation()
{
    // Every input change restarts the wait, so a burst of changes within the latency gives a
    // single recalculation.
    if (m_timerId != 0)
        killTimer(m_timerId);
    // Qt refuses a negative interval, which would leave the inputs never calculated.
    m_timerId = startTimer(qMax(0, m_latency), Qt::CoarseTimer);
}

void BaseCalc::storeSchedule(PaymentRows &rows, int payments)
{
    const PaymentCalendar dates = calendar();
    if (!rows.isEmpty()) {
        // Rows beyond the last real payment are dropped, and only the rows kept are given dates.
        if (payments < rows.size())
            rows.resize(payments);
        dates.fill(rows.data(), payments);
    }
    m_monthlyRows = rows;
    // A monthly schedule reports the start date itself as its first payment; other frequencies
    // report the reckoned date of payment 0.
    publish(m_firstPaymentDate, dates.monthly() ? m_startDate : dates.dateOf(0),
            &BaseCalc::firstPaymentDateChanged);
    publish(m_lastPaymentDate, dates.dateOf(payments - 1), &BaseCalc::lastPaymentDateChanged);
}

void BaseCalc::finishRecalculation(const ExtraPlan &extras, double loan, const RatePath &start,
                                   const RatePath &end, int months, int payments, double interest)
{
    // Savings are reported only when some extra is set and there is a schedule; otherwise both
    // savings are published as 0.
    const bool saves = extras.active && months > 0;
    int plainPayments = months;
    // The run without extras also gives plainPayments. It is needed either for the savings or as
    // the baseline of an accelerated schedule.
    const double plainInterest =
        saves || extras.endsEarly ? interestWithoutExtras(loan, start, &plainPayments) : 0.0;
    // The payments saved are signalled before the interest.
    publish(m_paymentsSaved, saves ? plainPayments - payments : 0, &BaseCalc::paymentsSavedChanged);
    publish(m_interestSaved, saves ? plainInterest - interest : 0.0, &BaseCalc::interestSavedChanged);

    double acceleratedSaving = 0;
    int monthsSaved = 0;
    if (extras.endsEarly && months > 0) {
        // The plain monthly schedule over the full term is what an accelerated schedule is
        // measured against.
        const RatePath monthly = ratePath(loan, 12 * m_term, true);
        acceleratedSaving = interestWithoutExtras(loan, monthly) - plainInterest;
        const QDate first = start.firstOfMonth;
        const QDate last = calendar().reckonedDate(plainPayments - 1);
        // Months saved are counted from the month of the first payment to the month of the
        // accelerated schedule's last payment. A full monthly term ends 12 x term - 1 months after
        // the first. For example, with 30 years and a last payment 311 months on, 359 - 311 = 48
        // months are saved.
        monthsSaved = 12 * m_term - 1 - ((last.year() - first.year()) * 12 + last.month() - first.month());
    }
    publish(m_paymentsPerYear, start.perYear, &BaseCalc::paymentsPerYearChanged);
    publish(m_acceleratedMonthsSaved, monthsSaved, &BaseCalc::acceleratedMonthsSavedChanged);
    publish(m_acceleratedSaving, acceleratedSaving, &BaseCalc::acceleratedSavingChanged);

    const bool arm = armActive() && months > 0;
    const double charges = taxPerMonth() + insurancePerMonth();
    // Monthly equivalents of a payment of another frequency.
    const double toMonthly = start.perYear / 12.0;
    // firstAdjustment still being set means no adjustment took place within the schedule, so no
    // first adjusted payment is reported.
    publish(m_armFirstAdjustedPayment,
            arm && !end.firstAdjustment ? end.firstAdjustedPayment * toMonthly + charges : 0.0,
            &BaseCalc::armFirstAdjustedPaymentChanged);
    publish(m_armHighestPayment, arm ? end.highestPayment * toMonthly + charges : 0.0,
            &BaseCalc::armHighestPaymentChanged);
    publish(m_armHighestRate, arm ? end.highestRate : 0.0, &BaseCalc::armHighestRateChanged);
    // A final payment is reported only when the payment can change along the way: an active ARM,
    // or extras that lower the payment.
    const bool varies = arm || (m_extraLowersPayment && saves);
    publish(m_finalPayment, varies ? end.payment * toMonthly + charges : 0.0, &BaseCalc::finalPaymentChanged);
    // The annual rows must be built first, because the graphic data is computed from m_annualRows.
    rebuildAnnualRows();
    rebuildGraphicData();
}

QVector<SummaryLine> BaseCalc::termSummary(const SummaryFormat &format) const
{
    QVector<SummaryLine> lines{{tr("Rate"), format.percent(m_rate)},
                               {tr("Term"), tr("%n year(s)", nullptr, m_term)},
                               {tr("Start"), format.month(m_startDate)}};
    // Written only when not the defaults, so a monthly report lists what it always did.
    if (m_frequency != 0) {
        // These names follow kFrequencies' order. Entry 0 is never looked up because only a
        // non-zero index gets here.
        const char *const names[] = {"",
                                     QT_TR_NOOP("Twice a month"),
                                     QT_TR_NOOP("Every two weeks"),
                                     QT_TR_NOOP("Every two weeks (accelerated)"),
                                     QT_TR_NOOP("Every week"),
                                     QT_TR_NOOP("Every week (accelerated)")};
        // QT_TR_NOOP only marks the names for translation; tr translates the chosen one here.
        lines << SummaryLine{tr("Payments"), tr(names[m_frequency])};
    }
    if (m_semiAnnual)
        lines << SummaryLine{tr("Interest compounded"), tr("Twice a year (Canada)")};
    if (armActive()) {
        lines << SummaryLine{tr("Rate fixed for"), tr("%n year(s)", nullptr, m_armFixedYears)}
              << SummaryLine{tr("Then changes every"), tr("%n month(s)", nullptr, m_armAdjustMonths)}
              << SummaryLine{tr("Index + margin"),
                             m_armWorstCase ? tr("Rises all it may") : format.percent(m_armFullyIndexedRate)}
              << SummaryLine{tr("Caps (first, later, life)"),
                             QStringLiteral("%1 / %2 / %3")
                                 .arg(format.percent(m_armFirstCap), format.percent(m_armPeriodicCap),
                                      format.percent(m_armLifeCap))}
              << SummaryLine{tr("Never below"), format.percent(m_armFloorRate)};
    }
    return lines;
}

BaseCalc::ExtraPlan BaseCalc::extraPlan(int months) const
{
    ExtraPlan plan;
    plan.monthly = m_extraMonthly;
    plan.yearly = m_extraYearly;
    plan.once = m_extraOnce;
    plan.active = plan.monthly > 0 || plan.yearly > 0 || plan.once > 0;
    plan.lowersPayment = m_extraLowersPayment;
    // Only the accelerated frequencies have a divisor, and those schedules finish before the term.
    plan.endsEarly = kFrequencies[m_frequency].divisor != 0;
    const PaymentCalendar dates = calendar();
    if (!dates.monthly()) {
        // Marks are built only when some extra is set and there are payments. Without a valid
        // start date the one-time extra has no payment.
        if (plan.active && months > 0)
            markPayments(plan, dates, months, m_startDate.isValid() ? m_extraOnceDate : QDate());
        return plan;
    }
    if (plan.once > 0 && m_startDate.isValid() && m_extraOnceDate.isValid()) {
        // Row i is dated startDate.addMonths(i), which keeps the start's year-month
        // arithmetic whatever the day.
        const qint64 index = (qint64(m_extraOnceDate.year()) - m_startDate.year()) * 12
                             + (m_extraOnceDate.month() - m_startDate.month());
        // A date before the start or past the last row leaves onceIndex as it was.
        if (index >= 0 && index < months)
            plan.onceIndex = int(index);
    }
    return plan;
}

BaseCalc::RatePath BaseCalc::ratePath(double loan, int months, bool monthly) const
{
    RatePath path;
    path.months = months;
    path.rate = m_rate;
    path.startRate = m_rate;
    path.semiAnnual = m_semiAnnual;
    path.termMonths = 12 * m_term;
    // With `monthly` set, the frequency fields keep the struct's defaults. finishRecalculation
    // uses this for the plain monthly schedule it compares an accelerated one against.
    if (!monthly) {
        path.perYear = perYear();
        path.stepDays = kFrequencies[m_frequency].stepDays;
        path.divisor = kFrequencies[m_frequency].divisor;
    }
    path.firstOfMonth = calendar().firstOfMonth();
    path.monthlyRate = path.periodRate(m_rate);
    // An accelerated payment comes from the monthly annuity over the whole term. Any other
    // frequency pays an annuity over `months` periods at the period rate.
    path.payment = path.divisor == 0 ? loanmath::annuityPayment(loan, path.monthlyRate, months)
                                     : path.paymentOver(loan, months, path.termMonths);
    path.highestPayment = path.payment;
    path.highestRate = m_rate;
    // Without an ARM, the next change lies at the end of the schedule, so the rate stays fixed.
    path.nextChange = months;
    if (armActive()) {
        path.nextChangeMonth = qint64(12) * m_armFixedYears;
        // The first change comes after the fixed years, converted from a month to a payment index
        // and capped at the schedule's length.
        path.nextChange = int(std::min<qint64>(path.paymentOfMonth(path.nextChangeMonth), months));
        path.adjustMonths = m_armAdjustMonths;
        // In the worst case the target is infinite, which stands for the index rising as far as
        // the caps let it.
        path.target = m_armWorstCase ? std::numeric_limits<double>::infinity() : m_armFullyIndexedRate;
        path.caps = loanmath::ArmCaps{m_armFirstCap, m_armPeriodicCap, m_armLifeCap, m_armFloorRate};
    }
    return path;
}

double BaseCalc::RatePath::paymentOver(double balance, int payments, qint64 monthsLeft) const
{
    if (divisor == 0)
        return loanmath::annuityPayment(balance, monthlyRate, payments);
    // Accelerated payments are a share of the monthly annuity over the months of the term left. At
    // least 1 month is used, so a change at or past the term's end still gives a payment.
    const double monthRate = loanmath::periodicRate(rate, 12, semiAnnual);
    return loanmath::annuityPayment(balance, monthRate, int(std::max<qint64>(1, monthsLeft))) / divisor;
}

int BaseCalc::RatePath::paymentOfMonth(qint64 month) const
{
    // A monthly payment's index is the month itself, capped at the int range.
    if (perYear == 12)
        return int(std::min<qint64>(month, std::numeric_limits<int>::max()));
    const qint64 index = PaymentCalendar(firstOfMonth, perYear, stepDays).paymentOfMonth(month);
    return int(std::min<qint64>(index, std::numeric_limits<int>::max()));
}

void BaseCalc::RatePath::adjust(int month, double balance)
{
    rate = loanmath::armNextRate(rate, startRate, target, caps, firstAdjustment);
    monthlyRate = periodRate(rate);
    // The payment is worked out again for what is left: the remaining payments, or for accelerated
    // schedules the term months after this change.
    payment = paymentOver(balance, months - month, termMonths - nextChangeMonth);
    if (firstAdjustment)
        firstAdjustedPayment = payment;
    firstAdjustment = false;
    nextChangeMonth += adjustMonths;
    // Monthly schedules step by months directly; other frequencies map the next change month to a
    // payment index.
    nextChange = perYear == 12 ? nextChange + adjustMonths : paymentOfMonth(nextChangeMonth);
    highestPayment = std::max(highestPayment, payment);
    highestRate = std::max(highestRate, rate);
}

// `path` is a copy, so the rate changes that begin() makes along the way leave the caller's path
// as it was.
double BaseCalc::interestWithoutExtras(double loan, RatePath path, int *payments)
{
    double balance = loan;
    double sum = 0;
    // When the loan runs its full length, the count is the path's length.
    if (payments)
        *payments = path.months;
    for (int i = 0; i < path.months; ++i) {
        path.begin(i, balance);
        const double interest = balance * path.monthlyRate;
        // The balance is floored at 0 so the last payment cannot push it below zero.
        balance -= path.payment - interest;
        if (balance < 0)
            balance = 0;
        sum += interest;
        // Under half a cent counts as paid off, and the payment count is i + 1.
        if (path.divisor != 0 && balance < 0.005) {
            // An accelerated schedule ends here; the rest would be rows of nothing.
            if (payments)
                *payments = i + 1;
            break;
        }
    }
    return sum;
}

void BaseCalc::rebuildAnnualRows()
{
    PaymentRows annual;
    // The reserve makes room for a partial first year and a partial last year besides the full
    // years.
    annual.reserve(m_monthlyRows.size() / 12 + 2);

    double interest = 0;
    double principal = 0;
    double taxes = 0;
    double balance = 0;
    int year = 0;
    qint64 yearStartJd = 0;
    YearCursor years;
    for (const PaymentRow &row : qAsConst(m_monthlyRows)) {
        const int rowYear = years.yearOf(row.date);
        // Year 0 at the start means nothing has been summed yet. Any change of year after that
        // closes the year before, including a switch to undated rows.
        if (rowYear != year && year != 0) {
            annual.append(yearRow(year, yearStartJd, interest, principal, balance, taxes));
            interest = 0;
            principal = 0;
            taxes = 0;
        }
        year = rowYear;
        yearStartJd = years.startJd();
        principal += row.principal;
        taxes += row.taxes;
        interest += row.interest;
        // A year's balance is its last row's balance.
        balance = row.balance;
    }
    // A final year with no principal is not appended.
    if (principal > 0)
        annual.append(yearRow(year, yearStartJd, interest, principal, balance, taxes));

    // m_annualRows is reassigned only when the new rows do not already share its data.
    if (!annual.isSharedWith(m_annualRows))
        m_annualRows = annual;

    m_annualModel->setRows(m_annualRows);
    m_monthlyModel->setRows(m_monthlyRows);
    // The current model shows the monthly or the annual rows, as the mode selects.
    m_currentModel->setRows(m_mode == Monthly ? m_monthlyRows : m_annualRows);
}

void BaseCalc::rebuildGraphicData()
{
    const int count = m_annualRows.size();
    BarValueList bars;
    bars.reserve(count);
    double maxBar = 0;
    double maxBalance = 0;
    for (const PaymentRow &row : qAsConst(m_annualRows)) {
        bars.append(BarValue{row.principal, row.interest, row.taxes});
        const double total = row.principal + row.interest + row.taxes;
        if (total > maxBar)
            maxBar = total;
        if (row.balance > maxBalance)
            maxBalance = row.balance;
    }

    CurveValueList curve;
    if (count > 0) {
        // When no year ends with a balance left (a one-year loan from January) the
        // curve lies flat at zero rather than at 0 * (maxBar / 0), which is NaN.
        const double scale = maxBalance > 0 ? maxBar / maxBalance : 0.0;
        curve.reserve(count);
        for (const PaymentRow &row : qAsConst(m_annualRows))
            curve.append(scale * row.balance);
    }

    publish(m_graphicMaximum, maxBar, &BaseCalc::graphicMaximumChanged);

    // A signal goes out only when replaceList stored a new list.
    if (replaceList(m_annualGraphicBars, bars, barValueListTypeId()))
        emit annualGraphicBarsChanged();
    if (replaceList(m_annualGraphicCurve, curve, curveValueListTypeId()))
        emit annualGraphicCurveChanged();
}
