<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="HOME_TITLE">
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message id="HOME_MY_EXPEDITIONS">
        <source>My shipments</source>
        <translation>Mis envíos</translation>
    </message>
    <message id="HOME_INFO_NETWORK">
        <source>Network news</source>
        <translation>Noticias de la red</translation>
    </message>
    <message id="HOME_INFO_DESTI">
        <source>Consignee notices</source>
        <translation>Avisos al destinatario</translation>
    </message>
    <message id="HOME_INFO_PRO">
        <source>Info pro</source>
        <translation>Info pro</translation>
    </message>
    <message id="HOME_INTEG_AUTO">
        <source>Order integration</source>
        <translation>Integración de pedidos</translation>
    </message>
    <message id="HOME_NO_NEWS">
        <source>No network news at the moment.</source>
        <translation>Por ahora no hay noticias de la red.</translation>
    </message>
    <message id="LOGIN_ERROR_FIELDS">
        <source>Please fill in all the required fields.</source>
        <translation>Rellene todos los campos obligatorios.</translation>
    </message>
    <message id="LOGIN_PASSWORD_NOT_KEPT">
        <source>Your password could not be kept on this device. Type it again the next time you sign in.</source>
        <translation>No se ha podido guardar su contraseña en este dispositivo. Escríbala de nuevo en su próximo inicio de sesión.</translation>
    </message>
    <message id="ERROR_UNABLE_TO_CONNECT">
        <source>Unable to connect to the server.</source>
        <translation>No se puede conectar con el servidor.</translation>
    </message>
    <message id="ERROR_HTTP_CODE">
        <source>HTTP code: </source>
        <translation>Código HTTP: </translation>
    </message>
    <message id="ERROR_SIMPLE_SERVER">
        <source>The server cannot be reached.</source>
        <translation>No se puede acceder al servidor.</translation>
    </message>
    <message id="ERROR_SQL_EXCEPTION">
        <source>A database error occurred on the server</source>
        <translation>Se ha producido un error de base de datos en el servidor</translation>
    </message>
    <message id="COMMON_COLON">
        <source>:</source>
        <translation>:</translation>
    </message>
    <message id="ERROR_SIMPLE_DB">
        <source>Database error.</source>
        <translation>Error de base de datos.</translation>
    </message>
    <message id="ERROR_UNKNOWN">
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Se ha producido un error inesperado. Inténtelo de nuevo.</translation>
    </message>
    <message id="ERROR_LOGIN_FAILED">
        <source>Incorrect user name or password.</source>
        <translation>Usuario o contraseña incorrectos.</translation>
    </message>
    <message id="PULL_DOWN_TITLE">
        <source>Pull down to refresh</source>
        <translation>Deslice hacia abajo para actualizar</translation>
    </message>
    <message id="PULL_DOWN_RELEASE">
        <source>Release to refresh…</source>
        <translation>Suelte para actualizar…</translation>
    </message>
    <message id="EXPE_SEARCH_ACCOUNT_ALL">
        <source>All accounts</source>
        <translation>Todas las cuentas</translation>
    </message>
    <message id="EXPE_SEARCH_PRESTA_KIND_ALL">
        <source>All services</source>
        <translation>Todos los servicios</translation>
    </message>
    <message id="EXPE_SEARCH_CONSULT_ALL">
        <source>All shipments</source>
        <translation>Todos los envíos</translation>
    </message>
    <message id="EXPE_SEARCH_CONSULT_PENDING">
        <source>Shipments in progress</source>
        <translation>Envíos en curso</translation>
    </message>
    <message id="EXPE_SEARCH_CONSULT_ERROR_AND_REPORT">
        <source>Anomalies and reports</source>
        <translation>Incidencias y avisos</translation>
    </message>
    <message id="EXPE_SEARCH_CONSULT_ERROR">
        <source>Shipments with anomalies</source>
        <translation>Envíos con incidencias</translation>
    </message>
    <message id="EXPE_SEARCH_DEST">
        <source>Consignee</source>
        <translation>Destinatario</translation>
    </message>
    <message id="EXPE_SEARCH_RECEPISSE">
        <source>Receipt no.</source>
        <translation>N.º de recibo</translation>
    </message>
    <message id="EXPE_SEARCH_REFERENCE">
        <source>Reference</source>
        <translation>Referencia</translation>
    </message>
    <message id="EXPE_HOME_TITLE">
        <source>My shipments ({0})</source>
        <translation>Mis envíos ({0})</translation>
    </message>
    <message id="ENLEV_HOME_TITLE">
        <source>Off-site pick-ups ({0})</source>
        <translation>Recogidas fuera de sede ({0})</translation>
    </message>
    <message id="ENVOI_HOME_TITLE">
        <source>Shipments ({0})</source>
        <translation>Envíos ({0})</translation>
    </message>
    <message id="EXPE_RESULT_TITLE">
        <source>{0} result</source>
        <translation>{0} resultado</translation>
    </message>
    <message id="EXPE_RESULTS_TITLE">
        <source>{0} results</source>
        <translation>{0} resultados</translation>
    </message>
    <message id="INFO_NO_DATA">
        <source>Nothing to show.</source>
        <translation>No hay datos que mostrar.</translation>
    </message>
    <message id="INFO_DESTI_NON_SENT">
        <source>not sent</source>
        <translation>no enviado</translation>
    </message>
    <message id="INFO_DESTI_PID_LIBELLE_SMS">
        <source>Dispatch notice by SMS: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Aviso de expedición por SMS: envío de {0}, recibo n.º {1}, salido el {2}</translation>
    </message>
    <message id="INFO_DESTI_PID_LIBELLE_EMAIL">
        <source>Dispatch notice by e-mail: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Aviso de expedición por correo electrónico: envío de {0}, recibo n.º {1}, salido el {2}</translation>
    </message>
    <message id="INFO_DESTI_POD_LIBELLE_SMS">
        <source>Delivery notice by SMS: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Aviso de entrega por SMS: envío de {0}, recibo n.º {1}, salido el {2}</translation>
    </message>
    <message id="INFO_DESTI_POD_LIBELLE_EMAIL">
        <source>Delivery notice by e-mail: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Aviso de entrega por correo electrónico: envío de {0}, recibo n.º {1}, salido el {2}</translation>
    </message>
    <message id="INFO_DESTI_POR_LIBELLE_SMS">
        <source>Return notice by SMS: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Aviso de devolución por SMS: envío de {0}, recibo n.º {1}, salido el {2}</translation>
    </message>
    <message id="INFO_DESTI_POR_LIBELLE_EMAIL">
        <source>Return notice by e-mail: shipment from {0}, receipt no. {1}, sent on {2}</source>
        <translation>Aviso de devolución por correo electrónico: envío de {0}, recibo n.º {1}, salido el {2}</translation>
    </message>
    <message id="INFO_DESTI_DAN_LIBELLE_SMS">
        <source>Missed-delivery notice by SMS: shipment from {0}</source>
        <translation>Aviso de intento de entrega por SMS: envío de {0}</translation>
    </message>
    <message id="INFO_DESTI_DAN_LIBELLE_EMAIL">
        <source>Missed-delivery notice by e-mail: shipment from {0}</source>
        <translation>Aviso de intento de entrega por correo electrónico: envío de {0}</translation>
    </message>
    <message id="INFO_DESTI_DAR_LIBELLE_SMS">
        <source>Delivery appointment request by SMS: shipment from {0}</source>
        <translation>Solicitud de cita de entrega por SMS: envío de {0}</translation>
    </message>
    <message id="INFO_DESTI_DAR_LIBELLE_EMAIL">
        <source>Delivery appointment request by e-mail: shipment from {0}</source>
        <translation>Solicitud de cita de entrega por correo electrónico: envío de {0}</translation>
    </message>
    <message id="TUTO_SUIVI_EXPE_SEARCH">
        <source>Tap the magnifier to search your shipments by date, account, reference or consignee.</source>
        <translation>Toque la lupa para buscar sus envíos por fecha, cuenta, referencia o destinatario.</translation>
    </message>
    <message id="TUTO_INFO_PRO_SETTINGS">
        <source>Tap the gear to choose whether you are told about new anomalies.</source>
        <translation>Toque el engranaje para elegir si quiere que le avisemos de las nuevas incidencias.</translation>
    </message>
    <message id="TUTO_INFO_DESTI_SETTINGS">
        <source>Tap the gear to filter the notices by type and to be told about new ones.</source>
        <translation>Toque el engranaje para filtrar los avisos por tipo y saber cuándo llegan otros nuevos.</translation>
    </message>
    <message id="TUTO_INFO_RESEAU_SETTINGS">
        <source>Tap the gear to be told about new network news.</source>
        <translation>Toque el engranaje para que le avisemos de las nuevas noticias de la red.</translation>
    </message>
    <message id="TUTO_SUIVI_EXPE_TITLE">
        <source>My shipments</source>
        <translation>Mis envíos</translation>
    </message>
    <message id="TUTO_SUIVI_EXPE_BODY">
        <source>Follow the shipments on their way, with their latest status and their notices.</source>
        <translation>Siga sus envíos en curso, con su último estado y sus avisos.</translation>
    </message>
    <message id="TUTO_INFO_PRO_TITLE">
        <source>Info pro</source>
        <translation>Info pro</translation>
    </message>
    <message id="TUTO_INFO_PRO_BODY">
        <source>The shipments with an anomaly, as soon as the network reports it.</source>
        <translation>Los envíos con una incidencia, en cuanto la red la señala.</translation>
    </message>
    <message id="TUTO_INFO_DESTI_TITLE">
        <source>Consignee notices</source>
        <translation>Avisos al destinatario</translation>
    </message>
    <message id="TUTO_INFO_DESTI_BODY">
        <source>The e-mails and text messages sent to your consignees about their deliveries.</source>
        <translation>Los correos y SMS enviados a sus destinatarios sobre sus entregas.</translation>
    </message>
    <message id="TUTO_INFO_RESEAU_TITLE">
        <source>Network information</source>
        <translation>Información de la red</translation>
    </message>
    <message id="TUTO_INFO_RESEAU_BODY">
        <source>The news of the network: closed depots, delays, changed pick-up times.</source>
        <translation>Las noticias de la red: agencias cerradas, retrasos, horarios de recogida cambiados.</translation>
    </message>
    <message id="LOGIN_TITLE">
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="LOGIN_BOX_TITLE">
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
    <message id="LOGIN_SUBTITLE">
        <source>Sign in with your portal account.</source>
        <translation>Inicie sesión con su cuenta del portal.</translation>
    </message>
    <message id="LOGIN_USERNAME">
        <source>User name</source>
        <translation>Usuario</translation>
    </message>
    <message id="LOGIN_PASSWORD">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="LOGIN_REMEMBER_ME">
        <source>Remember me</source>
        <translation>Recordarme</translation>
    </message>
    <message id="LOGIN_AUTO_LOGIN">
        <source>Sign in at start-up</source>
        <translation>Iniciar sesión al arrancar</translation>
    </message>
    <message id="LOGIN_SUBMIT">
        <source>Sign in</source>
        <translation>Entrar</translation>
    </message>
    <message id="LOGIN_FORGOTTEN_ID">
        <source>Forgotten your identifiers?</source>
        <translation>¿Ha olvidado sus datos de acceso?</translation>
    </message>
    <message id="LOGIN_WAIT">
        <source>Signing in…</source>
        <translation>Iniciando sesión…</translation>
    </message>
    <message id="LOGIN_ERROR_TITLE">
        <source>Sign-in</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message id="POPUP_OK">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="SERVER_ERROR_TITLE">
        <source>Server error</source>
        <translation>Error del servidor</translation>
    </message>
    <message id="LINK_ERROR_TITLE">
        <source>Page not opened</source>
        <translation>Página no abierta</translation>
    </message>
    <message id="LINK_ERROR_TEXT">
        <source>No browser could open this page.</source>
        <translation>Ningún navegador ha podido abrir esta página.</translation>
    </message>
    <message id="HOME_LOGOFF_WAIT">
        <source>Signing off…</source>
        <translation>Cerrando sesión…</translation>
    </message>
    <message id="EMPTY_TAB">
        <source>Nothing to show here yet.</source>
        <translation>Todavía no hay nada que mostrar.</translation>
    </message>
    <message id="INTEG_PLACEHOLDER">
        <source>Automatic order integration is managed on the portal.</source>
        <translation>La integración automática de pedidos se gestiona en el portal.</translation>
    </message>
    <message id="TUTO_QUIT">
        <source>Close the tutorial</source>
        <translation>Cerrar el tutorial</translation>
    </message>
    <message id="TUTO_LANDSCAPE">
        <source>Hold your device upright to read the tutorial.</source>
        <translation>Sostenga el dispositivo en vertical para leer el tutorial.</translation>
    </message>
    <message id="TUTO_NO_PAGE">
        <source>The tutorial of this screen is shown on phones held upright.</source>
        <translation>El tutorial de esta pantalla se muestra en teléfonos en vertical.</translation>
    </message>
    <message id="LIST_PICKER_CLOSE">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="DATE_PICKER_CANCEL">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="COMMON_BACK">
        <source>Back</source>
        <translation>Volver</translation>
    </message>
    <message id="SUIVI_SETTINGS_KIND">
        <source>Shipments shown</source>
        <translation>Envíos mostrados</translation>
    </message>
    <message id="SUIVI_SETTINGS_ALL">
        <source>All shipments</source>
        <translation>Todos los envíos</translation>
    </message>
    <message id="SUIVI_SETTINGS_ENL">
        <source>Off-site pick-ups</source>
        <translation>Recogidas fuera de sede</translation>
    </message>
    <message id="SUIVI_SETTINGS_EXP">
        <source>My shipments</source>
        <translation>Mis envíos</translation>
    </message>
    <message id="SUIVI_SETTINGS_RET">
        <source>Returns</source>
        <translation>Devoluciones</translation>
    </message>
    <message id="SUIVI_SETTINGS_NOTIFY">
        <source>Tell me about new shipments</source>
        <translation>Avisarme de los envíos nuevos</translation>
    </message>
    <message id="NOTIF_TITLE">
        <source>Notices</source>
        <translation>Avisos</translation>
    </message>
    <message id="NOTIF_TYPE_ALL">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="NOTIF_TYPE_DEST">
        <source>Consignee</source>
        <translation>Destinatario</translation>
    </message>
    <message id="NOTIF_TYPE_EXPE">
        <source>Shipper</source>
        <translation>Remitente</translation>
    </message>
    <message id="NOTIF_SETTINGS_TYPE">
        <source>Notices shown</source>
        <translation>Avisos mostrados</translation>
    </message>
    <message id="NOTIF_HEADER_CURRENT">
        <source>Notices of a current shipment</source>
        <translation>Avisos de un envío en curso</translation>
    </message>
    <message id="NOTIF_HEADER_TYPES">
        <source>Sent to the consignee and the shipper</source>
        <translation>Enviados al destinatario y al remitente</translation>
    </message>
    <message id="NOTIF_HEADER_RESULT">
        <source>Notices of a shipment found</source>
        <translation>Avisos de un envío encontrado</translation>
    </message>
    <message id="SEARCH_TITLE">
        <source>Search shipments</source>
        <translation>Buscar envíos</translation>
    </message>
    <message id="SEARCH_ACCOUNT">
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message id="SEARCH_KIND">
        <source>Consultation</source>
        <translation>Consulta</translation>
    </message>
    <message id="SEARCH_PRESTA">
        <source>Service</source>
        <translation>Servicio</translation>
    </message>
    <message id="SEARCH_FROM">
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message id="SEARCH_TO">
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message id="SEARCH_ZIP">
        <source>Postcode</source>
        <translation>Código postal</translation>
    </message>
    <message id="SEARCH_CITY">
        <source>Town</source>
        <translation>Ciudad</translation>
    </message>
    <message id="SEARCH_BUTTON">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="SEARCH_WAIT">
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message id="SEARCH_ERROR_TITLE">
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message id="RESULT_SORT">
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message id="RESULT_SORT_DATE">
        <source>Receipt date</source>
        <translation>Fecha de recibo</translation>
    </message>
    <message id="RESULT_SORT_RECEP">
        <source>Receipt number</source>
        <translation>Número de recibo</translation>
    </message>
    <message id="RESULT_SORT_DEST">
        <source>Consignee</source>
        <translation>Destinatario</translation>
    </message>
    <message id="RESULT_ORDER">
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message id="RESULT_ORDER_NEW">
        <source>Newest first</source>
        <translation>Más recientes primero</translation>
    </message>
    <message id="RESULT_ORDER_OLD">
        <source>Oldest first</source>
        <translation>Más antiguos primero</translation>
    </message>
    <message id="RESULT_ORDER_DESC">
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message id="RESULT_ORDER_ASC">
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message id="RESULT_SORT_KEPT">
        <source>The list keeps this order at each refresh.</source>
        <translation>La lista mantiene este orden en cada actualización.</translation>
    </message>
    <message id="INFO_NOTIFY_RESEAU">
        <source>Notify me of new network news</source>
        <translation>Avisarme de las nuevas noticias de la red</translation>
    </message>
    <message id="INFO_NOTIFY_DESTI">
        <source>Notify me of new consignee notices</source>
        <translation>Avisarme de los nuevos avisos al destinatario</translation>
    </message>
    <message id="INFO_NOTIFY_PRO">
        <source>Notify me of new anomalies</source>
        <translation>Avisarme de las nuevas anomalías</translation>
    </message>
    <message id="INFO_ANO_RETURN_DATE">
        <source>Return date</source>
        <translation>Fecha de devolución</translation>
    </message>
    <message id="INFO_ANO_DELIVERY">
        <source>Consignee and delivery address</source>
        <translation>Destinatario y dirección de entrega</translation>
    </message>
    <message id="INFO_RESEAU_EMPTY">
        <source>No network news at the moment.</source>
        <translation>No hay noticias de la red por ahora.</translation>
    </message>
    <message id="INFO_DESTI_EMPTY">
        <source>No notice in the last seven days.</source>
        <translation>Ningún aviso en los últimos siete días.</translation>
    </message>
    <message id="INFO_PRO_NOTIF_HEADER">
        <source>Notices of a shipment with an anomaly</source>
        <translation>Avisos de un envío con anomalía</translation>
    </message>
    <message id="INFO_PRO_EMPTY">
        <source>No shipment with an anomaly.</source>
        <translation>Ningún envío con anomalía.</translation>
    </message>
</context>
</TS>
