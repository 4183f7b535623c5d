#pragma once

#include "actions/Routine.h"
#include "base/Color.h"
#include "base/Geometry.h"
#include "base/Notifications.h"
#include "scene/Touch.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DrawList;
class Node;

/// Keeps a node alive. Its parent holds one, so most code gets by with plain pointers.
template <class T = Node>
using Handle = std::shared_ptr<T>;

namespace detail {
void adoptNewNode(Node* node);
}

/// A new node. It lives to the end of the frame, and longer if it is added to a parent.
template <class T, class... Args>
T* make(Args&&... args)
{
    T* node = new T(std::forward<Args>(args)...);
    detail::adoptNewNode(node);
    return node;
}

/// A new node after its init function has run; null when that fails.
template <class T, class Init, class... Args>
T* build(Init init, Args&&... args)
{
    T* node = make<T>();
    return (node->*init)(std::forward<Args>(args)...) ? node : nullptr;
}

template <class T>
Handle<T> handleOf(T& node)
{
    return std::static_pointer_cast<T>(node.shared_from_this());
}

/// What a node inherits from its ancestors when it is drawn.
struct DrawState {
    Affine toWorld;
    /// From 0 to 1.
    float opacity = 1;
};

/// A thing in the scene tree. Its own space runs from (0, 0), its lower-left corner, to its size;
/// its anchor, a fraction of that size, lies at its position in the parent's space.
///
/// Its actions, timers, observers and guarded callbacks all end when it leaves the stage or dies.
/// The tree belongs to the main thread; adding and removing children checks so in builds with assertions.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// How many nodes there are, for leak checks.
    static int liveCount();

    // The tree

    /// Adds `child` at its own z-order and returns it. Null, as from a failed create, is passed over.
    template <class T>
    T* addChild(T* child)
    {
        if (child)
            attach(*child);
        return child;
    }
    template <class T>
    T* addChild(T* child, int zOrder)
    {
        if (child)
            child->setZOrder(zOrder);
        return addChild(child);
    }
    /// Makes a child from its constructor's arguments.
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        return *addChild(make<T>(std::forward<Args>(args)...));
    }
    /// The node lives on to the end of the frame, so a handler may remove its own panel.
    void removeFromParent();
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// In drawing order. Copy the list to add or remove children while walking it.
    const std::vector<Handle<>>& children() const { return children_; }
    /// Whether `other` is this node or lies below it.
    bool contains(const Node& other) const;
    bool isOnStage() const { return isOnStage_; }

    /// The first direct child of that name or tag, or null.
    Node* findChild(std::string_view name) const;
    Node* findChildByTag(int tag) const;
    /// Whether a direct child is of kind T.
    template <class T>
    bool hasChildOfKind() const
    {
        for (const Handle<>& each : children_) {
            if (dynamic_cast<const T*>(each.get()))
                return true;
        }
        return false;
    }
    /// The first node of that name anywhere below, or null.
    Node* findDescendant(std::string_view name) const;

    /// A direct child that the layout must have. If it is missing or of another kind, that is
    /// reported as a fault and a blank hidden node takes its place.
    template <class T = Node>
    T& child(std::string_view name)
    {
        return expect<T>(findChild(name), name);
    }
    /// Like `child`, at any depth.
    template <class T = Node>
    T& descendant(std::string_view name)
    {
        return expect<T>(findDescendant(name), name);
    }

    // Properties

    const std::string& name() const { return name_; }
    int tag() const { return tag_; }
    int zOrder() const { return zOrder_; }
    Vec2 position() const { return position_; }
    Vec2 anchor() const { return anchor_; }
    virtual Size size() const { return size_; }
    Vec2 scale() const { return scale_; }
    float rotation() const { return rotation_; }
    int opacity() const { return opacity_; }
    Color color() const { return color_; }
    bool isVisible() const { return isVisible_; }
    /// Visible, and so is every ancestor.
    bool isShown() const;
    bool clipsChildren() const { return clipsChildren_; }

    Node& setName(std::string name);
    Node& setTag(int tag);
    /// Higher is drawn later; among equals the newest is on top; below 0 is behind the parent.
    Node& setZOrder(int zOrder);
    Node& setPosition(Vec2 position);
    Node& setX(float x) { return setPosition({x, position_.y}); }
    Node& setY(float y) { return setPosition({position_.x, y}); }
    Node& setAnchor(Vec2 anchor);
    Node& setSize(Size size);
    Node& setScale(Vec2 scale);
    Node& setScale(float scale) { return setScale({scale, scale}); }
    Node& setScaleX(float x) { return setScale({x, scale_.y}); }
    Node& setScaleY(float y) { return setScale({scale_.x, y}); }
    /// Scales each axis so that the node covers `target`.
    Node& scaleToSize(Size target);
    /// In degrees, clockwise.
    Node& setRotation(float degrees);
    /// From 0 to 255. The children fade along, unless `setCascadesOpacity(false)`.
    Node& setOpacity(int opacity);
    Node& setCascadesOpacity(bool cascades);
    /// Tints what the node itself draws.
    Node& setColor(Color color);
    Node& setVisible(bool visible);
    /// Cuts drawing and touch of everything below to the node's own box.
    Node& setClipsChildren(bool clips);

    // Spaces

    Affine toParentTransform() const;
    Affine toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const;
    /// The node's box in its parent's space, and in the world.
    Rect bounds() const { return toParentTransform().bounds(Rect::of(size())); }
    Rect worldBounds() const { return toWorldTransform().bounds(Rect::of(size())); }
    /// Whether the node's own box lies under the point, however it is turned or mirrored.
    bool coversWorldPoint(Vec2 world) const;

    // Time. It passes only while the node is on the stage.

    Routine runAction(Action action);
    /// Leaves the timers running.
    void stopAllActions();
    bool isRunningActions() const;
    /// Timers: once, at an interval, and in every frame with that frame's seconds.
    Routine after(float seconds, std::function<void()> function);
    Routine every(float seconds, std::function<void()> function);
    Routine everyFrame(std::function<void(float seconds)> function);

    // Events

    /// Observing the same name again replaces the earlier observer.
    void observe(std::string_view notification, Observer observer);
    void stopObserving(std::string_view notification);

    void setTouchListener(TouchListener listener);
    void removeTouchListener();
    std::shared_ptr<const TouchListener> touchListener() const { return touchListener_; }

    /// Expires when the node leaves the stage or dies.
    std::weak_ptr<void> lifetime();
    /// `callback`, made to do nothing once the node has gone: for answers and receivers.
    template <class Callback>
    auto guarded(Callback callback)
    {
        return [alive = lifetime(), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    /// Records the node and everything below it. `inherited` is the parent's state.
    void visit(DrawList& list, const DrawState& inherited);

protected:
    /// The node has come on the stage, and so have its children.
    virtual void onEnter() {}
    /// The node is about to leave the stage; its children are still on it.
    virtual void onExit() {}
    virtual void onSizeChanged() {}

    /// Records the node's own picture. `state` leads from its own space and includes its opacity.
    virtual void draw(DrawList&, const DrawState&) {}
    /// Records the node's picture between the children behind it and those in front.
    virtual void drawWithChildren(DrawList& list, const DrawState& state, const DrawState& forChildren);
    /// The node's colour with the opacity of `state` in its alpha.
    Color tint(const DrawState& state) const;
    /// Moves all children together and leaves their positions alone, as scrolling does.
    void setChildShift(Vec2 shift) { childShift_ = shift; }

private:
    friend class Stage;

    void attach(Node& child);
    void insertInOrder(Handle<> child);
    void enter();
    void exit();
    void releaseBindings();
    void addStandIn(Node& standIn, std::string_view name);

    template <class T>
    T& expect(Node* found, std::string_view name)
    {
        if (T* typed = dynamic_cast<T*>(found))
            return *typed;
        T* standIn = make<T>();
        addStandIn(*standIn, name);
        return *standIn;
    }

    Node* parent_ = nullptr;
    std::vector<Handle<>> children_;
    std::string name_;
    int tag_ = -1;
    int zOrder_ = 0;

    Vec2 position_;
    Vec2 childShift_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    int opacity_ = 255;
    Color color_;
    bool isVisible_ = true;
    bool cascadesOpacity_ = true;
    bool clipsChildren_ = false;
    bool isOnStage_ = false;
    bool isLeaving_ = false;

    std::vector<Routine> actions_;
    std::vector<Routine> timers_;
    std::vector<std::unique_ptr<Subscription>> subscriptions_;
    std::shared_ptr<const TouchListener> touchListener_;
    std::shared_ptr<void> lifetime_;
};

} // namespace engine
