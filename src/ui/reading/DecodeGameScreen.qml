import QtQuick

Item {
    required property int stage
    required property string textSlug
}
