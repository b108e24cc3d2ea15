#pragma once

#include "domain/model/AbstractCodeEtLibelleBO.h"

namespace nimbi::domain {

// A search field authorised for the user: `code` is the field code ("NOMDST",
// "RECEP", "REF1"), `libelleClient` the client's own caption for it (present
// but empty still counts as present).
class ChampAutoriseDTO : public AbstractCodeEtLibelleBO {
    Q_OBJECT
    NIMBI_FIELD(QString, libelleClient, setLibelleClient)

public:
    Q_INVOKABLE explicit ChampAutoriseDTO(QObject* parent = nullptr)
        : AbstractCodeEtLibelleBO(parent) {}
};

}  // namespace nimbi::domain
