#include "engine/ui/row_window.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace hamletry {
namespace {

/// One row and the gap after it, along the list.
float Pitch(const UIRect& list, const Template& row) {
    const float length = row.Get<UIRect>()->size[list.FlowAxis()];
    if (length <= 0) throw std::logic_error("The rows of a " + row.Name() + " list need a set length.");
    return length + list.gap;
}

}  // namespace

void RowWindow::Reset(std::size_t rows) {
    for (const Ref<Object>& made : built)
        if (made) made->Destroy();
    built.clear();
    count = rows;
    first = 0;
    PlaceInOrder();
}

std::pair<std::size_t, std::size_t> RowWindow::Wanted() const {
    const UIRect& list = *Owner().Get<UIRect>();
    const int axis = list.FlowAxis();
    const float pitch = Pitch(list, row);
    // No part of the list that is in view is longer than the screen.
    const float screen = static_cast<float>(Screen::size[axis]) / Canvas::Scale();
    const auto span = static_cast<std::size_t>(std::ceil(3 * screen / pitch)) + 1;
    const auto top = static_cast<std::size_t>(std::max(list.scroll - screen, 0.f) / pitch);
    // The scroll may be past the end of a list that has just grown shorter, until it is next laid out.
    const std::size_t from = std::min(top, count > span ? count - span : 0);
    return {from, std::min(count, from + span)};
}

void RowWindow::OnLateUpdate() {
    const auto [from, to] = Wanted();
    if (from != first || to != first + built.size()) Build(from, to);
}

void RowWindow::Build(std::size_t from, std::size_t to) {
    std::vector<Ref<Object>> rows;
    for (std::size_t i = from; i < to; ++i) {
        if (i >= first && i < first + built.size() && built[i - first]) {
            rows.push_back(built[i - first]);
            continue;
        }
        Object& made = row.Instantiate(&Owner());
        fill(made, i);
        rows.push_back(made);
    }
    for (std::size_t i = 0; i < built.size(); ++i)
        if (built[i] && (first + i < from || first + i >= to)) built[i]->Destroy();
    built = std::move(rows);
    first = from;
    PlaceInOrder();
}

Object& RowWindow::Spacer(Ref<UIRect>& spacer, std::size_t rows) {
    if (!spacer) spacer = Object::Create("Rows out of view", &Owner()).Add<UIRect>();
    const UIRect& list = *Owner().Get<UIRect>();
    spacer->size = Vec2(0);
    // The gap after the last row left out comes from the list.
    spacer->size[list.FlowAxis()] = static_cast<float>(rows) * Pitch(list, row) - list.gap;
    spacer->Owner().SetActive(rows > 0);
    return spacer->Owner();
}

void RowWindow::PlaceInOrder() {
    std::vector<Object*> order{&Spacer(before, first)};
    for (const Ref<Object>& made : built) order.push_back(made.Get());
    order.push_back(&Spacer(after, count - first - built.size()));
    for (Object* child : Owner().Children())
        if (std::ranges::find(order, child) == order.end()) order.push_back(child);
    for (Object* child : order) child->SetParent(&Owner());
}

}  // namespace hamletry
