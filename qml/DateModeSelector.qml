// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import Ondrix 1.0
import "controls"
import "common/Constants.js" as Consts
import "common/Utils.js" as Utils

// Start month and amortization mode of one calculator form.
Item {
    id: root

    /// First day of the chosen start month (default: today).
    property alias selectedDate: dateCombo.selectedDate
    /// Schedule mode of the chosen amortization item (default BaseCalc.Monthly).
    readonly property int selectedMode: modeCombo.currentItem ? modeCombo.currentItem.mode : BaseCalc.Monthly
    /// The mode as stored between runs; a stored value selects its item (default BaseCalc.Monthly).
    property int selectedModeStored: BaseCalc.Monthly

    readonly property var __modes: [
        { text: qsTr("Show by month"), mode: BaseCalc.Monthly },
        { text: qsTr("Show by year"), mode: BaseCalc.Annual }
    ]

    function __selectStoredMode() {
        var wanted = selectedModeStored
        var index = Utils.findIf(__modes, function(item) { return item.mode === wanted })
        if (index >= 0 && index !== modeCombo.currentIndex)
            modeCombo.currentIndex = index
    }

    // The column's height follows its implicit height; reading that (or its implicit
    // width) instead would lay the column out again, which a change of language (every
    // binding anew) reports as a loop. The width is the form column's.
    implicitHeight: column.height + column.anchors.topMargin
    // Spans the width of the form column that holds it.
    Layout.fillWidth: true

    onSelectedModeStoredChanged: __selectStoredMode()
    Component.onCompleted: __selectStoredMode()

    // Measures the date text as the combo box shows it.
    TextCtl {
        id: dateMeasure
        visible: false
        font: dateCombo.font
        text: dateCombo.text
    }

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 5
        spacing: 5

        RowLayout {
            spacing: 20

            FormRowLabel {
                // Lined up with the values of the calculator's rows above.
                Layout.preferredWidth: 98
                Layout.maximumWidth: 98
                text: qsTr("Start date")
            }

            DateSelectCombo {
                id: dateCombo
                objectName: "dateCombo"
                accessibleName: qsTr("Start date")
                // Room for the whole month text in the big font, never less than the usual 100.
                dropdownWidth: Math.max(100, dateMeasure.implicitWidth + horizPadding + border.width + 4)
                horizPadding: 5
                // The border is invisible; a tighter face keeps the form inside its tab.
                vertPadding: 2
                border.color: "transparent"
                font.family: Consts.fontBase
                font.pixelSize: Consts.bigFontPointSize
            }
        }

        // The separator reaches across the column's side margins.
        Item {
            Layout.fillWidth: true
            implicitHeight: 1

            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: -20
                anchors.rightMargin: -20
                color: Consts.colorDelimiterLine
            }
        }

        RowLayout {
            spacing: 20

            FormRowLabel {
                // Lined up with the values of the calculator's rows above.
                Layout.preferredWidth: 98
                Layout.maximumWidth: 98
                text: qsTr("Amortization")
            }

            ComboBox {
                id: modeCombo
                objectName: "modeCombo"
                accessibleName: qsTr("Amortization")
                horizPadding: 5
                vertPadding: 2
                border.color: "transparent"
                font.family: Consts.fontBase
                font.pixelSize: Consts.bigFontPointSize
                items: root.__modes
                currentIndex: 0
                // Read the item by index: currentItem may not have followed the index yet.
                onCurrentIndexChanged: {
                    var item = currentIndex >= 0 && currentIndex < root.__modes.length
                            ? root.__modes[currentIndex] : null
                    root.selectedModeStored = item ? item.mode : 0
                }
            }
        }
    }
}
