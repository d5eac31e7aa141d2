#include "app/GameTable.h"

namespace app {

MiniGameSystem::GameTemplates GameTable() {
    MiniGameSystem::GameTemplates templates;
    return templates;
}

}  // namespace app
