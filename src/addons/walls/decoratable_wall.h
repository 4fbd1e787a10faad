#pragma once

#include "addons/walls/decoration_type.h"
#include "engine/scene/component.h"

namespace hamletry {

class DecorationWallGroup;

enum class DecoratableWallDirection { Forward, Back, Left, Right };

Int3 DirectionVector(DecoratableWallDirection direction);

/// One side of a tile. It holds the piece that shows its type.
class DecoratableWall : public Component {
public:
    static inline Event<> OnDecorationClickedEvent;

    Ref<DecorationWallGroup> decorationWallGroup;
    DecoratableWallDirection wallDirection = DecoratableWallDirection::Forward;
    DecorationType decorationType = DecorationType::None;

    DecoratableWallDirection GetDirection() const { return wallDirection; }
    Object* GetDecorationObject() const;
    /// Takes the piece for the current type. A door announces itself.
    void SetDecorationObject(Object& piece);
    void DestroyDecorationObject();

private:
    void PuffIfChanged(DecorationType shown);

    /// The last type for which a piece was attached.
    DecorationType previousType = DecorationType::Wall;
    Ref<Object> decorationObject;
};

}  // namespace hamletry
