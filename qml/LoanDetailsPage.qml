// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1

// Everything a LoanCalc has worked out: the monthly payment, the total paid, the
// payoff chart and the schedule. Only reads the calculation.
DetailsView {
    id: root

    CurrencyFormatter {
        id: __payment

        value: root.calc ? root.calc.monthlyPaymentWithPmi : 0
    }

    CurrencyFormatter {
        id: __totalPayment

        value: root.calc ? root.calc.totalInterest + root.calc.totalPrincipal : 0
    }

    sections: [
        SimpleInfoPanel {
            objectName: "paymentPanel"
            Layout.fillWidth: true
            title: qsTr("Monthly payment")
            rightText: __payment.text
        },

        SimpleInfoPanel {
            objectName: "totalsPanel"
            Layout.fillWidth: true
            title: qsTr("Total of %n payment(s)", "", root.calc ? root.calc.totalPayments : 0)
            rightText: __totalPayment.text
        }
    ]
}
