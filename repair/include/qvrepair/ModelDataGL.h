#pragma once
// OpenGL display lists for the repair models (target qvrepair_gl).

namespace qvrepair {

// Makes every ModelData draw through OpenGL display lists from now on; call
// once before the first model is drawn.
void installGLDisplayLists();

} // namespace qvrepair
