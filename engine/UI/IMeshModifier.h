#pragma once
// A component that sees (and may change) its graphic's vertex stream whenever the mesh is rebuilt.
#include "UI/UIVertex.h"

#include <vector>

namespace engine {

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(std::vector<UIVertex>& stream) = 0;
};

} // namespace engine
