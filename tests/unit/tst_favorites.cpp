// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "calc/loancalc.h"
#include "calc/mortgagecalc.h"
#include "calc/refinancecalc.h"
#include "ondrix.h"
#include "favorites/favoritesmodel.h"
#include "testenv.h"

#include <QAbstractItemModelTester>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTextStream>
#include <QtTest>

#include <memory>

namespace {

// Icon paths stored with favorites and compared after reloading.
const QString kHome = QStringLiteral("qrc:/icons/favs/home.png");
const QString kCar = QStringLiteral("qrc:/icons/favs/car.png");

// The stored array as the program's settings file holds it.
QMap<QString, QVariant> storedFavorites()
{
    // Every key under the Favorites group, such as "size" or "1/title"; empty when nothing is
    // stored.
    QSettings settings;
    settings.beginGroup(QStringLiteral("Favorites"));
    QMap<QString, QVariant> values;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        values.insert(key, settings.value(key));
    return values;
}

// Starts this test program as the next run of the program would start: it reads the
// favorites from the settings file and reports them with the payments recalculated.
QJsonObject readInNextRun()
{
    QProcess next;
    // Runs this executable again with --print-favorites; after 60 s or a non-zero exit it logs
    // stderr and returns an empty object.
    next.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-favorites")});
    if (!next.waitForFinished(60000) || next.exitCode() != 0) {
        qWarning() << next.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(next.readAllStandardOutput()).object();
}

// The child side of readInNextRun: it dumps every stored favorite as JSON and adds the payment a
// calculator of its type computes after loading it; other types get only their stored values.
int printFavorites(int argc, char **argv)
{
    useOffscreenWithoutDisplay();
    QGuiApplication app(argc, argv);
    setApplicationIdentity();
    FavoritesModel model;
    QJsonArray items;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QVariantMap item = model.getItem(i);
        QJsonObject json = QJsonObject::fromVariantMap(item);
        if (item.value("type") == "mortgage") {
            MortgageCalc calc;
            calc.loadFromMap(item);
            calc.recalculate();
            json.insert("restoredPayment", calc.headlinePayment());
            json.insert("restoredFullPayment", calc.paymentPerMonth());
        } else if (item.value("type") == "loan") {
            LoanCalc calc;
            calc.loadFromMap(item);
            calc.recalculate();
            json.insert("restoredPayment", calc.headlinePayment());
        } else if (item.value("type") == "refinance") {
            RefinanceCalc calc;
            calc.loadFromMap(item);
            calc.recalculate();
            json.insert("restoredPayment", calc.headlinePayment());
            json.insert("restoredBreakEven", calc.breakEvenMonth());
            json.insert("restoredSaving", calc.savingOverKeep());
        }
        items.append(json);
    }
    // Read straight from the store, bypassing the model: entry numbers in a settings array start
    // at 1, and typeName reports the type the store gives back.
    const QVariant stored = QSettings().value(QStringLiteral("Favorites/1/payment"));
    QJsonObject result{{"items", items}, {"storedPaymentType", QString::fromLatin1(stored.typeName())}};
    QTextStream(stdout) << QJsonDocument(result).toJson();
    return 0;
}

// The array's size key; a missing key gives 0.
int storedSize()
{
    QSettings settings;
    return settings.value(QStringLiteral("Favorites/size")).toInt();
}

} // namespace

class TstFavorites : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void emptyStore();
    void addAndReload();
    void frequencyKept();
    void addKeepsIndexes();
    void addWithoutCalculation();
    void deleteMovesUp();
    void deleteLeavesNoStaleKeys();
    void invalidIndex_data();
    void invalidIndex();
    void changeKeepsSnapshot();
    void damagedEntries();
    void damagedSize_data();
    void damagedSize();
    void fromQml();
    void refinanceSurvivesRestart();

private:
    static std::unique_ptr<MortgageCalc> mortgage();
    static std::unique_ptr<LoanCalc> loan(double principal = 150000);
};

// Runs before each test function, so each one starts with an empty store.
void TstFavorites::init()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

// Uneven amounts test that the stored doubles round-trip exactly; 31234.57 is 10 % of the price,
// so PMI applies.
std::unique_ptr<MortgageCalc> TstFavorites::mortgage()
{
    auto calc = std::make_unique<MortgageCalc>();
    // Monthly mode, so the stored mode can be told apart from the loan's Annual mode.
    calc->setMode(BaseCalc::Monthly);
    calc->setStartDate(QDate(2024, 3, 1));
    calc->setPrice(312345.67);
    calc->setDownPayment(31234.57); // 10 % down: PMI applies
    calc->setRate(0.04375);
    calc->setTerm(30);
    calc->setTax(0.0123);
    calc->setInsurance(1499.99);
    calc->setPmi(0.0052);
    calc->recalculate();
    return calc;
}

// A 15-year loan in Annual mode, starting 2025; 150000 unless another principal is given.
std::unique_ptr<LoanCalc> TstFavorites::loan(double principal)
{
    auto calc = std::make_unique<LoanCalc>();
    calc->setMode(BaseCalc::Annual);
    calc->setStartDate(QDate(2025, 1, 1));
    calc->setPrincipal(principal);
    calc->setRate(0.0615);
    calc->setTerm(15);
    calc->recalculate();
    return calc;
}

void TstFavorites::emptyStore()
{
    FavoritesModel model;
    // The tester checks model consistency during the test and fails it on any breach.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.property("rowCount").toInt(), 0);
    // Rows that do not exist give an empty map rather than an error.
    QVERIFY(model.getItem(0).isEmpty());
    QVERIFY(model.getItem(-1).isEmpty());
    QVERIFY(storedFavorites().isEmpty());
}

void TstFavorites::addAndReload()
{
    auto house = mortgage();
    auto car = loan();
    // Precondition: PMI makes the two payments differ, so the checks can tell which one is stored.
    QVERIFY(house->paymentPerMonth() > house->paymentPerMonthWithoutPmi());

    {
        FavoritesModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy counted(&model, &FavoritesModel::rowCountChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        // Quotes, a comma and an equals sign test the title's quoting in the INI file.
        QCOMPARE(model.addCalc(QStringLiteral("Our house, \"big\" = yes"), kHome, house.get()), 0);
        QCOMPARE(model.addCalc(QStringLiteral("Car"), kCar, car.get()), 1);
        QCOMPARE(counted.count(), 2);
        QCOMPARE(inserted.count(), 2);
        // rowsInserted passes parent, first and last, so the second add covers row 1 to row 1.
        QCOMPARE(inserted.at(1).at(1).toInt(), 1);
        QCOMPARE(inserted.at(1).at(2).toInt(), 1);
        QCOMPARE(model.property("rowCount").toInt(), 2);

        const QModelIndex first = model.index(0);
        // Type, icon, price and payment are under user roles 1, 3, 4 and 5; the mortgage's payment
        // role is the one without PMI.
        QCOMPARE(model.data(first, Qt::UserRole + 1).toString(), QStringLiteral("mortgage"));
        QCOMPARE(model.data(first, Qt::UserRole + 3).toString(), kHome);
        QCOMPARE(model.data(first, Qt::UserRole + 4).toDouble(), house->price());
        QCOMPARE(model.data(first, Qt::UserRole + 5).toDouble(), house->paymentPerMonthWithoutPmi());
        // There is no text for the display role.
        QCOMPARE(model.data(first, Qt::DisplayRole), QVariant());
        // A loan's principal is shown under the price role.
        QCOMPARE(model.data(model.index(1), Qt::UserRole + 4).toDouble(), 150000.0);
        QCOMPARE(model.data(model.index(1), Qt::UserRole + 5).toDouble(), car->monthlyPaymentWithPmi());
        QCOMPARE(storedSize(), 2);
    }

    // The next run, in a process of its own: the INI store hands every value back as text.
    const QJsonObject nextRun = readInNextRun();
    // The store itself hands the payment back as QString, yet the item's payment below is a
    // number, so the model converts stored text.
    QCOMPARE(nextRun.value("storedPaymentType").toString(), QStringLiteral("QString"));
    const QJsonArray items = nextRun.value("items").toArray();
    QCOMPARE(items.size(), 2);
    const QJsonObject houseItem = items.at(0).toObject();
    QVERIFY(houseItem.value("payment").isDouble());
    QCOMPARE(houseItem.value("payment").toDouble(), house->paymentPerMonthWithoutPmi());
    QCOMPARE(houseItem.value("restoredPayment").toDouble(), house->paymentPerMonthWithoutPmi());
    QCOMPARE(houseItem.value("restoredFullPayment").toDouble(), house->paymentPerMonth());
    QCOMPARE(houseItem.value("price").toDouble(), house->price());
    QVERIFY(houseItem.value("term").isDouble());
    QCOMPARE(houseItem.value("term").toInt(), 30);
    QCOMPARE(houseItem.value("startDate").toString(), QStringLiteral("2024-03-01"));
    QCOMPARE(houseItem.value("title").toString(), QStringLiteral("Our house, \"big\" = yes"));
    const QJsonObject carItem = items.at(1).toObject();
    QCOMPARE(carItem.value("payment").toDouble(), car->monthlyPaymentWithPmi());
    QCOMPARE(carItem.value("restoredPayment").toDouble(), car->monthlyPaymentWithPmi());
    QCOMPARE(carItem.value("type").toString(), QStringLiteral("loan"));

    FavoritesModel reloaded;
    QAbstractItemModelTester tester(&reloaded, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(reloaded.rowCount(), 2);

    const QVariantMap saved = reloaded.getItem(0);
    QCOMPARE(saved.value("title").toString(), QStringLiteral("Our house, \"big\" = yes"));
    QCOMPARE(saved.value("icon").toString(), kHome);
    QCOMPARE(saved.value("type").toString(), QStringLiteral("mortgage"));
    // The reloaded payment is a double and the term an int, not text from the store.
    QCOMPARE(saved.value("payment").userType(), int(QMetaType::Double));
    QCOMPARE(saved.value("payment").toDouble(), house->paymentPerMonthWithoutPmi());
    QCOMPARE(saved.value("term").userType(), int(QMetaType::Int));
    QCOMPARE(saved.value("mode").toInt(), int(BaseCalc::Monthly));
    // A mortgage stores exactly these keys, listed in QVariantMap's sorted order.
    QCOMPARE(saved.keys(), QStringList({"downPayment", "icon", "insurance", "mode", "payment", "pmi", "price",
                                        "rate", "startDate", "tax", "term", "title", "type"}));

    MortgageCalc restored;
    restored.loadFromMap(saved);
    restored.recalculate();
    QCOMPARE(restored.price(), house->price());
    QCOMPARE(restored.downPayment(), house->downPayment());
    QCOMPARE(restored.startDate(), house->startDate());
    QCOMPARE(restored.mode(), house->mode());
    // The recalculated payment with PMI matches exactly, so no stored input lost precision.
    QCOMPARE(restored.paymentPerMonth(), house->paymentPerMonth());
    QCOMPARE(restored.paymentPerMonthWithoutPmi(), saved.value("payment").toDouble());

    const QVariantMap savedLoan = reloaded.getItem(1);
    QCOMPARE(savedLoan.value("type").toString(), QStringLiteral("loan"));
    // A loan stores no mortgage keys.
    QVERIFY(!savedLoan.contains("downPayment"));
    LoanCalc restoredLoan;
    restoredLoan.loadFromMap(savedLoan);
    restoredLoan.recalculate();
    QCOMPARE(restoredLoan.principal(), car->principal());
    QCOMPARE(restoredLoan.monthlyPaymentWithPmi(), savedLoan.value("payment").toDouble());
    // Rate and term are under user roles 6 and 7.
    QCOMPARE(reloaded.data(reloaded.index(1), Qt::UserRole + 6).toDouble(), 0.0615);
    QCOMPARE(reloaded.data(reloaded.index(1), Qt::UserRole + 7).toInt(), 15);

    const QHash<int, QByteArray> names = reloaded.roleNames();
    // Six named roles, and the type role is not among them, so it is read through data() and
    // getItem only.
    QCOMPARE(names.size(), 6);
    QVERIFY(!names.contains(Qt::UserRole + 1));
    QCOMPARE(names.value(Qt::UserRole + 2), QByteArray("title"));
    QCOMPARE(names.value(Qt::UserRole + 7), QByteArray("term"));
}

// A favorite paid other than monthly keeps its frequency and compounding as words,
// and its stored payment is the monthly equivalent.
void TstFavorites::frequencyKept()
{
    // A loan paid on an accelerated biweekly schedule with semiannual compounding, which its
    // favorite must keep.
    auto car = loan();
    car->setPaymentFrequency(QStringLiteral("acceleratedBiweekly"));
    car->setCompounding(QStringLiteral("semiAnnual"));
    car->recalculate();
    {
        FavoritesModel model;
        QCOMPARE(model.addCalc(QStringLiteral("Car"), kCar, car.get()), 0);
    }
    FavoritesModel reloaded;
    const QVariantMap saved = reloaded.getItem(0);
    QCOMPARE(saved.value("paymentFrequency").toString(), QStringLiteral("acceleratedBiweekly"));
    QCOMPARE(saved.value("compounding").toString(), QStringLiteral("semiAnnual"));
    // The stored payment is the monthly equivalent, not the biweekly amount.
    QCOMPARE(saved.value("payment").toDouble(), car->monthlyPaymentWithPmi());
    LoanCalc restored;
    restored.loadFromMap(saved);
    restored.recalculate();
    // Payment, count and last date match once the frequency and compounding are restored from
    // their words.
    QCOMPARE(restored.payment(), car->payment());
    QCOMPARE(restored.totalPayments(), car->totalPayments());
    QCOMPARE(restored.lastPaymentDate(), car->lastPaymentDate());
}

// Each add appends, so the returned row is 0 to 4 in turn.
void TstFavorites::addKeepsIndexes()
{
    FavoritesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto calc = loan();
    for (int i = 0; i < 5; ++i)
        QCOMPARE(model.addCalc(QString::number(i), kCar, calc.get()), i);
    // A snapshot: later changes of the calculation do not follow.
    calc->setPrincipal(1);
    // The principal changes after the adds; the stored favorites must keep 150000.
    calc->recalculate();
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(model.getItem(i).value("title").toString(), QString::number(i));
        QCOMPARE(model.getItem(i).value("price").toDouble(), 150000.0);
    }
}

// A null calculation is refused with -1, a warning, no signal and nothing stored.
void TstFavorites::addWithoutCalculation()
{
    FavoritesModel model;
    QSignalSpy counted(&model, &FavoritesModel::rowCountChanged);
    // The expected warning is marked as ignored, so it does not appear as an unexpected message.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No calculation"));
    QCOMPARE(model.addCalc(QStringLiteral("x"), kHome, nullptr), -1);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(counted.count(), 0);
    QVERIFY(storedFavorites().isEmpty());
}

// Deleting a middle row moves later rows up, in memory and in the store.
void TstFavorites::deleteMovesUp()
{
    FavoritesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto calc = loan();
    for (const char *title : {"a", "b", "c"})
        model.addCalc(title, kCar, calc.get());
    QCOMPARE(storedSize(), 3);

    QSignalSpy counted(&model, &FavoritesModel::rowCountChanged);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.deleteItem(1);
    QCOMPARE(counted.count(), 1);
    QCOMPARE(removed.count(), 1);
    // rowsRemoved reports first row 1.
    QCOMPARE(removed.first().at(1).toInt(), 1);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.getItem(1).value("title").toString(), QStringLiteral("c"));
    // The stored size shrinks with the rows.
    QCOMPARE(storedSize(), 2);

    FavoritesModel reloaded;
    QCOMPARE(reloaded.rowCount(), 2);
    QCOMPARE(reloaded.getItem(0).value("title").toString(), QStringLiteral("a"));
    QCOMPARE(reloaded.getItem(1).value("title").toString(), QStringLiteral("c"));

    // Deleting row 0 twice empties the model, and a fresh model then finds nothing.
    model.deleteItem(0);
    model.deleteItem(0);
    QCOMPARE(storedSize(), 0);
    QCOMPARE(FavoritesModel().rowCount(), 0);
}

// A shorter favorite written over the slot of a longer one must not keep the old entry's keys.
void TstFavorites::deleteLeavesNoStaleKeys()
{
    auto house = mortgage();
    auto car = loan();
    {
        FavoritesModel model;
        model.addCalc(QStringLiteral("house"), kHome, house.get());
        model.addCalc(QStringLiteral("car"), kCar, car.get());
        model.deleteItem(0);
    }
    // The loan now sits where the mortgage was stored; it must not pick up its keys.
    FavoritesModel reloaded;
    QCOMPARE(reloaded.rowCount(), 1);
    const QVariantMap item = reloaded.getItem(0);
    QCOMPARE(item.value("type").toString(), QStringLiteral("loan"));
    QVERIFY(!item.contains("downPayment"));
    QVERIFY(!item.contains("pmi"));
    // A loan's principal is stored under the price key.
    QCOMPARE(item.value("price").toDouble(), 150000.0);
}

void TstFavorites::invalidIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("-1") << -1;
    // 2 equals rowCount after the two adds, the first index past the end.
    QTest::newRow("rowCount") << 2;
    QTest::newRow("far") << 1000;
}

void TstFavorites::invalidIndex()
{
    QFETCH(int, index);
    FavoritesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    auto calc = loan();
    model.addCalc(QStringLiteral("a"), kCar, calc.get());
    model.addCalc(QStringLiteral("b"), kCar, calc.get());
    // Snapshot of the whole store, to show that rejected calls write nothing.
    const auto before = storedFavorites();

    QSignalSpy counted(&model, &FavoritesModel::rowCountChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    // The warning ends with the rejected index, for example "Invalid index 1000".
    const QByteArray warning = "<164355f5> Invalid index " + QByteArray::number(index);
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    model.deleteItem(index);
    QTest::ignoreMessage(QtWarningMsg, warning.constData());
    // changeItem refuses the same indexes with the same warning.
    model.changeItem(index, QStringLiteral("new"), kHome);

    QCOMPARE(counted.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.getItem(0).value("title").toString(), QStringLiteral("a"));
    QCOMPARE(model.getItem(1).value("title").toString(), QStringLiteral("b"));
    // The store is exactly as before both calls.
    QCOMPARE(storedFavorites(), before);
}

// Changing a favorite replaces only its title and icon and keeps the rest of the snapshot.
void TstFavorites::changeKeepsSnapshot()
{
    auto house = mortgage();
    FavoritesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.addCalc(QStringLiteral("house"), kHome, house.get());
    model.addCalc(QStringLiteral("other"), kHome, house.get());
    const QVariantMap before = model.getItem(1);

    QSignalSpy counted(&model, &FavoritesModel::rowCountChanged);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // An empty title is accepted.
    model.changeItem(1, QStringLiteral(""), kCar);
    QCOMPARE(counted.count(), 0);
    QCOMPARE(changed.count(), 1);
    // dataChanged covers row 1 only, and an empty role list means all roles.
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.first().at(1).toModelIndex().row(), 1);
    QVERIFY(changed.first().at(2).value<QVector<int>>().isEmpty());

    QVariantMap expected = before;
    expected.insert("title", QString());
    expected.insert("icon", kCar);
    // Everything except title and icon is unchanged.
    QCOMPARE(model.getItem(1), expected);

    FavoritesModel reloaded;
    const QVariantMap stored = reloaded.getItem(1);
    QCOMPARE(stored.value("title").toString(), QString());
    QCOMPARE(stored.value("icon").toString(), kCar);
    QCOMPARE(stored.value("payment").toDouble(), before.value("payment").toDouble());
    QCOMPARE(stored.value("type").toString(), QStringLiteral("mortgage"));
    QCOMPARE(reloaded.getItem(0).value("title").toString(), QStringLiteral("house"));
}

// A store with bad values, gaps and stray entries must load what it can and warn on the rest.
void TstFavorites::damagedEntries()
{
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Favorites"));
        // A size of 5 with entry 3 missing and entry 7 past the end.
        settings.setValue("size", 5);
        // 1: whole; 2: a number that is not one and a missing key; 3: absent;
        // 4: only a title; 5: whole; 7: left behind by a longer list.
        settings.setValue("1/title", "first");
        settings.setValue("1/type", "loan");
        settings.setValue("1/price", "1000.5");
        settings.setValue("1/payment", "10.25");
        settings.setValue("1/term", "15");
        settings.setValue("2/title", "broken");
        settings.setValue("2/type", "mortgage");
        settings.setValue("2/price", "12O000");
        settings.setValue("2/term", "thirty");
        settings.setValue("2/rate", "nan");
        settings.setValue("4/title", "bare");
        settings.setValue("5/title", "last");
        settings.setValue("5/payment", "99");
        settings.setValue("7/title", "stale");
    }

    // Four warnings of this kind are expected while the damaged store loads.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("<7a06c3d8>.*"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("<7a06c3d8>.*"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("<7a06c3d8>.*"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("<7a06c3d8>.*"));
    FavoritesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Entries 1, 2, 4 and 5 become rows; entry 3 is absent and entry 7 lies beyond the size.
    QCOMPARE(model.rowCount(), 4);

    QCOMPARE(model.getItem(0).value("title").toString(), QStringLiteral("first"));
    QCOMPARE(model.getItem(0).value("price").toDouble(), 1000.5);
    QCOMPARE(model.getItem(0).value("term").toInt(), 15);

    const QVariantMap broken = model.getItem(1);
    QCOMPARE(broken.value("title").toString(), QStringLiteral("broken"));
    // Values that do not parse are dropped instead of being kept as zero or text.
    QVERIFY(!broken.contains("price"));
    QVERIFY(!broken.contains("term"));
    QVERIFY(!broken.contains("rate"));
    QVERIFY(!broken.contains("payment"));
    // Price and payment roles give no value for the broken row.
    QCOMPARE(model.data(model.index(1), Qt::UserRole + 4), QVariant());
    QCOMPARE(model.data(model.index(1), Qt::UserRole + 5), QVariant());

    // An entry with only a title yields a one-key map.
    QCOMPARE(model.getItem(2), QVariantMap({{"title", "bare"}}));
    QCOMPARE(model.getItem(3).value("payment").toDouble(), 99.0);

    // A broken favorite can still be loaded and deleted; the next write repairs the array.
    MortgageCalc calc;
    calc.loadFromMap(broken);
    // A missing price loads as 0.
    QCOMPARE(calc.price(), 0.0);
    // The delete rewrites the array in order, so the size becomes 3 and the stray entries stop
    // counting.
    model.deleteItem(1);
    QCOMPARE(storedSize(), 3);
    FavoritesModel reloaded;
    QCOMPARE(reloaded.rowCount(), 3);
    QCOMPARE(reloaded.getItem(2).value("title").toString(), QStringLiteral("last"));
}

// Sizes that cannot be used as they are: text or negative give no rows, a huge size falls back to
// the entries present with a warning, and a smaller size reads only that many.
void TstFavorites::damagedSize_data()
{
    QTest::addColumn<QVariant>("size");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("warned");
    QTest::newRow("text") << QVariant("many") << 0 << false;
    QTest::newRow("negative") << QVariant(-3) << 0 << false;
    QTest::newRow("huge") << QVariant(2000000000) << 2 << true;
    QTest::newRow("smaller") << QVariant(1) << 1 << false;
}

void TstFavorites::damagedSize()
{
    QFETCH(QVariant, size);
    QFETCH(int, rows);
    QFETCH(bool, warned);
    {
        QSettings settings;
        // Entries 1 and 2 exist whatever size is stored.
        settings.setValue("Favorites/size", size);
        settings.setValue("Favorites/1/title", "one");
        settings.setValue("Favorites/2/title", "two");
    }
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("<7a06c3d8> .* entries missing"));
    FavoritesModel model;
    QCOMPARE(model.rowCount(), rows);
    if (rows > 0)
        QCOMPARE(model.getItem(0).value("title").toString(), QStringLiteral("one"));
}

// The model used from QML through the module registered in main: reading rows, deleting and
// adding.
void TstFavorites::fromQml()
{
    {
        FavoritesModel model;
        auto calc = loan();
        model.addCalc(QStringLiteral("a"), kCar, calc.get());
        model.addCalc(QStringLiteral("b"), kHome, calc.get());
    }
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // getItem(5) is past the end and returns an empty map, so its type is undefined.
    component.setData(R"(
import QtQml 2.2
import Ondrix 1.0
QtObject {
    property int count: FavoritesModel.rowCount
    property string secondTitle: FavoritesModel.getItem(1).title
    property bool noneAt5: FavoritesModel.getItem(5).type === undefined
    function remove(i) { FavoritesModel.deleteItem(i) }
    function add(calc) { return FavoritesModel.addCalc("from qml", "qrc:/icons/favs/misc.png", calc) }
}
)",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QCOMPARE(object->property("count").toInt(), 2);
    QCOMPARE(object->property("secondTitle").toString(), QStringLiteral("b"));
    QCOMPARE(object->property("noneAt5").toBool(), true);

    // The QML function takes a var, so the argument goes in as a QVariant.
    QMetaObject::invokeMethod(object.get(), "remove", Q_ARG(QVariant, 0));
    // The count binding follows the deletion.
    QCOMPARE(object->property("count").toInt(), 1);

    auto house = mortgage();
    QVariant index;
    // The calculation goes in as a QObject pointer wrapped in a QVariant, and the new row index
    // comes back.
    QMetaObject::invokeMethod(object.get(), "add", Q_RETURN_ARG(QVariant, index),
                              Q_ARG(QVariant, QVariant::fromValue(static_cast<QObject *>(house.get()))));
    QCOMPARE(index.toInt(), 1);
    QCOMPARE(object->property("count").toInt(), 2);
    // A fresh model sees the mortgage stored at row 1.
    QCOMPARE(FavoritesModel().getItem(1).value("type").toString(), QStringLiteral("mortgage"));
}

// A refinance is kept under its own keys beside the others, whose stored keys stay
// those they always had, and comes back whole in the next run.
void TstFavorites::refinanceSurvivesRestart()
{
    // A refinance with points, closing costs, cash out and financed costs, to exercise every
    // stored input.
    auto house = mortgage();
    RefinanceCalc refinance;
    refinance.setStartDate(QDate(2027, 4, 1));
    refinance.setCurrentBalance(187654.32);
    refinance.setCurrentRate(0.0699);
    refinance.setCurrentMonthsLeft(290);
    refinance.setRate(0.0575);
    refinance.setTerm(25);
    refinance.setPoints(0.5);
    refinance.setClosingCosts(3500);
    refinance.setCashOut(10000);
    refinance.setFinanceCosts(true);
    refinance.setKeepYears(9);
    refinance.recalculate();
    // Precondition: the inputs reach break-even, so that figure is meaningful after restoring.
    QVERIFY(refinance.breakEvenMonth() > 0);
    {
        FavoritesModel model;
        QCOMPARE(model.addCalc(QStringLiteral("House"), kHome, house.get()), 0);
        QCOMPARE(model.addCalc(QStringLiteral("Refi"), kHome, &refinance), 1);
    }

    const QJsonArray items = readInNextRun().value("items").toArray();
    QCOMPARE(items.size(), 2);
    const QJsonObject refi = items.at(1).toObject();
    QCOMPARE(refi.value("type").toString(), QStringLiteral("refinance"));
    // A refinance stores its new payment as the payment.
    QCOMPARE(refi.value("payment").toDouble(), refinance.newPayment());
    QCOMPARE(refi.value("restoredPayment").toDouble(), refinance.newPayment());
    QCOMPARE(refi.value("restoredBreakEven").toInt(), refinance.breakEvenMonth());
    QCOMPARE(refi.value("restoredSaving").toDouble(), refinance.savingOverKeep());
    // The mortgage before it still restores its full payment.
    QCOMPARE(items.at(0).toObject().value("restoredFullPayment").toDouble(), house->paymentPerMonth());

    FavoritesModel reloaded;
    QCOMPARE(reloaded.getItem(0).keys(),
             QStringList({"downPayment", "icon", "insurance", "mode", "payment", "pmi", "price", "rate",
                          "startDate", "tax", "term", "title", "type"}));
    const QVariantMap saved = reloaded.getItem(1);
    // The boolean financeCosts comes back as 1.
    QCOMPARE(saved.value("financeCosts").toInt(), 1);
    QCOMPARE(saved.value("price").toDouble(), 187654.32);
    // The list of favorites shows the balance as the amount.
    QCOMPARE(reloaded.data(reloaded.index(1), Qt::UserRole + 4).toDouble(), 187654.32);
}

int main(int argc, char **argv)
{
    // A process started by readInNextRun takes this branch and prints its JSON instead of running
    // tests.
    if (argc > 1 && qstrcmp(argv[1], "--print-favorites") == 0)
        return printFavorites(argc, argv);
    TemporaryConfig config; // before the first use of the settings store
    useOffscreenWithoutDisplay();
    QGuiApplication app(argc, argv);
    setApplicationIdentity();
    // Registers the QML types that fromQml imports.
    registerOndrixTypes();
    TstFavorites test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_favorites.moc"
