#pragma once

#include "domain/model/AbstractEntity.h"

namespace nimbi::domain {

// The e-mail behind a consignee notice.
class Email : public AbstractEntity {
    Q_OBJECT
    NIMBI_FIELD(int, priorite, setPriorite)
    NIMBI_FIELD_INIT(QString, type, setType, field::emptyText())
    NIMBI_FIELD_INIT(QString, statut, setStatut, field::emptyText())
    NIMBI_FIELD(int, codeStatut, setCodeStatut)
    NIMBI_FIELD_INIT(QString, messageStatut, setMessageStatut, field::emptyText())
    NIMBI_FIELD(QDateTime, tsEnvoi, setTsEnvoi)
    NIMBI_FIELD_INIT(QString, emailExpediteur, setEmailExpediteur, field::emptyText())
    NIMBI_FIELD_INIT(QString, emailsDestinataire, setEmailsDestinataire, field::emptyText())
    NIMBI_FIELD_INIT(QString, emailsCopie, setEmailsCopie, field::emptyText())
    NIMBI_FIELD_INIT(QString, emailsCopieCachee, setEmailsCopieCachee, field::emptyText())
    NIMBI_FIELD_INIT(QString, objet, setObjet, field::emptyText())
    NIMBI_FIELD_INIT(QString, contenu, setContenu, field::emptyText())
    NIMBI_FIELD_INIT(QString, fichierAttache, setFichierAttache, field::emptyText())
    NIMBI_FIELD_INIT(QString, typeContenu, setTypeContenu, field::emptyText())
    NIMBI_FIELD(int, idEnvoiAlerte, setIdEnvoiAlerte)

public:
    Q_INVOKABLE explicit Email(QObject* parent = nullptr) : AbstractEntity(parent) {}
};

}  // namespace nimbi::domain
