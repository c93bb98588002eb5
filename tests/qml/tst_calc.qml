// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQml 2.2
import QtTest 1.1
import Ondrix 1.0

Item {
    id: root

    width: 400
    height: 300

    // Bound the way the calculator page binds its defaults.
    MortgageCalc {
        id: calc

        price: 250000
        downPayment: 50000
        rate: 4.5 / 100
        term: 30
        tax: 3000 / 250000
        insurance: 1500
        pmi: 0.52 / 100
        startDate: new Date(2024, 2, 1)
    }

    // The rows of the current schedule, read through the model's roles.
    Instantiator {
        id: rows

        model: calc.currentModel
        delegate: QtObject {
            property var rowDate: model.date
            property real rowPrincipal: model.principal
            property real rowInterest: model.interest
            property real rowTaxes: model.taxes
            property real rowBalance: model.balance
        }
    }

    SignalSpy {
        id: recalcSpy

        target: calc.currentModel
        signalName: "rowCountChanged"
    }

    TestCase {
        name: "MortgageCalcFromDocument"
        when: windowShown

        function near(actual, expected, what) {
            verify(Math.abs(actual - expected) < 0.006, what + ": " + actual + " instead of " + expected)
        }

        // Changes one input as a binding would and waits for the debounced recalculation.
        // Whole days between two dates, whatever time of day they carry.
        function daysBetween(a, b) {
            return Math.round((b.getTime() - a.getTime()) / 86400000)
        }

        function change(name, value) {
            recalcSpy.clear()
            calc[name] = value
            recalcSpy.wait(5000)
            compare(recalcSpy.count, 1)
        }

        function initTestCase() {
            // The bound inputs were assigned at creation: one recalculation follows.
            tryCompare(calc.monthlyModel, "rowCount", 360, 5000)
        }

        function test_1_documentDefaults() {
            near(calc.paymentPerMonth, 1388.37, "paymentPerMonth")
            near(calc.paymentPerMonthWithoutPmi, 1388.37, "paymentPerMonthWithoutPmi")
            near(calc.totalInterest, 164813.42, "totalInterest")
            near(calc.totalPayment, 499813.42, "totalPayment")
            near(calc.taxPerMonth, 250, "taxPerMonth")
            compare(calc.hasPmi, false)
            compare(calc.pmiValidBefore.getTime(), calc.startDate.getTime())
            compare(calc.firstPaymentDate.getTime(), calc.startDate.getTime())
            compare(calc.mode, BaseCalc.Annual)
            compare(calc.currentModel.rowCount, 31)
            compare(rows.count, 31)
            verify(calc.graphicMaximum > 0)
            verify(calc.annualGraphicBars !== undefined)
        }

        function test_2_inputs_data() {
            return [
                { tag: "10 % down", name: "downPayment", value: 25000, hasPmi: true,
                  paymentPerMonth: 1612.54, paymentPerMonthWithoutPmi: 1515.04 },
                { tag: "20 % down", name: "downPayment", value: 50000, hasPmi: false,
                  paymentPerMonth: 1388.37, paymentPerMonthWithoutPmi: 1388.37 },
                { tag: "rate 0", name: "rate", value: 0, hasPmi: false,
                  paymentPerMonth: 200000 / 360 + 375, paymentPerMonthWithoutPmi: 200000 / 360 + 375 },
                { tag: "rate back", name: "rate", value: 4.5 / 100, hasPmi: false,
                  paymentPerMonth: 1388.37, paymentPerMonthWithoutPmi: 1388.37 },
            ]
        }

        function test_2_inputs(data) {
            change(data.name, data.value)
            compare(calc.hasPmi, data.hasPmi)
            near(calc.paymentPerMonth, data.paymentPerMonth, "paymentPerMonth")
            near(calc.paymentPerMonthWithoutPmi, data.paymentPerMonthWithoutPmi, "paymentPerMonthWithoutPmi")
            verify(isFinite(calc.totalInterest))
        }

        function test_3_monthlyRows() {
            change("mode", BaseCalc.Monthly)
            compare(calc.currentModel.rowCount, 360)
            compare(rows.count, 360)

            var first = rows.objectAt(0)
            compare(first.rowDate.getTime(), calc.startDate.getTime())
            near(first.rowInterest, 750, "first interest")
            near(first.rowPrincipal + first.rowInterest + first.rowTaxes, calc.paymentPerMonth, "first payment")
            near(first.rowTaxes, 375, "first taxes")
            var last = rows.objectAt(359)
            compare(last.rowDate.getTime(), calc.lastPaymentDate.getTime())
            near(last.rowBalance, 0, "last balance")
            for (var i = 1; i < 360; ++i)
                verify(rows.objectAt(i).rowBalance < rows.objectAt(i - 1).rowBalance, "balance falls at " + i)
        }

        function test_4_yearlyRows() {
            change("mode", BaseCalc.Annual)
            compare(rows.count, 31)
            var first = rows.objectAt(0)
            // 1 January 2024, then 1 January 2025.
            compare(daysBetween(first.rowDate, calc.startDate), 31 + 29)
            compare(daysBetween(first.rowDate, rows.objectAt(1).rowDate), 366)
            near(first.rowTaxes, 10 * 375, "taxes of March to December")
            near(rows.objectAt(30).rowBalance, 0, "last balance")
        }

        function test_5_mapLoad() {
            var map = { mode: BaseCalc.Monthly, startDate: "2025-01-31", rate: 0.05, term: 1,
                        price: 100000, downPayment: 10000, tax: 0, insurance: 0, pmi: 0.01 }
            recalcSpy.clear()
            calc.latency = 10
            calc.loadFromMap(map)
            recalcSpy.wait(5000)
            wait(100)
            compare(recalcSpy.count, 1)
            compare(calc.term, 1)
            compare(rows.count, 12)
            // 31 January, 28 February, 31 March.
            compare(daysBetween(rows.objectAt(0).rowDate, rows.objectAt(1).rowDate), 28)
            compare(daysBetween(rows.objectAt(1).rowDate, rows.objectAt(2).rowDate), 31)
            compare(calc.hasPmi, true)
        }
    }
}
