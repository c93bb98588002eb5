// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1 as QC
import QtQuick.Controls.Styles 1.1
import Ondrix 1.0
import "controls"
import "styles"
import "common/Constants.js" as Consts
import "common/Links.js" as Links
import "common/Utils.js" as Utils

// The preferences panel: currency of the money texts, handedness, support mail,
// version and the check for a newer one.
SidePanel {
    id: root

    // Whether the version check has found a newer version; read when the panel opens.
    property bool __updateAvailable: false
    // False until the boxes show the stored preferences; only later changes are the user's.
    property bool __initCompleted: false

    /// The user asked to look for a newer version now.
    signal checkForNewVersion()
    /// The user asked to download the newer version found.
    signal downloadNewVersion()

    // Starts a mail to the support address; the subject is also the reported action.
    function __mailSupport(subject) {
        Links.openMail(Endpoints.supportEmail, subject);
        GAnalytics.sendEvent("Settings", subject);
    }

    // The row of the language box that shows the stored choice.
    function __languageIndex() {
        var choices = Translations.choices;
        for (var i = 0; i < choices.length; ++i) {
            if (choices[i].code === Translations.language)
                return i;
        }
        return 0;
    }

    title: qsTr("Settings")

    onPopupOpened: {
        __updateAvailable = !Utils.strIsEmpty(Consts.applicationUpdateUrl);
        GAnalytics.sendAppview2("Settings");
    }

    Component.onCompleted: {
        var symbols = Tools.getCurrencySymbols();
        var items = [];
        var selected = -1;
        for (var i = 0; i < symbols.length; ++i) {
            items.push({ text: symbols[i].symbol, locale: symbols[i].locale });
            if (symbols[i].locale === Consts.settings.currencyLocale)
                selected = i;
        }
        currencyCombo.items = items;
        // A stored locale that is not offered falls back to the first row, which stores it.
        currencyCombo.currentIndex = selected >= 0 ? selected : 0;
        handCombo.currentIndex = Consts.settings.leftHandled ? 1 : 0;
        languageCombo.currentIndex = __languageIndex();
        __initCompleted = true;
    }

    content: Column {
        spacing: 10

        TextCtl {
            height: 40
            verticalAlignment: Text.AlignBottom
            text: qsTr("Currency")
        }

        ComboBox {
            id: currencyCombo

            objectName: "currencyCombo"
            accessibleName: qsTr("Currency")
            implicitWidth: 200
            border.width: 2
            radius: 0
            onCurrentItemChanged: {
                var item = currentItem;
                if (!item || item.locale === Consts.settings.currencyLocale)
                    return;
                Consts.settings.currencyLocale = item.locale;
                if (root.__initCompleted)
                    GAnalytics.sendEvent("Settings", "Currency changed to " + item.text);
            }
        }

        Item { width: 1; height: 10 }

        TextCtl {
            height: 40
            text: qsTr("Handling")
        }

        ComboBox {
            id: handCombo

            objectName: "handCombo"
            accessibleName: qsTr("Handling")
            implicitWidth: 200
            border.width: 2
            radius: 0
            items: [{ text: qsTr("Right-Handed") }, { text: qsTr("Left-Handed") }]
            onCurrentIndexChanged: {
                var left = currentIndex === 1;
                if (left === Consts.settings.leftHandled)
                    return;
                Consts.settings.leftHandled = left;
                if (root.__initCompleted && currentIndex >= 0)
                    GAnalytics.sendEvent("Settings", "Hands changed to " + items[currentIndex].text);
            }
        }

        Item { width: 1; height: 10 }

        TextCtl {
            height: 40
            text: qsTr("Language")
        }

        ComboBox {
            id: languageCombo

            objectName: "languageCombo"
            accessibleName: qsTr("Language")
            implicitWidth: 200
            border.width: 2
            radius: 0
            // "System" is translated: the rows are made anew in each language. The
            // row follows the choice (also when made elsewhere); only the user's
            // change of row makes one.
            items: Translations.choices
            onCurrentIndexChanged: {
                if (!root.__initCompleted || currentIndex < 0)
                    return;
                var code = Translations.choices[currentIndex].code;
                if (code === Translations.language)
                    return;
                Translations.language = code;
                GAnalytics.sendEvent("Settings", "Language changed to " + (code || "system"));
            }

            Connections {
                target: Translations

                function onLanguageChanged() {
                    languageCombo.currentIndex = root.__languageIndex();
                }
            }
        }

        Item { width: 1; height: 20 }

        TextCtl {
            height: 40
            verticalAlignment: Text.AlignBottom
            text: qsTr("Feedback")
            font.bold: true
            font.pixelSize: Consts.bigFontPointSize
        }

        Column {
            x: -10
            width: currencyCombo.width + 10
            spacing: 10

            QC.Button {
                objectName: "featureRequestButton"
                text: qsTr("Feature Request")
                style: linkStyle
                onClicked: root.__mailSupport("Feature request")
            }

            QC.Button {
                objectName: "reportProblemButton"
                text: qsTr("Report a Problem")
                style: linkStyle
                onClicked: root.__mailSupport("Report a problem")
            }

            Delimiter {}

            TextCtl {
                objectName: "versionText"
                x: 10
                color: Consts.colorDarkGrayText
                textFormat: Text.StyledText
                text: "Pellimore<br>Version: <b>%1</b>".arg(Qt.application.version)
            }

            QC.Button {
                objectName: "checkUpdatesButton"
                visible: !root.__updateAvailable
                text: qsTr("Check for updates")
                style: linkStyle
                onClicked: {
                    root.close();
                    root.checkForNewVersion();
                    GAnalytics.sendEvent("Settings", "Check for new version");
                }
            }

            QC.Button {
                objectName: "newVersionButton"
                visible: root.__updateAvailable
                text: qsTr("New version available")
                style: redLinkStyle
                onClicked: {
                    root.close();
                    GAnalytics.sendEvent("Settings", "Open application update url");
                    root.downloadNewVersion();
                }
            }
        }
    }

    Component {
        id: linkStyle

        LinkButtonStyle {}
    }

    Component {
        id: redLinkStyle

        LinkButtonStyle {
            accentColor: "#c66"
            focusFrame: false
        }
    }
}
