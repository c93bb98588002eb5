// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

.pragma library

// Small formatting and lookup helpers shared by every document.

// The application's one MessagePopup; set by the main page when it completes.
var messagePopup = null;

// Members every QtObject has; not part of an element's own data.
var __qtObjectProps = ["objectName", "destroyed", "objectNameChanged", "deleteLater"];

// The month and year in the interface's language: its month names and its order.
function monthToStr(date) {
    //: The date format of a month and year: MMM the short month name, yyyy the year.
    return date.toLocaleDateString(Qt.locale(), qsTr("MMM, yyyy"));
}

function percentToStr(val) {
    //: A percentage; %1 is the number.
    return qsTr("%1%").arg(parseFloat(String(val)).toLocaleString(Qt.locale(), 'f', 3));
}

function isQtObjectUserProp(propName) {
    var name = String(propName);
    if (name.charAt(0) === "_")
        return false;
    return __qtObjectProps.indexOf(name) < 0;
}

function listElemToJSObject(elem) {
    var result = {};
    for (var key in elem) {
        if (isQtObjectUserProp(key))
            result[key] = elem[key];
    }
    return result;
}

function logObject(obj) {
    for (var key in obj)
        console.log(key + ": " + obj[key]);
}

function strIsEmpty(s) {
    return !s || s.length === 0;
}

function findIf(arr, functor) {
    for (var i = 0; i < arr.length; ++i) {
        if (functor(arr[i]))
            return i;
    }
    return -1;
}

// Reads `visible` and `parent` of every item on the chain, so a binding that
// calls it follows changes anywhere above the item.
function isItemVisibleToUser(item) {
    for (var it = item; it; it = it.parent) {
        if (!it.visible)
            return false;
    }
    return true;
}
