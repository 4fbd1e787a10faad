#pragma once

#include <functional>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/ui_rect.h"

namespace hamletry {

/// Builds only the rows of a long scrolling list that are in view or within a screen of it, and holds the places of
/// the others with two spacers, so that the list is as long and scrolls as far as it would with every row built.
/// A row keeps its object for as long as it stays that near, so a press or the focus on it is not lost.
class RowWindow : public Component {
public:
    Template row;  ///< Each row is as long along the list as its rectangle says.
    std::function<void(Object& row, std::size_t index)> fill;

    /// Takes a new number of rows; those near the view are built afresh.
    void Reset(std::size_t count);

private:
    void OnLateUpdate() override;
    /// The rows to build: from the first to one past the last.
    std::pair<std::size_t, std::size_t> Wanted() const;
    void Build(std::size_t from, std::size_t to);
    void PlaceInOrder();
    Object& Spacer(Ref<UIRect>& spacer, std::size_t rows);

    std::size_t count = 0, first = 0;
    std::vector<Ref<Object>> built;  ///< From `first` on, in order.
    Ref<UIRect> before, after;
};

}  // namespace hamletry
