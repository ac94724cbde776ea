#pragma once

namespace kavo::modHelp {

// The one way the app ends itself: every open window is unloaded (each
// unload handler runs once, although some of them call this again), then
// the process ends with exit code 0.
void ShutdownApplication();

}  // namespace kavo::modHelp
