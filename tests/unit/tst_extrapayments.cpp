// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "calc/loancalc.h"
#include "calc/mortgagecalc.h"
#include "calc/valuelists.h"
#include "services/favoritesmodel.h"
#include "testenv.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTextStream>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Every case starts here, and reference row k is dated kStart.addMonths(k - 1), so row 1 is March
// 2024 and row 180 is February 2039.
const QDate kStart(2024, 3, 1);

// The inputs of one case: a loan when downPayment is negative, else a mortgage of
// this down payment on a 250000 home.
struct Inputs
{
    // For a mortgage this is the home price, and the loan is amount minus downPayment, for example
    // 250000 - 25000 = 225000.
    double amount; // loan amount or home price
    double downPayment;
    // Given in years, so the schedule has 12 * term payments: 180 for 15 years and 1200 for 100
    // years.
    int term;
    double monthly;
    double yearly;
    // The one-time amount goes into the row whose year and month match onceDate; the day is
    // ignored, and an invalid date never matches.
    double once;
    QDate onceDate;

    bool isLoan() const { return downPayment < 0; }
};

// A yearly rate; both the reference and the engine work with kRate / 12 per month, which is
// 0.00375 here.
const double kRate = 0.045;
// A yearly share of the price, so a 250000 home pays 250000 * 0.012 / 12 = 250 a month, plus 1500
// / 12 = 125 of insurance.
const double kTax = 0.012;
const double kInsurance = 1500;
// A yearly share of the loan, so a 225000 mortgage pays 225000 * 0.0052 / 12 = 97.5 a month while
// PMI is charged.
const double kPmi = 0.0052;

// One month of the reference schedule; taxes holds tax, insurance and, when pmi is set, that
// month's PMI.
struct RefRow
{
    QDate date;
    long double interest, principal, balance, taxes;
    bool pmi;
};

struct Reference
{
    QVector<RefRow> rows;
    // The sum of interest over the rows actually paid, extras included.
    long double interest = 0;
    long double plainInterest = 0; // the same loan without extras
};

// The schedule computed again, apart from the engine: long doubles, the one-time
// payment found by the rows' calendar month, the yearly one by counting payments.
Reference reference(const Inputs &in)
{
    const bool mortgage = !in.isLoan();
    const long double price = in.amount;
    // A loan uses the whole amount; a mortgage borrows price minus down payment.
    const long double loan = mortgage ? price - in.downPayment : price;
    const int n = 12 * in.term;
    const long double r = kRate / 12.0L;
    // The level annuity payment L*r / (1 - (1+r)^-n); for 150000 over 180 months at 0.00375 it is
    // about 1147.49.
    const long double payment = loan * r / (1 - std::pow(1 + r, -static_cast<long double>(n)));
    // PMI applies below 20 % down; the 0.0001 lets a ratio that floating point puts just under 0.2
    // count as 20 %, so 50000 / 250000 has no PMI and 25000 / 250000 = 0.1 has it.
    const bool hasPmi = mortgage && in.downPayment / in.amount + 0.0001 < 0.2;
    const long double pmiMonthly = hasPmi ? loan * kPmi / 12 : 0;
    // Loans carry no charges; a 250000 home gives 250 + 125 = 375 a month.
    const long double charges = mortgage ? price * kTax / 12 + kInsurance / 12.0L : 0;

    Reference ref;
    long double balance = loan;
    // First pass: the plain schedule over all n months with no extras, kept only for its total
    // interest.
    for (int k = 0; k < n; ++k) {
        ref.plainInterest += balance * r;
        balance -= payment - balance * r;
    }

    balance = loan;
    // Second pass with extras; it stops at the row that brings the balance to zero.
    for (int k = 1; k <= n; ++k) {
        const QDate date = kStart.addMonths(k - 1);
        long double extra = in.monthly;
        // The yearly extra is keyed to every twelfth payment and not to the calendar year, so it
        // lands on payment 12 (February 2025), 24 and so on.
        if (k % 12 == 0)
            extra += in.yearly;
        if (in.onceDate.isValid() && date.year() == in.onceDate.year() && date.month() == in.onceDate.month())
            extra += in.once;
        // PMI is judged on the balance before this month's payment, which must still be above 80 %
        // of the price; at 10 % down row 1 has 225000 / 250000 = 0.9.
        const bool pmi = hasPmi && balance / price > 0.8L;
        const long double interest = balance * r;
        // The cap keeps huge extras such as 1e9 or 1e300 from pushing the balance below zero; they
        // pay exactly what is left.
        long double principal = std::min(payment - interest + extra, balance);
        balance -= principal;
        // A residue under half a cent is added to this principal, so the payoff row ends at
        // exactly 0 and the loop stops rather than adding a row of fractions of a cent.
        if (balance < 0.005L) {
            principal += balance;
            balance = 0;
        }
        // The taxes column is the fixed charges plus PMI only in the months it is charged.
        ref.rows.append({date, interest, principal, balance, charges + (pmi ? pmiMonthly : 0), pmi});
        ref.interest += interest;
        // Breaking here makes rows.size() the number of payments made, which the tests compare
        // with the engine and with 12 * term.
        if (balance == 0)
            break;
    }
    return ref;
}

// Allows drift under 0.006 between the engine and the long double reference, so 0.005 apart passes
// and 0.01 fails.
bool nearCents(long double value, long double expected)
{
    return std::abs(value - expected) < 0.006L;
}

QString money(long double value)
{
    // Four decimals show differences below a cent in failure messages.
    return QString::number(double(value), 'f', 4);
}

// Sets the shared inputs on any calculation, then adds the loan or mortgage ones picked by
// qobject_cast; any other type gets only the shared inputs.
void setInputs(BaseCalc &calc, const Inputs &in)
{
    calc.setStartDate(kStart);
    calc.setRate(kRate);
    calc.setTerm(in.term);
    calc.setExtraMonthly(in.monthly);
    calc.setExtraYearly(in.yearly);
    calc.setExtraOnce(in.once);
    calc.setExtraOnceDate(in.onceDate);
    if (auto loan = qobject_cast<LoanCalc *>(&calc)) {
        // A loan's amount is its principal; down payment, tax, insurance and PMI do not apply.
        loan->setPrincipal(in.amount);
    } else if (auto mortgage = qobject_cast<MortgageCalc *>(&calc)) {
        mortgage->setPrice(in.amount);
        mortgage->setDownPayment(in.downPayment);
        mortgage->setTax(kTax);
        mortgage->setInsurance(kInsurance);
        mortgage->setPmi(kPmi);
    }
}

// A loan or a mortgage of these inputs, calculated.
std::unique_ptr<BaseCalc> calculated(const Inputs &in)
{
    // A mortgage gets the fixed tax, insurance and PMI from setInputs, and recalculate must follow
    // the setters before any rows or totals are read.
    std::unique_ptr<BaseCalc> calc;
    if (in.isLoan())
        calc = std::make_unique<LoanCalc>();
    else
        calc = std::make_unique<MortgageCalc>();
    setInputs(*calc, in);
    calc->recalculate();
    return calc;
}

// Everything a calculation shows: its properties and both schedules.
QVariantMap snapshot(const BaseCalc &calc)
{
    QVariantMap values;
    // Only double, int, bool and date properties are read through the meta-object, so two
    // snapshots compare with QCOMPARE; properties of other types are left out.
    const QMetaObject *mo = calc.metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (p.type() == QVariant::Double || p.type() == QVariant::Int || p.type() == QVariant::Bool
            || p.type() == QVariant::Date)
            values.insert(QString::fromLatin1(p.name()), p.read(&calc));
    }
    // Each schedule is flattened to five values per row, and its key is chosen by comparing the
    // address with monthlyRows().
    for (const PaymentRows *rows : {&calc.monthlyRows(), &calc.annualRows()}) {
        QVariantList list;
        for (const PaymentRow &row : *rows)
            list << row.date << row.interest << row.principal << row.balance << row.taxes;
        values.insert(rows == &calc.monthlyRows() ? "monthly" : "annual", list);
    }
    return values;
}

// Starts this test program again as the next run of the program would start and
// reports what the favorites bring back.
QJsonObject readInNextRun()
{
    // Runs this executable again with --print-extras, which main sends to printExtras; a run over
    // 60 s or a non-zero exit logs stderr and returns an empty object, so the later comparisons
    // fail instead of hanging.
    QProcess next;
    next.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-extras")});
    if (!next.waitForFinished(60000) || next.exitCode() != 0) {
        qWarning() << next.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(next.readAllStandardOutput()).object();
}

// The child side of readInNextRun: it loads favorite 0 into a MortgageCalc as a new start of the
// program would, recalculates, and prints the extras and savings as JSON on stdout.
int printExtras(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QGuiApplication app(argc, argv);
    setApplicationIdentity();
    FavoritesModel model;
    const QVariantMap item = model.getItem(0);
    MortgageCalc calc;
    calc.loadFromMap(item);
    calc.recalculate();
    // JSON has no date type, so the one-time date travels as ISO text, for example "2027-06-01".
    const QJsonObject result{{"extraMonthly", calc.extraMonthly()},
                             {"extraYearly", calc.extraYearly()},
                             {"extraOnce", calc.extraOnce()},
                             {"extraOnceDate", calc.extraOnceDate().toString(Qt::ISODate)},
                             {"paymentsSaved", calc.paymentsSaved()},
                             {"interestSaved", calc.interestSaved()}};
    QTextStream(stdout) << QJsonDocument(result).toJson();
    return 0;
}

// Filled by recordWarnings while it is the installed message handler; storeWithoutExtrasLoads
// clears it first.
QStringList g_warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    // Debug and info messages are dropped, so only warnings and worse count.
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << text;
}

} // namespace

// Lets Inputs be a column type for QTest data rows.
Q_DECLARE_METATYPE(Inputs)

/// The names of a calculation's signals, in the order they come.
class SignalOrder : public QObject
{
    Q_OBJECT

public:
    // Connects every signal whose name ends in "Changed" to record(); the slot is looked up by its
    // signature, so renaming record breaks the connection.
    void watch(QObject *object)
    {
        const QMetaObject *mo = object->metaObject();
        for (int i = 0; i < mo->methodCount(); ++i) {
            const QMetaMethod method = mo->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name().endsWith("Changed"))
                connect(object, method, this, metaObject()->method(metaObject()->indexOfSlot("record()")));
        }
    }

    // Signal names in the order they fire; tests may append their own markers among them.
    QStringList names;

public slots:
    void record()
    {
        // senderSignalIndex tells which of the connected signals fired, so the one slot can log
        // each of them by name.
        names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
    }
};

class TstExtraPayments : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void againstReference_data();
    void againstReference();
    void clearedExtrasRestoreEveryFigure();
    void unusableAmounts_data();
    void unusableAmounts();
    void savingsSignalledAfterTheOtherResults();
    void mapKeys();
    void favoriteSurvivesRestart();
    void storeWithoutExtrasLoads();
};

// Runs before each test function; clearing and syncing the store makes each test start without
// favorites.
void TstExtraPayments::init()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

void TstExtraPayments::againstReference_data()
{
    QTest::addColumn<Inputs>("in");
    // Payments made, or -1 for "fewer than the term's".
    QTest::addColumn<int>("payments");

    const double loan = 150000;
    // A negative down payment makes Inputs a loan through isLoan.
    const double none = -1;
    QTest::newRow("loan, monthly") << Inputs{loan, none, 15, 200, 0, 0, {}} << -1;
    QTest::newRow("loan, yearly") << Inputs{loan, none, 15, 0, 5000, 0, {}} << -1;
    // Dated the 31st but still hits row 1, because only year and month are compared.
    QTest::newRow("loan, once in the first month")
        << Inputs{loan, none, 15, 0, 0, 10000, QDate(2024, 3, 31)} << -1;
    // July 2031 is 88 months after March 2024, so the 20000 goes into row 89.
    QTest::newRow("loan, once mid-way") << Inputs{loan, none, 15, 0, 0, 20000, QDate(2031, 7, 1)} << -1;
    // The last payment's principal cannot take more than the balance left.
    QTest::newRow("loan, once in the last month")
        << Inputs{loan, none, 15, 0, 0, 500, QDate(2039, 2, 1)} << 180;
    // February 2024 is a month before row 1 and March 2039 a month after row 180, so neither date
    // matches any row and the full 180 payments remain.
    QTest::newRow("loan, once before the start")
        << Inputs{loan, none, 15, 0, 0, 10000, QDate(2024, 2, 29)} << 180;
    QTest::newRow("loan, once after the end")
        << Inputs{loan, none, 15, 0, 0, 10000, QDate(2039, 3, 1)} << 180;
    QTest::newRow("loan, once without a date") << Inputs{loan, none, 15, 0, 0, 10000, {}} << 180;
    QTest::newRow("loan, all three") << Inputs{loan, none, 15, 100, 2000, 15000, QDate(2028, 1, 1)} << -1;
    // 1e9 in the first month pays the whole loan in row 1.
    QTest::newRow("loan, paid at once") << Inputs{loan, none, 15, 0, 0, 1e9, QDate(2024, 3, 1)} << 1;
    QTest::newRow("loan, huge monthly") << Inputs{loan, none, 15, 1e300, 0, 0, {}} << 1;
    // 1200 months with a tiny extra: the schedule ends only shortly before the term.
    QTest::newRow("loan, 100 years, small monthly") << Inputs{loan, none, 100, 10, 0, 0, {}} << -1;
    QTest::newRow("mortgage 10 % down, monthly (PMI ends sooner)")
        << Inputs{250000, 25000, 30, 300, 0, 0, {}} << -1;
    QTest::newRow("mortgage 20 % down, all three")
        << Inputs{250000, 50000, 30, 150, 1000, 25000, QDate(2030, 12, 1)} << -1;
    // Paid off while PMI is still charged.
    QTest::newRow("mortgage 10 % down, paid off in month 11")
        << Inputs{250000, 25000, 30, 0, 0, 1e6, QDate(2025, 1, 1)} << 11;
    QTest::newRow("mortgage 10 % down, 100 years, all three")
        << Inputs{250000, 25000, 100, 50, 500, 5000, QDate(2050, 6, 1)} << -1;
}

// Checks the reference's own row count first, then the engine against it row by row, then the
// totals, yearly rows and PMI window.
void TstExtraPayments::againstReference()
{
    QFETCH(Inputs, in);
    QFETCH(int, payments);

    const Reference ref = reference(in);
    const int n = 12 * in.term;
    // A count of -1 only requires the schedule to end before the term.
    if (payments >= 0)
        QCOMPARE(ref.rows.size(), payments);
    else
        QVERIFY(ref.rows.size() < n);

    std::unique_ptr<BaseCalc> calc = calculated(in);

    const PaymentRows &rows = calc->monthlyRows();
    // Equal lengths first, so the row loop can index both lists.
    QCOMPARE(rows.size(), ref.rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const PaymentRow &row = rows.at(i);
        const RefRow &want = ref.rows.at(i);
        const QString where = QStringLiteral("row %1").arg(i);
        QCOMPARE(row.date, want.date);
        QVERIFY2(nearCents(row.interest, want.interest),
                 qPrintable(where + ": interest " + money(row.interest)));
        QVERIFY2(nearCents(row.principal, want.principal),
                 qPrintable(where + ": principal " + money(row.principal)));
        QVERIFY2(nearCents(row.balance, want.balance), qPrintable(where + ": balance " + money(row.balance)));
        QVERIFY2(row.balance >= 0 && std::isfinite(row.balance), qPrintable(where));
        QVERIFY2(nearCents(row.taxes, want.taxes), qPrintable(where + ": taxes " + money(row.taxes)));
    }
    // Exact zero, not within a cent: the last balance must come out clean.
    QCOMPARE(rows.last().balance, 0.0);
    QCOMPARE(calc->lastPaymentDate(), ref.rows.last().date);
    // For example a payoff in 11 of 360 rows gives 349 payments saved.
    QCOMPARE(calc->paymentsSaved(), n - ref.rows.size());
    // Interest saved is the plain schedule's interest minus the interest paid with extras.
    QVERIFY2(nearCents(calc->interestSaved(), ref.plainInterest - ref.interest),
             qPrintable(money(calc->interestSaved()) + " vs " + money(ref.plainInterest - ref.interest)));
    QVERIFY(calc->interestSaved() >= 0);

    // The yearly rows and the chart follow the shortened schedule.
    long double yearlyPrincipal = 0;
    // The annual rows must add up to the amount borrowed, so none of them may fall after the
    // payoff year.
    for (const PaymentRow &row : calc->annualRows())
        yearlyPrincipal += row.principal;
    const double loan = in.isLoan() ? in.amount : in.amount - in.downPayment;
    QVERIFY(nearCents(yearlyPrincipal, loan));
    QCOMPARE(calc->annualRows().last().date.year(), ref.rows.last().date.year());
    // The chart has one bar per annual row.
    QCOMPARE(calc->annualGraphicBars().value<BarValueList>().size(), calc->annualRows().size());

    long double interest = 0, principal = 0, charges = 0, pmi = 0;
    int pmiMonths = 0;
    for (const RefRow &row : ref.rows) {
        interest += row.interest;
        principal += row.principal;
        charges += row.taxes;
        pmiMonths += row.pmi ? 1 : 0;
    }

    if (auto loanCalc = qobject_cast<LoanCalc *>(calc.get())) {
        QCOMPARE(loanCalc->totalPayments(), ref.rows.size());
        QVERIFY(nearCents(loanCalc->totalInterest(), interest));
        // A loan has no charges or PMI, so its checks end here.
        return;
    }

    auto mortgage = qobject_cast<MortgageCalc *>(calc.get());
    // PMI total is the reference's charged months times the engine's monthly PMI.
    pmi = pmiMonths * mortgage->pmiPerMonth();
    QVERIFY(nearCents(mortgage->totalInterest(), interest));
    QVERIFY(nearCents(mortgage->totalPmi(), pmi));
    // Tax and insurance are charged on each row actually paid, not on the full term.
    QVERIFY(nearCents(mortgage->totalTaxes(), ref.rows.size() * mortgage->taxPerMonth()));
    QVERIFY(nearCents(mortgage->totalInsurance(), ref.rows.size() * kInsurance / 12));
    // The total is principal, interest and all charges over the shortened schedule.
    QVERIFY2(nearCents(mortgage->totalPayment(), principal + interest + charges),
             qPrintable(money(mortgage->totalPayment())));
    if (!mortgage->hasPmi()) {
        // Without PMI the valid-before date stays at the start.
        QCOMPARE(mortgage->pmiValidBefore(), kStart);
    } else {
        // Fewer months than without the extras (74 in 30 years at 10 % down).
        Inputs plain = in;
        // The same inputs with every extra zeroed, to count PMI months on the plain schedule.
        plain.monthly = plain.yearly = plain.once = 0;
        const Reference plainRef = reference(plain);
        const auto plainPmiMonths = std::count_if(plainRef.rows.cbegin(), plainRef.rows.cend(),
                                                  [](const RefRow &row) { return row.pmi; });
        QVERIFY2(pmiMonths < plainPmiMonths,
                 qPrintable(QStringLiteral("%1 of %2").arg(pmiMonths).arg(plainPmiMonths)));
        // The last month charged PMI.
        QCOMPARE(mortgage->pmiValidBefore(), kStart.addMonths(pmiMonths - 1));
    }
}

// For a loan and a mortgage, setting all extras and clearing them again must give back every
// figure and both schedules as they were before.
void TstExtraPayments::clearedExtrasRestoreEveryFigure()
{
    for (const Inputs &in : {Inputs{150000, -1, 15, 0, 0, 0, {}}, Inputs{250000, 25000, 30, 0, 0, 0, {}}}) {
        std::unique_ptr<BaseCalc> calc = calculated(in);
        const QVariantMap before = snapshot(*calc);
        QCOMPARE(before.value("paymentsSaved").toInt(), 0);
        QCOMPARE(before.value("interestSaved").toDouble(), 0.0);

        // Each extra is set so that each path through the schedule is taken before they are
        // cleared.
        calc->setExtraMonthly(100);
        calc->setExtraYearly(1000);
        calc->setExtraOnce(5000);
        calc->setExtraOnceDate(kStart.addYears(2));
        calc->recalculate();
        QVERIFY(calc->paymentsSaved() > 0);

        calc->setExtraMonthly(0);
        calc->setExtraYearly(0);
        calc->setExtraOnce(0);
        // The one-time date is not reset, so the snapshots differ in it alone.
        calc->recalculate();
        // The date of a one-time payment of 0 changes nothing.
        QVariantMap after = snapshot(*calc);
        // take() removes the date, so the remaining map is compared whole.
        QCOMPARE(after.take("extraOnceDate").toDate(), kStart.addYears(2));
        QVariantMap expected = before;
        expected.remove("extraOnceDate");
        QCOMPARE(after, expected);
    }
}

// Amounts that must count as no extra at all.
void TstExtraPayments::unusableAmounts_data()
{
    QTest::addColumn<double>("amount");

    QTest::newRow("negative") << -250.0;
    QTest::newRow("NaN") << qQNaN();
    QTest::newRow("infinite") << qInf();
    QTest::newRow("minus infinite") << -qInf();
}

void TstExtraPayments::unusableAmounts()
{
    QFETCH(double, amount);

    LoanCalc calc;
    // Nothing in setInputs is an extra, so the spies below start from all-zero extras.
    setInputs(calc, Inputs{150000, -1, 15, 0, 0, 0, {}});
    QSignalSpy monthly(&calc, &BaseCalc::extraMonthlyChanged);
    QSignalSpy yearly(&calc, &BaseCalc::extraYearlyChanged);
    QSignalSpy once(&calc, &BaseCalc::extraOnceChanged);

    // Counts as none: nothing changes from none.
    calc.setExtraMonthly(amount);
    calc.setExtraYearly(amount);
    calc.setExtraOnce(amount);
    // With every extra already zero, a rejected amount emits no signal.
    QCOMPARE(monthly.count() + yearly.count() + once.count(), 0);

    // And replaces an amount that was set.
    calc.setExtraMonthly(100);
    // One signal for 100 and one for dropping back to 0, hence two.
    calc.setExtraMonthly(amount);
    QCOMPARE(calc.extraMonthly(), 0.0);
    QCOMPARE(monthly.count(), 2);
    calc.recalculate();
    // 180 rows and no saving: the bad amount left no trace in the schedule.
    QCOMPARE(calc.monthlyRows().size(), 180);
    QCOMPARE(calc.paymentsSaved(), 0);
}

// After an extra changes, the two savings signals must come right after the calculation's last
// other result and before the annual model resets.
void TstExtraPayments::savingsSignalledAfterTheOtherResults()
{
    // Each calculation with the last of its own results that an extra changes.
    const QVector<QPair<Inputs, QString>> cases{
        {Inputs{150000, -1, 15, 0, 0, 0, {}}, "totalInterestChanged"},
        {Inputs{250000, 50000, 30, 0, 0, 0, {}}, "totalPaymentChanged"}};
    for (const auto &c : cases) {
        std::unique_ptr<BaseCalc> calc = calculated(c.first);

        SignalOrder order;
        order.watch(calc.get());
        // Marks the moment the annual model starts its reset within the list of signal names.
        connect(calc->annualModel(), &QAbstractItemModel::modelAboutToBeReset, &order,
                [&order] { order.names << QStringLiteral("models"); });
        calc->setExtraMonthly(250);
        calc->recalculate();
        // Index above 0 ensures there is a name before it for mid(saved - 1, 4).
        const int saved = order.names.indexOf("paymentsSavedChanged");
        QVERIFY2(saved > 0, qPrintable(order.names.join(' ')));
        QCOMPARE(order.names.mid(saved - 1, 4),
                 (QStringList{c.second, "paymentsSavedChanged", "interestSavedChanged", "models"}));

        // Unchanged savings signal nothing.
        order.names.clear();
        // A second calculation with the same inputs changes no savings.
        calc->recalculate();
        QVERIFY(!order.names.contains("paymentsSavedChanged"));
        QVERIFY(!order.names.contains("interestSavedChanged"));
    }
}

// Checks which keys saveToMap writes and that loadFromMap reads them back, across calculation
// types.
void TstExtraPayments::mapKeys()
{
    MortgageCalc calc;
    setInputs(calc, Inputs{250000, 50000, 30, 0, 0, 0, {}});
    QVariantMap plain;
    calc.saveToMap(plain);
    const QStringList plainKeys{"downPayment", "insurance", "mode", "pmi", "price",
                                "rate",        "startDate", "tax",  "term"};
    // QVariantMap keys come sorted; with all extras zero no extra key appears.
    QCOMPARE(plain.keys(), plainKeys);

    // A date without an amount stores nothing; each amount set stores its key.
    calc.setExtraOnceDate(QDate(2030, 5, 1));
    calc.setExtraYearly(1200);
    // The stale extraMonthly of 99 must be removed because the amount is now 0, while the
    // unrelated title stays.
    QVariantMap map{{"title", "Home"}, {"extraMonthly", 99.0}};
    calc.saveToMap(map);
    QCOMPARE(map.value("extraYearly"), QVariant(1200.0));
    QVERIFY(!map.contains("extraMonthly"));
    QVERIFY(!map.contains("extraOnce"));
    QVERIFY(!map.contains("extraOnceDate"));
    QCOMPARE(map.value("title").toString(), QStringLiteral("Home"));

    calc.setExtraMonthly(50.5);
    calc.setExtraOnce(7000);
    calc.saveToMap(map);
    QCOMPARE(map.value("extraMonthly"), QVariant(50.5));
    QCOMPARE(map.value("extraOnce"), QVariant(7000.0));
    // The date is stored as ISO text once an amount makes it count.
    QCOMPARE(map.value("extraOnceDate"), QVariant(QStringLiteral("2030-05-01")));

    // A loan reads the mortgage map: its price becomes the principal and the extras carry over.
    LoanCalc loan;
    loan.loadFromMap(map);
    QCOMPARE(loan.principal(), 250000.0);
    QCOMPARE(loan.extraMonthly(), 50.5);
    QCOMPARE(loan.extraYearly(), 1200.0);
    QCOMPARE(loan.extraOnce(), 7000.0);
    QCOMPARE(loan.extraOnceDate(), QDate(2030, 5, 1));

    // A map from before the extras clears them.
    loan.loadFromMap(plain);
    QCOMPARE(loan.extraMonthly() + loan.extraYearly() + loan.extraOnce(), 0.0);
    QVERIFY(loan.extraOnceDate().isNull());
}

// Extras saved in a favorite must come back with the same savings in a separate process.
void TstExtraPayments::favoriteSurvivesRestart()
{
    MortgageCalc calc;
    setInputs(calc, Inputs{250000, 25000, 30, 125.5, 2000, 10000, QDate(2027, 6, 1)});
    calc.recalculate();
    QVERIFY(calc.paymentsSaved() > 0);
    {
        // The model lives only in this block, so it is gone before the second process reads the
        // store.
        FavoritesModel model;
        QCOMPARE(
            model.addCalc(QStringLiteral("Paid early"), QStringLiteral("qrc:/icons/favs/home.png"), &calc),
            0);
    }

    // Runs in a second process, so nothing is shared in memory with this one.
    const QJsonObject next = readInNextRun();
    QCOMPARE(next.value("extraMonthly").toDouble(), 125.5);
    QCOMPARE(next.value("extraYearly").toDouble(), 2000.0);
    QCOMPARE(next.value("extraOnce").toDouble(), 10000.0);
    QCOMPARE(next.value("extraOnceDate").toString(), QStringLiteral("2027-06-01"));
    QCOMPARE(next.value("paymentsSaved").toInt(), calc.paymentsSaved());
    // The child's recalculation must give the exact same savings, not just within a cent.
    QCOMPARE(next.value("interestSaved").toDouble(), calc.interestSaved());
}

// A favorite stored without extra keys must load without warnings, clear extras left in the
// calculation, and be rewritten with the same keys.
void TstExtraPayments::storeWithoutExtrasLoads()
{
    // A favorite as the program stored it before extra payments existed.
    const QVariantMap old{{"title", "Old"},       {"icon", "qrc:/icons/favs/home.png"},
                          {"payment", "1013.37"}, {"type", "mortgage"},
                          {"mode", "1"},          {"startDate", "2024-03-01"},
                          {"rate", "0.045"},      {"term", "30"},
                          {"price", "250000"},    {"downPayment", "50000"},
                          {"tax", "0.012"},       {"insurance", "1500"},
                          {"pmi", "0.0052"}};
    {
        QSettings settings;
        // Writes entry 0 in the settings array form the model reads, one key per stored field.
        settings.beginWriteArray(QStringLiteral("Favorites"), 1);
        settings.setArrayIndex(0);
        for (auto it = old.cbegin(); it != old.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.endArray();
    }

    g_warnings.clear();
    // Catches warnings raised while the favorite loads; the previous handler is put back before
    // checking.
    const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
    FavoritesModel model;
    const QVariantMap item = model.getItem(0);
    MortgageCalc calc;
    calc.setExtraMonthly(300); // left from a favorite shown before
    calc.loadFromMap(item);
    calc.recalculate();
    qInstallMessageHandler(previous);
    QCOMPARE(g_warnings, QStringList());

    // getItem adds no keys to what was stored.
    QCOMPARE(item.keys(), old.keys());
    QCOMPARE(calc.extraMonthly(), 0.0);
    QCOMPARE(calc.paymentsSaved(), 0);
    // 360 rows: the full 30 years, with the leftover 300 cleared.
    QCOMPARE(calc.monthlyRows().size(), 360);

    // Changing the title writes back the same keys.
    model.changeItem(0, QStringLiteral("Renamed"), QStringLiteral("qrc:/icons/favs/car.png"));
    QSettings settings;
    settings.beginReadArray(QStringLiteral("Favorites"));
    settings.setArrayIndex(0);
    // Keys within the array entry, sorted to match QVariantMap's order.
    QStringList stored = settings.allKeys();
    stored.sort();
    QCOMPARE(stored, old.keys());
}

int main(int argc, char **argv)
{
    // A process started by readInNextRun takes this branch and prints its JSON instead of running
    // tests.
    if (argc > 1 && qstrcmp(argv[1], "--print-extras") == 0)
        return printExtras(argc, argv);
    // Created before QGuiApplication and the tests so that every settings use in this run comes
    // after it.
    TemporaryConfig config; // before the first use of the settings store
    useOffscreenWithoutDisplay();
    QGuiApplication app(argc, argv);
    setApplicationIdentity();
    TstExtraPayments test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_extrapayments.moc"
