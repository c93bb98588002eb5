// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtTest 1.0
import Ondrix 1.0
import "qrc:/qml/common/Constants.js" as Consts
import "../../../common/TestHelpers.js" as H

// The settings panel's analytics and mail links, seen at the recording proxy and at
// the desktop's URL handler.
Item {
    id: root

    width: 1024
    height: 600

    TestCase {
        id: test

        property var panel: null

        function child(name) {
            return H.child(test, panel, name);
        }

        function hitsWith(text) {
            var bodies = server.requestBodies("POST /collect");
            var n = 0;
            for (var i = 0; i < bodies.length; ++i)
                n += bodies[i].indexOf(text) >= 0 ? 1 : 0;
            return n;
        }

        name: "SettingsLive"
        when: windowShown

        function init() {
            Consts.settings.currencyLocale = "en-US";
            Consts.settings.leftHandled = false;
            openedUrls.clear();
            var component = Qt.createComponent("qrc:/qml/SettingsPopup.qml");
            compare(component.status, Component.Ready, component.errorString());
            panel = component.createObject(root);
            panel.popup();
            wait(800);
        }

        function cleanup() {
            panel.destroy();
            Consts.settings.currencyLocale = "en-US";
            Consts.settings.leftHandled = false;
            wait(50);
        }

        function test_openingReportsOnlyTheView() {
            tryVerify(function () { return hitsWith("cd=Settings") >= 1; }, 10000);
            wait(500);
            compare(hitsWith("ea=Currency%20changed"), 0);
            compare(hitsWith("ea=Hands%20changed"), 0);
        }

        function test_userChangesAreReported() {
            H.chooseInCombo(test, child("currencyCombo"), 1);
            compare(Consts.settings.currencyLocale, "fr");
            tryVerify(function () { return hitsWith("ec=Settings&ea=Currency%20changed%20to%20%E2%82%AC") === 1; },
                      10000);
            H.chooseInCombo(test, child("handCombo"), 1);
            tryVerify(function () { return hitsWith("ec=Settings&ea=Hands%20changed%20to%20Left-Handed") === 1; },
                      10000);
        }

        function test_mailLinks_data() {
            return [
                { tag: "feature", button: "featureRequestButton", subject: "Feature%20request",
                  action: "ea=Feature%20request" },
                { tag: "problem", button: "reportProblemButton", subject: "Report%20a%20problem",
                  action: "ea=Report%20a%20problem" }
            ];
        }

        function test_mailLinks(data) {
            var before = hitsWith(data.action);
            mouseClick(child(data.button));
            compare(openedUrls.urls, ["mailto:" + Endpoints.supportEmail + "?subject=" + data.subject]);
            tryVerify(function () { return hitsWith(data.action) === before + 1; }, 10000);
        }

        function test_checkForUpdatesReported() {
            var before = hitsWith("ea=Check%20for%20new%20version");
            mouseClick(child("checkUpdatesButton"));
            tryVerify(function () { return hitsWith("ea=Check%20for%20new%20version") === before + 1; }, 10000);
            tryCompare(panel, "visible", false, 3000);
        }
    }
}
