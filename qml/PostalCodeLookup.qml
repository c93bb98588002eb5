// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import Ondrix 1.0
import "common/Utils.js" as Utils

// Asks the maker's web service for the user's postal code and puts it into a form
// that has none; once filled, it does not ask again.
QtObject {
    id: root

    /// The form whose `zipCode` the lookup fills; default null.
    property var form: null
    /// A lookup is on its way, a second lookup() waits for it; written only by the lookup; default false.
    property bool pending: false
    /// Set once a lookup has filled the postal code; written only by the lookup; default false.
    property bool obtained: false

    // A lookup that never answers must not block every later one: after this long
    // it is given up, which lets the next lookup() try again.
    property Timer __timer: Timer {
        // The lookup on its way.
        property var request: null

        objectName: "lookupTimer"
        interval: 10000
        onTriggered: {
            console.warn("<feed0dbd> Postal code lookup timed out after", interval, "ms");
            // Aborting finishes the request: its handler reports the failure.
            var stuck = request;
            if (stuck)
                stuck.abort();
            request = null;
            root.pending = false;
        }
    }

    /// The lookup failed; `message` is for the user.
    signal failed(string message)

    // Looks up the postal code while the form has none.
    function lookup() {
        if (!form || obtained || pending || !Utils.strIsEmpty(form.zipCode))
            return;
        pending = true;
        var request = new XMLHttpRequest();
        __timer.request = request;
        __timer.restart();
        request.onreadystatechange = function () {
            if (request.readyState !== XMLHttpRequest.DONE)
                return;
            if (root.__timer.request === request) {
                root.__timer.stop();
                root.__timer.request = null;
            }
            root.pending = false;
            if (request.status === 200)
                root.__take(request.responseText);
            else {
                root.failed(qsTr("Can't obtain postal code.\nCheck your internet connection."));
                console.error("<feed0dbc> HTTP error:", request.status, request.statusText);
            }
        };
        request.open("GET", Endpoints.serviceUrl + "/geoip.php");
        request.send();
    }

    function __take(body) {
        var reply;
        try {
            reply = JSON.parse(body);
        } catch (e) {
            console.warn("<9b7d2e61> Postal code reply is not JSON:", e.message);
            return;
        }
        var code = reply && reply.postalCode;
        if (typeof code !== "string" || !/^[0-9]{1,5}(-[0-9a-zA-Z]{1,4})?$/.test(code)) {
            console.warn("<9b7d2e62> Postal code reply without a usable postalCode");
            return;
        }
        // The user may have typed a code while the lookup was on its way.
        if (Utils.strIsEmpty(form.zipCode))
            form.zipCode = code;
        obtained = true;
    }
}
