// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtTest 1.0
import Ondrix 1.0
import "qrc:/qml/common/Utils.js" as Utils
import "../../../common/TestHelpers.js" as H

// The rates page when nothing listens at the service's address.
Item {
    id: root

    width: 1024
    height: 600

    TestCase {
        id: test

        property var page: null
        property var popup: null

        name: "RatesDeadPort"
        when: windowShown

        function init() {
            popup = Qt.createComponent("qrc:/qml/controls/MessagePopup.qml").createObject(root);
            Utils.messagePopup = popup;
            var component = Qt.createComponent("qrc:/qml/RatesPage.qml");
            compare(component.status, Component.Ready, component.errorString());
            page = component.createObject(root, { width: 864, height: 560 });
            waitForRendering(page);
            wait(900);
        }

        function cleanup() {
            page.destroy();
            Utils.messagePopup = null;
            popup.destroy();
            wait(50);
        }

        function test_lookupFailsAndTriesAgain() {
            var form = H.child(test, page, "purchaseForm");
            compare(form.zipCode, "");
            page.activate();
            tryCompare(popup, "visible", true, 30000);
            compare(popup.state, "error");
            compare(H.child(test, popup, "messagePopupText").text, "Can't obtain postal code.\nCheck your internet connection.");
            compare(form.zipCode, "");

            // The flag stays clear: the next visit tries again and fails again.
            popup.close();
            tryCompare(popup, "visible", false);
            page.activate();
            tryCompare(popup, "visible", true, 30000);
            compare(form.zipCode, "");
        }

        function test_searchFails() {
            var form = H.child(test, page, "purchaseForm");
            form.zipCode = "10001";
            mouseClick(H.child(test, form, "searchButton"));
            tryCompare(popup, "visible", true, 30000);
            compare(popup.state, "error");
            compare(H.child(test, popup, "messagePopupText").text,
                    "<b>Can't retrieve mortgage rates</b><br><br>Check your internet connection");
            tryCompare(H.child(test, page, "busyBar"), "visible", false);
            compare(H.child(test, page, "resultsList").count, 0);
            verify(H.child(test, page, "emptyText").visible);
            verify(H.child(test, form, "searchButton").enabled, "a failed search can be repeated");
        }
    }
}
