// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.6
import QtQuick.Controls 1.1
import QtQuick.Layouts 1.1
import Ondrix 1.0
import "controls"
import "styles"
import "common/Constants.js" as Consts
import "common/Utils.js" as Utils

// Everything an AffordabilityCalc has worked out: the highest price in large type, the
// loan, the monthly payment and its parts, the limit that binds and how the price moves
// with the rate. Only reads the calculation; "Use this price" asks for the mortgage form.
Item {
    id: root

    /// The AffordabilityCalc shown; default undefined.
    property var calc
    /// Whether the page offers "Use this price"; default true (false in the favorites).
    property bool canUsePrice: true

    /// "Use this price" was pressed while there was a price.
    signal usePrice()

    readonly property bool __hasPrice: calc !== undefined && calc !== null && calc.status === "ok"

    /// Shows the top of the page at once, for a calculation shown afresh.
    function jumpToTop() {
        flick.contentY = 0
    }

    // A share of income as people say it: "36%", "28.5%".
    function __share(fraction) {
        var percent = Math.round(fraction * 100000) / 1000
        var decimals = percent === Math.round(percent) ? 0 : percent * 10 === Math.round(percent * 10) ? 1 : 3
        return qsTr("%1%").arg(percent.toLocaleString(Qt.locale(), 'f', decimals))
    }

    function __money(value, fractional) {
        return Tools.toLocaleCurrencyString(Consts.settings.currencyLocale, value, fractional)
    }

    // Why there is no price, in words.
    function __noPriceText() {
        if (!calc)
            return ""
        switch (calc.status) {
        case "noIncome":
            return qsTr("Enter your income to see the highest price you can afford.")
        case "noTerm":
            return qsTr("Choose a term to see the highest price you can afford.")
        case "debts":
            return qsTr("Your other debts of %1 a month already use up the %2 of income lenders allow for all debts, so no home payment fits.")
                    .arg(__money(calc.monthlyDebts, false)).arg(__share(calc.backRatio))
        case "limits":
            return qsTr("With a housing limit of 0% of income, no home payment fits.")
        default:
            return qsTr("Property tax, insurance and HOA alone come to more than the %1 a month your income allows for housing.")
                    .arg(__money(Math.max(0, calc.maxHousingPayment)))
        }
    }

    readonly property string __limitText: !calc ? ""
        : calc.limitedBy === "back" ? qsTr("Limited by your other debts: %1 of income").arg(__share(calc.backRatio))
        : qsTr("Limited by housing costs: %1 of income").arg(__share(calc.frontRatio))

    readonly property var __partTitles: [qsTr("Principal & interest"), qsTr("Property tax"),
                                         qsTr("Property insurance"), qsTr("HOA"), qsTr("PMI")]
    readonly property var __partValues: calc ? [calc.principalAndInterest, calc.taxPart, calc.insurancePart,
                                                calc.hoaPart, calc.pmiPart] : []
    // HOA and PMI only where they are paid.
    readonly property var __shownParts: {
        var shown = []
        for (var i = 0; i < __partTitles.length; ++i) {
            if (i < 3 || (i < __partValues.length && __partValues[i] > 0))
                shown.push(i)
        }
        return shown
    }

    // The highest of the prices by rate: the length of the longest bar.
    readonly property real __stepMaximum: {
        var steps = calc ? calc.rateSteps : []
        var highest = 0
        for (var i = 0; i < steps.length; ++i)
            highest = Math.max(highest, steps[i].maxPrice)
        return highest
    }

    implicitWidth: 50
    implicitHeight: 50

    Flickable {
        id: flick

        objectName: "flickable"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column

            width: flick.width
            spacing: 10

            Rectangle {
                objectName: "pricePanel"
                Layout.fillWidth: true
                Layout.preferredHeight: priceColumn.height + 30
                color: Consts.colorHeader
                radius: Consts.cornerRadius
                activeFocusOnTab: true
                Accessible.role: Accessible.StaticText
                Accessible.name: root.__hasPrice ? qsTr("Highest price %1. %2").arg(priceText.text).arg(root.__limitText)
                                                 : noPriceText.text
                Accessible.focusable: true
                Accessible.focused: activeFocus

                FocusMark {
                    visible: parent.activeFocus
                }

                Column {
                    id: priceColumn

                    x: 20
                    y: 15
                    width: parent.width - 40
                    spacing: 6

                    TextCtl {
                        text: qsTr("Highest price")
                        visible: root.__hasPrice
                    }

                    TextCtl {
                        id: priceText
                        objectName: "priceText"
                        visible: root.__hasPrice
                        color: Consts.colorAccent
                        font.pixelSize: 40
                        font.weight: Font.DemiBold
                        // Rounded down: a price shown is one that fits.
                        text: root.calc ? root.__money(root.calc.maxPrice, false) : ""
                    }

                    TextCtl {
                        objectName: "limitText"
                        width: parent.width
                        visible: root.__hasPrice
                        wrapMode: Text.WordWrap
                        text: root.__limitText
                    }

                    TextCtl {
                        width: parent.width
                        visible: root.__hasPrice
                        wrapMode: Text.WordWrap
                        color: Consts.colorDarkGrayText
                        text: root.calc ? qsTr("Up to %1 a month for housing").arg(root.__money(root.calc.maxHousingPayment, true)) : ""
                    }

                    Item {
                        width: 1
                        height: 4
                    }

                    TextCtl {
                        id: noPriceText
                        objectName: "noPriceText"
                        width: parent.width
                        visible: !root.__hasPrice
                        wrapMode: Text.WordWrap
                        font.pixelSize: Consts.bigFontPointSize
                        text: root.__noPriceText()
                    }

                    Button {
                        id: useButton
                        objectName: "usePriceButton"
                        // Without a price there is nothing to hand on.
                        visible: root.canUsePrice && root.__hasPrice
                        text: qsTr("Use this price")
                        Accessible.name: text
                        style: W8DefaultButtonStyle { defaultButton: true }
                        onClicked: root.usePrice()
                        Keys.onReturnPressed: clicked()
                    }
                }
            }

            SimpleInfoPanel {
                objectName: "loanPanel"
                Layout.fillWidth: true
                visible: root.__hasPrice
                title: qsTr("Loan")
                rightText: root.calc ? root.__money(root.calc.maxLoan, false) : ""
            }

            CollapsingPanel {
                objectName: "paymentPanel"
                Layout.fillWidth: true
                visible: root.__hasPrice
                title: qsTr("Monthly payment")
                rightText: root.calc ? root.__money(root.calc.payment, true) : ""

                content: ValueRows {
                    titles: root.__shownParts.map(function (i) { return root.__partTitles[i] })
                    values: root.__shownParts.map(function (i) { return root.__partValues[i] })
                }
            }

            CollapsingPanel {
                objectName: "ratePanel"
                Layout.fillWidth: true
                visible: root.__hasPrice
                collapsingEnabled: false
                headerFocusable: true
                title: qsTr("Highest price by rate")

                content: Item {
                    id: rateSteps

                    objectName: "rateSteps"
                    anchors.left: parent ? parent.left : undefined
                    anchors.right: parent ? parent.right : undefined
                    height: stepsColumn.height
                    // Read with the keyboard as one list: each rate with its price.
                    activeFocusOnTab: true
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("Highest price by rate")
                    Accessible.description: {
                        var steps = root.calc ? root.calc.rateSteps : []
                        var lines = []
                        for (var i = 0; i < steps.length; ++i)
                            lines.push(qsTr("At %1: %2").arg(Utils.percentToStr(steps[i].rate * 100))
                                       .arg(steps[i].maxPrice > 0 ? root.__money(steps[i].maxPrice, false) : qsTr("none")))
                        return lines.join(", ")
                    }
                    Accessible.focusable: true
                    Accessible.focused: activeFocus

                    FocusMark {
                        visible: rateSteps.activeFocus
                    }

                    Column {
                        id: stepsColumn

                        width: parent.width
                        topPadding: 4
                        bottomPadding: 12
                        spacing: 4

                        Repeater {
                            model: root.calc ? root.calc.rateSteps : []

                            Item {
                                readonly property bool current: root.calc && Math.abs(modelData.rate - root.calc.rate) < 1e-9
                                width: parent.width
                                height: 22
                                Accessible.ignored: true

                                TextCtl {
                                    id: rateText
                                    anchors.left: parent.left
                                    anchors.leftMargin: 20
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 80
                                    font.pixelSize: Consts.tableFontPointSize
                                    font.weight: parent.current ? Font.DemiBold : Font.Normal
                                    text: Utils.percentToStr(modelData.rate * 100)
                                }

                                Rectangle {
                                    anchors.left: rateText.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    height: 12
                                    radius: 2
                                    width: root.__stepMaximum > 0
                                           ? Math.max(1, (parent.width - 20 - rateText.width - 130) * modelData.maxPrice / root.__stepMaximum)
                                           : 0
                                    color: parent.current ? Consts.colorAccent : Consts.colorDelimiterLine
                                }

                                TextCtl {
                                    id: stepPrice
                                    anchors.right: parent.right
                                    anchors.rightMargin: 20
                                    anchors.verticalCenter: parent.verticalCenter
                                    font.pixelSize: Consts.tableFontPointSize
                                    font.weight: parent.current ? Font.DemiBold : Font.Normal
                                    text: modelData.maxPrice > 0 ? root.__money(modelData.maxPrice, false) : "\u2014"
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    FocusScroller {
        flickable: flick
    }

    ScrollBar {
        anchors.top: flick.top
        anchors.bottom: flick.bottom
        anchors.right: flick.right
        scrollArea: flick
    }
}
