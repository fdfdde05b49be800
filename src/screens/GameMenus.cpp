/*
 * Builds the map, a level's start dialog and the shop behind the `Menus` interface, with one
 * object that is fetched as a service of the engine.
 */
#include "screens/GameMenus.h"

#include "engine/core/Engine.h"
#include "foundation/splash/LoadingScene.h"
#include "screens/map/MenuScene.h"
#include "screens/shop/ShopLayer.h"
#include "screens/start/LevelSelectedLayer.h"

namespace qv {

GameMenus& GameMenus::getInstance() {
    return engine().service<GameMenus>();
}

Ref<Scene> GameMenus::home() {
    return MenuScene::create();
}

void GameMenus::showMap(int level, Arrival arrival) {
    // The level and the arrival are captured as copies, so the scene can be built after this call
    // has returned.
    LoadingScene::goTo([level, arrival]() -> Ref<Scene> {
        const auto map = MenuScene::create();
        // A map that could not be built is passed on as null before its members are touched.
        if (!map) return nullptr;
        map->currentLevelIndex = level;
        if (arrival == Arrival::Select) map->selectLevel(level);
        return map;
    });
}

Ref<Node> GameMenus::levelStartDialog(int level, Callback closeCallback) {
    auto dialog = make<LevelSelectedLayer>(level);
    dialog->animated = false;
    dialog->closeCallback = std::move(closeCallback);
    return dialog;
}

Ref<Node> GameMenus::store() {
    return make<ShopLayer>();
}

} // namespace qv
