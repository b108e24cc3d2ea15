#pragma once

namespace nimbi::information {

// Registers the module Nimbi.Information (the screens of the information tabs
// and their rows) with the types its QML stands on.
void registerQmlTypes();

}  // namespace nimbi::information
