#pragma once
#include "Engine/Services/Localization.h"

namespace Korvane::Content {

// The interface's string tables, one per language; every key is in each of them.
const Engine::Localization::Table& EnglishStrings();
const Engine::Localization::Table& RussianStrings();
// One, few (2-4, not 12-14) or many, by the last digits.
int RussianPlural(long count);

// Gives the engine both tables, English first (the fallback).
void RegisterStrings();

} // namespace Korvane::Content
