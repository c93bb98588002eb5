// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Layouts 1.1
import Ondrix 1.0
import "controls"
import "common/Constants.js" as Consts
import "common/ArmTerms.js" as ArmTerms
import "common/Kinds.js" as Kinds
import "common/Utils.js" as Utils

// The calculator: a mortgage and a loan form on the left, the details of the
// selected one on the right, and the button that saves it as a favorite.
Item {
    id: root

    signal switchToFavs(int newFavIndex)

    // One calculation a kind, in the order of Kinds.list, which is the order of the tabs.
    readonly property var __calcs: [mortgageCalc, loanCalc, refinanceForm.calc, affordForm.calc]
    readonly property var __currentCalc: __calcs[pageControl.selectedPage]

    function __percentText(text) {
        return Utils.percentToStr(text)
    }

    /// Shows an offer in the mortgage tab: the home price, the down payment as a percent
    /// of it, the rate in percent and the term in years; the other inputs stay.
    /// The extra payments set in the calculator stay, and a notice says so.
    /// `armTerms` (RatesModel.armTerms) makes the rate adjust as the offer's; without
    /// them the rate is fixed.
    function showOffer(price, percentDown, ratePercent, termYears, armTerms) {
        priceField.value = price
        downPaymentField.value = percentDown
        mortgageRateField.value = ratePercent
        mortgageTermField.value = termYears
        ArmTerms.apply(mortgageCalc, armTerms, mortgageCalc.rate)
        pageControl.selectedPage = Kinds.indexOf(mortgageCalc.kind)
        if (mortgageCalc.extraMonthly > 0 || mortgageCalc.extraYearly > 0 || mortgageCalc.extraOnce > 0) {
            // The extra payments' header line is at the top of the details.
            mortgageDetails.jumpToTop()
            if (Utils.messagePopup)
                Utils.messagePopup.showInfo(qsTr("Your extra payments are included"))
        }
    }

    /// Shows a refinance offer in the refinance tab: its rate in percent, term in years,
    /// points in percent and fees as closing costs; the searched loan amount becomes the
    /// current balance while that is 0. The other inputs stay.
    function showRefinanceOffer(ratePercent, termYears, points, fees, loanAmount) {
        refinanceForm.showOffer(ratePercent, termYears, points, fees, loanAmount)
        pageControl.selectedPage = Kinds.indexOf(refinanceForm.calc.kind)
        refinanceDetails.jumpToTop()
    }

    /// Shows the highest affordable price in the mortgage tab: that price (rounded down,
    /// as shown), the down payment as a percent of it, and the rate, term, tax,
    /// insurance, HOA and PMI of the "Afford" form.
    function useAffordablePrice() {
        var afford = affordForm.calc
        if (afford.status !== "ok")
            return
        var price = Math.floor(afford.maxPrice)
        GAnalytics.sendEvent("Calculator", "Use affordable price")
        taxesField.value = afford.tax * price
        insuranceField.value = afford.insurance
        pmiField.value = afford.pmi * 100
        hoaField.value = afford.hoa
        showOffer(price, afford.downPayment / price * 100, affordForm.ratePercent, afford.term)
    }

    /// Gives the keyboard focus to the first field of the form on show, without opening it;
    /// a page still appearing takes it once it shows.
    function focusForm() {
        __focusPending = !visible
        if (!__focusPending)
            __focusFirstField()
    }

    function __focusFirstField() {
        if (pageControl.selectedPage === Kinds.indexOf(refinanceForm.calc.kind))
            refinanceForm.focusValue()
        else if (pageControl.selectedPage === Kinds.indexOf(affordForm.calc.kind))
            affordForm.focusForm()
        else
            priceField.focusValue()
    }

    function __addToFavorites() {
        addToFavLoader.active = true
        var popup = addToFavLoader.item
        popup.calc = root.__currentCalc
        popup.propose()
        popup.popup()
    }

    property bool __focusPending: false

    implicitWidth: grid.implicitWidth
    implicitHeight: grid.implicitHeight
    Layout.minimumWidth: grid.Layout.minimumWidth
    Layout.minimumHeight: grid.Layout.minimumHeight

    onVisibleChanged: {
        if (visible && __focusPending) {
            __focusPending = false
            __focusFirstField()
        }
    }

    MortgageCalc {
        id: mortgageCalc
        objectName: "mortgageCalc"
        price: priceField.value
        downPayment: downPaymentField.value * priceField.value / 100
        rate: mortgageRateField.value / 100
        term: mortgageTermField.value
        tax: taxesField.value / priceField.value
        insurance: insuranceField.value
        pmi: pmiField.value / 100
        hoa: hoaField.value
        startDate: mortgageDateMode.selectedDate
        mode: mortgageDateMode.selectedMode
    }

    LoanCalc {
        id: loanCalc
        objectName: "loanCalc"
        principal: loanField.value
        rate: loanRateField.value / 100
        term: loanTermField.value
        startDate: loanDateMode.selectedDate
        mode: loanDateMode.selectedMode
    }

    CalcExtrasKeeper {
        calc: mortgageCalc
        details: mortgageDetails
        group: "mortgageForm"
    }

    CalcExtrasKeeper {
        calc: loanCalc
        details: loanDetails
        group: "loanForm"
    }

    CurrencyFormatter {
        id: priceFormatter
        value: priceField.value
        fractional: false
    }

    CurrencyFormatter {
        id: downPaymentFormatter
        value: downPaymentField.value * priceField.value / 100
        fractional: false
    }

    CurrencyFormatter {
        id: taxesFormatter
        value: taxesField.value
    }

    CurrencyFormatter {
        id: loanFormatter
        value: loanField.value
        fractional: false
    }

    Settings {
        category: "mortgageForm"

        property alias price: priceField.value
        property alias downpmt: downPaymentField.value
        property alias rate: mortgageRateField.value
        property alias term: mortgageTermField.value
        property alias taxes: taxesField.value
        property alias insurance: insuranceField.value
        property alias pmi: pmiField.value
        property alias hoa: hoaField.value
        property alias selectedDate: mortgageDateMode.selectedDate
        property alias selectedMode: mortgageDateMode.selectedModeStored
    }

    Settings {
        category: "loanForm"

        property alias price: loanField.value
        property alias rate: loanRateField.value
        property alias term: loanTermField.value
        property alias selectedDate: loanDateMode.selectedDate
        property alias selectedMode: loanDateMode.selectedModeStored
    }

    GridLayout {
        id: grid

        anchors.fill: parent
        columns: 2
        columnSpacing: 40

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillHeight: false
            spacing: 20

            HeaderText {
                text: qsTr("Calculator")
            }

            PageControl {
                id: pageControl
                objectName: "pageControl"
                Layout.preferredWidth: 380
                Layout.preferredHeight: 508
                Layout.minimumWidth: 380
                Layout.minimumHeight: 508
                width: 380
                height: 508

                Page {
                    title: qsTr("MORTGAGE")
                    icon: "qrc:/icons/tab_mortgage.png"

                    Item {
                        ShowEventHelper {
                            onShow: GAnalytics.sendAppview2("Calculator (mortgage)")
                        }

                        // The rows scroll: with the HOA dues they are taller than the page.
                        FormColumn {
                            objectName: "mortgageRows"
                            anchors.fill: parent

                            ValueSpinControl {
                                id: priceField
                                objectName: "priceField"
                                title: qsTr("Home price")
                                value: 250000
                                minimum: 10
                                maximum: 100000000
                                increment: 5000
                                formatFunction: priceFormatter.formatFunction
                                validator: IntValidator { bottom: 10; top: 100000000 }
                            }

                            ValueSpinControl {
                                id: downPaymentField
                                objectName: "downPaymentField"
                                title: qsTr("Downpayment<br><span style=\"color:%1\">%2</span>")
                                       .arg(Consts.colorDarkGrayText).arg(downPaymentFormatter.text)
                                value: 20
                                minimum: 0
                                maximum: 99
                                increment: 0.5
                                formatFunction: root.__percentText
                                // Whatever the buttons produce can be typed: halves and finer.
                                validator: DoubleValidator {
                                    bottom: 0
                                    top: 99
                                    decimals: 3
                                    notation: DoubleValidator.StandardNotation
                                }
                            }

                            RateSpinControl {
                                id: mortgageRateField
                                objectName: "mortgageRateField"
                            }

                            TermSpinControl {
                                id: mortgageTermField
                                objectName: "mortgageTermField"
                            }

                            ValueSpinControl {
                                id: taxesField
                                objectName: "taxesField"
                                title: qsTr("Taxes<br><span style=\"color:%1\">%2</span>")
                                       .arg(Consts.colorDarkGrayText)
                                       .arg(Utils.percentToStr(taxesField.value / priceField.value * 100))
                                value: 3000
                                minimum: 0
                                maximum: 10000000
                                increment: 100
                                formatFunction: taxesFormatter.formatFunction
                                validator: IntValidator { bottom: 0; top: 10000000 }
                            }

                            ValueSpinControl {
                                id: insuranceField
                                objectName: "insuranceField"
                                title: qsTr("Insurance")
                                value: 1500
                                minimum: 0
                                maximum: 10000000
                                increment: 100
                                validator: IntValidator { bottom: 0; top: 10000000 }
                            }

                            PercentSpinControl {
                                id: pmiField
                                objectName: "pmiField"
                                title: qsTr("PMI")
                                value: 0.52
                            }

                            ValueSpinControl {
                                id: hoaField
                                objectName: "hoaField"
                                title: qsTr("HOA<br>a month")
                                value: 0
                                minimum: 0
                                maximum: 1000000
                                increment: 25
                                validator: IntValidator { bottom: 0; top: 1000000 }
                            }

                            DateModeSelector {
                                id: mortgageDateMode
                                objectName: "mortgageDateMode"
                            }
                        }
                    }
                }

                Page {
                    title: qsTr("LOAN")
                    icon: "qrc:/icons/tab_loan.png"

                    Item {
                        ShowEventHelper {
                            onShow: GAnalytics.sendAppview2("Calculator (loan)")
                        }

                        ColumnLayout {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top

                            ValueSpinControl {
                                id: loanField
                                objectName: "loanField"
                                title: qsTr("Loan")
                                value: 150000
                                minimum: 0
                                maximum: 100000000
                                increment: 5000
                                formatFunction: loanFormatter.formatFunction
                                validator: IntValidator { bottom: 0; top: 100000000 }
                            }

                            RateSpinControl {
                                id: loanRateField
                                objectName: "loanRateField"
                            }

                            TermSpinControl {
                                id: loanTermField
                                objectName: "loanTermField"
                                value: 15
                            }

                            DateModeSelector {
                                id: loanDateMode
                                objectName: "loanDateMode"
                            }
                        }
                    }
                }

                Page {
                    title: qsTr("REFINANCE")
                    icon: "qrc:/icons/tab_refinance.png"

                    RefinanceForm {
                        id: refinanceForm
                        objectName: "refinanceCalcForm"

                        ShowEventHelper {
                            onShow: GAnalytics.sendAppview2("Calculator (refinance)")
                        }
                    }
                }

                Page {
                    title: qsTr("AFFORD")
                    icon: "qrc:/icons/tab_afford.png"

                    AffordForm {
                        id: affordForm
                        objectName: "affordForm"
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 20

            RowLayout {
                Layout.fillWidth: true

                PageSelector {
                    id: headerSelector
                    objectName: "headerSelector"
                    Layout.fillWidth: true
                    selectedPage: pageControl.selectedPage

                    HeaderText {
                        text: qsTr("Mortgage")
                    }

                    HeaderText {
                        text: qsTr("Loan")
                    }

                    HeaderText {
                        text: qsTr("Refinance")
                    }

                    HeaderText {
                        text: qsTr("How much home")
                    }
                }

                ExportButton {
                    objectName: "calcExport"
                    calc: root.__currentCalc
                }

                HeaderIconButton {
                    id: addButton
                    objectName: "addToFavButton"
                    Accessible.name: qsTr("Add to favorites")
                    iconSource: "qrc:/icons/btn_add_to_fav.png"
                    onClicked: root.__addToFavorites()
                }
            }

            PageSelector {
                id: detailsSelector
                objectName: "detailsSelector"
                Layout.fillWidth: true
                Layout.fillHeight: true
                animationDuration: 600
                selectedPage: pageControl.selectedPage

                MortgageDetailsPage {
                    id: mortgageDetails
                    calc: mortgageCalc
                }

                LoanDetailsPage {
                    id: loanDetails
                    calc: loanCalc
                }

                RefinanceDetailsPage {
                    id: refinanceDetails
                    objectName: "refinanceDetails"
                    calc: refinanceForm.calc
                }

                AffordDetailsPage {
                    id: affordDetails
                    objectName: "affordDetails"
                    calc: affordForm.calc
                    onUsePrice: root.useAffordablePrice()
                }
            }
        }
    }

    // Built when first asked for, then kept.
    Loader {
        id: addToFavLoader

        active: false
        sourceComponent: AddToFavPopup {
            objectName: "addToFavPopup"
            onAccepted: root.switchToFavs(newFavIndex)
        }
    }
}
