#pragma once

#include "domain/model/user/Compte.h"

namespace nimbi::domain {

// The "all accounts" entry at the head of the search form's account list.
// It never travels: choosing it sends no account at all.
class AllComptes : public Compte {
    Q_OBJECT

public:
    // The key that every AllComptes gives: number and agency code "all".
    static inline const QString ALL_KEY = QStringLiteral("all");

    Q_INVOKABLE explicit AllComptes(QObject* parent = nullptr);

    // The name followed by three line feeds.
    QString label() const override;
    // A key whose number and agency code are "all"; idField stays missing, so
    // this entry never matches a saved account key.
    QSharedPointer<ComptePK> getPK() const override;

private:
    QSharedPointer<ComptePK> key_;
};

}  // namespace nimbi::domain
