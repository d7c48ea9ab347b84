#pragma once

#include <memory>
#include <vector>

#include "graph/GraphTypes.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

// Many supports merged into one vertex buffer of triangles in scene
// coordinates with per-vertex colours and normals, drawn with one call; a
// display list of the same triangles when the GL offers no vertex buffers
// (graph::vboSupported). At most 10,000 triangles per batch, so a change to
// one support rebuilds only its batch.
class SupportBatch {
public:
    static constexpr int kMaxFacets = 10000;

    SupportBatch() = default;
    // Deletes the GL object (needs the context that made it).
    ~SupportBatch();
    SupportBatch(const SupportBatch&) = delete;
    SupportBatch& operator=(const SupportBatch&) = delete;

    // True (refused) when the support would pass the limit; does not set the
    // support's batch.
    bool addSupport(const std::shared_ptr<Support>& support);
    // True when the support is no member.
    bool removeSupport(const std::shared_ptr<Support>& support);
    void clearSupport();
    bool isSupportIn(const std::shared_ptr<Support>& support) const;
    const SupportPtrs& supports() const { return m_supports; }
    void needUpdate() { m_needsRebuild = true; }
    bool needsRebuild() const { return m_needsRebuild; }
    int facetCount();
    unsigned glName() const { return m_glName; }

    // Draws the batch, rebuilding it first when marked. Throws
    // std::bad_alloc when the GL runs out of memory.
    void render();
    // A batch holding just this support, whatever its size.
    static std::shared_ptr<SupportBatch> single(const std::shared_ptr<Support>& support);
    void clearBuffer();
    void clearDisplayList();

    static std::vector<qvmesh::Vector3> transformVertex(const std::vector<qvmesh::Vector3>& vertices,
                                                        const qvmesh::Matrix4& m);

    // The triangles of the visible members as the buffer holds them: 9n
    // floats each for positions, normals and colours, zero past the visible
    // members. Returns the number of floats written to each.
    size_t fillArrays(std::vector<float>& positions, std::vector<float>& normals,
                    std::vector<float>& colours, int facets) const;

private:
    friend class SupportBatchRender;
    // Takes a support whatever its size (a batch of its own).
    void forceAdd(const std::shared_ptr<Support>& support);
    int updateBuffer();
    int updateDisplayList();

    bool m_needsRebuild = false;
    unsigned m_glName = 0;
    int m_facetCount = 0;
    SupportPtrs m_supports;
};

// The batches of one model, in creation order.
class SupportBatchRender {
public:
    void addSupport(const std::shared_ptr<Support>& support);
    void addSupports(const SupportPtrs& supports);
    void removeSupport(const std::shared_ptr<Support>& support);
    void removeSupports(const SupportPtrs& supports);
    void clearSupport();
    void render();
    void needUpdate();
    bool isValid() const { return !m_batches.empty(); }
    const std::vector<std::shared_ptr<SupportBatch>>& batches() const { return m_batches; }

private:
    std::vector<std::shared_ptr<SupportBatch>> m_batches;
};

} // namespace graph
