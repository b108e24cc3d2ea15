#pragma once

// Every key of the resource bundle "nimbi", with the number of parameters its
// text takes ({0}, {1}, {2}, passed in this order by the caller). This is the one
// list of keys: each translations/nimbi_<locale>.ts must hold all of them, and a
// test checks that it does. Add a key here when a screen starts to use one.

#include <cstddef>
#include <span>

namespace nimbi::i18n {

struct ResourceKey {
    const char* key;
    int parameterCount;
};

inline constexpr ResourceKey RESOURCE_KEYS[] = {
    // Menu items and the home screen.
    {"HOME_TITLE", 0},
    {"HOME_MY_EXPEDITIONS", 0},
    {"HOME_INFO_NETWORK", 0},
    {"HOME_INFO_DESTI", 0},
    {"HOME_INFO_PRO", 0},
    {"HOME_INTEG_AUTO", 0},
    {"HOME_NO_NEWS", 0},
    // Sign-in form and search form: a required field left empty.
    {"LOGIN_ERROR_FIELDS", 0},
    // Sign-in: the device could not keep the password to remember.
    {"LOGIN_PASSWORD_NOT_KEPT", 0},
    // Wording of server faults.
    {"ERROR_UNABLE_TO_CONNECT", 0},
    {"ERROR_HTTP_CODE", 0},
    {"ERROR_SIMPLE_SERVER", 0},
    {"ERROR_SQL_EXCEPTION", 0},
    {"COMMON_COLON", 0},
    {"ERROR_SIMPLE_DB", 0},
    {"ERROR_UNKNOWN", 0},
    // Wording of a server message: "ERROR_" and the message the server sends.
    {"ERROR_LOGIN_FAILED", 0},
    // Pull-to-refresh header.
    {"PULL_DOWN_TITLE", 0},
    {"PULL_DOWN_RELEASE", 0},
    // Shipment search form: list entries and field captions.
    {"EXPE_SEARCH_ACCOUNT_ALL", 0},
    {"EXPE_SEARCH_PRESTA_KIND_ALL", 0},
    {"EXPE_SEARCH_CONSULT_ALL", 0},
    {"EXPE_SEARCH_CONSULT_PENDING", 0},
    {"EXPE_SEARCH_CONSULT_ERROR_AND_REPORT", 0},
    {"EXPE_SEARCH_CONSULT_ERROR", 0},
    {"EXPE_SEARCH_DEST", 0},
    {"EXPE_SEARCH_RECEPISSE", 0},
    {"EXPE_SEARCH_REFERENCE", 0},
    // Titles of the shipment lists; {0} is the number of shipments.
    {"EXPE_HOME_TITLE", 1},
    {"ENLEV_HOME_TITLE", 1},
    {"ENVOI_HOME_TITLE", 1},
    {"EXPE_RESULT_TITLE", 1},
    {"EXPE_RESULTS_TITLE", 1},
    // Notice rows; {0} shipper, {1} receipt number, {2} departure date.
    {"INFO_NO_DATA", 0},
    {"INFO_DESTI_NON_SENT", 0},
    {"INFO_DESTI_PID_LIBELLE_SMS", 3},
    {"INFO_DESTI_PID_LIBELLE_EMAIL", 3},
    {"INFO_DESTI_POD_LIBELLE_SMS", 3},
    {"INFO_DESTI_POD_LIBELLE_EMAIL", 3},
    {"INFO_DESTI_POR_LIBELLE_SMS", 3},
    {"INFO_DESTI_POR_LIBELLE_EMAIL", 3},
    {"INFO_DESTI_DAN_LIBELLE_SMS", 1},
    {"INFO_DESTI_DAN_LIBELLE_EMAIL", 1},
    {"INFO_DESTI_DAR_LIBELLE_SMS", 1},
    {"INFO_DESTI_DAR_LIBELLE_EMAIL", 1},
    // Tutorial pages.
    {"TUTO_SUIVI_EXPE_SEARCH", 0},
    {"TUTO_INFO_PRO_SETTINGS", 0},
    {"TUTO_INFO_DESTI_SETTINGS", 0},
    {"TUTO_INFO_RESEAU_SETTINGS", 0},
    {"TUTO_SUIVI_EXPE_TITLE", 0},
    {"TUTO_SUIVI_EXPE_BODY", 0},
    {"TUTO_INFO_PRO_TITLE", 0},
    {"TUTO_INFO_PRO_BODY", 0},
    {"TUTO_INFO_DESTI_TITLE", 0},
    {"TUTO_INFO_DESTI_BODY", 0},
    {"TUTO_INFO_RESEAU_TITLE", 0},
    {"TUTO_INFO_RESEAU_BODY", 0},
    // Information screens: settings panels, anomaly detail, empty lists, headers.
    {"INFO_NOTIFY_RESEAU", 0},
    {"INFO_NOTIFY_DESTI", 0},
    {"INFO_NOTIFY_PRO", 0},
    {"INFO_ANO_RETURN_DATE", 0},
    {"INFO_ANO_DELIVERY", 0},
    {"INFO_RESEAU_EMPTY", 0},
    {"INFO_DESTI_EMPTY", 0},
    {"INFO_PRO_EMPTY", 0},
    {"INFO_PRO_NOTIF_HEADER", 0},
    // Sign-in screen, pop-ups, home screen, placeholder tabs and tutorial overlay.
    {"LOGIN_TITLE", 0},
    {"LOGIN_BOX_TITLE", 0},
    {"LOGIN_SUBTITLE", 0},
    {"LOGIN_USERNAME", 0},
    {"LOGIN_PASSWORD", 0},
    {"LOGIN_REMEMBER_ME", 0},
    {"LOGIN_AUTO_LOGIN", 0},
    {"LOGIN_SUBMIT", 0},
    {"LOGIN_FORGOTTEN_ID", 0},
    {"LOGIN_WAIT", 0},
    {"LOGIN_ERROR_TITLE", 0},
    {"POPUP_OK", 0},
    {"SERVER_ERROR_TITLE", 0},
    // A page (forgotten identifiers, map) that no browser opened.
    {"LINK_ERROR_TITLE", 0},
    {"LINK_ERROR_TEXT", 0},
    {"HOME_LOGOFF_WAIT", 0},
    {"EMPTY_TAB", 0},
    {"INTEG_PLACEHOLDER", 0},
    {"TUTO_QUIT", 0},
    {"TUTO_LANDSCAPE", 0},
    {"TUTO_NO_PAGE", 0},
    // List and date pickers.
    {"LIST_PICKER_CLOSE", 0},
    {"DATE_PICKER_CANCEL", 0},
    // Shipment screens: panels, notices, the search form and its results.
    {"COMMON_BACK", 0},
    {"SUIVI_SETTINGS_KIND", 0},
    {"SUIVI_SETTINGS_ALL", 0},
    {"SUIVI_SETTINGS_ENL", 0},
    {"SUIVI_SETTINGS_EXP", 0},
    {"SUIVI_SETTINGS_RET", 0},
    {"SUIVI_SETTINGS_NOTIFY", 0},
    {"NOTIF_TITLE", 0},
    {"NOTIF_TYPE_ALL", 0},
    {"NOTIF_TYPE_DEST", 0},
    {"NOTIF_TYPE_EXPE", 0},
    {"NOTIF_SETTINGS_TYPE", 0},
    {"NOTIF_HEADER_CURRENT", 0},
    {"NOTIF_HEADER_TYPES", 0},
    {"NOTIF_HEADER_RESULT", 0},
    {"SEARCH_TITLE", 0},
    {"SEARCH_ACCOUNT", 0},
    {"SEARCH_KIND", 0},
    {"SEARCH_PRESTA", 0},
    {"SEARCH_FROM", 0},
    {"SEARCH_TO", 0},
    {"SEARCH_ZIP", 0},
    {"SEARCH_CITY", 0},
    {"SEARCH_BUTTON", 0},
    {"SEARCH_WAIT", 0},
    {"SEARCH_ERROR_TITLE", 0},
    {"RESULT_SORT", 0},
    {"RESULT_SORT_DATE", 0},
    {"RESULT_SORT_RECEP", 0},
    {"RESULT_SORT_DEST", 0},
    {"RESULT_ORDER", 0},
    {"RESULT_ORDER_NEW", 0},
    {"RESULT_ORDER_OLD", 0},
    {"RESULT_ORDER_DESC", 0},
    {"RESULT_ORDER_ASC", 0},
    {"RESULT_SORT_KEPT", 0},
};

inline constexpr std::span<const ResourceKey> resourceKeys() {
    return RESOURCE_KEYS;
}

}  // namespace nimbi::i18n
