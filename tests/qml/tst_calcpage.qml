// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtTest 1.1
import Qt.labs.settings 1.0 as Labs
import Ondrix 1.0
import "qrc:/qml"
import "qrc:/qml/controls"
import "qrc:/qml/common/Constants.js" as Consts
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
        id: storeComponent

        Labs.Settings {}
    }

    MessagePopup {
        id: notice
    }

    SignalSpy {
        id: switchSpy
        signalName: "switchToFavs"
    }

    SignalSpy {
        id: hitSpy
        target: GAnalytics
        signalName: "busyChanged"
    }

    SignalSpy {
        id: recalcSpy
        signalName: "rowCountChanged"
    }

    TestCase {
        id: testCase

        property var page: null

        function store(group) {
            return createTemporaryObject(storeComponent, root, { category: group })
        }

        // The stored form values every test starts from: the defaults.
        function resetStore() {
            var today = new Date()
            var mortgage = store("mortgageForm")
            var defaults = { price: 250000, downpmt: 20, rate: 4.5, term: 30, taxes: 3000,
                             insurance: 1500, pmi: 0.52, selectedMode: BaseCalc.Monthly }
            for (var key in defaults)
                mortgage.setValue(key, defaults[key])
            mortgage.setValue("selectedDate", today)
            var loan = store("loanForm")
            var loanDefaults = { price: 150000, rate: 4.5, term: 15, selectedMode: BaseCalc.Monthly }
            for (key in loanDefaults)
                loan.setValue(key, loanDefaults[key])
            loan.setValue("selectedDate", today)
        }

        function createPage() {
            page = pageComponent.createObject(root)
            verify(page !== null, "CalcPage created")
            waitForRendering(page)
            return page
        }

        function destroyPage() {
            if (page) {
                // A popup destroyed while open would leave the rest of the window disabled.
                var popup = findChild(page, "addToFavPopup")
                if (popup && popup.visible)
                    popup.close()
                page.destroy()
                page = null
                wait(0)
            }
        }

        function child(name) {
            return H.child(testCase, page, name)
        }

        function typeInto(fieldName, keys) {
            var editor = findChild(child(fieldName), "editor")
            mouseClick(editor)
            for (var i = 0; i < keys.length; ++i)
                keyClick(keys[i])
            keyClick(Qt.Key_Return)
        }

        function selectTab(index) {
            var tabs = child("pageControl")
            mouseClick(tabs, tabs.width * (index + 0.5) / tabs.pages.length, 30)
            compare(tabs.selectedPage, index)
            // The tab's page fades in after the old one fades out; then the live page shows.
            var firstField = child(index === 0 ? "priceField" : "loanField")
            tryVerify(function() { return firstField.visible }, 10000, "tab page shown")
        }

        name: "CalcPage"
        when: windowShown

        function init() {
            Consts.settings.leftHandled = false
            resetStore()
            switchSpy.clear()
            recalcSpy.clear()
        }

        function cleanup() {
            destroyPage()
            Consts.settings.leftHandled = false
        }

        function test_defaults_data() {
            return [
                { tag: "home price", field: "priceField", value: 250000, shown: "$250,000" },
                { tag: "down payment", field: "downPaymentField", value: 20, shown: "20.000%" },
                { tag: "mortgage rate", field: "mortgageRateField", value: 4.5, shown: "4.500%" },
                { tag: "mortgage term", field: "mortgageTermField", value: 30, shown: "30 years" },
                { tag: "taxes", field: "taxesField", value: 3000, shown: "$3,000.00" },
                { tag: "insurance", field: "insuranceField", value: 1500, shown: "$1,500.00" },
                { tag: "pmi", field: "pmiField", value: 0.52, shown: "0.520%" },
                { tag: "loan", field: "loanField", value: 150000, shown: "$150,000" },
                { tag: "loan rate", field: "loanRateField", value: 4.5, shown: "4.500%" },
                { tag: "loan term", field: "loanTermField", value: 15, shown: "15 years" }
            ]
        }

        function test_defaults(data) {
            createPage()
            if (data.field.indexOf("loan") === 0)
                selectTab(1)
            var field = child(data.field)
            compare(field.value, data.value)
            verify(H.shows(field, data.shown), data.shown + " among " + H.visibleTexts(field))
        }

        function test_calculatorsFollowTheFields() {
            createPage()
            var mortgage = child("mortgageCalc")
            var loan = child("loanCalc")
            compare(mortgage.price, 250000)
            compare(mortgage.downPayment, 50000)
            compare(mortgage.rate, 0.045)
            compare(mortgage.term, 30)
            fuzzyCompare(mortgage.tax, 0.012, 1e-12)
            compare(mortgage.insurance, 1500)
            fuzzyCompare(mortgage.pmi, 0.0052, 1e-12)
            compare(mortgage.mode, BaseCalc.Monthly)
            compare(loan.principal, 150000)
            compare(loan.rate, 0.045)
            compare(loan.term, 15)
            compare(loan.mode, BaseCalc.Monthly)
            // The first recalculation fills the schedule: 12 rows a year.
            tryCompare(mortgage.monthlyModel, "rowCount", 360, 5000)
            tryCompare(loan.monthlyModel, "rowCount", 180, 5000)
        }

        function test_priceKeepsPercentagesAndTaxAmount() {
            createPage()
            var mortgage = child("mortgageCalc")
            var downPayment = child("downPaymentField")
            var taxes = child("taxesField")
            verify(downPayment.title.indexOf("$50,000") >= 0, downPayment.title)
            verify(taxes.title.indexOf("1.200%") >= 0, taxes.title)

            typeInto("priceField", "300000")
            compare(child("priceField").value, 300000)
            compare(downPayment.value, 20)
            compare(taxes.value, 3000)
            verify(downPayment.title.indexOf("$60,000") >= 0, downPayment.title)
            verify(taxes.title.indexOf("1.000%") >= 0, taxes.title)
            compare(mortgage.price, 300000)
            compare(mortgage.downPayment, 60000)
            fuzzyCompare(mortgage.tax, 0.01, 1e-12)
            verify(H.shows(child("priceField"), "$300,000"))

            // Plus on the price moves the amount, never the percentage.
            mouseClick(findChild(child("priceField"), "plusButton"))
            compare(child("priceField").value, 305000)
            compare(downPayment.value, 20)
            compare(mortgage.downPayment, 61000)
            verify(downPayment.title.indexOf("$61,000") >= 0, downPayment.title)
        }

        function test_downPaymentStepsByHalf() {
            createPage()
            var field = child("downPaymentField")
            var mortgage = child("mortgageCalc")
            mouseClick(findChild(field, "plusButton"))
            compare(field.value, 20.5)
            verify(H.shows(field, "20.500%"), H.visibleTexts(field))
            compare(mortgage.downPayment, 51250)
            mouseClick(findChild(field, "minusButton"))
            mouseClick(findChild(field, "minusButton"))
            compare(field.value, 19.5)
            verify(H.shows(field, "19.500%"), H.visibleTexts(field))

            // Typed input takes what the buttons produce, and down to the shown thousandths.
            typeInto("downPaymentField", "20.5")
            compare(field.value, 20.5)
            verify(H.shows(field, "20.500%"), H.visibleTexts(field))
            compare(mortgage.downPayment, 51250)
            typeInto("downPaymentField", "7.1255")
            compare(field.value, 7.125)
            verify(H.shows(field, "7.125%"), H.visibleTexts(field))
        }

        function test_buttonsStopAtBounds_data() {
            return [
                { tag: "rate at maximum", field: "mortgageRateField", stored: 50, button: "plusButton", expected: 50 },
                { tag: "rate at minimum", field: "mortgageRateField", stored: 0.125, button: "minusButton", expected: 0.125 },
                { tag: "down payment at zero", field: "downPaymentField", stored: 0, button: "minusButton", expected: 0 },
                { tag: "pmi near maximum", field: "pmiField", stored: 9.995, button: "plusButton", expected: 10 },
                { tag: "term at minimum", field: "mortgageTermField", stored: 1, button: "minusButton", expected: 1 }
            ]
        }

        function test_buttonsStopAtBounds(data) {
            createPage()
            var field = child(data.field)
            field.value = data.stored
            mouseClick(findChild(field, data.button))
            compare(field.value, data.expected)
        }

        function test_storedValuesAreClamped_data() {
            return [
                { tag: "rate 60", group: "mortgageForm", key: "rate", stored: "60",
                  field: "mortgageRateField", value: 50, calc: "mortgageCalc", prop: "rate", calcValue: 0.5 },
                { tag: "price below minimum", group: "mortgageForm", key: "price", stored: "5",
                  field: "priceField", value: 10, calc: "mortgageCalc", prop: "price", calcValue: 10 },
                { tag: "term 250", group: "mortgageForm", key: "term", stored: "250",
                  field: "mortgageTermField", value: 100, calc: "mortgageCalc", prop: "term", calcValue: 100 },
                { tag: "pmi in range", group: "mortgageForm", key: "pmi", stored: "3.25",
                  field: "pmiField", value: 3.25, calc: "mortgageCalc", prop: "pmi", calcValue: 0.0325 },
                { tag: "loan rate 60", group: "loanForm", key: "rate", stored: "60",
                  field: "loanRateField", value: 50, calc: "loanCalc", prop: "rate", calcValue: 0.5 },
                { tag: "loan above maximum", group: "loanForm", key: "price", stored: "1e9",
                  field: "loanField", value: 100000000, calc: "loanCalc", prop: "principal", calcValue: 100000000 }
            ]
        }

        function test_storedValuesAreClamped(data) {
            store(data.group).setValue(data.key, data.stored)
            createPage()
            compare(child(data.field).value, data.value)
            fuzzyCompare(child(data.calc)[data.prop], data.calcValue, 1e-12)
        }

        function test_unparsableEditKeepsValue_data() {
            return [
                { tag: "emptied rate", field: "mortgageRateField", keys: [Qt.Key_Delete], value: 4.5, shown: "4.500%" },
                { tag: "lone point in rate", field: "mortgageRateField", keys: ["."], value: 4.5, shown: "4.500%" },
                { tag: "emptied price", field: "priceField", keys: [Qt.Key_Backspace], value: 250000, shown: "$250,000" },
                { tag: "lone point in pmi", field: "pmiField", keys: ["."], value: 0.52, shown: "0.520%" },
                { tag: "comma in rate", field: "mortgageRateField", keys: ["1", ",", "5"], value: 4.5, shown: "4.500%" }
            ]
        }

        function test_unparsableEditKeepsValue(data) {
            createPage()
            var mortgage = child("mortgageCalc")
            var sawNaN = false
            var watch = function() {
                if (isNaN(mortgage.rate) || isNaN(mortgage.price) || isNaN(mortgage.pmi))
                    sawNaN = true
            }
            mortgage.rateChanged.connect(watch)
            mortgage.priceChanged.connect(watch)
            mortgage.pmiChanged.connect(watch)

            typeInto(data.field, data.keys)
            var field = child(data.field)
            compare(field.value, data.value)
            verify(H.shows(field, data.shown), H.visibleTexts(field))
            verify(!sawNaN, "a calculator was given NaN")

            // The field still works afterwards.
            mouseClick(findChild(field, "plusButton"))
            verify(field.value > data.value)
            verify(!sawNaN, "a calculator was given NaN")
        }

        function test_nanAssignedRestoresPreviousValue() {
            createPage()
            var mortgage = child("mortgageCalc")
            var field = child("mortgageRateField")
            field.value = 6
            var sawNaN = false
            mortgage.rateChanged.connect(function() { if (isNaN(mortgage.rate)) sawNaN = true })
            field.value = NaN
            compare(field.value, 6)
            compare(mortgage.rate, 0.06)
            verify(!sawNaN, "the calculator was given NaN")
            verify(H.shows(field, "6.000%"), H.visibleTexts(field))
        }

        function test_typedRateAboveMaximumIsClamped() {
            createPage()
            typeInto("mortgageRateField", "75")
            compare(child("mortgageRateField").value, 50)
            compare(child("mortgageCalc").rate, 0.5)
            verify(H.shows(child("mortgageRateField"), "50.000%"))
        }

        function test_holdingPlusRepeatsAndRecalculatesOnce() {
            createPage()
            var mortgage = child("mortgageCalc")
            var field = child("priceField")
            tryCompare(mortgage.monthlyModel, "rowCount", 360, 5000)
            wait(400) // nothing pending any more
            recalcSpy.target = mortgage.monthlyModel
            recalcSpy.clear()

            var plus = findChild(field, "plusButton")
            mousePress(plus)
            // Hold until the repeat has clearly started; a loaded machine may delay its timer.
            for (var held = 0; held < 8000 && field.value < 250000 + 3 * 5000; held += 100)
                wait(100)
            mouseRelease(plus)
            var steps = (field.value - 250000) / 5000
            compare(steps, Math.round(steps), "steps of 5000")
            verify(steps >= 3, "held button repeats, got " + steps + " steps")
            compare(mortgage.price, field.value)

            recalcSpy.wait(3000)
            wait(500)
            verify(recalcSpy.count < steps, recalcSpy.count + " recalculations for " + steps + " steps")
            recalcSpy.target = null
        }

        function test_leftHandedMovesButtons() {
            createPage()
            var field = child("priceField")
            var title = findChild(field, "title")
            var plus = findChild(field, "plusButton")
            verify(title.mapToItem(field, 0, 0).x < plus.mapToItem(field, 0, 0).x)

            Consts.settings.leftHandled = true
            tryVerify(function() { return title.mapToItem(field, 0, 0).x > plus.mapToItem(field, 0, 0).x })
            waitForRendering(page)
            // The buttons still work from their new place.
            mouseClick(plus)
            compare(field.value, 255000)

            Consts.settings.leftHandled = false
            tryVerify(function() { return title.mapToItem(field, 0, 0).x < plus.mapToItem(field, 0, 0).x })
        }

        // Every title is drawn inside its row, between the row's 20-pixel margins and
        // clear of the value, with either hand.
        function test_titlesStayInTheirRows_data() {
            return [
                { tag: "right-handed", left: false },
                { tag: "left-handed", left: true }
            ]
        }

        function test_titlesStayInTheirRows(data) {
            Consts.settings.leftHandled = data.left
            createPage()
            var names = ["priceField", "downPaymentField", "mortgageRateField", "mortgageTermField",
                         "taxesField", "insuranceField", "pmiField", "loanField", "loanRateField", "loanTermField"]
            for (var i = 0; i < names.length; ++i) {
                if (names[i] === "loanField")
                    selectTab(1)
                var row = child(names[i])
                waitForRendering(row)
                var title = findChild(row, "title")
                var editor = findChild(row, "editor")
                // Where the text is drawn, also when it is wider than its box.
                var box = title.mapToItem(row, 0, 0).x
                var left = title.horizontalAlignment === Text.AlignRight ? box + title.width - title.contentWidth : box
                var right = left + title.contentWidth
                var tag = names[i] + ": title from " + left + " to " + right + " in a row of " + row.width
                verify(left >= 20 - 0.5, tag)
                verify(right <= row.width - 20 + 0.5, tag)
                var editorLeft = editor.mapToItem(row, 0, 0).x
                verify(data.left ? left >= editorLeft + editor.width : right <= editorLeft, tag + ", editor at " + editorLeft)
            }
        }

        function test_tabSwitchMovesEverythingToTheLoan() {
            createPage()
            compare(child("headerSelector").selectedPage, 0)
            compare(child("detailsSelector").selectedPage, 0)

            // The loan tab reports its screen view once it has settled visible.
            tryCompare(GAnalytics, "isBusy", false, 10000)
            hitSpy.clear()
            selectTab(1)
            tryVerify(function() { return hitSpy.count > 0 }, 3000, "screen view posted")
            compare(child("headerSelector").selectedPage, 1)
            compare(child("detailsSelector").selectedPage, 1)
            verify(H.shows(child("headerSelector"), "Loan"))
            verify(!H.shows(child("headerSelector"), "Mortgage"))

            switchSpy.target = page
            var rowsBefore = FavoritesModel.rowCount
            compare(findChild(page, "addToFavPopup"), null, "the add panel is built when first asked for")
            mouseClick(child("addToFavButton"))
            var popup = child("addToFavPopup")
            compare(popup.calc, child("loanCalc"))
            tryCompare(popup, "visible", true)
            // A title and icon of the loan's own, numbered after the loans stored.
            var loans = 0
            for (var i = 0; i < rowsBefore; ++i)
                loans += FavoritesModel.getItem(i).type === "loan" ? 1 : 0
            compare(findChild(popup, "titleEdit").text, "Loan " + (loans + 1))
            compare(popup.selectedIcon, Consts.favIconPath + "misc.png")
            var add = findChild(popup, "addButton")
            H.waitForPanel(testCase, popup, add)
            mouseClick(add)
            compare(switchSpy.count, 1)
            compare(switchSpy.signalArguments[0][0], rowsBefore)
            compare(FavoritesModel.rowCount, rowsBefore + 1)
            var favorite = FavoritesModel.getItem(rowsBefore)
            compare(favorite.type, "loan")
            compare(favorite.title, "Loan " + (loans + 1))
            compare(Number(favorite.price), 150000)
            tryCompare(popup, "visible", false)

            // The mortgage gets no title of the loan's, and the next loan the next number.
            selectTab(0)
            compare(child("headerSelector").selectedPage, 0)
            mouseClick(child("addToFavButton"))
            compare(popup.calc, child("mortgageCalc"))
            tryCompare(popup, "visible", true)
            verify(findChild(popup, "titleEdit").text.indexOf("Mortgage ") === 0, findChild(popup, "titleEdit").text)
            compare(popup.selectedIcon, Consts.favIconPath + "home.png")
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            selectTab(1)
            mouseClick(child("addToFavButton"))
            tryCompare(popup, "visible", true)
            compare(findChild(popup, "titleEdit").text, "Loan " + (loans + 2))
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            FavoritesModel.deleteItem(rowsBefore)
            selectTab(0)
            mouseClick(child("addToFavButton"))
            tryCompare(popup, "visible", true)
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            compare(FavoritesModel.rowCount, rowsBefore)
        }

        function test_formIsStoredAndRestored() {
            createPage()
            mouseClick(findChild(child("mortgageTermField"), "plusButton"))
            mouseClick(findChild(child("downPaymentField"), "plusButton"))
            compare(child("mortgageTermField").value, 31)

            // "Show by year" through the amortization box.
            var combo = child("mortgageDateMode")
            mouseClick(findChild(combo, "modeCombo"))
            wait(300)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            compare(combo.selectedMode, BaseCalc.Annual)
            compare(child("mortgageCalc").mode, BaseCalc.Annual)

            var mortgageStore = store("mortgageForm")
            tryVerify(function() { return Number(mortgageStore.value("term")) === 31 }, 3000)
            tryVerify(function() { return Number(mortgageStore.value("downpmt")) === 20.5 }, 3000)
            tryVerify(function() { return Number(mortgageStore.value("selectedMode")) === BaseCalc.Annual }, 3000)

            destroyPage()
            createPage()
            compare(child("mortgageTermField").value, 31)
            compare(child("downPaymentField").value, 20.5)
            compare(child("mortgageDateMode").selectedMode, BaseCalc.Annual)
            compare(child("mortgageCalc").mode, BaseCalc.Annual)
            compare(child("mortgageCalc").term, 31)
            verify(H.shows(child("mortgageDateMode"), "Show by year"))
        }

        function test_extrasAreStoredAndRestored_data() {
            return [
                { tag: "mortgage", calc: "mortgageCalc", group: "mortgageForm" },
                { tag: "loan", calc: "loanCalc", group: "loanForm" }
            ]
        }

        // Extras return after a restart like the form's inputs; a store has a key only
        // for an amount that is set.
        function test_extrasAreStoredAndRestored(data) {
            compare(store(data.group).value("extraYearly", "absent"), "absent")
            createPage()
            var calc = child(data.calc)
            calc.extraMonthly = 150.25
            calc.extraOnceDate = new Date(2031, 7, 15)
            calc.extraOnce = 9000
            destroyPage()

            createPage()
            calc = child(data.calc)
            compare(calc.extraMonthly, 150.25)
            compare(calc.extraYearly, 0)
            compare(calc.extraOnce, 9000)
            compare(calc.extraOnceDate.getFullYear(), 2031)
            compare(calc.extraOnceDate.getMonth(), 7)
            compare(store(data.group).value("extraYearly", "absent"), "absent")
            tryVerify(function() { return calc.paymentsSaved > 0 }, 3000)

            calc.extraMonthly = 0
            calc.extraOnce = 0
            destroyPage()
            for (var key in { extraMonthly: 0, extraYearly: 0, extraOnce: 0, extraOnceDate: 0 })
                compare(store(data.group).value(key, "absent"), "absent", key)
            createPage()
            calc = child(data.calc)
            compare(calc.extraMonthly, 0)
            compare(calc.extraOnce, 0)
            tryCompare(calc, "paymentsSaved", 0, 3000)
        }

        // The item named `name` below `item` that edits `calc`.
        function childOf(item, name, calc) {
            if (!item)
                return null
            if (item.objectName === name && item.calc === calc)
                return item
            var children = item.children || []
            for (var i = 0; i < children.length; ++i) {
                var found = childOf(children[i], name, calc)
                if (found)
                    return found
            }
            return item.content ? childOf(item.content, name, calc) : null
        }

        // The open extra payments panel of a calculation, its payment rows shown.
        function openPayments(calc) {
            var panel = childOf(page, "extraPanel", calc)
            verify(panel, "extra payments of " + calc.objectName)
            panel.collapsed = false
            var frequency
            tryVerify(function() {
                frequency = findChild(panel, "paymentsFrequencyCombo")
                return frequency && frequency.parent && frequency.visible
            }, 3000)
            return panel
        }

        // The "Payments" row and, under "More", the compounding set the calculation and
        // return after a restart; the store has their keys only while they are not the defaults.
        function test_paymentsRowSetsTheFrequency(data) {
            createPage()
            if (data.tab === 1)
                selectTab(1)
            var calc = child(data.calc)
            var panel = openPayments(calc)
            var combo = findChild(panel, "paymentsFrequencyCombo")
            compare(combo.accessibleName, "Payments")
            compare(combo.currentIndex, 0)
            combo.currentIndex = 3
            compare(calc.paymentFrequency, "acceleratedBiweekly")
            findChild(panel, "paymentsMore").collapsed = false
            var compounding
            // The combo is made once the opened panel shows its row.
            tryVerify(function() {
                compounding = findChild(panel, "paymentsCompoundingCombo")
                return compounding && compounding.parent && compounding.visible
            }, 3000)
            compare(compounding.accessibleName, "Interest compounded")
            // The row under "More" keeps the margins of the rows above it.
            var payments = findChild(panel, "paymentsFrequencyCombo")
            compare(compounding.mapToItem(null, compounding.width, 0).x,
                    payments.mapToItem(null, payments.width, 0).x)
            compounding.currentIndex = 1
            compare(calc.compounding, "semiAnnual")
            tryCompare(calc, "paymentsPerYear", 26, 3000)
            destroyPage()

            createPage()
            if (data.tab === 1)
                selectTab(1)
            calc = child(data.calc)
            compare(calc.paymentFrequency, "acceleratedBiweekly")
            compare(calc.compounding, "semiAnnual")
            panel = openPayments(calc)
            compare(findChild(panel, "paymentsFrequencyCombo").currentIndex, 3)
            calc.paymentFrequency = "monthly"
            calc.compounding = "perPayment"
            compare(findChild(panel, "paymentsFrequencyCombo").currentIndex, 0)
            destroyPage()
            compare(store(data.group).value("paymentFrequency", "absent"), "absent")
            compare(store(data.group).value("compounding", "absent"), "absent")
        }

        function test_paymentsRowSetsTheFrequency_data() {
            return [
                { tag: "mortgage", calc: "mortgageCalc", group: "mortgageForm", tab: 0 },
                { tag: "loan", calc: "loanCalc", group: "loanForm", tab: 1 }
            ]
        }

        // Edits inside the details keep their place; a form input that changes the
        // schedule's length shows the details from the top.
        function test_detailsKeepTheirPlaceAfterExtraEdits() {
            createPage()
            var calc = child("mortgageCalc")
            var flick = findChild(child("detailsSelector"), "flickable")
            tryVerify(function() { return flick.contentHeight > flick.height + 300 })
            flick.contentY = 300
            var rows = calc.monthlyModel.rowCount
            var edits = [
                function() { calc.extraMonthly = 400 },
                function() { calc.extraOnceDate = new Date(2030, 5, 15); calc.extraOnce = 20000 },
                function() { calc.extraOnceDate = new Date(2029, 5, 15) },
                function() { calc.extraMonthly = 800 }
            ]
            for (var i = 0; i < edits.length; ++i) {
                edits[i]()
                tryVerify(function() { return calc.monthlyModel.rowCount !== rows }, 3000, "edit " + i)
                rows = calc.monthlyModel.rowCount
                wait(700)
                compare(flick.contentY, 300, "edit " + i)
            }
            mouseClick(findChild(child("mortgageTermField"), "minusButton"))
            tryVerify(function() { return calc.monthlyModel.rowCount !== rows }, 3000)
            tryCompare(flick, "contentY", 0, 3000)
            calc.extraMonthly = 0
            calc.extraOnce = 0
        }

        // An offer keeps the calculator's extra payments, and then says so.
        function test_offerWithExtrasSaysSo() {
            Utils.messagePopup = notice
            createPage()
            var calc = child("mortgageCalc")
            page.showOffer(412000, 15, 6.125, 30)
            compare(calc.price, 412000)
            wait(100)
            verify(!notice.visible, "no extras, no notice")
            calc.extraMonthly = 250
            page.showOffer(398000.5, 10, 6.25, 15)
            compare(calc.price, 398000.5)
            compare(calc.extraMonthly, 250)
            tryVerify(function() { return notice.visible })
            compare(findChild(notice, "messagePopupText").text, "Your extra payments are included")
            notice.close()
            calc.extraMonthly = 0
            Utils.messagePopup = null
        }

        function test_storedModeAndDateSelectTheirItems_data() {
            return [
                { tag: "by year", mode: BaseCalc.Annual, text: "Show by year" },
                { tag: "by month", mode: BaseCalc.Monthly, text: "Show by month" }
            ]
        }

        function test_storedModeAndDateSelectTheirItems(data) {
            var loanStore = store("loanForm")
            loanStore.setValue("selectedMode", data.mode)
            loanStore.setValue("selectedDate", new Date(2013, 5, 15))
            createPage()
            var selector = child("loanDateMode")
            compare(selector.selectedMode, data.mode)
            compare(child("loanCalc").mode, data.mode)
            compare(selector.selectedDate.getFullYear(), 2013)
            compare(selector.selectedDate.getMonth(), 5)
            compare(child("loanCalc").startDate.getMonth(), 5)
            selectTab(1)
            verify(H.shows(selector, data.text), H.visibleTexts(selector))
            verify(H.shows(selector, "Jun, 2013"), H.visibleTexts(selector))
        }
    }
}
