// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Dialogs 1.2
import Ondrix 1.0
import "controls"
import "common/Constants.js" as Consts
import "common/Links.js" as Links
import "common/Utils.js" as Utils

// The "Export" button of a details page's header and its menu: the calculation
// saved as a CSV file or a PDF report, or its table copied to the clipboard.
Item {
    id: root

    /// The MortgageCalc or LoanCalc to export; default null.
    property var calc: null
    /// A favorite's title, for the file name and the report; default "".
    property string title: ""

    // The format the file dialog is open for: "csv" or "pdf".
    property string __format: "csv"
    // The file dialog, once built (__fileDialog()).
    property var __dialog: null
    // The path field of Qt Quick's own file dialog, once found.
    property var __pathField: null
    // The save waiting for an answer about replacing a file.
    property string __pendingFormat: ""
    property url __pendingTarget

    /// After a file was written ("csv", "pdf") or the table copied ("table", no file).
    signal exported(string format, url file)

    /// What a name chosen in the file dialog leads to: the suffix added where it
    /// is missing, a question before an existing file is replaced (the platform's
    /// dialogs ask themselves, Qt Quick's does not), then saveTo().
    function saveChosen(format, file) {
        // A bare name belongs in the folder the dialog shows, not the program's working folder.
        var target = __exporter.completeFileUrl(file, format, __dialog ? __dialog.folder : "")
        var ownDialog = __fileDialog().contentItem ? true : false
        if (__exporter.fileExists(target) && (ownDialog || String(target) !== String(file))) {
            __pendingFormat = format
            __pendingTarget = target
            __replaceBox.description = qsTr("<b>%1</b> already exists in %2. Do you want to replace it?")
                    .arg(Links.escapeHtml(__fileName(target))).arg(Links.escapeHtml(__folderName(target)))
            __replaceBox.popup()
            return
        }
        saveTo(format, target)
    }

    /// Writes the calculation as `format` ("csv" or "pdf") to `file`; on failure
    /// the message box names the file and the reason. True on success.
    function saveTo(format, file) {
        var target = __exporter.completeFileUrl(file, format)
        var done = format === "pdf" ? __exporter.savePdf(target) : __exporter.saveCsv(target)
        if (done) {
            if (Utils.messagePopup) {
                var folder = __folderName(target)
                Utils.messagePopup.showInfo(qsTr("Saved %1 in %2")
                        .arg(Links.escapeHtml(__fileName(target)))
                        .arg(Links.escapeHtml(folder.substring(folder.lastIndexOf("/") + 1) || "/")))
            }
            exported(format, target)
            return true
        }
        __failure.description = qsTr("<b>%1</b> could not be saved in %2.<br><br>%3")
                .arg(Links.escapeHtml(__fileName(target))).arg(Links.escapeHtml(__folderName(target)))
                .arg(Links.escapeHtml(__exporter.errorString))
        __failure.popup()
        return false
    }

    function __choose(index) {
        if (index === 0 || index === 1) {
            __format = index === 0 ? "csv" : "pdf"
            GAnalytics.sendEvent("Export", index === 0 ? "Save as CSV" : "Save as PDF")
            __fileDialog().folder = __exporter.startFolder()
            __dialog.open()
            // The dialog fills its path field once it is shown.
            Qt.callLater(__prefillName)
        } else if (index === 2) {
            GAnalytics.sendEvent("Export", "Copy table")
            if (__exporter.copyTable()) {
                if (Utils.messagePopup)
                    Utils.messagePopup.showInfo(qsTr("The table is on the clipboard."))
                exported("table", "")
            }
        }
    }

    function __fileDialog() {
        if (!__dialog)
            __dialog = __dialogComponent.createObject(root)
        return __dialog
    }

    function __path(file) {
        return decodeURIComponent(String(file).replace(/^file:\/\//, ""))
    }

    function __fileName(file) {
        var path = __path(file)
        return path.substring(path.lastIndexOf("/") + 1)
    }

    function __folderName(file) {
        var path = __path(file)
        var slash = path.lastIndexOf("/")
        return slash > 0 ? path.substring(0, slash) : "/"
    }

    // Qt Quick's own dialog has no property for a file name: where it is the one
    // shown, its path field gets the suggested name when the dialog shows a bare
    // folder in it (on opening, after a change of folder). The platform's dialogs
    // start with an empty name.
    function __prefillName() {
        if (!__pathField)
            __pathField = __findField(__dialog.contentItem, __path(__dialog.folder).replace(/\/$/, ""))
        var folder = __path(__dialog.folder).replace(/\/$/, "")
        if (__pathField && __dialog.visible && String(__pathField.text).replace(/\/$/, "") === folder)
            __pathField.text = folder + "/" + __exporter.suggestedFileName(__format)
    }

    function __findField(item, text) {
        if (!item)
            return null
        if (item.text !== undefined && item.selectByMouse !== undefined
                && String(item.text).replace(/\/$/, "") === text)
            return item
        for (var i = 0; i < item.children.length; ++i) {
            var found = __findField(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    implicitWidth: __button.implicitWidth
    implicitHeight: __button.implicitHeight

    Exporter {
        id: __exporter

        calc: root.calc ? root.calc : null
        title: root.title
        currencyLocale: Consts.settings.currencyLocale
    }

    HeaderIconButton {
        id: __button

        objectName: "exportButton"
        anchors.fill: parent
        tooltip: qsTr("Export")
        Accessible.name: qsTr("Export")
        iconSource: "qrc:/icons/btn_export.png"
        onClicked: __menu.popupList(__button, __button.width - __menu.listWidth, __button.height + 6)
    }

    DropdownList {
        id: __menu

        objectName: "exportMenu"
        // A calculation without a schedule has no table: its report is the PDF alone.
        readonly property var __all: [
            { text: qsTr("Save as CSV…"), action: 0 },
            { text: qsTr("Save as PDF…"), action: 1 },
            { text: qsTr("Copy table"), action: 2 }
        ]
        model: root.calc && root.calc.hasSchedule === false ? [__all[1]] : __all
        // A row exactly as wide as its text would be elided.
        listWidth: implicitWidth + 20
        // The menu shows where the keys are from the moment it opens.
        keysStartOnFirstRow: true

        // A menu keeps no choice: each one is acted on and forgotten.
        onCurrentIndexChanged: {
            if (currentIndex < 0)
                return
            var action = model[currentIndex].action
            currentIndex = -1
            root.__choose(action)
        }
    }

    // Built when first needed: the dialog is a large tree of items and it is used rarely.
    Component {
        id: __dialogComponent

        FileDialog {
            objectName: "exportDialog"
            title: root.__format === "pdf" ? qsTr("Save as PDF") : qsTr("Save as CSV")
            selectExisting: false
            selectMultiple: false
            selectFolder: false
            modality: Qt.WindowModal
            nameFilters: root.__format === "pdf" ? [qsTr("PDF documents (*.pdf)")] : [qsTr("CSV files (*.csv)")]
            defaultSuffix: root.__format

            // The dialog sets its path field to the folder on opening (on the first one
            // only once its folder list is built) and on a change of folder; typing in
            // the field changes no folder, so the name never lands in what is typed.
            onFolderChanged: {
                if (visible)
                    Qt.callLater(root.__prefillName)
            }
            onAccepted: root.saveChosen(root.__format, fileUrl)
        }
    }

    MessageBox {
        id: __replaceBox

        objectName: "exportReplace"
        title: qsTr("Replace the file?")
        buttons: "yes no"
        defaultButton: "no"
        onAccepted: root.saveTo(root.__pendingFormat, root.__pendingTarget)
    }

    MessageBox {
        id: __failure

        objectName: "exportFailure"
        title: qsTr("The file was not saved")
        buttons: "ok"
        defaultButton: "ok"
    }
}
