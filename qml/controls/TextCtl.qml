import QtQuick 2.2
import "../common/Constants.js" as Consts

// Every label of the interface: the base size in the base font family.
Text {
    font.pixelSize: Consts.baseFontPointSize
    font.family: Consts.fontBase ? Consts.fontBase : ""
}
