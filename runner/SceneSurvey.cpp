/*
 * Takes a snapshot of what the running scene offers to a finger. SceneSurvey::take reads the
 * screen and the fade, then Walk goes down the node tree, parents before children, noting open
 * dialogs and the scene's state and adding spots for pieces that take touches in their own way.
 * The touch targets of PictureFinder follow, sorted into kinds by what surrounds them. Everything
 * is gathered in one survey that Walk holds by reference. Spots with a drop point describe a drag
 * from the world point to it; the others have just a place.
 */
#include "SceneSurvey.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "Layer/DialogLayer.h"
#include "Model/ComponentBase.h"
#include "Model/ComponentMove.h"
#include "Scene/BaseScene.h"
#include "Scene/HomeScene.h"
#include "Widget/CircleScrollView.h"
#include "Widget/DecorationWidget.h"
#include "Widget/IceCreamSandwich.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/PictureFinder.h"
#include "engine/widgets/Widget.h"

namespace {

std::string classNameOf(const engine::Node& node) {
    // On a reference to a polymorphic object typeid gives the class of the object itself, not
    // Node. The demangled text is allocated with malloc, hence std::free as the deleter; if
    // demangling fails, the raw name is returned.
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

bool isTouchEnabledWidget(const engine::Node* node) {
    const auto* widget = dynamic_cast<const engine::Widget*>(node);
    return widget && widget->isTouchEnabled();
}

// A picture that is part of a game object listening for touches of its own (the slush machine's
// lever), below the scene's layer, whose listener takes touches anywhere.
bool isInsideListeningPiece(const engine::Node* node) {
    engine::EventDispatcher* dispatcher = engine::SceneManager::getInstance()->getEventDispatcher();
    // Climbs from the picture itself and stops short of the first BaseScene: counting that layer's
    // listener would make nearly every picture a Component.
    for (; node && !dynamic_cast<const BaseScene*>(node); node = node->getParent()) {
        if (dispatcher->hasTouchListener(node)) return true;
    }
    return false;
}

bool isInList(const engine::Node* node) {
    // Starts at the parent, so a list is not inside itself.
    for (node = node->getParent(); node; node = node->getParent()) {
        if (dynamic_cast<const engine::ListView*>(node)) return true;
    }
    return false;
}

SceneSurvey::SpotKind kindOfPicture(const engine::Node* node) {
    // The widget test comes first, so a touch-enabled widget on a listening piece remains a
    // Button, or a Tile when it sits in a list.
    if (isTouchEnabledWidget(node)) return isInList(node) ? SceneSurvey::SpotKind::Tile : SceneSurvey::SpotKind::Button;
    if (isInsideListeningPiece(node)) return SceneSurvey::SpotKind::Component;
    return SceneSurvey::SpotKind::Picture;
}

// The world point of a place given in `node`'s parent's space.
engine::Vec2 parentPointToWorld(const engine::Node* node, const engine::Vec2& point) {
    // A node without a parent has its position in world space already.
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(point) : point;
}

class Walk {
public:
    explicit Walk(SceneSurvey& survey) : _survey(survey) {}

    // The node and its subtree; `shown` when every ancestor is visible.
    void visit(engine::Node* node, bool shown) {
        shown = shown && node->isVisible();
        // Layers are noted even when hidden; spots come only from nodes that are visible along
        // with all their ancestors.
        if (dynamic_cast<engine::Layer*>(node)) visitLayer(node);
        if (shown) {
            addComponents(node);
            if (dynamic_cast<engine::Widget*>(node)) {
                addSticker(node);
                addList(node);
            } else {
                addWheel(node);
                addSandwich(node);
            }
        }
        // Children of a hidden node are visited too, for the sake of their layers; `shown` stays
        // false all the way down.
        for (engine::Node* child : node->getChildren()) visit(child, shown);
    }

private:
    void visitLayer(engine::Node* node) {
        if (dynamic_cast<DialogLayer*>(node)) {
            _survey.dialogOpen = true;
            engine::Node* owner = node->getParent();
            // Only a dialog placed directly on the home scene counts as the quit question.
            if (owner && dynamic_cast<HomeScene*>(owner)) _survey.quitQuestionOpen = true;
        }
        // The empty name marks that no scene layer has been met yet, so the first one on the way
        // down sets the name and the busy flag and later ones change nothing.
        if (auto* layer = dynamic_cast<BaseScene*>(node); layer && _survey.sceneName.empty()) {
            _survey.sceneName = classNameOf(*layer);
            _survey.busy = layer->isBusy();
            if (layer->isTouchEnabled()) _survey.touchable = true;
        }
    }

    // The game's touch components take a touch that begins in a box centred on their owner's origin.
    void addComponents(engine::Node* node) {
        for (engine::Component* component : node->getComponents()) {
            if (!dynamic_cast<ComponentBase*>(component) || !component->isEnabled()) continue;
            SceneSurvey::Spot spot{SceneSurvey::SpotKind::Component, node->convertToWorldSpace(engine::Vec2::ZERO),
                                   std::nullopt, false};
            if (auto* move = dynamic_cast<ComponentMove*>(component)) {
                // The owner moves with the finger and counts as dropped when its position is in the target.
                const engine::Rect& target = move->getTargetRect();
                // An empty target leaves the spot without a drop point.
                if (target.size.width > 0 && target.size.height > 0) {
                    const engine::Vec2 targetCentre(target.getMidX(), target.getMidY());
                    // The drag starts at the owner's origin, but it is the owner's position that
                    // must reach the target, so the start is shifted by the way from position to
                    // target centre. With an unscaled parent at the world origin, position (100,
                    // 200), target centre (300, 250) and origin at (80, 180), the drop point is
                    // (280, 230).
                    spot.dropPoint = spot.worldPoint + (parentPointToWorld(node, targetCentre) -
                                                        parentPointToWorld(node, node->getPosition()));
                }
            }
            _survey.spots.push_back(spot);
            _survey.touchable = true;
        }
    }

    void addSticker(engine::Node* node) {
        auto* sticker = dynamic_cast<DecorationWidget*>(node);
        if (!sticker || !sticker->getEnable()) return;
        _survey.spots.push_back(
            {SceneSurvey::SpotKind::Sticker, parentPointToWorld(sticker, sticker->getPosition()), std::nullopt, false});
        _survey.touchable = true;
    }

    // The wheel turns under a drag along its ring, from the top item to the side.
    void addWheel(engine::Node* node) {
        auto* wheel = dynamic_cast<CircleScrollView*>(node);
        if (!wheel || !wheel->getEnable()) return;
        // Halfway between the near and far distance, so that the drag keeps to the middle of the
        // ring.
        const float radius = (wheel->getNearDistance() + wheel->getFarDistance()) / 2;
        const float sideRadians = 0.7f;
        SceneSurvey::Spot spot{SceneSurvey::SpotKind::Component, wheel->convertToWorldSpace({0, radius}), std::nullopt,
                               false};
        // 0.7 radians is about 40 degrees. With distances 200 and 300 the radius is 250, and the
        // drag goes from (0, 250) to about (161, 191) in the wheel's own space.
        spot.dropPoint = wheel->convertToWorldSpace({radius * std::sin(sideRadians), radius * std::cos(sideRadians)});
        _survey.spots.push_back(spot);
        _survey.touchable = true;
    }

    // The sandwich's own listener takes a swipe to the right that begins over the cream, while the
    // skin is on: a drag from the left of the cream to its right peels it.
    void addSandwich(engine::Node* node) {
        auto* sandwich = dynamic_cast<IceCreamSandwich*>(node);
        if (!sandwich || !sandwich->takesSwipe()) return;
        const engine::Rect box = sandwich->getSwipeBox();
        // Reaching 35% of the width each way keeps both ends inside the box: at 200 wide the swipe
        // covers 140, leaving 30 at either edge.
        const float reach = box.size.width * 0.35f;
        const engine::Vec2 centre(box.getMidX(), box.getMidY());
        SceneSurvey::Spot spot{SceneSurvey::SpotKind::Component,
                               sandwich->convertToWorldSpace(centre - engine::Vec2(reach, 0)), std::nullopt, false};
        spot.dropPoint = sandwich->convertToWorldSpace(centre + engine::Vec2(reach, 0));
        _survey.spots.push_back(spot);
        _survey.touchable = true;
    }

    // A list scrolls under a drag along it, one way or the other.
    void addList(engine::Node* node) {
        auto* list = dynamic_cast<engine::ListView*>(node);
        if (!list || !list->isEnabled() || !list->isTouchEnabled()) return;
        const engine::Size& size = list->getContentSize();
        const bool across = list->getDirection() == engine::ListView::Direction::Horizontal;
        const engine::Vec2 reach = across ? engine::Vec2(size.width * 0.35f, 0) : engine::Vec2(0, size.height * 0.35f);
        const engine::Vec2 centre(size.width / 2, size.height / 2);
        // One spot for each direction, as the list may already be at one of its ends. A list 400
        // wide gets a drag from x 60 to 340 and another from 340 to 60.
        for (float way : {1.0f, -1.0f}) {
            _survey.spots.push_back({SceneSurvey::SpotKind::List, list->convertToWorldSpace(centre - reach * way),
                                     list->convertToWorldSpace(centre + reach * way), false});
        }
        _survey.touchable = true;
    }

    SceneSurvey& _survey;
};

}  // namespace

SceneSurvey SceneSurvey::take() {
    SceneSurvey survey;
    engine::SceneManager* scenes = engine::SceneManager::getInstance();
    survey.screen = engine::Rect(scenes->getVisibleOrigin(), scenes->getVisibleSize());
    survey.fading = scenes->isTransitionRunning();
    engine::Scene* scene = scenes->getRunningScene();
    // Without a scene the survey still carries the screen and the fade, with no spots.
    if (!scene) return survey;

    // A scene that is not running starts as not shown: its layers are noted, but the walk adds no
    // spots for it.
    Walk(survey).visit(scene, scene->isRunning());
    // May be null, in which case no spot is marked as a "no" button; otherwise the mark goes by
    // the texture shown, not by the node's name.
    const engine::Texture2D* no = engine::TextureCache::getInstance()->find("btn_no.png");
    for (const engine::PictureFinder::TouchTarget& target : engine::PictureFinder::findTouchTargets()) {
        Spot spot{kindOfPicture(target.node), target.worldPoint, std::nullopt, false};
        // Pictures and components found here do not make the scene touchable by themselves; they
        // are only added as spots.
        if (spot.kind == SpotKind::Button || spot.kind == SpotKind::Tile) {
            survey.touchable = true;
            spot.isNo = no && engine::PictureFinder::getShownTexture(target.node) == no;
        }
        survey.spots.push_back(spot);
    }
    return survey;
}
