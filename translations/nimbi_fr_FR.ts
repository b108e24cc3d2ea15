<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="HOME_TITLE">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="HOME_MY_EXPEDITIONS">
        <source>My shipments</source>
        <translation>Mes expéditions</translation>
    </message>
    <message id="HOME_INFO_NETWORK">
        <source>Network news</source>
        <translation>Info réseau</translation>
    </message>
    <message id="HOME_INFO_DESTI">
        <source>Consignee notices</source>
        <translation>Info destinataire</translation>
    </message>
    <message id="HOME_INFO_PRO">
        <source>Info pro</source>
        <translation>Info pro</translation>
    </message>
    <message id="HOME_INTEG_AUTO">
        <source>Order integration</source>
        <translation>Intégration auto</translation>
    </message>
    <message id="HOME_NO_NEWS">
        <source>No network news at the moment.</source>
        <translation>Aucune information réseau pour le moment.</translation>
    </message>
    <message id="LOGIN_ERROR_FIELDS">
        <source>Please fill in all the required fields.</source>
        <translation>Veuillez renseigner tous les champs obligatoires.</translation>
    </message>
    <message id="LOGIN_PASSWORD_NOT_KEPT">
        <source>Your password could not be kept on this device. Type it again the next time you sign in.</source>
        <translation>Votre mot de passe n'a pas pu être conservé sur cet appareil. Saisissez-le de nouveau à votre prochaine connexion.</translation>
    </message>
    <message id="ERROR_UNABLE_TO_CONNECT">
        <source>Unable to connect to the server.</source>
        <translation>Impossible de se connecter au serveur.</translation>
    </message>
    <message id="ERROR_HTTP_CODE">
        <source>HTTP code: </source>
        <translation>Code HTTP : </translation>
    </message>
    <message id="ERROR_SIMPLE_SERVER">
        <source>The server cannot be reached.</source>
        <translation>Le serveur est injoignable.</translation>
    </message>
    <message id="ERROR_SQL_EXCEPTION">
        <source>A database error occurred on the server</source>
        <translation>Une erreur de base de données s’est produite sur le serveur</translation>
    </message>
    <message id="COMMON_COLON">
        <source>:</source>
        <translation> :</translation>
    </message>
    <message id="ERROR_SIMPLE_DB">
        <source>Database error.</source>
        <translation>Erreur de base de données.</translation>
    </message>
    <message id="ERROR_UNKNOWN">
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Une erreur inattendue s’est produite. Veuillez réessayer.</translation>
    </message>
    <message id="ERROR_LOGIN_FAILED">
        <source>Incorrect user name or password.</source>
        <translation>Identifiant ou mot de passe incorrect.</translation>
    </message>
    <message id="PULL_DOWN_TITLE">
        <source>Pull down to refresh</source>
        <translation>Tirez vers le bas pour actualiser</translation>
    </message>
    <message id="PULL_DOWN_RELEASE">
        <source>Release to refresh…</source>
        <translation>Relâchez pour actualiser…</translation>
    </message>
    <message id="EXPE_SEARCH_ACCOUNT_ALL">
        <source>All accounts</source>
        <translation>Tous les comptes</translation>
    </message>
    <message id="EXPE_SEARCH_PRESTA_KIND_ALL">
        <source>All services</source>
        <translation>Toutes les prestations</translation>
    </message>
    <message id="EXPE_SEARCH_CONSULT_ALL">
        <source>All shipments</source>
        <translation>Toutes les expéditions</translation>
    </message>
    <message id="EXPE_SEARCH_CONSULT_PENDING">
        <source>Shipments in progress</source>
        <translation>Expéditions en cours</translation>
    </message>
    <message id="EXPE_SEARCH_CONSULT_ERROR_AND_REPORT">
        <source>Anomalies and reports</source>
        <translation>Anomalies et signalements</translation>
    </message>
    <message id="EXPE_SEARCH_CONSULT_ERROR">
        <source>Shipments with anomalies</source>
        <translation>Expéditions en anomalie</translation>
    </message>
    <message id="EXPE_SEARCH_DEST">
        <source>Consignee</source>
        <translation>Destinataire</translation>
    </message>
    <message id="EXPE_SEARCH_RECEPISSE">
        <source>Receipt no.</source>
        <translation>N° de récépissé</translation>
    </message>
    <message id="EXPE_SEARCH_REFERENCE">
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message id="EXPE_HOME_TITLE">
        <source>My shipments ({0})</source>
        <translation>Mes expéditions ({0})</translation>
    </message>
    <message id="ENLEV_HOME_TITLE">
        <source>Off-site pick-ups ({0})</source>
        <translation>Enlèvements hors site ({0})</translation>
    </message>
    <message id="ENVOI_HOME_TITLE">
        <source>Shipments ({0})</source>
        <translation>Envois ({0})</translation>
    </message>
    <message id="EXPE_RESULT_TITLE">
        <source>{0} result</source>
        <translation>{0} résultat</translation>
    </message>
    <message id="EXPE_RESULTS_TITLE">
        <source>{0} results</source>
        <translation>{0} résultats</translation>
    </message>
    <message id="INFO_NO_DATA">
        <source>Nothing to show.</source>
        <translation>Aucune donnée à afficher.</translation>
    </message>
    <message id="INFO_DESTI_NON_SENT">
        <source>not sent</source>
        <translation>non envoyé</translation>
    </message>
    <message id="INFO_DESTI_PID_LIBELLE_SMS">
        <source>Dispatch notice by SMS: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Avis d’expédition par SMS : envoi de {0}, récépissé n° {1}, parti le {2}</translation>
    </message>
    <message id="INFO_DESTI_PID_LIBELLE_EMAIL">
        <source>Dispatch notice by e-mail: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Avis d’expédition par e-mail : envoi de {0}, récépissé n° {1}, parti le {2}</translation>
    </message>
    <message id="INFO_DESTI_POD_LIBELLE_SMS">
        <source>Delivery notice by SMS: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Avis de livraison par SMS : envoi de {0}, récépissé n° {1}, parti le {2}</translation>
    </message>
    <message id="INFO_DESTI_POD_LIBELLE_EMAIL">
        <source>Delivery notice by e-mail: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Avis de livraison par e-mail : envoi de {0}, récépissé n° {1}, parti le {2}</translation>
    </message>
    <message id="INFO_DESTI_POR_LIBELLE_SMS">
        <source>Return notice by SMS: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Avis de retour par SMS : envoi de {0}, récépissé n° {1}, parti le {2}</translation>
    </message>
    <message id="INFO_DESTI_POR_LIBELLE_EMAIL">
        <source>Return notice by e-mail: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Avis de retour par e-mail : envoi de {0}, récépissé n° {1}, parti le {2}</translation>
    </message>
    <message id="INFO_DESTI_DAN_LIBELLE_SMS">
        <source>Missed-delivery notice by SMS: shipment from {0}</source>
        <translation>Avis de passage par SMS : envoi de {0}</translation>
    </message>
    <message id="INFO_DESTI_DAN_LIBELLE_EMAIL">
        <source>Missed-delivery notice by e-mail: shipment from {0}</source>
        <translation>Avis de passage par e-mail : envoi de {0}</translation>
    </message>
    <message id="INFO_DESTI_DAR_LIBELLE_SMS">
        <source>Delivery appointment request by SMS: shipment from {0}</source>
        <translation>Demande de rendez-vous de livraison par SMS : envoi de {0}</translation>
    </message>
    <message id="INFO_DESTI_DAR_LIBELLE_EMAIL">
        <source>Delivery appointment request by e-mail: shipment from {0}</source>
        <translation>Demande de rendez-vous de livraison par e-mail : envoi de {0}</translation>
    </message>
    <message id="TUTO_SUIVI_EXPE_SEARCH">
        <source>Tap the magnifier to search your shipments by date, account, reference or consignee.</source>
        <translation>Touchez la loupe pour rechercher vos expéditions par date, compte, référence ou destinataire.</translation>
    </message>
    <message id="TUTO_INFO_PRO_SETTINGS">
        <source>Tap the gear to choose whether you are told about new anomalies.</source>
        <translation>Touchez la roue dentée pour choisir d’être prévenu des nouvelles anomalies.</translation>
    </message>
    <message id="TUTO_INFO_DESTI_SETTINGS">
        <source>Tap the gear to filter the notices by type and to be told about new ones.</source>
        <translation>Touchez la roue dentée pour filtrer les avis par type et être prévenu des nouveaux.</translation>
    </message>
    <message id="TUTO_INFO_RESEAU_SETTINGS">
        <source>Tap the gear to be told about new network news.</source>
        <translation>Touchez la roue dentée pour être prévenu des nouvelles informations réseau.</translation>
    </message>
    <message id="TUTO_SUIVI_EXPE_TITLE">
        <source>My shipments</source>
        <translation>Mes expéditions</translation>
    </message>
    <message id="TUTO_SUIVI_EXPE_BODY">
        <source>Follow the shipments on their way, with their latest status and their notices.</source>
        <translation>Suivez vos expéditions en cours, avec leur dernier statut et leurs avis.</translation>
    </message>
    <message id="TUTO_INFO_PRO_TITLE">
        <source>Info pro</source>
        <translation>Info pro</translation>
    </message>
    <message id="TUTO_INFO_PRO_BODY">
        <source>The shipments with an anomaly, as soon as the network reports it.</source>
        <translation>Les expéditions en anomalie, dès que le réseau la signale.</translation>
    </message>
    <message id="TUTO_INFO_DESTI_TITLE">
        <source>Consignee notices</source>
        <translation>Avis destinataires</translation>
    </message>
    <message id="TUTO_INFO_DESTI_BODY">
        <source>The e-mails and text messages sent to your consignees about their deliveries.</source>
        <translation>Les e-mails et SMS envoyés à vos destinataires au sujet de leurs livraisons.</translation>
    </message>
    <message id="TUTO_INFO_RESEAU_TITLE">
        <source>Network information</source>
        <translation>Infos réseau</translation>
    </message>
    <message id="TUTO_INFO_RESEAU_BODY">
        <source>The news of the network: closed depots, delays, changed pick-up times.</source>
        <translation>Les nouvelles du réseau : agences fermées, retards, horaires d&apos;enlèvement modifiés.</translation>
    </message>
    <message id="LOGIN_TITLE">
        <source>Sign in</source>
        <translation>Connexion</translation>
    </message>
    <message id="LOGIN_BOX_TITLE">
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message id="LOGIN_SUBTITLE">
        <source>Sign in with your portal account.</source>
        <translation>Connectez-vous avec votre compte du portail.</translation>
    </message>
    <message id="LOGIN_USERNAME">
        <source>User name</source>
        <translation>Identifiant</translation>
    </message>
    <message id="LOGIN_PASSWORD">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="LOGIN_REMEMBER_ME">
        <source>Remember me</source>
        <translation>Se souvenir de moi</translation>
    </message>
    <message id="LOGIN_AUTO_LOGIN">
        <source>Sign in at start-up</source>
        <translation>Connexion au démarrage</translation>
    </message>
    <message id="LOGIN_SUBMIT">
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message id="LOGIN_FORGOTTEN_ID">
        <source>Forgotten your identifiers?</source>
        <translation>Identifiants oubliés ?</translation>
    </message>
    <message id="LOGIN_WAIT">
        <source>Signing in…</source>
        <translation>Connexion en cours…</translation>
    </message>
    <message id="LOGIN_ERROR_TITLE">
        <source>Sign-in</source>
        <translation>Connexion</translation>
    </message>
    <message id="POPUP_OK">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="SERVER_ERROR_TITLE">
        <source>Server error</source>
        <translation>Erreur du serveur</translation>
    </message>
    <message id="LINK_ERROR_TITLE">
        <source>Page not opened</source>
        <translation>Page non ouverte</translation>
    </message>
    <message id="LINK_ERROR_TEXT">
        <source>No browser could open this page.</source>
        <translation>Aucun navigateur n’a pu ouvrir cette page.</translation>
    </message>
    <message id="HOME_LOGOFF_WAIT">
        <source>Signing off…</source>
        <translation>Déconnexion en cours…</translation>
    </message>
    <message id="EMPTY_TAB">
        <source>Nothing to show here yet.</source>
        <translation>Rien à afficher pour le moment.</translation>
    </message>
    <message id="INTEG_PLACEHOLDER">
        <source>Automatic order integration is managed on the portal.</source>
        <translation>L'intégration automatique des commandes se gère sur le portail.</translation>
    </message>
    <message id="TUTO_QUIT">
        <source>Close the tutorial</source>
        <translation>Fermer le tutoriel</translation>
    </message>
    <message id="TUTO_LANDSCAPE">
        <source>Hold your device upright to read the tutorial.</source>
        <translation>Tenez votre appareil à la verticale pour lire le tutoriel.</translation>
    </message>
    <message id="TUTO_NO_PAGE">
        <source>The tutorial of this screen is shown on phones held upright.</source>
        <translation>Le tutoriel de cet écran s'affiche sur un téléphone tenu à la verticale.</translation>
    </message>
    <message id="LIST_PICKER_CLOSE">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="DATE_PICKER_CANCEL">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="COMMON_BACK">
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message id="SUIVI_SETTINGS_KIND">
        <source>Shipments shown</source>
        <translation>Expéditions affichées</translation>
    </message>
    <message id="SUIVI_SETTINGS_ALL">
        <source>All shipments</source>
        <translation>Tous les envois</translation>
    </message>
    <message id="SUIVI_SETTINGS_ENL">
        <source>Off-site pick-ups</source>
        <translation>Enlèvements hors site</translation>
    </message>
    <message id="SUIVI_SETTINGS_EXP">
        <source>My shipments</source>
        <translation>Mes expéditions</translation>
    </message>
    <message id="SUIVI_SETTINGS_RET">
        <source>Returns</source>
        <translation>Retours</translation>
    </message>
    <message id="SUIVI_SETTINGS_NOTIFY">
        <source>Tell me about new shipments</source>
        <translation>M'avertir des nouvelles expéditions</translation>
    </message>
    <message id="NOTIF_TITLE">
        <source>Notices</source>
        <translation>Avis</translation>
    </message>
    <message id="NOTIF_TYPE_ALL">
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message id="NOTIF_TYPE_DEST">
        <source>Consignee</source>
        <translation>Destinataire</translation>
    </message>
    <message id="NOTIF_TYPE_EXPE">
        <source>Shipper</source>
        <translation>Expéditeur</translation>
    </message>
    <message id="NOTIF_SETTINGS_TYPE">
        <source>Notices shown</source>
        <translation>Avis affichés</translation>
    </message>
    <message id="NOTIF_HEADER_CURRENT">
        <source>Notices of a current shipment</source>
        <translation>Avis d'une expédition en cours</translation>
    </message>
    <message id="NOTIF_HEADER_TYPES">
        <source>Sent to the consignee and the shipper</source>
        <translation>Envoyés au destinataire et à l'expéditeur</translation>
    </message>
    <message id="NOTIF_HEADER_RESULT">
        <source>Notices of a shipment found</source>
        <translation>Avis d'une expédition trouvée</translation>
    </message>
    <message id="SEARCH_TITLE">
        <source>Search shipments</source>
        <translation>Rechercher des expéditions</translation>
    </message>
    <message id="SEARCH_ACCOUNT">
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message id="SEARCH_KIND">
        <source>Consultation</source>
        <translation>Consultation</translation>
    </message>
    <message id="SEARCH_PRESTA">
        <source>Service</source>
        <translation>Prestation</translation>
    </message>
    <message id="SEARCH_FROM">
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message id="SEARCH_TO">
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message id="SEARCH_ZIP">
        <source>Postcode</source>
        <translation>Code postal</translation>
    </message>
    <message id="SEARCH_CITY">
        <source>Town</source>
        <translation>Ville</translation>
    </message>
    <message id="SEARCH_BUTTON">
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message id="SEARCH_WAIT">
        <source>Searching…</source>
        <translation>Recherche en cours…</translation>
    </message>
    <message id="SEARCH_ERROR_TITLE">
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message id="RESULT_SORT">
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message id="RESULT_SORT_DATE">
        <source>Receipt date</source>
        <translation>Date de récépissé</translation>
    </message>
    <message id="RESULT_SORT_RECEP">
        <source>Receipt number</source>
        <translation>Numéro de récépissé</translation>
    </message>
    <message id="RESULT_SORT_DEST">
        <source>Consignee</source>
        <translation>Destinataire</translation>
    </message>
    <message id="RESULT_ORDER">
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message id="RESULT_ORDER_NEW">
        <source>Newest first</source>
        <translation>Plus récentes d'abord</translation>
    </message>
    <message id="RESULT_ORDER_OLD">
        <source>Oldest first</source>
        <translation>Plus anciennes d'abord</translation>
    </message>
    <message id="RESULT_ORDER_DESC">
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message id="RESULT_ORDER_ASC">
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message id="RESULT_SORT_KEPT">
        <source>The list keeps this order at each refresh.</source>
        <translation>La liste garde cet ordre à chaque actualisation.</translation>
    </message>
    <message id="INFO_NOTIFY_RESEAU">
        <source>Notify me of new network news</source>
        <translation>M’avertir des nouvelles infos réseau</translation>
    </message>
    <message id="INFO_NOTIFY_DESTI">
        <source>Notify me of new consignee notices</source>
        <translation>M’avertir des nouveaux avis destinataires</translation>
    </message>
    <message id="INFO_NOTIFY_PRO">
        <source>Notify me of new anomalies</source>
        <translation>M’avertir des nouvelles anomalies</translation>
    </message>
    <message id="INFO_ANO_RETURN_DATE">
        <source>Return date</source>
        <translation>Date de retour</translation>
    </message>
    <message id="INFO_ANO_DELIVERY">
        <source>Consignee and delivery address</source>
        <translation>Destinataire et adresse de livraison</translation>
    </message>
    <message id="INFO_RESEAU_EMPTY">
        <source>No network news at the moment.</source>
        <translation>Aucune info réseau pour le moment.</translation>
    </message>
    <message id="INFO_DESTI_EMPTY">
        <source>No notice in the last seven days.</source>
        <translation>Aucun avis ces sept derniers jours.</translation>
    </message>
    <message id="INFO_PRO_NOTIF_HEADER">
        <source>Notices of a shipment with an anomaly</source>
        <translation>Avis d’une expédition en anomalie</translation>
    </message>
    <message id="INFO_PRO_EMPTY">
        <source>No shipment with an anomaly.</source>
        <translation>Aucune expédition en anomalie.</translation>
    </message>
</context>
</TS>
