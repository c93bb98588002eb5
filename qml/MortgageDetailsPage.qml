// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import "controls"

// Everything a MortgageCalc has worked out: the monthly payment with and without
// PMI, the totals, the payoff chart and the schedule. Only reads the calculation.
DetailsView {
    id: root

    // The monthly payment's parts, HOA dues where there are any, PMI last; the panel
    // after PMI ends leaves it off.
    readonly property bool __hasHoa: calc ? calc.hoaPerMonth !== 0 : false
    readonly property var __breakdownTitles: [qsTr("Principal & interest"), qsTr("Property tax"),
                                              qsTr("Property insurance")]
                                             .concat(__hasHoa ? [qsTr("HOA")] : []).concat([qsTr("PMI")])
    readonly property var __breakdownValues: calc ? [calc.paymentPerMonthWithoutPmi - calc.taxPerMonth
                                                     - calc.insurancePerMonth - calc.hoaPerMonth, calc.taxPerMonth,
                                                     calc.insurancePerMonth]
                                                    .concat(__hasHoa ? [calc.hoaPerMonth] : [])
                                                    .concat([calc.pmiPerMonth]) : []

    showTaxes: true

    CurrencyFormatter {
        id: __paymentWithPmi

        value: root.calc ? root.calc.paymentPerMonth : 0
    }

    CurrencyFormatter {
        id: __paymentWithoutPmi

        value: root.calc ? root.calc.paymentPerMonthWithoutPmi : 0
    }

    CurrencyFormatter {
        id: __totalPayment

        value: root.calc ? root.calc.totalPayment : 0
    }

    sections: [
        PageAppearEffect {
            objectName: "pmiBlock"
            Layout.fillWidth: true
            shiftValue: 100
            collapseVertically: true
            contentVisible: root.calc ? root.calc.hasPmi : false

            content: CollapsingPanel {
                objectName: "pmiPanel"
                collapsed: true
                title: qsTr("Monthly payment")
                subTitle: qsTr("Until %1").arg(root.calc ? root.__month(root.calc.pmiValidBefore) : "")
                rightText: __paymentWithPmi.text

                content: ValueRows {
                    titles: root.__breakdownTitles
                    values: root.__breakdownValues
                }
            }
        },

        CollapsingPanel {
            objectName: "paymentPanel"
            Layout.fillWidth: true
            collapsed: true
            title: qsTr("Monthly payment")
            subTitle: root.calc && root.calc.hasPmi
                      ? qsTr("After %1").arg(root.__month(root.calc.pmiValidBefore)) : ""
            rightText: __paymentWithoutPmi.text

            content: ValueRows {
                titles: root.__breakdownTitles.slice(0, root.__breakdownTitles.length - 1)
                values: root.__breakdownValues
            }
        },

        CollapsingPanel {
            objectName: "totalsPanel"
            Layout.fillWidth: true
            collapsed: true
            title: qsTr("Total of %n payment(s)", "", root.calc && root.calc.monthlyModel
                                                      ? root.calc.monthlyModel.rowCount : 0)
            rightText: __totalPayment.text

            content: ValueRows {
                titles: [qsTr("Principal"), qsTr("Interest"), qsTr("Property tax"),
                         qsTr("Property insurance"), qsTr("PMI")].concat(root.__hasHoa ? [qsTr("HOA")] : [])
                values: root.calc ? [root.calc.totalPrincipal, root.calc.totalInterest, root.calc.totalTaxes,
                                     root.calc.totalInsurance, root.calc.totalPmi]
                                    .concat(root.__hasHoa ? [root.calc.totalHoa] : []) : []
            }
        }
    ]
}
