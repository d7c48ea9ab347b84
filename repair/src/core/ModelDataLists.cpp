// The display-list operations of ModelData, handed to the installed backend.
#include "qvrepair/ModelData.h"

#include <atomic>

namespace qvrepair {

namespace {
// One backend serves all ModelData objects. The pointer is not owned, so the backend must outlive
// its use; being atomic, it can be read on one thread while another sets it.
std::atomic<DisplayListBackend*> s_backend{nullptr};
}

void ModelData::setDisplayListBackend(DisplayListBackend* backend) { s_backend.store(backend); }

DisplayListBackend* ModelData::displayListBackend() { return s_backend.load(); }

bool ModelData::formNormalDisplayLists()
{
    // Loaded once, so the null test and the call see the same backend.
    DisplayListBackend* b = displayListBackend();
    // Without a backend this returns false and the lists stay empty.
    return b ? b->formNormal(*this) : false;
}

bool ModelData::formNormalOutlineDisplayLists()
{
    DisplayListBackend* b = displayListBackend();
    return b ? b->formOutline(*this) : false;
}

void ModelData::clearNormalDisplayList()
{
    if (DisplayListBackend* b = displayListBackend())
        b->clearNormal(*this);
}

void ModelData::clearNormalOutlineDisplayList()
{
    if (DisplayListBackend* b = displayListBackend())
        b->clearOutline(*this);
}

int ModelData::getGLError(std::string& text)
{
    DisplayListBackend* b = displayListBackend();
    // Without a backend the result is 0, the same as no error, and text is unchanged.
    return b ? b->glError(text) : 0;
}

} // namespace qvrepair
