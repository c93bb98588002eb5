// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import Ondrix 1.0
import "controls"
import "common/Constants.js" as Consts

// Everything a RefinanceCalc has worked out: both payments and the saving, the month
// the switch pays back its costs, what it saves or loses over the years kept and over
// the whole loan, the chart of keeping against switching, then the new loan's payoff
// chart and schedule. Only reads the calculation.
DetailsView {
    id: root

    // The colours of the two cost curves: keeping the current loan, switching.
    readonly property var __curveColors: ["#3a7fee", "#f0901e"]
    readonly property bool __valid: calc ? calc.inputError === "" : false
    readonly property string __breakEvenText: {
        if (!calc || !__valid)
            return ""
        if (calc.breakEvenMonth <= 0)
            return qsTr("Never pays back its costs")
        return qsTr("Pays back its costs in %n month(s) (%1)", "", calc.breakEvenMonth)
               .arg(root.__month(calc.breakEvenDate))
    }
    readonly property string __simpleText: {
        if (!calc || !__valid)
            return ""
        if (calc.simpleBreakEvenMonths < 0)
            return qsTr("The new payment saves nothing each month")
        if (calc.simpleBreakEvenMonths === 0)
            return qsTr("Nothing to pay back at closing")
        return qsTr("The monthly saving repays the closing payment in %n month(s)", "",
                    calc.simpleBreakEvenMonths)
    }

    function __money(value) {
        return Tools.toLocaleCurrencyString(Consts.settings.currencyLocale, value)
    }

    // "Saved over 7 years" or "Lost over 7 years" with the amount, by its sign.
    function __savingTitle(value, savedText, lostText) {
        return value >= 0 ? savedText : lostText
    }

    showExtras: false

    sections: [
        SimpleInfoPanel {
            objectName: "refinanceErrorPanel"
            Layout.fillWidth: true
            visible: root.calc ? !root.__valid : false
            title: root.calc ? root.calc.inputError : ""
            Accessible.role: Accessible.StaticText
            Accessible.name: title
        },

        CollapsingPanel {
            objectName: "refinancePaymentPanel"
            Layout.fillWidth: true
            visible: root.__valid
            collapsed: false
            title: qsTr("New monthly payment")
            rightText: root.calc ? root.__money(root.calc.newPayment) : ""

            content: ValueRows {
                titles: [qsTr("Current payment"), qsTr("New payment"),
                         root.calc && root.calc.monthlySaving < 0 ? qsTr("Monthly increase")
                                                                  : qsTr("Monthly saving")]
                values: root.calc ? [root.calc.currentPayment, root.calc.newPayment,
                                     Math.abs(root.calc.monthlySaving)] : []
            }
        },

        SimpleInfoPanel {
            objectName: "refinanceBreakEvenPanel"
            Layout.fillWidth: true
            visible: root.__valid
            title: root.__breakEvenText
            subTitle: root.__simpleText
            Accessible.role: Accessible.StaticText
            Accessible.name: title
            Accessible.description: subTitle
        },

        SimpleInfoPanel {
            objectName: "refinanceKeepPanel"
            Layout.fillWidth: true
            visible: root.__valid
            title: root.calc ? root.__savingTitle(root.calc.savingOverKeep,
                                                  qsTr("Saved over %n year(s)", "", root.calc.keepYears),
                                                  qsTr("Lost over %n year(s)", "", root.calc.keepYears)) : ""
            rightText: root.calc ? root.__money(Math.abs(root.calc.savingOverKeep)) : ""
            Accessible.role: Accessible.StaticText
            Accessible.name: title + " " + rightText
        },

        SimpleInfoPanel {
            objectName: "refinanceLifetimePanel"
            Layout.fillWidth: true
            visible: root.__valid
            title: root.calc ? root.__savingTitle(root.calc.lifetimeSaving, qsTr("Saved over the whole loan"),
                                                  qsTr("Lost over the whole loan")) : ""
            rightText: root.calc ? root.__money(Math.abs(root.calc.lifetimeSaving)) : ""
            Accessible.role: Accessible.StaticText
            Accessible.name: title + " " + rightText
        },

        CollapsingPanel {
            objectName: "refinanceCostPanel"
            Layout.fillWidth: true
            visible: root.__valid
            collapsingEnabled: false
            headerFocusable: true
            title: qsTr("Keep or switch")
            subTitle: qsTr("Paid so far plus still owed")

            content: RefinanceCostChart {
                anchors.left: parent ? parent.left : undefined
                anchors.right: parent ? parent.right : undefined
                anchors.top: parent ? parent.top : undefined
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                calc: root.calc
                curveColors: root.__curveColors
            }
        }
    ]
}
