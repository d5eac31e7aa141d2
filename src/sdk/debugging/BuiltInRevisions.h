#pragma once
// The text of the resource "GitData/gitRevisions", written into the build when it is configured.

#include <string>

namespace com::quenzar::sdk {

std::string BuiltInGitRevisions();

}  // namespace com::quenzar::sdk
