// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

.pragma library

// Every kind of calculation, in the calculator's order: the name a favorite stores it
// under (a calculation's `kind`) and its title. Pages that hold one page or one
// calculation per kind keep them in this order and find them by indexOf.
var list = [
    { name: "mortgage", title: qsTr("Mortgage") },
    { name: "loan", title: qsTr("Loan") }
];

// Where the kind stands in the list; -1 for a kind this build does not know.
function indexOf(name) {
    for (var i = 0; i < list.length; ++i) {
        if (list[i].name === name)
            return i;
    }
    return -1;
}

// The kind's title; empty for a kind this build does not know.
function title(name) {
    var i = indexOf(name);
    return i < 0 ? "" : list[i].title;
}
