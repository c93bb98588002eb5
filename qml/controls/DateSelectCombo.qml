// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import Ondrix 1.0
import "../common/Constants.js" as Consts
import "../common/Utils.js" as Utils

// A month picker: shows "MMM, yyyy" and drops down a month wheel and a year wheel
// centred on the box. Every turn of a wheel changes the date at once.
ComboBoxBase {
    id: root

    /// First year offered; default 1999.
    property int startYear: 1999
    /// Last year offered; default 30 years after the current one.
    property int endYear: new Date().getFullYear() + 30
    /// The chosen date; default now.
    property date selectedDate: new Date()

    // The month and year wheels, built when first dropped down.
    property Item __picker: null
    property bool __settingWheels: false
    property bool __settingDate: false
    property bool __completed: false

    // Short month names in the default locale, made anew when the language changes.
    function __nameMonths() {
        for (var m = 0; m < 12; ++m) {
            var name = new Date(2000, m, 1).toLocaleDateString(Qt.locale(), "MMM")
            if (m < monthModel.count)
                monthModel.setProperty(m, "text", name)
            else
                monthModel.append({ text: name })
        }
    }

    function __setWheelsFromDate() {
        if (__settingDate || !__completed || !__picker)
            return
        __settingWheels = true
        __picker.months.currentIndex = selectedDate.getMonth()
        // A date outside the offered years shows the nearest year on its wheel.
        __picker.years.currentIndex = Math.max(0, Math.min(selectedDate.getFullYear() - startYear, endYear - startYear))
        __settingWheels = false
    }

    function __setDateFromWheels() {
        if (__settingWheels || !__completed || !__picker)
            return
        __settingDate = true
        selectedDate = new Date(startYear + __picker.years.currentIndex, __picker.months.currentIndex, 1)
        __settingDate = false
    }

    text: Utils.monthToStr(selectedDate)

    onSelectedDateChanged: __setWheelsFromDate()
    onDropdown: {
        if (!__picker) {
            __picker = pickerComponent.createObject(root)
            __setWheelsFromDate()
        }
        __picker.popup()
    }
    Component.onCompleted: {
        __nameMonths()
        for (var y = startYear; y <= endYear; ++y)
            yearModel.append({ text: String(y) })
        __completed = true
        __setWheelsFromDate()
    }

    ListModel {
        id: monthModel
    }

    // The wheel's month names follow the interface's language.
    Connections {
        target: Translations

        function onLanguageChanged() {
            root.__nameMonths()
        }
    }

    ListModel {
        id: yearModel
    }

    Component {
        id: pickerComponent

        Popup {
            id: picker

            property alias months: months
            property alias years: years

            backgroundVisible: false

            onPopupOpened: {
                var pos = root.mapToItem(picker, 0, 0)
                var top = pos.y - (pickerBox.height - root.height) / 2
                // Kept inside the window when the box sits near its edge.
                pickerBox.x = pos.x
                pickerBox.y = Math.max(0, Math.min(top, picker.height - pickerBox.height))
                Tools.setFocus(months)
            }

            Rectangle {
                id: pickerBox

                objectName: "datePickerBox"
                width: root.width
                height: 5 * root.height
                color: Consts.colorForeground
                border.width: 2
                border.color: Consts.colorAccent
                Accessible.role: Accessible.Dialog
                Accessible.name: root.accessibleName !== "" ? root.accessibleName : qsTr("Month")

                MouseArea {
                    anchors.fill: parent
                }

                FocusScope {
                    anchors.fill: parent
                    anchors.margins: pickerBox.border.width
                    focus: true

                    Keys.onReturnPressed: picker.close()
                    Keys.onEnterPressed: picker.close()
                    Keys.onEscapePressed: picker.close()

                    Row {
                        anchors.fill: parent

                        Spinner {
                            id: months

                            objectName: "monthSpinner"
                            width: parent.width / 2
                            height: parent.height
                            focus: true
                            highlightHeight: root.height
                            font: root.font
                            model: monthModel
                            accessibleName: qsTr("Month")
                            KeyNavigation.right: years
                            onCurrentIndexChanged: root.__setDateFromWheels()
                            onSelected: picker.close()
                        }

                        Spinner {
                            id: years

                            objectName: "yearSpinner"
                            width: parent.width / 2
                            height: parent.height
                            highlightHeight: root.height
                            font: root.font
                            model: yearModel
                            accessibleName: qsTr("Year")
                            KeyNavigation.left: months
                            onCurrentIndexChanged: root.__setDateFromWheels()
                            onSelected: picker.close()
                        }
                    }
                }
            }
        }
    }
}
