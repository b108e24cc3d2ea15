<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name></name>
    <message id="HOME_TITLE">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="HOME_MY_EXPEDITIONS">
        <source>My shipments</source>
        <translation>Le mie spedizioni</translation>
    </message>
    <message id="HOME_INFO_NETWORK">
        <source>Network news</source>
        <translation>Notizie dalla rete</translation>
    </message>
    <message id="HOME_INFO_DESTI">
        <source>Consignee notices</source>
        <translation>Avvisi al destinatario</translation>
    </message>
    <message id="HOME_INFO_PRO">
        <source>Info pro</source>
        <translation>Info pro</translation>
    </message>
    <message id="HOME_INTEG_AUTO">
        <source>Order integration</source>
        <translation>Integrazione ordini</translation>
    </message>
    <message id="HOME_NO_NEWS">
        <source>No network news at the moment.</source>
        <translation>Al momento non ci sono notizie dalla rete.</translation>
    </message>
    <message id="LOGIN_ERROR_FIELDS">
        <source>Please fill in all the required fields.</source>
        <translation>Compila tutti i campi obbligatori.</translation>
    </message>
    <message id="LOGIN_PASSWORD_NOT_KEPT">
        <source>Your password could not be kept on this device. Type it again the next time you sign in.</source>
        <translation>Non è stato possibile conservare la password su questo dispositivo. Digitala di nuovo al prossimo accesso.</translation>
    </message>
    <message id="ERROR_UNABLE_TO_CONNECT">
        <source>Unable to connect to the server.</source>
        <translation>Impossibile connettersi al server.</translation>
    </message>
    <message id="ERROR_HTTP_CODE">
        <source>HTTP code: </source>
        <translation>Codice HTTP: </translation>
    </message>
    <message id="ERROR_SIMPLE_SERVER">
        <source>The server cannot be reached.</source>
        <translation>Il server non è raggiungibile.</translation>
    </message>
    <message id="ERROR_SQL_EXCEPTION">
        <source>A database error occurred on the server</source>
        <translation>Si è verificato un errore del database sul server</translation>
    </message>
    <message id="COMMON_COLON">
        <source>:</source>
        <translation>:</translation>
    </message>
    <message id="ERROR_SIMPLE_DB">
        <source>Database error.</source>
        <translation>Errore del database.</translation>
    </message>
    <message id="ERROR_UNKNOWN">
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Si è verificato un errore imprevisto. Riprova.</translation>
    </message>
    <message id="ERROR_LOGIN_FAILED">
        <source>Incorrect user name or password.</source>
        <translation>Nome utente o password errati.</translation>
    </message>
    <message id="PULL_DOWN_TITLE">
        <source>Pull down to refresh</source>
        <translation>Trascina verso il basso per aggiornare</translation>
    </message>
    <message id="PULL_DOWN_RELEASE">
        <source>Release to refresh…</source>
        <translation>Rilascia per aggiornare…</translation>
    </message>
    <message id="EXPE_SEARCH_ACCOUNT_ALL">
        <source>All accounts</source>
        <translation>Tutti i conti</translation>
    </message>
    <message id="EXPE_SEARCH_PRESTA_KIND_ALL">
        <source>All services</source>
        <translation>Tutti i servizi</translation>
    </message>
    <message id="EXPE_SEARCH_CONSULT_ALL">
        <source>All shipments</source>
        <translation>Tutte le spedizioni</translation>
    </message>
    <message id="EXPE_SEARCH_CONSULT_PENDING">
        <source>Shipments in progress</source>
        <translation>Spedizioni in corso</translation>
    </message>
    <message id="EXPE_SEARCH_CONSULT_ERROR_AND_REPORT">
        <source>Anomalies and reports</source>
        <translation>Anomalie e segnalazioni</translation>
    </message>
    <message id="EXPE_SEARCH_CONSULT_ERROR">
        <source>Shipments with anomalies</source>
        <translation>Spedizioni con anomalie</translation>
    </message>
    <message id="EXPE_SEARCH_DEST">
        <source>Consignee</source>
        <translation>Destinatario</translation>
    </message>
    <message id="EXPE_SEARCH_RECEPISSE">
        <source>Receipt no.</source>
        <translation>N. ricevuta</translation>
    </message>
    <message id="EXPE_SEARCH_REFERENCE">
        <source>Reference</source>
        <translation>Riferimento</translation>
    </message>
    <message id="EXPE_HOME_TITLE">
        <source>My shipments ({0})</source>
        <translation>Le mie spedizioni ({0})</translation>
    </message>
    <message id="ENLEV_HOME_TITLE">
        <source>Off-site pick-ups ({0})</source>
        <translation>Ritiri fuori sede ({0})</translation>
    </message>
    <message id="ENVOI_HOME_TITLE">
        <source>Shipments ({0})</source>
        <translation>Spedizioni ({0})</translation>
    </message>
    <message id="EXPE_RESULT_TITLE">
        <source>{0} result</source>
        <translation>{0} risultato</translation>
    </message>
    <message id="EXPE_RESULTS_TITLE">
        <source>{0} results</source>
        <translation>{0} risultati</translation>
    </message>
    <message id="INFO_NO_DATA">
        <source>Nothing to show.</source>
        <translation>Nessun dato da visualizzare.</translation>
    </message>
    <message id="INFO_DESTI_NON_SENT">
        <source>not sent</source>
        <translation>non inviato</translation>
    </message>
    <message id="INFO_DESTI_PID_LIBELLE_SMS">
        <source>Dispatch notice by SMS: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Avviso di spedizione via SMS: spedizione di {0}, ricevuta n. {1}, partita il {2}</translation>
    </message>
    <message id="INFO_DESTI_PID_LIBELLE_EMAIL">
        <source>Dispatch notice by e-mail: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Avviso di spedizione via e-mail: spedizione di {0}, ricevuta n. {1}, partita il {2}</translation>
    </message>
    <message id="INFO_DESTI_POD_LIBELLE_SMS">
        <source>Delivery notice by SMS: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Avviso di consegna via SMS: spedizione di {0}, ricevuta n. {1}, partita il {2}</translation>
    </message>
    <message id="INFO_DESTI_POD_LIBELLE_EMAIL">
        <source>Delivery notice by e-mail: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Avviso di consegna via e-mail: spedizione di {0}, ricevuta n. {1}, partita il {2}</translation>
    </message>
    <message id="INFO_DESTI_POR_LIBELLE_SMS">
        <source>Return notice by SMS: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Avviso di reso via SMS: spedizione di {0}, ricevuta n. {1}, partita il {2}</translation>
    </message>
    <message id="INFO_DESTI_POR_LIBELLE_EMAIL">
        <source>Return notice by e-mail: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Avviso di reso via e-mail: spedizione di {0}, ricevuta n. {1}, partita il {2}</translation>
    </message>
    <message id="INFO_DESTI_DAN_LIBELLE_SMS">
        <source>Missed-delivery notice by SMS: shipment from {0}</source>
        <translation>Avviso di mancata consegna via SMS: spedizione di {0}</translation>
    </message>
    <message id="INFO_DESTI_DAN_LIBELLE_EMAIL">
        <source>Missed-delivery notice by e-mail: shipment from {0}</source>
        <translation>Avviso di mancata consegna via e-mail: spedizione di {0}</translation>
    </message>
    <message id="INFO_DESTI_DAR_LIBELLE_SMS">
        <source>Delivery appointment request by SMS: shipment from {0}</source>
        <translation>Richiesta di appuntamento per la consegna via SMS: spedizione di {0}</translation>
    </message>
    <message id="INFO_DESTI_DAR_LIBELLE_EMAIL">
        <source>Delivery appointment request by e-mail: shipment from {0}</source>
        <translation>Richiesta di appuntamento per la consegna via e-mail: spedizione di {0}</translation>
    </message>
    <message id="TUTO_SUIVI_EXPE_SEARCH">
        <source>Tap the magnifier to search your shipments by date, account, reference or consignee.</source>
        <translation>Tocca la lente per cercare le tue spedizioni per data, conto, riferimento o destinatario.</translation>
    </message>
    <message id="TUTO_INFO_PRO_SETTINGS">
        <source>Tap the gear to choose whether you are told about new anomalies.</source>
        <translation>Tocca l’ingranaggio per scegliere se ricevere un avviso per le nuove anomalie.</translation>
    </message>
    <message id="TUTO_INFO_DESTI_SETTINGS">
        <source>Tap the gear to filter the notices by type and to be told about new ones.</source>
        <translation>Tocca l’ingranaggio per filtrare gli avvisi per tipo ed essere informato dei nuovi.</translation>
    </message>
    <message id="TUTO_INFO_RESEAU_SETTINGS">
        <source>Tap the gear to be told about new network news.</source>
        <translation>Tocca l’ingranaggio per ricevere un avviso per le nuove notizie dalla rete.</translation>
    </message>
    <message id="TUTO_SUIVI_EXPE_TITLE">
        <source>My shipments</source>
        <translation>Le mie spedizioni</translation>
    </message>
    <message id="TUTO_SUIVI_EXPE_BODY">
        <source>Follow the shipments on their way, with their latest status and their notices.</source>
        <translation>Segui le spedizioni in corso, con il loro ultimo stato e i loro avvisi.</translation>
    </message>
    <message id="TUTO_INFO_PRO_TITLE">
        <source>Info pro</source>
        <translation>Info pro</translation>
    </message>
    <message id="TUTO_INFO_PRO_BODY">
        <source>The shipments with an anomaly, as soon as the network reports it.</source>
        <translation>Le spedizioni con un&apos;anomalia, appena la rete la segnala.</translation>
    </message>
    <message id="TUTO_INFO_DESTI_TITLE">
        <source>Consignee notices</source>
        <translation>Avvisi al destinatario</translation>
    </message>
    <message id="TUTO_INFO_DESTI_BODY">
        <source>The e-mails and text messages sent to your consignees about their deliveries.</source>
        <translation>Le e-mail e gli SMS inviati ai tuoi destinatari sulle loro consegne.</translation>
    </message>
    <message id="TUTO_INFO_RESEAU_TITLE">
        <source>Network information</source>
        <translation>Informazioni sulla rete</translation>
    </message>
    <message id="TUTO_INFO_RESEAU_BODY">
        <source>The news of the network: closed depots, delays, changed pick-up times.</source>
        <translation>Le notizie della rete: filiali chiuse, ritardi, orari di ritiro cambiati.</translation>
    </message>
    <message id="LOGIN_TITLE">
        <source>Sign in</source>
        <translation>Accesso</translation>
    </message>
    <message id="LOGIN_BOX_TITLE">
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message id="LOGIN_SUBTITLE">
        <source>Sign in with your portal account.</source>
        <translation>Accedi con il tuo account del portale.</translation>
    </message>
    <message id="LOGIN_USERNAME">
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message id="LOGIN_PASSWORD">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="LOGIN_REMEMBER_ME">
        <source>Remember me</source>
        <translation>Ricordami</translation>
    </message>
    <message id="LOGIN_AUTO_LOGIN">
        <source>Sign in at start-up</source>
        <translation>Accedi all'avvio</translation>
    </message>
    <message id="LOGIN_SUBMIT">
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message id="LOGIN_FORGOTTEN_ID">
        <source>Forgotten your identifiers?</source>
        <translation>Credenziali dimenticate?</translation>
    </message>
    <message id="LOGIN_WAIT">
        <source>Signing in…</source>
        <translation>Accesso in corso…</translation>
    </message>
    <message id="LOGIN_ERROR_TITLE">
        <source>Sign-in</source>
        <translation>Accesso</translation>
    </message>
    <message id="POPUP_OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="SERVER_ERROR_TITLE">
        <source>Server error</source>
        <translation>Errore del server</translation>
    </message>
    <message id="LINK_ERROR_TITLE">
        <source>Page not opened</source>
        <translation>Pagina non aperta</translation>
    </message>
    <message id="LINK_ERROR_TEXT">
        <source>No browser could open this page.</source>
        <translation>Nessun browser ha potuto aprire questa pagina.</translation>
    </message>
    <message id="HOME_LOGOFF_WAIT">
        <source>Signing off…</source>
        <translation>Disconnessione in corso…</translation>
    </message>
    <message id="EMPTY_TAB">
        <source>Nothing to show here yet.</source>
        <translation>Ancora nulla da mostrare.</translation>
    </message>
    <message id="INTEG_PLACEHOLDER">
        <source>Automatic order integration is managed on the portal.</source>
        <translation>L'integrazione automatica degli ordini si gestisce sul portale.</translation>
    </message>
    <message id="TUTO_QUIT">
        <source>Close the tutorial</source>
        <translation>Chiudi il tutorial</translation>
    </message>
    <message id="TUTO_LANDSCAPE">
        <source>Hold your device upright to read the tutorial.</source>
        <translation>Tieni il dispositivo in verticale per leggere il tutorial.</translation>
    </message>
    <message id="TUTO_NO_PAGE">
        <source>The tutorial of this screen is shown on phones held upright.</source>
        <translation>Il tutorial di questa schermata si mostra sui telefoni in verticale.</translation>
    </message>
    <message id="LIST_PICKER_CLOSE">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="DATE_PICKER_CANCEL">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="COMMON_BACK">
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message id="SUIVI_SETTINGS_KIND">
        <source>Shipments shown</source>
        <translation>Spedizioni mostrate</translation>
    </message>
    <message id="SUIVI_SETTINGS_ALL">
        <source>All shipments</source>
        <translation>Tutte le spedizioni</translation>
    </message>
    <message id="SUIVI_SETTINGS_ENL">
        <source>Off-site pick-ups</source>
        <translation>Ritiri fuori sede</translation>
    </message>
    <message id="SUIVI_SETTINGS_EXP">
        <source>My shipments</source>
        <translation>Le mie spedizioni</translation>
    </message>
    <message id="SUIVI_SETTINGS_RET">
        <source>Returns</source>
        <translation>Resi</translation>
    </message>
    <message id="SUIVI_SETTINGS_NOTIFY">
        <source>Tell me about new shipments</source>
        <translation>Avvisami delle nuove spedizioni</translation>
    </message>
    <message id="NOTIF_TITLE">
        <source>Notices</source>
        <translation>Avvisi</translation>
    </message>
    <message id="NOTIF_TYPE_ALL">
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message id="NOTIF_TYPE_DEST">
        <source>Consignee</source>
        <translation>Destinatario</translation>
    </message>
    <message id="NOTIF_TYPE_EXPE">
        <source>Shipper</source>
        <translation>Mittente</translation>
    </message>
    <message id="NOTIF_SETTINGS_TYPE">
        <source>Notices shown</source>
        <translation>Avvisi mostrati</translation>
    </message>
    <message id="NOTIF_HEADER_CURRENT">
        <source>Notices of a current shipment</source>
        <translation>Avvisi di una spedizione in corso</translation>
    </message>
    <message id="NOTIF_HEADER_TYPES">
        <source>Sent to the consignee and the shipper</source>
        <translation>Inviati al destinatario e al mittente</translation>
    </message>
    <message id="NOTIF_HEADER_RESULT">
        <source>Notices of a shipment found</source>
        <translation>Avvisi di una spedizione trovata</translation>
    </message>
    <message id="SEARCH_TITLE">
        <source>Search shipments</source>
        <translation>Cerca spedizioni</translation>
    </message>
    <message id="SEARCH_ACCOUNT">
        <source>Account</source>
        <translation>Conto</translation>
    </message>
    <message id="SEARCH_KIND">
        <source>Consultation</source>
        <translation>Consultazione</translation>
    </message>
    <message id="SEARCH_PRESTA">
        <source>Service</source>
        <translation>Servizio</translation>
    </message>
    <message id="SEARCH_FROM">
        <source>From</source>
        <translation>Dal</translation>
    </message>
    <message id="SEARCH_TO">
        <source>To</source>
        <translation>Al</translation>
    </message>
    <message id="SEARCH_ZIP">
        <source>Postcode</source>
        <translation>CAP</translation>
    </message>
    <message id="SEARCH_CITY">
        <source>Town</source>
        <translation>Città</translation>
    </message>
    <message id="SEARCH_BUTTON">
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message id="SEARCH_WAIT">
        <source>Searching…</source>
        <translation>Ricerca in corso…</translation>
    </message>
    <message id="SEARCH_ERROR_TITLE">
        <source>Search</source>
        <translation>Ricerca</translation>
    </message>
    <message id="RESULT_SORT">
        <source>Sort by</source>
        <translation>Ordina per</translation>
    </message>
    <message id="RESULT_SORT_DATE">
        <source>Receipt date</source>
        <translation>Data di ricevuta</translation>
    </message>
    <message id="RESULT_SORT_RECEP">
        <source>Receipt number</source>
        <translation>Numero di ricevuta</translation>
    </message>
    <message id="RESULT_SORT_DEST">
        <source>Consignee</source>
        <translation>Destinatario</translation>
    </message>
    <message id="RESULT_ORDER">
        <source>Order</source>
        <translation>Ordine</translation>
    </message>
    <message id="RESULT_ORDER_NEW">
        <source>Newest first</source>
        <translation>Più recenti prima</translation>
    </message>
    <message id="RESULT_ORDER_OLD">
        <source>Oldest first</source>
        <translation>Più vecchie prima</translation>
    </message>
    <message id="RESULT_ORDER_DESC">
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message id="RESULT_ORDER_ASC">
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message id="RESULT_SORT_KEPT">
        <source>The list keeps this order at each refresh.</source>
        <translation>L'elenco mantiene quest'ordine a ogni aggiornamento.</translation>
    </message>
    <message id="INFO_NOTIFY_RESEAU">
        <source>Notify me of new network news</source>
        <translation>Avvisami delle nuove notizie della rete</translation>
    </message>
    <message id="INFO_NOTIFY_DESTI">
        <source>Notify me of new consignee notices</source>
        <translation>Avvisami dei nuovi avvisi al destinatario</translation>
    </message>
    <message id="INFO_NOTIFY_PRO">
        <source>Notify me of new anomalies</source>
        <translation>Avvisami delle nuove anomalie</translation>
    </message>
    <message id="INFO_ANO_RETURN_DATE">
        <source>Return date</source>
        <translation>Data di reso</translation>
    </message>
    <message id="INFO_ANO_DELIVERY">
        <source>Consignee and delivery address</source>
        <translation>Destinatario e indirizzo di consegna</translation>
    </message>
    <message id="INFO_RESEAU_EMPTY">
        <source>No network news at the moment.</source>
        <translation>Nessuna notizia della rete per ora.</translation>
    </message>
    <message id="INFO_DESTI_EMPTY">
        <source>No notice in the last seven days.</source>
        <translation>Nessun avviso negli ultimi sette giorni.</translation>
    </message>
    <message id="INFO_PRO_NOTIF_HEADER">
        <source>Notices of a shipment with an anomaly</source>
        <translation>Avvisi di una spedizione con anomalia</translation>
    </message>
    <message id="INFO_PRO_EMPTY">
        <source>No shipment with an anomaly.</source>
        <translation>Nessuna spedizione con anomalia.</translation>
    </message>
</context>
</TS>
