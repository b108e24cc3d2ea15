#include "domain/model/AbstractCodeEtNomBO.h"

#include "domain/model/RecordText.h"

namespace nimbi::domain {

AbstractCodeEtNomBO::AbstractCodeEtNomBO(QObject* parent) : AbstractEntity(parent) {}

QString AbstractCodeEtNomBO::toString() const {
    return QStringLiteral("id=") + field::numberText(id()) + QStringLiteral(", code=") +
           text::orNull(code_) + QStringLiteral(", nom=") + text::orNull(nom_);
}

}  // namespace nimbi::domain
