// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

.pragma library

// What the program hands to the system to open, and how text from a reply or a
// setting goes into marked-up text. Addresses from outside reach the browser only
// as web pages (http, https) and the mail program only as mailto links.

// True for a string that is one http or https address.
function isWebAddress(url) {
    return typeof url === "string" && /^https?:\/\/[^\s]+$/i.test(url);
}

// Opens a web page; anything else is refused. Returns whether it was handed to a
// program that opens it (false, for example, when no web browser was found).
function openWebLink(url) {
    var text = String(url);
    if (!isWebAddress(text)) {
        console.warn("<9b7d2e63> Link not opened, not a web address:", text);
        return false;
    }
    return Qt.openUrlExternally(text);
}

// Opens a link of marked-up text: a mailto link in the mail program, else a web page.
function openLink(url) {
    var text = String(url);
    if (/^mailto:[^\s]+$/i.test(text)) {
        Qt.openUrlExternally(text);
        return true;
    }
    return openWebLink(text);
}

// Starts a mail to `address` with `subject` when the address is one plain mailbox.
function openMail(address, subject) {
    var text = String(address);
    if (!/^[^\s@:?\/]+@[^\s@:?\/]+$/.test(text)) {
        console.warn("<2a6c0e91> Mail address not usable:", text);
        return false;
    }
    Qt.openUrlExternally("mailto:" + text + "?subject=" + encodeURIComponent(subject));
    return true;
}

// Text shown in marked-up text: never markup itself.
function escapeHtml(text) {
    return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                       .replace(/"/g, "&quot;");
}

// An <a> element whose address cannot leave its attribute.
function htmlLink(href, text) {
    var attribute = String(href).replace(/["<>\s]/g, function (c) {
        return "%" + ("0" + c.charCodeAt(0).toString(16).toUpperCase()).slice(-2);
    });
    return "<a href=\"" + attribute + "\">" + escapeHtml(text) + "</a>";
}
