#include "skins/VectorIcons.h"

namespace nimbi::skins {

const QStringList& vectorIconNames() {
    static const QStringList names{QStringLiteral("HomeWhiteIcon"),
                                   QStringLiteral("HomeBlueIcon"),
                                   QStringLiteral("SuiviWhiteIcon"),
                                   QStringLiteral("SuiviBlueIcon"),
                                   QStringLiteral("Info_reseauWhiteIcon"),
                                   QStringLiteral("Info_reseauBlueIcon"),
                                   QStringLiteral("IntegrationBLWhiteIcon"),
                                   QStringLiteral("IntegrationBLBlueIcon"),
                                   QStringLiteral("InfoDirectWhiteIcon"),
                                   QStringLiteral("InfoDirectBlueIcon"),
                                   QStringLiteral("Info_destiWhiteIcon"),
                                   QStringLiteral("Info_destiBlueIcon"),
                                   QStringLiteral("icon_valid"),
                                   QStringLiteral("icon_ano"),
                                   QStringLiteral("icon_ano_exclamation"),
                                   QStringLiteral("bell"),
                                   QStringLiteral("cross_grey"),
                                   QStringLiteral("arrow_right_tuto"),
                                   QStringLiteral("arrow_left_tuto"),
                                   QStringLiteral("icon_map"),
                                   QStringLiteral("gear_icon"),
                                   QStringLiteral("gear_icon_white"),
                                   QStringLiteral("search_icon"),
                                   QStringLiteral("search_icon_white"),
                                   QStringLiteral("tuto_icon"),
                                   QStringLiteral("disconnect_icon"),
                                   QStringLiteral("calendar_icon"),
                                   QStringLiteral("flag_fr"),
                                   QStringLiteral("flag_uk"),
                                   QStringLiteral("flag_neutral"),
                                   QStringLiteral("PullDownArrow"),
                                   QStringLiteral("BluePullDownArrow")};
    return names;
}

QUrl iconUrl(const QString& name) {
    return QUrl(QStringLiteral("qrc:/Nimbi/Skins/") + name + QStringLiteral(".qml"));
}

}  // namespace nimbi::skins
