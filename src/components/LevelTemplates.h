#pragma once
// A mini-game's level templates from its table of level rows: the n-th template, "Level n", builds the
// n-th row's level with the game's own builder. The rows are copied into the templates, so a table may be
// a local constant.

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace UseReadyComponents {

template <class Rows, class Row = typename Rows::value_type>
std::vector<jv::Template> LevelTemplatesOf(const Rows& rows, void (*build)(jv::Object&, const Row&)) {
    std::vector<jv::Template> templates;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        templates.emplace_back("Level " + std::to_string(i + 1),
                               [row = rows[i], build](jv::Object& level) { build(level, row); });
    }
    return templates;
}

}  // namespace UseReadyComponents
