#pragma once

#include "bake/kitchen/Source.h"

namespace qv::bake {

// Every way in which the tables are malformed or differ in keys or placeholders.
Failures checkStringTables(const std::vector<Source>& sources);

} // namespace qv::bake
