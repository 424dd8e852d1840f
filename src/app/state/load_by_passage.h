#pragma once

#include "app/prefs/preference_store.h"
#include "core/game/passage_map.h"

#include <QString>
#include <optional>

namespace tirvanel {

// Loads a per-passage map from its preference key for a store's first use:
// a text that cannot be read in full (or is not a text at all) is kept aside
// before anything can be written over it, and a map with renamed passage ids
// is written back at once, so that the renaming happens only once.
template <class Record>
ByPassage<Record> loadByPassage(PreferenceStore* store, const QString& key,
                                LoadedByPassage<Record> (*read)(const std::optional<QString>&),
                                QString (*write)(const ByPassage<Record>&)) {
    const std::optional<QString> stored = store->string(key);
    LoadedByPassage<Record> loaded = read(stored);
    if (!loaded.intact || (!stored && store->contains(key))) {
        store->keepAside(key);
    }
    if (loaded.renamed) {
        store->setString(key, write(loaded.value));
    }
    return std::move(loaded.value);
}

}  // namespace tirvanel
