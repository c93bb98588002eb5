// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Window 2.2
import QtTest 1.0
import Ondrix 1.0
import "qrc:/qml/common/Constants.js" as Consts
import "../../../common/TestHelpers.js" as H

// Runs after the other live documents: it stores a postal code and favorites.
// The whole job with the keyboard alone, against the live service, in a window of
// the smallest supported size: a mortgage filled in, an extra payment added, two
// favorites kept and compared, an offer taken to the calculator and three rows of
// its schedule read.
Item {
    id: root

    width: 1024
    height: 600

    TestCase {
        id: test

        property var main: null

        name: "KeyboardJobLive"
        when: windowShown

        function child(name) {
            return H.child(test, main, name)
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

        // Tab until the focus is inside the item.
        function tabInto(item) {
            for (var i = 0; i < 90; ++i) {
                if (item.visible && inside(focused(), item))
                    return
                keyClick(Qt.Key_Tab)
            }
            fail("Tab never reaches " + item.objectName + "; last " + focused())
        }

        function typeNew(text) {
            keyClick(Qt.Key_A, Qt.ControlModifier)
            H.typeText(test, text)
        }

        function inView(item, flick) {
            var r = item.mapToItem(flick, 0, 0, item.width, item.height)
            return r.y >= 0 && r.y + r.height <= flick.height
        }

        function addFavorite(title) {
            tabInto(child("addToFavButton"))
            keyClick(Qt.Key_Space)
            var panel = findChild(child("calcPage"), "addToFavPopup")
            tryVerify(function() { return panel && findChild(panel, "sidePanel").anchors.rightMargin === 0 }, 5000,
                      "the add panel open")
            typeNew(title)
            keyClick(Qt.Key_Return)
            tryCompare(main, "selectedPage", 1, 5000)
            // The focus lands on the list that shows the new favorite, not on a hidden button.
            tryVerify(function() { return inside(focused(), child("favList")) }, 5000, "focus on the favorites")
            compare(FavoritesModel.getItem(child("favList").currentIndex).title, title)
        }

        function init() {
            Consts.settings.currencyLocale = "en-US"
            var component = Qt.createComponent("qrc:/qml/MainPage.qml")
            compare(component.status, Component.Ready, component.errorString())
            main = component.createObject(root, { width: 1024, height: 600 })
            verify(main)
            waitForRendering(main)
            wait(900)
        }

        function cleanup() {
            main.destroy()
            main = null
            wait(300)
        }

        function test_wholeJob() {
            while (FavoritesModel.rowCount > 0)
                FavoritesModel.deleteItem(0)
            var calc = child("mortgageCalc")
            child("tileCalc").forceActiveFocus(Qt.TabFocusReason)

            // A mortgage.
            tabInto(findChild(child("priceField"), "editor"))
            typeNew("300000")
            keyClick(Qt.Key_Return)
            tabInto(findChild(child("mortgageRateField"), "editor"))
            typeNew("6")
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Down)
            compare(calc.price, 300000)
            compare(calc.rate, 0.05875)

            // An extra payment, its field scrolled into view.
            var details = findChild(child("calcPage"), "flickable")
            var extras = child("extraPanel")
            tabInto(extras)
            keyClick(Qt.Key_Space)
            verify(!extras.collapsed)
            var monthly = findChild(extras, "extraMonthlyField")
            tabInto(findChild(monthly, "editor"))
            tryVerify(function() { return inView(monthly, details) }, 3000, "the extra field in view")
            H.typeText(test, "200")
            keyClick(Qt.Key_Return)
            tryCompare(calc, "extraMonthly", 200, 3000)

            // Two favorites, compared by Space.
            addFavorite("By keys one")
            keyClick(Qt.Key_1, Qt.ControlModifier)
            // The page's own items show once it has slid in.
            tryVerify(function() { return child("priceField").visible }, 10000, "the calculator shown")
            tabInto(findChild(child("priceField"), "editor"))
            typeNew("350000")
            keyClick(Qt.Key_Return)
            addFavorite("By keys two")
            tabInto(child("compareButton"))
            keyClick(Qt.Key_Space)
            var list = child("favList")
            tabInto(list)
            compare(list.currentIndex, 0)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Space)
            tryVerify(function() { return child("compareView").visible }, 5000, "two favorites compared")
            compare(child("compareView").favorites.length, 2)

            // An offer taken to the calculator.
            keyClick(Qt.Key_3, Qt.ControlModifier)
            tryCompare(main, "selectedPage", 2, 3000)
            var page = child("ratesPage")
            var form = findChild(page, "purchaseForm")
            var zip = findChild(form, "zipField")
            tryVerify(function() { return zip.visible }, 10000, "the form shown")
            tabInto(zip)
            typeNew("10001")
            keyClick(Qt.Key_Return)
            tabInto(findChild(form, "searchButton"))
            keyClick(Qt.Key_Space)
            var offers = findChild(page, "resultsList")
            tryVerify(function() { return offers.count > 0 }, 30000, "offers")
            wait(1200) // the rows slide in
            tabInto(offers)
            compare(offers.currentIndex, 0)
            var rate = parseFloat(offers.model.rowData(0, RatesModel.RateRole))
            keyClick(Qt.Key_Tab)
            compare(focused().objectName, "calculateButton")
            compare(focused().Accessible.name, "Open the offer of " + offers.model.rowData(0, RatesModel.AdvertiserRole)
                                               + " in the calculator")
            keyClick(Qt.Key_Space)
            tryCompare(main, "selectedPage", 0, 3000)
            tryCompare(calc, "rate", rate / 100, 5000)
            // The focus is on the calculator, not left on the hidden offer.
            tryVerify(function() { return inside(focused(), child("priceField")) }, 10000,
                      "focus on the calculator's first field: " + focused())
            compare(openedUrls.urls.length, 0)

            // Three rows of the schedule, read by the arrows: a screen reader is on the
            // first cell of the keys' row, which reads the row.
            var table = findChild(details, "table")
            tabInto(table)
            var rowRead = function() {
                var cell = accessibility.table(table, [[table.currentRow, 0]]).cells[0]
                verify(cell.focused, "the row's first cell focused")
                return cell.description
            }
            var names = [rowRead()]
            keyClick(Qt.Key_Down)
            names.push(rowRead())
            keyClick(Qt.Key_Down)
            names.push(rowRead())
            compare(table.currentRow, 2)
            for (var i = 0; i < 3; ++i)
                verify(/^\w+ \d{4}: principal \$[\d,.]+, interest \$[\d,.]+, taxes \$[\d,.]+, balance \$[\d,.]+$/
                       .test(names[i]), names[i])
            verify(names[0] !== names[1] && names[1] !== names[2], names.join(" | "))
        }
    }
}
