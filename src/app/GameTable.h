#pragma once
// Every mini-game and micro game the game ships, one row each. Adding a mini-game adds its row here.

#include "core/LevelList.h"

namespace app {

MiniGameSystem::GameTemplates GameTable();

}  // namespace app
