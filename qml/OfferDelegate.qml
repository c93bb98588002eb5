// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import QtQuick.Controls 1.1 as QC
import Ondrix 1.0
import "controls"
import "styles"
import "common/Constants.js" as Consts
import "common/Links.js" as Links
import "common/Utils.js" as Utils

// One offer of the rates search: the lender, the payment, the rates and the terms,
// and under them its cost over the years kept. A click opens the offer's web page,
// when it has one; its calculator button asks for the offer in the calculator.
ListViewItem {
    id: row

    /// When the rows of the latest result list arrived; a row made soon after fades in; default 0.
    property double resetTime: 0
    /// Whether the offers are of an ARM product (their date moves and the caps show); default false.
    property bool armMode: false
    /// The years the cost line is about, as "over 7 years"; default empty.
    property string costPeriod: ""

    /// The calculator button was clicked.
    signal calculate()

    // Only a web address counts as the offer's link; anything else is not opened.
    readonly property bool hasLink: Links.isWebAddress(String(row.item.link))
    readonly property color textColor: row.current ? "white" : "black"
    readonly property color grayColor: row.current ? "white" : Consts.colorDarkGrayText
    readonly property string dateLine: "<span style=\"color:" + grayColor + "; font-size:12px\">"
                                       + Links.escapeHtml(row.item.date) + "</span>"

    function smallLine(pattern, value) {
        return "<span style=\"color:" + grayColor + "; font-size:12px\">"
                + pattern.arg(Links.escapeHtml(value)) + "</span>";
    }

    function emphasis(text, bold) {
        var html = "<font color=\"" + textColor + "\">" + text + "</font>";
        return bold ? "<b>" + html + "</b>" : html;
    }

    selectable: hasLink
    cursorShape: hasLink ? Qt.PointingHandCursor : Qt.ArrowCursor
    accessibleName: qsTr("%1, APR %2%, rate %3%, $%4 a month").arg(String(row.item.advertiser))
                        .arg(String(row.item.arp)).arg(String(row.item.rate)).arg(String(row.item.paymentPerMonth))
    // The figures under the name, as the row shows them.
    Accessible.description: [qsTr("Fees $%1").arg(String(row.item.fees)),
                             qsTr("points %1").arg(parseFloat(row.item.points).toFixed(3)),
                             qsTr("lock %1 days").arg(String(row.item.lock)),
                             row.armMode ? qsTr("caps %1").arg(String(row.item.caps)) : String(row.item.date),
                             qsTr("cost %1: %2").arg(row.costPeriod).arg(row.item.cost === undefined ? "\u2014"
                                 : Tools.toLocaleCurrencyString(Consts.settings.currencyLocale, row.item.cost, false)),
                             row.item.cheaperThan ? qsTr("cheaper than %1 until year %2").arg(String(row.item.cheaperThan))
                                                                                           .arg(row.item.cheaperUntil) : ""]
                            .filter(function(part) { return part !== "" }).join(", ")
    onClicked: if (hasLink) Links.openWebLink(row.item.link)

    opacity: 0
    transform: Translate { id: slide }

    Component.onCompleted: {
        if (Date.now() - row.resetTime < 1000) {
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

                OfferText {
                    objectName: "paymentText"
                    Layout.preferredWidth: 120
                    color: row.textColor
                    text: "<span style=\"font-size:18px\">"
                          + row.emphasis("$" + Links.escapeHtml(row.item.paymentPerMonth), true)
                          + "</span>" + qsTr("/month")
                          + (row.armMode ? "<br>" + row.dateLine : "")
                }

                OfferText {
                    objectName: "ratesText"
                    color: row.textColor
                    text: qsTr("APR: ") + row.emphasis(Links.escapeHtml(row.item.arp) + "%", true)
                          + "<br>" + qsTr("Rate: ") + row.emphasis(Links.escapeHtml(row.item.rate) + "%", false)
                          + "<br>" + qsTr("Fees: ") + row.emphasis("$" + Links.escapeHtml(row.item.fees), false)
                }

                OfferText {
                    objectName: "termsText"
                    color: row.textColor
                    text: qsTr("Points: ") + row.emphasis(parseFloat(row.item.points).toFixed(3), false)
                          + "<br>" + qsTr("Lock: ") + row.emphasis(Links.escapeHtml(row.item.lock), false)
                          + qsTr(" days") + "<br>"
                          + (row.armMode ? qsTr("Caps: %1").arg(Links.escapeHtml(row.item.caps))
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
                        // Tab reaches the current offer's button, not every row's.
                        activeFocusOnTab: row.current
                        iconSource: "qrc:/icons/tab_calc.png"
                        tooltip: qsTr("Calculate")
                        Accessible.name: qsTr("Open the offer of %1 in the calculator").arg(String(row.item.advertiser))
                        style: W8CircleButtonStyle {
                            iconSize: Qt.size(14, 16)
                        }
                        onClicked: row.calculate()
                    }
                }
            }

            // What the offer costs over the years kept, and where another overtakes it:
            // under the row's figures, which makes the row that much taller; a narrow
            // row gets a second line rather than a cut figure.
            TextCtl {
                id: costLine

                objectName: "costText"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                anchors.bottomMargin: 8
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                font.pixelSize: Consts.smallFontPixelSize + 1
                color: row.grayColor
                text: qsTr("Cost %1: ").arg(row.costPeriod)
                      + (row.item.cost === undefined ? "\u2014"
                         // Rounded to the whole unit before its fraction is dropped.
                         : row.emphasis(Tools.toLocaleCurrencyString(Consts.settings.currencyLocale,
                                                                     Math.round(row.item.cost), false), true))
                      + (row.item.cheaperThan
                         ? "&nbsp;&nbsp;\u00b7&nbsp;&nbsp;<font color=\"" + (row.current ? "white" : Consts.colorAccent) + "\">"
                           + qsTr("cheaper than %1 until year %2")
                                 .arg(Links.escapeHtml(row.item.cheaperThan)).arg(row.item.cheaperUntil)
                           + "</font>"
                         : "")
            }

            Delimiter {
                anchors.bottom: parent.bottom
                visible: !row.current && !!row.view && row.index !== row.view.count - 1
            }
        }
    }
}
