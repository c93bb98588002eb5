// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtTest 1.1
import "qrc:/qml/common/Constants.js" as Consts

// The marks of the keyboard focus stand out at least 3:1 against every colour they
// are drawn next to, by the contrast ratio of relative luminances.
TestCase {
    name: "FocusContrast"

    // Relative luminance of an sRGB colour.
    function luminance(color) {
        var c = Qt.darker(color, 1.0)
        var channel = function(v) {
            return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        }
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }

    function contrast(a, b) {
        var la = luminance(a)
        var lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    // The formula itself, on pairs whose ratio is known.
    function test_knownRatios_data() {
        return [
            { tag: "black on white", a: "#000000", b: "#ffffff", ratio: 21 },
            { tag: "same colour", a: "#3a7fee", b: "#3a7fee", ratio: 1 },
            { tag: "mid grey on white", a: "#777777", b: "#ffffff", ratio: 4.48 }
        ]
    }

    function test_knownRatios(data) {
        fuzzyCompare(contrast(data.a, data.b), data.ratio, 0.01)
    }

    function test_focusMarks_data() {
        return [
            // Rings of fields, buttons, tabs, tiles, lists and panels.
            { tag: "ring on the panels", mark: Consts.colorFocus, next: Consts.colorForeground },
            { tag: "ring on the headers and tiles", mark: Consts.colorFocus, next: Consts.colorHeader },
            { tag: "ring on the page", mark: Consts.colorFocus, next: Consts.colorBackground },
            // The white inner ring of a current row, a wheel's band and the default button.
            { tag: "white ring on the accent", mark: "white", next: Consts.colorAccent },
            // The line editor's frame while typing.
            { tag: "editor frame on white", mark: Consts.colorAccent, next: Consts.colorForeground },
            { tag: "editor frame on the headers", mark: Consts.colorAccent, next: Consts.colorHeader }
        ]
    }

    function test_focusMarks(data) {
        var ratio = contrast(data.mark, data.next)
        verify(ratio >= 3, data.mark + " against " + data.next + ": " + ratio.toFixed(2) + ":1")
    }
}
