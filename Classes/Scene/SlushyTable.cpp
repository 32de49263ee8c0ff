/*
 * Places the backdrop and floor at once and starts the table moving up from below the screen. The
 * call returns while the table is still on its way, so whatever is to stand on it has to wait for
 * onRisen.
 */
#include "Scene/SlushyTable.h"

#include "Scene/BaseScene.h"
#include "Scene/SceneParts.h"
#include "engine/actions/CallStep.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kBackgroundZOrder = 1;
constexpr int kFloorZOrder = 2;
constexpr int kTableZOrder = 3;

constexpr float kFloorDesignY = 190.0f;
constexpr float kTableDesignX = 300.0f;
constexpr float kTableDesignY = 100.0f;
constexpr float kRiseElasticPeriod = 0.5f;

}  // namespace

engine::Sprite* SlushyTable::addTo(BaseScene* scene, const std::function<void()>& onRisen) {
    const float ox = scene->getDesignOffsetX();
    const float oy = scene->getDesignOffsetY();
    const engine::Size size = scene->getContentSize();
    SceneParts::addSprite(scene, "bg_slushy.jpg", {size.width / 2, size.height / 2}, kBackgroundZOrder);
    SceneParts::addSprite(scene, "floor.png", {size.width / 2, oy + kFloorDesignY}, kFloorZOrder);

    // The table waits just below the bottom edge.
    engine::Sprite* table = engine::Sprite::create("table_slushy.png");
    // On this path the backdrop and floor stay in the scene, but onRisen does not run.
    if (!table) return nullptr;
    // Half the height below zero puts the top edge on the screen's bottom edge: a table 200 high
    // starts centred at -100 and rises to oy + 100.
    table->setPosition(ox + kTableDesignX, -table->getContentSize().height / 2);
    scene->addChild(table, kTableZOrder);
    table->runAction(engine::Sequence::create({
        engine::Ease::create(engine::MoveTo::create(kRiseSeconds, {ox + kTableDesignX, oy + kTableDesignY}),
                             engine::Easing::elasticInOut(kRiseElasticPeriod)),
        engine::CallStep::create(onRisen),
    }));
    return table;
}
