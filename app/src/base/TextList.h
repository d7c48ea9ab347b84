// The English source texts of the user text table.
#pragma once

#include "base/TextId.h"

// One entry: its id, its translation context and its English source text.
// A null context marks a fixed symbol that is never translated.
struct TextSource {
    TextId id;
    const char* context;
    const char* source;
};

// The TextIdCount entries, in ascending id order (entry i has id i).
const TextSource* textSources();
