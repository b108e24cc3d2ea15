/*
 * Pairs each flag skin with its locale in one constant list, built at the first call and then
 * shared by reference.
 */
#include "shell/theme/FlagCollection.h"

namespace nimbi::shell {

const QList<FlagCollection::Flag>& FlagCollection::COLLECTION() {
    static const QList<Flag> collection{
        {QUrl(QStringLiteral("qrc:/Nimbi/Skins/flag_uk.qml")), QStringLiteral("en_US")},
        {QUrl(QStringLiteral("qrc:/Nimbi/Skins/flag_fr.qml")), QStringLiteral("fr_FR")}};
    return collection;
}

}  // namespace nimbi::shell
