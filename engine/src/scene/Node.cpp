/*
 * Implements the scene tree. A node retains its children, keeps them in draw order and caches its
 * own transform. The addChild overloads end in the one taking a tag, which inserts the child and
 * enters it if the parent is running; removeChild exits it, cleans up on request and then detaches
 * it. Hooks may change the tree meanwhile, so the life-cycle walks use a retained copy of the
 * child list. visit passes world transforms down and draws each node between its negative and its
 * other children.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Scheduler.h"

namespace engine {

// Goes up when a child list changes or a node is destroyed; transforms and visibility leave it
// alone.
std::uint64_t Node::s_graphRevision = 0;
// Shared by all nodes, so of two nodes the one inserted later has the larger _arrival.
std::uint64_t Node::s_nextArrival = 0;

Node* Node::create() {
    return createAutoreleased(new (std::nothrow) Node(), [](Node* node) { return node->init(); });
}

Node::Node() = default;

// Children are merely let go here: they get no onExit or cleanup call from this node.
Node::~Node() {
    // Children become free nodes before they are released, so one that someone else holds can
    // be added elsewhere.
    for (Node* child : _children) child->_parent = nullptr;
    releaseAll(_children);
    _children.clear();
    ++s_graphRevision;

    removeAllComponents();
    // The counts let a node without registrations skip the lookup of the managers.
    if (_sceneGraphListenerCount > 0) getEventDispatcher()->removeListenersForNode(this);
    if (_actionCount > 0) getActionManager()->removeAllActionsFromTarget(this);
    if (_scheduleCount > 0) getScheduler()->unscheduleAllForTarget(this);
}

bool Node::init() { return true; }

// --- Tree ---

bool Node::canAdopt(const Node* child) const {
    ENGINE_ASSERT(child != nullptr, "Child must not be null");
    if (!child) return false;
    ENGINE_ASSERT(child->_parent == nullptr, "Child already has a parent; it can't be added again");
    if (child->_parent) return false;
    // Starts at this node itself, so adding a node to itself is refused along with longer cycles.
    // The cost grows with the depth of the tree.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->_parent) {
        ENGINE_ASSERT(ancestor != child, "A node can't be added under itself");
        if (ancestor == child) return false;
    }
    return true;
}

void Node::addChild(Node* child) {
    // Checked here although the last overload checks again, because the child's fields are read
    // before that call.
    if (!canAdopt(child)) return;
    addChild(child, child->_localZOrder, child->_tag);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!canAdopt(child)) return;
    addChild(child, localZOrder, child->_tag);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    // Comes before the renaming, so a refused child keeps its old name.
    if (!canAdopt(child)) return;
    child->_name = name;
    addChild(child, localZOrder, child->_tag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!canAdopt(child)) return;
    // This is the parent's own reference, given back by detachChild or by the destructor.
    child->retain();
    child->_parent = this;
    child->_tag = tag;
    child->_localZOrder = localZOrder;
    insertChild(child);

    if (_running) {
        // The enter hook may remove the child and drop the parent's reference; this one keeps it
        // valid for the test below.
        RefPtr<Node> keep(child);
        child->onEnter();
        // While the parent's transition still runs, the child is told later, by the parent's own
        // onEntryTransitionFinished. A child that left during onEnter is not told here.
        if (_entryTransitionFinished && child->_parent == this) child->onEntryTransitionFinished();
    }
}

// Keeps _children sorted by z and then by arrival, which the search and the drawing order rely on.
// A new child with z 0 among -1, 0, 2 gives -1, 0, new, 2.
void Node::insertChild(Node* child) {
    child->_arrival = ++s_nextArrival;
    // The newest arrival is above every equal, so it goes after the last child with z <= its own.
    auto at = std::upper_bound(_children.begin(), _children.end(), child->_localZOrder,
                               [](int z, const Node* other) { return z < other->_localZOrder; });
    _children.insert(at, child);
    ++s_graphRevision;
}

void Node::detachChild(Node* child) {
    auto at = std::find(_children.begin(), _children.end(), child);
    if (at == _children.end()) return;
    _children.erase(at);
    child->_parent = nullptr;
    ++s_graphRevision;
    // Comes last because it may destroy the child. No exit hooks run here; removeChild has called
    // them by then.
    child->release();
}

// Looks at direct children in draw order, so among equal tags the one drawn first is returned.
Node* Node::getChildByTag(int tag) const {
    if (tag == INVALID_TAG) return nullptr;
    for (Node* child : _children) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    // Otherwise an empty name would match the first child that has no name.
    if (name.empty()) return nullptr;
    for (Node* child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

void Node::removeFromParent(bool cleanup) {
    // If the parent held the last reference, this node no longer exists when the call returns.
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->_parent != this) return;
    RefPtr<Node> keep(child);
    // Exit and cleanup run while the child still has its parent, so hooks can reach it. The
    // reference above keeps the child alive if a hook removes it.
    if (child->_running) child->onExit();
    // Without cleanup the actions and schedules stay registered, so the child can be added again
    // with them in place.
    if (cleanup) child->cleanup();
    // The exit hooks may already have moved the child elsewhere.
    if (child->_parent == this) detachChild(child);
}

// An unknown tag gives null, which removeChild ignores.
void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeChildByName(const std::string& name, bool cleanup) { removeChild(getChildByName(name), cleanup); }

void Node::removeAllChildren(bool cleanup) {
    // Children added by exit hooks during the loop are not in this copy and stay; those that moved
    // away are skipped by removeChild's parent check.
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) removeChild(child, cleanup);
    releaseAll(children);
}

void Node::setLocalZOrder(int localZOrder) {
    // Setting the same value keeps the place among equals, whereas a real change counts as a new
    // arrival and puts the node above siblings of its new z.
    if (localZOrder == _localZOrder) return;
    _localZOrder = localZOrder;
    if (!_parent) return;
    auto& siblings = _parent->_children;
    // The parent's reference carries over from the old slot to the new one, so there is no retain
    // or release.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    _parent->insertChild(this);
}

// Returns a copy in which each child has one extra reference. The caller must pass that same copy
// to releaseAll, or the children leak.
std::vector<Node*> Node::retainedChildren() const {
    for (Node* child : _children) child->retain();
    return _children;
}

void Node::releaseAll(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) node->release();
}

// --- Life cycle ---

void Node::onEnter() {
    // Set before the walk, so a child added by a hook is entered by addChild.
    _running = true;
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        // A child that a hook removed is skipped, and one removed and added again is already
        // running.
        if (child->_parent == this && !child->_running) child->onEnter();
    }
    releaseAll(children);
}

void Node::onEntryTransitionFinished() {
    // Set first, so that addChild informs children added from here on, which the copy below does
    // not hold.
    _entryTransitionFinished = true;
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->_parent == this) child->onEntryTransitionFinished();
    }
    releaseAll(children);
}

void Node::onExit() {
    // Cleared first, so a child added by an exit hook is not entered under a node that is leaving.
    _running = false;
    _entryTransitionFinished = false;
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->_parent == this && child->_running) child->onExit();
    }
    releaseAll(children);
}

// Stops actions and callbacks in the whole subtree, running or not; components and parent links
// stay.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    std::vector<Node*> children = retainedChildren();
    for (Node* child : children) child->cleanup();
    releaseAll(children);
}

// --- Geometry ---

void Node::setPosition(const Vec2& position) {
    _position = position;
    // The matrix is rebuilt when next read, so several setters in a row cost one rebuild.
    _transformDirty = true;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    _transformDirty = true;
}

// Measured in the node's own unscaled units: anchor (0.5, 0.5) of a 100x40 node is (50, 20).
Vec2 Node::getAnchorPointInPoints() const {
    return {_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height};
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    _transformDirty = true;
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
    _transformDirty = true;
}

void Node::setRotation(float degrees) {
    _rotationDegrees = degrees;
    _transformDirty = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    _ignoreAnchorPointForPosition = ignore;
    _transformDirty = true;
}

// Rebuilds the cached matrix if a setter marked it dirty. The reference points into the node, so
// its value changes with a later rebuild.
const AffineTransform& Node::getNodeToParentTransform() const {
    if (_transformDirty) {
        constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
        double radians = _rotationDegrees * kRadiansPerDegree;
        float cosine = _rotationDegrees == 0.0f ? 1.0f : static_cast<float>(std::cos(radians));
        float sine = _rotationDegrees == 0.0f ? 0.0f : static_cast<float>(std::sin(radians));
        // Clockwise rotation: x' = x cos + y sin, y' = -x sin + y cos.
        AffineTransform t{cosine * _scaleX, -sine * _scaleX, sine * _scaleY, cosine * _scaleY, _position.x,
                          _position.y};
        // Shifts the matrix so that the anchor lands on the position. For a 100x40 node at (300,
        // 200) with scale 2 and a centred anchor, the translation becomes (200, 160), and the
        // anchor point (50, 20) maps back to (300, 200).
        if (!_ignoreAnchorPointForPosition) {
            Vec2 anchor = getAnchorPointInPoints();
            t.tx -= t.a * anchor.x + t.c * anchor.y;
            t.ty -= t.b * anchor.x + t.d * anchor.y;
        }
        _transform = t;
        _transformDirty = false;
    }
    return _transform;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* ancestor = _parent; ancestor; ancestor = ancestor->_parent) {
        // The ancestor goes on the left, so a point passes through this node's matrix first and
        // the root's last. Nothing is cached for the product.
        t = ancestor->getNodeToParentTransform() * t;
    }
    return t;
}

bool Node::isWorldTransformInvertible() const {
    // Judged per node, not on the product: rounding must not turn a collapsed ancestor into a
    // barely invertible world transform.
    for (const Node* node = this; node; node = node->_parent) {
        // Scale alone can flatten a node; rotation and translation can be undone.
        if (node->_scaleX == 0.0f || node->_scaleY == 0.0f) return false;
    }
    return true;
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    AffineTransform inverse;
    // NaN compares false with every number, so a bounds test written with >= or <= misses for a
    // node squashed to nothing.
    if (!isWorldTransformInvertible() || !getNodeToWorldTransform().invert(inverse)) return {kNaN, kNaN};
    return inverse.apply(worldPoint);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    ENGINE_ASSERT(touch != nullptr, "Touch must not be null");
    if (!touch) return convertToNodeSpace(Vec2(std::numeric_limits<float>::quiet_NaN(), 0.0f));
    return convertToNodeSpace(touch->getLocation());
}

// The box is in the parent's coordinates, not in world or node space.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, _contentSize.width, _contentSize.height));
}

// --- Look ---

void Node::setVisible(bool visible) { _visible = visible; }

void Node::setOpacity(std::uint8_t opacity) { _opacity = opacity; }

// Multiplies up the tree until the first ancestor that does not cascade, even if some above it do.
// Opacity 200 under a cascading parent at 128 gives 100.39, shown as 100; rounding once at the end
// avoids adding up errors.
std::uint8_t Node::getDisplayedOpacity() const {
    float displayed = _opacity;
    for (const Node* ancestor = _parent; ancestor && ancestor->_cascadeOpacityEnabled; ancestor = ancestor->_parent) {
        displayed *= ancestor->_opacity / 255.0f;
    }
    return static_cast<std::uint8_t>(std::lround(displayed));
}

// --- Drawing ---

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags) {
    // Hides the whole subtree, since the children are reached through this call.
    if (!_visible) return;
    visitChildrenAndDraw(renderer, parentTransform * getNodeToParentTransform(), parentFlags);
}

// Starts from the identity, so transforms of the node's ancestors have no part in the result.
void Node::visit() { visit(SceneManager::getInstance()->getRenderer(), AffineTransform::IDENTITY, FLAG_NONE); }

void Node::visitChildrenAndDraw(Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t flags) {
    std::size_t i = 0;
    // Relies on the z order of _children: with -2, -1, 0, 3 the first two are visited, then the
    // node draws, then the others follow on top.
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) {
        _children[i]->visit(renderer, worldTransform, flags);
    }
    // Children are visited even when nothing can be drawn, so visit overrides below still run and
    // must accept a null renderer.
    if (renderer && renderer->isDrawingActive()) draw(renderer, worldTransform, flags);
    for (; i < _children.size(); ++i) _children[i]->visit(renderer, worldTransform, flags);
}

void Node::draw(Renderer*, const AffineTransform&, std::uint32_t) {}

void Node::setProgram(ShaderProgram* program) {
    // Replaces the whole program state, so values set on the old one do not carry over; null
    // leaves the node without a state.
    _programState.reset(program ? ProgramState::create(program) : nullptr);
}

ShaderProgram* Node::getProgram() const { return _programState ? _programState->getProgram() : nullptr; }

void Node::setProgramState(ProgramState* state) { _programState.reset(state); }

// --- Actions ---

Action* Node::runAction(Action* action) {
    ENGINE_ASSERT(action != nullptr, "Action must not be null");
    if (!action) return nullptr;
    getActionManager()->addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    if (_actionCount > 0) getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (_actionCount > 0) getActionManager()->removeActionFromTarget(action, this);
}

void Node::stopActionByTag(int tag) {
    if (_actionCount > 0) getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return _actionCount > 0 ? getActionManager()->getActionByTag(tag, this) : nullptr;
}

std::size_t Node::getNumberOfRunningActions() const { return _actionCount; }

// --- Schedules ---

void Node::schedule(std::function<void(float)> callback, const std::string& key, float intervalSeconds) {
    getScheduler()->schedule(std::move(callback), this, key, intervalSeconds);
}

void Node::unschedule(const std::string& key) {
    if (_scheduleCount > 0) getScheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    if (_scheduleCount > 0) getScheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return _scheduleCount > 0 && getScheduler()->isScheduled(key, this);
}

// --- Components ---

bool Node::addComponent(Component* component) {
    ENGINE_ASSERT(component != nullptr, "Component must not be null");
    if (!component) return false;
    ENGINE_ASSERT(component->getOwner() == nullptr, "Component already has an owner");
    if (component->getOwner()) return false;
    component->retain();
    _components.push_back(component);
    component->setOwner(this);
    return true;
}

// Among components of equal name the one added first is returned.
Component* Node::getComponent(const std::string& name) const {
    for (Component* component : _components) {
        if (component->getName() == name) return component;
    }
    return nullptr;
}

bool Node::removeComponent(const std::string& name) { return removeComponent(getComponent(name)); }

bool Node::removeComponent(Component* component) {
    auto at = std::find(_components.begin(), _components.end(), component);
    if (!component || at == _components.end()) return false;
    _components.erase(at);
    // Done before the release, which may destroy the component. A component held elsewhere is then
    // free to join another node.
    component->setOwner(nullptr);
    component->release();
    return true;
}

void Node::removeAllComponents() {
    std::vector<Component*> components;
    // The list is emptied first, so code that runs during a release finds no half-removed
    // components. The two loops clear the owners before the first release.
    components.swap(_components);
    for (Component* component : components) component->setOwner(nullptr);
    for (Component* component : components) component->release();
}

// --- Services ---

EventDispatcher* Node::getEventDispatcher() const { return SceneManager::getInstance()->getEventDispatcher(); }

Scheduler* Node::getScheduler() const { return SceneManager::getInstance()->getScheduler(); }

ActionManager* Node::getActionManager() const { return SceneManager::getInstance()->getActionManager(); }

}  // namespace engine
