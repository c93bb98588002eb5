// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Layouts 1.1
import Qt.labs.settings 1.0 as Labs
import Ondrix 1.0
import "controls"
import "styles"
import "common/Utils.js" as Utils

// The refinance form of the calculator: the current loan as a statement shows it, the
// new loan's rate, term and costs and the years it is kept, in a column that scrolls
// when it does not fit. Holds its calculation and keeps its fields between runs.
Item {
    id: root

    /// The calculation the form drives.
    readonly property alias calc: refinanceCalc

    /// Shows a refinance offer: its rate in percent, term in years, points in percent and
    /// fees as closing costs; `loanAmount` becomes the current balance while that is 0.
    function showOffer(ratePercent, termYears, points, fees, loanAmount) {
        newRateField.value = ratePercent
        newTermField.value = termYears
        pointsField.value = points
        closingCostsField.value = fees
        if (balanceField.value === 0 && loanAmount > 0)
            balanceField.value = loanAmount
        form.flickable.contentY = 0
    }

    /// Gives the keyboard focus to the first field.
    function focusValue() {
        balanceField.focusValue()
    }

    function __yearsText(text) {
        var years = Number(text)
        return isNaN(years) ? text : qsTr("%n year(s)", "", years)
    }

    function __monthsText(text) {
        var months = Number(text)
        return isNaN(months) ? text : qsTr("%n month(s)", "", months)
    }

    function __fillFromStatement(statement) {
        if (statement.balance === undefined)
            return
        balanceField.value = Math.round(statement.balance * 100) / 100
        monthsLeftField.value = statement.monthsLeft
        GAnalytics.sendEvent("Calculator", "Refinance balance from original loan")
    }

    RefinanceCalc {
        id: refinanceCalc

        objectName: "refinanceCalc"
        currentBalance: balanceField.value
        currentRate: currentRateField.value / 100
        currentMonthsLeft: monthsLeftField.value
        rate: newRateField.value / 100
        term: newTermField.value
        points: pointsField.value
        closingCosts: closingCostsField.value
        cashOut: cashOutField.value
        financeCosts: financeCheck.checked
        keepYears: keepYearsField.value
        startDate: dateMode.selectedDate
        mode: dateMode.selectedMode
    }

    Labs.Settings {
        category: "refinanceForm"

        property alias balance: balanceField.value
        property alias currentRate: currentRateField.value
        property alias monthsLeft: monthsLeftField.value
        property alias rate: newRateField.value
        property alias term: newTermField.value
        property alias points: pointsField.value
        property alias closingCosts: closingCostsField.value
        property alias cashOut: cashOutField.value
        property alias financeCosts: financeCheck.checked
        property alias keepYears: keepYearsField.value
        property alias selectedDate: dateMode.selectedDate
        property alias selectedMode: dateMode.selectedModeStored
    }

    CurrencyFormatter {
        id: balanceFormatter
        value: balanceField.value
    }

    CurrencyFormatter {
        id: closingCostsFormatter
        value: closingCostsField.value
        fractional: false
    }

    CurrencyFormatter {
        id: cashOutFormatter
        value: cashOutField.value
        fractional: false
    }

    FormColumn {
        id: form

        objectName: "refinanceRows"
        anchors.fill: parent

        ValueSpinControl {
            id: balanceField
            objectName: "refinanceBalanceField"
            title: qsTr("Current balance")
            value: 200000
            minimum: 0
            maximum: 100000000
            increment: 5000
            formatFunction: balanceFormatter.formatFunction
            validator: DoubleValidator {
                bottom: 0
                top: 100000000
                decimals: 2
                notation: DoubleValidator.StandardNotation
            }
        }

        RateSpinControl {
            id: currentRateField
            objectName: "refinanceCurrentRateField"
            title: qsTr("Current rate")
            value: 6.5
            // A loan may be interest-free.
            minimum: 0
        }

        ValueSpinControl {
            id: monthsLeftField
            objectName: "refinanceMonthsLeftField"
            title: qsTr("Months left")
            value: 300
            minimum: 0
            maximum: 1200
            increment: 1
            formatFunction: root.__monthsText
            validator: IntValidator { bottom: 0; top: 1200 }
        }

        Button {
            id: statementButton
            objectName: "refinanceStatementButton"
            Layout.leftMargin: 10
            text: qsTr("From the original loan\u2026")
            activeFocusOnTab: true
            Accessible.name: qsTr("Work out the balance and months left from the original loan")
            style: LinkButtonStyle {}
            onClicked: {
                statementLoader.active = true
                statementLoader.item.popup()
            }
        }

        RateSpinControl {
            id: newRateField
            objectName: "refinanceRateField"
            title: qsTr("New rate")
            value: 5.5
            // A loan may be interest-free.
            minimum: 0
        }

        ValueSpinControl {
            id: newTermField
            objectName: "refinanceTermField"
            title: qsTr("New term")
            value: 30
            minimum: 1
            maximum: 100
            increment: 1
            formatFunction: root.__yearsText
            validator: IntValidator { bottom: 1; top: 100 }
        }

        ValueSpinControl {
            id: pointsField
            objectName: "refinancePointsField"
            title: qsTr("Points")
            value: 0
            minimum: 0
            maximum: 100
            increment: 0.125
            formatFunction: Utils.percentToStr
            validator: DoubleValidator {
                bottom: 0
                top: 100
                decimals: 3
                notation: DoubleValidator.StandardNotation
            }
        }

        ValueSpinControl {
            id: closingCostsField
            objectName: "refinanceClosingCostsField"
            title: qsTr("Closing costs")
            value: 4000
            minimum: 0
            maximum: 100000000
            increment: 500
            formatFunction: closingCostsFormatter.formatFunction
            validator: IntValidator { bottom: 0; top: 100000000 }
        }

        ValueSpinControl {
            id: cashOutField
            objectName: "refinanceCashOutField"
            title: qsTr("Cash out")
            value: 0
            minimum: 0
            maximum: 100000000
            increment: 5000
            formatFunction: cashOutFormatter.formatFunction
            validator: IntValidator { bottom: 0; top: 100000000 }
        }

        CheckBox {
            id: financeCheck
            objectName: "refinanceFinanceCheck"
            Layout.leftMargin: 20
            Layout.topMargin: 7
            Layout.bottomMargin: 7
            text: qsTr("Add costs to the loan")
            activeFocusOnTab: true
            Accessible.name: text
            style: W8CheckBoxStyle {}
        }

        ValueSpinControl {
            id: keepYearsField
            objectName: "refinanceKeepYearsField"
            title: qsTr("Years kept")
            value: 7
            minimum: 1
            maximum: 100
            increment: 1
            formatFunction: root.__yearsText
            validator: IntValidator { bottom: 1; top: 100 }
        }

        DateModeSelector {
            id: dateMode
            objectName: "refinanceDateMode"
        }
    }

    // Built when first asked for, then kept.
    Loader {
        id: statementLoader

        active: false
        sourceComponent: RefinanceStatementPanel {
            objectName: "refinanceStatementPanel"
            calc: refinanceCalc
            onAccepted: root.__fillFromStatement(statement)
        }
    }
}
