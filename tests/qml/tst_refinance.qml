// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtTest 1.1
import Qt.labs.settings 1.0 as Labs
import Ondrix 1.0
import "qrc:/qml"
import "qrc:/qml/common/Constants.js" as Consts
import "../common/TestHelpers.js" as H

// The refinance tab of the calculator: its form drives the calculation, its details
// show the answer or say why there is none, and its helper fills in the current loan.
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

    TestCase {
        id: testCase

        property var page: null

        function child(name) {
            return H.child(testCase, page, name)
        }

        // The form's defaults: a 6.5 % loan with 300 months left, 5.5 % over 30 years
        // with 4,000 of costs in cash.
        function resetStore() {
            var store = createTemporaryObject(storeComponent, root, { category: "refinanceForm" })
            var defaults = { balance: 200000, currentRate: 6.5, monthsLeft: 300, rate: 5.5, term: 30,
                             points: 0, closingCosts: 4000, cashOut: 0, financeCosts: false, keepYears: 7,
                             selectedMode: BaseCalc.Monthly, selectedDate: new Date(2027, 0, 1) }
            for (var key in defaults)
                store.setValue(key, defaults[key])
        }

        function createPage() {
            page = pageComponent.createObject(root)
            verify(page !== null, "CalcPage created")
            H.switchTab(testCase, child("pageControl"), 2)
            return page
        }

        // The calculation once its debounce has passed.
        function settledCalc() {
            var calc = child("refinanceCalc")
            tryVerify(function() { return calc.newPayment > 0 || calc.inputError !== "" }, 5000)
            wait(calc.latency + 50)
            return calc
        }

        function detailsTexts() {
            return H.visibleTexts(child("refinanceDetails")).join(" | ")
        }

        name: "Refinance"
        when: windowShown

        function init() {
            Consts.settings.currencyLocale = "en-US"
            resetStore()
        }

        function cleanup() {
            if (page) {
                var panel = findChild(page, "refinanceStatementPanel")
                if (panel && panel.visible)
                    panel.close()
                page.destroy()
                page = null
                wait(0)
            }
        }

        function test_detailsAnswerTheQuestion() {
            createPage()
            var calc = settledCalc()
            compare(calc.currentBalance, 200000)
            compare(calc.currentRate, 0.065)
            compare(calc.currentMonthsLeft, 300)
            compare(calc.rate, 0.055)
            compare(calc.closingCosts, 4000)
            verify(calc.breakEvenMonth > 0)
            var texts = detailsTexts()
            var month = calc.breakEvenDate.toLocaleDateString(Qt.locale(), "MMM, yyyy")
            verify(texts.indexOf("Pays back its costs in " + calc.breakEvenMonth + " months (" + month + ")") >= 0,
                   texts)
            verify(texts.indexOf("Saved over 7 years") >= 0, texts)
            verify(texts.indexOf(Tools.toLocaleCurrencyString("en-US", calc.newPayment)) >= 0, texts)
            verify(child("breakEvenMark").visible)

            // The same loan at the same rate only costs: it never pays back.
            child("refinanceRateField").value = 6.5
            child("refinanceTermField").value = 25
            tryCompare(calc, "breakEvenMonth", 0, 5000)
            tryVerify(function() { return detailsTexts().indexOf("Never pays back its costs") >= 0 }, 5000,
                      detailsTexts())
            verify(detailsTexts().indexOf("Lost over 7 years") >= 0, detailsTexts())
            verify(!child("breakEvenMark").visible)
        }

        function test_badInputSaysWhy_data() {
            return [
                { tag: "no balance", field: "refinanceBalanceField", value: 0,
                  message: "Enter the balance of your current loan" },
                { tag: "no months left", field: "refinanceMonthsLeftField", value: 0,
                  message: "Enter the months left on your current loan" },
                { tag: "100 points", field: "refinancePointsField", value: 100, message: "Points must be less than 100" },
                { tag: "costs over the loan", field: "refinanceClosingCostsField", value: 300000,
                  message: "The costs are larger than the new loan" }
            ]
        }

        function test_badInputSaysWhy(data) {
            createPage()
            var calc = settledCalc()
            child(data.field).value = data.value
            tryCompare(calc, "inputError", data.message, 5000)
            var error = child("refinanceErrorPanel")
            tryVerify(function() { return error.visible }, 5000)
            verify(!child("refinancePaymentPanel").visible)
            verify(!child("refinanceBreakEvenPanel").visible)
            var texts = detailsTexts()
            verify(texts.indexOf(data.message) >= 0, texts)
            verify(!/NaN|Infinity/.test(texts), texts)
        }

        // What does not read as a number leaves the value as it was; the calculation never
        // sees it.
        function test_nonNumericKeepsThePrevious_data() {
            return [
                { tag: "emptied costs", field: "refinanceClosingCostsField", text: "", value: 4000 },
                { tag: "lone point in the balance", field: "refinanceBalanceField", text: ".", value: 200000 },
                { tag: "comma in the rate", field: "refinanceRateField", text: "5,5", value: 5.5 },
                { tag: "NaN assigned to the months", field: "refinanceMonthsLeftField", nan: true, value: 300 }
            ]
        }

        function test_nonNumericKeepsThePrevious(data) {
            createPage()
            var calc = settledCalc()
            var field = child(data.field)
            if (data.nan)
                field.value = NaN
            else
                H.editText(testCase, findChild(field, "editor"), data.text)
            compare(field.value, data.value)
            wait(calc.latency + 50)
            compare(calc.inputError, "")
            verify(isFinite(calc.newPayment) && calc.newPayment > 0)
        }

        function test_helperFillsTheCurrentLoan() {
            createPage()
            var calc = settledCalc()
            mouseClick(child("refinanceStatementButton"))
            var panel = child("refinanceStatementPanel")
            var fill = H.child(testCase, panel, "statementFillButton")
            H.waitForPanel(testCase, panel, fill)
            H.child(testCase, panel, "originalAmountField").value = 300000
            H.child(testCase, panel, "originalRateField").value = 6
            H.child(testCase, panel, "originalTermField").value = 30
            // Five years of payments before the new loan's first, in January 2027.
            H.child(testCase, panel, "originalFirstPaymentCombo").selectedDate = new Date(2022, 0, 1)
            mouseClick(fill)
            tryCompare(child("refinanceMonthsLeftField"), "value", 300, 5000)
            // 300,000 at 6 % after 60 payments of 1,798.65.
            var r = 0.005
            var payment = 300000 * r / (1 - Math.pow(1 + r, -360))
            var owed = 300000 * Math.pow(1 + r, 60) - payment * (Math.pow(1 + r, 60) - 1) / r
            verify(Math.abs(child("refinanceBalanceField").value - owed) < 0.006,
                   child("refinanceBalanceField").value + " vs " + owed)
            tryVerify(function() { return Math.abs(calc.currentBalance - owed) < 0.006 }, 5000)
        }

        function test_formIsStoredAndRestored() {
            createPage()
            child("refinanceCashOutField").value = 25000
            child("refinanceKeepYearsField").value = 12
            mouseClick(child("refinanceFinanceCheck"))
            verify(child("refinanceFinanceCheck").checked)
            H.waitForStore(testCase)
            page.destroy()
            page = null
            wait(0)

            createPage()
            var calc = settledCalc()
            compare(calc.cashOut, 25000)
            compare(calc.keepYears, 12)
            compare(calc.financeCosts, true)
            compare(calc.upfrontCosts, 0)
        }
    }
}
