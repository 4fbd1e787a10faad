#pragma once

namespace hamletry {

/// What one side of a tile shows; `None` is an open side. The values are stored in save files.
enum class DecorationType { None = 0, Wall = 1, Door = 2, Window = 3 };

}  // namespace hamletry
