#pragma once

namespace kavo::testing {

// Rows for a _data() function with the columns "name" and "value" (both
// QString): settings that any store, the INI file or the registry, must
// give back exactly as they were written.
void addValuesEveryStoreKeeps();

}  // namespace kavo::testing
