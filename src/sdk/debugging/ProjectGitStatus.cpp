/*
 * Turns the built-in revisions text into an ordered list of name and value pairs, parsed on the
 * first request and shared by later ones.
 */
#include "sdk/debugging/ProjectGitStatus.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "sdk/debugging/BuiltInRevisions.h"

namespace com::quenzar::sdk {

ProjectGitStatus::Revisions ProjectGitStatus::Parse(const std::string& json) {
    // With exceptions off, bad JSON gives a discarded value, which is no object and so ends in the
    // ERROR pair below.
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(json, nullptr, false);
    if (!parsed.is_object() || parsed.empty()) {
        return {{"ERROR", "ERROR"}};
    }
    Revisions revisions;
    for (const auto& [key, value] : parsed.items()) {
        // Values other than texts are kept as their JSON form: 12 becomes "12".
        revisions.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    return revisions;
}

const ProjectGitStatus::Revisions& ProjectGitStatus::GitRevisions() {
    static const Revisions revisions = Parse(BuiltInGitRevisions());
    return revisions;
}

void ProjectGitStatus::Test() {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : GitRevisions()) {
        json[key] = value;
    }
    jv::Log::Error("{}", json.dump());
}

}  // namespace com::quenzar::sdk
