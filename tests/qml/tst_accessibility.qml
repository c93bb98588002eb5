// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Window 2.2
import QtTest 1.1
import Ondrix 1.0
import "qrc:/qml"
import "qrc:/qml/common/Constants.js" as Consts
import "../common/TestHelpers.js" as H

// What a screen reader finds in each page, panel and popup, read through the
// accessibility interfaces, and the order Tab walks the controls in.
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

        readonly property var interactiveRoles: ["Button", "CheckBox", "PageTab", "EditableText", "ComboBox",
                                                 "ListItem", "RadioButton", "SpinBox", "Link"]
        property var main: null

        when: windowShown

        function init() {
            main = createTemporaryObject(mainComponent, root)
            verify(main !== null)
            waitForRendering(main)
            // Figures come a debounce after the form's values.
            var calc = child("mortgageCalc")
            tryVerify(function() { return calc.monthlyModel && calc.monthlyModel.rowCount > 0 }, 5000, "figures computed")
        }

        function child(name) {
            return H.child(testCase, main, name)
        }

        function showPage(index) {
            main.selectedPage = index
            // The switch fades the old page out, then slides in a snapshot of the new
            // one; its own items show only when that ends, later on a loaded machine.
            var page = child(["calcPage", "favoritesPage", "ratesPage"][index])
            tryVerify(function() { return page.visible }, 10000, "page shown")
        }

        function path(nodes, i) {
            var names = []
            for (; i >= 0; i = nodes[i].parent)
                names.unshift(nodes[i].role + (nodes[i].name ? " '" + nodes[i].name + "'" : ""))
            return names.join(" / ")
        }

        // The shown objects a screen reader can reach: every interactive one has a
        // role and a name, and no two of one parent share role and name.
        function checkTree(nodes) {
            var seen = {}
            var checked = 0
            for (var i = 0; i < nodes.length; ++i) {
                var node = nodes[i]
                if (node.invisible || interactiveRoles.indexOf(node.role) < 0)
                    continue
                ++checked
                verify(String(node.name).trim() !== "", "a name for " + path(nodes, i))
                var key = node.parent + "|" + node.role + "|" + node.name
                verify(seen[key] === undefined, "one " + path(nodes, i) + " among its siblings")
                seen[key] = i
            }
            verify(checked > 0, "interactive objects found")
        }

        function find(nodes, role, name) {
            for (var i = 0; i < nodes.length; ++i) {
                if (!nodes[i].invisible && nodes[i].role === role && nodes[i].name === name)
                    return nodes[i]
            }
            return null
        }

        function shownTree() {
            var all = accessibility.windowTree(main)
            return all.filter(function(node) { return !node.invisible })
        }

        function test_pages_data() {
            return [
                { tag: "calculator", page: 0, expect: [["SpinBox", "Home price"], ["Button", "Increase home price"],
                                                        ["ComboBox", "Start date"], ["Button", "Add to favorites"],
                                                        ["PageTab", "MORTGAGE"], ["PageTab", "Calculator"]] },
                { tag: "favorites", page: 1, expect: [["PageTab", "Favorites"]] },
                { tag: "rates", page: 2, expect: [["EditableText", "Loan amount"], ["ComboBox", "Credit score"],
                                                   ["Button", "Search Mortgage Rates"], ["PageTab", "PURCHASE"]] }
            ]
        }

        function test_pages(data) {
            showPage(data.page)
            var nodes = accessibility.windowTree(main)
            checkTree(nodes)
            for (var i = 0; i < data.expect.length; ++i)
                verify(find(nodes, data.expect[i][0], data.expect[i][1]) !== null,
                       data.expect[i][0] + " '" + data.expect[i][1] + "' shown")
            var tile = find(nodes, "PageTab", ["Calculator", "Favorites", "Mortgage rates"][data.page])
            verify(tile.selected, "the page's tile is the selected tab")
        }

        function test_settingsPanel() {
            mouseClick(child("tileSettings"))
            var panel = findChild(child("settingsLoader").item, "sidePanel")
            tryVerify(function() { return panel.anchors.rightMargin === 0 }, 5000)
            var nodes = accessibility.windowTree(main)
            checkTree(nodes)
            verify(find(nodes, "Dialog", "Settings") !== null, "the panel is a dialog with its title")
            verify(find(nodes, "ComboBox", "Currency") !== null)
            verify(find(nodes, "Button", "Back") !== null)
            keyClick(Qt.Key_Escape)
        }

        // Field values are the texts on screen, in the chosen currency.
        function test_valuesFollowTheCurrency() {
            var field = child("priceField")
            var shown = findChild(field, "editableTextShown")
            var node = find(accessibility.tree(field), "SpinBox", "Home price")
            compare(node.description, shown.text)
            verify(node.description.indexOf("$") === 0, node.description)
            var before = Consts.settings.currencyLocale
            Consts.settings.currencyLocale = "de-DE"
            try {
                node = find(accessibility.tree(field), "SpinBox", "Home price")
                compare(node.description, shown.text)
                verify(node.description.indexOf("€") > 0, node.description)
            } finally {
                Consts.settings.currencyLocale = before
            }
        }

        // A screen reader's press on a button does what a click does.
        function test_pressActionSteps() {
            var field = child("priceField")
            var value = field.value
            verify(accessibility.doAction(findChild(field, "plusButton"), "Press"))
            compare(field.value, value + field.increment)
            verify(accessibility.doAction(child("tileFavorites"), "Press"))
            compare(main.selectedPage, 1)
        }

        // The monthly payment a sighted user reads first is readable as text.
        function test_paymentIsReadable() {
            var panel = child("paymentPanel")
            if (!panel.visible)
                panel = child("pmiPanel")
            var payment = findChild(panel, "rightText").text
            verify(payment.indexOf("$") === 0, payment)
            var node = find(accessibility.tree(panel), "StaticText", payment)
            verify(node !== null, payment + " readable")
        }

        // The focused object as a screen reader announces it: role and name.
        function focusedNode() {
            // Holders of the focused control report focus too; the control comes last.
            var nodes = accessibility.windowTree(main)
            var found = "nothing"
            for (var i = 0; i < nodes.length; ++i) {
                if (nodes[i].focused && !nodes[i].invisible)
                    found = nodes[i].role + " " + nodes[i].name
            }
            return found
        }

        function tabChain(count) {
            var chain = []
            for (var i = 0; i < count; ++i) {
                if (i > 0)
                    keyClick(Qt.Key_Tab)
                chain.push(focusedNode())
            }
            return chain
        }

        function test_tabOrder_data() {
            var tiles = ["PageTab Calculator", "PageTab Favorites", "PageTab Mortgage rates", "Button Settings"]
            var calc = ["PageTab MORTGAGE", "PageTab LOAN"]
            var fields = ["Home price", "Downpayment", "Rate", "Term", "Taxes", "Insurance", "PMI"]
            for (var i = 0; i < fields.length; ++i) {
                var lower = fields[i].toLowerCase()
                if (fields[i] === "PMI")
                    lower = "PMI"
                calc.push("SpinBox " + fields[i], "Button Decrease " + lower, "Button Increase " + lower)
            }
            calc.push("ComboBox Start date", "ComboBox Amortization", "Button Export", "Button Add to favorites",
                      "Button Monthly payment", "Button Total of 360 payments", "Button Extra payments",
                      "Heading Payoff date", "Graphic Payoff chart", "Row")
            return [
                { tag: "calculator", page: 0, order: tiles.concat(calc) },
                { tag: "favorites", page: 1, order: tiles.concat(["Button Switch to calculator"]) },
                { tag: "rates", page: 2, order: tiles.concat(["PageTab PURCHASE", "PageTab REFINANCE",
                                                              "EditableText Loan amount", "ComboBox Percent down",
                                                              "ComboBox Credit score", "ComboBox Product type",
                                                              "EditableText ZIP code", "Button Search Mortgage Rates",
                                                              "ComboBox Keep the loan for", "RadioButton Sort by APR",
                                                              "RadioButton Sort by Cost over 7 years",
                                                              "Link Open " + Endpoints.providerSite,
                                                              "Link Write to " + Endpoints.providerSite
                                                              + " about a quote or a lender",
                                                              "Link Read the criteria of the survey by "
                                                              + Endpoints.providerSite,
                                                              "Button Show less of the notice",
                                                              "Link " + Endpoints.providerSite + " logo"]) }
            ]
        }

        // Tab visits every control of the shown page once, in reading order, then
        // starts again; Shift+Tab walks back.
        function test_tabOrder(data) {
            showPage(data.page)
            child("tileCalc").forceActiveFocus()
            var chain = tabChain(data.order.length + 1)
            // The schedule's first row in view, read with its figures.
            var row = data.order.indexOf("Row")
            if (row >= 0) {
                verify(/^Row \w+ \d{4}: principal \$[\d,.]+, interest \$[\d,.]+, taxes \$[\d,.]+, balance \$[\d,.]+$/
                       .test(chain[row]), chain[row])
                chain[row] = "Row"
            }
            compare(chain.slice(0, data.order.length), data.order)
            compare(chain[data.order.length], data.order[0], "the chain closes")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(focusedNode().replace(/^Row .*/, "Row"), data.order[data.order.length - 1])
        }

        // While a side panel is open Tab stays inside it, and Escape gives the focus
        // back to the control that opened it.
        function test_tabStaysInPanel() {
            var tile = child("tileSettings")
            tile.forceActiveFocus()
            keyClick(Qt.Key_Space)
            var popup = child("settingsLoader").item
            var panel = findChild(popup, "sidePanel")
            tryVerify(function() { return panel.anchors.rightMargin === 0 }, 5000)
            var names = []
            for (var i = 0; i < 12; ++i) {
                keyClick(Qt.Key_Tab)
                var focused = root.Window.activeFocusItem
                var inside = false
                for (var it = focused; it; it = it.parent)
                    inside = inside || it === panel
                verify(inside, "focus inside the panel, not on " + focused)
                names.push(focusedNode())
            }
            verify(names.indexOf("ComboBox Currency") >= 0, names.join(", "))
            verify(names.indexOf("Button Back") >= 0, names.join(", "))
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return tile.activeFocus }, 3000, "focus back on the Settings tile")
        }

        // A value field is a spin button: its number, bounds and step through the value
        // interface, its shown text and the title's further line in the description,
        // while it shows its value and while it is edited.
        function test_valueFieldsAreSpinButtons_data() {
            return [
                { tag: "home price", field: "priceField", name: "Home price", value: 250000, min: 10, max: 100000000,
                  step: 5000, description: "$250,000" },
                { tag: "down payment", field: "downPaymentField", name: "Downpayment", value: 20, min: 0, max: 99,
                  step: 0.5, description: "20.000%, $50,000" },
                { tag: "taxes", field: "taxesField", name: "Taxes", value: 3000, min: 0, max: 10000000, step: 100,
                  description: "$3,000.00, 1.200%" }
            ]
        }

        function test_valueFieldsAreSpinButtons(data) {
            child("priceField").value = 250000
            var field = child(data.field)
            field.value = data.value
            var editor = findChild(field, "editor")
            for (var pass = 0; pass < 2; ++pass) {
                if (pass === 1) {
                    editor.showRequirement()
                    tryVerify(function() { return editor.__editing })
                }
                var nodes = accessibility.tree(field).filter(function(n) { return !n.invisible })
                var node = find(nodes, "SpinBox", data.name)
                verify(node !== null, "a spin button " + data.name + (pass ? " while edited" : ""))
                compare(node.currentValue, data.value)
                compare(node.minimumValue, data.min)
                compare(node.maximumValue, data.max)
                compare(node.stepSize, data.step)
                compare(node.description, data.description)
            }
            keyClick(Qt.Key_Escape)
        }

        function test_chartSummary() {
            var chart = child("chart")
            var node = find(accessibility.tree(chart), "Graphic", "Payoff chart")
            verify(node !== null)
            compare(node.description, "Yearly principal, interest and taxes, balance from $200,000 to $0 over 30 years")
        }

        // Ctrl+1 … Ctrl+4 open the pages and the settings panel.
        function test_pageShortcuts() {
            child("tileCalc").forceActiveFocus()
            keyClick(Qt.Key_2, Qt.ControlModifier)
            compare(main.selectedPage, 1)
            keyClick(Qt.Key_3, Qt.ControlModifier)
            compare(main.selectedPage, 2)
            keyClick(Qt.Key_1, Qt.ControlModifier)
            compare(main.selectedPage, 0)
            keyClick(Qt.Key_4, Qt.ControlModifier)
            tryVerify(function() { var p = child("settingsLoader").item; return p && p.visible }, 3000)
            keyClick(Qt.Key_Escape)
        }

        // A favorite row reads its title and payment; Return on it opens the change
        // panel, a dialog with the title field, and Escape brings the focus back.
        function test_favoriteRowAndChangePanel() {
            var index = FavoritesModel.addCalc("Lake house", Consts.favIconPath + "home.png", child("mortgageCalc"))
            try {
                showPage(1)
                var list = child("favList")
                list.currentIndex = index
                list.forceActiveFocus()
                var nodes = accessibility.windowTree(main)
                checkTree(nodes)
                var rows = nodes.filter(function(n) { return n.role === "ListItem" && !n.invisible })
                compare(rows.length, 1)
                compare(rows[0].name, "Lake house, Home, $250,000.00 / 30 years / $1,388.37/mo")
                verify(rows[0].selected)
                verify(find(nodes, "Button", "Remove from favorites") !== null)

                keyClick(Qt.Key_Return)
                var popup = child("changePopup")
                tryVerify(function() { return findChild(popup, "sidePanel").anchors.rightMargin === 0 }, 5000)
                nodes = accessibility.windowTree(main)
                checkTree(nodes)
                verify(find(nodes, "Dialog", "Change favorite") !== null)
                verify(find(nodes, "EditableText", "Title") !== null)
                verify(find(nodes, "List", "Category") !== null)
                // Behind the panel nothing is enabled, and a screen reader's press on a
                // tile does nothing.
                verify(!child("tileRates").enabled, "the tiles disabled behind the panel")
                accessibility.doAction(child("tileRates"), "Press")
                accessibility.doAction(child("compareButton"), "Press")
                compare(main.selectedPage, 1)
                verify(findChild(popup, "sidePanel").visible, "the panel stays open")
                keyClick(Qt.Key_Escape)
                tryVerify(function() { return list.activeFocus }, 3000, "focus back on the list")
            } finally {
                FavoritesModel.deleteItem(index)
            }
        }

        // A drop-down is a list named after its box; arrows move, Return chooses and
        // Escape closes it with the focus back on the box.
        function test_dropdownByKeyboard() {
            var combo = child("mortgageDateMode")
            var box = findChild(combo, "modeCombo")
            box.forceActiveFocus()
            var before = box.currentIndex
            keyClick(Qt.Key_Space)
            wait(300)
            var nodes = accessibility.windowTree(main)
            verify(find(nodes, "List", "Amortization") !== null, "the open list")
            keyClick(before === 0 ? Qt.Key_Down : Qt.Key_Up)
            keyClick(Qt.Key_Return)
            tryVerify(function() { return box.currentIndex !== before }, 3000)
            tryVerify(function() { return box.activeFocus }, 3000, "focus back on the box")
            keyClick(Qt.Key_Space)
            wait(300)
            keyClick(Qt.Key_Escape)
            tryVerify(function() { return box.activeFocus }, 3000, "focus back after Escape")
            box.currentIndex = before
        }

        function test_extraPaymentsPanel() {
            var panel = child("extraPanel")
            panel.collapsed = false
            wait(500)
            var nodes = accessibility.windowTree(main)
            checkTree(nodes)
            var header = find(nodes, "Button", "Extra payments")
            verify(header.checked, "an open panel reads as expanded")
            compare(header.description, "None, Expanded")
            var names = ["Every month", "Every year", "One time"]
            for (var i = 0; i < names.length; ++i)
                verify(find(nodes, "SpinBox", names[i]) !== null, names[i])
            verify(find(nodes, "ComboBox", "One time in") !== null)
            panel.collapsed = true
        }
    }
}
