/*
 * Computes the place of every active rectangle under a root in two stages. A tree of nodes is
 * built first; for each axis, Measure gathers wishes from the leaves up and Grant hands out
 * lengths from the root down. Place then walks the finished tree, writes the screen values into
 * the rectangles and lists them in painting order. Widths must be final before heights are
 * measured, since wrapped text and wrapped rows depend on them. Positions count upwards from the
 * lower left corner.
 */
#include "engine/ui/layout.h"

#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace hamletry {
namespace {

constexpr int X = 0, Y = 1;
constexpr float ScreenMargin = 8;
constexpr float ClipBleed = 4;  ///< How far a scrolling rectangle's children may paint into its padding.

// Rectangles that do not meet give a size of zero, never a negative one.
Rect Intersection(Rect a, Rect b) {
    const Vec2 low = glm::max(a.position, b.position);
    return {low, glm::max(glm::min(a.position + a.size, b.position + b.size) - low, 0.f)};
}

Vec2 KeptOnScreen(Vec2 center, Vec2 size, float margin) {
    const Vec2 middle = Screen::Area().Center();
    // On a screen 800 wide, a box of 200 with a margin of 8 has a leeway of 292, so its centre
    // stays between 108 and 692. A box too large for the screen is centred.
    const Vec2 leeway = glm::max(middle - size / 2.f - margin, 0.f);
    return glm::clamp(center, middle - leeway, middle + leeway);
}

}  // namespace

/// A rectangle with its sizes in the making, in canvas units.
struct Layout::Node {
    using Line = std::span<const Node>;

    UIRect* rect;
    Graphic* graphic;
    // Children are held by value, and a Line is a span into flowing, so that vector must not grow
    // once the constructor is done.
    std::vector<Node> flowing, floating;
    std::size_t flowingBefore = 0;  ///< For one that floats: its place among its siblings.
    Vec2 content{0}, size{0};

    // Builds the whole subtree recursively. An inactive child, or one without a UIRect, is left
    // out with everything below it, and a disabled graphic counts as none.
    explicit Node(UIRect& own) : rect(&own), graphic(own.Owner().Get<Graphic>()) {
        if (graphic && !graphic->IsEnabled()) graphic = nullptr;
        for (const Object* child : own.Owner().Children()) {
            UIRect* inner = child->IsActive() ? child->Get<UIRect>() : nullptr;
            if (inner && (inner->floats || inner->overlay))
                floating.emplace_back(*inner).flowingBefore = flowing.size();
            else if (inner)
                flowing.emplace_back(*inner);
        }
    }

    Vec2 Room() const { return glm::max(size - 2.f * rect->padding, 0.f); }
    bool Fills(int axis) const { return rect->size[axis] == Fill; }
    // A fitted width can be squeezed, but a fitted height only if the rectangle scrolls; with any
    // other size, too, only scrolling allows it.
    bool GivesWay(int axis) const { return rect->size[axis] == Fit ? axis == X || rect->scrolls : rect->scrolls; }
    bool Stacks(int axis) const { return rect->flow == (axis == X ? Flow::Row : Flow::Column); }
    float Limited(int axis, float length) const { return glm::clamp(length, rect->minSize[axis], rect->maxSize[axis]); }

    float Total(Line line, int axis) const {
        // Starting one gap below zero cancels the surplus gap of the loop: three children of 10
        // with a gap of 2 give -2 + 36 = 34.
        float total = line.empty() ? 0 : -rect->gap;
        for (const Node& child : line) total += child.size[axis] + rect->gap;
        return total;
    }

    static float Largest(Line line, int axis) {
        float largest = 0;
        for (const Node& child : line) largest = std::max(largest, child.size[axis]);
        return largest;
    }

    std::vector<Line> WrappedLines() const {
        std::vector<Line> lines;
        for (const Node& child : flowing) {
            // The first child of a line is taken even if it is wider than the room. The slack
            // absorbs rounding errors.
            const bool fits = !lines.empty() && Total(lines.back(), X) + rect->gap + child.size.x <= Room().x + 0.01f;
            // Lines cover neighbouring children, so lengthening the span by one takes in the next
            // child.
            if (fits)
                lines.back() = {lines.back().data(), lines.back().size() + 1};
            else
                lines.emplace_back(&child, 1);
        }
        return lines;
    }

    float ChildrenLength(int axis) const {
        if (rect->flow != Flow::Wrap) return Stacks(axis) ? Total(flowing, axis) : Largest(flowing, axis);
        // The wish is for one unbroken line. The height counts the real lines, which needs the
        // widths already granted.
        if (axis == X) return Total(flowing, X);
        float height = -rect->gap;
        for (const Line line : WrappedLines()) height += Largest(line, Y) + rect->gap;
        return std::max(height, 0.f);
    }

    /// From the leaves up: the length that each would like.
    void Measure(int axis) {
        for (auto* group : {&flowing, &floating})
            for (Node& child : *group) child.Measure(axis);
        // In the height pass, size.x is the granted width, so text is measured at the width it
        // will have.
        const float own = !graphic ? 0 : axis == X ? graphic->PreferredWidth() : graphic->PreferredHeight(size.x);
        const float fitted = std::max(ChildrenLength(axis), own) + 2 * rect->padding[axis];
        // A size of zero or more is a set length; below zero, the children or the graphic decide,
        // whichever needs more. The limits hold in both cases.
        size[axis] = Limited(axis, rect->size[axis] >= 0 ? rect->size[axis] : fitted);
    }

    /// From the root down: the length that each gets.
    void Grant(int axis) {
        // The parent has already settled this node's own size; only the children's sizes change
        // here.
        if (Stacks(axis)) {
            Share(axis);
        } else if (!(rect->scrolls && axis == rect->FlowAxis())) {
            // Across the stacking direction children are cut to the room. Along a scrolling flow
            // they keep their length, as the excess is what scrolls.
            const float room = Room()[axis];
            for (Node& child : flowing)
                child.size[axis] = std::min(room, child.Fills(axis) ? child.Limited(axis, room) : child.size[axis]);
        }
        // Floating children fill the full size, padding included, which matches their placing
        // without an inset.
        for (Node& child : floating)
            if (child.Fills(axis)) child.size[axis] = child.Limited(axis, size[axis]);
        // Must follow the loops above, because each child shares out the size it has just been
        // given.
        for (auto* group : {&flowing, &floating})
            for (Node& child : *group) child.Grant(axis);
        content[axis] = ChildrenLength(axis);
    }

    /// Hands spare room to the children that fill, and takes what is missing from those that can give way.
    void Share(int axis) {
        float fillers = 0, yielding = 0;
        for (Node& child : flowing) {
            // Fillers are zeroed first so that Total counts only the others and the gaps. In a
            // room of 300 with one child of 100, two fillers and gaps of 10, 180 is spare and each
            // filler gets 90.
            if (child.Fills(axis)) child.size[axis] = 0, ++fillers;
            if (child.GivesWay(axis)) yielding += child.size[axis];
        }
        const float spare = Room()[axis] - Total(flowing, axis);
        for (Node& child : flowing) {
            if (child.Fills(axis))
                child.size[axis] = child.Limited(axis, spare / fillers);
            else if (spare < 0 && !rect->scrolls && yielding > 0 && child.GivesWay(axis))
                child.size[axis] *= std::max(1 + spare / yielding, 0.f);
        }
    }

    /// Where a child's lower left corner lies when only its anchor places it.
    Vec2 AnchoredCorner(const Node& child, Vec2 inset) const {
        const UIBox& box = *child.rect;
        // Without a pivot, the anchor doubles as one: at anchor 1, a child of 50 in a size of 200
        // with an inset of 10 starts at 140 and ends at 190, flush with the padding.
        return inset + (size - 2.f * inset) * box.anchor - child.size * box.pivot.value_or(box.anchor);
    }

    /// The lower left corners of the flowing children.
    std::vector<Vec2> Corners() const {
        std::vector<Vec2> corners;
        // Anchors set both coordinates first; the flow then overwrites those it governs, so a row
        // keeps its anchored height and a column its anchored x.
        for (const Node& child : flowing) corners.push_back(AnchoredCorner(child, rect->padding));
        // Justifying acts on spare room only. The scroll is taken off both coordinates, but a row
        // reads just x, and a column or wrapped lines just y.
        const Vec2 lead = rect->padding + glm::max(Room() - content, 0.f) * rect->justify - rect->scroll;
        float top = size.y - lead.y;
        if (rect->flow == Flow::Row) LineUp(flowing, lead.x, corners);
        if (rect->flow == Flow::Column) {
            for (std::size_t i = 0; i < flowing.size(); top -= flowing[i++].size.y + rect->gap)
                corners[i].y = top - flowing[i].size.y;
        }
        if (rect->flow == Flow::Wrap) {
            for (const Line line : WrappedLines()) {
                LineUp(line, (size.x - Total(line, X)) / 2, corners);
                // The index comes from the child's address, which works only for spans into
                // flowing.
                for (const Node& child : line) corners[&child - flowing.data()].y = top - child.size.y;
                top -= Largest(line, Y) + rect->gap;
            }
        }
        return corners;
    }

    void LineUp(Line line, float left, std::vector<Vec2>& corners) const {
        for (const Node& child : line) {
            corners[&child - flowing.data()].x = left;
            left += child.size.x + rect->gap;
        }
    }
};

/// What a rectangle hands down to its children.
struct Layout::Frame {
    Rect area, clip;
    float scale = 1, opacity = 1;
    bool overlay = false;
};

std::vector<Layout::Element> Layout::Arrange(UIRect& root, Rect area, float pixelsPerUnit) {
    Node tree(root);
    // The root takes the size of the area instead of its own wish, and one axis is finished before
    // the next begins.
    for (const int axis : {X, Y}) {
        tree.Measure(axis);
        tree.size[axis] = area.size[axis] / pixelsPerUnit;
        tree.Grant(axis);
    }
    Layout layout;
    layout.Place(tree, Vec2(0), {area, area, pixelsPerUnit});
    // Overlays go last, so they are painted over everything else.
    layout.elements.insert(layout.elements.end(), layout.overlays.begin(), layout.overlays.end());
    return std::move(layout.elements);
}

void Layout::Place(const Node& node, Vec2 corner, const Frame& parent) {
    UIRect& rect = *node.rect;
    rect.laidSize = node.size;
    // A negative local scale counts as zero. Zoom affects this rectangle and its children, but not
    // its place in the parent.
    rect.pixelScale = parent.scale * rect.zoom * std::max(rect.Owner().LocalScale().x, 0.f);
    rect.unshiftedCenter = parent.area.position + (corner + node.size / 2.f) * parent.scale;
    const Vec2 pixels = node.size * rect.pixelScale;
    Vec2 center = rect.unshiftedCenter + rect.anchoredPosition * parent.scale;
    if (rect.keepOnScreen) center = KeptOnScreen(center, pixels, ScreenMargin * parent.scale);
    // At a parent scale of zero the former value stays, as the division would be meaningless.
    if (parent.scale > 0) rect.localCenter = (center - parent.area.Center()) / parent.scale;
    rect.screenRect = {center - pixels / 2.f, pixels};
    rect.screenClip = rect.overlay ? Screen::Area() : parent.clip;
    // A list that fits exactly may still be longer than its room by a rounding error.
    const float excess = (node.content - node.Room())[rect.FlowAxis()];
    rect.overflow = rect.scrolls && excess > 0.01f ? excess : 0;
    // Has to happen before PlaceChildren, whose corners use the scroll; a list that became shorter
    // is pulled back here.
    rect.scroll = glm::clamp(rect.scroll, 0.f, rect.overflow);

    const Frame frame{rect.screenRect, rect.screenClip, rect.pixelScale, parent.opacity * rect.opacity,
                      parent.overlay || rect.overlay};
    (frame.overlay ? overlays : elements).push_back({&rect, node.graphic, frame.opacity});
    PlaceChildren(node, frame);
}

void Layout::PlaceChildren(const Node& node, const Frame& frame) {
    Frame inside = frame;
    if (node.rect->scrolls) {
        // Short of the edge, where a panel's corners are round.
        const Vec2 inset = glm::max(node.rect->padding - ClipBleed, 0.f) * frame.scale;
        inside.clip = Intersection(frame.clip, {frame.area.position + inset, frame.area.size - 2.f * inset});
    }
    const std::vector<Vec2> corners = node.Corners();
    auto floating = node.floating.begin();
    // Runs one past the last flowing child, so that floating ones behind it are placed too.
    // Siblings thus keep their order for painting.
    for (std::size_t i = 0; i <= corners.size(); ++i) {
        // Floating children get the unclipped frame, so a scrolling parent does not clip them to
        // its padding.
        for (; floating != node.floating.end() && floating->flowingBefore == i; ++floating)
            Place(*floating, node.AnchoredCorner(*floating, Vec2(0)), frame);
        if (i < corners.size()) Place(node.flowing[i], corners[i], inside);
    }
}

}  // namespace hamletry
