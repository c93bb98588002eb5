// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1

// The rows of a form that say how often a calculation is paid and, in a collapsed
// "More" panel, how its interest is compounded. Writes both into the calculation.
ColumnLayout {
    id: root

    /// The MortgageCalc or LoanCalc edited; default null.
    property var calc: null

    readonly property var __frequencies: ["monthly", "semimonthly", "biweekly", "acceleratedBiweekly",
                                          "weekly", "acceleratedWeekly"]
    readonly property var __compoundings: ["perPayment", "semiAnnual"]

    Layout.fillWidth: true
    spacing: 0

    CalcChoiceRow {
        objectName: root.objectName + "Frequency"
        calc: root.calc
        calcProperty: "paymentFrequency"
        title: qsTr("Payments")
        choices: [qsTr("Monthly"), qsTr("Twice a month"), qsTr("Every two weeks"),
                  qsTr("Every two weeks (accelerated)"), qsTr("Every week"), qsTr("Every week (accelerated)")]
        valueOf: function (index) { return root.__frequencies[index] }
        choiceOf: function (value) { return Math.max(0, root.__frequencies.indexOf(value)) }
    }

    CollapsingPanel {
        objectName: root.objectName + "More"
        Layout.fillWidth: true
        collapsed: true
        contentInteractive: true
        title: qsTr("More")

        // In a column, so the row keeps the margins and width of the rows above it.
        content: ColumnLayout {
            anchors.left: parent ? parent.left : undefined
            anchors.right: parent ? parent.right : undefined
            spacing: 0

            CalcChoiceRow {
                objectName: root.objectName + "Compounding"
                calc: root.calc
                calcProperty: "compounding"
                title: qsTr("Interest compounded")
                choices: [qsTr("With each payment"), qsTr("Twice a year (Canada)")]
                valueOf: function (index) { return root.__compoundings[index] }
                choiceOf: function (value) { return value === "semiAnnual" ? 1 : 0 }
            }
        }
    }
}
