#include "basecalc.h"

#include "calcmapkeys.h"
#include "monthcursor.h"
#include "valuelists.h"

#include <QTimerEvent>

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
        if (jd >= m_startJd && jd < m_endJd)
            return m_year;
        if (!date.isValid())
            return 0;
        if (m_year >= 1 && jd >= m_endJd && jd < m_endJd + daysInYear(m_year + 1)) {
            ++m_year;
            m_startJd = m_endJd;
            m_endJd += daysInYear(m_year);
            return m_year;
        }
        m_year = date.year();
        m_startJd = QDate(m_year, 1, 1).toJulianDay();
        // There is no year 0.
        m_endJd = QDate(m_year == -1 ? 1 : m_year + 1, 1, 1).toJulianDay();
        return m_year;
    }

    qint64 startJd() const { return m_startJd; }

private:
    static int daysInYear(int year) { return MonthCursor::isLeapYear(year) ? 366 : 365; }

    int m_year = 0;
    qint64 m_startJd = 0;
    qint64 m_endJd = 0;
};

// The row of one calendar year; "year 0" holds undated rows and has a null date.
PaymentRow yearRow(int year, qint64 startJd, double interest, double principal, double balance, double taxes)
{
    return PaymentRow{year != 0 ? QDate::fromJulianDay(startJd) : QDate(), interest, principal, balance,
                      taxes};
}

// An extra amount that cannot be paid counts as none.
double extraAmount(double amount)
{
    return std::isfinite(amount) && amount > 0 ? amount : 0.0;
}

} // namespace

BaseCalc::BaseCalc(QObject *parent)
    : QObject(parent)
{
    m_annualModel = new PaymentModel(this);
    m_monthlyModel = new PaymentModel(this);
    m_currentModel = new PaymentModel(this);
}

void BaseCalc::setLatency(int latency)
{
    if (!assign(m_latency, latency))
        return;
    emit latencyChanged();
    scheduleRecalculation();
}

void BaseCalc::setMode(Mode mode)
{
    if (!assign(m_mode, mode))
        return;
    emit modeChanged();
    scheduleRecalculation();
}

void BaseCalc::setStartDate(const QDate &startDate)
{
    if (!assign(m_startDate, startDate))
        return;
    emit startDateChanged();
    scheduleRecalculation();
}

void BaseCalc::setRate(double rate)
{
    if (!assign(m_rate, rate))
        return;
    emit rateChanged();
    scheduleRecalculation();
}

void BaseCalc::setTerm(int term)
{
    if (!assign(m_term, term))
        return;
    emit termChanged();
    scheduleRecalculation();
}

void BaseCalc::setExtraMonthly(double amount)
{
    if (!assign(m_extraMonthly, extraAmount(amount)))
        return;
    emit extraMonthlyChanged();
    scheduleRecalculation();
}

void BaseCalc::setExtraYearly(double amount)
{
    if (!assign(m_extraYearly, extraAmount(amount)))
        return;
    emit extraYearlyChanged();
    scheduleRecalculation();
}

void BaseCalc::setExtraOnce(double amount)
{
    if (!assign(m_extraOnce, extraAmount(amount)))
        return;
    emit extraOnceChanged();
    scheduleRecalculation();
}

void BaseCalc::setExtraOnceDate(const QDate &date)
{
    if (!assign(m_extraOnceDate, date))
        return;
    emit extraOnceDateChanged();
    scheduleRecalculation();
}

void BaseCalc::loadFromMap(const QVariantMap &map)
{
    CalcMapKeys::read(this, map, CalcMapKeys::common);
    // A mode no version wrote (a damaged or foreign store) loads as the default.
    if (m_mode != Annual && m_mode != Monthly)
        setMode(Annual);
}

void BaseCalc::saveToMap(QVariantMap &map) const
{
    CalcMapKeys::write(this, map, CalcMapKeys::common);
}

bool BaseCalc::event(QEvent *e)
{
    if (e->type() == QEvent::Timer && m_timerId != 0
        && static_cast<QTimerEvent *>(e)->timerId() == m_timerId) {
        killTimer(m_timerId);
        m_timerId = 0;
        recalculate();
    }
    return QObject::event(e);
}

void BaseCalc::scheduleRecalculation()
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    // Qt refuses a negative interval, which would leave the inputs never calculated.
    m_timerId = startTimer(qMax(0, m_latency), Qt::CoarseTimer);
}

void BaseCalc::setFirstPaymentDate(const QDate &date)
{
    if (assign(m_firstPaymentDate, date))
        emit firstPaymentDateChanged();
}

void BaseCalc::setLastPaymentDate(const QDate &date)
{
    if (assign(m_lastPaymentDate, date))
        emit lastPaymentDateChanged();
}

void BaseCalc::setMonthlyRows(const PaymentRows &rows)
{
    m_monthlyRows = rows;
}

BaseCalc::ExtraPlan BaseCalc::extraPlan(int months) const
{
    ExtraPlan plan;
    plan.monthly = m_extraMonthly;
    plan.yearly = m_extraYearly;
    plan.once = m_extraOnce;
    plan.active = plan.monthly > 0 || plan.yearly > 0 || plan.once > 0;
    if (plan.once > 0 && m_startDate.isValid() && m_extraOnceDate.isValid()) {
        // Row i is dated startDate.addMonths(i), which keeps the start's year-month
        // arithmetic whatever the day.
        const qint64 index = (qint64(m_extraOnceDate.year()) - m_startDate.year()) * 12
                             + (m_extraOnceDate.month() - m_startDate.month());
        if (index >= 0 && index < months)
            plan.onceIndex = int(index);
    }
    return plan;
}

double BaseCalc::interestWithoutExtras(double loan, double monthlyRate, double payment, int months)
{
    double balance = loan;
    double sum = 0;
    for (int i = 0; i < months; ++i) {
        const double interest = balance * monthlyRate;
        balance -= payment - interest;
        if (balance < 0)
            balance = 0;
        sum += interest;
    }
    return sum;
}

void BaseCalc::setSavings(int paymentsSaved, double interestSaved)
{
    if (assign(m_paymentsSaved, paymentsSaved))
        emit paymentsSavedChanged();
    if (assign(m_interestSaved, interestSaved))
        emit interestSavedChanged();
}

double BaseCalc::annuityPayment(double loan, double monthlyRate, int months)
{
    if (monthlyRate == 0)
        return months > 0 ? loan / months : 0.0;
    return loan * monthlyRate / (1 - std::pow(1 + monthlyRate, -months));
}

void BaseCalc::rebuildAnnualRows()
{
    PaymentRows annual;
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
        balance = row.balance;
    }
    if (principal > 0)
        annual.append(yearRow(year, yearStartJd, interest, principal, balance, taxes));

    if (!annual.isSharedWith(m_annualRows))
        m_annualRows = annual;

    m_annualModel->setRows(m_annualRows);
    m_monthlyModel->setRows(m_monthlyRows);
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

    if (assign(m_graphicMaximum, maxBar))
        emit graphicMaximumChanged();

    // The lists have no element comparison: a list counts as changed unless it is
    // the very same list data, or both are empty.
    const int barsId = barValueListTypeId();
    const BarValueList oldBars =
        m_annualGraphicBars.userType() == barsId ? m_annualGraphicBars.value<BarValueList>() : BarValueList();
    if (m_annualGraphicBars.userType() != barsId
        || !(oldBars.isSharedWith(bars) || (oldBars.isEmpty() && bars.isEmpty()))) {
        m_annualGraphicBars = QVariant(barsId, &bars);
        emit annualGraphicBarsChanged();
    }

    const int curveId = curveValueListTypeId();
    const CurveValueList oldCurve = m_annualGraphicCurve.userType() == curveId
                                        ? m_annualGraphicCurve.value<CurveValueList>()
                                        : CurveValueList();
    if (m_annualGraphicCurve.userType() != curveId
        || !(oldCurve.isSharedWith(curve) || (oldCurve.isEmpty() && curve.isEmpty()))) {
        m_annualGraphicCurve = QVariant(curveId, &curve);
        emit annualGraphicCurveChanged();
    }
}
