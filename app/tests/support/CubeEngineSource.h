// What the tests of the slicing jobs share: a model source that writes
// every model as a 10 mm cube, model handles for it, and the request the
// slicing dialog builds for a machine with the engine's default
// configuration.
#pragma once

#include "base/DataRecords.h"
#include "engine/ModelSource.h"
#include "engine/SliceProfile.h"

namespace enginetest {

// A model handle for the cube source; its bytes are never looked at.
engine::ModelPtr makeModel();

// Every model is a 10 mm cube on the platform, with no supports, holes or
// names of its own.
class CubeSource : public engine::ModelSource {
public:
    int getModelType(const engine::ModelPtr&) override { return 0; }
    int getMeshExtruder(const engine::ModelPtr&) override { return 0; }
    std::wstring getModelName(const engine::ModelPtr&) override { return L"cube"; }
    int saveSlc(const std::string&, const engine::ModelPtr&) override { return -1; }
    int saveMesh(const std::string& path, const engine::ModelPtrs&) override;
    void getSupportPartCount(const engine::ModelPtr&, int& tips, int& bottomTips,
                             int& others) override
    {
        tips = bottomTips = others = 0;
    }
    int saveSupport(const std::string&, const std::string&, const std::string&,
                    const engine::ModelPtrs&) override
    {
        return 0;
    }
    int getHoleCount(const engine::ModelPtr&) override { return 0; }
    int saveHole(const std::string&, const engine::ModelPtrs&) override { return 0; }
};

// The engine folder and the temporary folder of PathMgr, the machine's
// geometry and platform holes, the engine's default configuration with the
// machine's light colour; false when the configuration cannot be read.
bool baseProfile(const DatMachine& machine, engine::SliceProfile& p);

} // namespace enginetest
