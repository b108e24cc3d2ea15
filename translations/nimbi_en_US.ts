<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="HOME_TITLE">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="HOME_MY_EXPEDITIONS">
        <source>My shipments</source>
        <translation>My shipments</translation>
    </message>
    <message id="HOME_INFO_NETWORK">
        <source>Network news</source>
        <translation>Network news</translation>
    </message>
    <message id="HOME_INFO_DESTI">
        <source>Consignee notices</source>
        <translation>Consignee notices</translation>
    </message>
    <message id="HOME_INFO_PRO">
        <source>Info pro</source>
        <translation>Info pro</translation>
    </message>
    <message id="HOME_INTEG_AUTO">
        <source>Order integration</source>
        <translation>Order integration</translation>
    </message>
    <message id="HOME_NO_NEWS">
        <source>No network news at the moment.</source>
        <translation>No network news at the moment.</translation>
    </message>
    <message id="LOGIN_ERROR_FIELDS">
        <source>Please fill in all the required fields.</source>
        <translation>Please fill in all the required fields.</translation>
    </message>
    <message id="LOGIN_PASSWORD_NOT_KEPT">
        <source>Your password could not be kept on this device. Type it again the next time you sign in.</source>
        <translation>Your password could not be kept on this device. Type it again the next time you sign in.</translation>
    </message>
    <message id="ERROR_UNABLE_TO_CONNECT">
        <source>Unable to connect to the server.</source>
        <translation>Unable to connect to the server.</translation>
    </message>
    <message id="ERROR_HTTP_CODE">
        <source>HTTP code: </source>
        <translation>HTTP code: </translation>
    </message>
    <message id="ERROR_SIMPLE_SERVER">
        <source>The server cannot be reached.</source>
        <translation>The server cannot be reached.</translation>
    </message>
    <message id="ERROR_SQL_EXCEPTION">
        <source>A database error occurred on the server</source>
        <translation>A database error occurred on the server</translation>
    </message>
    <message id="COMMON_COLON">
        <source>:</source>
        <translation>:</translation>
    </message>
    <message id="ERROR_SIMPLE_DB">
        <source>Database error.</source>
        <translation>Database error.</translation>
    </message>
    <message id="ERROR_UNKNOWN">
        <source>An unexpected error occurred. Please try again.</source>
        <translation>An unexpected error occurred. Please try again.</translation>
    </message>
    <message id="ERROR_LOGIN_FAILED">
        <source>Incorrect user name or password.</source>
        <translation>Incorrect user name or password.</translation>
    </message>
    <message id="PULL_DOWN_TITLE">
        <source>Pull down to refresh</source>
        <translation>Pull down to refresh</translation>
    </message>
    <message id="PULL_DOWN_RELEASE">
        <source>Release to refresh…</source>
        <translation>Release to refresh…</translation>
    </message>
    <message id="EXPE_SEARCH_ACCOUNT_ALL">
        <source>All accounts</source>
        <translation>All accounts</translation>
    </message>
    <message id="EXPE_SEARCH_PRESTA_KIND_ALL">
        <source>All services</source>
        <translation>All services</translation>
    </message>
    <message id="EXPE_SEARCH_CONSULT_ALL">
        <source>All shipments</source>
        <translation>All shipments</translation>
    </message>
    <message id="EXPE_SEARCH_CONSULT_PENDING">
        <source>Shipments in progress</source>
        <translation>Shipments in progress</translation>
    </message>
    <message id="EXPE_SEARCH_CONSULT_ERROR_AND_REPORT">
        <source>Anomalies and reports</source>
        <translation>Anomalies and reports</translation>
    </message>
    <message id="EXPE_SEARCH_CONSULT_ERROR">
        <source>Shipments with anomalies</source>
        <translation>Shipments with anomalies</translation>
    </message>
    <message id="EXPE_SEARCH_DEST">
        <source>Consignee</source>
        <translation>Consignee</translation>
    </message>
    <message id="EXPE_SEARCH_RECEPISSE">
        <source>Receipt no.</source>
        <translation>Receipt no.</translation>
    </message>
    <message id="EXPE_SEARCH_REFERENCE">
        <source>Reference</source>
        <translation>Reference</translation>
    </message>
    <message id="EXPE_HOME_TITLE">
        <source>My shipments ({0})</source>
        <translation>My shipments ({0})</translation>
    </message>
    <message id="ENLEV_HOME_TITLE">
        <source>Off-site pick-ups ({0})</source>
        <translation>Off-site pick-ups ({0})</translation>
    </message>
    <message id="ENVOI_HOME_TITLE">
        <source>Shipments ({0})</source>
        <translation>Shipments ({0})</translation>
    </message>
    <message id="EXPE_RESULT_TITLE">
        <source>{0} result</source>
        <translation>{0} result</translation>
    </message>
    <message id="EXPE_RESULTS_TITLE">
        <source>{0} results</source>
        <translation>{0} results</translation>
    </message>
    <message id="INFO_NO_DATA">
        <source>Nothing to show.</source>
        <translation>Nothing to show.</translation>
    </message>
    <message id="INFO_DESTI_NON_SENT">
        <source>not sent</source>
        <translation>not sent</translation>
    </message>
    <message id="INFO_DESTI_PID_LIBELLE_SMS">
        <source>Dispatch notice by SMS: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Dispatch notice by SMS: shipment from {0}, receipt no. {1}, sent on {2}</translation>
    </message>
    <message id="INFO_DESTI_PID_LIBELLE_EMAIL">
        <source>Dispatch notice by e-mail: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Dispatch notice by e-mail: shipment from {0}, receipt no. {1}, sent on {2}</translation>
    </message>
    <message id="INFO_DESTI_POD_LIBELLE_SMS">
        <source>Delivery notice by SMS: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Delivery notice by SMS: shipment from {0}, receipt no. {1}, sent on {2}</translation>
    </message>
    <message id="INFO_DESTI_POD_LIBELLE_EMAIL">
        <source>Delivery notice by e-mail: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Delivery notice by e-mail: shipment from {0}, receipt no. {1}, sent on {2}</translation>
    </message>
    <message id="INFO_DESTI_POR_LIBELLE_SMS">
        <source>Return notice by SMS: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Return notice by SMS: shipment from {0}, receipt no. {1}, sent on {2}</translation>
    </message>
    <message id="INFO_DESTI_POR_LIBELLE_EMAIL">
        <source>Return notice by e-mail: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Return notice by e-mail: shipment from {0}, receipt no. {1}, sent on {2}</translation>
    </message>
    <message id="INFO_DESTI_DAN_LIBELLE_SMS">
        <source>Missed-delivery notice by SMS: shipment from {0}</source>
        <translation>Missed-delivery notice by SMS: shipment from {0}</translation>
    </message>
    <message id="INFO_DESTI_DAN_LIBELLE_EMAIL">
        <source>Missed-delivery notice by e-mail: shipment from {0}</source>
        <translation>Missed-delivery notice by e-mail: shipment from {0}</translation>
    </message>
    <message id="INFO_DESTI_DAR_LIBELLE_SMS">
        <source>Delivery appointment request by SMS: shipment from {0}</source>
        <translation>Delivery appointment request by SMS: shipment from {0}</translation>
    </message>
    <message id="INFO_DESTI_DAR_LIBELLE_EMAIL">
        <source>Delivery appointment request by e-mail: shipment from {0}</source>
        <translation>Delivery appointment request by e-mail: shipment from {0}</translation>
    </message>
    <message id="TUTO_SUIVI_EXPE_SEARCH">
        <source>Tap the magnifier to search your shipments by date, account, reference or consignee.</source>
        <translation>Tap the magnifier to search your shipments by date, account, reference or consignee.</translation>
    </message>
    <message id="TUTO_INFO_PRO_SETTINGS">
        <source>Tap the gear to choose whether you are told about new anomalies.</source>
        <translation>Tap the gear to choose whether you are told about new anomalies.</translation>
    </message>
    <message id="TUTO_INFO_DESTI_SETTINGS">
        <source>Tap the gear to filter the notices by type and to be told about new ones.</source>
        <translation>Tap the gear to filter the notices by type and to be told about new ones.</translation>
    </message>
    <message id="TUTO_INFO_RESEAU_SETTINGS">
        <source>Tap the gear to be told about new network news.</source>
        <translation>Tap the gear to be told about new network news.</translation>
    </message>
    <message id="TUTO_SUIVI_EXPE_TITLE">
        <source>My shipments</source>
        <translation>My shipments</translation>
    </message>
    <message id="TUTO_SUIVI_EXPE_BODY">
        <source>Follow the shipments on their way, with their latest status and their notices.</source>
        <translation>Follow the shipments on their way, with their latest status and their notices.</translation>
    </message>
    <message id="TUTO_INFO_PRO_TITLE">
        <source>Info pro</source>
        <translation>Info pro</translation>
    </message>
    <message id="TUTO_INFO_PRO_BODY">
        <source>The shipments with an anomaly, as soon as the network reports it.</source>
        <translation>The shipments with an anomaly, as soon as the network reports it.</translation>
    </message>
    <message id="TUTO_INFO_DESTI_TITLE">
        <source>Consignee notices</source>
        <translation>Consignee notices</translation>
    </message>
    <message id="TUTO_INFO_DESTI_BODY">
        <source>The e-mails and text messages sent to your consignees about their deliveries.</source>
        <translation>The e-mails and text messages sent to your consignees about their deliveries.</translation>
    </message>
    <message id="TUTO_INFO_RESEAU_TITLE">
        <source>Network information</source>
        <translation>Network information</translation>
    </message>
    <message id="TUTO_INFO_RESEAU_BODY">
        <source>The news of the network: closed depots, delays, changed pick-up times.</source>
        <translation>The news of the network: closed depots, delays, changed pick-up times.</translation>
    </message>
    <message id="LOGIN_TITLE">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="LOGIN_BOX_TITLE">
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message id="LOGIN_SUBTITLE">
        <source>Sign in with your portal account.</source>
        <translation>Sign in with your portal account.</translation>
    </message>
    <message id="LOGIN_USERNAME">
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message id="LOGIN_PASSWORD">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="LOGIN_REMEMBER_ME">
        <source>Remember me</source>
        <translation>Remember me</translation>
    </message>
    <message id="LOGIN_AUTO_LOGIN">
        <source>Sign in at start-up</source>
        <translation>Sign in at start-up</translation>
    </message>
    <message id="LOGIN_SUBMIT">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="LOGIN_FORGOTTEN_ID">
        <source>Forgotten your identifiers?</source>
        <translation>Forgotten your identifiers?</translation>
    </message>
    <message id="LOGIN_WAIT">
        <source>Signing in…</source>
        <translation>Signing in…</translation>
    </message>
    <message id="LOGIN_ERROR_TITLE">
        <source>Sign-in</source>
        <translation>Sign-in</translation>
    </message>
    <message id="POPUP_OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="SERVER_ERROR_TITLE">
        <source>Server error</source>
        <translation>Server error</translation>
    </message>
    <message id="LINK_ERROR_TITLE">
        <source>Page not opened</source>
        <translation>Page not opened</translation>
    </message>
    <message id="LINK_ERROR_TEXT">
        <source>No browser could open this page.</source>
        <translation>No browser could open this page.</translation>
    </message>
    <message id="HOME_LOGOFF_WAIT">
        <source>Signing off…</source>
        <translation>Signing off…</translation>
    </message>
    <message id="EMPTY_TAB">
        <source>Nothing to show here yet.</source>
        <translation>Nothing to show here yet.</translation>
    </message>
    <message id="INTEG_PLACEHOLDER">
        <source>Automatic order integration is managed on the portal.</source>
        <translation>Automatic order integration is managed on the portal.</translation>
    </message>
    <message id="TUTO_QUIT">
        <source>Close the tutorial</source>
        <translation>Close the tutorial</translation>
    </message>
    <message id="TUTO_LANDSCAPE">
        <source>Hold your device upright to read the tutorial.</source>
        <translation>Hold your device upright to read the tutorial.</translation>
    </message>
    <message id="TUTO_NO_PAGE">
        <source>The tutorial of this screen is shown on phones held upright.</source>
        <translation>The tutorial of this screen is shown on phones held upright.</translation>
    </message>
    <message id="LIST_PICKER_CLOSE">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="DATE_PICKER_CANCEL">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="COMMON_BACK">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="SUIVI_SETTINGS_KIND">
        <source>Shipments shown</source>
        <translation>Shipments shown</translation>
    </message>
    <message id="SUIVI_SETTINGS_ALL">
        <source>All shipments</source>
        <translation>All shipments</translation>
    </message>
    <message id="SUIVI_SETTINGS_ENL">
        <source>Off-site pick-ups</source>
        <translation>Off-site pick-ups</translation>
    </message>
    <message id="SUIVI_SETTINGS_EXP">
        <source>My shipments</source>
        <translation>My shipments</translation>
    </message>
    <message id="SUIVI_SETTINGS_RET">
        <source>Returns</source>
        <translation>Returns</translation>
    </message>
    <message id="SUIVI_SETTINGS_NOTIFY">
        <source>Tell me about new shipments</source>
        <translation>Tell me about new shipments</translation>
    </message>
    <message id="NOTIF_TITLE">
        <source>Notices</source>
        <translation>Notices</translation>
    </message>
    <message id="NOTIF_TYPE_ALL">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="NOTIF_TYPE_DEST">
        <source>Consignee</source>
        <translation>Consignee</translation>
    </message>
    <message id="NOTIF_TYPE_EXPE">
        <source>Shipper</source>
        <translation>Shipper</translation>
    </message>
    <message id="NOTIF_SETTINGS_TYPE">
        <source>Notices shown</source>
        <translation>Notices shown</translation>
    </message>
    <message id="NOTIF_HEADER_CURRENT">
        <source>Notices of a current shipment</source>
        <translation>Notices of a current shipment</translation>
    </message>
    <message id="NOTIF_HEADER_TYPES">
        <source>Sent to the consignee and the shipper</source>
        <translation>Sent to the consignee and the shipper</translation>
    </message>
    <message id="NOTIF_HEADER_RESULT">
        <source>Notices of a shipment found</source>
        <translation>Notices of a shipment found</translation>
    </message>
    <message id="SEARCH_TITLE">
        <source>Search shipments</source>
        <translation>Search shipments</translation>
    </message>
    <message id="SEARCH_ACCOUNT">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="SEARCH_KIND">
        <source>Consultation</source>
        <translation>Consultation</translation>
    </message>
    <message id="SEARCH_PRESTA">
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message id="SEARCH_FROM">
        <source>From</source>
        <translation>From</translation>
    </message>
    <message id="SEARCH_TO">
        <source>To</source>
        <translation>To</translation>
    </message>
    <message id="SEARCH_ZIP">
        <source>Postcode</source>
        <translation>Postcode</translation>
    </message>
    <message id="SEARCH_CITY">
        <source>Town</source>
        <translation>Town</translation>
    </message>
    <message id="SEARCH_BUTTON">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="SEARCH_WAIT">
        <source>Searching…</source>
        <translation>Searching…</translation>
    </message>
    <message id="SEARCH_ERROR_TITLE">
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message id="RESULT_SORT">
        <source>Sort by</source>
        <translation>Sort by</translation>
    </message>
    <message id="RESULT_SORT_DATE">
        <source>Receipt date</source>
        <translation>Receipt date</translation>
    </message>
    <message id="RESULT_SORT_RECEP">
        <source>Receipt number</source>
        <translation>Receipt number</translation>
    </message>
    <message id="RESULT_SORT_DEST">
        <source>Consignee</source>
        <translation>Consignee</translation>
    </message>
    <message id="RESULT_ORDER">
        <source>Order</source>
        <translation>Order</translation>
    </message>
    <message id="RESULT_ORDER_NEW">
        <source>Newest first</source>
        <translation>Newest first</translation>
    </message>
    <message id="RESULT_ORDER_OLD">
        <source>Oldest first</source>
        <translation>Oldest first</translation>
    </message>
    <message id="RESULT_ORDER_DESC">
        <source>Descending</source>
        <translation>Descending</translation>
    </message>
    <message id="RESULT_ORDER_ASC">
        <source>Ascending</source>
        <translation>Ascending</translation>
    </message>
    <message id="RESULT_SORT_KEPT">
        <source>The list keeps this order at each refresh.</source>
        <translation>The list keeps this order at each refresh.</translation>
    </message>
    <message id="INFO_NOTIFY_RESEAU">
        <source>Notify me of new network news</source>
        <translation>Notify me of new network news</translation>
    </message>
    <message id="INFO_NOTIFY_DESTI">
        <source>Notify me of new consignee notices</source>
        <translation>Notify me of new consignee notices</translation>
    </message>
    <message id="INFO_NOTIFY_PRO">
        <source>Notify me of new anomalies</source>
        <translation>Notify me of new anomalies</translation>
    </message>
    <message id="INFO_ANO_RETURN_DATE">
        <source>Return date</source>
        <translation>Return date</translation>
    </message>
    <message id="INFO_ANO_DELIVERY">
        <source>Consignee and delivery address</source>
        <translation>Consignee and delivery address</translation>
    </message>
    <message id="INFO_RESEAU_EMPTY">
        <source>No network news at the moment.</source>
        <translation>No network news at the moment.</translation>
    </message>
    <message id="INFO_DESTI_EMPTY">
        <source>No notice in the last seven days.</source>
        <translation>No notice in the last seven days.</translation>
    </message>
    <message id="INFO_PRO_NOTIF_HEADER">
        <source>Notices of a shipment with an anomaly</source>
        <translation>Notices of a shipment with an anomaly</translation>
    </message>
    <message id="INFO_PRO_EMPTY">
        <source>No shipment with an anomaly.</source>
        <translation>No shipment with an anomaly.</translation>
    </message>
</context>
</TS>
