import QtQuick 2.2
import QtTest 1.1
import Ondrix 1.0
import "qrc:/qml"
import "qrc:/qml/common/Constants.js" as Consts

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
                                                 "ListItem", "RadioButton", "SpinBox"]
        property var main: null

        when: windowShown

        function init() {
            main = createTemporaryObject(mainComponent, root)
            verify(main !== null)
            waitForRendering(main)
        }

        function child(name) {
            var found = findChild(main, name)
            verify(found !== null, "found " + name)
            return found
        }

        function showPage(index) {
            main.selectedPage = index
            // The switch fades the old page out, then slides the new one in.
            wait(1000)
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
                { tag: "calculator", page: 0, expect: [["EditableText", "Home price"], ["Button", "Increase home price"],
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
            var node = find(accessibility.tree(field), "EditableText", "Home price")
            compare(node.value, shown.text)
            verify(node.value.indexOf("$") === 0, node.value)
            var before = Consts.settings.currencyLocale
            Consts.settings.currencyLocale = "de-DE"
            try {
                node = find(accessibility.tree(field), "EditableText", "Home price")
                compare(node.value, shown.text)
                verify(node.value.indexOf("€") > 0, node.value)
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
    }
}
