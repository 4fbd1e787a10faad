#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace hamletry {

class DoubleRoofCreator;

/// One piece of a double roof. It takes its graphics and its turn from the centre points around it.
class DoubleRoofGraphicalPiece : public Component {
public:
    /// The first four cover two by two voxels, the last two cover a pair.
    enum class RoofType { Cross_Piece = 0, Full_Piece = 1, T_Piece = 2, L_Piece = 3, Mid_Piece = 4, End_Piece = 5 };

    /// The turn to take when there is a centre point at each of these offsets.
    struct GraphicsOrientationInfo {
        std::vector<Int3> neighbors;
        float yAngle = 0;
    };
    struct GraphicsInfo {
        RoofType grpahicsType{};
        Template graphicsTemplate;
        bool randomlyRotate = false;
        std::vector<GraphicsOrientationInfo> orientationInfo;  ///< The first that matches wins.
    };

    std::vector<GraphicsInfo> graphicsInfoArray;
    float yPositionOffset = 0;

    RoofType roofType{};
    Vec3 centerPoint{0};
    Ref<Object> graphics;

    /// Places and dresses the piece, and may be repeated as the roof changes. A mid piece at the end of its row
    /// becomes an end piece.
    void Init(RoofType type, Vec3 point, const DoubleRoofCreator& creator);

private:
    void Dress(const GraphicsInfo& info, const DoubleRoofCreator& creator);
};

}  // namespace hamletry
