// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Layouts 1.1
import Ondrix 1.0
import "controls"
import "styles"
import "common/Constants.js" as Consts

// Side panel that works out the current loan's balance and months left from the
// original loan: its amount, rate, term and the date of its first payment.
SidePanel {
    id: root

    /// The refinance calculation whose new loan start the statement is taken at.
    property var calc
    /// {balance, monthsLeft} of the last "Fill in"; empty before.
    property var statement: ({})

    signal accepted()

    function __fill() {
        var result = calc ? calc.statementOf(amountField.value, rateField.value / 100, termField.value,
                                             firstPaymentCombo.selectedDate) : {}
        if (result.balance === undefined)
            return
        statement = result
        close()
        accepted()
    }

    title: qsTr("Original loan")

    onEnterPressed: __fill()
    onPopupOpened: {
        amountField.focusValue()
        GAnalytics.sendAppview2("Calculator (original loan)")
    }

    CurrencyFormatter {
        id: amountFormatter
        value: amountField.value
        fractional: false
    }

    content: ColumnLayout {
        implicitWidth: 420
        spacing: 10

        ValueSpinControl {
            id: amountField
            objectName: "originalAmountField"
            title: qsTr("Original amount")
            value: 250000
            minimum: 1
            maximum: 100000000
            increment: 5000
            formatFunction: amountFormatter.formatFunction
            validator: IntValidator { bottom: 1; top: 100000000 }
        }

        RateSpinControl {
            id: rateField
            objectName: "originalRateField"
            title: qsTr("Original rate")
            value: 6.5
        }

        ValueSpinControl {
            id: termField
            objectName: "originalTermField"
            title: qsTr("Original term")
            value: 30
            minimum: 1
            maximum: 100
            increment: 1
            formatFunction: function(text) {
                var years = Number(text)
                return isNaN(years) ? text : qsTr("%n year(s)", "", years)
            }
            validator: IntValidator { bottom: 1; top: 100 }
        }

        RowLayout {
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            spacing: 20

            TextCtl {
                Layout.fillWidth: true
                text: qsTr("First payment")
            }

            DateSelectCombo {
                id: firstPaymentCombo
                objectName: "originalFirstPaymentCombo"
                accessibleName: qsTr("First payment")
                startYear: 1970
                selectedDate: {
                    var d = new Date()
                    return new Date(d.getFullYear() - 5, d.getMonth(), 1)
                }
            }
        }

        TextCtl {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            wrapMode: Text.WordWrap
            color: Consts.colorDarkGrayText
            font.pixelSize: Consts.smallFontPixelSize
            text: qsTr("The balance is the one owed before the new loan's first payment.")
        }

        RowLayout {
            Layout.leftMargin: 20
            spacing: 10

            Button {
                objectName: "statementFillButton"
                text: qsTr("Fill in")
                activeFocusOnTab: true
                style: W8DefaultButtonStyle {
                    defaultButton: true
                }
                onClicked: root.__fill()
            }

            Button {
                objectName: "statementCancelButton"
                text: qsTr("Cancel")
                activeFocusOnTab: true
                style: W8DefaultButtonStyle {}
                onClicked: root.close()
            }
        }
    }
}
