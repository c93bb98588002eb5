// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import Ondrix 1.0
import "controls"

// The "Afford" form of the calculator: income, debts, the cash for the down payment
// and the costs of a home, with the lender's two limits in a collapsed panel. Owns its
// AffordabilityCalc and keeps its fields in the stored settings.
Item {
    id: root

    /// The calculation the fields drive.
    readonly property alias calc: __calc
    /// The rate field's value in percent, for handing on to the mortgage form.
    readonly property alias ratePercent: rateField.value

    /// Gives the keyboard focus to the first field.
    function focusForm() {
        incomeField.focusValue()
    }

    // A limit as people say it: "28%", "28.5%".
    function __share(percent) {
        var rounded = Math.round(percent * 1000) / 1000
        var decimals = rounded === Math.round(rounded) ? 0 : rounded * 10 === Math.round(rounded * 10) ? 1 : 3
        return qsTr("%1%").arg(rounded.toLocaleString(Qt.locale(), 'f', decimals))
    }

    AffordabilityCalc {
        id: __calc

        objectName: "affordCalc"
        annualIncome: incomeField.value
        monthlyDebts: debtsField.value
        downPayment: cashField.value
        rate: rateField.value / 100
        term: termField.value
        tax: taxField.value / 100
        insurance: insuranceField.value
        hoa: hoaField.value
        pmi: pmiField.value / 100
        frontRatio: frontField.value / 100
        backRatio: backField.value / 100
    }

    CurrencyFormatter {
        id: incomeFormatter
        value: incomeField.value
        fractional: false
    }

    CurrencyFormatter {
        id: debtsFormatter
        value: debtsField.value
        fractional: false
    }

    CurrencyFormatter {
        id: cashFormatter
        value: cashField.value
        fractional: false
    }

    CurrencyFormatter {
        id: insuranceFormatter
        value: insuranceField.value
        fractional: false
    }

    CurrencyFormatter {
        id: hoaFormatter
        value: hoaField.value
        fractional: false
    }

    Settings {
        category: "affordForm"

        property alias income: incomeField.value
        property alias debts: debtsField.value
        property alias cash: cashField.value
        property alias rate: rateField.value
        property alias term: termField.value
        property alias tax: taxField.value
        property alias insurance: insuranceField.value
        property alias hoa: hoaField.value
        property alias pmi: pmiField.value
        property alias front: frontField.value
        property alias back: backField.value
    }

    ShowEventHelper {
        onShow: GAnalytics.sendAppview2("Calculator (afford)")
    }

    FormColumn {
        id: form

        objectName: "affordRows"
        anchors.fill: parent

        ValueSpinControl {
            id: incomeField
            objectName: "incomeField"
            title: qsTr("Income a year")
            value: 90000
            minimum: 0
            maximum: 100000000
            increment: 1000
            formatFunction: incomeFormatter.formatFunction
            validator: IntValidator { bottom: 0; top: 100000000 }
        }

        ValueSpinControl {
            id: debtsField
            objectName: "debtsField"
            title: qsTr("Debts a month")
            value: 400
            minimum: 0
            maximum: 10000000
            increment: 50
            formatFunction: debtsFormatter.formatFunction
            validator: IntValidator { bottom: 0; top: 10000000 }
        }

        ValueSpinControl {
            id: cashField
            objectName: "cashField"
            title: qsTr("Down payment<br>cash")
            value: 50000
            minimum: 0
            maximum: 100000000
            increment: 5000
            formatFunction: cashFormatter.formatFunction
            validator: IntValidator { bottom: 0; top: 100000000 }
        }

        RateSpinControl {
            id: rateField
            objectName: "affordRateField"
        }

        TermSpinControl {
            id: termField
            objectName: "affordTermField"
        }

        PercentSpinControl {
            id: taxField
            objectName: "affordTaxField"
            title: qsTr("Taxes<br>of price a year")
            value: 1.2
            increment: 0.05
        }

        ValueSpinControl {
            id: insuranceField
            objectName: "affordInsuranceField"
            title: qsTr("Insurance<br>a year")
            value: 1500
            minimum: 0
            maximum: 10000000
            increment: 100
            formatFunction: insuranceFormatter.formatFunction
            validator: IntValidator { bottom: 0; top: 10000000 }
        }

        ValueSpinControl {
            id: hoaField
            objectName: "affordHoaField"
            title: qsTr("HOA<br>a month")
            value: 0
            minimum: 0
            maximum: 1000000
            increment: 25
            formatFunction: hoaFormatter.formatFunction
            validator: IntValidator { bottom: 0; top: 1000000 }
        }

        PercentSpinControl {
            id: pmiField
            objectName: "affordPmiField"
            title: qsTr("PMI")
            value: 0.52
        }

        CollapsingPanel {
            id: limitsPanel
            objectName: "limitsPanel"
            Layout.fillWidth: true
            Layout.topMargin: 10
            collapsed: true
            contentInteractive: true
            title: qsTr("Limits")
            rightText: qsTr("%1 / %2").arg(root.__share(frontField.value)).arg(root.__share(backField.value))

            content: ColumnLayout {
                anchors.left: parent ? parent.left : undefined
                anchors.right: parent ? parent.right : undefined
                spacing: 0

                ShareSpinControl {
                    id: frontField
                    objectName: "frontRatioField"
                    title: qsTr("Housing<br>of income")
                    value: 28
                }

                ShareSpinControl {
                    id: backField
                    objectName: "backRatioField"
                    title: qsTr("Housing and debts<br>of income")
                    value: 36
                }
            }
        }
    }
}
