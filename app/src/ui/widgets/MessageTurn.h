// Message boxes one at a time: a box about to open while another one shows
// waits until that one has closed, so that two messages of one event never
// lie on top of each other.
#pragma once

namespace MessageTurn {

// Returns once no message box shows (GUI thread; at once without widgets).
void wait();

} // namespace MessageTurn
