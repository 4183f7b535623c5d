/*
 * Keeps a tree of nodes, takes them on and off the stage, and draws them in z-order. A parent
 * holds handles to its children while each child points back with a raw pointer, so both links
 * must change together. Attaching a node to a parent on stage enters its whole subtree; removing
 * it runs exit(), which also ends its actions, timers and subscriptions. Drawing starts at
 * visit(), which passes transform and opacity down the tree.
 */
#include "scene/Node.h"

#include "actions/Actions.h"
#include "base/Fault.h"
#include "base/MainThread.h"
#include "render/DrawList.h"
#include "scene/FramePool.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int OPAQUE = 255;

int liveNodes = 0;

class EveryFrame final : public ActionStep {
public:
    explicit EveryFrame(std::function<void(float)> function) : function_(std::move(function)) {}

    std::optional<double> advance(const Target&, double seconds) override
    {
        function_(static_cast<float>(seconds));
        return std::nullopt;
    }

private:
    std::function<void(float)> function_;
};

Routine startIn(std::vector<Routine>& routines, Node& owner, Action action)
{
    // Finished routines are dropped only here, so the list does not grow with each start.
    std::erase_if(routines, [](const Routine& routine) { return !routine.isRunning(); });
    return routines.emplace_back(Routine::start(owner, std::move(action)));
}

void stopAll(std::vector<Routine>& routines)
{
    // Callers may hold copies, as startIn() returns one, so each routine is stopped and not merely
    // dropped.
    for (Routine& routine : routines)
        routine.stop();
    routines.clear();
}

template <class Predicate>
Node* firstOf(const std::vector<Handle<>>& nodes, Predicate matches)
{
    const auto found = std::find_if(nodes.begin(), nodes.end(), matches);
    return found == nodes.end() ? nullptr : found->get();
}

} // namespace

void detail::adoptNewNode(Node* node)
{
    // Keeps a new node alive until the next drain(), by which time a parent may hold it.
    FramePool::instance().keep(Handle<>(node));
}

Node::Node()
{
    ++liveNodes;
}

Node::~Node()
{
    releaseBindings();
    // A child held elsewhere outlives this node, and would be left with a dangling parent.
    for (const auto& child : children_)
        child->parent_ = nullptr;
    --liveNodes;
}

int Node::liveCount()
{
    return liveNodes;
}

void Node::attach(Node& child)
{
    // Leaves the old parent first; the pool's handle keeps the child alive between the two.
    child.removeFromParent();
    child.parent_ = this;
    insertInOrder(child.shared_from_this());
    if (isOnStage_)
        child.enter();
}

void Node::insertInOrder(Handle<> child)
{
    // Finds the place after equals, so siblings of one z-order stay in the order added: a 5 put
    // into 0, 5, 7 lands before the 7.
    const auto place =
        std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                         [](int zOrder, const auto& other) { return zOrder < other->zOrder_; });
    children_.insert(place, std::move(child));
}

void Node::removeFromParent()
{
    // Adding a child removes it from its parent first, so this checks both.
    expectMainThread("the node tree");
    if (!parent_)
        return;
    const Handle<> self = shared_from_this();
    FramePool::instance().keep(self);
    // Runs while the parent is still linked, so onExit() can reach it.
    exit();
    if (parent_) // unless an exit step has already removed it
        std::erase(std::exchange(parent_, nullptr)->children_, self);
}

void Node::removeAllChildren()
{
    // Walks a copy, as exit steps may change the list; the check skips children that have already
    // left.
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this)
            child->removeFromParent();
    }
}

void Node::enter()
{
    if (isOnStage_)
        return;
    // Set before the children enter, so that one attached meanwhile enters through attach(). If
    // the loop reaches it again, the early return makes that harmless.
    isOnStage_ = true;
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this && isOnStage_)
            child->enter();
    }
    // Comes after the children, so onEnter() finds them on stage, unless one of their steps took
    // this node off again.
    if (isOnStage_)
        onEnter();
}

void Node::exit()
{
    if (!isOnStage_ || isLeaving_)
        return;
    // Lets onExit() remove this very node: the nested exit() returns at once, and the outer
    // removeFromParent() then finds no parent.
    isLeaving_ = true;
    onExit();
    isOnStage_ = false;
    // Follows onExit(), so that whatever it started or observed is ended too.
    releaseBindings();
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this)
            child->exit();
    }
    isLeaving_ = false;
}

void Node::releaseBindings()
{
    stopAll(actions_);
    stopAll(timers_);
    subscriptions_.clear();
    lifetime_.reset();
}

bool Node::contains(const Node& other) const
{
    // Climbs from the other node towards the root; a node contains itself.
    return &other == this || (other.parent_ && contains(*other.parent_));
}

Node* Node::findChild(std::string_view name) const
{
    return firstOf(children_, [name](const auto& child) { return child->name_ == name; });
}

Node* Node::findChildByTag(int tag) const
{
    return firstOf(children_, [tag](const auto& child) { return child->tag_ == tag; });
}

Node* Node::findDescendant(std::string_view name) const
{
    // Tries every direct child before any subtree, then searches the subtrees one by one in
    // z-order.
    Node* found = findChild(name);
    for (auto child = children_.begin(); !found && child != children_.end(); ++child)
        found = (*child)->findDescendant(name);
    return found;
}

void Node::addStandIn(Node& standIn, std::string_view name)
{
    reportFault("\"" + name_ + "\" has no child \"" + std::string(name) + "\" of the kind expected");
    // Inside a hidden holder, so that it stays unseen whatever the caller does with it.
    add<Node>().setVisible(false).addChild(&standIn);
}

bool Node::isShown() const
{
    return isVisible_ && (!parent_ || parent_->isShown());
}

Node& Node::setName(std::string name)
{
    name_ = std::move(name);
    return *this;
}

Node& Node::setTag(int tag)
{
    tag_ = tag;
    return *this;
}

Node& Node::setZOrder(int zOrder)
{
    if (std::exchange(zOrder_, zOrder) != zOrder && parent_) {
        // The list must stay sorted for insertInOrder(), so the node is taken out and put back,
        // behind siblings of its new z-order. This handle keeps it alive meanwhile.
        Handle<> self = shared_from_this();
        std::erase(parent_->children_, self);
        parent_->insertInOrder(std::move(self));
    }
    return *this;
}

Node& Node::setPosition(Vec2 position)
{
    position_ = position;
    return *this;
}

Node& Node::setAnchor(Vec2 anchor)
{
    anchor_ = anchor;
    return *this;
}

Node& Node::setSize(Size size)
{
    if (std::exchange(size_, size) != size)
        onSizeChanged();
    return *this;
}

Node& Node::setScale(Vec2 scale)
{
    scale_ = scale;
    return *this;
}

Node& Node::scaleToSize(Size target)
{
    const Size own = size();
    // A size of 50 by 20 and a target of 100 by 30 give a scale of 2 by 1.5. An empty size would
    // divide by zero, so the scale is left alone.
    return own.isEmpty() ? *this : setScale({target.width / own.width, target.height / own.height});
}

Node& Node::setRotation(float degrees)
{
    rotation_ = degrees;
    return *this;
}

Node& Node::setOpacity(int opacity)
{
    opacity_ = std::clamp(opacity, 0, OPAQUE);
    return *this;
}

Node& Node::setCascadesOpacity(bool cascades)
{
    cascadesOpacity_ = cascades;
    return *this;
}

Node& Node::setColor(Color color)
{
    color_ = color;
    return *this;
}

Node& Node::setVisible(bool visible)
{
    isVisible_ = visible;
    return *this;
}

Node& Node::setClipsChildren(bool clips)
{
    clipsChildren_ = clips;
    return *this;
}

Affine Node::toParentTransform() const
{
    Affine transform = Affine::scaling(scale_);
    if (rotation_ != 0)
        transform = Affine::rotation(rotation_) * transform;
    const Size own = size();
    // The transform has no translation yet, so this is the anchor's offset, scaled and turned. For
    // a size of 100 by 40, a centred anchor, scale 2 and position (300, 200), the corner is (200,
    // 160).
    const Vec2 corner = position_ - transform.apply({anchor_.x * own.width, anchor_.y * own.height});
    transform.tx = corner.x;
    transform.ty = corner.y;
    return transform;
}

Affine Node::toWorldTransform() const
{
    if (!parent_)
        return toParentTransform();
    // Must match the product that visit() builds on its way down, or touches would miss what is
    // drawn.
    return parent_->toWorldTransform() * Affine::translation(parent_->childShift_) * toParentTransform();
}

Vec2 Node::toLocal(Vec2 world) const
{
    // A zero scale here or in an ancestor leaves no inverse; the result is then the origin, while
    // coversWorldPoint() gives false.
    const auto fromWorld = toWorldTransform().inverse();
    return fromWorld ? fromWorld->apply(world) : Vec2{};
}

bool Node::coversWorldPoint(Vec2 world) const
{
    const auto fromWorld = toWorldTransform().inverse();
    return fromWorld && Rect::of(size()).contains(fromWorld->apply(world));
}

Routine Node::runAction(Action action)
{
    return startIn(actions_, *this, std::move(action));
}

void Node::stopAllActions()
{
    stopAll(actions_);
}

bool Node::isRunningActions() const
{
    // Finished routines may still be in the list, so its being non-empty proves nothing.
    return std::any_of(actions_.begin(), actions_.end(), std::mem_fn(&Routine::isRunning));
}

Routine Node::after(float seconds, std::function<void()> function)
{
    // Kept apart from actions_, so stopAllActions() leaves timers running.
    return startIn(timers_, *this, act::sequence(act::delay(seconds), act::call(std::move(function))));
}

Routine Node::every(float seconds, std::function<void()> function)
{
    return startIn(timers_, *this,
                   act::repeatForever(act::sequence(act::delay(seconds), act::call(std::move(function)))));
}

Routine Node::everyFrame(std::function<void(float)> function)
{
    return startIn(timers_, *this, std::make_unique<EveryFrame>(std::move(function)));
}

void Node::observe(std::string_view notification, Observer observer)
{
    // A node has one observer for each name; a new one replaces the old.
    stopObserving(notification);
    subscriptions_.push_back(std::make_unique<Subscription>(notification, std::move(observer)));
}

void Node::stopObserving(std::string_view notification)
{
    std::erase_if(subscriptions_, [notification](const auto& held) { return held->name() == notification; });
}

void Node::setTouchListener(TouchListener listener)
{
    touchListener_ = std::make_shared<TouchListener>(std::move(listener));
}

void Node::removeTouchListener()
{
    touchListener_.reset();
}

std::weak_ptr<void> Node::lifetime()
{
    // Made on demand and reset by releaseBindings(), so weak pointers to it expire when the node
    // leaves the stage or dies.
    if (!lifetime_)
        lifetime_ = std::make_shared<bool>();
    return lifetime_;
}

void Node::visit(DrawList& list, const DrawState& inherited)
{
    if (!isVisible_ || scale_.x == 0 || scale_.y == 0)
        return;
    // An inherited opacity of 0.5 and an own one of 51 give 0.1.
    const DrawState state{inherited.toWorld * toParentTransform(),
                          inherited.opacity * static_cast<float>(opacity_) / OPAQUE};
    const DrawState forChildren{state.toWorld * Affine::translation(childShift_),
                                cascadesOpacity_ ? state.opacity : inherited.opacity};
    // The node's own opacity is then zero too, being a share of the inherited one, so nothing
    // would show.
    if (forChildren.opacity <= 0)
        return;
    if (!clipsChildren_) {
        drawWithChildren(list, state, forChildren);
    } else if (const Rect box = state.toWorld.bounds(Rect::of(size())); list.isVisible(box)) {
        // The clip is the upright box about the node, so a rotated node clips to more than its own
        // outline.
        list.pushClip(box);
        drawWithChildren(list, state, forChildren);
        list.pop();
    }
}

void Node::drawWithChildren(DrawList& list, const DrawState& state, const DrawState& forChildren)
{
    // Walks the list itself, not a copy, so drawing must not add, remove or reorder children.
    // Those with a negative z-order go behind the node.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child)
        (*child)->visit(list, forChildren);
    // Can be zero here when opacity does not cascade; the children are still drawn.
    if (state.opacity > 0)
        draw(list, state);
    for (; child != children_.end(); ++child)
        (*child)->visit(list, forChildren);
}

Color Node::tint(const DrawState& state) const
{
    return color_.faded(state.opacity);
}

} // namespace engine
