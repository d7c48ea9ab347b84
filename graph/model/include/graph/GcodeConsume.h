#pragma once
// Print time and filament use of tool-path commands.
#include <vector>

#include "graph/GcodeTypes.h"
#include "graph/GraphTypes.h"

namespace graph {

class GcodeConsume {
public:
    // Every path of every layer; the last e of each extruder carries over.
    explicit GcodeConsume(const std::vector<LayerCommand>& layers);
    explicit GcodeConsume(const std::vector<G1Command>& commands);
    // Values a file's header carries.
    GcodeConsume(float printTime, float material1, float material2);

    // One command list: time in minutes (seconds / 60), material (filament
    // advance x 0.001) per extruder type; lastE1 and lastE2 carry on.
    static void calculateConsume(const std::vector<G1Command>& commands, float& time, float& material1,
                                 float& material2, double& lastE1, double& lastE2);

    // Minutes, rounded up as (seconds + 59) / 60 when computed.
    float getTimeConsume() const { return m_time; }
    float getExtrusionConsume(ExtruderType type) const { return type == 1 ? m_material1 : m_material2; }

private:
    float m_time = 0;
    float m_material1 = 0;
    float m_material2 = 0;
};

} // namespace graph
