// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import Ondrix 1.0
import "controls"
import "common/Constants.js" as Consts

// Keeping the current loan against switching to the new one, year by year: what each
// has cost so far plus what is still owed, with the break-even year marked.
Item {
    id: root

    /// The RefinanceCalc shown; default undefined.
    property var calc
    /// The colours of the keep and the switch curve.
    property var curveColors: []

    // Years the curves span (points less one).
    readonly property int __years: calc && calc.costCurves.length > 0 ? Math.max(0, calc.costCurves[0].length - 1) : 0
    readonly property real __breakEvenYears: calc && calc.breakEvenMonth > 0
                                             ? Math.min(calc.breakEvenMonth / 12, __years) : -1

    function __money(value) {
        return Tools.toLocaleCurrencyString(Consts.settings.currencyLocale, value, false)
    }

    implicitHeight: 230
    height: implicitHeight

    activeFocusOnTab: true
    Accessible.role: Accessible.Graphic
    Accessible.name: qsTr("Keep or switch chart")
    Accessible.description: !calc || __years === 0 ? ""
        : (__breakEvenYears >= 0
           ? qsTr("Keeping and switching over %n year(s); switching is ahead from year %1", "", __years)
             .arg(Math.ceil(__breakEvenYears))
           : qsTr("Keeping and switching over %n year(s); switching is never ahead", "", __years))
    Accessible.focusable: true
    Accessible.focused: activeFocus

    FocusMark {
        visible: root.activeFocus
    }

    TextCtl {
        anchors.left: parent.left
        anchors.top: parent.top
        font.pixelSize: Consts.smallFontPixelSize
        color: Consts.colorDarkGrayText
        text: root.calc ? root.__money(root.calc.costFloor + root.calc.costMaximum) : ""
    }

    Graphic {
        id: chart

        objectName: "refinanceCostChart"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 18
        height: 160
        border: 4
        curves: root.calc ? root.calc.costCurves : []
        curveColors: root.curveColors
        maximum: root.calc ? root.calc.costMaximum : 0
    }

    // The break-even year.
    Rectangle {
        objectName: "breakEvenMark"
        visible: root.__breakEvenYears >= 0 && root.__years > 0
        x: root.__years > 0 ? chart.x + chart.width * root.__breakEvenYears / root.__years - width / 2 : 0
        y: chart.y
        width: 2
        height: chart.height
        color: Consts.colorDarkGrayText
    }

    // Beside the mark at the top, on its left where the right has no room.
    TextCtl {
        readonly property real __markX: chart.width * Math.max(0, root.__breakEvenYears) / Math.max(1, root.__years)

        visible: root.__breakEvenYears >= 0 && root.__years > 0
        x: __markX + 6 + width <= root.width ? __markX + 6 : Math.max(0, __markX - 6 - width)
        y: chart.y
        font.pixelSize: Consts.smallFontPixelSize
        color: Consts.colorDarkGrayText
        text: qsTr("Break-even")
    }

    // The floor of the scale, where the rising curves leave room.
    TextCtl {
        anchors.right: parent.right
        anchors.bottom: chart.bottom
        font.pixelSize: Consts.smallFontPixelSize
        color: Consts.colorDarkGrayText
        text: root.calc ? root.__money(root.calc.costFloor) : ""
    }

    TextCtl {
        anchors.left: parent.left
        anchors.top: chart.bottom
        font.pixelSize: Consts.smallFontPixelSize
        color: Consts.colorDarkGrayText
        text: qsTr("Year 0")
    }

    TextCtl {
        anchors.right: parent.right
        anchors.top: chart.bottom
        font.pixelSize: Consts.smallFontPixelSize
        color: Consts.colorDarkGrayText
        text: qsTr("Year %1").arg(root.__years)
    }

    Row {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        spacing: 15

        Repeater {
            model: [qsTr("Keep the current loan"), qsTr("Refinance")]

            Row {
                spacing: 6

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 4
                    radius: 2
                    color: root.curveColors[index] || "gray"
                }
                TextCtl {
                    font.pixelSize: Consts.smallFontPixelSize
                    text: modelData
                }
            }
        }
    }
}
