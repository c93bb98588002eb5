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

    /// The user asked for a search and both required fields are filled.
    signal search()

    // Runs the checks of the required fields, then asks for the search.
    function checkAndSearch() {
        if (Utils.strIsEmpty(amountField.text)) {
            amountField.showRequirement(true);
            __showError(qsTr("Loan amount required"));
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

    function __parseAmount(text) {
        if (Utils.strIsEmpty(text))
            return 0;
        var value;
        try {
            value = Number.fromLocaleString(Qt.locale(), text);
        } catch (e) {
            value = parseFloat(text);
        }
        return isFinite(value) && value > 0 ? value : 0;
    }

    function __formatAmount(text) {
        if (Utils.strIsEmpty(text))
            return "";
        return Tools.toLocaleCurrencyString(Consts.settings.currencyLocale, __parseAmount(text));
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
    implicitHeight: grid.implicitHeight + 20 + searchButton.height
    focus: true

    onLoanAmountChanged: {
        var text = __amountText(loanAmount);
        if (__parseAmount(amountField.text) !== loanAmount || amountField.text !== text)
            amountField.text = text;
    }
    onPercentDownChanged: __selectValue(percentCombo, percentDown)
    onCreditScoreChanged: __selectValue(creditCombo, creditScore)
    onProductTypeChanged: __selectValue(productCombo, productType)

    Keys.onReturnPressed: checkAndSearch()
    Keys.onEnterPressed: checkAndSearch()

    Component.onCompleted: {
        amountField.text = __amountText(loanAmount);
        __selectValue(percentCombo, percentDown);
        __selectValue(creditCombo, creditScore);
        __selectValue(productCombo, productType);
    }

    GridLayout {
        id: grid

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        columns: 2
        columnSpacing: 20
        rowSpacing: 10

        LayoutMargins {
            TextCtl {
                anchors.leftMargin: 20
                anchors.topMargin: 10
                text: qsTr("Loan amount")
            }
        }
        LayoutMargins {
            Layout.fillWidth: true

            EditableText {
                id: amountField

                objectName: "amountField"
                accessibleName: qsTr("Loan amount")
                anchors.rightMargin: 20
                horizPadding: 8
                formatFunction: root.__formatAmount
                validator: DoubleValidator { bottom: 1 }

                onTextChanged: {
                    var value = root.__parseAmount(text);
                    if (root.loanAmount !== value)
                        root.loanAmount = value;
                    else if (text !== root.__amountText(value))
                        text = root.__amountText(value);
                }
            }
        }

        Item {
            Layout.columnSpan: 2
            Layout.fillWidth: true
            implicitHeight: 1

            Delimiter {}
        }

        LayoutMargins {
            TextCtl {
                anchors.leftMargin: 20
                text: qsTr("Percent down")
            }
        }
        LayoutMargins {
            Layout.fillWidth: true

            ComboBox {
                id: percentCombo

                objectName: "percentCombo"
                accessibleName: qsTr("Percent down")
                anchors.rightMargin: 20
                items: root.__percentItems
                font.pixelSize: Consts.bigFontPointSize
                border.width: 0
                onCurrentItemChanged: root.percentDown = root.__takeValue(percentCombo, root.percentDown)
            }
        }

        Item {
            Layout.columnSpan: 2
            Layout.fillWidth: true
            implicitHeight: 1

            Delimiter {}
        }

        LayoutMargins {
            TextCtl {
                anchors.leftMargin: 20
                text: qsTr("Credit score")
            }
        }
        LayoutMargins {
            Layout.fillWidth: true

            ComboBox {
                id: creditCombo

                objectName: "creditCombo"
                accessibleName: qsTr("Credit score")
                anchors.rightMargin: 20
                items: root.__creditItems
                font.pixelSize: Consts.bigFontPointSize
                border.width: 0
                onCurrentItemChanged: root.creditScore = root.__takeValue(creditCombo, root.creditScore)
            }
        }

        Item {
            Layout.columnSpan: 2
            Layout.fillWidth: true
            implicitHeight: 1

            Delimiter {}
        }

        LayoutMargins {
            TextCtl {
                anchors.leftMargin: 20
                text: qsTr("Product type")
            }
        }
        LayoutMargins {
            Layout.fillWidth: true

            ComboBox {
                id: productCombo

                objectName: "productCombo"
                accessibleName: qsTr("Product type")
                anchors.rightMargin: 20
                items: root.__productItems
                font.pixelSize: Consts.bigFontPointSize
                border.width: 0
                onCurrentItemChanged: root.productType = root.__takeValue(productCombo, root.productType)
            }
        }

        Item {
            Layout.columnSpan: 2
            Layout.fillWidth: true
            implicitHeight: 1

            Delimiter {}
        }

        LayoutMargins {
            TextCtl {
                anchors.leftMargin: 20
                text: qsTr("ZIP code")
            }
        }
        LayoutMargins {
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
