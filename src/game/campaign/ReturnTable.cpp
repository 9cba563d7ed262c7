#include "game/campaign/ReturnTable.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace radarline {

void ReturnTable::returnTable() {
    engine().loadScene("Tabela");
}

} // namespace radarline
