// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "offerranking.h"

#include <QAbstractListModel>
#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class QNetworkAccessManager;
class QNetworkReply;

/// The offers of one rates search: posts the criteria to the maker's web service
/// and shows each element of the JSON array it answers as one row.
class RatesModel : public QAbstractListModel
{
    Q_OBJECT
    /// True from search() until a reply finishes.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowCountChanged)
    /// Whether the rows on show are adjustable-rate offers.
    Q_PROPERTY(bool isArmMode READ isArmMode NOTIFY armModeChanged)
    /// Years the loan is kept for the "cost" of each row; 0 is the full term. 7.
    Q_PROPERTY(int keepYears READ keepYears WRITE setKeepYears NOTIFY keepYearsChanged)
    /// Rows by that cost, lowest first, instead of the service's order (by APR); false.
    Q_PROPERTY(bool sortByCost READ sortByCost WRITE setSortByCost NOTIFY sortByCostChanged)
    /// The home price of the search whose rows are on show (as the service read it); 0.
    Q_PROPERTY(double resultHomePrice READ resultHomePrice NOTIFY resultsCriteriaChanged)
    /// The home price of that search as the user typed it (the service reads it to six
    /// significant digits); 0.
    Q_PROPERTY(double resultTypedHomePrice READ resultTypedHomePrice NOTIFY resultsCriteriaChanged)
    /// The percent down of that search; 0.
    Q_PROPERTY(int resultPercentDown READ resultPercentDown NOTIFY resultsCriteriaChanged)
    /// The term in years of that search's product; 0.
    Q_PROPERTY(int resultTermYears READ resultTermYears NOTIFY resultsCriteriaChanged)

public:
    // Fixed underlying types: QML may hand any integer to setMode and rowData.
    enum Mode : int { PurchaseMode = 0, RefinanceMode = 1 };
    Q_ENUM(Mode)

    enum ProductType : int {
        Year30 = 1,
        Year20 = 2,
        Year15 = 3,
        Year10 = 4,
        ARM51 = 5,
        ARM71 = 6,
        ARM31 = 7
    };
    Q_ENUM(ProductType)

    enum Roles : int {
        AdvertiserRole = Qt::UserRole + 1,
        ImageUrlRole,
        PaymentPerMonthRole,
        AprRole,
        RateRole,
        FeesRole,
        PointsRole,
        LockRole,
        DateRole,
        LinkRole,
        CapsRole,
        NMLSRole,
        StateLicenseRole,
        /// Points, fees and interest over keepYears, a number; undefined when unknown.
        CostRole,
        /// The lender of an offer that gets cheaper than this one later; empty if none.
        CheaperThanRole,
        /// The last year this one is still cheaper than that lender; 0 if none.
        CheaperUntilRole,
    };
    Q_ENUM(Roles)

    explicit RatesModel(QObject *parent = nullptr);
    ~RatesModel() override;

    bool busy() const { return m_busy; }
    bool isArmMode() const { return m_armMode; }
    int keepYears() const { return m_keepYears; }
    void setKeepYears(int years);
    bool sortByCost() const { return m_sortByCost; }
    void setSortByCost(bool byCost);
    double resultHomePrice() const { return m_resultPrice; }
    double resultTypedHomePrice() const { return m_resultTypedPrice; }
    int resultPercentDown() const { return m_resultPercentDown; }
    int resultTermYears() const { return m_resultTermYears; }

    /// The term in years of a product type; 0 for an unknown one.
    static int termYearsOf(int productType);

    Q_INVOKABLE void setMode(RatesModel::Mode val);
    Q_INVOKABLE void setLoanAmount(double val);
    Q_INVOKABLE void setPercentDown(int val);
    Q_INVOKABLE void setCreditScore(int val);
    Q_INVOKABLE void setProductType(int val);
    Q_INVOKABLE void setZipCode(const QString &val);

    /// Sends one request with the criteria stored now; the outcome arrives later.
    Q_INVOKABLE void search();
    Q_INVOKABLE QVariant rowData(int index, RatesModel::Roles role) const;
    /// The adjustable-rate terms of the row's offer as a calculation takes them (rates as
    /// fractions): fixedYears, adjustMonths, fullyIndexedRate, firstCap, periodicCap,
    /// lifeCap, floorRate, each only when the offer gives it; empty for a fixed rate.
    Q_INVOKABLE QVariantMap armTerms(int index) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    /// The service answered, but not with a usable list of offers; `message` is the
    /// service's own when it sent one. The offers shown before are cleared first.
    void searchError(const QString &message);
    /// The request failed at network or HTTP level; the offers shown before are cleared first.
    void networkError(const QString &message);
    void busyChanged();
    void rowCountChanged();
    void armModeChanged();
    void keepYearsChanged();
    void sortByCostChanged();
    void resultsCriteriaChanged();

private:
    QByteArray requestBody() const;
    /// Takes the reply of a search sent with these criteria.
    void handleReply(QNetworkReply *reply, double price, double typedPrice, int percentDown, int product);
    void setBusy(bool busy);
    void clearResults();
    /// Works out the costs, the notes and the order of the rows from m_results.
    void rankResults();
    /// The search whose rows are on show, as the offers are costed on it.
    OfferRanking::Search resultSearch() const;
    /// Ranks the rows again after a change of how they are ordered, resetting the model.
    void rerankResults();

    Mode m_mode = PurchaseMode;
    double m_loanAmount = 0;
    int m_percentDown = 0;
    int m_creditScore = 0;
    int m_productType = 0;
    QString m_zipCode;
    QNetworkAccessManager *m_network;
    QJsonArray m_results;
    // The row on show at position i is m_results[m_ranking.offerAt(i)].
    OfferRanking m_ranking;
    int m_keepYears = 7;
    bool m_sortByCost = false;
    double m_resultPrice = 0;
    double m_resultTypedPrice = 0;
    int m_resultPercentDown = 0;
    int m_resultProduct = 0;
    int m_resultTermYears = 0;
    bool m_busy = false;
    bool m_armMode = false;
};
