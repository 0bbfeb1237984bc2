#pragma once
// The engine's state outside the World, back to that of a fresh start-up: the clock, input and
// screen, the random sequence, the log capture, the UI registries, audio, the preference store,
// the data folder, the fixed date and the services. For a new session in the same process (the
// tests, a soak, a benchmark); call it while no world exists. A class that adds static state
// adds its reset here.
namespace engine {

void ResetEngineStatics();

}  // namespace engine
