/*
 * Generates the item's setters from one macro; each stores and signals only a value that differs,
 * so writing the same value again triggers no bindings.
 */
#include "components/MenuBarItemVO.h"

namespace nimbi::components {

// Type is the whole parameter type: URLs and strings come by const reference, bool and qreal by
// value.
#define NIMBI_VO_SETTER(Type, Setter, member, signal) \
    void MenuBarItemVO::Setter(Type v) {              \
        if (member == v) return;                      \
        member = v;                                   \
        emit signal();                                \
    }
NIMBI_VO_SETTER(const QUrl&, setIcon, icon_, iconChanged)
NIMBI_VO_SETTER(const QUrl&, setSelectedIcon, selectedIcon_, selectedIconChanged)
NIMBI_VO_SETTER(const QString&, setLabel, label_, labelChanged)
NIMBI_VO_SETTER(bool, setHasCounter, hasCounter_, hasCounterChanged)
NIMBI_VO_SETTER(const QString&, setCount, count_, countChanged)
NIMBI_VO_SETTER(bool, setHasVisible, hasVisible_, hasVisibleChanged)
NIMBI_VO_SETTER(qreal, setPercentScale, percentScale_, percentScaleChanged)
#undef NIMBI_VO_SETTER

}  // namespace nimbi::components
