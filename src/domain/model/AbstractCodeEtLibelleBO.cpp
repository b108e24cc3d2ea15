#include "domain/model/AbstractCodeEtLibelleBO.h"

#include "domain/model/RecordText.h"

namespace nimbi::domain {

AbstractCodeEtLibelleBO::AbstractCodeEtLibelleBO(QObject* parent) : QObject(parent) {}

QString AbstractCodeEtLibelleBO::toString() const {
    return QStringLiteral("code=") + text::orNull(code_) + QStringLiteral(", libelle=") +
           text::orNull(libelle_);
}

}  // namespace nimbi::domain
