#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QString>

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

public:
    // Fixed underlying types: QML may hand any integer to setMode and rowData.
    enum Mode : int { PurchaseMode = 0, RefinanceMode = 1 };
    Q_ENUM(Mode)

    enum ProductType : int { Year30 = 1, Year20 = 2, Year15 = 3, Year10 = 4, ARM51 = 5, ARM71 = 6, ARM31 = 7 };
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
        StateLicenseRole
    };
    Q_ENUM(Roles)

    explicit RatesModel(QObject *parent = nullptr);
    ~RatesModel() override;

    bool busy() const { return m_busy; }
    bool isArmMode() const { return m_armMode; }

    Q_INVOKABLE void setMode(RatesModel::Mode val);
    Q_INVOKABLE void setLoanAmount(double val);
    Q_INVOKABLE void setPercentDown(int val);
    Q_INVOKABLE void setCreditScore(int val);
    Q_INVOKABLE void setProductType(int val);
    Q_INVOKABLE void setZipCode(const QString &val);

    /// Sends one request with the criteria stored now; the outcome arrives later.
    Q_INVOKABLE void search();
    Q_INVOKABLE QVariant rowData(int index, RatesModel::Roles role) const;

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

private:
    QByteArray requestBody() const;
    void handleReply(QNetworkReply *reply);
    void setBusy(bool busy);
    void clearResults();

    Mode m_mode = PurchaseMode;
    double m_loanAmount = 0;
    int m_percentDown = 0;
    int m_creditScore = 0;
    int m_productType = 0;
    QString m_zipCode;
    QNetworkAccessManager *m_network;
    QJsonArray m_results;
    bool m_busy = false;
    bool m_armMode = false;
};
