// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.5
import QtQuick.Layouts 1.1
import Qt.labs.settings 1.0
import Ondrix 1.0
import "controls"
import "common/Constants.js" as Consts
import "common/Links.js" as Links
import "common/Utils.js" as Utils

// The frame of every page: the column of tiles on the left and the selected page
// beside it; also the one message popup and the check for a newer version.
Item {
    id: root

    /// Index of the shown page: 0 calculator, 1 favorites, 2 rates; default 0.
    property int selectedPage: 0

    // A newer version found while the page was still out of sight, to offer once shown.
    property bool __offerWhenShown: false

    /// Hands the address of a newer version to the system and quits; when no program
    /// takes it, shows it to be copied and stays open.
    function downloadNewVersion(url) {
        if (Links.openWebLink(url)) {
            Qt.quit()
            return
        }
        console.warn("<3f6b0a93> Update address not opened:", url)
        downloadAddressBox.selectableText = String(url)
        downloadAddressBox.popup()
    }

    function checkNewVersion(quiet) {
        var request = new XMLHttpRequest()
        // A check the user started always answers, a failure too.
        function fail(reason) {
            if (!quiet)
                Utils.messagePopup.showError(reason, qsTr("Could not check for updates"))
        }
        request.onreadystatechange = function() {
            if (request.readyState !== XMLHttpRequest.DONE)
                return
            if (request.status === 0) {
                console.warn("<ad85b41d> HTTP error: no answer")
                fail(qsTr("The update service did not answer."))
                return
            }
            if (request.status !== 200) {
                console.warn("<ad85b41d> HTTP error:", request.status, request.statusText)
                fail(qsTr("The update service answered with error %1.").arg(request.status))
                return
            }
            var reply
            try {
                reply = JSON.parse(request.responseText)
            } catch (e) {
                console.warn("<7d1e2c40> Version reply is not JSON:", e.message)
                fail(qsTr("The update service gave an answer that could not be read."))
                return
            }
            if (!reply || typeof reply.version !== "string") {
                console.warn("<7d1e2c40> Version reply has no version")
                fail(qsTr("The update service gave an answer that could not be read."))
                return
            }
            if (Tools.isVersionAGreaterB(reply.version, Qt.application.version)) {
                if (!Links.isWebAddress(reply.url)) {
                    console.warn("<3f6b0a92> Update address refused:", reply.url)
                    fail(qsTr("The download address it offered is not a web address."))
                    return
                }
                newVersionBox.version = reply.version
                newVersionBox.whatsnew = typeof reply.whatsnew === "string" ? reply.whatsnew : ""
                newVersionBox.url = reply.url
                Consts.applicationUpdateUrl = reply.url
                // The user may have asked not to be told at start-up; a check they
                // start themselves always answers.
                if (quiet && newVersionBox.doNotShow)
                    return
                // The page is built out of sight while the splash plays: the offer
                // never shows over the splash.
                if (root.visible)
                    newVersionBox.popup()
                else
                    root.__offerWhenShown = true
            } else if (!quiet) {
                Utils.messagePopup.showInfo(qsTr("Newer version not found. The latest version is %1.").arg(reply.version),
                                            qsTr("Check for a new version"))
            }
        }
        request.open("GET", Endpoints.serviceUrl + "/downloads/dversion.txt")
        request.send()
    }

    // A stored currency that is not offered falls back to the first one at start, as
    // it did when the settings panel was built at start.
    function __checkCurrency() {
        var symbols = Tools.getCurrencySymbols()
        for (var i = 0; i < symbols.length; ++i) {
            if (symbols[i].locale === Consts.settings.currencyLocale)
                return
        }
        if (symbols.length > 0)
            Consts.settings.currencyLocale = symbols[0].locale
    }

    onVisibleChanged: {
        if (visible && __offerWhenShown) {
            __offerWhenShown = false
            newVersionBox.popup()
        }
    }
    Component.onCompleted: {
        __checkCurrency()
        Utils.messagePopup = messagePopup
        checkNewVersion(true)
    }

    Settings {
        property alias dontCheckNewVersion: newVersionBox.doNotShow
    }

    MouseArea {
        id: background

        objectName: "mainBackground"
        anchors.fill: parent
        onClicked: background.forceActiveFocus()
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: 20
        columns: 2
        columnSpacing: 40

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 20

            HeaderText {
                text: ""
            }

            PageTile {
                objectName: "tileCalc"
                title: qsTr("Calculator")
                icon: "qrc:/icons/tab_calc.png"
                shortcut: "Ctrl+1"
                selected: root.selectedPage === 0
                onClicked: root.selectedPage = 0
            }

            PageTile {
                objectName: "tileFavorites"
                title: qsTr("Favorites")
                icon: "qrc:/icons/tab_fav.png"
                shortcut: "Ctrl+2"
                selected: root.selectedPage === 1
                onClicked: root.selectedPage = 1
            }

            PageTile {
                id: tileRates

                objectName: "tileRates"
                title: qsTr("Mortgage rates")
                icon: "qrc:/icons/tab_rates.png"
                shortcut: "Ctrl+3"
                selected: root.selectedPage === 2
                onClicked: {
                    root.selectedPage = 2
                    ratesPage.activate()
                }
            }

            PageTile {
                id: tileSettings

                objectName: "tileSettings"
                title: qsTr("Settings")
                icon: "qrc:/icons/tab_settings.png"
                shortcut: "Ctrl+4"
                // It opens a panel, not a page.
                Accessible.role: Accessible.Button
                onClicked: {
                    settingsLoader.active = true
                    settingsLoader.enabled = true
                    settingsLoader.item.popup()
                }
            }
        }

        PageSelector {
            id: pageSelector

            objectName: "pageSelector"
            Layout.fillWidth: true
            Layout.fillHeight: true
            selectedPage: root.selectedPage

            CalcPage {
                id: calcPage

                objectName: "calcPage"
            }

            FavoritesPage {
                id: favoritesPage

                objectName: "favoritesPage"
            }

            RatesPage {
                id: ratesPage

                objectName: "ratesPage"
            }
        }
    }

    Connections {
        target: calcPage

        function onSwitchToFavs(newFavIndex) {
            favoritesPage.currentFavIndex = newFavIndex
            root.selectedPage = 1
            // The panel gave the focus back to its button, now on a hidden page.
            favoritesPage.focusList()
        }
    }

    Connections {
        target: ratesPage

        function onCalculateOffer(homePrice, percentDown, ratePercent, termYears, armTerms) {
            calcPage.showOffer(homePrice, percentDown, ratePercent, termYears, armTerms)
            root.selectedPage = 0
            // Not left on the offer's button, now on a hidden page.
            calcPage.focusForm()
        }

        function onCalculateRefinanceOffer(ratePercent, termYears, points, fees, loanAmount) {
            calcPage.showRefinanceOffer(ratePercent, termYears, points, fees, loanAmount)
            root.selectedPage = 0
            calcPage.focusForm()
        }
    }

    Connections {
        target: favoritesPage

        function onSwitchToCalc() {
            root.selectedPage = 0
        }
    }

    MessagePopup {
        id: messagePopup

        objectName: "messagePopup"
    }

    MessageBox {
        id: newVersionBox

        property string version: ""
        property string whatsnew: ""
        property string url: ""

        objectName: "newVersionBox"
        title: qsTr("Found a new version %1").arg(version)
        description: qsTr("<b>Whats new:</b><br>%1<br><br>Do you want to proceed downloading a new version ?").arg(whatsnew)
        buttons: "ok cancel"
        defaultButton: "ok"
        okButtonText: qsTr("Download")
        doNotShowCheckVisible: true

        onAccepted: {
            GAnalytics.sendEvent("Common", "Open application update url")
            root.downloadNewVersion(url)
        }
    }

    MessageBox {
        id: downloadAddressBox

        objectName: "downloadAddressBox"
        title: qsTr("Could not open a web browser")
        description: qsTr("To download the new version, open this address in a web browser:")
        buttons: "ok"
        defaultButton: "ok"
    }

    Loader {
        id: settingsLoader

        objectName: "settingsLoader"
        // Built when first opened, then kept.
        active: false
        source: "SettingsPopup.qml"
        enabled: false
    }

    Connections {
        target: settingsLoader.item

        function onPopupClosed() {
            settingsLoader.enabled = false
        }

        function onCheckForNewVersion() {
            root.checkNewVersion(false)
        }

        function onDownloadNewVersion() {
            root.downloadNewVersion(String(Consts.applicationUpdateUrl))
        }
    }
}
