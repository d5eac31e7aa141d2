#pragma once
// A preference store in a fresh temporary folder, removed at the end.

#include "engine/platform/PreferenceStore.h"
#include "support/TempFolder.h"

struct TestStore {
    jv::test::TempFolder folder;
    jv::PreferenceStore store{folder / "preferences.sqlite3"};

    operator jv::PreferenceStore&() { return store; }
    jv::PreferenceStore* operator->() { return &store; }
};
