// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import Ondrix 1.0
import "common/Constants.js" as Consts
import "controls"

// The extra payments of one calculation: the amounts paid beyond the schedule, which
// it writes into the calculation, and in its header what they save.
CollapsingPanel {
    id: root

    /// The MortgageCalc or LoanCalc whose extra payments are shown and edited; default null.
    property var calc: null

    // Whether the last recalculation had extras: the header tells what was calculated,
    // not what was typed a moment ago.
    property bool __hasExtras: false

    function __takeRecalculation() {
        __hasExtras = calc ? calc.extraMonthly > 0 || calc.extraYearly > 0 || calc.extraOnce > 0 : false;
    }

    // "7 years 4 months"; "" for none.
    function __span(months) {
        var years = Math.floor(months / 12);
        var rest = months % 12;
        var parts = [];
        if (years > 0)
            parts.push(qsTr("%n year(s)", "", years));
        if (rest > 0)
            parts.push(qsTr("%n month(s)", "", rest));
        return parts.join(" ");
    }

    function __effect() {
        if (!__hasExtras)
            return qsTr("None");
        var end = calc.lastPaymentDate;
        var paidOff = qsTr("Paid off %1").arg(end && !isNaN(end.getTime())
                                              ? end.toLocaleDateString(Qt.locale(), "MMM yyyy") : "");
        // A month before the first payment is not in the schedule: the amount has no effect.
        var once = calc.extraOnceDate;
        var first = calc.firstPaymentDate;
        var onceBefore = calc.extraOnce > 0 && once && !isNaN(once.getTime()) && first && !isNaN(first.getTime())
                && once.getFullYear() * 12 + once.getMonth() < first.getFullYear() * 12 + first.getMonth();
        var beforeText = qsTr("The one-time payment is before the first payment");
        var savings = [];
        if (calc.extraLowersPayment && calc.finalPayment > 0 && !onceBefore) {
            var lower = qsTr("Payment falls to %1").arg(__finalPayment.text);
            return __interestSaved.value >= 0.005
                    ? qsTr("%1 — %2 less interest").arg(lower).arg(__interestSaved.text) : lower;
        }
        if (calc.paymentsSaved > 0)
            savings.push(qsTr("%1 sooner").arg(__span(calc.paymentsSaved)));
        if (__interestSaved.value >= 0.005)
            savings.push(qsTr("%1 less interest").arg(__interestSaved.text));
        if (savings.length === 0)
            return onceBefore ? beforeText : qsTr("%1 — no saving").arg(paidOff);
        var effect = qsTr("%1 — %2").arg(paidOff).arg(savings.join(", "));
        return onceBefore ? qsTr("%1. %2").arg(effect).arg(beforeText) : effect;
    }

    // A month in the middle of the chosen one: the day survives a conversion to
    // and from any time zone.
    function __midMonth(date) {
        return new Date(date.getFullYear(), date.getMonth(), 15);
    }

    function __showOnceDate() {
        var date = calc ? calc.extraOnceDate : null;
        var shown = __onceMonth.selectedDate;
        if (date && !isNaN(date.getTime())
                && (date.getFullYear() !== shown.getFullYear() || date.getMonth() !== shown.getMonth()))
            __onceMonth.selectedDate = new Date(date.getFullYear(), date.getMonth(), 1);
    }

    objectName: "extraPanel"
    collapsed: true
    contentInteractive: true
    title: qsTr("Extra payments")
    subTitle: __effect()

    Component.onCompleted: {
        __showOnceDate();
        __takeRecalculation();
    }

    CurrencyFormatter {
        id: __interestSaved

        // The difference of the two totals as shown, to the cent.
        value: root.calc ? (Math.round((root.calc.interestSaved + root.calc.totalInterest) * 100)
                            - Math.round(root.calc.totalInterest * 100)) / 100 : 0
    }

    CurrencyFormatter {
        id: __finalPayment

        value: root.calc ? root.calc.finalPayment : 0
    }

    // Edits go to the calculation; what the calculation gets from elsewhere (a favorite
    // loaded into it) comes back into the fields.
    Binding {
        target: root.calc
        property: "extraMonthly"
        value: __monthly.value
    }

    Binding {
        target: root.calc
        property: "extraYearly"
        value: __yearly.value
    }

    Binding {
        target: root.calc
        property: "extraOnce"
        value: __once.value
    }

    // The month is only kept while there is an amount to pay in it.
    Binding {
        target: root.calc
        property: "extraOnceDate"
        value: __once.value > 0 ? root.__midMonth(__onceMonth.selectedDate) : new Date(NaN)
    }

    // Every recalculation refills the monthly schedule.
    Connections {
        target: root.calc ? root.calc.monthlyModel : null
        function onRowCountChanged() { root.__takeRecalculation() }
    }

    Connections {
        target: root.calc
        function onExtraMonthlyChanged() { __monthly.value = root.calc.extraMonthly }
        function onExtraYearlyChanged() { __yearly.value = root.calc.extraYearly }
        function onExtraOnceChanged() { __once.value = root.calc.extraOnce }
        function onExtraOnceDateChanged() { root.__showOnceDate() }
    }

    content: ColumnLayout {
        anchors.left: parent ? parent.left : undefined
        anchors.right: parent ? parent.right : undefined
        spacing: 0

        ExtraAmountField {
            id: __monthly

            objectName: "extraMonthlyField"
            title: qsTr("Every month")
            value: root.calc ? root.calc.extraMonthly : 0
            increment: 50
        }

        ExtraAmountField {
            id: __yearly

            objectName: "extraYearlyField"
            title: qsTr("Every year")
            value: root.calc ? root.calc.extraYearly : 0
            increment: 500
        }

        ExtraAmountField {
            id: __once

            objectName: "extraOnceField"
            title: qsTr("One time")
            value: root.calc ? root.calc.extraOnce : 0
            increment: 1000
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 5
            Layout.bottomMargin: 5
            spacing: 20

            TextCtl {
                Layout.fillWidth: true
                text: qsTr("One time in")
            }

            DateSelectCombo {
                id: __onceMonth

                objectName: "extraOnceMonth"
                accessibleName: qsTr("One time in")
                endYear: 2130
                dropdownWidth: 110
                horizPadding: 5
                vertPadding: 2
                border.color: "transparent"
                font.family: Consts.fontBase
                font.pixelSize: Consts.bigFontPointSize
            }
        }

        CalcChoiceRow {
            objectName: "extraLowersPayment"
            calc: root.calc
            calcProperty: "extraLowersPayment"
            title: qsTr("Extra payments")
            choices: [qsTr("Pay off sooner"), qsTr("Lower my payment")]
        }

        // Payments change with the rate too: an adjustable one shows its own panel.
        CalcChoiceRow {
            objectName: "armChoice"
            calc: root.calc
            calcProperty: "armFixedYears"
            title: qsTr("Rate")
            choices: [qsTr("Fixed"), qsTr("Adjustable")]
            valueOf: function (index) { return index === 1 ? Math.min(5, root.calc.term) : 0 }
            choiceOf: function (years) { return years > 0 ? 1 : 0 }
        }

        // How often the loan is paid, and under "More" how its interest is compounded.
        PaymentFrequencyRows {
            objectName: "payments"
            // The kinds whose schedule follows the frequency.
            visible: root.calc ? root.calc.kind === "mortgage" || root.calc.kind === "loan" : false
            calc: root.calc
        }
    }
}
