#pragma once

namespace tirvanel {

// What the reader of a stored value gives back: the value, with defaults in
// place of whatever could not be read, and whether all of the stored text was
// understood. A store that reads `intact == false` keeps the raw text aside
// before its first write, so the learner's data is never silently replaced.
template <class T>
struct Loaded {
    T value;
    bool intact = true;
};

}  // namespace tirvanel
