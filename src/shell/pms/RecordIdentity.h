#pragma once

#include <QByteArray>

class QObject;

namespace nimbi::shell::identity {

// The identities by which the list models find a record again in a new list (see
// ui::RecordListModel): a null key for a record that has none, or of another type.

// A shipment: its refunienl and refuniexp, as its compareTo matches them; a shipment
// missing either reference has none (it equals no other shipment).
QByteArray shipment(const QObject* record);
// A consignee notice: its envId.
QByteArray notice(const QObject* record);
// A network information message: its codeInformation.
QByteArray networkInformation(const QObject* record);

}  // namespace nimbi::shell::identity
