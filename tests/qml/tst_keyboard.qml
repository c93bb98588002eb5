// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Window 2.2
import QtTest 1.1
import Ondrix 1.0
import "qrc:/qml"
import "qrc:/qml/common/Constants.js" as Consts
import "../common/TestHelpers.js" as H

// The program with the keyboard alone, in a window of the smallest supported size.
Item {
    id: root

    width: 1024
    height: 600

    Component {
        id: mainComponent

        MainPage {
            anchors.fill: parent
        }
    }

    TestCase {
        id: testCase

        property var main: null

        when: windowShown

        function init() {
            main = createTemporaryObject(mainComponent, root)
            verify(main !== null)
            waitForRendering(main)
            var calc = child("mortgageCalc")
            tryVerify(function() { return calc.monthlyModel && calc.monthlyModel.rowCount > 0 }, 5000, "figures computed")
        }

        function child(name) {
            return H.child(testCase, main, name)
        }

        function focused() {
            return root.Window.activeFocusItem
        }

        function inside(item, ancestor) {
            for (var it = item; it; it = it.parent) {
                if (it === ancestor)
                    return true
            }
            return false
        }

        // Tab until the focus is inside the item; fails when the chain never gets there.
        function tabInto(item, limit) {
            for (var i = 0; i < (limit || 80); ++i) {
                if (inside(focused(), item))
                    return
                keyClick(Qt.Key_Tab)
            }
            fail("Tab never reaches " + item.objectName + "; last " + focused())
        }

        // Whether the item lies whole inside the visible part of the flickable.
        function inView(item, flick) {
            var r = item.mapToItem(flick, 0, 0, item.width, item.height)
            return r.y >= 0 && r.y + r.height <= flick.height
        }

        function test_stepKeys_data() {
            return [
                { tag: "Up", key: Qt.Key_Up, field: "priceField", from: 250000, to: 255000 },
                { tag: "Down", key: Qt.Key_Down, field: "priceField", from: 250000, to: 245000 },
                { tag: "PageUp", key: Qt.Key_PageUp, field: "priceField", from: 250000, to: 300000 },
                { tag: "PageDown", key: Qt.Key_PageDown, field: "mortgageTermField", from: 30, to: 20 },
                { tag: "Down at the bottom", key: Qt.Key_Down, field: "downPaymentField", from: 0, to: 0 },
                { tag: "PageUp near the top", key: Qt.Key_PageUp, field: "downPaymentField", from: 97, to: 99 },
                { tag: "hundredths do not drift", key: Qt.Key_Up, field: "pmiField", from: 0.52, to: 0.53,
                  text: "0.53" }
            ]
        }

        // Up and Down step a value field by its step, PageUp and PageDown by ten, within
        // its bounds, whether it shows its value or is being edited.
        function test_stepKeys(data) {
            var field = child(data.field)
            var editor = findChild(field, "editor")
            field.value = data.from
            editor.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(function() { return editor.__editing }, 3000, "Tab opens the editor")
            keyClick(data.key)
            compare(field.value, data.to, "while edited")
            if (data.text !== undefined)
                compare(findChild(editor, "lineEditInput").text, data.text)
            keyClick(Qt.Key_Escape)
            verify(!editor.__editing)
            verify(editor.activeFocus, "the field keeps the focus")
            field.value = data.from
            keyClick(data.key)
            compare(field.value, data.to, "while shown")
        }

        // A typed figure not yet taken counts: Up steps from it.
        function test_stepFromTypedText() {
            var field = child("priceField")
            var editor = findChild(field, "editor")
            field.value = 250000
            editor.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(function() { return editor.__editing })
            H.typeText(testCase, "400000")
            keyClick(Qt.Key_Up)
            compare(field.value, 405000)
            keyClick(Qt.Key_Escape)
        }

        function test_tabScrollsIntoView_data() {
            return [
                { tag: "below the edge", target: "extraOnceMonth", atBottom: false },
                { tag: "above the edge", target: "extraMonthlyField", atBottom: true }
            ]
        }

        // Tab into the extra payments while they are out of view (at this size the
        // panel open runs past the window's edge below the open totals) scrolls the
        // details so that the control typed into is in view.
        function test_tabScrollsIntoView(data) {
            var totals = child("totalsPanel")
            totals.collapsed = false
            var details = findChild(child("calcPage"), "flickable")
            var panel = child("extraPanel")
            panel.collapsed = false
            var target = findChild(panel, data.target)
            tryVerify(function() { return details.contentHeight >= details.contentItem.childrenRect.height },
                      5000, "the panel opened")
            // The panels open and the page grows with animations.
            wait(1500)
            details.contentY = data.atBottom ? details.contentHeight - details.height : 0
            // The panel opens with an animation.
            tryVerify(function() { return !inView(target, details) }, 5000, "the control starts out of view")
            child("addToFavButton").forceActiveFocus(Qt.TabFocusReason)
            tabInto(target)
            tryVerify(function() { return inView(target, details) }, 3000, "the focused control in view")
            panel.collapsed = true
            totals.collapsed = true
        }

        // What is typed goes into the field in view.
        function test_typeIntoScrolledField() {
            var details = findChild(child("calcPage"), "flickable")
            var panel = child("extraPanel")
            panel.collapsed = false
            var field = findChild(panel, "extraYearlyField")
            details.contentY = details.contentHeight - details.height
            child("addToFavButton").forceActiveFocus(Qt.TabFocusReason)
            tabInto(findChild(field, "editor"))
            verify(inView(field, details))
            H.typeText(testCase, "250")
            keyClick(Qt.Key_Return)
            compare(field.value, 250)
            field.value = 0
            panel.collapsed = true
        }

        // The chart takes the focus and PageDown, End and Home scroll the details; the
        // schedule takes it next and its rows move by the arrows, PageDown and End,
        // each shown in view under the header and read with its figures.
        function test_detailsByKeys() {
            var details = findChild(child("calcPage"), "flickable")
            var table = findChild(details, "table")
            var chart = findChild(details, "chart")
            // The page grows to the schedule's height with an animation, and a calculation
            // that finishes late moves it back to its top: start once both are over.
            var toTop = findChild(child("calcPage"), "toTopAnimation")
            var settled = function() {
                return details.contentHeight === details.contentItem.childrenRect.height && !toTop.running
            }
            tryVerify(settled, 5000, "the schedule laid out")
            wait(1100)
            tryVerify(settled, 5000, "the schedule still laid out")
            details.contentY = 0
            child("addToFavButton").forceActiveFocus(Qt.TabFocusReason)
            tabInto(chart)
            keyClick(Qt.Key_PageDown)
            verify(details.contentY > 0, "PageDown scrolls")
            keyClick(Qt.Key_End)
            compare(details.contentY, details.contentHeight - details.height)
            keyClick(Qt.Key_Home)
            compare(details.contentY, 0)

            keyClick(Qt.Key_Tab)
            var rows = findChild(table, "rows")
            // The rows keep the focus and the keys' row is marked.
            var marked = function() {
                return rows.activeFocus && rows.currentItem && findChild(rows.currentItem, "focusMark").visible
            }
            tryVerify(marked, 3000, "a row marked")
            compare(table.currentRow, 0)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(table.currentRow, 2)
            verify(marked())
            var model = table.model
            // A screen reader is on the row's first cell, which reads the row.
            var cell = accessibility.table(table, [[2, 0]]).cells[0]
            verify(cell.focused, "the row's first cell focused")
            var name = cell.description
            verify(name.indexOf(": principal ") > 0 && name.indexOf(", balance ") > 0, name)
            keyClick(Qt.Key_PageDown)
            verify(table.currentRow > 10, "PageDown moves a view's worth: " + table.currentRow)
            keyClick(Qt.Key_End)
            compare(table.currentRow, model.rowCount - 1)
            var last = rows.currentItem
            tryVerify(function() { return inView(last, details) }, 3000, "the last row in view")
            keyClick(Qt.Key_Up)
            compare(table.currentRow, model.rowCount - 2)
            keyClick(Qt.Key_Home)
            compare(table.currentRow, 0)
            var first = rows.currentItem
            // Under the header that stays at the top of the view.
            tryVerify(function() {
                var r = first.mapToItem(details, 0, 0, first.width, first.height)
                return r.y >= table.headerHeight - 1 && r.y + r.height <= details.height
            }, 3000, "the first row in view below the header")
        }
    }
}
