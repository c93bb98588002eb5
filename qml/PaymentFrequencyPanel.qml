// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1

// The payment of a calculation paid other than monthly: each payment, its monthly
// equivalent and, paid ahead, what that saves against paying monthly. Only reads
// the calculation; hidden for monthly payments.
SimpleInfoPanel {
    id: root

    /// The MortgageCalc or LoanCalc shown; default null.
    property var calc: null

    readonly property int __perYear: calc ? calc.paymentsPerYear : 12
    // A mortgage's payment carries its tax and insurance, a loan's is principal and interest.
    readonly property real __monthly: !calc ? 0
                                      : calc.paymentPerMonthWithoutPmi !== undefined ? calc.paymentPerMonthWithoutPmi
                                      : calc.monthlyPaymentWithPmi !== undefined ? calc.monthlyPaymentWithPmi : 0

    function __every() {
        switch (__perYear) {
        case 24: return qsTr("%1 twice a month (%2 a month)")
        case 26: return qsTr("%1 every two weeks (%2 a month)")
        default: return qsTr("%1 every week (%2 a month)")
        }
    }

    function __sooner(months) {
        var years = Math.floor(months / 12)
        var rest = months % 12
        if (years > 0 && rest > 0)
            return qsTr("%1 %2").arg(qsTr("%n year(s)", "", years)).arg(qsTr("%n month(s)", "", rest))
        return years > 0 ? qsTr("%n year(s)", "", years) : qsTr("%n month(s)", "", rest)
    }

    objectName: "frequencyPanel"
    visible: __perYear !== 12
    title: __every().arg(__each.text).arg(__perMonth.text)
    subTitle: calc && calc.acceleratedSaving > 0
              ? qsTr("Paid off %1 sooner, %2 less interest").arg(__sooner(calc.acceleratedMonthsSaved))
                .arg(__saving.text)
              : ""

    CurrencyFormatter {
        id: __each

        value: root.__monthly * 12 / root.__perYear
    }

    CurrencyFormatter {
        id: __perMonth

        value: root.__monthly
    }

    CurrencyFormatter {
        id: __saving

        value: root.calc ? root.calc.acceleratedSaving : 0
    }
}
