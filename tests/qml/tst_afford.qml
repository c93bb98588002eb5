// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtTest 1.1
import Qt.labs.settings 1.0 as Labs
import Ondrix 1.0
import "qrc:/qml"
import "qrc:/qml/controls"
import "qrc:/qml/common/Kinds.js" as Kinds
import "qrc:/qml/common/Utils.js" as Utils
import "../common/TestHelpers.js" as H

Item {
    id: root

    width: 1024
    height: 600

    Component {
        id: pageComponent

        CalcPage {
            x: 20
            y: 20
            width: 984
            height: 560
        }
    }

    Component {
        id: favoritesComponent

        FavoritesPage {
            x: 20
            y: 20
            width: 984
            height: 560
        }
    }

    Component {
        id: compareComponent

        CompareView {
            width: 700
            height: 500
        }
    }

    AffordabilityCalc {
        id: budgetCalc
        annualIncome: 120000
        monthlyDebts: 300
        downPayment: 60000
        rate: 0.065
        tax: 0.012
        insurance: 1500
        pmi: 0.005
    }

    MortgageCalc {
        id: houseCalc
        price: 300000
        downPayment: 60000
        rate: 0.06
        term: 30
        tax: 0.01
        insurance: 1200
        startDate: new Date(2026, 0, 1)
    }

    Component {
        id: storeComponent

        Labs.Settings {}
    }

    MessagePopup {
        id: notice
    }

    SignalSpy {
        id: priceSpy
        signalName: "maxPriceChanged"
    }

    TestCase {
        id: testCase

        property var page: null

        name: "AffordTab"
        when: windowShown

        function store(group) {
            return createTemporaryObject(storeComponent, root, { category: group })
        }

        // Both forms start from their defaults.
        function resetStore() {
            var mortgage = store("mortgageForm")
            var defaults = { price: 250000, downpmt: 20, rate: 4.5, term: 30, taxes: 3000,
                             insurance: 1500, pmi: 0.52, hoa: 0, selectedMode: BaseCalc.Monthly }
            for (var key in defaults)
                mortgage.setValue(key, defaults[key])
            var afford = store("affordForm")
            var affordDefaults = { income: 90000, debts: 400, cash: 50000, rate: 4.5, term: 30, tax: 1.2,
                                   insurance: 1500, hoa: 0, pmi: 0.52, front: 28, back: 36 }
            for (key in affordDefaults)
                afford.setValue(key, affordDefaults[key])
        }

        function child(name) {
            return H.child(testCase, page, name)
        }

        function showAffordTab() {
            page = createTemporaryObject(pageComponent, root)
            waitForRendering(page)
            var tabs = child("pageControl")
            var index = Kinds.indexOf("affordability")
            mouseClick(tabs, tabs.width / (2 * tabs.pages.length) * (2 * index + 1), 30)
            compare(tabs.selectedPage, index)
            var first = child("incomeField")
            tryVerify(function() { return first.visible }, 10000, "afford form shown")
            compare(child("detailsSelector").selectedPage, index)
        }

        function init() {
            Utils.messagePopup = notice
            resetStore()
        }

        function cleanup() {
            Utils.messagePopup = null
            notice.close()
        }

        function test_usePriceFillsTheMortgage_data() {
            return [
                // income, debts, cash, hoa: the default limits, rate and costs.
                { tag: "with PMI", income: 90000, debts: 400, cash: 20000, hoa: 0, pmi: true },
                { tag: "no PMI, back limit", income: 120000, debts: 1500, cash: 150000, hoa: 0, pmi: false },
                { tag: "HOA", income: 150000, debts: 0, cash: 60000, hoa: 300, pmi: true }
            ]
        }

        function test_usePriceFillsTheMortgage(data) {
            showAffordTab()
            var afford = child("affordCalc")
            // The first recalculation of the stored inputs, then the one of these.
            tryCompare(afford, "status", "ok")
            priceSpy.target = afford
            priceSpy.clear()
            child("incomeField").value = data.income
            child("debtsField").value = data.debts
            child("cashField").value = data.cash
            child("affordHoaField").value = data.hoa
            priceSpy.wait(5000)
            compare(afford.status, "ok")
            verify(afford.maxPrice > 0 && afford.maxLoan > 0)
            compare(afford.pmiPart > 0, data.pmi)
            var price = Math.floor(afford.maxPrice)
            var details = child("affordDetails")
            var shown = Tools.toLocaleCurrencyString("en-US", price, false)
            tryVerify(function() { return H.shows(details, shown) }, 5000, shown + " among " + H.visibleTexts(details).join(" | "))

            var mortgage = child("mortgageCalc")
            mouseClick(findChild(details, "usePriceButton"))
            compare(child("pageControl").selectedPage, Kinds.indexOf("mortgage"))
            compare(child("priceField").value, price)
            tryVerify(function() { return mortgage.price === price && Math.abs(mortgage.downPayment - data.cash) < 1e-6 },
                      5000, "mortgage inputs")
            compare(mortgage.rate, afford.rate)
            compare(mortgage.term, afford.term)
            fuzzyCompare(mortgage.tax, afford.tax, 1e-12)
            compare(mortgage.insurance, afford.insurance)
            fuzzyCompare(mortgage.pmi, afford.pmi, 1e-12)
            compare(mortgage.hoa, data.hoa)
            // The mortgage's first payment is the payment this page worked out, to a cent
            // (its price is the one shown, rounded down).
            tryVerify(function() { return Math.abs(mortgage.paymentPerMonth - afford.payment) < 0.01 }, 5000,
                      mortgage.paymentPerMonth + " against " + afford.payment)
            compare(mortgage.hasPmi, data.pmi)
        }

        function test_noPriceInWords_data() {
            return [
                { tag: "no income", field: "incomeField", value: 0, words: "Enter your income" },
                { tag: "debts above the limit", field: "debtsField", value: 5000, words: "Your other debts" },
                { tag: "costs above the limit", field: "affordHoaField", value: 3000, words: "HOA alone" }
            ]
        }

        function test_noPriceInWords(data) {
            showAffordTab()
            child(data.field).value = data.value
            var afford = child("affordCalc")
            tryVerify(function() { return afford.status !== "ok" }, 5000)
            compare(afford.maxPrice, 0)
            var details = child("affordDetails")
            var words = child("noPriceText")
            tryVerify(function() { return words.visible })
            verify(words.text.indexOf(data.words) >= 0, words.text)
            var texts = H.visibleTexts(details).join(" | ")
            verify(texts.indexOf("NaN") < 0 && texts.indexOf("Infinity") < 0, texts)
            verify(!findChild(details, "usePriceButton").visible)
            verify(!child("paymentPanel").visible)
        }

        function test_limitsOutsideIncomeAreRefused_data() {
            return [
                { tag: "front over 100", field: "frontRatioField", text: "150", kept: 28 },
                { tag: "back negative", field: "backRatioField", text: "-5", kept: 36 }
            ]
        }

        function test_limitsOutsideIncomeAreRefused(data) {
            showAffordTab()
            // The limits are at the foot of the form, under the fold at this size.
            var scroll = findChild(child("affordRows"), "formFlickable")
            var toBottom = function() { scroll.contentY = Math.max(0, scroll.contentHeight - scroll.height) }
            toBottom()
            var panel = child("limitsPanel")
            mouseClick(panel, panel.width / 2, 20)
            tryCompare(panel, "collapsed", false)
            // The panel opens over 200 ms; the rows move until then.
            wait(500)
            var field = child(data.field)
            tryVerify(function() { toBottom(); return field.visible && field.mapToItem(scroll, 0, field.height).y <= scroll.height },
                      5000, "field in view")
            var editor = findChild(field, "editor")
            H.editText(testCase, editor, data.text)
            compare(field.value, data.kept)
            tryCompare(notice, "visible", true)
            verify(H.visibleTexts(notice).join(" ").indexOf("0% to 100%") >= 0, H.visibleTexts(notice).join(" | "))
            // A limit within 0…100 % is taken.
            notice.close()
            tryCompare(notice, "visible", false)
            if (field.activeFocus || H.focusInside(field))
                child("incomeField").focusValue()
            H.editText(testCase, editor, "40")
            compare(field.value, 40)
            tryCompare(child("affordCalc"), data.field === "frontRatioField" ? "frontRatio" : "backRatio", 0.4)
        }

        function test_limitWordsFollowTheBindingLimit() {
            showAffordTab()
            var afford = child("affordCalc")
            var limit = child("limitText")
            tryCompare(afford, "status", "ok")
            // 90,000 a year with 400 of debts: 2,100 for housing, 2,300 with the debts.
            compare(afford.limitedBy, "front")
            tryVerify(function() { return limit.text === "Limited by housing costs: 28% of income" },
                      5000, limit.text)
            child("debtsField").value = 800
            tryCompare(afford, "limitedBy", "back")
            tryVerify(function() { return limit.text === "Limited by your other debts: 36% of income" },
                      5000, limit.text)
            // The prices by rate: rate - 1 % to rate + 1 %, the current one among them.
            compare(afford.rateSteps.length, 9)
            compare(afford.rateSteps[4].maxPrice, afford.maxPrice)
            // Read out as one list, the rate on the form with the price above.
            var steps = child("rateSteps")
            var current = "At 4.500%: " + Tools.toLocaleCurrencyString("en-US", afford.maxPrice, false)
            tryVerify(function() { return steps.Accessible.description.indexOf(current) >= 0 }, 5000,
                      steps.Accessible.description)
        }
    }

    TestCase {
        id: favTest

        name: "AffordFavorite"
        when: windowShown

        function init() {
            while (FavoritesModel.rowCount > 0)
                FavoritesModel.deleteItem(0)
            tryVerify(function() { return budgetCalc.maxPrice > 0 && houseCalc.paymentPerMonth > 0 }, 5000)
            FavoritesModel.addCalc("Budget", "qrc:/icons/favs/home.png", budgetCalc)
            FavoritesModel.addCalc("House", "qrc:/icons/favs/home.png", houseCalc)
        }

        function cleanup() {
            while (FavoritesModel.rowCount > 0)
                FavoritesModel.deleteItem(0)
        }

        function test_favoriteShowsItsDetails() {
            compare(FavoritesModel.getItem(0).type, "affordability")
            var page = createTemporaryObject(favoritesComponent, root)
            waitForRendering(page)
            var selector = H.child(favTest, page, "detailsSelector")
            tryCompare(selector, "selectedPage", Kinds.indexOf("affordability") + 1)
            compare(H.child(favTest, page, "affordHeader").text, "Budget (affordability)")
            var details = H.child(favTest, page, "affordDetails")
            var shown = Tools.toLocaleCurrencyString("en-US", Math.floor(budgetCalc.maxPrice), false)
            tryVerify(function() { return H.shows(details, shown) }, 5000, shown + " among " + H.visibleTexts(details).join(" | "))
            // Its row in the list names the highest price.
            var rowTexts = H.visibleTexts(H.child(favTest, page, "favoritesList")).join(" | ")
            verify(rowTexts.indexOf(Tools.toLocaleCurrencyString("en-US", budgetCalc.maxPrice)) >= 0, rowTexts)
            verify(rowTexts.indexOf("NaN") < 0, rowTexts)
            // A favorite is not the form: nothing to hand on from here.
            verify(!findChild(details, "usePriceButton").visible)
        }

        function test_exportOffersTheReportOnly() {
            var page = createTemporaryObject(favoritesComponent, root)
            waitForRendering(page)
            var menu = H.child(favTest, H.child(favTest, page, "favExport"), "exportMenu")
            tryVerify(function() { return menu.model.length === 1 }, 5000)
            compare(menu.model[0].text, "Save as PDF…")
            // The house has a schedule to save and copy.
            page.currentFavIndex = 1
            tryVerify(function() { return menu.model.length === 3 }, 5000, "after choosing the house")
        }

        function test_comparisonRows() {
            var view = createTemporaryObject(compareComponent, root,
                                             { favorites: [FavoritesModel.getItem(0), FavoritesModel.getItem(1)] })
            waitForRendering(view)
            var rows = view.__rows
            var byKey = {}
            for (var i = 0; i < rows.length; ++i)
                byKey[rows[i].key] = rows[i]
            verify(byKey.maxPrice !== undefined, "a row for the highest price")
            var columns = H.child(favTest, view, "comparison").columns
            compare(view.cellText(columns[0], byKey.maxPrice),
                    Tools.toLocaleCurrencyString("en-US", Math.floor(budgetCalc.maxPrice), false))
            // Rows that do not apply to a kind show a dash.
            compare(view.cellText(columns[1], byKey.maxPrice), "\u2014")
            compare(view.cellText(columns[0], byKey.totalPaid), "\u2014")
            compare(view.cellText(columns[0], byKey.payoffDate), "\u2014")
            compare(view.cellText(columns[0], byKey.paymentWithoutPmi), "\u2014")

            // Without an affordability favorite the table keeps its rows.
            view.favorites = [FavoritesModel.getItem(1), FavoritesModel.getItem(1)]
            for (i = 0; i < view.__rows.length; ++i)
                verify(view.__rows[i].key !== "maxPrice")
        }
    }
}
