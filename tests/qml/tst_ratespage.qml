// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Window 2.2
import QtTest 1.0
import Qt.labs.settings 1.0 as Labs
import Ondrix 1.0
import "qrc:/qml"
import "qrc:/qml/common/Constants.js" as Consts
import "qrc:/qml/common/Utils.js" as Utils
import "../common/TestHelpers.js" as H

// The rates page without the network: the stored criteria, the required fields,
// the ZIP code field and the two tabs that always show the same criteria.
Item {
    id: root

    width: 1024
    height: 600

    Component {
        id: formWriter

        Labs.Settings {
            property real loanAmount
            property int percentDown
            property int creditScore
            property int productType
            property string zipCode

            category: "purchaseAndRefinanceForm"
        }
    }

    Component {
        id: formReader

        Labs.Settings {
            property real loanAmount: -1
            property int percentDown: -1
            property int creditScore: -1
            property int productType: -1
            property string zipCode: "unset"

            category: "purchaseAndRefinanceForm"
        }
    }

    // An offer row as wide as the page's list at 1024 x 600 (its page 864 wide).
    Component {
        id: offerList

        ListView {
            width: 524
            height: 400
            model: [{ advertiser: "Marrowgate Funding", nmls: "1462208", paymentPerMonth: "791.41",
                      arp: "6.142", rate: "6.000", fees: "1,495", points: "0.375", lock: "30 days",
                      date: "12/15/2026", link: "", cost: 130256.68,
                      cheaperThan: "Orvane Savings Bank", cheaperUntil: 12 }]
            delegate: OfferDelegate {
                costPeriod: "over the full term"
            }
        }
    }

    TestCase {
        name: "OfferRow"
        when: windowShown

        // The cost line is whole: the cost rounded (not cut) to the whole unit, and
        // the year another offer overtakes it on a line of its own where needed.
        function test_costLineIsWhole() {
            Consts.settings.currencyLocale = "en-US";
            var list = createTemporaryObject(offerList, root);
            tryVerify(function() { return list.count === 1 && list.itemAtIndex(0) !== null });
            var row = list.itemAtIndex(0);
            var cost = findChild(row, "costText");
            verify(cost.text.indexOf("$130,257") >= 0, cost.text);
            verify(cost.text.indexOf("cheaper than Orvane Savings Bank until year 12") >= 0, cost.text);
            verify(!cost.truncated, "the cost line is not cut");
            verify(cost.lineCount >= 1);
            // The row grows with the line.
            verify(row.height >= cost.y + cost.height, row.height + " " + (cost.y + cost.height));
        }
    }

    TestCase {
        id: test

        property var page: null
        property var popup: null

        // Writes the stored criteria the next page starts from.
        function storeForm(amount, percent, score, product, zip) {
            var writer = formWriter.createObject(root);
            writer.loanAmount = amount;
            writer.percentDown = percent;
            writer.creditScore = score;
            writer.productType = product;
            writer.zipCode = zip;
            writer.destroy();
            wait(0);
        }

        function createPage() {
            var component = Qt.createComponent("qrc:/qml/RatesPage.qml");
            compare(component.status, Component.Ready, component.errorString());
            page = component.createObject(root, { width: 864, height: 560 });
            verify(page);
            waitForRendering(page);
            // Let the first tab settle (the tab switch animates its snapshot).
            wait(900);
        }

        function child(name) {
            return H.child(test, page, name);
        }

        function field(form, name) {
            return H.child(test, form, name);
        }

        function popupText() {
            return findChild(popup, "messagePopupText").text;
        }

        function shownText(item) {
            return findChild(item, "editableTextShown").text;
        }

        function switchTab(index) {
            H.switchTab(test, child("ratesTabs"), index);
        }

        name: "RatesPage"
        when: windowShown

        function init() {
            storeForm(165000, 20, 740, RatesModel.Year30, "");
            Consts.settings.currencyLocale = "en-US";
            popup = Qt.createComponent("qrc:/qml/controls/MessagePopup.qml").createObject(root);
            verify(popup);
            Utils.messagePopup = popup;
        }

        function cleanup() {
            if (page)
                page.destroy();
            page = null;
            Utils.messagePopup = null;
            popup.destroy();
            wait(50);
        }

        function test_defaults() {
            createPage();
            var form = child("purchaseForm");
            compare(form.loanAmount, 165000);
            compare(form.percentDown, 20);
            compare(form.creditScore, 740);
            compare(form.productType, RatesModel.Year30);
            compare(form.zipCode, "");
            compare(shownText(field(form, "amountField")), "$165,000.00");
            compare(field(form, "percentCombo").currentItem.text, "20%");
            compare(field(form, "creditCombo").currentItem.text, "740+");
            compare(field(form, "productCombo").currentItem.text, "30 year fixed");
            verify(child("emptyText").visible);
            compare(child("emptyText").text, "Click Search Mortgage Rates button");
            verify(!child("busyBar").visible);
        }

        // At 1024 x 600: the sort line stays within the page, the notice is folded to
        // its first line (its whole text one press away) and the offers get the room.
        function test_layoutAt1024x600() {
            createPage();
            child("costBar").keepYears = 0;
            var sort = child("sortRow");
            tryVerify(function() { return sort.mapToItem(page, sort.width, 0).x <= page.width + 0.5 }, 2000,
                      "sort line ends at " + sort.mapToItem(page, sort.width, 0).x);
            verify(child("sortByCost").text.indexOf("Cost over the full term") >= 0);
            var notice = child("providerNotice");
            compare(notice.lineCount, 1);
            verify(notice.truncated);
            var more = child("providerNoticeMore");
            compare(more.text, "More");
            mouseClick(more);
            tryVerify(function() { return notice.lineCount > 3 && !notice.truncated });
            compare(more.text, "Less");
            mouseClick(more);
            tryCompare(notice, "lineCount", 1);
            var list = child("resultsList");
            // An offer row with a one-line cost is 108 px high.
            verify(list.height >= 3 * 108, "room for three offers: " + list.height);
        }

        function test_storedCriteria() {
            storeForm(250000, 35, 680, RatesModel.ARM71, "10001");
            createPage();
            var form = child("purchaseForm");
            compare(form.loanAmount, 250000);
            compare(field(form, "percentCombo").currentItem.text, "35%");
            compare(field(form, "creditCombo").currentItem.text, "680-699");
            compare(field(form, "productCombo").currentItem.text, "7/1 ARM");
            compare(form.zipCode, "10001");
            var amount = field(form, "amountField");
            compare(shownText(amount), "$250,000.00");

            // Editing shows the plain number; Escape keeps the value.
            mouseClick(amount);
            tryVerify(function () { return H.focusInside(amount); });
            compare(root.Window.activeFocusItem.text, "250000");
            keyClick(Qt.Key_Escape);
            compare(form.loanAmount, 250000);

            // A value no entry has leaves the combo box's choice alone.
            form.percentDown = 33;
            compare(field(form, "percentCombo").currentItem.text, "35%");
        }

        function test_changesAreStored() {
            createPage();
            var form = child("purchaseForm");
            H.editText(test, field(form, "amountField"), "320000");
            compare(form.loanAmount, 320000);
            H.editText(test, field(form, "zipField"), "94105");
            H.chooseInCombo(test, field(form, "creditCombo"), -2);
            compare(form.creditScore, 700);
            H.waitForStore(test);
            var reader = formReader.createObject(root);
            compare(Number(reader.loanAmount), 320000);
            compare(reader.zipCode, "94105");
            compare(Number(reader.creditScore), 700);
            reader.destroy();
        }

        function test_requiredFields_data() {
            return [
                { tag: "amount", amount: "", zip: "10001", message: "Loan amount required", field: "amountField" },
                { tag: "zip", amount: "200000", zip: "", message: "ZIP code required", field: "zipField" }
            ];
        }

        function test_requiredFields(data) {
            createPage();
            var form = child("purchaseForm");
            var searchSpy = Qt.createQmlObject("import QtTest 1.0; SignalSpy { signalName: 'search' }", root);
            searchSpy.target = form;

            H.editText(test, field(form, "amountField"), data.amount);
            H.editText(test, field(form, "zipField"), data.zip);
            // The first Return only ended the edit; this one reaches the form.
            keyClick(Qt.Key_Return);
            tryCompare(popup, "visible", true);
            compare(popup.state, "error");
            compare(popupText(), data.message);
            compare(searchSpy.count, 0);
            verify(!child("busyBar").visible);
            verify(H.focusInside(field(form, data.field)), "the empty field opens for editing");

            // The Search button runs the same check.
            keyClick(Qt.Key_Escape);
            mouseClick(field(form, "searchButton"));
            compare(popupText(), data.message);
            compare(searchSpy.count, 0);
            searchSpy.destroy();
        }

        // Amounts the service would refuse are refused before anything is sent.
        function test_loanLimits_data() {
            return [
                { tag: "below", amount: "31000", searched: false },
                { tag: "lowest", amount: "31250", searched: true },
                { tag: "highest", amount: "6250000", searched: true },
                { tag: "above", amount: "6250001", searched: false }
            ];
        }

        function test_loanLimits(data) {
            createPage();
            var form = child("purchaseForm");
            var searchSpy = Qt.createQmlObject("import QtTest 1.0; SignalSpy { signalName: 'search' }", root);
            searchSpy.target = form;
            form.zipCode = "10001";
            H.editText(test, field(form, "amountField"), data.amount);
            keyClick(Qt.Key_Return);
            compare(searchSpy.count, data.searched ? 1 : 0);
            if (!data.searched) {
                tryCompare(popup, "visible", true);
                compare(popup.state, "error");
                compare(popupText(), "The loan amount less the down payment must lie between $25,000 and $5,000,000");
                verify(H.focusInside(field(form, "amountField")), "the amount opens for editing");
                keyClick(Qt.Key_Escape);
            }
            searchSpy.destroy();
        }

        function test_zipCodeField_data() {
            return [
                { tag: "five digits", typed: "10001", zip: "10001" },
                { tag: "plus four", typed: "12345-6789", zip: "12345-6789" },
                { tag: "letters after the hyphen", typed: "1234-ab9Z", zip: "1234-ab9Z" },
                { tag: "six digits", typed: "123456", zip: "12345" },
                { tag: "letter in the digits", typed: "12a45", zip: "1245" },
                { tag: "hyphen first", typed: "-10001", zip: "10001" },
                { tag: "five after the hyphen", typed: "12345-67890", zip: "12345-6789" }
            ];
        }

        function test_zipCodeField(data) {
            createPage();
            var form = child("purchaseForm");
            H.editText(test, field(form, "zipField"), data.typed);
            compare(form.zipCode, data.zip);
            compare(child("refinanceForm").zipCode, data.zip);
        }

        function test_amountField_data() {
            return [
                { tag: "plain", typed: "275000", amount: 275000, shown: "$275,000.00" },
                { tag: "cents", typed: "99999.5", amount: 99999.5, shown: "$99,999.50" },
                { tag: "below one", typed: "0.5", amount: 0.5, shown: "$0.50" },
                { tag: "zero", typed: "0", amount: 0, shown: "" },
                { tag: "letters refused", typed: "12x3", amount: 123, shown: "$123.00" },
                { tag: "exponent refused", typed: "1e9", amount: 19, shown: "$19.00" },
                { tag: "one decimal point", typed: "1.2.5", amount: 1.25, shown: "$1.25" },
                { tag: "group separator refused", typed: "1,500", amount: 1500, shown: "$1,500.00" },
                // The search and the offers are in dollars whatever the currency setting.
                { tag: "dollars under yen", currency: "ja", typed: "165000", amount: 165000, shown: "$165,000.00" },
                { tag: "dollars under euro", currency: "fr", typed: "1234.5", amount: 1234.5, shown: "$1,234.50" }
            ];
        }

        function test_amountField(data) {
            if (data.currency)
                Consts.settings.currencyLocale = data.currency;
            createPage();
            var form = child("purchaseForm");
            var amount = field(form, "amountField");
            H.editText(test, amount, data.typed);
            compare(form.loanAmount, data.amount);
            compare(shownText(amount), data.shown);
        }

        function test_tabsInStep() {
            createPage();
            var purchase = child("purchaseForm");
            var refinance = child("refinanceForm");

            H.chooseInCombo(test, field(purchase, "percentCombo"), 3);
            compare(purchase.percentDown, 35);
            H.editText(test, field(purchase, "zipField"), "60601");

            switchTab(1);
            verify(refinance.visible);
            compare(refinance.percentDown, 35);
            compare(field(refinance, "percentCombo").currentItem.text, "35%");
            compare(refinance.zipCode, "60601");

            H.chooseInCombo(test, field(refinance, "productCombo"), 4);
            compare(refinance.productType, RatesModel.ARM51);
            H.chooseInCombo(test, field(refinance, "creditCombo"), -4);
            compare(refinance.creditScore, 660);
            H.editText(test, field(refinance, "amountField"), "410000");
            compare(shownText(field(refinance, "amountField")), "$410,000.00");

            switchTab(0);
            compare(purchase.productType, RatesModel.ARM51);
            compare(field(purchase, "productCombo").currentItem.text, "5/1 ARM");
            compare(purchase.creditScore, 660);
            compare(field(purchase, "creditCombo").currentItem.text, "660-679");
            compare(purchase.loanAmount, 410000);
            compare(shownText(field(purchase, "amountField")), "$410,000.00");
            compare(purchase.percentDown, 35);
            compare(purchase.zipCode, "60601");
        }

        function test_noLookupWithStoredZip() {
            storeForm(165000, 20, 740, RatesModel.Year30, "30301");
            createPage();
            page.activate();
            verify(!page.__lookupPending);
            compare(child("purchaseForm").zipCode, "30301");
        }
    }
}
