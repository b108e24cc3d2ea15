#pragma once

namespace nimbi::tracking {

// Registers the module Nimbi.Tracking (the shipment screens, their rows and
// panels, the search form) with everything it stands on.
void registerQmlTypes();

}  // namespace nimbi::tracking
