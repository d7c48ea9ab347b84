#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "graph/Color.h"

namespace graph {

class Object;
class Model;
class MeshModel;
class Scene;
class Support;
class HoleStructure;
class ScaffoldSupport;

// The empty pick distance and the "off" value of the clip plane and of the
// height colouring: the largest finite float and its negation (the lowest
// float, not the smallest positive one).
constexpr float FLOAT_MAX = 3.4028235e38f;
constexpr float FLOAT_MIN = -3.4028235e38f;

// Extruder number of a model; 1 selects the second colour set, every other
// value the first. Models start with 0; tool-path T0 gives 2 and T1 gives 1.
using ExtruderType = int32_t;

using ModelPtr = std::shared_ptr<Model>;
using ModelPtrs = std::vector<ModelPtr>;
using ModelPtrsList = std::vector<ModelPtrs>;
using SupportPtrs = std::vector<std::shared_ptr<Support>>;

} // namespace graph
