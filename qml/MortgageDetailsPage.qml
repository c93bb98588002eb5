import QtQuick 2.2
import QtQuick.Layouts 1.1
import Ondrix 1.0
import "common/Constants.js" as Consts
import "common/Utils.js" as Utils
import "controls"

// Everything a MortgageCalc has worked out: the monthly payment with and without
// PMI, the totals, the payoff chart and the schedule. Only reads the calculation.
Item {
    id: root

    /// The MortgageCalc shown; default undefined.
    property var calc

    /// Scrolls the page back to its top unless it is there already.
    function moveToTop() {
        if (__flick.contentY > 0)
            __toTop.start();
    }

    function __month(date) {
        if (!date || isNaN(date.getTime()))
            return "";
        return Utils.monthToStr(date);
    }

    implicitWidth: 50
    implicitHeight: 50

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

    Flickable {
        id: __flick

        objectName: "flickable"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: __column.implicitHeight
        boundsBehavior: Flickable.DragOverBounds

        Behavior on contentHeight {
            NumberAnimation {
                duration: 1000
                easing.type: Easing.InOutQuart
            }
        }

        ColumnLayout {
            id: __column

            width: __flick.width
            spacing: 10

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

                    // The rows' delimiters take their width from the layout, not from
                    // anchors of their own (a layout and anchors do not mix).
                    content: ColumnLayout {
                        anchors.left: parent ? parent.left : undefined
                        anchors.right: parent ? parent.right : undefined
                        spacing: 0

                        ValueControl {
                            title: qsTr("Principal & interest")
                            value: root.calc ? root.calc.paymentPerMonthWithoutPmi - root.calc.taxPerMonth
                                               - root.calc.insurancePerMonth : 0
                        }

                        Delimiter { anchors.left: undefined; anchors.right: undefined }

                        ValueControl {
                            title: qsTr("Property tax")
                            value: root.calc ? root.calc.taxPerMonth : 0
                        }

                        Delimiter { anchors.left: undefined; anchors.right: undefined }

                        ValueControl {
                            title: qsTr("Property insurance")
                            value: root.calc ? root.calc.insurancePerMonth : 0
                        }

                        Delimiter { anchors.left: undefined; anchors.right: undefined }

                        ValueControl {
                            title: qsTr("PMI")
                            value: root.calc ? root.calc.pmiPerMonth : 0
                        }
                    }
                }
            }

            CollapsingPanel {
                objectName: "paymentPanel"
                Layout.fillWidth: true
                collapsed: true
                title: qsTr("Monthly payment")
                subTitle: root.calc && root.calc.hasPmi
                          ? qsTr("After %1").arg(root.__month(root.calc.pmiValidBefore)) : ""
                rightText: __paymentWithoutPmi.text

                content: ColumnLayout {
                    anchors.left: parent ? parent.left : undefined
                    anchors.right: parent ? parent.right : undefined
                    spacing: 0

                    ValueControl {
                        title: qsTr("Principal & interest")
                        value: root.calc ? root.calc.paymentPerMonthWithoutPmi - root.calc.taxPerMonth
                                           - root.calc.insurancePerMonth : 0
                    }

                    Delimiter { anchors.left: undefined; anchors.right: undefined }

                    ValueControl {
                        title: qsTr("Property tax")
                        value: root.calc ? root.calc.taxPerMonth : 0
                    }

                    Delimiter { anchors.left: undefined; anchors.right: undefined }

                    ValueControl {
                        title: qsTr("Property insurance")
                        value: root.calc ? root.calc.insurancePerMonth : 0
                    }
                }
            }

            CollapsingPanel {
                objectName: "totalsPanel"
                Layout.fillWidth: true
                collapsed: true
                title: qsTr("Total of %1 payments").arg(root.calc && root.calc.monthlyModel
                                                        ? root.calc.monthlyModel.rowCount : 0)
                rightText: __totalPayment.text

                content: ColumnLayout {
                    anchors.left: parent ? parent.left : undefined
                    anchors.right: parent ? parent.right : undefined
                    spacing: 0

                    ValueControl {
                        title: qsTr("Principal")
                        value: root.calc ? root.calc.totalPrincipal : 0
                    }

                    Delimiter { anchors.left: undefined; anchors.right: undefined }

                    ValueControl {
                        title: qsTr("Interest")
                        value: root.calc ? root.calc.totalInterest : 0
                    }

                    Delimiter { anchors.left: undefined; anchors.right: undefined }

                    ValueControl {
                        title: qsTr("Property tax")
                        value: root.calc ? root.calc.totalTaxes : 0
                    }

                    Delimiter { anchors.left: undefined; anchors.right: undefined }

                    ValueControl {
                        title: qsTr("Property insurance")
                        value: root.calc ? root.calc.totalInsurance : 0
                    }

                    Delimiter { anchors.left: undefined; anchors.right: undefined }

                    ValueControl {
                        title: qsTr("PMI")
                        value: root.calc ? root.calc.totalPmi : 0
                    }
                }
            }

            ExtraPaymentsPanel {
                Layout.fillWidth: true
                calc: root.calc
            }

            CollapsingPanel {
                objectName: "payoffPanel"
                Layout.fillWidth: true
                collapsingEnabled: false
                title: qsTr("Payoff date")
                rightText: root.calc ? root.__month(root.calc.lastPaymentDate) : ""

                content: Graphic {
                    objectName: "chart"
                    anchors.left: parent ? parent.left : undefined
                    anchors.right: parent ? parent.right : undefined
                    anchors.top: parent ? parent.top : undefined
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    anchors.topMargin: 0
                    height: 200
                    border: 20
                    barData: root.calc ? root.calc.annualGraphicBars : undefined
                    curveData: root.calc ? root.calc.annualGraphicCurve : undefined
                    maximum: root.calc ? root.calc.graphicMaximum : 0

                    Behavior on barData {
                        PropertyAnimation {
                            duration: 2000
                            easing.type: Easing.OutCubic
                        }
                    }

                    Behavior on curveData {
                        PropertyAnimation {
                            duration: 2000
                            easing.type: Easing.OutCubic
                        }
                    }

                    Behavior on maximum {
                        NumberAnimation {
                            duration: 2000
                            easing.type: Easing.OutCubic
                        }
                    }
                }
            }

            Table {
                id: __table

                objectName: "table"
                Layout.fillWidth: true
                showTaxes: true
                model: root.calc ? root.calc.currentModel : null
                showMonths: root.calc ? root.calc.mode === BaseCalc.Monthly : true
                headerShift: __flick.contentY > __table.y ? __flick.contentY - __table.y : 0
                viewportY: __flick.contentY - __table.y
                viewportHeight: __flick.height
            }
        }
    }

    ScrollBar {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        scrollArea: __flick
    }

    NumberAnimation {
        id: __toTop

        objectName: "toTopAnimation"
        target: __flick
        property: "contentY"
        to: 0
        duration: 1000
        easing.type: Easing.OutQuart
    }
}
