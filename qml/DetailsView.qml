// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import QtQml.Models 2.1
import Ondrix 1.0
import "common/Constants.js" as Consts
import "common/Utils.js" as Utils
import "controls"

// The frame both details pages share: the page's own summary panels on top, then
// the payoff chart and the schedule, in one flickable column with its scroll bar.
// Only reads the calculation.
Item {
    id: root

    /// The calculation shown (a MortgageCalc or a LoanCalc); default undefined.
    property var calc
    /// The panels above the payoff chart, top to bottom; default empty.
    property alias sections: __sections.children
    /// Whether the extra payments panel is shown; default true.
    property bool showExtras: true
    /// Whether the schedule has the tax column; default false.
    property alias showTaxes: __table.showTaxes

    /// Scrolls the page back to its top unless it is there already.
    function moveToTop() {
        if (__flick.contentY > 0)
            __toTop.start();
    }

    /// Shows the top of the page at once, for a calculation shown afresh.
    function jumpToTop() {
        __toTop.stop();
        __flick.contentY = 0;
    }

    // What the chart shows, in words, for those who cannot see it.
    function __chartSummary() {
        if (!root.calc || isNaN(root.calc.firstPaymentDate.getTime()) || isNaN(root.calc.lastPaymentDate.getTime()))
            return "";
        var money = function(v) { return Tools.toLocaleCurrencyString(Consts.settings.currencyLocale, v, false); };
        var first = root.calc.firstPaymentDate;
        var last = root.calc.lastPaymentDate;
        var months = (last.getFullYear() - first.getFullYear()) * 12 + last.getMonth() - first.getMonth() + 1;
        var years = Math.ceil(months / 12);
        var pattern = root.showTaxes ? qsTr("Yearly principal, interest and taxes, balance from %1 to %2 over %n year(s)", "", years)
                                     : qsTr("Yearly principal and interest, balance from %1 to %2 over %n year(s)", "", years);
        return pattern.arg(money(root.calc.totalPrincipal)).arg(money(0));
    }

    function __month(date) {
        if (!date || isNaN(date.getTime()))
            return "";
        return Utils.monthToStr(date);
    }

    // Scrolls by the keys while the focus is inside the page (the schedule moves its
    // row with them, and value fields step with PageUp and PageDown).
    function __scrollBy(key) {
        var bottom = Math.max(0, __flick.contentHeight - __flick.height);
        var page = __flick.height * 0.9;
        var to = key === Qt.Key_PageUp ? __flick.contentY - page
               : key === Qt.Key_PageDown ? __flick.contentY + page
               : key === Qt.Key_Home ? 0 : bottom;
        __toTop.stop();
        __flick.cancelFlick();
        __flick.contentY = Math.max(0, Math.min(bottom, to));
    }

    implicitWidth: 50
    implicitHeight: 50

    Keys.onPressed: {
        if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown || event.key === Qt.Key_Home
                || event.key === Qt.Key_End) {
            __scrollBy(event.key);
            event.accepted = true;
        }
    }

    // The repeater puts the sections into the column ahead of the payoff panel.
    ObjectModel {
        id: __sections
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

            Repeater {
                model: __sections
            }

            PaymentFrequencyPanel {
                Layout.fillWidth: true
                calc: root.calc
            }

            ExtraPaymentsPanel {
                Layout.fillWidth: true
                visible: root.showExtras
                calc: root.calc
            }

            ArmPanel {
                Layout.fillWidth: true
                calc: root.calc
            }

            CollapsingPanel {
                objectName: "payoffPanel"
                Layout.fillWidth: true
                collapsingEnabled: false
                // Read with the keyboard too: the date, then the chart.
                headerFocusable: true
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
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("Payoff chart")
                    Accessible.description: root.__chartSummary()
                    Accessible.focusable: true
                    Accessible.focused: activeFocus

                    FocusMark {
                        visible: parent.activeFocus
                    }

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
                showDays: root.calc ? root.calc.paymentsPerYear !== 12 : false
                headerShift: __flick.contentY > __table.y ? __flick.contentY - __table.y : 0
                viewportY: __flick.contentY - __table.y
                viewportHeight: __flick.height
                // The row under the header that stays at the top of the view.
                onCurrentRowMoved: __scroller.revealArea(__table, currentRow * rowHeight, headerHeight + rowHeight)
            }
        }
    }

    FocusScroller {
        id: __scroller

        flickable: __flick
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
