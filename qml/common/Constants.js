// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

.pragma library

// One look for the whole interface and the few values every document shares.
// A shared library: the engine keeps one instance, so the writable values below
// are application-wide.

var colorBackground = "#dfdfdf";
var colorForeground = "#fff";
var colorAccent = "#3a7fee";
var colorHeader = "#f1f1f1";
var colorDefaultIconColor = "#ccc";
var colorDelimiterLine = "#ccc";
var colorDarkGrayText = "#888";
// Marks of the keyboard focus: at least 3:1 against the page, the panels and white.
var colorFocus = "#2058c0";

var cornerRadius = 10;
var spaceBetweenHorizBlocks = 20;
var commonHeaderHeight = 60;

// Every font size below is applied as a pixel size, the "PointSize" ones included.
var headerFontPointSize = 24;
var baseFontPointSize = 15;
var bigFontPointSize = 18;
var smallFontPixelSize = 12;
var tableFontPointSize = 12;

// Family name of the base font; set by the main window once its font is loaded.
var fontBase = null;

var favIconPath = "qrc:/icons/favs/";

// The default favorite categories; row 0 is the default choice. Titles are read in the
// interface's language of the moment.
var stdFavModel = [
    { get title() { return qsTr("Home"); }, icon: favIconPath + "home.png" },
    { get title() { return qsTr("Airplane"); }, icon: favIconPath + "airplane.png" },
    { get title() { return qsTr("Car"); }, icon: favIconPath + "car.png" },
    { get title() { return qsTr("Credit Card"); }, icon: favIconPath + "creditcard.png" },
    { get title() { return qsTr("Education"); }, icon: favIconPath + "edu.png" },
    { get title() { return qsTr("Motorcycle"); }, icon: favIconPath + "moto.png" },
    { get title() { return qsTr("Other"); }, icon: favIconPath + "misc.png" },
    { get title() { return qsTr("Yacht"); }, icon: favIconPath + "boat.png" }
];

// Download address of a newer version, once the version check has found one.
var applicationUpdateUrl = null;

function __createSettings() {
    var component = Qt.createComponent("../Settings.qml");
    if (component.status !== 1 /* Component.Ready */) {
        console.error("<5e2d90a4> Settings document not loaded:", component.errorString());
        return null;
    }
    return component.createObject(null);
}

// The interface's one preferences object (currency locale, hand); created with
// the library so that the stored values are read before any page binds to them.
var settings = __createSettings();
