#pragma once

#include "engine/behaviour.h"
#include "engine/ref.h"
#include "state/models/param_data.h"

#include <vector>

class ParamView;

// One row of the stat list: its cells, left to right.
class ParamsCellView final : public engine::Behaviour {
public:
    std::vector<engine::Ref<ParamView>> rowCellViews;

    // Cell i shows the stat at startingIndex + i; cells past the end are hidden.
    void SetData(const std::vector<ParamData>& paramDatas, int startingIndex);
};
