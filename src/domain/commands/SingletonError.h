#pragma once

#include <stdexcept>

namespace nimbi::domain {

// A second construction of a class that exists once.
class SingletonError : public std::logic_error {
public:
    SingletonError() : std::logic_error("Singleton error") {}
};

}  // namespace nimbi::domain
