// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtTest 1.1
import Qt.labs.settings 1.0 as Labs
import Ondrix 1.0
import "qrc:/qml"
import "qrc:/qml/common/Constants.js" as Consts
import "../common/TestHelpers.js" as H

Item {
    id: root

    width: 1024
    height: 600

    // Calculations to save, with inputs unlike the calculator's defaults.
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
        mode: BaseCalc.Annual
        startDate: new Date(2021, 2, 1)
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

    Component {
        id: addPopupComponent

        AddToFavPopup {}
    }

    Component {
        id: storeComponent

        Labs.Settings {
            category: "Favorites"
        }
    }

    SignalSpy {
        id: switchSpy
        signalName: "switchToCalc"
    }

    SignalSpy {
        id: acceptedSpy
        signalName: "accepted"
    }

    SignalSpy {
        id: hitSpy
        target: GAnalytics
        signalName: "busyChanged"
    }

    TestCase {
        id: testCase

        property var page: null
        property var addPopup: null

        function createPage() {
            page = pageComponent.createObject(root)
            verify(page !== null, "FavoritesPage created")
            waitForRendering(page)
            return page
        }

        // A popup destroyed while open would leave the rest of the window disabled.
        function closePopups() {
            var popups = [addPopup]
            if (page)
                popups.push(findChild(page, "changePopup"), findChild(page, "removeBox"))
            for (var i = 0; i < popups.length; ++i) {
                if (popups[i] && popups[i].visible)
                    popups[i].close()
            }
        }

        function destroyPage() {
            if (page) {
                page.destroy()
                page = null
                wait(0)
            }
        }

        function store() {
            return createTemporaryObject(storeComponent, root)
        }

        // The delegate of row `index` of a list view.
        function row(list, index) {
            var items = list.contentItem.children
            for (var i = 0; i < items.length; ++i) {
                if (items[i].index === index && items[i].view === list)
                    return items[i]
            }
            return null
        }

        // The change panel, opened on the favorite in row `index` as a double click opens it.
        function openChangePanel(index) {
            var list = H.child(testCase, page, "favList")
            list.positionViewAtIndex(index, ListView.Contain)
            wait(0)
            mouseDoubleClickSequence(row(list, index))
            var panel = H.child(testCase, page, "changePopup")
            tryCompare(panel, "visible", true)
            return panel
        }

        function clickRow(list, index) {
            list.positionViewAtIndex(index, ListView.Contain)
            wait(0)
            var item = row(list, index)
            verify(item !== null, "row " + index)
            mouseClick(item)
        }

        function hitFields(body) {
            var fields = {}
            var pairs = body.split("&")
            for (var i = 0; i < pairs.length; ++i) {
                var eq = pairs[i].indexOf("=")
                fields[decodeURIComponent(pairs[i].slice(0, eq))] = decodeURIComponent(pairs[i].slice(eq + 1))
            }
            return fields
        }

        // Every user action that reports to the analytics client posts its hit at once:
        // an event (category, action, no label) or a screen view.
        function expectHit(action, expected) {
            tryCompare(GAnalytics, "isBusy", false, 10000)
            var before = hitSpy.count
            var received = analytics.hits().length
            action()
            var what = JSON.stringify(expected)
            verify(hitSpy.count > before, "hit posted for " + what)
            tryVerify(function() { return analytics.hits().length > received }, 10000, "hit received for " + what)
            var hits = analytics.hits().slice(received).map(hitFields)
            var match = hits.filter(function(hit) {
                if (expected.screen !== undefined)
                    return hit.t === "appview" && hit.cd === expected.screen
                return hit.t === "event" && hit.ec === expected.category && hit.ea === expected.action
                        && hit.el === undefined
            })
            compare(match.length, 1, what + " among " + JSON.stringify(hits))
        }

        function addFavorite(title, icon, calc) {
            return FavoritesModel.addCalc(title, Consts.favIconPath + icon, calc)
        }

        function waitForCalcs() {
            tryVerify(function() { return houseCalc.paymentPerMonthWithoutPmi > 0 && carCalc.monthlyPaymentWithPmi > 0 }, 5000)
        }

        name: "FavoritesPage"
        when: windowShown

        function init() {
            while (FavoritesModel.rowCount > 0)
                FavoritesModel.deleteItem(0)
            switchSpy.clear()
            acceptedSpy.clear()
            waitForCalcs()
        }

        function cleanup() {
            closePopups()
            addPopup = null
            destroyPage()
            Consts.settings.currencyLocale = "en-US"
        }

        function test_emptyState() {
            createPage()
            var empty = H.child(testCase, page, "emptyState")
            verify(empty.visible)
            verify(H.shows(empty, "Favorites list is empty"))
            verify(!H.child(testCase, page, "favList").visible)
            verify(!H.child(testCase, page, "removeButton").visible)
            compare(H.child(testCase, page, "detailsSelector").selectedPage, 0)
            // Details of a kind are built when a favorite of that kind is first shown.
            compare(findChild(page, "mortgageDetails"), null)
            compare(findChild(page, "loanDetails"), null)

            switchSpy.target = page
            expectHit(function() { mouseClick(H.child(testCase, page, "switchToCalcButton")) },
                      { category: "FavPage", action: "Switch to calc" })
            compare(switchSpy.count, 1)
        }

        function test_pageViewWhenShown() {
            tryCompare(GAnalytics, "isBusy", false, 10000)
            var received = analytics.hits().length
            createPage()
            tryVerify(function() {
                return analytics.hits().slice(received).map(hitFields).some(function(hit) {
                    return hit.t === "appview" && hit.cd === "Favorites"
                })
            }, 3000, "screen view posted")
        }

        function test_addChangeRemoveEndToEnd() {
            createPage()
            var popup = createTemporaryObject(addPopupComponent, root, { calc: houseCalc })
            addPopup = popup
            acceptedSpy.target = popup

            // Add: pick "Car", then give it a title of its own.
            expectHit(function() { popup.popup() }, { screen: "Favorites (add)" })
            H.waitForPanel(testCase, popup, H.child(testCase, popup, "addButton"))
            var titleEdit = H.child(testCase, popup, "titleEdit")
            compare(titleEdit.text, "Home")
            clickRow(H.child(testCase, popup, "categoryList"), 2)
            compare(titleEdit.text, "Car")
            compare(popup.selectedIcon, Consts.favIconPath + "car.png")
            keyClick(Qt.Key_A, Qt.ControlModifier)
            H.typeText(testCase, "Dream house")
            compare(popup.selectedCategory, "Dream house")
            compare(popup.selectedIcon, Consts.favIconPath + "car.png")
            expectHit(function() { mouseClick(H.child(testCase, popup, "addButton")) },
                      { category: "Favorites", action: "New favorite added" })
            compare(acceptedSpy.count, 1)
            compare(acceptedSpy.signalArguments[0][0], 0)
            page.currentFavIndex = acceptedSpy.signalArguments[0][0]
            tryCompare(popup, "visible", false)

            var favStore = store()
            compare(Number(favStore.value("size")), 1)
            compare(favStore.value("1/title"), "Dream house")
            compare(favStore.value("1/icon"), Consts.favIconPath + "car.png")
            compare(favStore.value("1/type"), "mortgage")
            compare(Number(favStore.value("1/price")), 300000)

            // The page shows it, recalculated from the stored inputs by its own calculation.
            var list = H.child(testCase, page, "favList")
            tryCompare(list, "visible", true)
            verify(!H.child(testCase, page, "emptyState").visible)
            compare(list.currentIndex, 0)
            var first = row(list, 0)
            verify(H.shows(first, "Dream house"), H.visibleTexts(first))
            var description = findChild(first, "favDescription").text
            verify(description.indexOf("$300,000.00") >= 0, description)
            verify(description.indexOf("30 years") >= 0, description)
            verify(description.indexOf(Tools.toLocaleCurrencyString("en-US", houseCalc.paymentPerMonthWithoutPmi) + "/mo") >= 0,
                   description)
            compare(H.child(testCase, page, "detailsSelector").selectedPage, 1)
            compare(H.child(testCase, page, "mortgageHeader").text, "Dream house (mortgage)")
            var ownCalc = H.child(testCase, page, "favMortgageCalc")
            verify(ownCalc !== houseCalc)
            compare(ownCalc.price, 300000)
            tryCompare(ownCalc, "paymentPerMonthWithoutPmi", houseCalc.paymentPerMonthWithoutPmi, 3000)
            verify(H.child(testCase, page, "removeButton").visible)

            // Change: a double click opens the panel with the favorite's own title. The
            // panel and the removal question are built when first asked for.
            compare(findChild(page, "changePopup"), null)
            compare(findChild(page, "removeBox"), null)
            expectHit(function() { mouseDoubleClickSequence(first) }, { category: "FavPage", action: "Edit favorite" })
            var changePopup = H.child(testCase, page, "changePopup")
            tryVerify(function() {
                return analytics.hits().map(hitFields).some(function(hit) { return hit.cd === "Favorites (change)" })
            }, 10000, "change panel view")
            tryCompare(changePopup, "visible", true)
            H.waitForPanel(testCase, changePopup, H.child(testCase, changePopup, "changeButton"))
            var changeTitle = H.child(testCase, changePopup, "titleEdit")
            compare(changeTitle.text, "Dream house")
            compare(H.child(testCase, changePopup, "categoryList").currentIndex, 2)
            compare(changePopup.selectedIcon, Consts.favIconPath + "car.png")
            clickRow(H.child(testCase, changePopup, "categoryList"), 4)
            compare(changeTitle.text, "Dream house", "a title of the user's own stays")
            mouseClick(changeTitle)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            H.typeText(testCase, "Beach house")
            // Return does nothing in this panel.
            keyClick(Qt.Key_Return)
            verify(changePopup.visible)
            expectHit(function() { mouseClick(H.child(testCase, changePopup, "changeButton")) },
                      { category: "ChangeFav", action: "Change favorite" })
            tryCompare(changePopup, "visible", false)
            compare(FavoritesModel.rowCount, 1)
            compare(FavoritesModel.getItem(0).title, "Beach house")
            compare(favStore.value("1/title"), "Beach house")
            compare(favStore.value("1/icon"), Consts.favIconPath + "edu.png")
            compare(favStore.value("1/type"), "mortgage")
            tryVerify(function() { return H.shows(row(list, 0), "Beach house") })

            // A page created afresh lists the same favorite.
            destroyPage()
            createPage()
            list = H.child(testCase, page, "favList")
            tryCompare(list, "count", 1)
            verify(H.shows(row(list, 0), "Beach house"))
            compare(H.child(testCase, page, "mortgageHeader").text, "Beach house (mortgage)")

            // Remove: Return answers "cancel", the Remove button removes.
            mouseClick(H.child(testCase, page, "removeButton"))
            var box = H.child(testCase, page, "removeBox")
            tryCompare(box, "visible", true)
            keyClick(Qt.Key_Return)
            tryCompare(box, "visible", false)
            compare(FavoritesModel.rowCount, 1)
            mouseClick(H.child(testCase, page, "removeButton"))
            tryCompare(box, "visible", true)
            expectHit(function() { mouseClick(H.child(testCase, box, "messageBoxButton_remove")) },
                      { category: "FavPage", action: "Delete favorite" })
            compare(FavoritesModel.rowCount, 0)
            compare(Number(favStore.value("size")), 0)
            tryCompare(box, "visible", false)
            verify(H.child(testCase, page, "emptyState").visible)
            verify(!H.child(testCase, page, "removeButton").visible)
            tryCompare(H.child(testCase, page, "detailsSelector"), "selectedPage", 0)
        }

        // As the program builds it, a little at a time while the splash plays: the first
        // favorite's details are shown once it is done.
        function test_builtAsynchronouslyShowsTheFirstFavorite() {
            addFavorite("Cottage", "home.png", houseCalc)
            var loader = createTemporaryQmlObject("import QtQuick 2.2; Loader { asynchronous: true }", root)
            loader.sourceComponent = pageComponent
            tryCompare(loader, "status", Loader.Ready)
            var built = loader.item
            tryCompare(H.child(testCase, built, "detailsSelector"), "selectedPage", 1)
            compare(H.child(testCase, built, "mortgageHeader").text, "Cottage (mortgage)")
            verify(H.child(testCase, built, "mortgageDetails").visible)
            verify(H.child(testCase, built, "favExport").visible)
        }

        function test_selectionShowsTheRightDetails() {
            addFavorite("Cottage", "home.png", houseCalc)
            addFavorite("Sports car", "car.png", carCalc)
            addFavorite("Flat", "misc.png", houseCalc)
            createPage()
            var list = H.child(testCase, page, "favList")
            var selector = H.child(testCase, page, "detailsSelector")
            compare(list.currentIndex, 0)
            compare(selector.selectedPage, 1)
            compare(H.child(testCase, page, "mortgageHeader").text, "Cottage (mortgage)")
            compare(H.child(testCase, page, "mortgageDetails").calc, H.child(testCase, page, "favMortgageCalc"))
            compare(findChild(page, "loanDetails"), null)

            page.currentFavIndex = 1
            compare(list.currentIndex, 1)
            compare(selector.selectedPage, 2)
            compare(H.child(testCase, page, "loanHeader").text, "Sports car (loan)")
            compare(H.child(testCase, page, "loanDetails").calc, H.child(testCase, page, "favLoanCalc"))
            var loan = H.child(testCase, page, "favLoanCalc")
            compare(loan.principal, 20000)
            compare(loan.mode, BaseCalc.Annual)
            compare(loan.term, 5)
            tryCompare(loan, "monthlyPaymentWithPmi", carCalc.monthlyPaymentWithPmi, 3000)

            // A click selects too, and asking for the earlier row again still selects it.
            clickRow(list, 2)
            compare(list.currentIndex, 2)
            compare(H.child(testCase, page, "mortgageHeader").text, "Flat (mortgage)")
            compare(selector.selectedPage, 1)
            compare(page.currentFavIndex, 2)
            page.currentFavIndex = 1
            compare(list.currentIndex, 1)
            compare(selector.selectedPage, 2)

            // The list's descriptions follow the currency setting.
            var loanRow = row(list, 1)
            var description = findChild(loanRow, "favDescription")
            verify(description.text.indexOf("$20,000.00") >= 0, description.text)
            verify(description.text.indexOf("5 years") >= 0, description.text)
            Consts.settings.currencyLocale = "fr"
            tryVerify(function() { return description.text.indexOf("€") >= 0 }, 2000, description.text)
            verify(description.text.indexOf("$") < 0, description.text)
        }

        // The details show the selected favorite from the top, under its stored title.
        function test_detailsFollowTheSelectedFavorite() {
            addFavorite("Cottage", "home.png", houseCalc)
            addFavorite("Flat", "misc.png", houseCalc)
            createPage()
            var flick = H.child(testCase, H.child(testCase, page, "mortgageDetails"), "flickable")
            tryVerify(function() { return flick.contentHeight > flick.height + 300 }, 5000)
            flick.contentY = 300
            page.currentFavIndex = 1
            compare(H.child(testCase, page, "mortgageHeader").text, "Flat (mortgage)")
            compare(flick.contentY, 0)

            FavoritesModel.changeItem(1, "Town flat", Consts.favIconPath + "misc.png")
            compare(H.child(testCase, page, "mortgageHeader").text, "Town flat (mortgage)")
            FavoritesModel.changeItem(0, "Old cottage", Consts.favIconPath + "home.png")
            compare(H.child(testCase, page, "mortgageHeader").text, "Town flat (mortgage)",
                    "renaming another favorite leaves the heading alone")
        }

        function test_removalFollowsTheListView() {
            addFavorite("Cottage", "home.png", houseCalc)
            addFavorite("Sports car", "car.png", carCalc)
            createPage()
            var list = H.child(testCase, page, "favList")
            var selector = H.child(testCase, page, "detailsSelector")
            clickRow(list, 1)
            compare(selector.selectedPage, 2)

            mouseClick(H.child(testCase, page, "removeButton"))
            var box = H.child(testCase, page, "removeBox")
            tryCompare(box, "visible", true)
            keyClick(Qt.Key_Escape)
            tryCompare(box, "visible", false)
            compare(FavoritesModel.rowCount, 2)

            mouseClick(H.child(testCase, page, "removeButton"))
            tryCompare(box, "visible", true)
            mouseClick(H.child(testCase, box, "messageBoxButton_remove"))
            compare(FavoritesModel.rowCount, 1)
            tryCompare(list, "currentIndex", 0)
            compare(selector.selectedPage, 1)
            compare(H.child(testCase, page, "mortgageHeader").text, "Cottage (mortgage)")
            tryCompare(box, "visible", false)

            mouseClick(H.child(testCase, page, "removeButton"))
            tryCompare(box, "visible", true)
            mouseClick(H.child(testCase, box, "messageBoxButton_remove"))
            compare(FavoritesModel.rowCount, 0)
            tryCompare(selector, "selectedPage", 0)
            verify(!H.child(testCase, page, "removeButton").visible)
            tryCompare(box, "visible", false)
        }

        function test_changePanelKeepsAnIconNoCategoryOffers() {
            addFavorite("Briefcase", "case.png", carCalc)
            createPage()
            var changePopup = openChangePanel(0)
            compare(H.child(testCase, changePopup, "titleEdit").text, "Briefcase")
            compare(changePopup.selectedIcon, Consts.favIconPath + "case.png")
            keyClick(Qt.Key_Escape)
            tryCompare(changePopup, "visible", false)
            compare(FavoritesModel.getItem(0).icon, Consts.favIconPath + "case.png")
        }

        // Each opening shows and stores the icon of the favorite being changed, even when
        // its category row is the one already current.
        function test_changePanelTwiceInARow() {
            addFavorite("Briefcase", "case.png", carCalc)
            addFavorite("Cottage", "home.png", houseCalc)
            createPage()
            var changePopup, list, titleEdit
            function open(index) {
                changePopup = openChangePanel(index)
                list = H.child(testCase, changePopup, "categoryList")
                titleEdit = H.child(testCase, changePopup, "titleEdit")
                H.waitForPanel(testCase, changePopup, H.child(testCase, changePopup, "changeButton"))
            }
            function change() {
                mouseClick(H.child(testCase, changePopup, "changeButton"))
                tryCompare(changePopup, "visible", false)
            }

            open(0)
            keyClick(Qt.Key_Escape)
            tryCompare(changePopup, "visible", false)
            open(1)
            compare(list.currentIndex, 0)
            compare(changePopup.selectedIcon, Consts.favIconPath + "home.png")
            change()
            compare(FavoritesModel.getItem(1).icon, Consts.favIconPath + "home.png")
            compare(FavoritesModel.getItem(1).title, "Cottage")

            // Only an empty title or one still equal to the category's name follows the icon.
            open(1)
            clickRow(list, 2)
            compare(titleEdit.text, "Cottage")
            compare(changePopup.selectedIcon, Consts.favIconPath + "car.png")
            mouseClick(titleEdit)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Backspace)
            clickRow(list, 5)
            compare(titleEdit.text, "Motorcycle")
            clickRow(list, 1)
            compare(titleEdit.text, "Airplane")
            change()
            compare(FavoritesModel.getItem(1).icon, Consts.favIconPath + "airplane.png")
            compare(FavoritesModel.getItem(1).title, "Airplane")
        }
    }
}
