import QtQuick
import Nimbi.Platform.Ui
import Nimbi.Events
import Nimbi.Shell

// The sign-in form: user name, password, remember-me and auto-login boxes,
// the submit button, the language bar (kept hidden: it still decides the
// locale a sign-in sends) and the link to the portal's page for a forgotten
// identifier. The skin (LoginBoxSkin) shows `username` and `password` and keeps
// the two boxes and the two flags equal both ways.
//
// It raises two bubbling events on itself: "login" (submit) and
// "changeLangue" (field changeLanguage: the locale picked on the bar), and
// linkFailed when the forgotten-identifier page cannot be opened.
SkinContainer {
    id: box

    // The labels of the language bar, by index.
    readonly property var locales: ["fr_FR", "en_US", "it_IT", "es_ES"]
    readonly property string forgottenIdPath: "/agence/client/webservices/recuperationInfo.do"

    property string title
    property string username
    property string password
    property bool isRememberMeSelected: false
    property bool isLaunchAtStartUpSelected: false
    property int langageIndex: 1
    property bool isLogging: false
    // The portal's address, where the forgotten-identifier page lives.
    property string portalHost

    // A page the box was asked to open that nothing opened: `page` is its
    // address, empty when there is none.
    signal linkFailed(string page)

    // What the two fields hold now (empty while the skin lacks them).
    readonly property string typedUsername: skinItem && skinItem.txtUsername ? skinItem.txtUsername.text : ""
    readonly property string typedPassword: skinItem && skinItem.txtPassword ? skinItem.txtPassword.text : ""
    // The label of the language bar's selected item.
    readonly property string selectedLocale: {
        const bar = skinItem ? skinItem.languageButtonBar : null
        const i = bar ? bar.selectedIndex : langageIndex
        return locales[i] !== undefined ? locales[i] : locales[1]
    }

    // The only two skin states the box asks for.
    requestedSkinState: isLogging ? "logging" : "normal"

    skin: Component { LoginBoxSkin {} }

    function submit() {
        EventFlow.dispatchEvent(box, AppEvents.login, {}, true)
    }
    function languagePicked(index) {
        if (locales[index] === undefined) return
        EventFlow.dispatchEvent(box, AppEvents.changeLangue, { changeLanguage: locales[index] }, true)
    }
    // Opens the forgotten-identifier page in the browser; when nothing can
    // open it (no browser, no portal address), says so with linkFailed.
    function openForgottenId() {
        const page = portalHost.length > 0 ? portalHost.replace(/\/+$/, "") + forgottenIdPath : ""
        if (!Device.openUrl(page)) linkFailed(page)
    }
    function focusUsername() {
        if (skinItem && skinItem.txtUsername) skinItem.txtUsername.forceActiveFocus()
    }
}
