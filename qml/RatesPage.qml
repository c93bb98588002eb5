// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import Qt.labs.settings 1.0 as Labs
import Ondrix 1.0
import "controls"
import "common/Constants.js" as Consts
import "common/Links.js" as Links
import "common/Utils.js" as Utils

// Current mortgage offers: the purchase and refinance criteria on the left, the
// offers of the maker's web service on the right, under the provider's notice.
Item {
    id: root

    // A postal-code lookup is on its way.
    property alias __lookupPending: postalCode.pending
    // When the rows of the latest result list arrived; rows made soon after fade in.
    property double __resetTime: 0

    /// An offer to work out in the calculator: the searched home price and percent
    /// down, the offer's rate in percent and its product's term in years.
    /// `armTerms`: the offer's adjustable-rate terms (RatesModel.armTerms), empty for a fixed rate.
    signal calculateOffer(double homePrice, int percentDown, double ratePercent, int termYears, var armTerms)
    /// An offer of the refinance tab to work out as a refinance: its rate, term, points
    /// (percent) and fees (money), and the searched loan amount.
    signal calculateRefinanceOffer(double ratePercent, int termYears, double points, double fees,
                                   double loanAmount)

    // Looks up the user's postal code while the form has none.
    function activate() {
        postalCode.lookup();
    }

    function __showError(message, title) {
        if (Utils.messagePopup)
            Utils.messagePopup.showError(message, title);
        else
            console.warn("<3c1e7a53> No message popup for:", message);
    }

    // The notice's links: the provider's site, its quality mail and the survey's criteria.
    function __noticeLinks() {
        return [{ url: Endpoints.providerUrl, name: qsTr("Open %1").arg(Endpoints.providerSite) },
                { url: "mailto:" + Endpoints.qualityControlEmail,
                  name: qsTr("Write to %1 about a quote or a lender").arg(Endpoints.providerSite) },
                { url: Endpoints.criteriaUrl + "/funnel/mortgages/product-criteria.aspx?prodtype=mtg",
                  name: qsTr("Read the criteria of the survey by %1").arg(Endpoints.providerSite) }];
    }

    function __noticeText() {
        var links = __noticeLinks();
        var site = Links.htmlLink(links[0].url, Endpoints.providerSite);
        var mail = Links.htmlLink(links[1].url, qsTr("click here"));
        var criteria = Links.htmlLink(links[2].url, qsTr("click here"));
        return qsTr("Many lenders quote rates on their own web sites that differ from the rates "
                    + "they post on %1. To receive the %2 rate, tell the lender that you are a "
                    + "customer of %3. If a quote is inaccurate or you are not satisfied with a "
                    + "lender, please %4.<br>The rates were collected by %5 on the dates shown "
                    + "and may change without notice. Your rate, APR and terms depend on your "
                    + "credit and on how your loan differs from the loan %6 used for its quotes. "
                    + "For the criteria of the survey, %7. Quotes come from banks, thrifts and "
                    + "brokers, some of which paid for a link to their own web site.")
                .replace(/%([1-7])/g, function (match, n) {
                    return [site, site, site, mail, site, site, criteria][n - 1];
                })
                + "<br>" + qsTr("Cost over N years: points (as money on the loan) + fees + the interest "
                                + "of the first 12 \u00d7 N payments; an ARM pays its start rate for the "
                                + "fixed years, then the index plus margin as far as its caps allow.");
    }

    function __offerToCalculator(offerRow) {
        var rate = parseFloat(ratesModel.rowData(offerRow, RatesModel.RateRole));
        if (!isFinite(rate) || ratesModel.resultTermYears <= 0 || !(ratesModel.resultHomePrice > 0)) {
            console.warn("<9b7d2e64> Offer without a usable rate or term:", offerRow);
            return;
        }
        if (tabs.selectedPage === 1) {
            __refinanceOfferToCalculator(offerRow, rate);
            return;
        }
        GAnalytics.sendEvent("Rates", "Offer to calculator");
        // The calculator gets the price as typed; the costs keep the one the offers were priced on.
        calculateOffer(ratesModel.resultTypedHomePrice, ratesModel.resultPercentDown, rate,
                       ratesModel.resultTermYears, ratesModel.armTerms(offerRow));
    }

    // Points and fees come as the service writes them ("0.750", "1,295"); what does not
    // read as a number counts as none.
    function __refinanceOfferToCalculator(offerRow, rate) {
        var number = function(role) {
            var value = parseFloat(String(ratesModel.rowData(offerRow, role)).replace(/[$,\s]/g, ""));
            return isFinite(value) && value > 0 ? value : 0;
        };
        GAnalytics.sendEvent("Rates", "Offer to refinance calculator");
        calculateRefinanceOffer(rate, ratesModel.resultTermYears, number(RatesModel.PointsRole),
                                number(RatesModel.FeesRole), ratesModel.resultTypedHomePrice);
    }

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight

    Labs.Settings {
        property alias loanAmount: purchaseTab.loanAmount
        property alias percentDown: purchaseTab.percentDown
        property alias creditScore: purchaseTab.creditScore
        property alias productType: purchaseTab.productType
        property alias zipCode: purchaseTab.zipCode

        category: "purchaseAndRefinanceForm"
    }

    Labs.Settings {
        property alias keepYears: costBar.keepYears
        property alias sortByCost: costBar.sortByCost

        category: "ratesResults"
    }

    RatesModel {
        id: ratesModel

        keepYears: costBar.keepYears
        sortByCost: costBar.sortByCost

        onSearchError: {
            console.debug(message);
            // The service's own words name the faulty field.
            root.__showError(qsTr("You must ensure that form is filled properly") + "<br>" + Links.escapeHtml(message),
                             qsTr("Can't retrieve mortgage rates"));
        }
        onNetworkError: {
            console.debug(message);
            root.__showError(qsTr("Check your internet connection"), qsTr("Can't retrieve mortgage rates"));
        }
        onModelReset: {
            root.__resetTime = Date.now();
            resultsList.currentIndex = -1;
        }
    }

    PostalCodeLookup {
        id: postalCode

        form: purchaseTab
        onFailed: root.__showError(message, "")
    }

    Component.onCompleted: refinanceTab.follow(purchaseTab)

    GridLayout {
        id: layout

        anchors.fill: parent
        columns: 2
        columnSpacing: 40

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillHeight: true
            spacing: 20

            HeaderText { text: qsTr("Rates") }

            PageControl {
                id: tabs

                objectName: "ratesTabs"
                // Room for the fields beside the labels in the longer languages too.
                Layout.preferredWidth: 320
                Layout.preferredHeight: 430
                width: 320
                height: 430

                RatesTab {
                    id: purchaseTab

                    model: ratesModel
                    twin: refinanceTab
                }
                RatesTab {
                    id: refinanceTab

                    mode: RatesModel.RefinanceMode
                    model: ratesModel
                    twin: purchaseTab
                }
            }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 20

            HeaderText { text: qsTr("Search results") }

            RatesCostBar {
                id: costBar

                objectName: "costBar"
                Layout.fillWidth: true
            }

            Rectangle {
                id: resultsPanel

                Layout.fillWidth: true
                Layout.fillHeight: true
                color: Consts.colorForeground
                radius: Consts.cornerRadius

                ListView {
                    id: resultsList

                    objectName: "resultsList"
                    anchors.fill: parent
                    anchors.topMargin: 10
                    anchors.bottomMargin: 10
                    clip: true
                    boundsBehavior: Flickable.DragAndOvershootBounds
                    currentIndex: -1
                    model: ratesModel
                    activeFocusOnTab: count > 0
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("Offers")
                    // The list shows where the keys are from the start.
                    onActiveFocusChanged: {
                        if (activeFocus && currentIndex < 0 && count > 0)
                            currentIndex = 0
                    }
                    Keys.onReturnPressed: {
                        if (currentItem)
                            currentItem.click()
                    }
                    delegate: OfferDelegate {
                        resetTime: root.__resetTime
                        armMode: ratesModel.isArmMode
                        costPeriod: costBar.overText()
                        onCalculate: root.__offerToCalculator(index)
                    }
                }

                FocusScroller {
                    flickable: resultsList
                }

                ScrollBar {
                    scrollArea: resultsList
                    anchors.top: resultsList.top
                    anchors.bottom: resultsList.bottom
                    anchors.right: parent.right
                    anchors.rightMargin: 5
                }

                ProgressBar {
                    objectName: "busyBar"
                    anchors.top: resultsList.top
                    anchors.left: resultsList.left
                    anchors.right: resultsList.right
                    dotColor: Consts.colorAccent
                    visible: ratesModel.busy
                }

                HeaderText {
                    objectName: "emptyText"
                    anchors.fill: parent
                    anchors.margins: 20
                    visible: ratesModel.rowCount === 0
                    text: qsTr("Click Search Mortgage Rates button")
                    color: Consts.colorDelimiterLine
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            // The provider's notice, folded to its first line so that the offers get the
            // room; its whole text is one press away.
            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                TextCtl {
                    id: notice

                    property bool unfolded: false

                    objectName: "providerNotice"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    text: root.__noticeText()
                    textFormat: Text.StyledText
                    wrapMode: Text.WordWrap
                    maximumLineCount: unfolded ? 1000 : 1
                    elide: unfolded ? Text.ElideNone : Text.ElideRight
                    color: Consts.colorDarkGrayText
                    linkColor: Qt.darker(Consts.colorDarkGrayText)
                    font.pixelSize: Consts.baseFontPointSize * 0.8
                    onLinkActivated: Links.openLink(link)

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        cursorShape: notice.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }

                    // The links of the text, one Tab stop each: the notice unfolds and is
                    // framed while one of them has the focus, and Return or Space opens it.
                    Repeater {
                        model: root.__noticeLinks()

                        Item {
                            objectName: "noticeLink" + index
                            anchors.fill: parent
                            activeFocusOnTab: true
                            Accessible.role: Accessible.Link
                            Accessible.name: modelData.name
                            Accessible.focusable: true
                            Accessible.focused: activeFocus
                            Accessible.onPressAction: {
                                if (enabled)
                                    Links.openLink(modelData.url)
                            }
                            Keys.onReturnPressed: Links.openLink(modelData.url)
                            Keys.onSpacePressed: Links.openLink(modelData.url)
                            onActiveFocusChanged: if (activeFocus) notice.unfolded = true

                            FocusMark {
                                anchors.margins: -3
                                visible: parent.activeFocus
                            }
                        }
                    }
                }

                TextCtl {
                    objectName: "providerNoticeMore"
                    Layout.alignment: Qt.AlignTop
                    text: notice.unfolded ? qsTr("Less") : qsTr("More")
                    color: Consts.colorAccent
                    font.pixelSize: notice.font.pixelSize
                    font.underline: true
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: notice.unfolded ? qsTr("Show less of the notice") : qsTr("Show the whole notice")
                    Accessible.onPressAction: {
                        if (enabled)
                            notice.unfolded = !notice.unfolded
                    }
                    Keys.onSpacePressed: notice.unfolded = !notice.unfolded
                    Keys.onReturnPressed: notice.unfolded = !notice.unfolded

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: notice.unfolded = !notice.unfolded
                    }
                }
            }

            Image {
                id: providerLogo

                objectName: "providerLogo"
                Layout.alignment: Qt.AlignRight
                source: "qrc:/icons/provider_logo.png"
                activeFocusOnTab: true
                Accessible.role: Accessible.Link
                Accessible.name: qsTr("%1 logo").arg(Endpoints.providerSite)
                Accessible.description: qsTr("Opens the site of the provider of the rates")
                Accessible.focusable: true
                Accessible.focused: activeFocus
                Accessible.onPressAction: {
                    if (enabled)
                        providerLogo.__open()
                }
                Keys.onReturnPressed: __open()
                Keys.onSpacePressed: __open()

                function __open() {
                    Links.openWebLink(Endpoints.providerUrl + "?pid=" + encodeURIComponent("p:" + Endpoints.partnerId))
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: providerLogo.__open()
                }

                FocusMark {
                    anchors.margins: -3
                    visible: parent.activeFocus
                }
            }
        }
    }
}
