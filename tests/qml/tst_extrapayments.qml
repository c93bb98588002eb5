// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtTest 1.1
import Ondrix 1.0
import "qrc:/qml"
import "qrc:/qml/common/Constants.js" as Consts
import "qrc:/qml/common/Utils.js" as Utils

Item {
    id: root

    width: 800
    height: 600

    Component {
        id: mortgageComponent

        Item {
            property alias calc: calc
            property alias page: page

            anchors.fill: parent

            MortgageCalc {
                id: calc

                price: 300000
                downPayment: 30000
                rate: 0.045
                term: 30
                tax: 0.012
                insurance: 1200
                pmi: 0.005
                startDate: new Date(2024, 0, 1)
            }

            MortgageDetailsPage {
                id: page

                anchors.fill: parent
                calc: calc
            }
        }
    }

    Component {
        id: loanComponent

        Item {
            property alias calc: calc
            property alias page: page

            anchors.fill: parent

            LoanCalc {
                id: calc

                principal: 150000
                rate: 0.05
                term: 30
                startDate: new Date(2024, 0, 1)
            }

            LoanDetailsPage {
                id: page

                anchors.fill: parent
                calc: calc
            }
        }
    }

    TestCase {
        name: "ExtraPayments"
        when: windowShown

        // What the header says is saved: the total interest without extras and the
        // total with them, each rounded to the cent as shown, then subtracted.
        function shownSaving(calc) {
            var without = Math.round((calc.totalInterest + calc.interestSaved) * 100);
            return (without - Math.round(calc.totalInterest * 100)) / 100;
        }

        function money(value) {
            return Tools.toLocaleCurrencyString(Consts.settings.currencyLocale, value, true);
        }

        function header(panel, name) {
            return findChild(panel, name).text;
        }

        function create(kind) {
            var holder = createTemporaryObject(kind === "loan" ? loanComponent : mortgageComponent, root);
            tryCompare(holder.calc.monthlyModel, "rowCount", 360, 5000);
            return holder;
        }

        // Opens the panel by its header and waits until its fields are in place.
        function openPanel(page) {
            var panel = findChild(page, "extraPanel");
            mouseClick(panel, panel.width / 2, 20);
            compare(panel.collapsed, false);
            tryCompare(findChild(panel, "contentPlace"), "opacity", 1, 2000);
            return panel;
        }

        function typeInto(panel, fieldName, text) {
            var editor = findChild(findChild(panel, fieldName), "editor");
            mouseClick(editor);
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i));
            keyClick(Qt.Key_Return);
        }

        function test_typedExtraShortensAfterTheDebounce_data() {
            return [
                { tag: "mortgage, every month", kind: "mortgage", field: "extraMonthlyField", text: "250" },
                { tag: "mortgage, every year", kind: "mortgage", field: "extraYearlyField", text: "3000" },
                { tag: "loan, every month", kind: "loan", field: "extraMonthlyField", text: "100" },
                { tag: "loan, one time", kind: "loan", field: "extraOnceField", text: "20000" }
            ];
        }

        function test_typedExtraShortensAfterTheDebounce(data) {
            var holder = create(data.kind);
            var calc = holder.calc;
            var page = holder.page;
            var payoff = findChild(page, "payoffPanel");
            var endBefore = header(payoff, "rightText");
            compare(endBefore, "Dec, 2053");

            var panel = findChild(page, "extraPanel");
            compare(panel.collapsed, true);
            compare(header(panel, "title"), "Extra payments");
            compare(header(panel, "subTitle"), "None");

            panel = openPanel(page);
            // The one-time payment falls in the month the picker shows.
            findChild(panel, "extraOnceMonth").selectedDate = new Date(2030, 5, 1);
            var recalculations = calc.monthlyModel.rowCount;
            typeInto(panel, data.field, data.text);
            // Editing a field does not close the panel.
            compare(panel.collapsed, false);
            compare(header(panel, "subTitle"), "None");
            compare(header(payoff, "rightText"), endBefore);

            tryVerify(function() { return calc.paymentsSaved > 0; }, 3000, "recalculated");
            var saved = calc.paymentsSaved;
            var end = new Date(2024, 0 + 359 - saved, 1);
            compare(header(payoff, "rightText"), Utils.monthToStr(end));
            var text = header(panel, "subTitle");
            var pattern = /^Paid off ([A-Z][a-z]{2} \d{4}) — (\d+ years? )?(\d+ months? )?sooner, (.*) less interest$/;
            verify(pattern.test(text), text);
            var parts = pattern.exec(text);
            compare(parts[1], end.toLocaleDateString(Qt.locale(), "MMM yyyy"));
            compare(parts[4], money(shownSaving(calc)));
            compare(calc.monthlyModel.rowCount, 360 - saved);
            compare(header(findChild(page, "totalsPanel"), "title"),
                    "Total of " + (360 - saved) + " payments");
            if (data.field === "extraOnceField") {
                compare(calc.extraOnceDate.getFullYear(), 2030);
                compare(calc.extraOnceDate.getMonth(), 5);
                // Without an amount the month is not kept.
                typeInto(panel, data.field, "0");
                verify(isNaN(calc.extraOnceDate.getTime()));
                tryCompare(calc, "paymentsSaved", 0, 3000);
                compare(header(panel, "subTitle"), "None");
            }
        }

        function test_headerInWords_data() {
            return [
                // Everything paid with the first payment.
                { tag: "paid at once", once: 100000000, date: new Date(2024, 0, 1),
                  text: "Paid off Jan 2024 — 29 years 11 months sooner", total: "Total of 1 payment" },
                { tag: "one year one month sooner", once: 2500, date: new Date(2024, 0, 1),
                  text: "Paid off Nov 2052 — 1 year 1 month sooner", total: "Total of 347 payments" },
                { tag: "years and months sooner", once: 14300, date: new Date(2024, 0, 1),
                  text: "Paid off Apr 2048 — 5 years 8 months sooner" },
                { tag: "outside the schedule", once: 5000, date: new Date(2060, 0, 1),
                  text: "Paid off Dec 2053 — no saving" },
                { tag: "before the first payment", once: 5000, date: new Date(2023, 11, 1),
                  text: "The one-time payment is before the first payment" }
            ];
        }

        function test_headerInWords(data) {
            var holder = create("loan");
            var calc = holder.calc;
            var panel = findChild(holder.page, "extraPanel");
            calc.loadFromMap({ "startDate": "2024-01-01", "rate": 0.05, "term": 30, "price": 150000,
                               "extraOnce": data.once,
                               "extraOnceDate": Qt.formatDate(data.date, "yyyy-MM-dd") });
            tryVerify(function() { return header(panel, "subTitle") !== "None"; }, 3000);
            tryVerify(function() { return header(panel, "subTitle").indexOf(data.text) === 0; }, 3000,
                      header(panel, "subTitle"));
            if (calc.paymentsSaved > 0)
                compare(header(panel, "subTitle"),
                        data.text + ", " + money(shownSaving(calc)) + " less interest");
            if (data.total)
                compare(header(findChild(holder.page, "totalsPanel"), "title"), data.total);
        }

        function test_loadedCalculationFillsTheFields() {
            var holder = create("mortgage");
            var calc = holder.calc;
            var panel = openPanel(holder.page);
            calc.loadFromMap({ "startDate": "2024-01-01", "rate": 0.045, "term": 30, "price": 300000,
                               "downPayment": 30000, "tax": 0.012, "insurance": 1200, "pmi": 0.005,
                               "extraMonthly": 120.5, "extraYearly": 2000, "extraOnce": 9000,
                               "extraOnceDate": "2031-08-15" });
            compare(findChild(panel, "extraMonthlyField").value, 120.5);
            compare(findChild(panel, "extraYearlyField").value, 2000);
            compare(findChild(panel, "extraOnceField").value, 9000);
            var month = findChild(panel, "extraOnceMonth");
            compare(month.text, "Aug, 2031");
            // The fields wrote nothing else back.
            compare(calc.extraOnceDate.getDate(), 15);
            tryVerify(function() { return calc.paymentsSaved > 0; }, 3000);

            // A calculation saved without extras shows none.
            calc.loadFromMap({ "startDate": "2024-01-01", "rate": 0.045, "term": 30, "price": 300000,
                               "downPayment": 30000, "tax": 0.012, "insurance": 1200, "pmi": 0.005 });
            compare(findChild(panel, "extraMonthlyField").value, 0);
            compare(findChild(panel, "extraOnceField").value, 0);
            tryCompare(calc, "paymentsSaved", 0, 3000);
            compare(header(panel, "subTitle"), "None");
            compare(calc.monthlyModel.rowCount, 360);
        }
    }
}
