import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Theme
import Nimbi.Components
import Nimbi.Skins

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
            textFormat: Text.PlainText
            width: parent.width
            text: skin.hostComponent.title
            font.pixelSize: skin.fontSize * 1.4
            font.bold: true
            color: NimbiColorUtils.buttonBarColor
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "subtitleLabel"
            textFormat: Text.PlainText
            width: parent.width
            text: qsTrId("LOGIN_SUBTITLE")
            font.pixelSize: skin.fontSize
            color: "#4d4d4d"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item { width: 1; height: 4 * skin.unit }
        NimbiTextInputSkin {
            id: username
            objectName: "txtUsername"
            width: parent.width
            placeholderText: qsTrId("LOGIN_USERNAME")
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        }
        NimbiTextInputSkin {
            id: password
            objectName: "txtPassword"
            width: parent.width
            placeholderText: qsTrId("LOGIN_PASSWORD")
            echoMode: TextInput.Password
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
        }
        NimbiCheckBoxSkin {
            id: remember
            objectName: "chkRemember"
            width: parent.width
            text: qsTrId("LOGIN_REMEMBER_ME")
            onToggled: skin.hostComponent.isRememberMeSelected = checked
        }
        NimbiCheckBoxSkin {
            id: autoLogin
            objectName: "chkAutoLogin"
            width: parent.width
            text: qsTrId("LOGIN_AUTO_LOGIN")
            onToggled: skin.hostComponent.isLaunchAtStartUpSelected = checked
        }
        Item { width: 1; height: 8 * skin.unit }
        SkinButton {
            id: submit
            objectName: "submitButton"
            width: parent.width
            label: qsTrId("LOGIN_SUBMIT")
            skin: Component { LoginButtonSkin {} }
            onClicked: skin.hostComponent.submit()
        }
        SkinButton {
            id: forgotten
            objectName: "forgottenId"
            anchors.horizontalCenter: parent.horizontalCenter
            label: qsTrId("LOGIN_FORGOTTEN_ID")
            skin: Component { LinkButtonSkin {} }
            onClicked: skin.hostComponent.openForgottenId()
        }
        ButtonBarHost {
            id: languages
            objectName: "languageButtonBar"
            // Never shown: it only holds the locale a sign-in sends, so it
            // makes its buttons only if it ever shows.
            visible: false
            skinOnShow: true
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
            // By name: its skin's files are loaded only if it ever shows.
            styleName: "languageBar"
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
    // In "logging" the overlay lies over the column, just after it in the
    // drawing order; it is made the first time and kept for later sign-ins,
    // but leaves the form in every other state.
    function showBusy(shown) {
        if (shown) {
            if (!busyGroup) busyGroup = busyFactory.createObject(null)
            busyGroup.parent = skin
            busyGroup.z = 1
        } else if (busyGroup) {
            busyGroup.parent = null
        }
    }
    onStateChanged: showBusy(state === "logging")
    Component.onDestruction: if (busyGroup) busyGroup.destroy()

    states: [
        State { name: "normal" },
        State { name: "logging" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.5 } },
        // Sign-in errors show in the sign-in screen's pop-up: the form stays as it is.
        State { name: "invalidLogin" },
        State { name: "loginFault" }
    ]
}
