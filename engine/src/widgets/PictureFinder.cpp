#include "engine/widgets/PictureFinder.h"

#include <cmath>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/math/Rect.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageButton.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Widget.h"

namespace engine {

namespace {

// Which nodes a walk through the tree takes in.
enum class Walk { Everything, WhatCanBeTouched };

// What a point on a picture must allow: a touch that begins there, or a finger lifted there.
enum class Use { Touch, Drop };

// The subtree in drawing order, so that a later node is drawn over an earlier one: a widget's own
// pictures go under all its children; other nodes draw between their children of negative z and
// the rest. Touches are served in the reverse order.
void collectInDrawingOrder(Node* node, Walk walk, std::vector<Node*>& order) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    if (walk == Walk::WhatCanBeTouched && (!node->isVisible() || (widget && !widget->isEnabled()))) return;
    const std::vector<Node*>& children = node->getChildren();
    auto child = children.begin();
    if (!widget) {
        for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) {
            collectInDrawingOrder(*child, walk, order);
        }
    }
    order.push_back(node);
    for (; child != children.end(); ++child) collectInDrawingOrder(*child, walk, order);
}

bool isCollapsed(const Node* node) {
    const Size& size = node->getContentSize();
    return size.width <= 0.0f || size.height <= 0.0f || !node->isWorldTransformInvertible();
}

Vec2 centreOf(const Node* node) {
    const Size& size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width / 2.0f, size.height / 2.0f));
}

bool boxHolds(const Node* node, const Vec2& worldPoint) {
    return Rect(Vec2::ZERO, node->getContentSize()).containsPoint(node->convertToNodeSpace(worldPoint));
}

std::string describe(const Vec2& point) {
    return "(" + std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y)) + ")";
}

// A node that takes a touch at that point before the nodes drawn under it see it.
bool takesTouchAt(const Node* node, const Vec2& worldPoint) {
    if (const auto* widget = dynamic_cast<const Widget*>(node)) return widget->isTouchableAt(worldPoint);
    return node->getEventDispatcher()->hasSwallowingTouchListener(node) && boxHolds(node, worldPoint);
}

std::string describeCover(const Node* node) {
    const std::string kind = dynamic_cast<const Widget*>(node) ? "a touchable widget" : "a node that takes the touches";
    const Size& size = node->getContentSize();
    return kind + " whose box spans " + describe(node->convertToWorldSpace(Vec2::ZERO)) + " to " +
           describe(node->convertToWorldSpace(Vec2(size.width, size.height)));
}

// Why `point`, the centre of order[index], cannot serve that use of the node; "" when it can.
std::string whyUnusable(const std::vector<Node*>& order, std::size_t index, const Vec2& point, Use use) {
    const Node* node = order[index];
    SceneManager* scenes = SceneManager::getInstance();
    const std::string at = "its centre " + describe(point);
    if (!Rect(scenes->getVisibleOrigin(), scenes->getVisibleSize()).containsPoint(point)) {
        return at + " is off the screen";
    }
    for (const Node* ancestor = node->getParent(); ancestor; ancestor = ancestor->getParent()) {
        const auto* list = dynamic_cast<const ListView*>(ancestor);
        if (list && !list->hitTest(point)) return at + " lies outside the list that holds it, scrolled out of view";
    }
    if (use == Use::Drop) return "";
    const auto* widget = dynamic_cast<const Widget*>(node);
    if (widget && widget->isTouchEnabled() && !widget->isTouchableAt(point)) return at + " does not take touches";
    for (std::size_t above = index + 1; above < order.size(); ++above) {
        if (takesTouchAt(order[above], point)) return at + " is covered by " + describeCover(order[above]);
    }
    return "";
}

}  // namespace

const Texture2D* PictureFinder::getShownTexture(const Node* node) {
    const Sprite* picture = nullptr;
    if (const auto* button = dynamic_cast<const ImageButton*>(node)) {
        picture = button->getShownImage();
    } else if (const auto* view = dynamic_cast<const ImageView*>(node)) {
        picture = view->getImage();
    } else {
        picture = dynamic_cast<const Sprite*>(node);
    }
    return picture ? picture->getTexture() : nullptr;
}

bool PictureFinder::shows(const Node* node, const std::string& file) {
    const Texture2D* texture = TextureCache::getInstance()->find(file);
    return texture && getShownTexture(node) == texture;
}

Node* PictureFinder::findShowing(Node* root, const std::string& file) {
    if (!root) return nullptr;
    std::vector<Node*> order;
    collectInDrawingOrder(root, Walk::Everything, order);
    for (auto node = order.rbegin(); node != order.rend(); ++node) {
        if (shows(*node, file)) return *node;
    }
    return nullptr;
}

namespace {

PictureFinder::TouchTarget findTarget(const std::string& file, Use use) {
    PictureFinder::TouchTarget target;
    Scene* scene = SceneManager::getInstance()->getRunningScene();
    const Texture2D* texture = TextureCache::getInstance()->find(file);
    if (!scene || !texture) return target;

    std::vector<Node*> order;
    collectInDrawingOrder(scene, Walk::WhatCanBeTouched, order);
    bool topmostSeen = false;
    for (std::size_t index = order.size(); index-- > 0;) {
        Node* node = order[index];
        if (PictureFinder::getShownTexture(node) != texture || isCollapsed(node)) continue;
        const Vec2 centre = centreOf(node);
        std::string problem = whyUnusable(order, index, centre, use);
        if (problem.empty()) {
            target.node = node;
            target.worldPoint = centre;
            target.problem.clear();
            return target;
        }
        if (!topmostSeen) target.problem = problem;
        topmostSeen = true;
    }
    return target;
}

}  // namespace

PictureFinder::TouchTarget PictureFinder::findTouchTarget(const std::string& file) {
    return findTarget(file, Use::Touch);
}

PictureFinder::TouchTarget PictureFinder::findDropTarget(const std::string& file) {
    return findTarget(file, Use::Drop);
}

}  // namespace engine
