// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Layouts 1.1
import Ondrix 1.0
import "controls"
import "styles"
import "common/Constants.js" as Consts
import "common/Utils.js" as Utils

// One labelled number of the calculator form: title, click-to-edit value and
// minus/plus buttons that step it within its bounds.
Item {
    id: root

    /// Rich-text title of the row (default "Title").
    property string title: "Title"
    /// A title longer than its column takes more lines; off where the row's width
    /// follows its content (a panel's column); default true.
    property bool wrapTitle: true
    /// The number; always kept inside minimum…maximum and never NaN (default 12345.67).
    property real value: 12345.67
    /// Step of the minus and plus buttons (default 10).
    property real increment: 10
    /// Lowest accepted value (default 0).
    property real minimum: 0
    /// Highest accepted value (default 1000000).
    property real maximum: 1000000
    /// Turns the raw number text into the shown text; unset shows currency with cents.
    property var formatFunction
    /// Restricts what can be typed into the editor (default none).
    property alias validator: editor.validator
    /// Said when a typed number lies outside minimum…maximum; the value then stays as it
    /// was. Empty (the default): such a number is brought within the bounds.
    property string outOfRangeMessage: ""

    readonly property bool __leftHanded: Consts.settings.leftHandled === true
    // The title's first line without markup: the name screen readers use.
    readonly property string __plainTitle: title.split("<br>")[0].replace(/<[^>]*>/g, "").trim()
    // The title's further lines (the down payment in money, the taxes in percent).
    readonly property string __titleDetail: title.split("<br>").slice(1).join(" ").replace(/<[^>]*>/g, "").trim()
    // The title inside a sentence: "home price", but "PMI" keeps its capitals, and so
    // does every German noun.
    readonly property string __titleInSentence: /^[A-Z][a-z]/.test(__plainTitle) && Translations.uiLanguage !== "de"
                                                ? __plainTitle.charAt(0).toLowerCase() + __plainTitle.slice(1)
                                                : __plainTitle
    // Last value that passed the rules; a NaN assigned from anywhere falls back to it.
    property real __lastGoodValue: 0

    function __applyValue() {
        if (isNaN(value)) {
            // NaN is never kept: back to the last usable number, which ends the recursion.
            value = __lastGoodValue
            return
        }
        var clamped = Math.max(minimum, Math.min(maximum, value))
        if (clamped !== value) {
            value = clamped
            return
        }
        __lastGoodValue = value
        editor.text = value.toString()
    }

    /// Gives the field the keyboard focus, showing its value.
    function focusValue() {
        editor.forceActiveFocus()
    }

    // Steps of the buttons and keys, rounded so that steps of 0.01 do not drift.
    function __step(count) {
        var next = Math.round((value + count * increment) * 1e6) / 1e6
        value = Math.max(minimum, Math.min(maximum, next))
    }

    // A key steps from what is typed so far, and the edit goes on.
    function __stepByKey(count) {
        editor.takeEdit()
        __step(count)
    }

    function __clampToBounds() {
        if (value < minimum)
            value = minimum
        else if (value > maximum)
            value = maximum
    }

    // The whole text must be a number: "1,5" or "." are not, and neither is "".
    function __parse(text) {
        var trimmed = String(text).trim()
        if (!/^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(trimmed))
            return NaN
        return parseFloat(trimmed)
    }

    function __takeEditorText() {
        var parsed = __parse(editor.text)
        if (isNaN(parsed)) {
            // Nothing that reads as a number: show the number we still have.
            editor.text = value.toString()
            return
        }
        if (outOfRangeMessage !== "" && (parsed < minimum || parsed > maximum)) {
            editor.text = value.toString()
            if (Utils.messagePopup)
                Utils.messagePopup.showError(outOfRangeMessage)
            return
        }
        value = parsed
    }

    implicitWidth: grid.implicitWidth + grid.anchors.leftMargin + grid.anchors.rightMargin
    // The grid's height follows its implicit height; reading that instead would lay the
    // grid out again, which a change of language (every binding anew) reports as a loop.
    implicitHeight: grid.height + grid.anchors.topMargin + grid.anchors.bottomMargin
    // Spans the width of the form column that holds it.
    Layout.fillWidth: true

    onValueChanged: __applyValue()
    onMinimumChanged: __clampToBounds()
    onMaximumChanged: __clampToBounds()
    Component.onCompleted: __applyValue()

    CurrencyFormatter {
        id: defaultFormatter
        value: root.value
    }

    GridLayout {
        id: grid

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        // Room in the form's card for a title that takes two lines.
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        columns: 3
        rows: 1
        // Room for a long word of a title ("Versicherung").
        columnSpacing: 12

        TextCtl {
            id: titleText
            objectName: "title"
            Layout.row: 0
            Layout.column: root.__leftHanded ? 2 : 0
            Layout.fillWidth: true
            // The column takes the room the value and the buttons leave, whatever the
            // title's length; a longer title (in French, in Spanish) takes a line more.
            Layout.preferredWidth: root.wrapTitle ? 1 : -1
            wrapMode: root.wrapTitle ? Text.WordWrap : Text.NoWrap
            textFormat: Text.RichText
            // Mirrored with the row: a title longer than its column then runs into the
            // space before the value, never into the row's outer margin.
            horizontalAlignment: root.__leftHanded ? Text.AlignRight : Text.AlignLeft
            elide: Text.ElideRight
            text: root.title
            Accessible.ignored: true
        }

        EditableText {
            id: editor
            objectName: "editor"
            Layout.row: 0
            Layout.column: 1
            implicitWidth: 130
            accessibleName: root.__plainTitle
            accessibleDetail: root.__titleDetail
            formatFunction: root.formatFunction !== undefined && root.formatFunction !== null
                            ? root.formatFunction : defaultFormatter.formatFunction
            onTextChanged: root.__takeEditorText()
            spin: QtObject {
                readonly property real value: root.value
                readonly property real minimumValue: root.minimum
                readonly property real maximumValue: root.maximum
                readonly property real stepSize: root.increment
            }
            Keys.onUpPressed: root.__stepByKey(1)
            Keys.onDownPressed: root.__stepByKey(-1)
            Keys.onPressed: {
                if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
                    root.__stepByKey(event.key === Qt.Key_PageUp ? 10 : -10)
                    event.accepted = true
                }
            }
        }

        Row {
            id: buttons
            Layout.row: 0
            Layout.column: root.__leftHanded ? 0 : 2
            spacing: 20

            Button {
                id: minusButton
                objectName: "minusButton"
                iconSource: "qrc:/icons/btn_minus.png"
                style: W8CircleButtonStyle {}
                Accessible.name: qsTr("Decrease %1").arg(root.__titleInSentence)
                onClicked: root.__step(-1)
                Keys.onReturnPressed: clicked()

                ClickRepeater {
                    button: minusButton
                }
            }

            Button {
                id: plusButton
                objectName: "plusButton"
                iconSource: "qrc:/icons/btn_plus.png"
                style: W8CircleButtonStyle {}
                Accessible.name: qsTr("Increase %1").arg(root.__titleInSentence)
                onClicked: root.__step(1)
                Keys.onReturnPressed: clicked()

                ClickRepeater {
                    button: plusButton
                }
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Consts.colorDelimiterLine
    }
}
