import QtQuick 2.2
import QtQuick.Layouts 1.1
import Ondrix 1.0
import "common/Constants.js" as Consts
import "common/Utils.js" as Utils
import "controls"

// Everything a LoanCalc has worked out: the monthly payment, the total paid, the
// payoff chart and the schedule. Only reads the calculation.
Item {
    id: root

    /// The LoanCalc shown; default null.
    property LoanCalc calc: null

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
        id: __payment

        value: root.calc ? root.calc.monthlyPaymentWithPmi : 0
    }

    CurrencyFormatter {
        id: __totalPayment

        value: root.calc ? root.calc.totalInterest + root.calc.totalPrincipal : 0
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

            SimpleInfoPanel {
                objectName: "paymentPanel"
                Layout.fillWidth: true
                title: qsTr("Monthly payment")
                rightText: __payment.text
            }

            SimpleInfoPanel {
                objectName: "totalsPanel"
                Layout.fillWidth: true
                title: qsTr("Total of %1 payments").arg(root.calc ? root.calc.totalPayments : 0)
                rightText: __totalPayment.text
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
