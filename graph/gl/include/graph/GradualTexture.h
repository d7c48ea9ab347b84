#pragma once

#include "graph/GradualLayer.h"

namespace graph {

// The 1D texture that carries the variable-layer-height bands to the gradual
// program: one RGBA texel per band, red the layer-height ratio, alpha the
// band's z fraction, nearest filtering, clamped. It stays bound to the 1D
// target of texture unit 0 (no other 1D texture exists), which the upload and
// the gradual program rely on. Held by the colour store.
class GradualTexture {
public:
    // Deletes the old texture if it still exists, makes a new one and binds it.
    bool generate();
    // Uploads one texel per band (width 0 for none), making the texture first
    // when there is none or it was deleted.
    void upload(const GradualLayers& layers);
    // Deletes the texture if it exists; the stored name is kept.
    void remove();
    unsigned name() const { return m_name; }

private:
    unsigned m_name = 0;
};

} // namespace graph
