#pragma once

// The developer processing mode's options: how they are read from the command line, and the one
// fixed order in which they change the run's edit settings (the command-line order does not
// matter; options that replace the whole document wipe what earlier steps set).

#include "ProcessSpecs.h"
#include "analysis/PhotoAnalysis.h"
#include "edit/EditSettings.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// Reading rules: a flag is present when an argument equals it; a valued option takes the
// argument right after its first occurrence (absent when it is the last argument); a value that
// does not parse is absent.
class ProcessOptions {
public:
    explicit ProcessOptions(std::vector<std::string> arguments) : m_arguments(std::move(arguments)) {}

    bool has(const std::string& flag) const;
    std::optional<std::string> value(const std::string& option) const;
    std::optional<double> number(const std::string& option) const;
    std::optional<long long> integer(const std::string& option) const;
    // The values after every occurrence, in command-line order (the repeatable options).
    std::vector<std::string> values(const std::string& option) const;

private:
    std::vector<std::string> m_arguments;
};

// The process-wide switches of a run that are no edit settings.
struct ProcessSwitches {
    bool noParser = false;        // analyse without the skin parsing model
    bool noStrips = false;        // the renderer never renders in strips
    bool debugBlemishes = false;  // the blemish pass draws what it finds

    friend bool operator==(const ProcessSwitches&, const ProcessSwitches&) = default;
};

// What the options read besides the command line.
struct ProcessContext {
    const PhotoAnalysis& analysis;
    HealSourceFinder findHealSource;
    std::function<void(const std::string& line)> print;  // report lines
};

// The switches only (read before the analysis).
ProcessSwitches processSwitches(const ProcessOptions& options);

// Applies the edit options, in their fixed order, up to the reports and benchmarks. Fails, naming
// the file and why, when the settings file does not read.
Result<void> applyEditOptions(const ProcessOptions& options, const ProcessContext& context, EditSettings& settings);

// `--zero` names: each listed portrait field of the vocabulary is set to 0.
void applyZero(const ProcessOptions& options, EditSettings& settings);

// The face box report: one "FACEBOX" line per face.
void printFaceBoxes(const PhotoAnalysis& analysis, const std::function<void(const std::string&)>& print);

}  // namespace velmora
