#pragma once

#include <QString>

#include <array>

namespace kavo::modNumerologyDivination {

// Slot n - 1 holds the texts for reading number n; slot 9 stays empty.
inline std::array<QString, 10> strKeywords;
inline std::array<QString, 10> strLifePath;

void LoadDivinationTables();

}  // namespace kavo::modNumerologyDivination
