// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import QtQuick.Window 2.2
import "common/Constants.js" as Consts
import "controls"

// A row of a details panel that sets an input of a calculation by naming its
// choices: by default two for a yes-or-no input, the first choice false, the second true.
RowLayout {
    id: root

    /// The MortgageCalc or LoanCalc edited; default null.
    property var calc: null
    /// The name of its input; default "".
    property string calcProperty: ""
    /// What the row sets; also its name for screen readers; default "".
    property string title: ""
    /// The texts of the choices, by default those of false and of true; default ["", ""].
    property var choices: ["", ""]
    /// The value the input gets for choice 0 or 1; default: false or true.
    property var valueOf: function (index) { return index === 1 }
    /// The choice an input's value shows; default: 1 for true.
    property var choiceOf: function (value) { return value ? 1 : 0 }

    function __show() {
        if (__combo.item)
            __combo.item.currentIndex = calc && calcProperty !== "" ? choiceOf(calc[calcProperty]) : 0
    }

    Layout.fillWidth: true
    Layout.leftMargin: 20
    Layout.rightMargin: 20
    Layout.topMargin: 5
    Layout.bottomMargin: 5
    spacing: 20


    CalcInputLink {
        calc: root.calc
        calcProperty: root.calcProperty
        onInputChanged: root.__show()
    }

    TextCtl {
        Layout.fillWidth: true
        text: root.title
    }

    Loader {
        id: __combo

        // The combo's list is a window-wide popup that takes its place when it is made:
        // made while the row is shown in a window, not while a panel is being built.
        active: root.visible && root.Window.window !== null
        onLoaded: root.__show()

        sourceComponent: ComboBox {
            // Set once the combo shows the input: only choices made after that are the user's.
            property bool __ready: false

            objectName: root.objectName + "Combo"
            accessibleName: root.title
            items: root.choices.map(function (choice) { return { text: choice } })
            horizPadding: 5
            vertPadding: 2
            border.color: "transparent"
            font.family: Consts.fontBase
            font.pixelSize: Consts.bigFontPointSize
            Component.onCompleted: __ready = true
            onCurrentIndexChanged: {
                // Showing the input's own choice changes nothing (an adjustable rate keeps its years).
                if (__ready && root.calc && root.calcProperty !== "" && currentIndex >= 0
                        && currentIndex !== root.choiceOf(root.calc[root.calcProperty]))
                    root.calc[root.calcProperty] = root.valueOf(currentIndex)
            }
        }
    }
}
