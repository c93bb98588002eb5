// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import QtQuick.Controls 1.1 as QC
import Ondrix 1.0
import "controls"
import "styles"
import "common/Constants.js" as Consts
import "common/Utils.js" as Utils

// The criteria of one rates search. The rates page shows it twice, for a purchase
// and for a refinance, and keeps both copies in step.
FocusScope {
    id: root

    /// Amount of the loan; 0 while the amount field is empty (default 165000).
    property double loanAmount: 165000
    /// Down payment in percent: the value of the chosen entry (default 20).
    property int percentDown: 20
    /// Lower bound of the chosen credit-score band (default 740).
    property int creditScore: 740
    /// The chosen RatesModel.ProductType (default RatesModel.Year30).
    property int productType: RatesModel.Year30
    /// Postal code of the property (default empty).
    property alias zipCode: zipField.text
    /// Smallest and largest loan (the amount less the down payment) the service prices.
    readonly property double minLoan: 25000
    readonly property double maxLoan: 5000000
    // The labels' column: as wide as the longest English label; a longer one (in
    // French, in German) takes a line more rather than the fields' room.
    readonly property real __labelWidth: 100

    readonly property var __percentItems: {
        var items = [];
        for (var p = 5; p <= 40; p += 5)
            items.push({ text: qsTr("%1%").arg(p), value: p });
        return items;
    }
    readonly property var __creditItems: [
        { text: "660-679", value: 660 },
        { text: "680-699", value: 680 },
        { text: "700-719", value: 700 },
        { text: "720-739", value: 720 },
        { text: "740+", value: 740 }
    ]
    readonly property var __productItems: [
        { text: qsTr("30 year fixed"), value: RatesModel.Year30 },
        { text: qsTr("20 year fixed"), value: RatesModel.Year20 },
        { text: qsTr("15 year fixed"), value: RatesModel.Year15 },
        { text: qsTr("10 year fixed"), value: RatesModel.Year10 },
        { text: qsTr("5/1 ARM"), value: RatesModel.ARM51 },
        { text: qsTr("7/1 ARM"), value: RatesModel.ARM71 },
        { text: qsTr("3/1 ARM"), value: RatesModel.ARM31 }
    ]
    // The rows between the amount and the postal code: a choice from a list each, kept
    // in the form's property named by `key`.
    readonly property var __comboRows: [
        { name: "percentCombo", label: qsTr("Percent down"), items: __percentItems, key: "percentDown" },
        { name: "creditCombo", label: qsTr("Credit score"), items: __creditItems, key: "creditScore" },
        { name: "productCombo", label: qsTr("Product type"), items: __productItems, key: "productType" }
    ]

    /// The user asked for a search and both required fields are filled.
    signal search()

    // Runs the checks of the required fields, then asks for the search.
    function checkAndSearch() {
        if (Utils.strIsEmpty(amountField.text)) {
            amountField.showRequirement(true);
            __showError(qsTr("Loan amount required"));
            return;
        }
        var loan = loanAmount * (100 - percentDown) / 100;
        if (!(loan >= minLoan && loan <= maxLoan)) {
            amountField.showRequirement(true);
            __showError(qsTr("The loan amount less the down payment must lie between %1 and %2")
                        .arg(Tools.toLocaleCurrencyString("en-US", minLoan, false))
                        .arg(Tools.toLocaleCurrencyString("en-US", maxLoan, false)));
            return;
        }
        if (Utils.strIsEmpty(zipField.text)) {
            zipField.showRequirement(true);
            __showError(qsTr("ZIP code required"));
            return;
        }
        search();
    }

    function __showError(message) {
        if (Utils.messagePopup)
            Utils.messagePopup.showError(message, "");
        else
            console.warn("<3c1e7a52> No message popup for:", message);
    }

    // The amount as the field keeps it: plain decimal text, empty for nothing.
    function __amountText(value) {
        return value > 0 ? String(value) : "";
    }

    // Digits with at most one decimal point, whatever the locale: no exponent, no groups.
    function __parseAmount(text) {
        if (Utils.strIsEmpty(text) || !/^[0-9]*\.?[0-9]*$/.test(text))
            return 0;
        var value = Number(text);
        return isFinite(value) && value > 0 ? value : 0;
    }

    // The search and every offer are in US dollars, whatever the currency setting.
    function __formatAmount(text) {
        if (Utils.strIsEmpty(text))
            return "";
        return Tools.toLocaleCurrencyString("en-US", __parseAmount(text));
    }

    function __selectValue(combo, value) {
        var index = Utils.findIf(combo.items, function (item) { return item.value === value; });
        if (index >= 0)
            combo.currentIndex = index;
    }

    function __takeValue(combo, current) {
        var item = combo.currentItem;
        return item ? item.value : current;
    }

    implicitWidth: 300
    // The grid's height follows its implicit height; reading that instead would lay out
    // the wrapping labels again, which is reported as a loop.
    implicitHeight: grid.height + 20 + searchButton.height
    focus: true

    onLoanAmountChanged: {
        var text = __amountText(loanAmount);
        if (__parseAmount(amountField.text) !== loanAmount || amountField.text !== text)
            amountField.text = text;
    }

    Keys.onReturnPressed: checkAndSearch()
    Keys.onEnterPressed: checkAndSearch()

    Component.onCompleted: {
        amountField.text = __amountText(loanAmount);
    }

    GridLayout {
        id: grid

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        columns: 2
        columnSpacing: 20
        rowSpacing: 10

        FormRowLabel {
            Layout.row: 0
            Layout.column: 0
            Layout.leftMargin: 20
            Layout.topMargin: 10
            Layout.preferredWidth: root.__labelWidth
            Layout.maximumWidth: root.__labelWidth
            text: qsTr("Loan amount")
        }
        LayoutMargins {
            Layout.row: 0
            Layout.column: 1
            Layout.fillWidth: true

            EditableText {
                id: amountField

                objectName: "amountField"
                accessibleName: qsTr("Loan amount")
                anchors.rightMargin: 20
                horizPadding: 8
                formatFunction: root.__formatAmount
                validator: RegExpValidator { regExp: /^[0-9]*\.?[0-9]*$/ }

                onTextChanged: {
                    var value = root.__parseAmount(text);
                    if (root.loanAmount !== value)
                        root.loanAmount = value;
                    else if (text !== root.__amountText(value))
                        text = root.__amountText(value);
                }
            }
        }

        // A separator above each row after the first.
        Repeater {
            model: 4

            Item {
                Layout.row: 2 * index + 1
                Layout.column: 0
                Layout.columnSpan: 2
                Layout.fillWidth: true
                implicitHeight: 1

                Delimiter {}
            }
        }

        Repeater {
            model: root.__comboRows

            FormRowLabel {
                Layout.row: 2 * index + 2
                Layout.column: 0
                Layout.leftMargin: 20
                Layout.preferredWidth: root.__labelWidth
                Layout.maximumWidth: root.__labelWidth
                text: modelData.label
            }
        }
        Repeater {
            model: root.__comboRows

            LayoutMargins {
                Layout.row: 2 * index + 2
                Layout.column: 1
                Layout.fillWidth: true

                ComboBox {
                    id: combo

                    // The form's value this combo shows and sets.
                    readonly property var formValue: root[modelData.key]

                    objectName: modelData.name
                    accessibleName: modelData.label
                    anchors.rightMargin: 20
                    items: modelData.items
                    font.pixelSize: Consts.bigFontPointSize
                    border.width: 0
                    onCurrentItemChanged: root[modelData.key] = root.__takeValue(combo, formValue)
                    onFormValueChanged: root.__selectValue(combo, formValue)
                    Component.onCompleted: root.__selectValue(combo, formValue)
                }
            }
        }

        FormRowLabel {
            Layout.row: 8
            Layout.column: 0
            Layout.leftMargin: 20
            Layout.preferredWidth: root.__labelWidth
            Layout.maximumWidth: root.__labelWidth
            text: qsTr("ZIP code")
        }
        LayoutMargins {
            Layout.row: 8
            Layout.column: 1
            Layout.fillWidth: true

            EditableText {
                id: zipField

                objectName: "zipField"
                accessibleName: qsTr("ZIP code")
                anchors.rightMargin: 20
                horizPadding: 8
                validator: RegExpValidator { regExp: /^[0-9]{1,5}(-[0-9a-zA-Z]{1,4})?$/ }
            }
        }
    }

    QC.Button {
        id: searchButton

        objectName: "searchButton"
        anchors.top: grid.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.right: parent.right
        anchors.rightMargin: 20
        height: 50
        text: qsTr("Search Mortgage Rates")
        style: W8DefaultButtonStyle { defaultButton: true }
        onClicked: root.checkAndSearch()
    }
}
