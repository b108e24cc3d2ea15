/*
 * Builds the two shell events so that each payload also sits in a named field of the base event,
 * readable without knowing the derived type.
 */
#include "shell/events/NavigationEvent.h"

namespace nimbi::shell {

NavigationEvent::NavigationEvent(const QString& type, const QString& viewID, bool bubbles,
                                 bool cancelable)
    : events::Event(type, bubbles, cancelable, {{VIEW_ID_FIELD, viewID}}), m_viewID(viewID) {}

QString NavigationEvent::viewIdOf(const events::Event& event) {
    if (const auto* navigation = dynamic_cast<const NavigationEvent*>(&event))
        return navigation->viewID();
    // A plain event can carry the id too, but only as a field.
    return event.field(VIEW_ID_FIELD).toString();
}

InfoDestiEvent::InfoDestiEvent(const QString& type, QObject* infoDesti, bool bubbles,
                               bool cancelable)
    : events::Event(type, bubbles, cancelable,
                    {{INFO_DESTI_FIELD, QVariant::fromValue(infoDesti)}}) {}

}  // namespace nimbi::shell
