import QtQuick

FocusScope {
    default property alias content: holder.data

    Item {
        id: holder

        anchors.fill: parent
    }
}
