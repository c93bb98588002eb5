// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Window 2.2
import QtTest 1.0
import Ondrix 1.0
import "qrc:/qml/common/Constants.js" as Consts
import "qrc:/qml/common/Utils.js" as Utils
import "../../../common/TestHelpers.js" as H

// The rates page against the live service (through the runner's recording proxy):
// the postal-code lookup, purchase, refinance and ARM searches, the service's error
// object, scripted failures and the links the page hands to the desktop.
Item {
    id: root

    width: 1024
    height: 600

    TestCase {
        id: test

        property var page: null
        property var popup: null

        function createPage() {
            var component = Qt.createComponent("qrc:/qml/RatesPage.qml");
            compare(component.status, Component.Ready, component.errorString());
            page = component.createObject(root, { width: 864, height: 560 });
            verify(page);
            waitForRendering(page);
            wait(900);
        }

        function form(name) {
            return H.child(test, page, name || "purchaseForm");
        }

        function popupText() {
            return H.child(test, popup, "messagePopupText").text;
        }

        function switchTab(index) {
            H.switchTab(test, H.child(test, page, "ratesTabs"), index);
        }

        function list() {
            return H.child(test, page, "resultsList");
        }

        // Clicks Search on a form and waits until the model is idle again.
        // A drop-down still folding away on a loaded machine can take the click: click
        // again until the search has gone out.
        function searchWith(formItem) {
            var bar = H.child(test, page, "busyBar");
            var sent = searchesSent();
            for (var attempt = 0; attempt < 5 && searchesSent() === sent; ++attempt) {
                mouseClick(H.child(test, formItem, "searchButton"));
                for (var waited = 0; waited < 2000 && searchesSent() === sent; waited += 100)
                    wait(100);
            }
            compare(searchesSent(), sent + 1, "one search sent");
            tryCompare(bar, "visible", false, 30000);
        }

        function rowItem(index) {
            var view = list();
            view.positionViewAtIndex(index, ListView.Beginning);
            wait(50);
            for (var i = 0; i < view.contentItem.children.length; ++i) {
                var row = view.contentItem.children[i];
                if (row.index === index && row.item)
                    return row;
            }
            fail("no row " + index);
        }

        function searchesSent() {
            return server.requestCount("POST /mortgage-rates/");
        }

        function hitsWith(text) {
            var bodies = server.requestBodies("POST /collect");
            var n = 0;
            for (var i = 0; i < bodies.length; ++i)
                n += bodies[i].indexOf(text) >= 0 ? 1 : 0;
            return n;
        }

        name: "RatesLive"
        when: windowShown

        function initTestCase() {
            popup = Qt.createComponent("qrc:/qml/controls/MessagePopup.qml").createObject(root);
            verify(popup);
            Utils.messagePopup = popup;
            Consts.settings.currencyLocale = "en-US";
        }

        function cleanup() {
            if (page)
                page.destroy();
            page = null;
            popup.close();
            openedUrls.clear();
            wait(300);
        }

        // Runs first: the store is empty, so the page asks the service for the postal code.
        function test_1_postalCodeLookup() {
            createPage();
            compare(form().zipCode, "");
            var lookups = server.requestCount("GET /geoip.php");
            page.activate();
            tryCompare(form(), "zipCode", "10001", 10000);
            compare(form("refinanceForm").zipCode, "10001");
            compare(server.requestCount("GET /geoip.php"), lookups + 1);

            // Found once: later visits ask no more.
            page.activate();
            page.activate();
            wait(500);
            compare(server.requestCount("GET /geoip.php"), lookups + 1);
        }

        function test_2_storedZipSkipsLookup() {
            createPage();
            compare(form().zipCode, "10001");
            var lookups = server.requestCount("GET /geoip.php");
            page.activate();
            wait(500);
            compare(server.requestCount("GET /geoip.php"), lookups);
        }

        function test_lookupFailureTriesAgain() {
            createPage();
            H.editText(test, H.child(test, form(), "zipField"), "");
            compare(form().zipCode, "");
            server.enqueueReply("GET /geoip.php", 503, "{}");
            page.activate();
            tryCompare(popup, "visible", true, 10000);
            compare(popupText(), "Can't obtain postal code.\nCheck your internet connection.");
            compare(form().zipCode, "");

            // A reply that is not JSON changes nothing and shows nothing new.
            popup.close();
            tryCompare(popup, "visible", false);
            server.enqueueReply("GET /geoip.php", 200, "<html>");
            page.activate();
            wait(1000);
            compare(form().zipCode, "");
            verify(!popup.visible);

            // The next visit asks again and succeeds.
            page.activate();
            tryCompare(form(), "zipCode", "10001", 10000);
        }

        // A lookup that never answers times out; the next visit asks again.
        function test_lookupTimesOut() {
            createPage();
            H.editText(test, H.child(test, form(), "zipField"), "");
            var timer = H.child(test, page, "lookupTimer");
            compare(timer.interval, 10000);
            timer.interval = 500;
            server.enqueueReply("GET /geoip.php", 200, "{\"postalCode\": \"99999\"}", 60000);
            var lookups = server.requestCount("GET /geoip.php");
            page.activate();
            verify(page.__lookupPending);
            tryCompare(popup, "visible", true, 10000);
            compare(popupText(), "Can't obtain postal code.\nCheck your internet connection.");
            verify(!page.__lookupPending);
            compare(form().zipCode, "");

            page.activate();
            tryCompare(form(), "zipCode", "10001", 10000);
            compare(server.requestCount("GET /geoip.php"), lookups + 2);
        }

        function test_purchaseSearch() {
            createPage();
            var before = searchesSent();
            var searchEvents = hitsWith("ea=Search%20purchase%20rates");
            searchWith(form());
            compare(searchesSent(), before + 1);
            var body = server.requestBodies("POST /mortgage-rates/").pop();
            compare(body, "wg=desktop&cc=US&showRates=1&loanType=purchase&homePrice=$165000"
                          + "&downpayment=20&creditScore=740&product=1&zipCode=10001");

            var view = list();
            verify(view.count > 0, "offers for the default criteria");
            verify(!H.child(test, page, "emptyText").visible);
            verify(!view.model.isArmMode);
            compare(view.currentIndex, -1);

            var row = rowItem(0);
            // 90 pixels, and the line of the offer's cost under them.
            compare(row.height, 90 + H.child(test, row, "costText").height);
            verify(H.child(test, row, "paymentText").text.indexOf("/month") > 0);
            verify(H.child(test, row, "paymentText").text.indexOf("<br>") < 0, "no date under the payment");
            var rates = H.child(test, row, "ratesText").text;
            verify(/APR: .*[0-9.]+%.*Rate: .*[0-9.]+%.*Fees: .*\$/.test(rates), rates);
            var terms = H.child(test, row, "termsText").text;
            verify(/Points: .*[0-9]+\.[0-9]{3}.*Lock: .*[0-9]+.* days/.test(terms), terms);
            verify(terms.indexOf("Caps:") < 0);

            tryVerify(function () { return hitsWith("ea=Search%20purchase%20rates") === searchEvents + 1; }, 10000);
        }

        function test_armSearchShowsCaps() {
            createPage();
            H.chooseInCombo(test, H.child(test, form(), "productCombo"), 4);
            compare(form().productType, RatesModel.ARM51);
            searchWith(form());
            var view = list();
            verify(view.count > 0);
            verify(view.model.isArmMode);
            var row = rowItem(0);
            verify(/Caps: 2\/2\/5/.test(H.child(test, row, "termsText").text), H.child(test, row, "termsText").text);
            // The date moves under the payment.
            verify(/\/month<br>.*[0-9]/.test(H.child(test, row, "paymentText").text), H.child(test, row, "paymentText").text);

            // Back to a fixed product: the date returns to the fourth column.
            H.chooseInCombo(test, H.child(test, form(), "productCombo"), -4);
            searchWith(form());
            verify(!view.model.isArmMode);
            verify(H.child(test, rowItem(0), "termsText").text.indexOf("Caps:") < 0);
        }

        function test_refinanceSearch() {
            createPage();
            switchTab(1);
            var refinance = form("refinanceForm");
            H.editText(test, H.child(test, refinance, "amountField"), "300000");
            var events = hitsWith("ea=Search%20refinance%20rates");
            searchWith(refinance);
            var body = server.requestBodies("POST /mortgage-rates/").pop();
            verify(body.indexOf("loanType=refinance&homePrice=$300000&") > 0, body);
            verify(list().count > 0);
            tryVerify(function () { return hitsWith("ea=Search%20refinance%20rates") === events + 1; }, 10000);
            tryVerify(function () { return hitsWith("cd=Rates%20(refinance)") >= 1; }, 10000);
            verify(hitsWith("cd=Rates%20(purchase)") >= 1);
        }

        function test_requiredFieldSendsNothing() {
            createPage();
            H.editText(test, H.child(test, form(), "amountField"), "");
            var before = searchesSent();
            mouseClick(H.child(test, form(), "searchButton"));
            tryCompare(popup, "visible", true);
            compare(popupText(), "Loan amount required");
            wait(500);
            compare(searchesSent(), before);
            H.editText(test, H.child(test, form(), "amountField"), "165000");
        }

        function test_errorObjectReply() {
            createPage();
            searchWith(form());
            var count = list().count;
            verify(count > 0);
            popup.close();
            tryCompare(popup, "visible", false);

            // Four digits pass the field; the service answers with an error object that
            // names the field, and the offers of the earlier search go.
            H.editText(test, H.child(test, form(), "zipField"), "1000");
            searchWith(form());
            tryCompare(popup, "visible", true);
            compare(popup.state, "error");
            compare(popupText(), "<b>Can't retrieve mortgage rates</b><br><br>"
                                 + "You must ensure that form is filled properly<br>zipCode must be five digits");
            compare(list().count, 0);
            verify(H.child(test, page, "emptyText").visible);
            H.editText(test, H.child(test, form(), "zipField"), "10001");
        }

        // Return searches from the last field; after a search the field stays closed, so
        // the next Return searches again. Only while a search runs is Search disabled.
        function test_twoKeyboardSearchesInARow() {
            createPage();
            var zip = H.child(test, form(), "zipField");
            var button = H.child(test, form(), "searchButton");
            var bar = H.child(test, page, "busyBar");
            H.editText(test, zip, "10001");
            var before = searchesSent();
            for (var n = 1; n <= 2; ++n) {
                server.enqueueReply("POST /mortgage-rates/", 200,
                                    JSON.stringify([{ advertiser: "Lender " + n, estpayment: "1,000" }]), 800);
                keyClick(Qt.Key_Return);
                tryCompare(bar, "visible", true);
                verify(!button.enabled, "no second search while one runs");
                tryCompare(bar, "visible", false, 30000);
                verify(button.enabled);
                compare(searchesSent(), before + n);
                compare(list().count, 1);
                verify(H.focusInside(zip), "the focus is back in the field");
                verify(!H.child(test, zip, "editableTextEditor").visible, "the field is not edited again");
            }
        }

        function test_httpErrorReply() {
            createPage();
            server.enqueueReply("POST /mortgage-rates/", 500, "{\"error\": \"internal error\"}");
            searchWith(form());
            tryCompare(popup, "visible", true);
            compare(popupText(), "<b>Can't retrieve mortgage rates</b><br><br>Check your internet connection");
            verify(H.child(test, form(), "searchButton").enabled);
        }

        // Rows the real service never sends: links that are not web addresses, markup
        // in the texts, missing points.
        function test_scriptedRows() {
            createPage();
            var rows = [
                { advertiser: "Plain <b>Lender</b>", logo: "", estpayment: "1,000", apr: "6.1", rate: "6",
                  fees: "0", originationpoints: "0.5", lockdays: "30", date: "12/15/2025",
                  cpc: "javascript:alert(1)", nmls: "<img src=\"http://10.0.0.1/x.png\">", slicense: "NY 1" },
                { advertiser: "Web Lender", logo: "", estpayment: "1,100", apr: "6.2", rate: "6.1",
                  fees: "100", originationpoints: "", lockdays: "45", date: "12/15/2025",
                  cpc: "https://lender.example/apply?x=1", nmls: "", slicense: "" },
                { advertiser: "File Lender", logo: "", estpayment: "1,200", apr: "6.3", rate: "6.2",
                  fees: "200", originationpoints: "1", lockdays: "60", date: "12/15/2025",
                  cpc: "file:///etc/passwd", nmls: "1", slicense: "" }
            ];
            server.enqueueReply("POST /mortgage-rates/", 200, JSON.stringify(rows));
            searchWith(form());
            var view = list();
            compare(view.count, 3);

            var first = rowItem(0);
            verify(H.child(test, first, "termsText").text.indexOf("0.500") > 0);
            verify(H.child(test, rowItem(1), "termsText").text.indexOf("NaN") > 0);
            // Markup from the reply is shown as text, never interpreted.
            var texts = [];
            (function collect(item) {
                for (var i = 0; i < item.children.length; ++i) {
                    if (item.children[i].text !== undefined)
                        texts.push(String(item.children[i].text));
                    collect(item.children[i]);
                }
            })(first);
            var joined = texts.join("\n");
            verify(joined.indexOf("Plain <b>Lender</b>") >= 0, joined);
            verify(joined.indexOf("<img") < 0, joined);
            verify(joined.indexOf("&lt;img") >= 0, joined);

            // Rows whose link is not a web address are neither selectable nor opened.
            mouseClick(rowItem(0));
            mouseClick(rowItem(2));
            compare(view.currentIndex, -1);
            compare(openedUrls.urls.length, 0);

            mouseClick(rowItem(1));
            compare(view.currentIndex, 1);
            compare(openedUrls.urls, ["https://lender.example/apply?x=1"]);
        }

        function test_offerLinkOpens() {
            createPage();
            searchWith(form());
            var row = rowItem(0);
            mouseClick(row);
            compare(list().currentIndex, 0);
            compare(openedUrls.urls.length, 1);
            verify(/^https:\/\/[^ ]+\?product=1&zip=10001$/.test(openedUrls.urls[0]), openedUrls.urls[0]);
        }

        function test_noticeAndLogoLinks() {
            createPage();
            var notice = H.child(test, page, "providerNotice");
            // Folded to its first line, the whole notice is one press away.
            mouseClick(H.child(test, page, "providerNoticeMore"));
            tryVerify(function() { return !notice.truncated && notice.lineCount > 3
                                          && notice.height >= notice.contentHeight - 1; });
            var found = {};
            for (var y = 2; y < notice.height; y += 4) {
                for (var x = 2; x < notice.width; x += 6) {
                    var link = notice.linkAt(x, y);
                    if (link && !found[link])
                        found[link] = { x: x, y: y };
                }
            }
            var links = Object.keys(found);
            compare(links.length, 3, links.join(" "));
            for (var i = 0; i < links.length; ++i)
                mouseClick(notice, found[links[i]].x, found[links[i]].y);
            compare(openedUrls.urls.length, 3);
            verify(openedUrls.urls.indexOf(serverUrl) >= 0, openedUrls.urls.join(" "));
            verify(openedUrls.urls.indexOf("mailto:" + Endpoints.qualityControlEmail) >= 0,
                   openedUrls.urls.join(" "));
            verify(openedUrls.urls.indexOf(serverUrl + "/funnel/mortgages/product-criteria.aspx?prodtype=mtg") >= 0,
                   openedUrls.urls.join(" "));

            openedUrls.clear();
            mouseClick(H.child(test, page, "providerLogo"));
            compare(openedUrls.urls, [serverUrl + "?pid=p%3A" + Endpoints.partnerId]);
        }
    }
}
