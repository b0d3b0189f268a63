#pragma once
// An editor square: its edge in pixels and what it shows.
#include <cstdint>

#include "Code/Field/Cell.h"

// Edge of one editor square in pixels at the normal zoom; neighbours share
// their outline. The editor's field carries the edge it is shown at.
inline constexpr int kEditorSquarePixels = 16;

// What an editor square shows.
enum class EditorFace : std::uint8_t { Free, Mine };
inline EditorFace EditorFaceOf(const Cell& cell) {
    return cell.Mine != 0 ? EditorFace::Mine : EditorFace::Free;
}
