// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtTest 1.1
import Ondrix 1.0
import "qrc:/qml"
import "qrc:/qml/controls"
import "qrc:/qml/common/Constants.js" as Consts
import "qrc:/qml/common/Kinds.js" as Kinds
import "qrc:/qml/common/Utils.js" as Utils
import "../common/TestHelpers.js" as H

// Compare mode of the favorites page, driven by clicks: the check boxes, the 2 to 4
// favorites compared, and the way back to the usual list.
Item {
    id: root

    width: 1024
    height: 600

    MortgageCalc {
        id: houseCalc
        price: 300000
        downPayment: 30000
        rate: 0.05
        term: 30
        tax: 0.01
        insurance: 1200
        pmi: 0.005
        startDate: new Date(2020, 0, 1)
    }

    LoanCalc {
        id: carCalc
        principal: 20000
        rate: 0.06
        term: 5
        startDate: new Date(2021, 2, 1)
    }

    // A costly home with every kind of extra payment: the widest figures and texts.
    MortgageCalc {
        id: bigCalc
        price: 1500000
        downPayment: 150000
        rate: 0.0725
        term: 30
        tax: 0.012
        insurance: 4200
        pmi: 0.005
        startDate: new Date(2026, 0, 1)
    }

    MessagePopup {
        id: notice
    }

    Component {
        id: pageComponent

        FavoritesPage {
            x: 20
            y: 20
            width: 984
            height: 560
        }
    }

    TestCase {
        id: test

        property var page: null


        function list() {
            return H.child(test, page, "favList")
        }

        function rowItem(index) {
            var view = list()
            view.positionViewAtIndex(index, ListView.Contain)
            wait(0)
            var items = view.contentItem.children
            for (var i = 0; i < items.length; ++i) {
                if (items[i].index === index && items[i].view === view)
                    return items[i]
            }
            fail("no row " + index)
        }

        function clickRow(index) {
            mouseClick(rowItem(index))
        }

        function checked(index) {
            return H.child(test, rowItem(index), "favCheck").checked
        }

        function compareView() {
            return H.child(test, page, "compareView")
        }

        function columnTitles() {
            var columns = H.child(test, compareView(), "comparison").columns
            var titles = []
            for (var i = 0; i < columns.length; ++i)
                titles.push(columns[i].title)
            return titles
        }

        function collectNamed(item, name, out) {
            if (item.objectName === name)
                out.push(item)
            for (var k = 0; k < item.children.length; ++k)
                collectNamed(item.children[k], name, out)
        }

        function addFavorites(count) {
            for (var i = 0; i < count; ++i)
                FavoritesModel.addCalc("Favorite " + i, Consts.favIconPath + "home.png", i % 2 ? carCalc : houseCalc)
        }

        name: "CompareFavorites"
        when: windowShown

        function init() {
            while (FavoritesModel.rowCount > 0)
                FavoritesModel.deleteItem(0)
            tryVerify(function () { return houseCalc.paymentPerMonthWithoutPmi > 0 && carCalc.monthlyPaymentWithPmi > 0 }, 5000)
            Consts.settings.currencyLocale = "en-US"
        }

        function cleanup() {
            if (page)
                page.destroy()
            page = null
            wait(0)
            while (FavoritesModel.rowCount > 0)
                FavoritesModel.deleteItem(0)
        }

        function createPage() {
            page = pageComponent.createObject(root)
            verify(page)
            waitForRendering(page)
        }

        function test_compareNeedsTwoFavorites() {
            addFavorites(1)
            createPage()
            var button = H.child(test, page, "compareButton")
            verify(!button.enabled)
            addFavorites(1)
            verify(button.enabled)
            compare(button.text, "Compare")
        }

        function test_selectionByClicks() {
            addFavorites(5)
            createPage()
            clickRow(2)
            compare(list().currentIndex, 2)
            var selector = H.child(test, page, "detailsSelector")
            compare(selector.selectedPage, 1)

            mouseClick(H.child(test, page, "compareButton"))
            compare(H.child(test, page, "compareButton").text, "Done")
            verify(H.child(test, rowItem(0), "favCheck").visible)
            compare(list().currentIndex, -1)
            verify(!H.child(test, page, "removeButton").visible)
            // The comparison follows the empty page and one details page a kind.
            compare(selector.selectedPage, Kinds.list.length + 1)
            tryVerify(function () { return H.child(test, page, "compareHint").visible }, 5000)

            // One chosen is not yet a comparison.
            clickRow(3)
            verify(checked(3))
            verify(!compareView().visible)
            clickRow(0)
            verify(compareView().visible)
            compare(columnTitles(), ["Favorite 0", "Favorite 3"])

            // A favorite keeps its colour while others are ticked and unticked.
            var colorOf3 = compareView().columnColor(1)
            var colorOf0 = compareView().columnColor(0)
            verify(colorOf3 !== colorOf0)

            // Up to four; a fifth click is refused, and says so.
            Utils.messagePopup = notice
            clickRow(1)
            clickRow(4)
            compare(columnTitles(), ["Favorite 0", "Favorite 1", "Favorite 3", "Favorite 4"])
            compare(compareView().columnColor(2), colorOf3)
            verify(!H.child(test, rowItem(2), "favCheck").enabled)
            clickRow(2)
            verify(!checked(2))
            compare(columnTitles().length, 4)
            tryVerify(function () { return notice.visible })
            compare(findChild(notice, "messagePopupText").text, "Compare up to four")
            notice.close()
            Utils.messagePopup = null
            clickRow(0)
            compare(columnTitles(), ["Favorite 1", "Favorite 3", "Favorite 4"])
            compare(compareView().columnColor(1), colorOf3)
            clickRow(0)
            compare(compareView().columnColor(0), colorOf0)
            compare(compareView().columnColor(2), colorOf3)
            var chart = H.child(test, compareView(), "compareChart")
            compare(chart.curves.length, 4)
            compare(chart.curves[0].length, 31) // 30 years and the start
            compare(chart.curves[1].length, 6)

            // Unchecking below two closes the comparison again.
            clickRow(4)
            clickRow(1)
            compare(columnTitles(), ["Favorite 0", "Favorite 3"])
            clickRow(0)
            verify(!checked(0))
            verify(!compareView().visible)
            verify(H.child(test, page, "compareHint").visible)

            // Done returns to the list as it was: the same row current, its details shown.
            mouseClick(H.child(test, page, "compareButton"))
            verify(!H.child(test, rowItem(0), "favCheck").visible)
            compare(list().currentIndex, 2)
            compare(selector.selectedPage, 1)
            verify(H.child(test, page, "removeButton").visible)
            // A row's click selects it again.
            clickRow(1)
            compare(list().currentIndex, 1)
            compare(selector.selectedPage, 2)
        }

        function test_tableOfMortgageAndLoan() {
            addFavorites(2)
            createPage()
            mouseClick(H.child(test, page, "compareButton"))
            clickRow(0)
            clickRow(1)
            var view = compareView()
            tryVerify(function () { return view.visible })
            // The loan's PMI rows show a dash; the lowest payment is in the accent colour.
            var paymentRow = H.child(test, view, "row_payment")
            var withoutPmiRow = H.child(test, view, "row_paymentWithoutPmi")
            var texts = []
            var colours = []
            function collect(item) {
                if (item.objectName === "cell") {
                    texts.push(item.text)
                    colours.push(item.color)
                }
                for (var k = 0; k < item.children.length; ++k)
                    collect(item.children[k])
            }
            collect(withoutPmiRow)
            compare(texts[1], "\u2014")
            texts = []
            colours = []
            collect(paymentRow)
            compare(texts, [Tools.toLocaleCurrencyString("en-US", houseCalc.paymentPerMonth),
                            Tools.toLocaleCurrencyString("en-US", carCalc.monthlyPaymentWithPmi)])
            verify(Qt.colorEqual(colours[1], Consts.colorAccent))
            verify(Qt.colorEqual(colours[0], "black"))
            // Not by colour alone: a mark stands beside the lowest figure, within its
            // cell and clear of the figure, and the legend says what it means.
            var cells = []
            function collectCells(item) {
                if (item.objectName === "cell")
                    cells.push(item)
                for (var k = 0; k < item.children.length; ++k)
                    collectCells(item.children[k])
            }
            collectCells(paymentRow)
            var marks = cells.map(function(cell) { return findChild(cell, "lowestMark").visible })
            compare(marks, [false, true])
            var mark = findChild(cells[1], "lowestMark")
            verify(mark.x >= 0, "the mark within its cell: " + mark.x)
            verify(mark.x + mark.width <= (cells[1].width - cells[1].contentWidth) / 2, "the mark clear of the figure")
            verify(!cells[1].truncated)
            var legend = H.child(test, view, "lowestLegend")
            verify(legend.visible)
            compare(legend.text, mark.text + " lowest")
            // A screen reader reads the row whole, the lowest named as such.
            var rowNode = accessibility.tree(paymentRow)[0]
            compare(rowNode.role, "Row")
            var names = view.favorites.map(function(f) { return f.title })
            compare(rowNode.name, paymentRow.row.title + ": " + names[0] + " " + texts[0] + ", " + names[1] + " "
                                  + texts[1] + " (lowest)")
            compare(accessibility.tree(paymentRow).length, 1, "no loose cells")
            // No favorite makes extra payments: no rows for them.
            compare(findChild(view, "row_extras"), null)
        }

        function test_extraPaymentsRow() {
            houseCalc.extraMonthly = 250
            tryVerify(function () { return houseCalc.interestSaved > 0 }, 5000)
            addFavorites(2)
            houseCalc.extraMonthly = 0
            createPage()
            mouseClick(H.child(test, page, "compareButton"))
            clickRow(0)
            clickRow(1)
            var view = compareView()
            tryVerify(function () { return view.visible })
            var texts = []
            function collect(item) {
                if (item.objectName === "cell")
                    texts.push(item.text)
                for (var k = 0; k < item.children.length; ++k)
                    collect(item.children[k])
            }
            collect(H.child(test, view, "row_extras"))
            compare(texts, ["$250/mo", "\u2014"])
            texts = []
            collect(H.child(test, view, "row_interestSaved"))
            compare(texts[1], "\u2014")
            verify(texts[0].indexOf("$") === 0)
        }

        // Four costly favorites with every extra at 1024 x 600: every figure and text
        // of the table shows whole, and the legend stays within the view.
        function test_fourColumnsShowWholeFigures() {
            bigCalc.extraMonthly = 150
            bigCalc.extraYearly = 2000
            bigCalc.extraOnceDate = new Date(2031, 5, 15)
            bigCalc.extraOnce = 10000
            tryVerify(function () { return bigCalc.interestSaved > 0 }, 5000)
            for (var i = 0; i < 4; ++i)
                FavoritesModel.addCalc("Lakeside house with a long title number " + i,
                                       Consts.favIconPath + "home.png", bigCalc)
            bigCalc.extraMonthly = 0
            bigCalc.extraYearly = 0
            bigCalc.extraOnce = 0
            createPage()
            mouseClick(H.child(test, page, "compareButton"))
            for (i = 0; i < 4; ++i)
                clickRow(i)
            var view = compareView()
            tryVerify(function () { return view.visible })
            waitForRendering(view)
            var cells = []
            function collect(item) {
                if (item.objectName === "cell")
                    cells.push(item)
                for (var k = 0; k < item.children.length; ++k)
                    collect(item.children[k])
            }
            collect(view)
            verify(cells.length >= 4 * 12, cells.length)
            var sawMillions = false
            for (i = 0; i < cells.length; ++i) {
                var cell = cells[i]
                sawMillions = sawMillions || /^\$1,\d{3},\d{3}\.\d{2}$/.test(cell.text)
                verify(!cell.truncated, cell.text)
                verify(cell.contentWidth <= cell.width + 0.5, cell.text + ": " + cell.contentWidth + " > " + cell.width)
                var row = cell.parent.parent
                verify(cell.contentHeight <= row.height + 0.5, cell.text + " within its row")
            }
            verify(sawMillions, "the totals run to millions")
            var titles = []
            collectNamed(view, "columnTitle", titles)
            compare(titles.length, 4)
            for (i = 0; i < titles.length; ++i)
                verify(!titles[i].truncated && titles[i].contentWidth <= titles[i].width + 0.5, titles[i].text)
            var legend = H.child(test, view, "legend")
            var entries = []
            for (i = 0; i < legend.children.length; ++i) {
                if (legend.children[i].objectName === "legendEntry")
                    entries.push(legend.children[i])
            }
            compare(entries.length, 4)
            for (i = 0; i < entries.length; ++i)
                verify(entries[i].x + entries[i].width <= legend.width + 0.5, "legend entry " + i)
        }

        function test_leavingThePageLeavesTheSelection() {
            addFavorites(3)
            createPage()
            mouseClick(H.child(test, page, "compareButton"))
            clickRow(0)
            clickRow(1)
            page.visible = false
            page.visible = true
            compare(H.child(test, page, "compareButton").text, "Compare")
            verify(!H.child(test, rowItem(0), "favCheck").visible)
            compare(H.child(test, page, "detailsSelector").selectedPage, 1)
            compare(list().currentIndex, 0)
        }
    }
}
