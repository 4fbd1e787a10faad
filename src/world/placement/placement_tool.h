#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "world/editor/level_editor_component.h"
#include "world/effects/highlight_object.h"

namespace hamletry {

/// What the building tools share: when a click or a stroke is theirs, and the highlight that follows the cursor.
/// All tools are enabled at once. Each acts while it is selected, and also removes while the mode is `EraseAll`.
class PlacementTool {
public:
    enum class Faces { TopAndBottom, Sides, Any };
    /// A hold tool paints while the button is down, and rests while the camera moves.
    enum class Trigger { Click, Hold };

    struct Traits {
        VoxelOperation operation;
        Faces faces;
        Trigger trigger;
        bool existingOutranksAllowed = false;  ///< Which colour shows when both are true.
        bool erasesWhileCameraMoves = false;   ///< In `EraseAll` mode only.
    };
    /// What `CheckIfAllowed` finds at a target.
    struct Verdict {
        bool allowed = false, alreadyExists = false;
    };

    std::vector<Ref<HighlightObject>> highlighters;
    Color allowedColor, notAllowedColor, alreadyExistsColor;
    Vec3 highlightsPositionOffset{0};

    /// Highlights the face under the cursor, while the tool is selected.
    void Highlight_Tick();
    /// Hides every highlighter. An override also forgets what it highlighted.
    virtual void UnHighlight();
    /// Hides the highlight when another tool is chosen.
    virtual void OnVoxelOperationChanged(VoxelOperation operation);

protected:
    explicit PlacementTool(Traits traits) : traits(traits) {}
    ~PlacementTool() = default;

    /// For `OnEnable` and `OnDisable`: the tool change, the two buttons and, if wanted, the highlight tick.
    void Engage(Component& self, bool ticking = true);
    void Disengage();

    virtual void OnLeftMouseButton() = 0;
    virtual void OnRightMouseButton() = 0;
    /// Shows the highlighters for a face of the kind that the tool accepts.
    virtual void Highlight(const FaceData& face) = 0;

    bool IsSelected() const { return LevelEditorComponent::CurrentVoxelOperation == traits.operation; }
    bool MayRemove() const;
    /// The face under the cursor, or in a stroke the face being painted, if the tool accepts it; and for the last two,
    /// if the input is this tool's to act on.
    std::optional<FaceData> AcceptedFace() const;
    std::optional<FaceData> FaceForPlacing() const;
    std::optional<FaceData> FaceForRemoving() const;
    /// The slot just outside the point that was hit.
    static Int3 SlotUnderCursor(const FaceData& face);

    Color ColorFor(Verdict verdict) const;
    /// Activates, moves and tints a highlighter, and returns its object.
    Object& ShowHighlighter(HighlightObject& highlighter, Vec3 position, Verdict verdict) const;
    /// Shows all of them at a voxel's centre plus `highlightsPositionOffset`.
    void HighlightVoxel(Int3 voxel, Verdict verdict) const;

private:
    bool RestsForCamera() const;
    /// A hold tool acts on each face that the pointer passed over since the last frame, in the order passed.
    void ActOnFacesPassed(void (PlacementTool::*act)());

    Traits traits;
    std::optional<FaceData> faceInHand;
    std::vector<Subscription> subscriptions;
    Task tick;
};

}  // namespace hamletry
