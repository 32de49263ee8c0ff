#include "TreatServer.h"

#include <functional>

#include "App/AppManager.h"
#include "Scene/SceneParts.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"

namespace {

using FoodType = EatScene::FoodType;

constexpr float kServeFadeSeconds = 0.5f;
// Stencil pictures count where they are more than half opaque.
constexpr float kStencilAlphaThreshold = 0.5f;
// The two slush flavours striped in the cup: the first poured fills the lower half.
constexpr int kLowerSlushFlavor = 3;
constexpr int kUpperSlushFlavor = 7;

std::string numbered(const std::string& prefix, int index, const std::string& suffix = ".png") {
    return prefix + std::to_string(index) + suffix;
}

// `picture` shown only where `stencilFile` is opaque, added to `parent`; false when one is missing.
bool addClipped(engine::Node* parent, const std::string& stencilFile, const std::string& picture,
                const engine::Vec2& position, const engine::Vec2& picturePosition = {}) {
    engine::Sprite* stencil = engine::Sprite::create(stencilFile);
    if (!stencil) return false;
    engine::ClippingNode* clipping = engine::ClippingNode::create(stencil);
    clipping->setAlphaThreshold(kStencilAlphaThreshold);
    clipping->setPosition(position);
    parent->addChild(clipping);
    return SceneParts::addSprite(clipping, picture, picturePosition, 0) != nullptr;
}

// Draws the treat, built on a node at its centre, into a width x height picture as a decoration
// step captures it: a render texture's sprite, detached, to be retained before the frame ends.
// Null when `build` fails.
engine::Sprite* capture(int width, int height, const std::function<bool(engine::Node*)>& build) {
    engine::Node* treat = engine::Node::create();
    if (!build(treat)) return nullptr;
    engine::RenderTexture* texture = engine::RenderTexture::captureAround(
        treat, engine::Vec2::ZERO, engine::Size(static_cast<float>(width), static_cast<float>(height)));
    if (!texture) return nullptr;
    // The render texture keeps the sprite until the end of the frame; whoever takes it keeps it.
    engine::Sprite* sprite = texture->getSprite();
    sprite->removeFromParent();
    return sprite;
}

// The decorated pop without its stick, 420 x 520: four frozen layers of the two fruits, the
// mould's outline and two toppings.
bool serveIcePop(AppManager* app) {
    const int mould = app->getIcePopCup();
    const int fruits[] = {app->getIcePopFlavor1(), app->getIcePopFlavor2()};
    engine::Sprite* pop = capture(420, 520, [&](engine::Node* treat) {
        // Each layer covers the ones below it: the whole pop first, the lowest band last.
        for (int band = 4; band >= 1; --band) {
            const std::string mask = numbered("decorate_model" + std::to_string(mould) + "_mask", band);
            if (!addClipped(treat, mask, numbered("ice", fruits[band % 2]), {0, 0})) return false;
        }
        return SceneParts::addSprite(treat, numbered("decorate_model", mould, "_1.png"), {0, 0}, 0) &&
               SceneParts::addSprite(treat, "Toppings1.png", {-60, 130}, 0) &&
               SceneParts::addSprite(treat, "Toppings5.png", {70, -60}, 0);
    });
    if (!pop) return false;
    app->setIcePopEatSprite(pop);
    app->setIcePopStickIndex(1);
    app->setIcePopWallpaperIndex(1);
    return true;
}

// The decorated sandwich, 500 x 500: cookie, cream, cookie and a top on it.
bool serveIceCream(AppManager* app) {
    const int cookie = app->getIceCreamCookieIndex();
    engine::Sprite* sandwich = capture(500, 500, [&](engine::Node* treat) {
        return SceneParts::addSprite(treat, numbered("cookie_bottom", cookie), {0, -42}, 1) &&
               SceneParts::addSprite(treat, numbered("icing2_", app->getIceCreamCreamIndex()), {0, 0}, 2) &&
               SceneParts::addSprite(treat, numbered("cookie_topping", cookie), {-5, 55}, 5) &&
               SceneParts::addSprite(treat, "top3.png", {0, 81}, 6);
    });
    if (!sandwich) return false;
    app->setIceCreamEatSprite(sandwich);
    app->setIceCreamWallpaperIndex(1);
    return true;
}

// The slush alone, in the cup's box (lid width x cup and lid height): two flavours striped in the
// cup's shape; and the stickers alone, 600 x 600 around the cup.
bool serveSlushy(AppManager* app) {
    engine::Sprite* slush = capture(320, 499, [](engine::Node* treat) {
        engine::Sprite* stencil = engine::Sprite::create("slushy_cup_mask.png");
        if (!stencil) return false;
        engine::ClippingNode* cup = engine::ClippingNode::create(stencil);
        cup->setAlphaThreshold(kStencilAlphaThreshold);
        cup->setPosition(0, 41);
        treat->addChild(cup);
        return SceneParts::addSprite(cup, numbered("cup_ice", kUpperSlushFlavor), {0, 0}, 0) &&
               SceneParts::addSprite(cup, numbered("cup_ice", kLowerSlushFlavor), {0, -190}, 0);
    });
    engine::Sprite* stickers = capture(600, 600, [](engine::Node* treat) {
        return SceneParts::addSprite(treat, "Stickers2.png", {-80, 10}, 0) &&
               SceneParts::addSprite(treat, "Stickers5.png", {90, -90}, 0) &&
               SceneParts::addSprite(treat, "Stickers9.png", {-10, 240}, 0);
    });
    if (!slush || !stickers) return false;
    app->setSlushyEatSprite(slush);
    app->setSlushyDecorationSprite(stickers);
    app->setSlushyStrawIndex(1);
    app->setSlushyWallpaperIndex(1);
    return true;
}

}  // namespace

std::optional<FoodType> TreatServer::foodTypeFor(const std::string& word) {
    if (word == "icepop") return FoodType::IcePop;
    if (word == "icecream") return FoodType::IceCream;
    if (word == "slushy") return FoodType::Slushy;
    return std::nullopt;
}

const char* TreatServer::words() { return "icepop|icecream|slushy"; }

std::string TreatServer::serve(FoodType type) {
    engine::SceneManager* manager = engine::SceneManager::getInstance();
    if (!manager->getRunningScene()) return "there is no running scene to serve the treat over";
    AppManager* app = AppManager::getInstance();
    const bool built = type == FoodType::IcePop     ? serveIcePop(app)
                       : type == FoodType::IceCream ? serveIceCream(app)
                                                    : serveSlushy(app);
    if (!built) return "cannot make the treat's pictures from the game's files";

    engine::Scene* scene = BaseScene::createScene<EatScene>(false);
    if (!scene) return "cannot make the eating screen";
    static_cast<EatScene*>(scene->getChildren().front())->setupWithFoodType(type);
    manager->pushScene(scene, engine::Transition::fade(kServeFadeSeconds));
    return "";
}
