#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class Action;
class ActionManager;
class Component;
class EventDispatcher;
class ProgramState;
class Renderer;
class Scheduler;
class ShaderProgram;
class Touch;

// An element of the scene graph: a position in its parent's space, a transform, children kept
// in drawing order, and the actions, schedules, listeners and components that live with it.
//
// Children are ordered by local z (ascending), ties by arrival: the later child is drawn above.
// A child's position is in its parent's local space, whose origin is the lower-left corner of the
// parent's content box. The local transform is: translate to the position, rotate (degrees,
// clockwise), scale, then offset by -anchor x content size.
//
// A node runs from `onEnter` to `onExit`. While it does not run, its actions, schedules and
// scene-graph listeners wait; they carry on when it enters again.
class Node : public Ref {
public:
    // The tag of a node that was never given one; it never matches a look-up.
    static constexpr int INVALID_TAG = -1;
    // Bits of the flags handed down through `visit`. Bits from 16 up are free for drawing code.
    static constexpr std::uint32_t FLAG_NONE = 0;

    // A plain node: anchor (0, 0), content size (0, 0), or null when `init` fails.
    static Node* create();

    Node();
    ~Node() override;

    // Set-up step of two-phase creation; overrides call the base first. Returns true here.
    virtual bool init();

    // --- Tree ---

    // Adds a child with the given z and tag. The child is retained. When this node is running the
    // child enters at once, and it also gets `onEntryTransitionFinished` when this node has had
    // its own. A null child, one that already has a parent, or an ancestor of this node asserts
    // and is ignored.
    virtual void addChild(Node* child, int localZOrder, int tag);
    // Adds a child keeping its own z, tag and name.
    void addChild(Node* child);
    // Adds a child at that z, keeping its tag and name.
    void addChild(Node* child, int localZOrder);
    // Adds a child at that z and gives it that name.
    void addChild(Node* child, int localZOrder, const std::string& name);

    // The node this one is a child of; null outside the tree.
    Node* getParent() const { return _parent; }
    // The children in drawing order (z, then arrival).
    const std::vector<Node*>& getChildren() const { return _children; }
    // How many direct children there are.
    std::size_t getChildrenCount() const { return _children.size(); }
    // The first direct child with that tag or name in child order; null when none (and always
    // for INVALID_TAG or an empty name).
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;

    // Removes this node from its parent; with clean-up (the default) its actions and schedules,
    // and those of all its descendants, stop. Without clean-up they wait until it is added again.
    void removeFromParent(bool cleanup = true);
    // Removes a direct child; a null pointer or a node that is not a child does nothing.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    // Removes every child, cleaning up by default.
    virtual void removeAllChildren(bool cleanup = true);

    // A new z also renews the arrival order among equals: the child goes above them. The default is 0.
    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return _localZOrder; }
    // The default tag is INVALID_TAG.
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    // The default name is empty.
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }

    // --- Life cycle (overrides call the base first) ---

    // The node starts running; its children enter with it.
    virtual void onEnter();
    // The scene's entry transition is over (at once when there is none); passed on to the children.
    virtual void onEntryTransitionFinished();
    // The node stops running; its children leave with it.
    virtual void onExit();
    // Stops the actions and schedules of this node and all its descendants.
    virtual void cleanup();
    // True from onEnter to onExit.
    bool isRunning() const { return _running; }

    // --- Geometry ---

    // Position of the anchor in the parent's space. The default is (0, 0).
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }

    // Anchor as a fraction of the content size. The default is (0, 0).
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    // The anchor in points: anchor x content size.
    Vec2 getAnchorPointInPoints() const;
    // Unscaled size of the node's own box. The default is (0, 0); scale never changes it.
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    // Uniform or per-axis scale; values may be negative (mirrored) or 0 (collapsed). The default is 1.
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, _scaleY); }
    void setScaleY(float scaleY) { setScale(_scaleX, scaleY); }
    // The x scale (equal to y under a uniform scale).
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Rotation in degrees, clockwise. The default is 0.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotationDegrees; }

    // When on, the anchor is left out of the transform: the position is the lower-left corner
    // and rotation and scale turn about it. Off by default; layers and scenes switch it on.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    // From this node's space into its parent's.
    const AffineTransform& getNodeToParentTransform() const;
    // From this node's space into world space (the space of the scene at the root).
    AffineTransform getNodeToWorldTransform() const;
    // False when this node or an ancestor has a scale of 0: nothing can be hit through it.
    bool isWorldTransformInvertible() const;

    // Node point to world point, through every ancestor.
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // World point to node point. Through a singular transform the result is (NaN, NaN), so every
    // containment test on it fails (a collapsed button cannot be hit).
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    // The touch's location in this node's space, like `convertToNodeSpace`.
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content box (0, 0, content size) transformed into the parent's space, as an axis-aligned box.
    Rect getBoundingBox() const;

    // --- Look ---

    // An invisible node draws nothing, and neither do its children; it still runs. The default is visible.
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }

    // Opacity of the node's own picture, 0 to 255. The default is 255.
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return _opacity; }
    // Own opacity x the displayed opacity of the parent when the parent cascades; drawing code uses this.
    std::uint8_t getDisplayedOpacity() const;
    // Whether children take this node's displayed opacity into theirs. Off by default.
    virtual void setCascadeOpacityEnabled(bool enabled) { _cascadeOpacityEnabled = enabled; }
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }

    // Tint multiplied into the node's own picture; it does not cascade. The default is white.
    virtual void setColor(const Rgb& color) { _color = color; }
    const Rgb& getColor() const { return _color; }

    // --- Drawing ---

    // Draws this subtree: children with z < 0, then the node's own `draw`, then the other
    // children, each under `parentTransform` x its local transform. An invisible node skips its
    // whole subtree. `draw` is called only while the renderer's drawing is on.
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform, std::uint32_t parentFlags);
    // Draws the node on demand (between a render texture's begin and end) through the scene
    // manager's renderer, with its own local transform under an identity parent.
    void visit();
    // The node's own picture under its world transform; nothing for a plain node.
    virtual void draw(Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t flags);

    // Draws the node's own picture through `program`, with a new program state: uniform values
    // set on the earlier state are lost. Null goes back to the engine's own program.
    void setProgram(ShaderProgram* program);
    // The program of the node's state; null while it draws with the engine's own (the default).
    ShaderProgram* getProgram() const;
    // The program and uniform values the node's picture is drawn with; retained. Null by default.
    void setProgramState(ProgramState* state);
    ProgramState* getProgramState() const { return _programState.get(); }

    // --- Actions ---

    // Starts the action on this node and returns it. It first updates at the next action update
    // (never inside this call) and waits while the node does not run. Null asserts and returns null.
    Action* runAction(Action* action);
    // Stops every action of this node; safe from inside one of its own steps.
    void stopAllActions();
    // Stops that action; nothing happens when it is not running on this node.
    void stopAction(Action* action);
    // Stops this node's first running action with that tag; nothing happens when there is none.
    void stopActionByTag(int tag);
    // A running action of this node with that tag, or null.
    Action* getActionByTag(int tag) const;
    // Actions started on this node that have not ended or been stopped, waiting ones included.
    std::size_t getNumberOfRunningActions() const;

    // --- Schedules ---

    // Calls `callback(secondsSinceLastCall)` every `intervalSeconds` (0: every frame) while the
    // node runs; the first call comes one interval after it starts running. Scheduling a key again
    // keeps its one entry and only changes the interval.
    void schedule(std::function<void(float)> callback, const std::string& key, float intervalSeconds = 0.0f);
    // Safe from inside the callback itself; an unknown key does nothing.
    void unschedule(const std::string& key);
    // Removes every schedule of this node.
    void unscheduleAllCallbacks();
    // True while a schedule with that key is kept for this node.
    bool isScheduled(const std::string& key) const;

    // --- Components ---

    // Attaches and retains the component and makes this node its owner. Null, or a component that
    // already has an owner, asserts and returns false.
    bool addComponent(Component* component);
    // The first attached component with that name, or null; callers cast.
    Component* getComponent(const std::string& name) const;
    // Detaches (owner set to null first) and releases; false when nothing matched.
    bool removeComponent(const std::string& name);
    bool removeComponent(Component* component);
    // Detaches and releases every component, as above.
    void removeAllComponents();
    // The attached components in the order they were added.
    const std::vector<Component*>& getComponents() const { return _components; }

    // --- Services of the scene manager ---

    // The scene manager's dispatcher, scheduler and action manager, which every node shares.

    EventDispatcher* getEventDispatcher() const;
    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;

    // Counts every change of a child list or z order anywhere in the graph; listeners' service
    // order is recomputed when it moves.
    static std::uint64_t getGraphRevision() { return s_graphRevision; }

protected:
    // Visits the children with z < 0, then draws the node (when drawing is on), then visits the
    // rest. Subclasses that wrap drawing (clipping, scissoring) call it between their set-up and
    // tear-down.
    void visitChildrenAndDraw(Renderer* renderer, const AffineTransform& worldTransform, std::uint32_t flags);
    // True for nodes whose `visit` draws their own picture before every child, whatever the
    // child's z (widgets): touches follow the drawing order, so such a node is served after all
    // its children. False here.
    virtual bool drawsOwnPictureBeforeChildren() const { return false; }

private:
    friend class ActionManager;
    friend class Scheduler;
    friend class EventDispatcher;

    bool canAdopt(const Node* child) const;
    void insertChild(Node* child);
    void detachChild(Node* child);
    std::vector<Node*> retainedChildren() const;
    static void releaseAll(const std::vector<Node*>& nodes);

    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<Component*> _components;
    std::uint64_t _arrival = 0;
    int _localZOrder = 0;
    int _tag = INVALID_TAG;
    std::string _name;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotationDegrees = 0.0f;
    bool _ignoreAnchorPointForPosition = false;
    mutable AffineTransform _transform;
    mutable bool _transformDirty = true;

    bool _visible = true;
    std::uint8_t _opacity = 255;
    bool _cascadeOpacityEnabled = false;
    Rgb _color = Rgb::WHITE;
    RefPtr<ProgramState> _programState;

    bool _running = false;
    bool _entryTransitionFinished = false;

    // Book-keeping kept by the managers so that clean-up skips nodes that have nothing to stop.
    std::size_t _actionCount = 0;
    std::size_t _scheduleCount = 0;
    std::size_t _sceneGraphListenerCount = 0;

    static std::uint64_t s_graphRevision;
    static std::uint64_t s_nextArrival;
};

}  // namespace engine
