import QtQuick 2.2
import QtQuick.Window 2.1

Window {
    title: "Pellimore"
    visible: true
    width: 1024
    height: 600
    minimumWidth: 1024
    minimumHeight: 600
    color: "#dfdfdf"

    Text {
        anchors.centerIn: parent
        text: "Pellimore"
        font.pixelSize: 32
    }
}
