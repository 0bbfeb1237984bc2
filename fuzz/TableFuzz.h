#pragma once
// What every authored table loader keeps on any text: it takes the table whole or refuses it
// with one line, and never crashes, hangs or reads past what it was given.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/log/Log.h"

inline void CheckTableOutcome(bool kept, const std::string& error) {
    if (kept) return;
    FUZZ_CHECK(!error.empty());
    FUZZ_CHECK(error.find('\n') == std::string::npos);
}

// Runs `parse(text, error)` quietly on the input.
template <class Parse>
int FuzzTable(const uint8_t* data, size_t size, Parse parse) {
    engine::Log::StartCapture(true);
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    CheckTableOutcome(parse(text, error), error);
    engine::Log::ClearCaptured();
    return 0;
}
