// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

.pragma library

// Helpers of the document tests. `test` is the calling TestCase, whose findChild,
// verify, wait and input functions they use.

// The object called `name` below `item`; fails the test when there is none.
function child(test, item, name) {
    var found = test.findChild(item, name);
    test.verify(found, "no child " + name);
    return found;
}

// Texts of every visible Text below item, as the user sees them.
function visibleTexts(item) {
    var result = [];
    if (!item || !item.visible)
        return result;
    if (item.text !== undefined && item.font !== undefined && item.elide !== undefined)
        result.push(String(item.text));
    for (var i = 0; i < item.children.length; ++i)
        result = result.concat(visibleTexts(item.children[i]));
    return result;
}

function shows(item, text) {
    return visibleTexts(item).indexOf(text) >= 0;
}

// Whether the keyboard focus is on item or on something inside it.
function focusInside(item) {
    if (!item)
        return false;
    if (item.activeFocus)
        return true;
    for (var i = 0; i < item.children.length; ++i) {
        if (focusInside(item.children[i]))
            return true;
    }
    return false;
}

// Types text key by key where the focus is.
function typeText(test, text) {
    for (var i = 0; i < text.length; ++i)
        test.keyClick(text.charAt(i));
}

// Clicks a field, replaces what it holds with text and confirms with Return.
function editText(test, item, text) {
    // On a loaded machine a closing drop-down may still take the first click.
    for (var attempt = 0; attempt < 3 && !focusInside(item); ++attempt) {
        test.mouseClick(item);
        for (var waited = 0; waited < 3000 && !focusInside(item); waited += 50)
            test.wait(50);
    }
    test.verify(focusInside(item), "the field takes the focus");
    test.keyClick(Qt.Key_A, Qt.ControlModifier);
    test.keyClick(Qt.Key_Backspace);
    typeText(test, text);
    test.keyClick(Qt.Key_Return);
}

// Moves a combo box's choice with the keyboard: open, step, choose.
function chooseInCombo(test, combo, steps) {
    test.mouseClick(combo);
    test.wait(300);
    for (var i = 0; i < Math.abs(steps); ++i)
        test.keyClick(steps > 0 ? Qt.Key_Down : Qt.Key_Up);
    test.keyClick(Qt.Key_Return);
    test.wait(300);
}

// Clicks tab `index` of a PageControl and waits until its page has faded in.
function switchTab(test, tabs, index) {
    test.mouseClick(tabs, tabs.width * (index + 0.5) / tabs.pages.length, 30);
    test.tryCompare(tabs, "selectedPage", index);
    test.wait(900);
    // A slow machine may still be running the appear effect, which hides the page meanwhile.
    var body = tabs.pages[index].body;
    test.tryVerify(function() { return body.visible && body.opacity === 1; }, 10000, "tab page shown");
}

// Waits until a side panel has slid in and its buttons stay where they are.
function waitForPanel(test, popup, button) {
    var panel = test.findChild(popup, "sidePanel");
    test.tryVerify(function() { return panel.anchors.rightMargin === 0; }, 10000, "panel in place");
    var last = null;
    test.tryVerify(function() {
        var now = button.mapToItem(null, 0, 0);
        var still = last !== null && last.x === now.x && last.y === now.y;
        last = now;
        return still;
    }, 10000, "panel content in place");
}

// Waits out the stored settings' debounce: they are written 500 ms after the last change.
function waitForStore(test) {
    test.wait(700);
}
