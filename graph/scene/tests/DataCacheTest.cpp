// The edit cache: net differences against the snapshots, unattached
// supports, hole and model bookkeeping and the first translation per model.
// The snapshots read the scene singleton, which needs the GL fixture.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "graph/DataCache.h"
#include "graph/MeshModel.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/Support.h"
#include "qvmesh/Simple3DObject.h"
#include "testsupport/QGLTestFixture.h"

namespace {

using namespace graph;

// Puts one cube with a support and a hole into the shared scene, for the tests to take snapshots
// of. Scene and cache are singletons that outlive each test, so TearDown empties the cached lists
// and the scaffolds; otherwise a later snapshot would start with leftovers.
class DataCacheTest : public lumitest::GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        // Keeps what the scaffold calls print out of the test log. GoogleTest allows one stdout
        // capture at a time, so each must be ended before the next begins.
        testing::internal::CaptureStdout();
        scene = Singleton<Scene>::instance();
        scene->clearScaffolds();
        scene->addScaffold(ScaffoldInfo(), -1);
        testing::internal::GetCapturedStdout();
        model = std::make_shared<MeshModel>(qvmesh::Simple3DObject::makeCube(10));
        // The lift of 3 is the model z that the support snapshot is later expected to report.
        model->translate({0, 0, 3}, false);
        model->aabb();
        snapshotSupport = std::make_shared<Support>();
        snapshotSupport->setParentModel(model);
        model->addSupport(snapshotSupport);
        snapshotHole = std::make_shared<HoleStructure>();
        snapshotHole->setParentModel(model);
        model->addHole(snapshotHole);
        scene->addModel(model);
    }
    void TearDown() override
    {
        // The cache and scaffolds are emptied before the base TearDown, while the GL fixture that
        // the scene needs is still up.
        DataCache* cache = Singleton<DataCache>::instance();
        cache->clearCachedSupport();
        cache->clearUnattachedSupport();
        cache->clearCachedHole();
        cache->setSceneModels({});
        testing::internal::CaptureStdout();
        scene->clearScaffolds();
        testing::internal::GetCapturedStdout();
        GLTest::TearDown();
    }
    Scene* scene = nullptr;
    std::shared_ptr<MeshModel> model;
    std::shared_ptr<Support> snapshotSupport;
    std::shared_ptr<HoleStructure> snapshotHole;
};

TEST_F(DataCacheTest, SupportsEndAsNetDifferences)
{
    DataCache* cache = Singleton<DataCache>::instance();
    EXPECT_FLOAT_EQ(cache->currentSupportParam().overhagThresh, 45.0f);
    EXPECT_FLOAT_EQ(cache->currentSupportParam().structureParam.baseHeight, 0.4f);
    EXPECT_EQ(static_cast<int>(cache->currentSupportParam().type), 0);

    // The snapshot is taken from the scene at this moment, and later adds and removes are measured
    // against it.
    cache->initCachedSupport();
    ASSERT_EQ(cache->getSupportModelZCached().size(), 1u);
    EXPECT_FLOAT_EQ(cache->getSupportModelZCached()[0], 3.0f);
    const auto fresh = std::make_shared<Support>();
    SupportPtrs added, removed;

    // Two round trips: a support from the snapshot is removed and added back, and a new one is
    // added and removed. Neither leaves a net change, so both lists must come out empty.
    cache->removeCachedSupport({snapshotSupport});
    cache->addCachedSupport({snapshotSupport});
    cache->addCachedSupport({fresh});
    cache->removeCachedSupport({fresh});
    cache->getCachedSupport(added, removed);
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(removed.empty());

    // The same two supports, now with one step each, so each shows up in its own list.
    cache->addCachedSupport({fresh});
    cache->removeCachedSupport({snapshotSupport});
    cache->getCachedSupport(added, removed);
    EXPECT_EQ(added, (SupportPtrs{fresh}));
    EXPECT_EQ(removed, (SupportPtrs{snapshotSupport}));

    cache->initCachedSupport(); // twice without a clear doubles the snapshot
    EXPECT_EQ(cache->cachedSupports().size(), 2u);

    // Adding the same support twice keeps one entry. It is not reported as attached until it has a
    // parent model, which is set a few lines down.
    cache->addUnattachedSupport(fresh);
    cache->addUnattachedSupport(fresh);
    EXPECT_EQ(cache->unattachedSupports().size(), 1u);
    EXPECT_TRUE(cache->getAttachedSupport().empty());
    fresh->setParentModel(model);
    EXPECT_EQ(cache->getAttachedSupport(), (SupportPtrs{fresh}));

    support::SupportParam next;
    next.space = 5.0f;
    // Setting new parameters moves the current ones to previous, so 3.6 is the spacing that was in
    // force before 5.0.
    cache->setSupportParam(next);
    EXPECT_FLOAT_EQ(cache->previousSupportParam().space, 3.6f);
    EXPECT_FLOAT_EQ(cache->currentSupportParam().space, 5.0f);
    // The cache is shared, and this test begins by expecting the default parameters, so they are
    // put back for the next run.
    cache->setSupportParam(support::SupportParam());
}

TEST_F(DataCacheTest, HolesModelsAndTranslations)
{
    DataCache* cache = Singleton<DataCache>::instance();
    cache->initCachedHole();
    ASSERT_EQ(cache->cachedHoles().size(), 1u);

    // Both cubes are entered as added models, but only kept will be listed in the scene. That
    // makes onGone a hole whose model has left and onModel one whose model is still there.
    auto gone = std::make_shared<MeshModel>(qvmesh::Simple3DObject::makeCube(5));
    auto kept = std::make_shared<MeshModel>(qvmesh::Simple3DObject::makeCube(5));
    auto onGone = std::make_shared<HoleStructure>();
    onGone->setParentModel(gone);
    auto onModel = std::make_shared<HoleStructure>();
    onModel->setParentModel(model);
    cache->addCachedHole(onGone);
    cache->addCachedHole(onModel);
    cache->removeCachedHole(snapshotHole);
    cache->addCacheModels({gone, kept});
    cache->removeCacheModel(model);
    cache->setCachedTranslation({kept}, {{1, 2, 3}});
    cache->setCachedTranslation({kept}, {{9, 9, 9}}); // the first stays
    // This list decides which holes are reported: onGone is dropped below because its model is not
    // in it.
    cache->setSceneModels({model, kept});

    HolePtrs addedHoles{onModel}, removedHoles;
    ModelPtrs addedModels, removedModels;
    std::vector<qvmesh::Vector3> translations;
    cache->getCachedHole(addedHoles, removedHoles, addedModels, removedModels, translations);
    // Appended to what the lists held; the hole of a model no longer in the
    // scene is left out.
    EXPECT_EQ(addedHoles, (HolePtrs{onModel, onModel}));
    EXPECT_EQ(removedHoles, (HolePtrs{snapshotHole}));
    // The scene list doesn't filter models: gone is still reported as added, though its hole was
    // not.
    EXPECT_EQ(addedModels, (ModelPtrs{gone, kept}));
    EXPECT_EQ(removedModels, (ModelPtrs{model}));
    // One translation comes back for each added model, in the same order: zero for gone, and for
    // kept the first one recorded, (1, 2, 3), not (9, 9, 9).
    ASSERT_EQ(translations.size(), 2u);
    EXPECT_FLOAT_EQ(translations[0].x, 0); // none recorded for it
    EXPECT_FLOAT_EQ(translations[1].x, 1);
    EXPECT_FLOAT_EQ(translations[1].z, 3);

    // Removing and adding back leaves no trace.
    cache->addCachedHole(snapshotHole);
    cache->removeCachedHole(onGone);
    cache->removeCachedHole(onModel);
    // New hole lists are needed, as the call appends and the old ones still hold the first result.
    HolePtrs a, r;
    cache->getCachedHole(a, r, addedModels, removedModels, translations);
    EXPECT_TRUE(a.empty());
    EXPECT_TRUE(r.empty());
}

} // namespace
