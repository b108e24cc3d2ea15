#pragma once

#include <QString>

#include <stdexcept>

namespace nimbi::container {

// A fault of the configuration or of the container's use: a missing or ambiguous
// dependency, an id declared twice, a build started twice. Raised while the container
// is built, it stops the building.
class ContainerError : public std::runtime_error {
public:
    explicit ContainerError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace nimbi::container
