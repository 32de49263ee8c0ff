#include "engine/widgets/PictureFinder.h"

#include <algorithm>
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

// A node that may take a touch before the nodes drawn under it see it: a touch-enabled widget, or a
// node with a swallowing touch listener of its own.
bool mayTakeTouches(const Node* node) {
    if (const auto* widget = dynamic_cast<const Widget*>(node)) return widget->isTouchEnabled();
    return node->getEventDispatcher()->hasSwallowingTouchListener(node);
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

// A node of a drawing order that may take touches: its index in the order, and a world box around
// its own box, beyond which it takes nothing.
struct Cover {
    std::size_t index;
    Rect worldBounds;
};

Rect worldBoundsOf(const Node* node) {
    const Size& size = node->getContentSize();
    const Rect box = node->getNodeToWorldTransform().apply(Rect(0, 0, size.width, size.height));
    // A point's margin, so that rounding cannot take a point off the box's very edge.
    return Rect(box.getMinX() - 1, box.getMinY() - 1, box.size.width + 2, box.size.height + 2);
}

// The nodes of a drawing order that may take touches, in drawing order.
std::vector<Cover> findCovers(const std::vector<Node*>& order) {
    std::vector<Cover> covers;
    for (std::size_t index = 0; index < order.size(); ++index) {
        if (mayTakeTouches(order[index])) covers.push_back({index, worldBoundsOf(order[index])});
    }
    return covers;
}

// Why `point`, the centre of order[index], cannot serve that use of the node; "" when it can.
// `covers` are the nodes of `order` that may take touches (findCovers).
std::string whyUnusable(const std::vector<Node*>& order, const std::vector<Cover>& covers, std::size_t index,
                        const Vec2& point, Use use) {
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
    auto above = std::upper_bound(covers.begin(), covers.end(), index,
                                  [](std::size_t wanted, const Cover& cover) { return wanted < cover.index; });
    for (; above != covers.end(); ++above) {
        // A box that cannot hold the point spares the exact test (a box with NaN corners holds nothing).
        if (!above->worldBounds.containsPoint(point)) continue;
        const Node* cover = order[above->index];
        if (takesTouchAt(cover, point)) return at + " is covered by " + describeCover(cover);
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
    const std::vector<Cover> covers = findCovers(order);
    bool topmostSeen = false;
    for (std::size_t index = order.size(); index-- > 0;) {
        Node* node = order[index];
        if (PictureFinder::getShownTexture(node) != texture || isCollapsed(node)) continue;
        const Vec2 centre = centreOf(node);
        std::string problem = whyUnusable(order, covers, index, centre, use);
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

std::vector<PictureFinder::TouchTarget> PictureFinder::findTouchTargets() {
    std::vector<TouchTarget> targets;
    Scene* scene = SceneManager::getInstance()->getRunningScene();
    if (!scene) return targets;
    std::vector<Node*> order;
    collectInDrawingOrder(scene, Walk::WhatCanBeTouched, order);
    const std::vector<Cover> covers = findCovers(order);
    for (std::size_t index = order.size(); index-- > 0;) {
        Node* node = order[index];
        if (!getShownTexture(node) || isCollapsed(node)) continue;
        const Vec2 centre = centreOf(node);
        if (whyUnusable(order, covers, index, centre, Use::Touch).empty()) targets.push_back({node, centre, ""});
    }
    return targets;
}

}  // namespace engine
