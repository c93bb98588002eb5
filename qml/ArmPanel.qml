// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import "common/Utils.js" as Utils

// The adjustable rate of one calculation: the fixed years, how often and how far
// the rate may move afterwards, which it writes into the calculation, and in its
// header what the payment becomes.
CollapsingPanel {
    id: root

    /// The MortgageCalc or LoanCalc whose rate is shown and edited; default null.
    property var calc: null

    function __percent(value) {
        return Utils.percentToStr(value)
    }

    function __years(text) {
        return qsTr("%n year(s)", "", Number(text))
    }

    function __months(text) {
        return qsTr("%n month(s)", "", Number(text))
    }

    // The month of the first adjustment, "Jan 2030".
    function __firstChange() {
        var start = calc.firstPaymentDate
        if (!start || isNaN(start.getTime()))
            return ""
        return new Date(start.getFullYear(), start.getMonth() + 12 * calc.armFixedYears, 1)
                .toLocaleDateString(Qt.locale(), "MMM yyyy")
    }

    function __effect() {
        if (!calc || calc.armFirstAdjustedPayment <= 0)
            return qsTr("The rate does not change before the last payment")
        return qsTr("Payment from %1: %2; at most %3").arg(__firstChange())
                .arg(__firstAdjusted.text).arg(__highest.text)
    }

    objectName: "armPanel"
    // Shown while the rate adjusts; "Rate: Adjustable" of the extra payments turns it on.
    visible: calc ? calc.armFixedYears > 0 : false
    collapsed: false
    contentInteractive: true
    title: qsTr("Adjustable rate")
    subTitle: __effect()

    CurrencyFormatter {
        id: __firstAdjusted

        value: root.calc ? root.calc.armFirstAdjustedPayment : 0
    }

    CurrencyFormatter {
        id: __highest

        value: root.calc ? root.calc.armHighestPayment : 0
    }

    // A refused input keeps its value; the user is told why.
    Connections {
        target: root.calc
        function onInputRefused(message) {
            if (Utils.messagePopup)
                Utils.messagePopup.showError(message, "")
        }
    }

    content: ColumnLayout {
        anchors.left: parent ? parent.left : undefined
        anchors.right: parent ? parent.right : undefined
        spacing: 0

        CalcValueField {
            objectName: "armFixedYearsField"
            wrapTitle: false
            calc: root.calc
            calcProperty: "armFixedYears"
            title: qsTr("Fixed for")
            // 0 makes the rate fixed, and hides the panel.
            minimum: 0
            maximum: 100
            increment: 1
            formatFunction: root.__years
            validator: IntValidator { bottom: 0; top: 100 }
        }

        CalcValueField {
            objectName: "armAdjustMonthsField"
            wrapTitle: false
            calc: root.calc
            calcProperty: "armAdjustMonths"
            title: qsTr("Then changes every")
            minimum: 1
            maximum: 120
            increment: 1
            formatFunction: root.__months
            validator: IntValidator { bottom: 1; top: 120 }
        }

        Repeater {
            model: [
                { name: "armFullyIndexedRate", title: qsTr("Index + margin") },
                { name: "armFirstCap", title: qsTr("First change at most") },
                { name: "armPeriodicCap", title: qsTr("Later changes at most") },
                { name: "armLifeCap", title: qsTr("Rise over the loan at most") },
                { name: "armFloorRate", title: qsTr("Never below") }
            ]

            CalcValueField {
                objectName: modelData.name + "Field"
                wrapTitle: false
                Layout.fillWidth: true
                calc: root.calc
                calcProperty: modelData.name
                scale: 100
                title: modelData.title
                minimum: 0
                maximum: 50
                increment: 0.125
                formatFunction: root.__percent
                validator: DoubleValidator {
                    bottom: 0
                    top: 50
                    decimals: 3
                    notation: DoubleValidator.StandardNotation
                }
            }
        }

        CalcChoiceRow {
            objectName: "armWorstCase"
            calc: root.calc
            calcProperty: "armWorstCase"
            title: qsTr("The index")
            choices: [qsTr("Stays as expected"), qsTr("Rises all it may")]
        }
    }
}
