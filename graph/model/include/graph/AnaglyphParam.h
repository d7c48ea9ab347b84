#pragma once

#include <cstdint>

namespace graph {

// Settings of a relief made from a picture (millimetres unless stated).
// type: 0 flat relief, 1 column, 2 column with a bottom, 3 column (third
// variant), anything else a stamp. What each value means per type:
//   value | flat            | columns                 | stamp
//   1     | size along x    | -                       | size along x
//   2     | size along y    | -                       | size along y
//   3     | -               | column height           | base under the relief
//   4     | relief height   | relief height           | -
//   5     | -               | -                       | relief height
//   6     | base thickness  | wall thickness          | -
//   7     | -               | bottom (type 3)         | -
//   8     | -               | bottom (type 2)         | -
//   9     | mm per picture sample (all types)
//   10/11 | -               | first / second diameter | -
// invert turns the grey scale over in every type.
struct AnaglyphParam {
    int32_t type = 0;
    float value1 = 0.0f;
    float value2 = 0.0f;
    float value3 = 0.0f;
    float value4 = 0.0f;
    float value5 = 0.0f;
    float value6 = 0.0f;
    float value7 = 0.0f;
    float value8 = 0.0f;
    float value9 = 0.0f;
    float value10 = 0.0f;
    float value11 = 0.0f;
    bool invert = false;
};

} // namespace graph
