/*
 * A container that passes itself to NimbiView::addInputCover on construction, so each instance has
 * its cover from the start.
 */
#include "components/BusyGroup.h"

#include "components/NimbiView.h"
#include "components/PullDownToRefresh.h"
#include "components/SettingsMenu.h"

namespace nimbi::components {

BusyGroup::BusyGroup(QQuickItem* parent) : ui::SkinContainer(parent) {
    NimbiView::addInputCover(this);
}

}  // namespace nimbi::components
