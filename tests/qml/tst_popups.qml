// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Window 2.2
import QtTest 1.0
import Ondrix 1.0
import "qrc:/qml/controls"

// The modal layers: what a popup disables and gives back, the message box's buttons
// and keys, the side panel's keys and the message popup's stay and looks.
Item {
    id: root

    width: 1024
    height: 600

    // The page behind the popups.
    Item {
        id: page

        anchors.fill: parent

        TextInput {
            id: pageInput

            objectName: "pageInput"
            width: 200
            height: 30
            focus: true
        }

        Rectangle {
            id: pageButton

            property int clicks: 0

            x: 300
            width: 100
            height: 40

            MouseArea {
                anchors.fill: parent
                onClicked: pageButton.clicks++
            }
        }
    }

    // Disabled before any popup opens; must stay so.
    Rectangle {
        id: disabledSibling

        x: 500
        width: 50
        height: 50
        enabled: false
    }

    Popup {
        id: popup

        Rectangle {
            objectName: "popupContent"
            anchors.centerIn: parent
            width: 200
            height: 100

            MouseArea {
                anchors.fill: parent
            }
        }
    }

    Popup {
        id: otherPopup
    }

    MessageBox {
        id: messageBox
    }

    Component {
        id: boxComponent

        MessageBox {
            doNotShowCheckVisible: true
        }
    }

    SidePanel {
        id: sidePanel

        title: "Panel"
        content: Item {
            implicitWidth: 320
            implicitHeight: 200

            TextInput {
                objectName: "panelInput"
                width: 300
                height: 30
                focus: true
            }
        }
    }

    Item {
        id: notices

        anchors.fill: parent

        MessagePopup {
            id: notice
        }
    }

    SignalSpy {
        id: openedSpy

        target: popup
        signalName: "popupOpened"
    }

    SignalSpy {
        id: closingSpy

        target: popup
        signalName: "popupClosing"
    }

    SignalSpy {
        id: closedSpy

        target: popup
        signalName: "popupClosed"
    }

    SignalSpy {
        id: acceptedSpy

        target: messageBox
        signalName: "accepted"
    }

    SignalSpy {
        id: buttonSpy

        target: messageBox
        signalName: "buttonClicked"
    }

    SignalSpy {
        id: boxClosedSpy

        target: messageBox
        signalName: "popupClosed"
    }

    SignalSpy {
        id: enterSpy

        target: sidePanel
        signalName: "enterPressed"
    }

    SignalSpy {
        id: panelClosedSpy

        target: sidePanel
        signalName: "popupClosed"
    }

    TestCase {
        name: "Popups"
        when: windowShown

        function init() {
            // Tests in parallel share one display; the focus lives only in the active window.
            var window = root.Window.window
            window.requestActivate()
            tryVerify(function() { return window.active }, 5000)
            pageInput.text = ""
            pageInput.forceActiveFocus()
            pageButton.clicks = 0
            // A notice under the pointer stays: the pointer starts away from it.
            mouseMove(root, 5, root.height - 5)
            ;[openedSpy, closingSpy, closedSpy, acceptedSpy, buttonSpy, boxClosedSpy, enterSpy, panelClosedSpy]
                .forEach(function(spy) { spy.clear() })
        }

        function cleanup() {
            ;[popup, otherPopup, messageBox, sidePanel].forEach(function(p) {
                p.close()
                tryCompare(p, "visible", false, 5000)
            })
            notice.close()
            tryCompare(notice, "visible", false, 5000)
        }

        function button(id) {
            var found = findChild(messageBox, "messageBoxButton_" + id)
            verify(found, "no button " + id)
            return found
        }

        // The row places the buttons shown at its next layout pass.
        function buttonsLaidOut() {
            var shown = ["ok", "remove", "yes", "cancel", "no"].map(button).filter(function(b) { return b.visible })
            for (var i = 1; i < shown.length; ++i) {
                if (shown[i - 1].x + shown[i - 1].width > shown[i].x)
                    return false
            }
            return shown.length > 0
        }

        function openBox(buttons, def) {
            messageBox.buttons = buttons
            messageBox.defaultButton = def
            messageBox.popup()
            tryVerify(buttonsLaidOut)
            waitForRendering(messageBox)
        }

        function test_00_movesToTheTopOfTheWindow() {
            // Declared inside the test's root item, the popup covers the window.
            popup.popup()
            compare(popup.parent, root.parent)
            compare(popup.width, root.parent.width)
            compare(popup.height, root.parent.height)
        }

        function test_disablesThePageAndGivesItBack() {
            keyClick(Qt.Key_A)
            compare(pageInput.text, "a")
            popup.popup()
            compare(openedSpy.count, 1)
            verify(popup.visible)
            verify(!root.enabled, "the page behind is disabled")

            // Neither keys nor clicks reach the page; a click outside the content closes.
            keyClick(Qt.Key_B)
            compare(pageInput.text, "a")
            mouseClick(root, pageButton.x + 10, pageButton.y + 10)
            compare(pageButton.clicks, 0)
            compare(closingSpy.count, 1)
            tryCompare(closedSpy, "count", 1)
            verify(!popup.visible)

            verify(root.enabled)
            verify(!disabledSibling.enabled, "an item disabled before stays disabled")
            verify(pageInput.activeFocus, "the focus is back")
            keyClick(Qt.Key_C)
            compare(pageInput.text, "ac")
            mouseClick(root, pageButton.x + 10, pageButton.y + 10)
            compare(pageButton.clicks, 1)
        }

        function test_clickOnContentKeepsItOpen() {
            popup.popup()
            var content = findChild(popup, "popupContent")
            mouseClick(content, 10, 10)
            wait(50)
            verify(popup.visible)
            compare(closingSpy.count, 0)
        }

        function test_secondPopupKeepsTheStateBeforeTheFirst() {
            popup.popup()
            popup.popup()
            compare(openedSpy.count, 1, "one opening")
            popup.close()
            tryCompare(closedSpy, "count", 1)
            verify(root.enabled, "the page is enabled again")
            verify(!disabledSibling.enabled)
            verify(pageInput.activeFocus)
        }

        function test_secondCloseDoesNothing() {
            popup.popup()
            popup.close()
            popup.close()
            compare(closingSpy.count, 1)
            // Another layer opens during the closing time; a late close() of the first
            // must not re-enable what the second one disabled.
            otherPopup.popup()
            verify(!root.enabled)
            popup.close()
            tryCompare(closedSpy, "count", 1)
            wait(100)
            compare(closedSpy.count, 1, "one popupClosed for one opening")
            verify(!root.enabled, "still disabled by the other popup")
            otherPopup.close()
            tryCompare(otherPopup, "visible", false)
            verify(root.enabled)
        }

        function test_reopenDuringClosingTime() {
            messageBox.popup()
            messageBox.close()
            messageBox.popup()
            wait(600)
            verify(messageBox.visible, "the reopened box stays")
            compare(boxClosedSpy.count, 0)
            verify(!root.enabled)
        }

        function test_messageBoxButtonOrder_data() {
            return [
                { tag: "remove cancel", buttons: "remove cancel", shown: ["remove", "cancel"] },
                { tag: "order given backwards", buttons: "cancel remove", shown: ["remove", "cancel"] },
                { tag: "all five", buttons: "no cancel yes remove ok", shown: ["ok", "remove", "yes", "cancel", "no"] },
                { tag: "yes no", buttons: "yes no", shown: ["yes", "no"] }
            ]
        }

        function test_messageBoxButtonOrder(data) {
            openBox(data.buttons, "")
            var all = ["ok", "remove", "yes", "cancel", "no"]
            var lastX = -1
            for (var i = 0; i < all.length; ++i) {
                var b = button(all[i])
                var shown = data.shown.indexOf(all[i]) >= 0
                compare(b.visible, shown, all[i])
                if (shown) {
                    var x = b.mapToItem(root, 0, 0).x
                    verify(x > lastX, all[i] + " lies right of the one before")
                    lastX = x
                }
            }
        }

        function test_messageBoxChoices_data() {
            // action: a button id to click, or a key
            return [
                { tag: "click ok", buttons: "ok cancel", def: "", action: "ok", accepted: 1, clicked: "ok" },
                { tag: "click cancel", buttons: "ok cancel", def: "ok", action: "cancel", accepted: 0, clicked: "cancel" },
                { tag: "click remove", buttons: "remove cancel", def: "", action: "remove", accepted: 1, clicked: "remove" },
                { tag: "click no", buttons: "yes no", def: "", action: "no", accepted: 0, clicked: "no" },
                { tag: "Return on default cancel", buttons: "remove cancel", def: "cancel", key: Qt.Key_Return, accepted: 0, clicked: "cancel" },
                { tag: "Return on default ok", buttons: "ok cancel", def: "ok", key: Qt.Key_Return, accepted: 1, clicked: "ok" },
                { tag: "Enter on default yes", buttons: "yes no", def: "yes", key: Qt.Key_Enter, accepted: 1, clicked: "yes" },
                { tag: "Escape", buttons: "ok cancel", def: "ok", key: Qt.Key_Escape, accepted: 0, clicked: "" }
            ]
        }

        function test_messageBoxChoices(data) {
            openBox(data.buttons, data.def)
            if (data.key !== undefined)
                keyClick(data.key)
            else
                mouseClick(button(data.action))
            verify(!findChild(messageBox, "messageBoxBand").visible, "the band hides at once")
            compare(acceptedSpy.count, data.accepted)
            compare(buttonSpy.count, data.clicked === "" ? 0 : 1)
            if (data.clicked !== "")
                compare(buttonSpy.signalArguments[0][0], data.clicked)
            tryCompare(boxClosedSpy, "count", 1)
            verify(pageInput.activeFocus)
        }

        function test_messageBoxReturnWithoutDefault() {
            openBox("ok cancel", "")
            keyClick(Qt.Key_Return)
            wait(50)
            verify(messageBox.visible)
            compare(buttonSpy.count, 0)
        }

        function test_messageBoxClickOutside() {
            openBox("ok cancel", "")
            mouseClick(root, 5, 5)
            compare(buttonSpy.count, 0)
            compare(acceptedSpy.count, 0)
            tryCompare(boxClosedSpy, "count", 1)
        }

        function test_messageBoxArrowKeys() {
            openBox("ok remove cancel", "ok")
            keyClick(Qt.Key_Tab)
            verify(button("ok").activeFocus)
            keyClick(Qt.Key_Left)
            verify(button("ok").activeFocus, "nothing before the first")
            keyClick(Qt.Key_Right)
            verify(button("remove").activeFocus)
            keyClick(Qt.Key_Right)
            verify(button("cancel").activeFocus, "hidden buttons are passed over")
            keyClick(Qt.Key_Space)
            compare(buttonSpy.count, 1)
            compare(buttonSpy.signalArguments[0][0], "cancel")
        }

        function test_messageBoxTitle() {
            messageBox.title = ""
            messageBox.popup()
            var title = findChild(messageBox, "messageBoxTitle")
            verify(!title.visible)
            messageBox.close()
            tryCompare(messageBox, "visible", false)
            messageBox.title = "Found a new version 2.0"
            messageBox.description = "<b>Whats new:</b><br>More"
            messageBox.popup()
            verify(title.visible)
            compare(title.text, "Found a new version 2.0")
            compare(findChild(messageBox, "messageBoxDescription").text, "<b>Whats new:</b><br>More")
        }

        // The band is built on the first opening; its check box shows the choice made
        // before and after that, and a click on it changes the choice.
        function test_messageBoxBuiltOnFirstOpening_data() {
            return [
                { tag: "not ticked", stored: false },
                { tag: "ticked", stored: true }
            ]
        }

        function test_messageBoxBuiltOnFirstOpening(data) {
            var box = createTemporaryObject(boxComponent, root, { doNotShow: data.stored })
            compare(findChild(box, "messageBoxBand"), null)
            box.popup()
            var check = findChild(box, "messageBoxDoNotShow")
            verify(check && check.visible)
            compare(check.checked, data.stored)
            mouseClick(check)
            compare(box.doNotShow, !data.stored)
            box.close()
            tryCompare(box, "visible", false)
            box.doNotShow = data.stored
            compare(check.checked, data.stored)
        }

        function test_sidePanelKeys() {
            var panel = findChild(sidePanel, "sidePanel")
            sidePanel.popup()
            var input = findChild(sidePanel, "panelInput")
            tryVerify(function() { return input.activeFocus })
            // Slides in from the right edge.
            tryCompare(panel, "x", root.width - panel.width, 5000)
            keyClick(Qt.Key_Return)
            compare(enterSpy.count, 1)
            keyClick(Qt.Key_Enter)
            compare(enterSpy.count, 2)
            wait(50)
            verify(sidePanel.visible, "Return leaves it open")
            keyClick(Qt.Key_Escape)
            tryCompare(panelClosedSpy, "count", 1, 5000)
            verify(panel.x >= root.width - 1, "slid out beyond the right edge")
            verify(pageInput.activeFocus)
        }

        function test_sidePanelBackAndOutside() {
            var panel = findChild(sidePanel, "sidePanel")
            sidePanel.popup()
            tryCompare(panel, "x", root.width - panel.width, 5000)
            mouseClick(panel, 10, panel.height - 10)
            wait(50)
            verify(sidePanel.visible, "a click on the panel keeps it")
            mouseClick(findChild(sidePanel, "sidePanelBack"))
            tryCompare(panelClosedSpy, "count", 1, 5000)

            sidePanel.popup()
            tryCompare(panel, "x", root.width - panel.width, 5000)
            mouseClick(root, 10, 10)
            tryCompare(panelClosedSpy, "count", 2, 5000)
        }

        function test_sidePanelWidth() {
            compare(findChild(sidePanel, "sidePanel").width, 320 + 80)
        }

        function test_messagePopupReplacesAndStays() {
            var text = findChild(notice, "messagePopupText")
            notice.showInfo("First", "")
            tryCompare(notice, "opacity", 1)
            compare(text.text, "First")
            wait(1200)
            notice.showInfo("Second", "Title")
            compare(text.text, "<b>Title</b><br><br>Second")
            // Past the first message's two seconds, the second one is still shown.
            wait(1000)
            verify(notice.visible)
            compare(notice.opacity, 1)
            tryCompare(notice, "visible", false, 5000)
        }

        // A notice being read, under the pointer or with the focus, stays; its two
        // seconds start again once it has neither.
        function test_messagePopupStaysWhileHeld_data() {
            return [ { tag: "pointer" }, { tag: "focus" } ]
        }

        function test_messagePopupStaysWhileHeld(data) {
            notice.showInfo("Read me", "")
            tryCompare(notice, "opacity", 1)
            if (data.tag === "pointer")
                mouseMove(notice, 20, 20)
            else
                notice.forceActiveFocus()
            wait(2600)
            verify(notice.visible, "held past its two seconds")
            compare(notice.opacity, 1)
            if (data.tag === "pointer")
                mouseMove(root, 5, root.height - 5)
            else
                pageInput.forceActiveFocus()
            wait(1200)
            verify(notice.visible, "two seconds again once let go")
            tryCompare(notice, "visible", false, 5000)
        }

        function test_messagePopupLooks() {
            var text = findChild(notice, "messagePopupText")
            compare(notice.width, 300)
            notice.showError("Broken", "Error")
            compare(notice.color, "#c54c4e")
            compare(notice.border.color, "#c54c4e")
            compare(text.color, "#ffffff")
            notice.showInfo("Fine", "")
            compare(notice.color, "#ffffff")
            compare(notice.border.color, "#3a7fee")
            compare(text.color, "#000000")
            compare(notice.height, text.implicitHeight + 40)
            tryCompare(notice, "opacity", 1)
            var pos = notice.mapToItem(root, 0, 0)
            compare(pos.x + notice.width, root.width, "at the right edge")
            compare(pos.y, 50)
        }

        function test_messagePopupClickCloses() {
            notice.showInfo("Click me", "")
            tryCompare(notice, "opacity", 1)
            mouseClick(notice, 10, 10)
            tryCompare(notice, "visible", false)
        }

        function test_messagePopupDuringFadeOut() {
            notice.showInfo("Going", "")
            tryCompare(notice, "opacity", 1)
            notice.close()
            verify(notice.visible)
            notice.showInfo("Back", "")
            tryCompare(notice, "opacity", 1)
            wait(300)
            verify(notice.visible, "a message during the fade-out is shown")
        }
    }
}
