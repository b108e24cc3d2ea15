import QtQuick
import QtQuick.Controls.Basic
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Components

// The sign-in form's look: a white card with the title, the two fields, the
// two check boxes, the red submit button and the forgotten-identifier link.
// While the host signs in, a busy overlay lies over the column.
Skin {
    id: skin

    property alias txtUsername: username
    property alias txtPassword: password
    property alias chkRemember: remember
    property alias chkAutoLogin: autoLogin
    property alias submitButton: submit
    property alias languageButtonBar: languages
    property alias forgottenId: forgotten
    property alias contentGroup: extra
    // Made the first time the host signs in, kept afterwards.
    property BusyGroup busyGroup: null

    readonly property real unit: Device.byDensity(2, 1.5, 1)
    readonly property real fieldHeight: 40 * unit
    readonly property real fontSize: 15 * unit
    implicitWidth: column.implicitWidth + 2 * column.x
    implicitHeight: column.implicitHeight + 2 * column.y

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        radius: 8 * skin.unit
        color: "#ffffff"
        border.color: "#d0d0d0"
    }
    Column {
        id: column
        objectName: "formColumn"
        x: 16 * skin.unit
        y: 16 * skin.unit
        width: skin.width - 2 * x
        spacing: 10 * skin.unit

        Text {
            objectName: "titleLabel"
            width: parent.width
            text: skin.hostComponent.title
            font.pixelSize: skin.fontSize * 1.4
            font.bold: true
            color: NimbiColorUtils.buttonBarColor
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "subtitleLabel"
            width: parent.width
            text: qsTrId("LOGIN_SUBTITLE")
            font.pixelSize: skin.fontSize
            color: "#4d4d4d"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item { width: 1; height: 4 * skin.unit }
        TextField {
            id: username
            objectName: "txtUsername"
            width: parent.width
            height: skin.fieldHeight
            font.pixelSize: skin.fontSize
            placeholderText: qsTrId("LOGIN_USERNAME")
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        }
        TextField {
            id: password
            objectName: "txtPassword"
            width: parent.width
            height: skin.fieldHeight
            font.pixelSize: skin.fontSize
            placeholderText: qsTrId("LOGIN_PASSWORD")
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
        }
        CheckBox {
            id: remember
            objectName: "chkRemember"
            text: qsTrId("LOGIN_REMEMBER_ME")
            font.pixelSize: skin.fontSize
            onToggled: skin.hostComponent.isRememberMeSelected = checked
        }
        CheckBox {
            id: autoLogin
            objectName: "chkAutoLogin"
            text: qsTrId("LOGIN_AUTO_LOGIN")
            font.pixelSize: skin.fontSize
            onToggled: skin.hostComponent.isLaunchAtStartUpSelected = checked
        }
        Item { width: 1; height: 8 * skin.unit }
        Button {
            id: submit
            objectName: "submitButton"
            width: parent.width
            height: skin.fieldHeight * 1.1
            text: qsTrId("LOGIN_SUBMIT")
            font.pixelSize: skin.fontSize
            font.bold: true
            onClicked: skin.hostComponent.submit()
            // Fixed red colours, whatever the brand.
            contentItem: Text {
                text: submit.text
                font: submit.font
                color: "#ffffff"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: Device.byDensity(12, 6, 6)
                border.color: submit.down ? "#73001e" : submit.hovered ? "#bc395c" : "#b6002f"
                gradient: Gradient {
                    GradientStop { position: 0; color: submit.down ? "#910025" : submit.hovered ? "#eb4773" : "#e2003a" }
                    GradientStop { position: 1; color: submit.down ? "#bd001e" : submit.hovered ? "#d44958" : "#c1001f" }
                }
            }
        }
        Text {
            id: forgotten
            objectName: "forgottenId"
            signal clicked()
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("LOGIN_FORGOTTEN_ID")
            font.pixelSize: skin.fontSize * 0.9
            font.underline: forgottenArea.containsMouse || forgottenArea.pressed
            color: NimbiColorUtils.buttonBarColor
            MouseArea {
                id: forgottenArea
                anchors.fill: parent
                anchors.margins: -8
                hoverEnabled: true
                onClicked: { forgotten.clicked(); skin.hostComponent.openForgottenId() }
            }
        }
        ButtonBarHost {
            id: languages
            objectName: "languageButtonBar"
            // Never shown: it only holds the locale a sign-in sends.
            visible: false
            width: parent.width
            height: 0
            requireSelection: true
            // One item per locale, labelled with its id, with its flag: the
            // two languages without a drawing of their own get the neutral one.
            dataProvider: skin.hostComponent.locales.map(locale => ({
                label: locale,
                icon: locale === "fr_FR" ? "qrc:/Nimbi/Skins/flag_fr.qml"
                    : locale === "en_US" ? "qrc:/Nimbi/Skins/flag_uk.qml"
                    : "qrc:/Nimbi/Skins/flag_neutral.qml"
            }))
            selectedIndex: skin.hostComponent.langageIndex
            onChange: skin.hostComponent.languagePicked(selectedIndex)
            skin: Component { LanguageBarSkin {} }
        }
        Item {
            id: extra
            objectName: "contentGroup"
            width: parent.width
            height: childrenRect.height
        }
    }

    // The fields show what the host sets; the boxes follow the host's flags and
    // write the user's taps back.
    Connections {
        target: skin.hostComponent
        function onUsernameChanged() { username.text = skin.hostComponent.username }
        function onPasswordChanged() { password.text = skin.hostComponent.password }
    }
    Component.onCompleted: {
        username.text = skin.hostComponent.username
        password.text = skin.hostComponent.password
    }
    Binding { target: remember; property: "checked"; value: skin.hostComponent.isRememberMeSelected }
    Binding { target: autoLogin; property: "checked"; value: skin.hostComponent.isLaunchAtStartUpSelected }

    Component {
        id: busyFactory
        BusyGroup {
            objectName: "busyGroup"
            anchors.fill: parent
            text: qsTrId("LOGIN_WAIT")
        }
    }
    readonly property bool logging: skin.hostComponent.isLogging
    onLoggingChanged: {
        if (logging) {
            if (!busyGroup) busyGroup = busyFactory.createObject(skin)
            busyGroup.visible = true
        } else if (busyGroup) {
            busyGroup.visible = false
        }
    }

    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } }
    ]
}
