#include "world/grids/path_survey.h"

#include <limits>
#include <queue>

#include "world/grids/utilities.h"

namespace hamletry {

/// Gathers the nodes breadth first, asking the rules about each cell only once.
class PathSurvey::Explorer {
public:
    Explorer(PathSurvey& survey, Int3 start, const PathRules& rules)
        : survey(survey),
          rules(rules),
          start(start),
          reach(rules.maxLength + 1),
          window((2 * reach + 1) * (2 * reach + 1), Unseen) {}

    void Run() {
        survey.nodes.reserve(16 * reach);
        Seen(start) = Add(start, 0);
        for (int index = 0; index < std::ssize(survey.nodes); ++index) {
            const bool besideEndPoint = Link(index);
            if (!besideEndPoint && !survey.nodes[index].terminal) continue;
            if (index == 0)
                survey.startAloneIsPath = true;
            else
                survey.ends.push_back(index);
        }
    }

private:
    /// What the window holds for a cell that is no node.
    static constexpr int Unseen = -2, Closed = -3, ClosedEndPoint = -4;

    int& Seen(Int3 cell) { return window[(cell.x - start.x + reach) * (2 * reach + 1) + cell.z - start.z + reach]; }

    int Add(Int3 cell, int steps) {
        survey.nodes.push_back({cell, steps, rules.isEndPoint(cell)});
        return static_cast<int>(survey.nodes.size()) - 1;
    }

    int Discover(Int3 cell, int steps) {
        if (!rules.isTraversable(cell)) return rules.isEndPoint(cell) ? ClosedEndPoint : Closed;
        return steps <= rules.maxLength ? Add(cell, steps) : Closed;
    }

    /// Joins a node to its neighbours, and tells whether it lies beside an end point that cannot be entered.
    bool Link(int index) {
        const Node node = survey.nodes[index];
        if (node.terminal) return false;
        bool besideEndPoint = false;
        for (int side = 0; side < 4; ++side) {
            const Int3 cell = node.cell + Utilities::neighbours[side];
            int& seen = Seen(cell);
            if (seen == Unseen) seen = Discover(cell, node.steps + 1);
            besideEndPoint |= seen == ClosedEndPoint;
            if (seen < 0) continue;
            survey.nodes[index].neighbours[side] = seen;
            // Opposite directions stand next to each other in the table.
            survey.nodes[seen].neighbours[side ^ 1] = index;
        }
        return besideEndPoint;
    }

    PathSurvey& survey;
    const PathRules& rules;
    Int3 start;
    int reach;
    std::vector<int> window;
};

/// A node lies on a simple path exactly when two routes that share no other node lead to it, one from the start and
/// one from an end. This finds the shortest such pair for all nodes in one pass, by the method of Suurballe and Tarjan:
/// grow shortest-path trees from the start and the ends, then settle the nodes by how much longer their pair is than
/// twice their depth. Settling a node cuts its branch off, and each edge across the cut offers a second route.
class PathSurvey::DisjointRoutes {
public:
    explicit DisjointRoutes(const PathSurvey& survey) : survey(survey), routes(survey.nodes.size()) {
        CutOff(GrowTrees(), EndsPart, 0);
        while (!offers.empty()) {
            const auto [detour, index] = offers.top();
            offers.pop();
            if (detour == routes[index].detour && !routes[index].settled) Settle(index);
        }
    }

    bool FitsInAPath(int index) const {
        return routes[index].settled && routes[index].detour + 2 * routes[index].depth <= survey.maxLength;
    }

private:
    static constexpr int StartPart = 0, EndsPart = 1;

    struct Route {
        int depth = 0, parent = None;
        int part = None;  ///< The piece of the cut trees that the node belongs to.
        int detour = std::numeric_limits<int>::max();
        bool settled = false;
    };
    using Offer = std::pair<int, int>;

    /// Returns the tree of the start. A node deeper than half a path is left out.
    std::vector<int> GrowTrees() {
        std::vector<int> order{0};
        routes[0] = {.part = StartPart, .detour = 0, .settled = true};
        for (const int end : survey.ends) {
            routes[end].part = EndsPart;
            order.push_back(end);
        }
        for (std::size_t i = 0; i < order.size(); ++i) {
            const Route& from = routes[order[i]];
            if (2 * (from.depth + 1) > survey.maxLength) break;
            for (const int next : survey.nodes[order[i]].neighbours) {
                if (next == None || routes[next].part != None) continue;
                routes[next] = {.depth = from.depth + 1, .parent = order[i], .part = from.part};
                order.push_back(next);
            }
        }
        std::erase_if(order, [&](int index) { return routes[index].part != StartPart; });
        return order;
    }

    void Settle(int index) {
        routes[index].settled = true;
        const int oldPart = routes[index].part;
        branch.assign(1, index);
        for (std::size_t i = 0; i < branch.size(); ++i)
            for (const int next : survey.nodes[branch[i]].neighbours)
                if (next != None && routes[next].parent == branch[i] && !routes[next].settled) branch.push_back(next);
        for (const int member : branch) routes[member].part = partCount;
        ++partCount;
        CutOff(branch, oldPart, routes[index].detour);
    }

    void CutOff(const std::vector<int>& members, int restPart, int detour) {
        for (const int member : members)
            for (const int other : survey.nodes[member].neighbours) {
                if (other == None || routes[other].part != restPart) continue;
                OfferRoute(member, other, detour);
                OfferRoute(other, member, detour);
            }
    }

    void OfferRoute(int from, int to, int detour) {
        Route& route = routes[to];
        detour += routes[from].depth + 1 - route.depth;
        if (route.settled || survey.nodes[to].terminal || detour >= route.detour || detour > survey.maxLength) return;
        route.detour = detour;
        offers.emplace(detour, to);
    }

    const PathSurvey& survey;
    std::vector<Route> routes;
    std::priority_queue<Offer, std::vector<Offer>, std::greater<>> offers;
    std::vector<int> branch;
    int partCount = 2;
};

PathSurvey::PathSurvey(Int3 start, const PathRules& rules) : maxLength(rules.maxLength) {
    if (maxLength >= 0) Explorer(*this, start, rules).Run();
}

std::vector<Int3> PathSurvey::LastCells() const {
    std::vector<Int3> cells;
    for (const int end : ends) cells.push_back(nodes[end].cell);
    return cells;
}

std::vector<Int3> PathSurvey::CellsOnPaths() const {
    if (ends.empty()) return {};
    const DisjointRoutes routes(*this);
    std::vector<Int3> cells;
    for (int index = 0; index < std::ssize(nodes); ++index)
        if (routes.FitsInAPath(index) || std::ranges::binary_search(ends, index)) cells.push_back(nodes[index].cell);
    return cells;
}

}  // namespace hamletry
