import QtQuick 2.2
import QtGraphicalEffects 1.0

// An icon drawn in one colour: every opaque pixel of the image takes `color`.
Item {
    /// Image URL; default empty.
    property alias source: image.source
    /// Size the image is decoded at; default the file's own size.
    property alias sourceSize: image.sourceSize
    /// The tint; default transparent.
    property alias color: overlay.color

    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight
    width: implicitWidth
    height: implicitHeight

    Image {
        id: image

        anchors.fill: parent
        visible: false
        smooth: true
    }

    ColorOverlay {
        id: overlay

        anchors.fill: parent
        source: image
    }
}
