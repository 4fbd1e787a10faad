/*
 * Turns the bridge models into pieces with neighbourhood patterns, walkways, ground and lights,
 * and sets up the tool that places them. `AddBridges` builds the table of pieces once and shares
 * it between towns. For each piece, `SpanPattern` says which neighbours it needs and `SpanBuilder`
 * makes the function that fills in the object, so both must be given the same front and matching
 * openings. Looser patterns also accept what stricter ones do, which makes the order of the pieces
 * in the table matter.
 */
#include "content/kit/kit.h"
#include "content/links/bridge_models.h"
#include "content/links/link_kit.h"
#include "content/links/links.h"
#include "content/town/feedback.h"
#include "content/town/town.h"
#include "engine/physics/collider.h"
#include "placement/links/bridge_placement_system.h"

namespace hamletry {
namespace {

using namespace BridgeModels;
using enum SlotData;

/// What opens the rail on one side.
enum class Opening { Crossing, Ledge, None };

// `None` adds no requirement, so a closed side accepts any neighbour. A ledge is looked for one
// slot higher, because the deck lies at the top of its own slot.
void RequireOpening(PatternOf<SlotData>& pattern, Int3 side, Opening opening) {
    if (opening == Opening::Crossing) Require(pattern, side, {Bridge});
    if (opening == Opening::Ledge) Require(pattern, side + Dir::Up, {Balcony, AnyLadder});
}

// `Broken` asks nothing of the slot in front and so matches wherever another front does. It has to
// come after the others.
PatternOf<SlotData> SpanPattern(Front front, Opening left, Opening right) {
    PatternOf<SlotData> pattern = PatternAround(Bridge);
    Require(pattern, Dir::Back, {Bridge});
    if (front == Front::Span) Require(pattern, Dir::Forward, {Bridge});
    if (front == Front::Landing) Require(pattern, Dir::Forward, {AnyBuildingOrStone});
    if (front == Front::Hung) Require(pattern, Dir::Forward + Dir::Up, WallKinds);
    RequireOpening(pattern, Dir::Left, left);
    RequireOpening(pattern, Dir::Right, right);
    return pattern;
}

// The mesh is built here, once per call, and the returned function holds on to it, so the pieces
// made by one builder share it.
Template::Builder SpanBuilder(Front front, bool openLeft, bool openRight) {
    std::vector<Int3> openSides{Dir::Back};
    // A broken end gets no way forward, or people would walk off it.
    if (front != Front::Broken) openSides.push_back(Dir::Forward);
    if (openLeft) openSides.push_back(Dir::Left);
    if (openRight) openSides.push_back(Dir::Right);
    // The deck is 0.03 above the top of the slot, so its waypoint goes into the slot above, 0.03
    // over that slot's floor.
    const Walkway deck{WaysAcross(openSides), Bridge, {0, DeckHeight - 1, 0}, 1};
    return [front, deck, mesh = BuildOnSlotFloor(Span(front, openLeft, openRight))](Object& piece) {
        MeshRenderer& renderer = Show(piece, mesh);
        if (front == Front::Landing) LightLantern(renderer, LandingFlame);
        AddWalkway(piece, Axis::Up, deck);
        // Measured from the slot's centre, the box runs from 0.4 to 0.53, which is 0.9 to 1.03
        // above the floor: its top is level with the deck.
        AddGround(piece, {{-0.5f, 0.4f, -0.5f}, {0.5f, DeckHeight - 0.5f, 0.5f}});
    };
}

/// The more open a piece, the earlier it comes, whatever its front: turned, a branch that runs on accepts all that a
/// junction which ends accepts. Turned or mirrored, these cover every pair of sides.
void AddSpans(std::vector<Template>& pieces) {
    using enum Opening;
    constexpr Front fronts[] = {Front::Span, Front::Landing, Front::Hung, Front::Broken};
    for (Front front : fronts) {
        // One builder serves three patterns, since a crossing and a ledge open the rail in the
        // same way. A ledge on the left with a crossing on the right is the mirror image of the
        // second pair.
        const auto bothOpen = SpanBuilder(front, true, true);
        for (const auto& [left, right] : {std::pair{Crossing, Crossing}, {Crossing, Ledge}, {Ledge, Ledge}})
            pieces.push_back(Piece("Bridge junction", bothOpen, SpanPattern(front, left, right)));
    }
    // Two openings for each of four fronts, less the one skipped below, make 7 branches, after 12
    // junctions and before 4 spans.
    for (Front front : fronts) {
        const auto leftOpen = SpanBuilder(front, true, false);
        for (Opening left : {Crossing, Ledge})
            // Seen from the bridge on its open side, such a branch is a junction that ends in the air.
            if (front != Front::Span || left != Crossing)
                pieces.push_back(Piece("Bridge branch", leftOpen, SpanPattern(front, left, None)));
    }
    for (Front front : fronts)
        pieces.push_back(
            Piece("Bridge span", SpanBuilder(front, false, false), SpanPattern(front, None, None), Unmirrored));
}

void BuildHalfHump(Object& piece) {
    // Both mini bridge pieces use this function, and the static meshes are built on the first call
    // for the two of them.
    static const MeshPtr mesh = BuildOnSlotFloor(HalfHump()), ramp = BuildOnSlotFloor(HalfHumpRamp());
    Show(piece, mesh, 0);
    AddSlope(piece, ramp);
    AddWalkway(piece, Vec3(0), {WaysAcross({Dir::Forward, Dir::Back}), Mini_Bridge, {0, HumpHeight(0), 0}, 1});
}

SlotTablePtr BridgeTable() {
    PatternOf<SlotData> half = PatternAround(Mini_Bridge);
    Require(half, Dir::Forward, {Mini_Bridge});
    // The half that has its partner in front comes before the fragment, whose pattern would accept
    // the same slot.
    std::vector<Template> pieces{Piece("Mini bridge", BuildHalfHump, half, Unmirrored),
                                 Piece("Mini bridge fragment", BuildHalfHump, PatternAround(Mini_Bridge), Unmirrored)};
    AddSpans(pieces);
    // The last resort: it needs no neighbour at all, so in front of the spans it would hide them.
    pieces.push_back(
        Piece("Bridge fragment", SpanBuilder(Front::Broken, false, false), PatternAround(Bridge), Unmirrored));
    return SlotTable(pieces);
}

/// A little larger than the mesh, for fingers.
ClickableObject& MakeClickable(Object& object, const Mesh& mesh) {
    const Bounds bounds = mesh.CalculateBounds();
    auto& collider = object.Add<BoxCollider>();
    collider.center = bounds.Center();
    // This adds 0.1 on each side of the mesh, as the box stays centred on it.
    collider.size = bounds.Size() + 0.2f;
    return object.Add<ClickableObject>();
}

/// The markers are laid out from the middle of the selected tile's top.
void AddMarkers(BridgePlacementSystem& bridges, int index) {
    static const MeshPtr arrow = AsMarker(DirectionArrow()).At({0, 0.2f, 2.05f}).Build();
    static const MeshPtr hump = AsMarker(HumpSign()).At({0, 0.7f, 1.5f}).Build();
    Object& direction = AddHighlighter(bridges, bridges.Owner(), arrow).Owner();
    bridges.bridgeClickablePoints[index] = MakeClickable(direction.AddChild("Bridge marker"), *arrow);
    // The mini bridge's marker hangs below the direction's object but has a highlighter of its
    // own, so the two can be coloured apart.
    Object& mini = direction.AddChild("Mini bridge marker");
    bridges.miniBridgeClickablePoints[index] = MakeClickable(mini, *hump);
    bridges.miniBridgeHighlighters[index] = AddHighlight(mini.AddChild("Highlighter"), hump);
}

}  // namespace

void AddBridges(Town& town) {
    static const SlotTablePtr table = BridgeTable();
    auto& bridges = town.AddSystem<BridgePlacementSystem>("Bridges");
    bridges.thisSlotPossibilities = {Empty, Bridge};
    bridges.maxBridgeLength = 6;
    bridges.lookupTable = table;
    bridges.tileEffects = AddTileEffects(bridges.Owner(), Sounds::Bridge());
    bridges.graphicsEffects = AddBounce(bridges.Owner());
    bridges.highlightsPositionOffset = {0, 1.5f, 0};
    for (int i = 0; i < 4; ++i) AddMarkers(bridges, i);
    // The markers are all there is to click, so they are bolder than other highlights.
    for (Color* color : {&bridges.allowedColor, &bridges.notAllowedColor, &bridges.alreadyExistsColor})
        color->a = 0.92f;
}

}  // namespace hamletry
