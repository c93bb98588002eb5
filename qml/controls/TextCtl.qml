// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import "../common/Constants.js" as Consts

// Every label of the interface: the base size in the base font family.
Text {
    font.pixelSize: Consts.baseFontPointSize
    font.family: Consts.fontBase ? Consts.fontBase : ""

    // Read out as the user sees it, without the markup of rich text.
    readonly property string __readText: textFormat === Text.PlainText
                                         ? text
                                         : text.replace(/<br\s*\/?>/gi, " ").replace(/<[^>]*>/g, "")
                                               .replace(/&nbsp;/g, " ").replace(/&amp;/g, "&").trim()

    Accessible.role: Accessible.StaticText
    Accessible.name: __readText
    // A label with nothing to say is left out of what a screen reader walks.
    Accessible.ignored: __readText.trim() === ""
}
