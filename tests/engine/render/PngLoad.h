#pragma once

#include <filesystem>

#include "engine/render/Texture.h"

namespace eng::test {

// Reads a PNG back as RGBA, top row first; empty when it cannot.
Texture LoadPng(const std::filesystem::path& file);

}  // namespace eng::test
