#include "domain/model/filters/AllComptes.h"

namespace nimbi::domain {

AllComptes::AllComptes(QObject* parent) : Compte(parent), key_(field::makeRecord<ComptePK>()) {
    key_->setCompte(ALL_KEY);
    key_->setCodeSA(ALL_KEY);
    //: The entry of the account list that stands for every account
    setNom(qtTrId("EXPE_SEARCH_ACCOUNT_ALL"));
}

QString AllComptes::label() const {
    return nom() + QStringLiteral("\n\n\n");
}

QSharedPointer<ComptePK> AllComptes::getPK() const {
    return key_;
}

}  // namespace nimbi::domain
