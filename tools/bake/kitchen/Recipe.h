#pragma once

#include <functional>
#include <map>

#include "bake/kitchen/Source.h"

namespace qv::bake {

using Outputs = std::map<std::string, std::string>; // bytes by their path under the output folder

// How to make some baked files. It is followed again only when its digest changes or one of them is gone.
struct Recipe {
    std::string name; // the same from run to run
    Digest digest;
    std::function<Result<Outputs>()> make;
};

// What is to be baked, and what was found wrong while working that out.
struct Plan {
    std::vector<Recipe> recipes;
    Failures failures;
};

// Adds a recipe for each file of a folder. `shared` sums up what they all depend on besides their own text.
void planEach(Plan& plan, const fs::path& folder, std::string_view extension, Digest shared,
              const std::function<Result<Outputs>(const Source&)>& make);

struct Report {
    std::vector<std::string> baked; // the names of the recipes that were followed
    Failures failures;
};

// Brings the folder up to date with the plan. A recipe that fails keeps its old files and stops no other.
// A new `version` makes everything stale.
Report carryOut(const Plan& plan, const fs::path& output, Digest version);

} // namespace qv::bake
