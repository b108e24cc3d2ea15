#pragma once

#include "domain/model/AbstractEntity.h"
#include "domain/model/Email.h"
#include "domain/model/SMS.h"

namespace nimbi::domain {

// One notice the firm sent about a shipment, by e-mail or SMS, to its
// consignee or its shipper. Identified by envId.
class InformationDestinataire : public AbstractEntity {
    Q_OBJECT
    NIMBI_FIELD_INIT(QString, adresseMail, setAdresseMail, field::emptyText())
    NIMBI_FIELD(QDateTime, date, setDate)
    NIMBI_FIELD(QDateTime, dateDepart, setDateDepart)
    NIMBI_RECORD_FIELD(Email, email, setEmail)
    NIMBI_FIELD_WITH(QString, emailStatut, setEmailStatut, field::emptyText(), isSentChanged)
    NIMBI_FIELD(int, envId, setEnvId)
    NIMBI_FIELD_INIT(QString, erreurEnvpro, setErreurEnvpro, field::emptyText())
    NIMBI_FIELD(QDateTime, heure, setHeure)
    NIMBI_FIELD_INIT(QString, nomClientDepart, setNomClientDepart, field::emptyText())
    NIMBI_FIELD_INIT(QString, recepisse, setRecepisse, field::emptyText())
    NIMBI_RECORD_FIELD(SMS, sms, setSms)
    NIMBI_FIELD_WITH(QString, smsStatut, setSmsStatut, field::emptyText(), isSentChanged)
    NIMBI_FIELD_WITH(QString, typeEnvoi, setTypeEnvoi, field::emptyText(), isSentChanged)
    NIMBI_FIELD_INIT(QString, typeNotification, setTypeNotification, field::emptyText())
    // Whether the notice went out; never sent.
    Q_PROPERTY(bool isSent READ isSent NOTIFY isSentChanged)

public:
    // Channels (typeEnvoi).
    static inline const QString TYPE_ENVOI_MAIL = QStringLiteral("E");
    static inline const QString TYPE_ENVOI_SMS = QStringLiteral("S");
    // Notice codes (typeNotification).
    static inline const QString TYPE_NOTIF_DAN = QStringLiteral("DAN");
    static inline const QString TYPE_NOTIF_DAR = QStringLiteral("DAR");
    static inline const QString TYPE_NOTIF_PID = QStringLiteral("PID");
    static inline const QString TYPE_NOTIF_POD = QStringLiteral("POD");
    static inline const QString TYPE_NOTIF_POR = QStringLiteral("POR");
    // Notice types a list asks for (SuiviExpeditionFilter.typeInfoDesti).
    static inline const QString TYPE_INFO_ALL = QStringLiteral("ALL");
    static inline const QString TYPE_INFO_DEST = QStringLiteral("DEST");
    static inline const QString TYPE_INFO_EXPE = QStringLiteral("EXPE");

    Q_INVOKABLE explicit InformationDestinataire(QObject* parent = nullptr)
        : AbstractEntity(parent) {}

    // An e-mail notice (typeEnvoi "E", trimmed) whose emailStatut is exactly
    // "S", or an SMS notice ("S") whose smsStatut is exactly "OK".
    bool isSent() const;
    // The same notice: the other is present and has the same envId.
    Q_INVOKABLE bool compareTo(const nimbi::domain::InformationDestinataire* other) const;

signals:
    void isSentChanged();
};

}  // namespace nimbi::domain
