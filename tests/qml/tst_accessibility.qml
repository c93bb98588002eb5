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

        // Every control behind the open panel reads as disabled and takes no focus;
        // those in it as enabled.
        function checkBehindDisabled(nodes, panelName) {
            var dialog = -1
            for (var d = 0; d < nodes.length; ++d) {
                if (nodes[d].role === "Dialog" && nodes[d].name === panelName)
                    dialog = d
            }
            verify(dialog >= 0, "the panel " + panelName)
            var behind = 0
            for (var i = 0; i < nodes.length; ++i) {
                if (nodes[i].invisible || interactiveRoles.indexOf(nodes[i].role) < 0)
                    continue
                var inPanel = false
                for (var p = i; p >= 0 && !inPanel; p = nodes[p].parent)
                    inPanel = p === dialog
                verify(nodes[i].disabled !== inPanel, path(nodes, i) + (inPanel ? " enabled" : " disabled"))
                if (!inPanel) {
                    verify(!nodes[i].focusable, path(nodes, i) + " takes no focus")
                    ++behind
                }
            }
            verify(behind > 3, "controls behind the panel: " + behind)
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
                { tag: "calculator, refinance", page: 0, calcTab: 2,
                  expect: [["SpinBox", "Current balance"], ["SpinBox", "Months left"],
                           ["Button", "Work out the balance and months left from the original loan"],
                           ["CheckBox", "Add costs to the loan"], ["SpinBox", "Years kept"],
                           ["Button", "New monthly payment"], ["PageTab", "REFINANCE"]] },
                { tag: "favorites", page: 1, expect: [["PageTab", "Favorites"]] },
                { tag: "rates", page: 2, expect: [["EditableText", "Loan amount"], ["ComboBox", "Credit score"],
                                                   ["Button", "Search Mortgage Rates"], ["PageTab", "PURCHASE"]] }
            ]
        }

        function test_pages(data) {
            showPage(data.page)
            if (data.calcTab !== undefined) {
                H.switchTab(testCase, child("pageControl"), data.calcTab)
                var calc = child("refinanceCalc")
                tryVerify(function() { return calc.newPayment > 0 }, 5000, "figures computed")
                var details = child("refinanceDetails")
                tryVerify(function() { return details.visible }, 10000, "details shown")
            }
            var nodes = accessibility.windowTree(main)
            checkTree(nodes)
            // A label with no text is not in the tree at all.
            for (var n = 0; n < nodes.length; ++n) {
                if (!nodes[n].invisible && nodes[n].role === "StaticText")
                    verify(String(nodes[n].name).trim() !== "", "an empty label at " + path(nodes, n))
            }
            for (var i = 0; i < data.expect.length; ++i)
                verify(find(nodes, data.expect[i][0], data.expect[i][1]) !== null,
                       data.expect[i][0] + " '" + data.expect[i][1] + "' shown")
            var tile = find(nodes, "PageTab", ["Calculator", "Favorites", "Mortgage rates"][data.page])
            verify(tile.selected, "the page's tile is the selected tab")
        }

        function test_settingsPanel() {
            // Over the rates page, whose notice holds links of its own.
            showPage(2)
            mouseClick(child("tileSettings"))
            var panel = findChild(child("settingsLoader").item, "sidePanel")
            tryVerify(function() { return panel.anchors.rightMargin === 0 }, 5000)
            var nodes = accessibility.windowTree(main)
            checkTree(nodes)
            checkBehindDisabled(nodes, "Settings")
            verify(find(nodes, "Link", "Open " + Endpoints.providerSite).disabled, "the notice's links disabled")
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
                // A table's cell reads its row in its description.
                if (nodes[i].focused && !nodes[i].invisible)
                    found = nodes[i].role + " " + (nodes[i].role === "Cell" ? nodes[i].description : nodes[i].name)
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
            var calc = ["PageTab MORTGAGE", "PageTab LOAN", "PageTab REFINANCE", "PageTab AFFORD"]
            var fields = ["Home price", "Downpayment", "Rate", "Term", "Taxes", "Insurance", "PMI", "HOA"]
            for (var i = 0; i < fields.length; ++i) {
                var lower = fields[i].toLowerCase()
                if (fields[i] === "PMI" || fields[i] === "HOA")
                    lower = fields[i]
                calc.push("SpinBox " + fields[i], "Button Decrease " + lower, "Button Increase " + lower)
            }
            calc.push("ComboBox Start date", "ComboBox Amortization", "Button Export", "Button Add to favorites",
                      "Button Monthly payment", "Button Total of 360 payments", "Button Extra payments",
                      "Heading Payoff date", "Graphic Payoff chart", "Cell")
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
            var row = data.order.indexOf("Cell")
            if (row >= 0) {
                verify(/^Cell \w+ \d{4}: principal \$[\d,.]+, interest \$[\d,.]+, taxes \$[\d,.]+, balance \$[\d,.]+$/
                       .test(chain[row]), chain[row])
                chain[row] = "Cell"
            }
            compare(chain.slice(0, data.order.length), data.order)
            compare(chain[data.order.length], data.order[0], "the chain closes")
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(focusedNode().replace(/^Cell .*/, "Cell"), data.order[data.order.length - 1])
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

        // The schedule is a table of every row, off screen too: a screen reader moves by
        // cell and hears each column's title, and the cells follow a change of model.
        function test_scheduleIsATable() {
            var table = findChild(child("calcPage"), "table")
            var calc = child("mortgageCalc")
            var last = table.model.rowCount - 1
            // The first month's figures worked out here from the form: interest on the
            // whole loan, the rest of the annuity off the principal, a twelfth of the taxes and insurance.
            var money = function(v) { return Tools.toLocaleCurrencyString("en-US", v) }
            var loan = calc.price - calc.downPayment
            var r = calc.rate / 12
            var interest = Math.round(loan * r * 100) / 100
            var principal = Math.round((loan * r / (1 - Math.pow(1 + r, -calc.term * 12)) - loan * r) * 100) / 100
            var t = accessibility.table(table, [[0, 1], [0, 2], [0, 3], [last, 4], [last + 1, 0]])
            compare(t.rows, calc.term * 12)
            compare(t.titles, ["Date", "Principal", "Interest", "Taxes", "Balance"])
            compare(t.childCount, 5 * (t.rows + 1), "a header row, then every row's cells")
            compare(t.cells.map(function(c) { return c.name }),
                    [money(principal), money(interest), money((calc.tax * calc.price + calc.insurance) / 12), "$0.00", undefined])
            compare(t.cells.map(function(c) { return c.header }), ["Principal", "Interest", "Taxes", "Balance", undefined])
            var end = t.cells[3]
            compare([end.row, end.column, end.index], [last, 4, (last + 1) * 5 + 4])
            verify(end.parentIsTable)
            verify(end.invisible, "the last row is off screen")
            var firstRow = accessibility.table(table, [[0, 0]]).cells[0].description
            compare(firstRow.replace(/^\w+ \d{4}: /, ""),
                    "principal " + money(principal) + ", interest " + money(interest) + ", taxes " + money((calc.tax * calc.price + calc.insurance) / 12)
                    + ", balance " + money(loan - principal))
            var modeBox = findChild(child("mortgageDateMode"), "modeCombo")
            modeBox.currentIndex = 1
            try {
                // A year a row: the term's years, one more when the payments start after January.
                var years = function() { return accessibility.table(table, []).rows }
                tryVerify(function() { return years() === calc.term || years() === calc.term + 1 }, 5000, "by year")
                compare(years(), table.model.rowCount)
                t = accessibility.table(table, [[0, 0], [years() - 1, 4], [years(), 0]])
                verify(/^\d{4}$/.test(t.cells[0].name), t.cells[0].name)
                compare(t.cells[1].name, "$0.00")
                compare(t.cells[2].name, undefined, "no row past the last")
            } finally {
                modeBox.currentIndex = 0
            }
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
                checkBehindDisabled(nodes, "Change favorite")
                // Behind the panel nothing is enabled, and a screen reader's press on a
                // tile does nothing.
                verify(!child("tileRates").enabled, "the tiles disabled behind the panel")
                accessibility.doAction(child("tileRates"), "Press")
                accessibility.doAction(child("compareButton"), "Press")
                compare(main.selectedPage, 1)
                verify(findChild(popup, "sidePanel").visible, "the panel stays open")
                keyClick(Qt.Key_Escape)
                tryVerify(function() { return list.activeFocus }, 3000, "focus back on the list")
                tryVerify(function() { return !find(accessibility.windowTree(main), "PageTab", "Mortgage rates").disabled },
                          3000, "enabled again once the panel closes")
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
            verify(header.expandable && header.expanded && !header.collapsed, "an open panel reads as expanded")
            compare(header.actions, ["Press"])
            compare(header.description, "None")
            var names = ["Every month", "Every year", "One time"]
            for (var i = 0; i < names.length; ++i)
                verify(find(nodes, "SpinBox", names[i]) !== null, names[i])
            verify(find(nodes, "ComboBox", "One time in") !== null)
            panel.collapsed = true
        }
    }
}
