import QtQuick 2.2
import "controls"
import "common/Constants.js" as Consts

// A square tile of the main page's column with a tinted icon.
Rectangle {
    id: root

    /// Whether the tile's page is the shown one; default false.
    property bool selected: false
    /// Image URL of the icon; default "".
    property string icon: ""
    /// Name of the tile's page for screen readers; default "".
    property string title: ""

    signal clicked()

    width: 80
    height: 80
    color: Consts.colorHeader
    radius: Consts.cornerRadius
    border.width: activeFocus ? 2 : 0
    border.color: Consts.colorAccent
    activeFocusOnTab: true

    Accessible.role: Accessible.PageTab
    Accessible.name: title
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.onPressAction: root.clicked()

    Keys.onSpacePressed: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()

        ColoredIcon {
            id: tileIcon

            anchors.centerIn: parent
            source: root.icon
            color: Consts.colorDefaultIconColor
        }
    }

    states: [
        State {
            name: "selected"
            when: root.selected

            PropertyChanges {
                target: root
                color: "#FFFFFF"
            }
            PropertyChanges {
                target: tileIcon
                color: Consts.colorAccent
            }
        },
        State {
            name: "pressed"
            when: mouseArea.pressed && mouseArea.containsMouse

            PropertyChanges {
                target: root
                color: Consts.colorAccent
            }
            PropertyChanges {
                target: tileIcon
                color: "#fff"
            }
        }
    ]
}
