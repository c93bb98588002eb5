// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

.pragma library

// Every kind of calculation, in the calculator's order: the name a favorite stores it
// under (a calculation's `kind`), its title (in the interface's language of the moment)
// and the favorite icon it is proposed with. Pages that hold one page or one
// calculation per kind keep them in this order and find them by indexOf.
var list = [
    { name: "mortgage", get title() { return qsTr("Mortgage"); }, icon: "home.png" },
    { name: "loan", get title() { return qsTr("Loan"); }, icon: "misc.png" },
    { name: "refinance", get title() { return qsTr("Refinance"); }, icon: "home.png" },
    { name: "affordability", get title() { return qsTr("Affordability"); }, icon: "home.png" }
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

// The file name of the kind's usual favorite icon; the first kind's for one this build
// does not know.
function icon(name) {
    var i = indexOf(name);
    return list[Math.max(0, i)].icon;
}
