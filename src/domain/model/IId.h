#pragma once

namespace nimbi::domain {

// A record with a numeric id.
class IId {
public:
    virtual ~IId() = default;
    virtual double id() const = 0;
    virtual void setId(const double& id) = 0;
};

}  // namespace nimbi::domain
