// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import Ondrix 1.0
import "controls"

// One tab of the rates page: the criteria form of a purchase or of a refinance
// search. Its fields follow those of its twin tab, both ways.
Page {
    id: root

    /// RatesModel.PurchaseMode or RatesModel.RefinanceMode; default PurchaseMode.
    property int mode: RatesModel.PurchaseMode
    /// The model a search fills and runs; the form is disabled while it is busy; default null.
    property RatesModel model: null
    /// The other tab, whose fields this one's follow; default null.
    property var twin: null
    /// The form's criteria (see RatesForm).
    property alias loanAmount: form.loanAmount
    property alias percentDown: form.percentDown
    property alias creditScore: form.creditScore
    property alias productType: form.productType
    property alias zipCode: form.zipCode

    readonly property bool __purchase: mode === RatesModel.PurchaseMode

    /// Gives every field the value of the same field of `other`.
    function follow(other) {
        loanAmount = other.loanAmount;
        percentDown = other.percentDown;
        creditScore = other.creditScore;
        productType = other.productType;
        zipCode = other.zipCode;
    }

    function __search() {
        model.setMode(mode);
        model.setLoanAmount(loanAmount);
        model.setPercentDown(percentDown);
        model.setCreditScore(creditScore);
        model.setProductType(productType);
        model.setZipCode(zipCode);
        model.search();
        GAnalytics.sendEvent("Rates", __purchase ? "Search purchase rates" : "Search refinance rates");
    }

    title: __purchase ? qsTr("PURCHASE") : qsTr("REFINANCE")

    onLoanAmountChanged: if (twin) twin.loanAmount = loanAmount
    onPercentDownChanged: if (twin) twin.percentDown = percentDown
    onCreditScoreChanged: if (twin) twin.creditScore = creditScore
    onProductTypeChanged: if (twin) twin.productType = productType
    onZipCodeChanged: if (twin) twin.zipCode = zipCode

    body: RatesForm {
        id: form

        objectName: root.__purchase ? "purchaseForm" : "refinanceForm"
        enabled: root.model ? !root.model.busy : true
        onSearch: root.__search()

        ShowEventHelper {
            onShow: GAnalytics.sendAppview2(root.__purchase ? "Rates (purchase)" : "Rates (refinance)")
        }
    }
}
