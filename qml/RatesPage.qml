import QtQuick 2.2
import QtQuick.Layouts 1.1
import QtQuick.Controls 1.1 as QC
import Qt.labs.settings 1.0 as Labs
import Ondrix 1.0
import "controls"
import "styles"
import "common/Constants.js" as Consts
import "common/Utils.js" as Utils

// Current mortgage offers: the purchase and refinance criteria on the left, the
// offers of the maker's web service on the right, under the provider's notice.
Item {
    id: root

    // Set once the postal-code lookup has filled the ZIP code.
    property bool __zipCodeObtained: false
    // A lookup is on its way; a second activate() waits for it.
    property bool __lookupPending: false
    // When the rows of the latest result list arrived; rows made soon after fade in.
    property double __resetTime: 0

    /// An offer to work out in the calculator: the searched home price and percent
    /// down, the offer's rate in percent and its product's term in years.
    signal calculateOffer(double homePrice, int percentDown, double ratePercent, int termYears)

    // Looks up the user's postal code while the form has none.
    function activate() {
        if (__zipCodeObtained || __lookupPending || !Utils.strIsEmpty(purchaseForm.zipCode))
            return;
        __lookupPending = true;
        var request = new XMLHttpRequest();
        request.onreadystatechange = function () {
            if (request.readyState !== XMLHttpRequest.DONE)
                return;
            __lookupPending = false;
            if (request.status === 200)
                __takePostalCode(request.responseText);
            else {
                __showError(qsTr("Can't obtain postal code.\nCheck your internet connection."), "");
                console.error("<feed0dbc> HTTP error:", request.status, request.statusText);
            }
        };
        request.open("GET", Endpoints.serviceUrl + "/geoip.php");
        request.send();
    }

    function __takePostalCode(body) {
        var reply;
        try {
            reply = JSON.parse(body);
        } catch (e) {
            console.warn("<9b7d2e61> Postal code reply is not JSON:", e.message);
            return;
        }
        var code = reply && reply.postalCode;
        if (typeof code !== "string" || !/^[0-9]{1,5}(-[0-9a-zA-Z]{1,4})?$/.test(code)) {
            console.warn("<9b7d2e62> Postal code reply without a usable postalCode");
            return;
        }
        // The user may have typed a code while the lookup was on its way.
        if (Utils.strIsEmpty(purchaseForm.zipCode))
            purchaseForm.zipCode = code;
        __zipCodeObtained = true;
    }

    function __showError(message, title) {
        if (Utils.messagePopup)
            Utils.messagePopup.showError(message, title);
        else
            console.warn("<3c1e7a53> No message popup for:", message);
    }

    function __search(form, mode, action) {
        ratesModel.setMode(mode);
        ratesModel.setLoanAmount(form.loanAmount);
        ratesModel.setPercentDown(form.percentDown);
        ratesModel.setCreditScore(form.creditScore);
        ratesModel.setProductType(form.productType);
        ratesModel.setZipCode(form.zipCode);
        ratesModel.search();
        GAnalytics.sendEvent("Rates", action);
    }

    // Addresses that came with a reply or a setting reach the browser only as web pages.
    function __isWebLink(url) {
        return /^https?:\/\/[^\s]+$/i.test(String(url));
    }

    function __openWebLink(url) {
        var text = String(url);
        if (__isWebLink(text))
            Qt.openUrlExternally(text);
        else
            console.warn("<9b7d2e63> Link not opened, not a web address:", text);
    }

    function __openNoticeLink(url) {
        var text = String(url);
        if (/^mailto:[^\s]+$/i.test(text))
            Qt.openUrlExternally(text);
        else
            __openWebLink(text);
    }

    // Text from a reply or a setting shown in marked-up text: never markup itself.
    function __escape(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                           .replace(/"/g, "&quot;");
    }

    function __link(href, text) {
        var attribute = String(href).replace(/["<>\s]/g, function (c) {
            return "%" + ("0" + c.charCodeAt(0).toString(16).toUpperCase()).slice(-2);
        });
        return "<a href=\"" + attribute + "\">" + __escape(text) + "</a>";
    }

    function __noticeText() {
        var site = __link(Endpoints.providerUrl, Endpoints.providerSite);
        var mail = __link("mailto:" + Endpoints.qualityControlEmail, qsTr("click here"));
        var criteria = __link(Endpoints.criteriaUrl
                              + "/funnel/mortgages/product-criteria.aspx?prodtype=mtg", qsTr("click here"));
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
        GAnalytics.sendEvent("Rates", "Offer to calculator");
        calculateOffer(ratesModel.resultHomePrice, ratesModel.resultPercentDown, rate,
                       ratesModel.resultTermYears);
    }

    implicitWidth: layout.implicitWidth
    implicitHeight: layout.implicitHeight

    Labs.Settings {
        property alias loanAmount: purchaseForm.loanAmount
        property alias percentDown: purchaseForm.percentDown
        property alias creditScore: purchaseForm.creditScore
        property alias productType: purchaseForm.productType
        property alias zipCode: purchaseForm.zipCode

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
            root.__showError(qsTr("You must ensure that form is filled properly"),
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

    Component.onCompleted: {
        refinanceForm.loanAmount = purchaseForm.loanAmount;
        refinanceForm.percentDown = purchaseForm.percentDown;
        refinanceForm.creditScore = purchaseForm.creditScore;
        refinanceForm.productType = purchaseForm.productType;
        refinanceForm.zipCode = purchaseForm.zipCode;
    }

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
                Layout.preferredWidth: 300
                Layout.preferredHeight: 430
                width: 300
                height: 430

                Page {
                    title: qsTr("PURCHASE")
                    icon: ""

                    RatesForm {
                        id: purchaseForm

                        objectName: "purchaseForm"
                        enabled: !ratesModel.busy
                        onSearch: root.__search(purchaseForm, RatesModel.PurchaseMode, "Search purchase rates")
                        // The refinance form mirrors this one field by field, both ways.
                        onLoanAmountChanged: refinanceForm.loanAmount = loanAmount
                        onPercentDownChanged: refinanceForm.percentDown = percentDown
                        onCreditScoreChanged: refinanceForm.creditScore = creditScore
                        onProductTypeChanged: refinanceForm.productType = productType
                        onZipCodeChanged: refinanceForm.zipCode = zipCode

                        ShowEventHelper {
                            onShow: GAnalytics.sendAppview2("Rates (purchase)")
                        }
                    }
                }
                Page {
                    title: qsTr("REFINANCE")
                    icon: ""

                    RatesForm {
                        id: refinanceForm

                        objectName: "refinanceForm"
                        enabled: !ratesModel.busy
                        onSearch: root.__search(refinanceForm, RatesModel.RefinanceMode, "Search refinance rates")
                        onLoanAmountChanged: purchaseForm.loanAmount = loanAmount
                        onPercentDownChanged: purchaseForm.percentDown = percentDown
                        onCreditScoreChanged: purchaseForm.creditScore = creditScore
                        onProductTypeChanged: purchaseForm.productType = productType
                        onZipCodeChanged: purchaseForm.zipCode = zipCode

                        ShowEventHelper {
                            onShow: GAnalytics.sendAppview2("Rates (refinance)")
                        }
                    }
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
                    delegate: offerDelegate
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

            Text {
                id: notice

                objectName: "providerNotice"
                Layout.fillWidth: true
                text: root.__noticeText()
                textFormat: Text.StyledText
                wrapMode: Text.WordWrap
                color: Consts.colorDarkGrayText
                linkColor: Qt.darker(Consts.colorDarkGrayText)
                font.pixelSize: Consts.baseFontPointSize * 0.8
                onLinkActivated: root.__openNoticeLink(link)

                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: notice.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
                }
            }

            Image {
                objectName: "providerLogo"
                Layout.alignment: Qt.AlignRight
                source: "qrc:/icons/provider_logo.png"

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.__openWebLink(Endpoints.providerUrl + "?pid="
                                                  + encodeURIComponent("p:" + Endpoints.partnerId))
                }
            }
        }
    }

    Component {
        id: offerDelegate

        ListViewItem {
            id: row

            // Only a web address counts as the offer's link; anything else is not opened.
            readonly property bool hasLink: root.__isWebLink(row.item.link)
            readonly property color textColor: row.current ? "white" : "black"
            readonly property color grayColor: row.current ? "white" : Consts.colorDarkGrayText
            readonly property string dateLine: "<span style=\"color:" + grayColor + "; font-size:12px\">"
                                               + root.__escape(row.item.date) + "</span>"

            function smallLine(pattern, value) {
                return "<span style=\"color:" + grayColor + "; font-size:12px\">"
                        + pattern.arg(root.__escape(value)) + "</span>";
            }

            function emphasis(text, bold) {
                var html = "<font color=\"" + textColor + "\">" + text + "</font>";
                return bold ? "<b>" + html + "</b>" : html;
            }

            selectable: hasLink
            cursorShape: hasLink ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: if (hasLink) root.__openWebLink(row.item.link)

            opacity: 0
            transform: Translate { id: slide }

            Component.onCompleted: {
                if (Date.now() - root.__resetTime < 1000) {
                    appear.start();
                } else {
                    opacity = 1;
                }
            }

            SequentialAnimation {
                id: appear

                PropertyAction { target: slide; property: "x"; value: 100 }
                PauseAnimation { duration: Math.max(0, 20 * row.index) }
                ParallelAnimation {
                    NumberAnimation {
                        target: row; property: "opacity"; from: 0; to: 1
                        duration: 600; easing.type: Easing.OutQuart
                    }
                    NumberAnimation {
                        target: slide; property: "x"; from: 100; to: 0
                        duration: 600; easing.type: Easing.OutQuart
                    }
                }
            }

            contentTemplate: Component {
                Item {
                    implicitHeight: 90 + costLine.height

                    RowLayout {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.leftMargin: 20
                        anchors.rightMargin: 20
                        anchors.topMargin: 5
                        height: 80
                        spacing: 10

                        Item {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 120
                            Layout.alignment: Qt.AlignVCenter
                            implicitHeight: advertiserColumn.implicitHeight

                            Rectangle {
                                // Logos are drawn for a white page; keep it under them on the current row.
                                visible: logo.visible
                                x: -4; y: -4
                                width: logo.width + 8
                                height: logo.height + 8
                                radius: 4
                                color: "white"
                            }

                            Column {
                                id: advertiserColumn

                                width: parent.width
                                spacing: 2

                                Image {
                                    id: logo

                                    visible: !Utils.strIsEmpty(row.item.imageUrl)
                                    source: visible ? Endpoints.imageUrl + "/system/img/inst/" + row.item.imageUrl : ""
                                    width: Math.min(implicitWidth, parent.width)
                                    height: implicitWidth > 0 ? Math.min(width * implicitHeight / implicitWidth, 40) : 0
                                    fillMode: Image.PreserveAspectFit
                                    horizontalAlignment: Image.AlignLeft
                                    asynchronous: true
                                }
                                TextCtl {
                                    visible: !logo.visible
                                    width: parent.width
                                    text: row.item.advertiser
                                    textFormat: Text.PlainText
                                    wrapMode: Text.WordWrap
                                    font.pixelSize: 18
                                    color: row.textColor
                                }
                                TextCtl {
                                    visible: !Utils.strIsEmpty(row.item.nmls)
                                    width: parent.width
                                    textFormat: Text.RichText
                                    text: row.smallLine("NMLS # %3", row.item.nmls)
                                }
                                TextCtl {
                                    visible: !Utils.strIsEmpty(row.item.stateLicense)
                                    width: parent.width
                                    textFormat: Text.RichText
                                    text: row.smallLine("State Lic # %4", row.item.stateLicense)
                                }
                            }
                        }

                        TextCtl {
                            objectName: "paymentText"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 120
                            Layout.minimumWidth: implicitWidth
                            Layout.alignment: Qt.AlignVCenter
                            textFormat: Text.RichText
                            color: row.textColor
                            text: "<span style=\"font-size:18px\">"
                                  + row.emphasis("$" + root.__escape(row.item.paymentPerMonth), true)
                                  + "</span>" + qsTr("/month")
                                  + (ratesModel.isArmMode ? "<br>" + row.dateLine : "")
                        }

                        TextCtl {
                            objectName: "ratesText"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 80
                            Layout.minimumWidth: implicitWidth
                            Layout.alignment: Qt.AlignVCenter
                            textFormat: Text.RichText
                            color: row.textColor
                            text: qsTr("APR: ") + row.emphasis(root.__escape(row.item.arp) + "%", true)
                                  + "<br>" + qsTr("Rate: ") + row.emphasis(root.__escape(row.item.rate) + "%", false)
                                  + "<br>" + qsTr("Fees: ") + row.emphasis("$" + root.__escape(row.item.fees), false)
                        }

                        TextCtl {
                            objectName: "termsText"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 80
                            Layout.minimumWidth: implicitWidth
                            Layout.alignment: Qt.AlignVCenter
                            textFormat: Text.RichText
                            color: row.textColor
                            text: qsTr("Points: ") + row.emphasis(parseFloat(row.item.points).toFixed(3), false)
                                  + "<br>" + qsTr("Lock: ") + row.emphasis(root.__escape(row.item.lock), false)
                                  + qsTr(" days") + "<br>"
                                  + (ratesModel.isArmMode ? qsTr("Caps: %1").arg(root.__escape(row.item.caps))
                                                          : row.dateLine)
                        }

                        Column {
                            Layout.alignment: Qt.AlignVCenter
                            spacing: 8

                            ColoredIcon {
                                visible: row.hasLink
                                source: "qrc:/icons/btn_open.png"
                                rotation: -90
                                color: row.current ? "white" : Consts.colorAccent
                            }

                            // The row's click opens the lender's page; this one the calculator.
                            QC.Button {
                                objectName: "calculateButton"
                                width: 30
                                height: 30
                                activeFocusOnTab: false
                                iconSource: "qrc:/icons/tab_calc.png"
                                tooltip: qsTr("Calculate")
                                style: W8CircleButtonStyle {
                                    iconSize: Qt.size(14, 16)
                                }
                                onClicked: root.__offerToCalculator(row.index)
                            }
                        }
                    }

                    // What the offer costs over the years kept, and where another overtakes it:
                    // one line under the row's figures, which makes the row that much taller.
                    TextCtl {
                        id: costLine

                        objectName: "costText"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.leftMargin: 20
                        anchors.rightMargin: 20
                        anchors.bottomMargin: 8
                        elide: Text.ElideRight
                        textFormat: Text.StyledText
                        font.pixelSize: Consts.smallFontPixelSize + 1
                        color: row.grayColor
                        text: qsTr("Cost %1: ").arg(costBar.overText())
                              + (row.item.cost === undefined ? "\u2014"
                                 : row.emphasis(Tools.toLocaleCurrencyString(Consts.settings.currencyLocale,
                                                                             row.item.cost, false), true))
                              + (row.item.cheaperThan
                                 ? "&nbsp;&nbsp;\u00b7&nbsp;&nbsp;<font color=\"" + (row.current ? "white" : Consts.colorAccent) + "\">"
                                   + qsTr("cheaper than %1 until year %2")
                                         .arg(root.__escape(row.item.cheaperThan)).arg(row.item.cheaperUntil)
                                   + "</font>"
                                 : "")
                    }

                    Delimiter {
                        anchors.bottom: parent.bottom
                        visible: !row.current && row.index !== resultsList.count - 1
                    }
                }
            }
        }
    }
}
