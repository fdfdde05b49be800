/*
 * Brings the output folder in line with a plan, helped by a ledger of which recipe made which
 * files from which digest. Stale recipes are followed in parallel, each result goes into a new
 * ledger, and files that no recipe claims any more are removed. The ledger is written before the
 * work, with the stale digests blank, and again after it, so that an interrupted run is taken up
 * by the next.
 */
#include "bake/kitchen/Recipe.h"

#include <set>

#include <fmt/core.h>

#include "bake/kitchen/Parallel.h"
#include "engine/formats/PropertyList.h"

namespace qv::bake {
namespace {

constexpr std::string_view ledgerName = ".baked";

struct Entry {
    std::string digest; // empty while the files are not to be trusted
    ValueList files;

    bool operator==(const Entry&) const = default;
};

// What earlier runs made, by the name of the recipe.
using Ledger = std::map<std::string, Entry>;

Ledger readLedger(const fs::path& output) {
    const auto source = readSource(output / ledgerName);
    const auto root = parsePropertyList(source ? source->text : "");
    Ledger ledger;
    // A ledger that cannot be parsed counts as no earlier runs, which makes every recipe stale.
    if (!root) return ledger;
    for (const auto& [name, entry] : *root) {
        ledger[name] = {lookUp(entry.asMap(), "digest").asString(), lookUp(entry.asMap(), "files").asList()};
    }
    return ledger;
}

void writeLedger(const Ledger& ledger, const fs::path& output, Failures& failures) {
    ValueMap root;
    for (const auto& [name, entry] : ledger) root[name] = ValueMap{{"digest", entry.digest}, {"files", entry.files}};
    if (auto failure = replaceFile(output / ledgerName, writePropertyList(root))) failures.push_back(*failure);
}

bool isFresh(const Entry& entry, const std::string& digest, const fs::path& output) {
    const auto exists = [&](const Value& file) { return fs::exists(output / file.asString()); };
    // Files are only checked for being there, not for what they hold. A recipe that made none is
    // fresh by its digest alone.
    return entry.digest == digest && std::ranges::all_of(entry.files, exists);
}

Result<ValueList> follow(const Recipe& recipe, const fs::path& output) {
    const auto outputs = recipe.make();
    if (!outputs) return outputs.failure();
    ValueList files;
    for (const auto& [file, bytes] : *outputs) {
        // Failing here may leave earlier files already replaced. The recipe's digest stays blank
        // then, so the next run follows it again.
        if (auto failure = replaceFile(output / file, bytes)) return *failure;
        files.emplace_back(file);
    }
    return files;
}

// Two recipes that make one file are both distrusted, since either may have written last.
void findClashes(Ledger& ledger, Failures& failures) {
    std::map<std::string, std::string> makers;
    for (auto& [name, entry] : ledger) {
        for (const auto& file : entry.files) {
            // The first recipe by name to claim a file is its maker; emplace leaves that entry
            // alone when another follows.
            const auto [maker, isFirst] = makers.emplace(file.asString(), name);
            if (isFirst) continue;
            failures.push_back({fmt::format("{}: \"{}\" is also made from {}", name, file.asString(), maker->second)});
            // Blank digests make both recipes stale next time, so the clash is reported until it
            // is resolved.
            entry.digest = ledger[maker->second].digest = "";
        }
    }
}

void removeLeftovers(const Ledger& before, const Ledger& after, const fs::path& output) {
    std::set<std::string> leftovers;
    for (const auto& [name, entry] : before) {
        for (const auto& file : entry.files) leftovers.insert(file.asString());
    }
    // Taking away what is still claimed by anyone keeps a file that has merely passed from one
    // recipe to another.
    for (const auto& [name, entry] : after) {
        for (const auto& file : entry.files) leftovers.erase(file.asString());
    }
    std::error_code alreadyGone;
    for (const auto& file : leftovers) fs::remove(output / file, alreadyGone);
}

} // namespace

void planEach(Plan& plan, const fs::path& folder, std::string_view extension, Digest shared,
              const std::function<Result<Outputs>(const Source&)>& make) {
    // Names are relative to the folder above, as in "timelines/intro.json", so they do not depend
    // on where the assets lie.
    const auto assets = folder.lexically_normal().parent_path();
    for (auto& source : readSources(folder, extension, plan.failures)) {
        // Braces evaluate from left to right, so the name and digest are taken before the last
        // part moves the source away.
        plan.recipes.push_back({source.path.lexically_relative(assets), Digest(shared).add(source.text),
                                [make, source = std::move(source)] { return make(source); }});
    }
}

Report carryOut(const Plan& plan, const fs::path& output, Digest version) {
    const auto digestOf = [version](const Recipe& recipe) {
        return std::to_string(recipe.digest.value ^ version.value);
    };
    Report report{.failures = plan.failures};
    Ledger before = readLedger(output);
    Ledger after;
    std::vector<const Recipe*> stale;
    for (const auto& recipe : plan.recipes) {
        // A new recipe gets an empty entry here, whose blank digest matches none.
        auto& entry = before[recipe.name];
        if (!isFresh(entry, digestOf(recipe), output)) {
            entry.digest.clear();
            stale.push_back(&recipe);
        }
        // The old files are carried over with the digest already blank. If the recipe fails, they
        // are still claimed and not removed as leftovers.
        after[recipe.name] = entry;
    }
    // With nothing stale, the ledgers can still differ: a recipe that is gone is left in `before`,
    // and its files have to be cleared away.
    if (stale.empty() && after == before) return report;

    writeLedger(before, output, report.failures); // in case we are interrupted
    auto results = inParallel(stale, [&](const Recipe* recipe) { return follow(*recipe, output); });
    // The results come in the order of `stale`, and the ledger is changed only here, after the
    // parallel work.
    for (std::size_t i = 0; i < stale.size(); ++i) {
        if (results[i]) {
            after[stale[i]->name] = {digestOf(*stale[i]), std::move(*results[i])};
            report.baked.push_back(stale[i]->name);
        } else {
            report.failures.push_back(results[i].failure());
        }
    }
    findClashes(after, report.failures);
    removeLeftovers(before, after, output);
    writeLedger(after, output, report.failures);
    return report;
}

} // namespace qv::bake
