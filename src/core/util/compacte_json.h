#pragma once

#include "util/json.h"

#include <string>

namespace veltrano {

// A JSON value kept as its compact text: one string instead of a document of nodes, for values that are
// stored and passed on far more often than they are looked into (the saved inputs of projects).
class CompacteJson {
public:
    CompacteJson() : tekst_("{}") {}
    // Written compactly, as the stores write their texts.
    CompacteJson(const Json& waarde); // NOLINT(google-explicit-constructor): a value stands for its text

    // The value, read again from its text.
    Json json() const;
    const std::string& tekst() const { return tekst_; }

    bool operator==(const CompacteJson&) const = default;

private:
    std::string tekst_;
};

} // namespace veltrano
