// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Window 2.2
import QtTest 1.0
import Ondrix 1.0
import "qrc:/qml/controls"

// The line edit, the click-to-edit value and the repeating button.
Item {
    id: root

    width: 1024
    height: 600

    Column {
        id: column

        x: 20
        y: 20
        spacing: 20

        EditableText {
            id: editable

            width: 200
            formatFunction: function(text) { return text === "" ? "" : "$" + text }
            validator: IntValidator { bottom: 0; top: 999999 }
        }

        EditableText {
            id: nextEditable

            width: 200
            text: "7"
        }

        LineEdit {
            id: lineEdit

            width: 100
        }

        Rectangle {
            id: otherControl

            width: 100
            height: 40
            color: "gray"

            MouseArea {
                anchors.fill: parent
            }
        }

        Button {
            id: repeatButton

            property int clicks: 0

            text: "+"
            onClicked: clicks++
        }
    }

    ClickRepeater {
        id: repeater

        button: repeatButton
    }

    SignalSpy {
        id: pressSpy

        target: Tools
        signalName: "mousePressed"
    }

    SignalSpy {
        id: acceptedSpy

        target: lineEdit
        signalName: "accepted"
    }

    SignalSpy {
        id: cancelledSpy

        target: lineEdit
        signalName: "cancelled"
    }

    TestCase {
        name: "TextInput"
        when: windowShown

        function init() {
            // Tests in parallel share one display; the focus lives only in the active window.
            var window = root.Window.window
            window.requestActivate()
            tryVerify(function() { return window.active }, 5000)
            editable.text = ""
            nextEditable.text = "7"
            otherControl.forceActiveFocus()
            pressSpy.clear()
            acceptedSpy.clear()
            cancelledSpy.clear()
            repeater.firstClickPause = 400
            repeater.nextClickPause = 50
            repeatButton.clicks = 0
        }

        function shown(control) {
            return findChild(control, "editableTextShown")
        }

        function editor(control) {
            return findChild(control, "editableTextEditor")
        }

        // A real click, which the application object reports to Tools as a press.
        function pressOn(item, x, y) {
            var before = pressSpy.count
            mouseClick(item, x, y)
            verify(pressSpy.count > before, "the press reaches Tools")
        }

        function startEditing(control) {
            mouseClick(control)
            verify(editor(control).visible, "the editor opens on a click")
            verify(!shown(control).visible)
        }

        function test_emptyShowsOnlyTheUnderline() {
            var underline = findChild(editable, "editableTextUnderline")
            verify(underline.visible)
            compare(shown(editable).text, "")
            startEditing(editable)
            verify(!underline.visible)
            keyClick(Qt.Key_4)
            keyClick(Qt.Key_2)
            keyClick(Qt.Key_Return)
            compare(editable.text, "42")
            compare(shown(editable).text, "$42")
            verify(shown(editable).visible)
            verify(!underline.visible, "a value hides the underline")
        }

        function test_openingSelectsTheValue() {
            editable.text = "1500"
            startEditing(editable)
            verify(editor(editable).activeFocus)
            compare(editor(editable).text, "1500")
            keyClick(Qt.Key_9)
            compare(editor(editable).text, "9", "typing replaces the selected value")
        }

        function test_pressElsewhereCommits() {
            editable.text = "100"
            startEditing(editable)
            keyClick(Qt.Key_5)
            // A press inside the editor keeps editing.
            pressOn(editor(editable), 5, 5)
            verify(editor(editable).visible)
            compare(editable.text, "100")
            pressOn(otherControl, 10, 10)
            compare(editable.text, "5")
            verify(!editor(editable).visible)
            compare(shown(editable).text, "$5")
        }

        function test_escapeDiscards() {
            editable.text = "250"
            startEditing(editable)
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_Escape)
            compare(editable.text, "250")
            verify(!editor(editable).visible)
            compare(shown(editable).text, "$250")
            // Closed, the control leaves Return to its parents.
            keyClick(Qt.Key_Return)
            verify(!editor(editable).visible)
        }

        function test_tabCommitsAndOpensTheNext() {
            editable.text = "3"
            startEditing(editable)
            keyClick(Qt.Key_8)
            keyClick(Qt.Key_Tab)
            compare(editable.text, "8")
            verify(!editor(editable).visible)
            verify(editor(nextEditable).visible, "Tab into a value opens its editor")
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Tab)
            compare(nextEditable.text, "", "an intermediate value is kept as well")
            verify(!editor(nextEditable).visible)
        }

        // Only the user opens an editor by focus: focus given back by a closing popup or
        // a form enabled again after a search leaves a finished edit closed.
        function test_focusGivenBackKeepsTheEditClosed_data() {
            return [
                { tag: "popup closed", giveBack: function() {
                    otherControl.forceActiveFocus()
                    Tools.setFocus(editable)
                } },
                { tag: "enabled again", giveBack: function() {
                    column.enabled = false
                    column.enabled = true
                } },
            ]
        }

        function test_focusGivenBackKeepsTheEditClosed(data) {
            startEditing(editable)
            keyClick(Qt.Key_5)
            keyClick(Qt.Key_Return)
            verify(editable.activeFocus)
            data.giveBack()
            verify(editable.activeFocus, "the focus is back")
            verify(!editor(editable).visible, "the editor stays closed")
            keyClick(Qt.Key_9)
            compare(editable.text, "5", "the next key does not overwrite the value")
            keyClick(Qt.Key_Backtab)
            keyClick(Qt.Key_Tab)
            verify(editor(editable).visible, "Tab still opens it")
            keyClick(Qt.Key_Escape)
        }

        function test_outsideChangeWhileEditing() {
            editable.text = "1"
            startEditing(editable)
            editable.text = "77"
            compare(editor(editable).text, "77")
            keyClick(Qt.Key_Return)
            compare(editable.text, "77")
        }

        function test_showRequirementOpens() {
            editable.showRequirement(true)
            verify(editor(editable).visible)
            verify(editor(editable).activeFocus)
            keyClick(Qt.Key_Escape)
            verify(!editor(editable).visible)
        }

        function test_lineEditKeepsTheCursorInView() {
            lineEdit.forceActiveFocus()
            lineEdit.text = ""
            for (var i = 0; i < 30; ++i)
                keyClick(Qt.Key_W)
            var flick = findChild(lineEdit, "lineEditView")
            var input = findChild(lineEdit, "lineEditInput")
            var r = input.cursorRectangle
            var p = 2 * lineEdit.horizPadding
            verify(flick.contentX > 0, "scrolled")
            verify(r.x + r.width <= flick.contentX + flick.width - p + 0.5,
                   "the cursor stays 2 x padding inside the right edge")
            keyClick(Qt.Key_Home)
            compare(flick.contentX, 0)
            keyClick(Qt.Key_End)
            verify(flick.contentX > 0)
        }

        function test_lineEditSignals() {
            lineEdit.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(acceptedSpy.count, 1)
            // Escape travels on unless the edit handles it.
            keyClick(Qt.Key_Escape)
            compare(cancelledSpy.count, 0)
            lineEdit.handleEscape = true
            keyClick(Qt.Key_Escape)
            compare(cancelledSpy.count, 1)
            lineEdit.handleEscape = false
        }

        function test_lineEditFocusBorder() {
            otherControl.forceActiveFocus()
            compare(String(lineEdit.border.color), "#cccccc")
            mouseClick(lineEdit, 50, 5)
            compare(String(lineEdit.border.color), "#3a7fee")
        }

        function test_clickRepeaterShortPress() {
            mouseClick(repeatButton)
            compare(repeatButton.clicks, 1, "only the release click")
        }

        function test_clickRepeaterFirstClick() {
            // A long pause between the following clicks isolates the first automatic one.
            repeater.nextClickPause = 60000
            mousePress(repeatButton)
            tryCompare(repeatButton, "clicks", 1, 5000)
            wait(100)
            compare(repeatButton.clicks, 1)
            mouseRelease(repeatButton)
            compare(repeatButton.clicks, 2, "one automatic click and the release click")
            wait(200)
            compare(repeatButton.clicks, 2)
        }

        function test_clickRepeaterRepeatsUntilRelease() {
            mousePress(repeatButton)
            tryVerify(function() { return repeatButton.clicks >= 6 }, 10000)
            mouseRelease(repeatButton)
            var afterRelease = repeatButton.clicks
            wait(300)
            compare(repeatButton.clicks, afterRelease, "no click after the release")
        }
    }
}
