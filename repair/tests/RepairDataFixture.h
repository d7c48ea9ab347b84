#pragma once

#include "MeshFixtures.h"

#include "qvrepair/ModelRepairData.h"

#include <gtest/gtest.h>

#include <memory>

namespace qvrepair::test {

// Builds the repair data from a record, keeping the build's traces off the
// test output.
inline std::unique_ptr<ModelRepairData> build(const _s_mesh_data& m)
{
    testing::internal::CaptureStdout();
    auto data = std::make_unique<ModelRepairData>(m);
    testing::internal::GetCapturedStdout();
    return data;
}

} // namespace qvrepair::test
