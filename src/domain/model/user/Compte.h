#pragma once

#include "domain/model/AbstractCodeEtNomBO.h"
#include "domain/model/user/ComptePK.h"

namespace nimbi::domain {

// A customer account of the signed-in user. Its idField holds a ComptePK.
class Compte : public AbstractCodeEtNomBO {
    Q_OBJECT
    NIMBI_FIELD(QString, libelleSA, setLibelleSA)
    NIMBI_FIELD(QString, telAgence, setTelAgence)
    // The three lines the account picker shows; never sent.
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)

public:
    // How much of the name the label shows.
    static constexpr int LABEL_NAME_LENGTH = 35;

    Q_INVOKABLE explicit Compte(QObject* parent = nullptr);

    // The first 35 characters of the name (never half of a surrogate pair), a
    // line feed, the account number, a line feed, the agency label.
    virtual QString label() const;
    // The account's key when idField is a ComptePK, else null.
    virtual QSharedPointer<ComptePK> getPK() const;
    // "---- Compte:id=<id>, code=<code>, nom=<nom>".
    QString toString() const override;

signals:
    void labelChanged();
};

}  // namespace nimbi::domain
